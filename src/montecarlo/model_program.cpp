#include "montecarlo/model_program.h"

#include "formula/evaluator.h"
#include "formula/float_errors.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace {

// Whole exponents up to this magnitude are multiplied out inline; larger ones go through PowerRule.
constexpr int32_t InlinePowerLimit = 64;

bool IsFinite(double x)
{
    return (std::bit_cast<uint64_t>(x) & 0x7ff0000000000000ULL) != 0x7ff0000000000000ULL;
}

// The evaluator's functions in the order of FunctionNames; NaN or infinity where it raises.
double FunctionValue(int32_t function, double x)
{
    switch (function) {
    case 0:
        return std::cos(x);
    case 1:
        return std::sin(x);
    case 2:
        return std::tan(x);
    case 3:
        return x == 0.0 ? HUGE_VAL : std::log(x);
    case 4:
        return std::exp(x);
    case 5:
        return x == 0.0 ? HUGE_VAL : std::log10(x);
    case 6:
        return std::acos(x);
    case 7:
        return std::asin(x);
    case 8:
        return std::atan(x);
    case 9:
        return std::sqrt(x);
    case 10:
        return 1.0 / std::tan(x);
    case 11:
        return std::fabs(x) <= 1e-16 ? std::numbers::pi / 2 : std::atan(1.0 / x);
    default:
        return NAN;
    }
}

double PowerOrNaN(double base, double exponent)
{
    try {
        return PowerRule(base, exponent);
    }
    catch (const EMathError&) {
        return NAN;
    }
}

// PowerRule for a whole exponent: base multiplied by itself, the reciprocal for a negative one.
double WholePower(double base, int32_t exponent)
{
    if (exponent == 0)
        return 1.0;
    if (base == 0.0 && exponent > 0)
        return 0.0;
    const int32_t count = exponent < 0 ? -exponent : exponent;
    double product = base;
    for (int32_t k = 1; k < count; ++k)
        product *= base;
    return exponent < 0 ? 1.0 / product : product;
}

int32_t FunctionNumber(const std::string& name)
{
    const auto found = std::find(FunctionNames.begin(), FunctionNames.end(), name);
    if (found == FunctionNames.end())
        throw std::invalid_argument("TModelProgram: unknown function \"" + name + "\"");
    return static_cast<int32_t>(found - FunctionNames.begin());
}

} // namespace

TModelProgram::TModelProgram(const TNode& root, const TSymbols& symbols, char decimalSeparator)
{
    // Post-order on an explicit stack, as the evaluator walks, so no tree can exhaust the call stack.
    struct TVisit {
        const TNode* Node;
        bool OperandsDone;
    };
    std::vector<TVisit> visits{TVisit{&root, false}};
    int32_t depth = 0;
    while (!visits.empty()) {
        const TVisit visit = visits.back();
        visits.pop_back();
        const TNode& node = *visit.Node;
        if (!node.Left) {
            const auto symbol = std::find(symbols.begin(), symbols.end(), node.Text);
            if (symbol != symbols.end())
                Steps.push_back(TStep{TOp::Input, static_cast<int32_t>(symbol - symbols.begin())});
            else
                Steps.push_back(TStep{TOp::Constant, 0, ConvertNumberText(node.Text, decimalSeparator)});
            Depth = std::max(Depth, ++depth);
        }
        else if (!visit.OperandsDone) {
            visits.push_back(TVisit{&node, true});
            if (node.Right)
                visits.push_back(TVisit{node.Right.get(), false});
            visits.push_back(TVisit{node.Left.get(), false});
        }
        else if (!node.Right) {
            if (node.Text == "--")
                Steps.push_back(TStep{TOp::Negate});
            else if (node.Text != "++")
                Steps.push_back(TStep{TOp::Function, FunctionNumber(node.Text)});
        }
        else {
            --depth;
            const std::string& op = node.Text;
            TStep& last = Steps.back();
            const bool wholeConstant = last.Op == TOp::Constant && std::trunc(last.Constant) == last.Constant &&
                                       std::fabs(last.Constant) <= InlinePowerLimit;
            if (op == "^" && wholeConstant)
                last = TStep{TOp::WholePower, static_cast<int32_t>(last.Constant)};
            else if (op == "^")
                Steps.push_back(TStep{TOp::Power});
            else if (op == "+")
                Steps.push_back(TStep{TOp::Add});
            else if (op == "-")
                Steps.push_back(TStep{TOp::Subtract});
            else if (op == "*")
                Steps.push_back(TStep{TOp::Multiply});
            else if (op == "/")
                Steps.push_back(TStep{TOp::Divide});
            else
                throw std::invalid_argument("TModelProgram: unknown operator \"" + op + "\"");
        }
    }
}

void TModelProgram::Run(const std::vector<const double*>& inputs, int32_t count, double* out, uint8_t* failed,
                        std::vector<double>& scratch) const
{
    const size_t size = static_cast<size_t>(count);
    scratch.resize(static_cast<size_t>(Depth) * size);
    double* top = scratch.data() - size; // the column on top of the stack
    for (const TStep& step : Steps) {
        double* x = top;
        switch (step.Op) {
        case TOp::Input:
            top += size;
            std::memcpy(top, inputs[step.Index], size * sizeof(double));
            break;
        case TOp::Constant:
            top += size;
            std::fill(top, top + size, step.Constant);
            break;
        case TOp::Negate:
            for (size_t i = 0; i < size; ++i)
                x[i] = -x[i];
            break;
        case TOp::Function:
            for (size_t i = 0; i < size; ++i)
                x[i] = FunctionValue(step.Index, x[i]);
            break;
        case TOp::WholePower:
            for (size_t i = 0; i < size; ++i)
                x[i] = WholePower(x[i], step.Index);
            break;
        default: {
            const double* y = top;
            top -= size;
            x = top;
            switch (step.Op) {
            case TOp::Add:
                for (size_t i = 0; i < size; ++i)
                    x[i] = x[i] + y[i];
                break;
            case TOp::Subtract:
                for (size_t i = 0; i < size; ++i)
                    x[i] = x[i] - y[i];
                break;
            case TOp::Multiply:
                for (size_t i = 0; i < size; ++i)
                    x[i] = x[i] * y[i];
                break;
            case TOp::Divide:
                for (size_t i = 0; i < size; ++i)
                    x[i] = x[i] / y[i];
                break;
            default:
                for (size_t i = 0; i < size; ++i)
                    x[i] = PowerOrNaN(x[i], y[i]);
                break;
            }
        }
        }
        // The evaluator stops at the first step without a finite result; a later step could hide it
        // (1/(1/0) is 0), so every step is checked.
        for (size_t i = 0; i < size; ++i)
            failed[i] |= static_cast<uint8_t>(!IsFinite(top[i]));
    }
    std::memcpy(out, top, size * sizeof(double));
}
