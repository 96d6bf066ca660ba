/*
 * Checks the units of a model formula bottom-up, keeping for each node its unit, whether it is a
 * bare number, the numeric scale multiplying the quantity, whether it is still a °C reading and
 * whether the subtree is free of earlier warnings. TChecker::Check visits nodes in post-order, so
 * both children's results exist when Leaf, Unary, Sum, Product or Power combine them; each warning
 * is kept once by its English text and marks its subtree unsound so ancestors stay silent about
 * it. CheckUnits parses every input unit and the output unit first, turning the check off at the
 * first unreadable one, then compares the model's unit with the output's dimensions and factor.
 */
#include "units/unit_check.h"

#include "engine/calculation.h"
#include "formula/evaluator.h"
#include "formula/formula_printer.h"
#include "formula/model_formula.h"
#include "formula/tree_walk.h"
#include "model/input_order.h"
#include "text/number_format.h"
#include "units/unit_messages.h"
#include "units/unit_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Powers in a formula beyond this are not unit algebra (and would overflow a factor).
constexpr double MaxWholePower = 99;

// An angle converted in the formula by a typed-in π («φ*3.14159/180») is close enough to radians.
constexpr double ConversionTolerance = 1e-3;

// Only these functions get the check that an angle argument is in radians.
bool TakesRadians(const std::string& function)
{
    return function == "sin" || function == "cos" || function == "tg" || function == "ctg";
}

// What the check knows of one node of the formula.
struct TNodeUnit {
    // No input below: a number takes the unit of the other term in a sum and is dimensionless elsewhere.
    bool IsNumber = true;
    // Meaningful only while IsNumber holds; constant subtrees fold into it, and power exponents
    // are read from it.
    double Value = 0; // of a number
    TUnit Unit;
    // The numbers multiplying the quantity: `d*1e-6` with d in nm is a value in mm, its unit's factor over
    // Scale.
    double Scale = 1;
    bool Celsius = false; // a temperature on the °C scale, not a difference of two
    // False once a warning was given below: what it leads to is not said again.
    bool Sound = true;
};

// Powers of powers can leave the range of a factor or of an exponent; such a unit is not compared.
bool Comparable(const TUnit& unit)
{
    // A factor that overflowed to infinity or fell to zero, or an exponent beyond ±1000, makes the
    // result not comparable; Product and Power then mark it unsound without a warning.
    return std::isfinite(unit.Factor) && unit.Factor != 0 &&
           std::all_of(unit.Dimensions.begin(), unit.Dimensions.end(), [](int d) { return std::abs(d) <= 1000; });
}

double Effective(const TNodeUnit& node)
{
    // Example: d in nm times 1e-6 has factor 1e-9 and Scale 1e-6, so Effective is 1e-3, the factor
    // of мм, and adding it to a мм term raises no warning.
    return node.Unit.Factor / node.Scale;
}

// A multiplier that keeps the °C scale's offset harmless: a number, a dimensionless ratio, or a
// coefficient per degree (°C⁻¹, 1/K).
bool IsCoefficient(const TNodeUnit& node)
{
    // Dimensions[4] is the kelvin exponent, so a negative value is a unit per degree.
    return node.IsNumber || (IsDimensionless(node.Unit) && !node.Celsius) || node.Unit.Dimensions[4] < 0;
}

double UsableScale(double scale)
{
    // A zero, infinite or NaN scale counts as 1, and the sign is dropped: −0.5 scales like 0.5.
    return std::isfinite(scale) && scale != 0 ? std::abs(scale) : 1.0;
}

bool IsZeroLeaf(const TNode* node)
{
    // A leaf number written exactly as "0".
    return node && !node->Left && node->Symbol < 0 && node->Text == "0";
}

// The stored formula's wrapping «0+…+0» is not shown in the terms a warning names.
const TNode& Shown(const TNode& node)
{
    const TNode* shown = &node;
    // Peels x + 0, x − 0 and 0 + x repeatedly; 0 − x is kept because it negates.
    while (shown->Left && shown->Right && (shown->Text == "+" || shown->Text == "-")) {
        if (IsZeroLeaf(shown->Right.get()))
            shown = shown->Left.get();
        else if (shown->Text == "+" && IsZeroLeaf(shown->Left.get()))
            shown = shown->Right.get();
        else
            break;
    }
    return *shown;
}

std::string FormatFactor(double factor)
{
    // The ratio is printed as the number at least 1: a factor of 0.001 prints as 1000.
    return FormatNumber(factor >= 1 ? factor : 1 / factor);
}

