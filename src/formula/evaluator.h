#pragma once
// Evaluation of a parsed formula for given values of its variables.
#include "formula/parser.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Value of the tree; a variable leaf takes values[leaf.Symbol]. Number texts are read with
// decimalSeparator ("." or ",") and the Latin exponent letters; a text that does not convert raises
// EConvertError quoting it. Arithmetic with no finite result raises EZeroDivide, EInvalidOp or EOverflow.
double EvaluateTree(const TNode& node, const TValues& values, char decimalSeparator = '.');

// A tree laid out for evaluating many times: its nodes in the order the recursive definition
// computes them (left operand, right operand, node), so each evaluation is one loop without
// recursion and fails at the same node. After an evaluation at the estimates it keeps every node's
// value, and the value with one input moved recomputes only the nodes above that input's leaves:
// the same operations on the same operands, so the result, bit for bit, and the first failure are
// those of a whole evaluation.
//
//   TFormulaProgram program(*tree, '.');
//   double y = program.Evaluate(values);          every node
//   double up = program.EvaluateMoved(k, x + h);  input k at x + h, the others as in Evaluate
class TFormulaProgram {
public:
    TFormulaProgram(const TNode& root, char decimalSeparator);

    double Evaluate(const TValues& values);
    // Requires a successful Evaluate before; the values given there stay in force.
    double EvaluateMoved(int32_t symbol, double value);
    // Two inputs moved at once (second-order derivatives); an index of -1 moves nothing.
    double EvaluateMovedPair(int32_t first, double firstValue, int32_t second, double secondValue);

    // For each outermost step that is not linear in the inputs (a product of two operands that both
    // depend on inputs, a quotient with such a denominator, a power or a function of one), the inputs
    // below it, ascending. Two inputs that share no group have no mixed derivatives; an input in no
    // group enters the formula linearly.
    std::vector<std::vector<int32_t>> NonlinearGroups() const;

private:
    enum class TOp : uint8_t { Number, Variable, Plus, Negate, Function, Add, Subtract, Multiply, Divide, Power };
    struct TStep {
        TOp Op = TOp::Number;
        TFunction Function = TFunction::Cos;
        int32_t Left = -1;    // operands, as step indices
        int32_t Right = -1;
        int32_t Parent = -1;
        int32_t Symbol = -1;  // Variable
        int32_t Text = -1;    // Number: index in NumberTexts
    };

    std::vector<TStep> Steps; // the root last
    std::vector<std::string> NumberTexts;
    std::vector<int32_t> LeafStart; // the leaves of symbol s: Leaves[LeafStart[s] .. LeafStart[s + 1])
    std::vector<int32_t> Leaves;
    char DecimalSeparator;
    std::vector<double> Base;    // every step's value at the estimates
    std::vector<double> Work;    // Base, with the steps above one input recomputed
    std::vector<int32_t> Moved;  // those steps in computing order, for MovedSymbols
    std::vector<uint32_t> Marked; // per step: the Generation of the collection that last took it
    uint32_t Generation = 0;
    std::pair<int32_t, int32_t> MovedSymbols{-1, -1};
    bool Ready = false; // Base holds a whole evaluation

    double Compute(const TStep& step, const std::vector<double>& values, double leafValue) const;
    void CollectMoved(std::pair<int32_t, int32_t> symbols);
};

// base raised to a whole count >= 1 by repeated squaring: about 2·log2(count) multiplications. An
// infinity when the result overflows; nothing is raised.
double WholePower(double base, uint32_t count);

// base ^ exponent by the language's rules: exponent 0 gives 1; base 0 with a positive exponent 0;
// a whole exponent up to 2147483647 in magnitude WholePower (reciprocal when negative; EOverflow
// when it overflows); otherwise exp(exponent * ln(base)).
double PowerRule(double base, double exponent);

// Converts a number text of the formula language with the given decimal separator; EConvertError otherwise.
double ConvertNumberText(const std::string& text, char decimalSeparator);
