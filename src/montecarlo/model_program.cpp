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

// Trials taken together by the loops over a column: a group of fixed size, read into locals before it is
// written, is turned into vector instructions at every optimisation level that vectorises at all.
constexpr size_t Lanes = 8;

bool IsFinite(double x)
{
    return (std::bit_cast<uint64_t>(x) & 0x7ff0000000000000ULL) != 0x7ff0000000000000ULL;
}

// out[i] = f(at(i)) for i < size, Lanes at a time; out may be the column at reads.
template <class At, class F>
void Map(At at, double* out, size_t size, F f)
{
    size_t i = 0;
    for (; i + Lanes <= size; i += Lanes) {
        double x[Lanes];
        for (size_t k = 0; k < Lanes; ++k)
            x[k] = at(i + k);
        for (size_t k = 0; k < Lanes; ++k)
            out[i + k] = f(x[k]);
    }
    for (; i < size; ++i)
        out[i] = f(at(i));
}

template <class F>
void Apply(double* x, size_t size, F f)
{
    Map([x](size_t i) { return x[i]; }, x, size, f);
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

// Whether x[0..size) are all finite, Lanes at a time: x - x is 0 for a finite value, NaN for any other.
bool AllFinite(const double* x, size_t size)
{
    double sum[Lanes] = {};
    size_t i = 0;
    for (; i + Lanes <= size; i += Lanes)
        for (size_t k = 0; k < Lanes; ++k)
            sum[k] += x[i + k] - x[i + k];
    for (; i < size; ++i)
        sum[0] += x[i] - x[i];
    bool finite = true;
    for (size_t k = 0; k < Lanes; ++k)
        finite = finite && sum[k] == 0;
    return finite;
}

void FlagNonFinite(const double* x, size_t size, uint8_t* failed)
{
    if (AllFinite(x, size))
        return;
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

namespace {

// A value on the program's stack: a column of the block (an input's own, read in place, or a scratch
// column the program writes), or one number for every trial (a constant, or what the steps made of
// constants alone).
struct TOperand {
    const double* Column = nullptr;
    double Scalar = 0;
    bool IsScalar() const { return Column == nullptr; }
    double At(size_t i) const { return Column ? Column[i] : Scalar; }
};

void FlagNonFinite(const TOperand& x, size_t size, uint8_t* failed)
{
    if (!x.IsScalar())
        FlagNonFinite(x.Column, size, failed);
    else if (!IsFinite(x.Scalar))
        std::fill(failed, failed + size, uint8_t{1});
}

// out[i] = f(a[i], b[i]), the loop chosen once for the operands' shapes; out may be either column.
template <class F>
void Combine(const TOperand& a, const TOperand& b, double* out, size_t size, F f)
{
    const double* left = a.Column;
    const double* right = b.Column;
    if (a.IsScalar()) {
        const double x = a.Scalar;
        Map([right](size_t i) { return right[i]; }, out, size, [&](double v) { return f(x, v); });
    }
    else if (b.IsScalar()) {
        const double x = b.Scalar;
        Map([left](size_t i) { return left[i]; }, out, size, [&](double v) { return f(v, x); });
    }
    else {
        size_t i = 0;
        for (; i + Lanes <= size; i += Lanes) {
            double l[Lanes];
            double r[Lanes];
            for (size_t k = 0; k < Lanes; ++k) {
                l[k] = left[i + k];
                r[k] = right[i + k];
            }
            for (size_t k = 0; k < Lanes; ++k)
                out[i + k] = f(l[k], r[k]);
        }
        for (; i < size; ++i)
            out[i] = f(left[i], right[i]);
    }
}

template <class F>
TOperand Binary(const TOperand& a, const TOperand& b, double* column, size_t size, F f)
{
    if (a.IsScalar() && b.IsScalar())
        return {nullptr, f(a.Scalar, b.Scalar)};
    Combine(a, b, column, size, f);
    return {column};
}

// A one-operand step: in place on a scratch column, into the position's column from an input's.
template <class F>
TOperand Unary(const TOperand& x, double* column, size_t size, F f)
{
    if (x.IsScalar()) {
        double value = x.Scalar;
        f(&value, 1);
        return {nullptr, value};
    }
    if (x.Column != column)
        std::memcpy(column, x.Column, size * sizeof(double));
    f(column, size);
    return {column};
}

} // namespace

void TModelProgram::Run(const std::vector<const double*>& inputs, int32_t count, double* out, uint8_t* failed,
                        std::vector<double>& scratch) const
{
    const size_t size = static_cast<size_t>(count);
    scratch.resize(static_cast<size_t>(Depth) * size);
    // Position k of the stack writes, when it must, a column of its own: out for the bottom one, which
    // holds the result at the end, so that the result is seldom copied.
    std::vector<TOperand> stack;
    stack.reserve(static_cast<size_t>(Depth));
    const auto column = [&](size_t position) { return position == 0 ? out : scratch.data() + (position - 1) * size; };
    for (const TStep& step : Steps) {
        // The evaluator stops at the first step without a finite result; where a step could hide
        // such an operand, the operand (the right one of a division) is flagged first.
        if (step.Hides)
            FlagNonFinite(stack.back(), size, failed);
        switch (step.Op) {
        case TOp::Input:
            stack.push_back({inputs[step.Index]});
            break;
        case TOp::Constant:
            stack.push_back({nullptr, step.Constant});
            break;
        case TOp::Negate:
            stack.back() = Unary(stack.back(), column(stack.size() - 1), size, [](double* x, size_t n) {
                Apply(x, n, [](double v) { return -v; });
            });
            break;
        case TOp::Function:
            stack.back() = Unary(stack.back(), column(stack.size() - 1), size,
                                 [&](double* x, size_t n) { ApplyFunction(step.Function, x, n); });
            break;
        case TOp::WholePower:
            stack.back() = Unary(stack.back(), column(stack.size() - 1), size, [&](double* x, size_t n) {
                if (step.Index == 2) // the common square, x*x as the repeated product gives it
                    Apply(x, n, [](double v) { return v * v; });
                else
                    Apply(x, n, [&](double v) { return PowerOfWholeConstant(v, step.Index); });
            });
            break;
        default: {
            const TOperand b = stack.back();
            stack.pop_back();
            const TOperand a = stack.back();
            double* result = column(stack.size() - 1);
            switch (step.Op) {
            case TOp::Add:
                stack.back() = Binary(a, b, result, size, [](double x, double y) { return x + y; });
                break;
            case TOp::Subtract:
                stack.back() = Binary(a, b, result, size, [](double x, double y) { return x - y; });
                break;
            case TOp::Multiply:
                stack.back() = Binary(a, b, result, size, [](double x, double y) { return x * y; });
                break;
            case TOp::Divide:
                stack.back() = Binary(a, b, result, size, [](double x, double y) { return x / y; });
                break;
            default:
                stack.back() = Binary(a, b, result, size, [](double x, double y) { return PowerOrNaN(x, y); });
                break;
            }
        }
        }
    }
    const TOperand& y = stack.back();
    FlagNonFinite(y, size, failed);
    if (y.IsScalar())
        std::fill(out, out + size, y.Scalar);
    else if (y.Column != out)
        std::memcpy(out, y.Column, size * sizeof(double));
}