class TChecker {
  public:
    TChecker(const TOrmetaCalc& calc, std::vector<TUnit> inputs, char decimalSeparator)
        : Calc(calc), Inputs(std::move(inputs)), DecimalSeparator(decimalSeparator)
    {
    }

    TNodeUnit Check(const TNode& model)
    {
        // PostOrder lists children before parents with Left and Right as indices of earlier
        // entries, so the root is last and units.back() is the whole formula.
        const std::vector<TWalkedNode> walk = PostOrder(model);
        std::vector<TNodeUnit> units(walk.size());
        for (size_t i = 0; i < walk.size(); ++i) {
            const TNode& node = *walk[i].Node;
            const TNodeUnit* left = walk[i].Left >= 0 ? &units[walk[i].Left] : nullptr;
            const TNodeUnit* right = walk[i].Right >= 0 ? &units[walk[i].Right] : nullptr;
            const TNode* leftNode = node.Left.get();
            const TNode* rightNode = node.Right.get();
            // No left child is a leaf, a left child alone is a unary operator or function, and any
            // binary operator other than + − * / is treated as a power.
            if (!left)
                units[i] = Leaf(node);
            else if (!right)
                units[i] = Unary(node, *leftNode, *left);
            else if (node.Text == "+" || node.Text == "-")
                units[i] = Sum(node, *leftNode, *left, *rightNode, *right);
            else if (node.Text == "*" || node.Text == "/")
                units[i] = Product(node, *leftNode, *left, *rightNode, *right);
            else
                units[i] = Power(node, *leftNode, *left, *rightNode, *right);
        }
        return units.back();
    }

    TWarnings Warnings;

  private:
    const TOrmetaCalc& Calc;
    std::vector<TUnit> Inputs;
    char DecimalSeparator;

    void Warn(const TWarning& warning)
    {
        // Warnings are told apart by their English text alone.
        const bool said = std::any_of(Warnings.begin(), Warnings.end(),
                                      [&](const TWarning& w) { return w.English == warning.English; });
        if (!said)
            Warnings.push_back(warning);
    }

    std::string Term(const TNode& node, const TNodeUnit& unit) const
    {
        return NamedTerm(PrintFormula(Shown(node), TFormulaGrammar::Conventional), FormatUnit(unit.Unit));
    }

    std::string Terms(const TNode& node, const TNode& left, const TNodeUnit& l, const TNode& right,
                      const TNodeUnit& r) const
    {
        return Term(left, l) + " " + node.Text + " " + Term(right, r);
    }

    TNodeUnit Leaf(const TNode& node) const
    {
        TNodeUnit unit;
        // Symbol indexes Inputs, which CheckUnits fills in the order InputsInOrder gives.
        if (node.Symbol >= 0) {
            unit.IsNumber = false;
            unit.Unit = Inputs[node.Symbol];
            unit.Celsius = unit.Unit.CelsiusScale;
            return unit;
        }
        // The number is read with the formula's own decimal separator; its magnitude becomes the
        // scale.
        unit.Value = ConvertNumberText(node.Text, DecimalSeparator);
        unit.Scale = UsableScale(unit.Value);
        return unit;
    }

    TNodeUnit Unary(const TNode& node, const TNode& operandNode, const TNodeUnit& operand)
    {
        // Unary plus and minus keep everything of the operand, with Value negated for "--".
        if (node.Text == "++" || node.Text == "--") {
            TNodeUnit result = operand;
            result.Value = node.Text == "--" ? -operand.Value : operand.Value;
            return result;
        }
        TNodeUnit result;
        // A function of a constant folds: the whole subtree is evaluated with no input values.
        if (operand.IsNumber) {
            result.Value = EvaluateTree(node, {}, DecimalSeparator);
            result.Scale = UsableScale(result.Value);
            return result;
        }
        result.IsNumber = false;
        if (node.Text == "sqrt") {
            if (operand.Celsius && operand.Sound)
                Warn(CelsiusWarning(Calc.OutputName, "sqrt(" + Term(operandNode, operand) + ")"));
            if (HasSquareRoot(operand.Unit)) {
                result.Unit = SquareRootOfUnit(operand.Unit);
                result.Scale = std::sqrt(operand.Scale);
                // A root of a °C reading has already been warned about, so it leaves the result
                // unsound; the result is never a °C reading itself.
                result.Sound = operand.Sound && !operand.Celsius;
            }
            else {
                // Odd dimensions cannot be rooted, so the warning names the exponent "1/2".
                if (operand.Sound)
                    Warn(PowerWarning(Calc.OutputName, Term(operandNode, operand), "1/2"));
                result.Sound = false;
            }
            return result;
        }
        // Any other function yields a dimensionless result. For an angle function, a unit factor
        // other than 1 passes when the typed conversion cancels it: factor 0.0174533 over scale
        // 3.14159/180 gives Effective ≈ 1.000001, within the 1e-3 tolerance.
        if (operand.Sound && !IsDimensionless(operand.Unit))
            Warn(FunctionArgumentWarning(Calc.OutputName, node.Text, Term(operandNode, operand)));
        else if (operand.Sound && TakesRadians(node.Text) && !SameFactor(operand.Unit.Factor, 1) &&
                 std::abs(Effective(operand) - 1) > ConversionTolerance)
            Warn(
                AngleWarning(Calc.OutputName, node.Text, Term(operandNode, operand), FormatNumber(Effective(operand))));
        return result;
    }

