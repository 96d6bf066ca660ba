/*
 * Evaluates parsed formula trees by flattening each into a TFormulaProgram: the constructor lays
 * the tree out as steps in post-order, with parent links and an index of each symbol's variable
 * leaves. Evaluate computes every step into Base and copies it into Work. EvaluateMovedPair then
 * recomputes only the steps on the paths from the moved inputs' leaves to the root, and restores
 * them afterwards, so it needs a successful Evaluate first. NonlinearGroups reads the same layout.
 * PowerRule, WholePower and ConvertNumberText serve Compute for powers and number texts, and every
 * arithmetic result passes through the checked helpers.
 */
#include "formula/evaluator.h"

#include "formula/float_errors.h"
#include "text/convert_error.h"
#include "text/language.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

// Evaluation of a parsed formula. Every step that has no finite result throws EZeroDivide, EInvalidOp
// or EOverflow (float_errors.h); no NaN or infinity is ever returned.

namespace {

// Zero is reported as a division by zero and a negative argument as an invalid operation, before
// the library logarithm would give an infinity or NaN.
double Logarithm(double x, bool decimal)
{
    if (x == 0.0)
        throw EZeroDivide();
    if (x < 0.0)
        throw EInvalidOp();
    return CheckedResult(decimal ? std::log10(x) : std::log(x));
}

double ApplyFunction(TFunction function, double x)
{
    using enum TFunction;
    switch (function) {
    case Cos:
        return CheckedResult(std::cos(x));
    case Sin:
        return CheckedResult(std::sin(x));
    case Tg:
        return CheckedResult(std::tan(x));
    case Ctg:
        // At x = 0 tan gives 0, so the cotangent raises EZeroDivide through CheckedDivide instead
        // of yielding an infinity.
        return CheckedDivide(1.0, std::tan(x));
    case Acos:
    case Asin:
        // The domain is tested before the call, so an argument such as 1.5 raises EInvalidOp
        // directly.
        if (x < -1.0 || x > 1.0)
            throw EInvalidOp();
        return CheckedResult(function == Acos ? std::acos(x) : std::asin(x));
    case Atg:
        return CheckedResult(std::atan(x));
    case Actg:
        // Arccotangent is taken as atan(1/x); for |x| up to 1e-16, zero included, it returns pi/2
        // directly, so the reciprocal is never formed there.
        if (std::fabs(x) <= 1e-16)
            return std::numbers::pi / 2;
        return CheckedResult(std::atan(CheckedDivide(1.0, x)));
    case Exp:
        return CheckedResult(std::exp(x));
    case Ln:
        return Logarithm(x, false);
    case Log:
        return Logarithm(x, true);
    case Sqrt:
        return CheckedSqrt(x);
    }
    // Reached only for a TFunction value that none of the cases above names.
    throw std::invalid_argument("EvaluateTree: unknown function");
}

// A name that FunctionOfName does not know is reported as std::invalid_argument rather than as a
// conversion error of the formula text.
TFunction FunctionIndex(const std::string& name)
{
    if (const std::optional<TFunction> function = FunctionOfName(name))
        return *function;
    throw std::invalid_argument("EvaluateTree: unknown function \"" + name + "\"");
}

// The same message in three languages through Msg, quoting the rejected text.
[[noreturn]] void FailConversion(const std::string& text)
{
    throw EConvertError(Msg("«" + text + "» — не є числом.", "«" + text + "» — не является числом.",
                            "«" + text + "» is not a number."));
}

// A fixed range test, so the result does not depend on the locale, and a negative char value is
// simply rejected.
bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

double EvaluateTree(const TNode& node, const TValues& values, char decimalSeparator)
{
    // Lays the tree out anew on every call; code that evaluates one tree many times keeps a
    // TFormulaProgram instead.
    return TFormulaProgram(node, decimalSeparator).Evaluate(values);
}

TFormulaProgram::TFormulaProgram(const TNode& root, char decimalSeparator) : DecimalSeparator(decimalSeparator)
{
    // Post-order walk on an explicit stack: a tree can be as deep as a sum has terms.
    struct TVisit {
        const TNode* Node;
        bool OperandsDone;
    };
    // A node with operands is visited twice: first to push its operands, then with OperandsDone
    // set to emit its own step.
    std::vector<TVisit> visits{TVisit{&root, false}};
    std::vector<int32_t> operands; // step indices of the operands computed and not yet taken
    int32_t symbolCount = 0;
    while (!visits.empty()) {
        const TVisit visit = visits.back();
        visits.pop_back();
        const TNode& node = *visit.Node;
        TStep step;
        if (!node.Left) {
            if (node.Right)
                throw std::invalid_argument("EvaluateTree: a node with a right operand only");
            if (node.Symbol >= 0) {
                step.Op = TOp::Variable;
                step.Symbol = node.Symbol;
                // symbolCount ends one past the highest symbol index and sizes LeafStart.
                symbolCount = std::max(symbolCount, node.Symbol + 1);
            }
            else {
                step.Op = TOp::Number;
                step.Text = static_cast<int32_t>(NumberTexts.size());
                NumberTexts.push_back(node.Text);
            }
        }
        else if (!visit.OperandsDone) {
            // The node goes back on first so it is popped after both operands; the left operand is
            // pushed last, so it is computed first, giving the order left, right, node.
            visits.push_back(TVisit{&node, true});
            if (node.Right)
                visits.push_back(TVisit{node.Right.get(), false});
            visits.push_back(TVisit{node.Left.get(), false});
            continue;
        }
        else if (!node.Right) {
            // A unary node's only operand is the most recently emitted step.
            step.Left = operands.back();
            operands.pop_back();
            if (node.Text == "++")
                step.Op = TOp::Plus;
            else if (node.Text == "--")
                step.Op = TOp::Negate;
            else {
                step.Op = TOp::Function;
                step.Function = FunctionIndex(node.Text);
            }
        }
        else {
            // The right operand was emitted after the left one, so it is on top and is popped
            // first.
            step.Right = operands.back();
            operands.pop_back();
            step.Left = operands.back();
            operands.pop_back();
            if (node.Text == "+")
                step.Op = TOp::Add;
            else if (node.Text == "-")
                step.Op = TOp::Subtract;
            else if (node.Text == "*")
                step.Op = TOp::Multiply;
            else if (node.Text == "/")
                step.Op = TOp::Divide;
            else if (node.Text == "^")
                step.Op = TOp::Power;
            else
                throw std::invalid_argument("EvaluateTree: unknown operator \"" + node.Text + "\"");
        }
        // Operands always get lower indices than the step that uses them; CollectMoved and
        // NonlinearGroups rely on this through the Parent links set here.
        const auto index = static_cast<int32_t>(Steps.size());
        if (step.Left >= 0)
            Steps[step.Left].Parent = index;
        if (step.Right >= 0)
            Steps[step.Right].Parent = index;
        Steps.push_back(step);
        operands.push_back(index);
    }

    // The leaves of each symbol, grouped by symbol.
    LeafStart.assign(static_cast<size_t>(symbolCount) + 1, 0);
    // Counting sort of the leaves by symbol: each count goes to slot s + 1, and the prefix sums
    // below turn counts into start offsets, e.g. two leaves of symbol 0 and one of symbol 1 give
    // [0, 2, 1], then [0, 2, 3].
    for (const TStep& step : Steps)
        if (step.Op == TOp::Variable)
            ++LeafStart[step.Symbol + 1];
    for (size_t s = 1; s < LeafStart.size(); ++s)
        LeafStart[s] += LeafStart[s - 1];
    Leaves.resize(static_cast<size_t>(LeafStart.back()));
    // filled holds the next free slot of each symbol, so each symbol's leaves end up in increasing
    // step order.
    std::vector<int32_t> filled(LeafStart.begin(), LeafStart.end() - 1);
    for (size_t i = 0; i < Steps.size(); ++i)
        if (Steps[i].Op == TOp::Variable)
            Leaves[filled[Steps[i].Symbol]++] = static_cast<int32_t>(i);
    // Generation is incremented before any marking, so a zero mark never matches a collection.
    Marked.assign(Steps.size(), 0);
}

double TFormulaProgram::Compute(const TStep& step, const std::vector<double>& values, double leafValue) const
{
    switch (step.Op) {
    case TOp::Number:
        // Number texts are converted on every evaluation, so a text that does not convert raises
        // EConvertError at its step, not in the constructor.
        return ConvertNumberText(NumberTexts[step.Text], DecimalSeparator);
    case TOp::Variable:
        // Checking the input value makes a NaN or infinite variable raise just as a computed one
        // would.
        return CheckedResult(leafValue);
    case TOp::Plus:
        return values[step.Left];
    case TOp::Negate:
        return -values[step.Left];
    case TOp::Function:
        return ApplyFunction(step.Function, values[step.Left]);
    case TOp::Add:
        return CheckedResult(values[step.Left] + values[step.Right]);
    case TOp::Subtract:
        return CheckedResult(values[step.Left] - values[step.Right]);
    case TOp::Multiply:
        return CheckedResult(values[step.Left] * values[step.Right]);
    case TOp::Divide:
        return CheckedDivide(values[step.Left], values[step.Right]);
    case TOp::Power:
        return PowerRule(values[step.Left], values[step.Right]);
    }
    // Reached only for an Op outside the cases above.
    return 0;
}

double TFormulaProgram::Evaluate(const TValues& values)
{
    // Cleared first, so an evaluation that throws leaves EvaluateMovedPair refused until a later
    // one succeeds.
    Ready = false;
    Base.resize(Steps.size());
    for (size_t i = 0; i < Steps.size(); ++i) {
        const TStep& step = Steps[i];
        double leafValue = 0;
        if (step.Op == TOp::Variable) {
            // A symbol index at or beyond the number of values raises std::out_of_range.
            if (static_cast<size_t>(step.Symbol) >= values.size())
                throw std::out_of_range("EvaluateTree: fewer values than symbols");
            leafValue = values[step.Symbol];
        }
        // Steps run in index order, and operands have lower indices, so Base already holds their
        // values.
        Base[i] = Compute(step, Base, leafValue);
    }
    // Work starts equal to Base; moved evaluations change only the Moved entries and put them
    // back.
    Work = Base;
    Ready = true;
    // The root is the last step.
    return Base.back();
}

void TFormulaProgram::CollectMoved(std::pair<int32_t, int32_t> symbols)
{
    // A new generation invalidates all earlier marks at once, without clearing Marked.
    ++Generation;
    Moved.clear();
    for (const int32_t symbol : {symbols.first, symbols.second}) {
        // A symbol of -1, or one above every symbol of the formula, has no leaves and moves no
        // step.
        if (symbol < 0 || static_cast<size_t>(symbol) + 1 >= LeafStart.size())
            continue; // the formula does not use the input
        for (int32_t leaf = LeafStart[symbol]; leaf < LeafStart[symbol + 1]; ++leaf)
            for (int32_t i = Leaves[leaf]; i >= 0 && Marked[i] != Generation; i = Steps[i].Parent) {
                Marked[i] = Generation;
                Moved.push_back(i);
            }
    }
    // One leaf's path climbs in computing order already; several paths merge.
    std::sort(Moved.begin(), Moved.end());
    // The pair is remembered, so a repeated call with the same pair reuses Moved; (a, b) and (b,
    // a) count as different pairs.
    MovedSymbols = symbols;
}

double TFormulaProgram::EvaluateMoved(int32_t symbol, double value)
{
    // A second index of -1 matches no symbol, so only the first input moves.
    return EvaluateMovedPair(symbol, value, -1, 0);
}

double TFormulaProgram::EvaluateMovedPair(int32_t first, double firstValue, int32_t second, double secondValue)
{
    if (!Ready)
        throw std::logic_error("TFormulaProgram: EvaluateMoved before a successful Evaluate");
    // The path is collected again only when the pair of moved symbols changes.
    if (std::pair(first, second) != MovedSymbols)
        CollectMoved({first, second});
    // Work goes back to the estimates whether or not the evaluation fails.
    struct TRestore {
        TFormulaProgram& Program;
        // Runs on return and when Compute throws, so Work always equals Base again and the next
        // moved evaluation starts from the estimates.
        ~TRestore()
        {
            for (const int32_t i : Program.Moved)
                Program.Work[i] = Program.Base[i];
        }
    } restore{*this};
    for (const int32_t i : Moved)
        Work[i] = Compute(Steps[i], Work, Steps[i].Symbol == first ? firstValue : secondValue);
    // If the root is not on a moved path, this is its value from Base.
    return Work.back();
}

std::vector<std::vector<int32_t>> TFormulaProgram::NonlinearGroups() const
{
    // Whether each step depends on an input, and whether it is outside the linear operations of them.
    std::vector<uint8_t> variable(Steps.size(), 0);
    // variable marks the steps that depend on some input; nonlinear marks the steps that are not
    // linear in them.
    std::vector<uint8_t> nonlinear(Steps.size(), 0);
    for (size_t i = 0; i < Steps.size(); ++i) {
        const TStep& step = Steps[i];
        const bool left = step.Left >= 0 && variable[step.Left];
        const bool right = step.Right >= 0 && variable[step.Right];
        variable[i] = step.Op == TOp::Variable || left || right;
        switch (step.Op) {
        case TOp::Multiply:
            // A product is non-linear only when both factors depend on inputs; x*3 stays linear.
            nonlinear[i] = left && right;
            break;
        case TOp::Divide:
            // A quotient is non-linear when its denominator depends on an input; x/3 stays linear,
            // 3/x does not.
            nonlinear[i] = right;
            break;
        case TOp::Function:
        case TOp::Power:
            // Any function or power that depends on an input is non-linear, whether the input is
            // in the base, as in x^2, or in the exponent, as in 3^x.
            nonlinear[i] = variable[i];
            break;
        default:
            break;
        }
    }
    // The outermost non-linear step at or above each step (parents come after their operands).
    std::vector<int32_t> outermost(Steps.size(), -1);
    // Descending indices visit each parent before its operands, so a step inherits its parent's
    // outermost non-linear step, if any; in sin(x*y) the product's outermost is the sin step.
    for (size_t i = Steps.size(); i-- > 0;) {
        const int32_t parent = Steps[i].Parent;
        const int32_t above = parent >= 0 ? outermost[parent] : -1;
        outermost[i] = above >= 0 ? above : nonlinear[i] ? static_cast<int32_t>(i) : -1;
    }
    std::vector<std::vector<int32_t>> byStep(Steps.size());
    // Each variable leaf below a non-linear step adds its symbol to that step's group; leaves with
    // no non-linear step above them join no group.
    for (size_t i = 0; i < Steps.size(); ++i)
        if (Steps[i].Op == TOp::Variable && outermost[i] >= 0)
            byStep[outermost[i]].push_back(Steps[i].Symbol);
    std::vector<std::vector<int32_t>> groups;
    for (auto& symbols : byStep) {
        if (symbols.empty())
            continue;
        // A symbol that appears more than once in a group is kept once; e.g. x*y + z^2 gives the
        // groups {x, y} and {z}.
        std::sort(symbols.begin(), symbols.end());
        symbols.erase(std::unique(symbols.begin(), symbols.end()), symbols.end());
        groups.push_back(std::move(symbols));
    }
    return groups;
}

double WholePower(double base, uint32_t count)
{
    // Left to right over the bits of count: r <- r*r, then r <- r*base for a set bit. Up to count 3 these
    // are the products of the plain loop, base*base and (base*base)*base. No square is taken beyond the
    // highest bit, so every intermediate lies between base and the result: it overflows only when the
    // result does.
    double result = base;
    // The highest bit is already in result, so the loop starts one bit below it; for count 5
    // (binary 101) it squares to base^2, then squares and multiplies to base^5, and for count 1 it
    // does nothing.
    for (int bit = std::bit_width(count) - 2; bit >= 0; --bit) {
        result = result * result;
        if ((count >> bit) & 1u)
            result = result * base;
    }
    return result;
}

double PowerRule(double base, double exponent)
{
    // A NaN or infinite operand raises before any rule applies.
    CheckedResult(base);
    CheckedResult(exponent);
    // So 0^0 gives 1.
    if (exponent == 0.0)
        return 1.0;
    // Also for a fractional exponent, e.g. 0^0.5 gives 0.
    if (base == 0.0 && exponent > 0.0)
        return 0.0;
    const double magnitude = std::fabs(exponent);
    // Whole exponents use repeated multiplication, so a negative base works: (-2)^3 = -8 and 2^-3
    // = 1/8, while 0^-2 raises EZeroDivide through CheckedDivide.
    if (std::trunc(exponent) == exponent && magnitude <= 2147483647.0) {
        // CheckedResult turns the infinity of an overflowing WholePower into EOverflow.
        const double product = CheckedResult(WholePower(base, static_cast<uint32_t>(magnitude)));
        return exponent < 0.0 ? CheckedDivide(1.0, product) : product;
    }
    // e^(exponent * ln(base)): ln needs a positive base.
    if (base == 0.0)
        throw EZeroDivide();
    if (base < 0.0)
        throw EInvalidOp();
    // An overflowing exp raises EOverflow; an underflow to zero is returned as it is.
    return CheckedResult(std::exp(exponent * std::log(base)));
}

double ConvertNumberText(const std::string& text, char decimalSeparator)
{
    // Only a point or a comma is accepted as the decimal separator.
    if (decimalSeparator != '.' && decimalSeparator != ',')
        throw std::invalid_argument("ConvertNumberText: the decimal separator must be '.' or ','");
    // [sign] digits [separator digits] [E|e [sign] digits], with at least one mantissa digit and
    // at least one exponent digit; nothing else, no blanks.
    const size_t size = text.size();
    size_t i = 0;
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t integerBegin = i;
    while (i < size && IsAsciiDigit(text[i]))
        ++i;
    const size_t integerEnd = i;
    size_t fractionBegin = i;
    size_t fractionEnd = i;
    // Either side of the separator may be empty, so "1." and ".5" are accepted.
    if (i < size && text[i] == decimalSeparator) {
        fractionBegin = ++i;
        while (i < size && IsAsciiDigit(text[i]))
            ++i;
        fractionEnd = i;
    }
    // No mantissa digit at all fails, as for "", "-" or "."; it also guarantees that text[0]
    // exists below.
    if (integerEnd == integerBegin && fractionEnd == fractionBegin)
        FailConversion(text);
    long long exponent = 0;
    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < size && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        const size_t digitsBegin = i;
        while (i < size && IsAsciiDigit(text[i])) {
            // Accumulation stops once the exponent reaches 1e9, which keeps it from overflowing
            // and still decides between overflow and underflow below.
            if (exponent < 1000000000)
                exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        // An exponent letter needs a digit, so "1e" and "1e+" fail.
        if (i == digitsBegin)
            FailConversion(text);
        if (negativeExponent)
            exponent = -exponent;
    }
    // Anything left over fails, e.g. "1 " or "1e5x".
    if (i != size)
        FailConversion(text);

    // The same text with a point and without a leading plus, which std::from_chars reads in any locale.
    std::string normalized = text.substr(text[0] == '+' ? 1 : 0);
    for (char& c : normalized)
        if (c == decimalSeparator)
            c = '.';
    // std::from_chars with its default general format takes both fixed and exponent notation.
    double value = 0.0;
    const auto [end, error] = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    if (error == std::errc() && end == normalized.data() + normalized.size())
        return value;
    // Any error other than a value out of range is reported as a conversion failure.
    if (error != std::errc::result_out_of_range)
        FailConversion(text);
    // Beyond the double range: overflow when the decimal magnitude is large, underflow (to zero,
    // not an error) when it is small.
    long long magnitude = 0;
    bool found = false;
    // magnitude is the decimal exponent of the first non-zero digit: "1230" gives 3, and "0.005"
    // gives -3 through the fraction loop below.
    for (size_t p = integerBegin; p < integerEnd && !found; ++p)
        if (text[p] != '0') {
            magnitude = static_cast<long long>(integerEnd - p) - 1;
            found = true;
        }
    for (size_t p = fractionBegin; p < fractionEnd && !found; ++p)
        if (text[p] != '0') {
            magnitude = -static_cast<long long>(p - fractionBegin) - 1;
            found = true;
        }
    // A positive total means the value is at least 10 to a positive power, e.g. "1e400";
    // otherwise, as for "5e-400", the value underflows to zero with the text's sign.
    if (found && magnitude + exponent > 0)
        throw EOverflow();
    return negative ? -0.0 : 0.0;
}
