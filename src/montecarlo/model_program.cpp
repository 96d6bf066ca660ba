#include "montecarlo/model_program.h"

#include "formula/evaluator.h"
#include "formula/float_errors.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <stdexcept>

namespace {

// Whole exponents up to this magnitude are multiplied out inline; larger ones go through PowerRule.
constexpr int32_t InlinePowerLimit = 64;

bool IsFinite(double x)
{
    return (std::bit_cast<uint64_t>(x) & 0x7ff0000000000000ULL) != 0x7ff0000000000000ULL;
}

template <class F>
void Apply(double* x, size_t size, F f)
{
    for (size_t i = 0; i < size; ++i)
        x[i] = f(x[i]);
}

double Logarithm(double x, bool decimal)
{
    return x == 0.0 ? HUGE_VAL : decimal ? std::log10(x) : std::log(x);
}

// The evaluator's function over a column; NaN or infinity where the evaluator raises.
void ApplyFunction(TFunction function, double* x, size_t size)
{
    using enum TFunction;
    switch (function) {
    case Cos:
        return Apply(x, size, [](double v) { return std::cos(v); });
    case Sin:
        return Apply(x, size, [](double v) { return std::sin(v); });
    case Tg:
        return Apply(x, size, [](double v) { return std::tan(v); });
    case Ln:
        return Apply(x, size, [](double v) { return Logarithm(v, false); });
    case Exp:
        return Apply(x, size, [](double v) { return std::exp(v); });
    case Log:
        return Apply(x, size, [](double v) { return Logarithm(v, true); });
    case Acos:
        return Apply(x, size, [](double v) { return std::acos(v); });
    case Asin:
        return Apply(x, size, [](double v) { return std::asin(v); });
    case Atg:
        return Apply(x, size, [](double v) { return std::atan(v); });
    case Sqrt:
        return Apply(x, size, [](double v) { return std::sqrt(v); });
    case Ctg:
        return Apply(x, size, [](double v) { return 1.0 / std::tan(v); });
    case Actg:
        return Apply(x, size, [](double v) { return std::fabs(v) <= 1e-16 ? std::numbers::pi / 2 : std::atan(1.0 / v); });
    }
    throw std::invalid_argument("TModelProgram: unknown function");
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

// PowerRule for a whole exponent: WholePower, the reciprocal for a negative one.
double PowerOfWholeConstant(double base, int32_t exponent)
{
    if (exponent == 0)
        return 1.0;
    if (base == 0.0 && exponent > 0)
        return 0.0;
    const double product = WholePower(base, static_cast<uint32_t>(exponent < 0 ? -exponent : exponent));
    return exponent < 0 ? 1.0 / product : product;
}

void FlagNonFinite(const double* x, size_t size, uint8_t* failed)
{
    for (size_t i = 0; i < size; ++i)
        failed[i] |= static_cast<uint8_t>(!IsFinite(x[i]));
}

// exp(-inf) = 0, atg(inf) = pi/2, actg(inf) = 0: finite results of a non-finite argument.
bool FunctionHides(TFunction function)
{
    return function == TFunction::Exp || function == TFunction::Atg || function == TFunction::Actg;
}

TFunction FunctionNumber(const std::string& name)
{
    if (const std::optional<TFunction> function = FunctionOfName(name))
        return *function;
    throw std::invalid_argument("TModelProgram: unknown function \"" + name + "\"");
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
            if (node.Symbol >= 0 && static_cast<size_t>(node.Symbol) < symbols.size())
                Steps.push_back(TStep{TOp::Input, node.Symbol});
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
            else if (node.Text != "++") {
                const TFunction function = FunctionNumber(node.Text);
                Steps.push_back(TStep{TOp::Function, 0, 0, FunctionHides(function), function});
            }
        }
        else {
            --depth;
            const std::string& op = node.Text;
            TStep& last = Steps.back();
            const bool wholeConstant = last.Op == TOp::Constant && std::trunc(last.Constant) == last.Constant &&
                                       std::fabs(last.Constant) <= InlinePowerLimit;
            if (op == "^" && wholeConstant) {
                // inf^0 = 1 and inf^-n = 0
                const auto exponent = static_cast<int32_t>(last.Constant);
                last = TStep{TOp::WholePower, exponent, 0, exponent <= 0};
            }
            else if (op == "^")
                Steps.push_back(TStep{TOp::Power});
            else if (op == "+")
                Steps.push_back(TStep{TOp::Add});
            else if (op == "-")
                Steps.push_back(TStep{TOp::Subtract});
            else if (op == "*")
                Steps.push_back(TStep{TOp::Multiply});
            else if (op == "/")
                Steps.push_back(TStep{TOp::Divide, 0, 0, true}); // x/inf = 0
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
        // The evaluator stops at the first step without a finite result; where a step could hide
        // such an operand, the operand (the right one of a division) is flagged first.
        if (step.Hides)
            FlagNonFinite(top, size, failed);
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
            ApplyFunction(step.Function, x, size);
            break;
        case TOp::WholePower:
            if (step.Index == 2) // the common square, x*x as the repeated product gives it
                Apply(x, size, [](double v) { return v * v; });
            else
                Apply(x, size, [&](double v) { return PowerOfWholeConstant(v, step.Index); });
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
    }
    FlagNonFinite(top, size, failed);
    std::memcpy(out, top, size * sizeof(double));
}