    TNodeUnit Sum(const TNode& node, const TNode& leftNode, const TNodeUnit& left, const TNode& rightNode,
                  const TNodeUnit& right)
    {
        const bool subtract = node.Text == "-";
        // Two numbers fold into one.
        if (left.IsNumber && right.IsNumber) {
            TNodeUnit result;
            result.Value = subtract ? left.Value - right.Value : left.Value + right.Value;
            result.Scale = UsableScale(result.Value);
            return result;
        }
        // A number is a value in the other term's unit: «t - 20» with t in °C.
        const TNodeUnit& l = left.IsNumber ? right : left;
        const TNodeUnit& r = right.IsNumber ? left : right;
        // With one side a number, l and r both refer to the other term and the result copies it;
        // so «t − 20» ends as a difference with Celsius false, «t + 20» stays a °C reading, and
        // two °C values subtracted give a difference.
        TNodeUnit result = left.IsNumber ? right : left;
        result.Celsius = subtract ? l.Celsius != r.Celsius : l.Celsius || r.Celsius;
        result.Sound = l.Sound && r.Sound;
        // Sums with a number, or with a side already warned about, return without comparing units.
        if (left.IsNumber || right.IsNumber || !result.Sound)
            return result;
        if (!SameDimensions(l.Unit, r.Unit)) {
            Warn(UnlikeTermsWarning(Calc.OutputName, Terms(node, leftNode, l, rightNode, r)));
            result.Sound = false;
        }
        else if (!SameFactor(l.Unit.Factor, r.Unit.Factor) && !SameFactor(Effective(l), Effective(r))) {
            Warn(TermFactorWarning(Calc.OutputName, Terms(node, leftNode, l, rightNode, r),
                                   FormatFactor(Effective(l) / Effective(r))));
            result.Sound = false;
        }
        return result;
    }

    TNodeUnit Product(const TNode& node, const TNode& leftNode, const TNodeUnit& left, const TNode& rightNode,
                      const TNodeUnit& right)
    {
        const bool divide = node.Text == "/";
        TNodeUnit result;
        if (left.IsNumber && right.IsNumber) {
            result.Value = divide ? left.Value / right.Value : left.Value * right.Value;
            result.Scale = UsableScale(result.Value);
            return result;
        }
        result.IsNumber = false;
        result.Unit = divide ? DivideUnits(left.Unit, right.Unit) : MultiplyUnits(left.Unit, right.Unit);
        // The scales multiply or divide like the values; a product's Celsius flag is never set.
        result.Scale = UsableScale(divide ? left.Scale / right.Scale : left.Scale * right.Scale);
        result.Sound = left.Sound && right.Sound && Comparable(result.Unit);
        // A ratio of two °C values, or a quantity over one, changes with the zero of the scale; a
        // coefficient per degree times a temperature is how a laboratory writes a correction.
        const bool offset =
            (left.Celsius && !IsCoefficient(right)) || (right.Celsius && (divide || !IsCoefficient(left)));
        if (offset && result.Sound) {
            Warn(CelsiusWarning(Calc.OutputName, Terms(node, leftNode, left, rightNode, right)));
            result.Sound = false;
        }
        return result;
    }

