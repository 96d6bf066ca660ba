#pragma once
// The two ways a formula text is read.
#include <cstdint>

enum class TFormulaGrammar : uint8_t {
    Splitting,    // the splitting rules of ParseFormula, by which evaluation files hold their formulas
    Conventional, // the grammar of ParseTypedFormula, in which a user types a formula
};
