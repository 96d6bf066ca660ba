#pragma once
// A parsed model formula compiled once into a flat stack program that is run on whole blocks of
// trials, column by column. It computes what the formula evaluator computes, function by function and
// with the same "^" rules; a trial at which the evaluator would fail (division by zero, an invalid
// operation, overflow) is flagged instead of stopping the block.
#include "formula/parser.h"

#include <cstdint>
#include <vector>

class TModelProgram {
public:
    // root is parsed with symbols: its leaves name their inputs by index, as the evaluator reads them;
    // number texts are converted here with decimalSeparator, so a bad one raises EConvertError as the
    // evaluator would.
    TModelProgram(const TNode& root, const TSymbols& symbols, char decimalSeparator);

    // out[i] = the model at the values inputs[k][i] (out also serves as working space, so it may not be
    // one of the inputs); failed[i] is set (never cleared) for a trial whose evaluation has no finite
    // result. scratch is reused between calls.
    void Run(const std::vector<const double*>& inputs, int32_t count, double* out, uint8_t* failed,
             std::vector<double>& scratch) const;

private:
    enum class TOp : uint8_t { Input, Constant, Negate, Function, Add, Subtract, Multiply, Divide, Power, WholePower };
    struct TStep {
        TOp Op;
        int32_t Index = 0;   // input number, or the whole exponent of WholePower
        double Constant = 0; // Constant
        // The step can turn a non-finite operand into a finite value (x/inf, exp(-inf), x^0, ...), so
        // the operand is checked before it; every other step carries a non-finite value through.
        bool Hides = false;
        TFunction Function = TFunction::Cos; // Function
    };
    std::vector<TStep> Steps;
    int32_t Depth = 0;
};