    TNodeUnit Power(const TNode& node, const TNode& baseNode, const TNodeUnit& base, const TNode& exponentNode,
                    const TNodeUnit& exponent)
    {
        TNodeUnit result;
        if (base.IsNumber && exponent.IsNumber) {
            result.Value = EvaluateTree(node, {}, DecimalSeparator);
            result.Scale = UsableScale(result.Value);
            return result;
        }
        result.IsNumber = false;
        result.Sound = base.Sound && exponent.Sound;
        // An exponent with a dimension gets its own warning and the result is unsound.
        if (!exponent.IsNumber && !IsDimensionless(exponent.Unit)) {
            if (result.Sound)
                Warn(ExponentWarning(Calc.OutputName, Term(exponentNode, exponent)));
            result.Sound = false;
            return result;
        }
        const auto exponentText = [&] { return PrintFormula(exponentNode, TFormulaGrammar::Conventional); };
        // Exponents are handled in halves: twice the exponent must be whole and within ±198. For
        // x^1.5 the unit is cubed and then rooted, so m²^1.5 becomes m³ while m^1.5 fails the
        // root.
        const double twice = 2 * exponent.Value;
        const bool halves = exponent.IsNumber && std::abs(twice) <= 2 * MaxWholePower && twice == std::round(twice);
        if (halves) {
            // Only the exponent 1 leaves a °C reading harmless.
            if (base.Celsius && exponent.Value != 1 && result.Sound) {
                Warn(CelsiusWarning(Calc.OutputName, Term(baseNode, base) + " ^ " + exponentText()));
                result.Sound = false;
            }
            const TUnit doubled = PowerOfUnit(base.Unit, static_cast<int>(twice));
            if (HasSquareRoot(doubled)) {
                result.Unit = SquareRootOfUnit(doubled);
                // The scale is raised to the same power; an out-of-range unit makes the result
                // unsound without a warning.
                result.Scale = UsableScale(std::pow(base.Scale, exponent.Value));
                result.Sound = result.Sound && Comparable(result.Unit);
                return result;
            }
        }
        // Any power of a ratio is a ratio.
        if (IsDimensionless(base.Unit) && !base.Celsius)
            return result;
        if (result.Sound)
            Warn(PowerWarning(Calc.OutputName, Term(baseNode, base), exponentText()));
        result.Sound = false;
        return result;
    }
};

// The first number of the formula written with a comma says how its numbers are written.
char DecimalSeparatorOf(const TNode& model)
{
    // Scans number leaves in post-order; the first containing a comma decides, else the separator
    // is '.'.
    for (const TWalkedNode& walked : PostOrder(model))
        if (!walked.Node->Left && walked.Node->Symbol < 0 && walked.Node->Text.find(',') != std::string::npos)
            return ',';
    return '.';
}

TUnitCheck Off(const TOrmetaCalc& calc, const std::string& unit)
{
    // The check is off with one warning naming the unreadable unit text; nothing else is checked.
    return {TUnitCheckState::Off, {UnknownUnitWarning(calc.OutputName, unit)}};
}

} // namespace

TUnitCheck CheckUnits(const TOrmetaCalc& calc, const TNode& model)
{
    std::vector<TUnit> inputs;
    for (const InputView& input : InputsInOrder(calc)) {
        std::optional<TUnit> unit = ParseUnit(input.Unit());
        if (!unit)
            return Off(calc, input.Unit());
        inputs.push_back(std::move(*unit));
    }
    const std::optional<TUnit> output = ParseUnit(calc.OutputUnit);
    if (!output)
        return Off(calc, calc.OutputUnit);

    TChecker checker(calc, std::move(inputs), DecimalSeparatorOf(model));
    const TNodeUnit result = checker.Check(model);
    TUnitCheck check;
    check.Warnings = std::move(checker.Warnings);
    // The output comparison runs only when the whole formula is sound and depends on some input.
    if (result.Sound && !result.IsNumber) {
        const std::string modelUnit = FormatUnit(result.Unit);
        // An empty output unit text is named by printing its parsed unit instead.
        const std::string outputUnit = calc.OutputUnit.empty() ? FormatUnit(*output) : calc.OutputUnit;
        if (!SameDimensions(result.Unit, *output))
            check.Warnings.push_back(OutputDimensionWarning(calc.OutputName, modelUnit, outputUnit));
        else if (!SameFactor(result.Unit.Factor, output->Factor) && !SameFactor(Effective(result), output->Factor))
            check.Warnings.push_back(OutputFactorWarning(calc.OutputName, modelUnit, outputUnit,
                                                         FormatNumber(result.Unit.Factor / output->Factor)));
    }
    // Any warning, including the output comparisons, gives the Warnings state.
    check.State = check.Warnings.empty() ? TUnitCheckState::Ok : TUnitCheckState::Warnings;
    return check;
}

TUnitCheck CheckUnits(const TOrmetaCalc& calc)
{
    // The stored model formula must parse, since the result is dereferenced without a test.
    return CheckUnits(calc, *ParseModel(calc.ModelFormula, calc.FormulaGrammar, ModelSymbols(calc)));
}

const char* UnitCheckKey(TUnitCheckState state)
{
    switch (state) {
    case TUnitCheckState::Ok:
        return "ok";
    case TUnitCheckState::Warnings:
        return "warnings";
    case TUnitCheckState::Off:
        return "off";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}
