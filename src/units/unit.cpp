/*
 * Arithmetic on TUnit values: products, quotients, integer powers and square roots carry the SI
 * factor, the seven dimension exponents and the written symbols side by side, and FormatUnit
 * prints the symbols back as a fraction. Dimensions and factor are what comparisons use; Terms
 * serve only the printed text. None of these operations sets CelsiusScale, so every unit they
 * return has it false.
 */
#include "units/unit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Relative tolerance for factors reached by different products of the same powers of ten.
constexpr double FactorTolerance = 1e-9;

// Merges terms by symbol with the given sign applied to each power; symbols not yet present are
// appended, so the written order is kept.
void AddTerms(std::vector<TUnitTerm>& into, const std::vector<TUnitTerm>& terms, int sign)
{
    for (const TUnitTerm& term : terms) {
        auto same = std::find_if(into.begin(), into.end(), [&](const TUnitTerm& t) { return t.Symbol == term.Symbol; });
        if (same == into.end())
            into.push_back({term.Symbol, sign * term.Power});
        else
            same->Power += sign * term.Power;
    }
    // Symbols whose powers cancel are dropped, so мм/мм leaves no terms and prints as "1".
    into.erase(std::remove_if(into.begin(), into.end(), [](const TUnitTerm& t) { return t.Power == 0; }), into.end());
}

TUnit Combine(const TUnit& a, const TUnit& b, int sign)
{
    TUnit result;
    // Example: мм·мм gives 0.001 · 0.001 = 1e-6; мм/нм gives 0.001 / 1e-9 = 1e6.
    result.Factor = sign > 0 ? a.Factor * b.Factor : a.Factor / b.Factor;
    for (size_t d = 0; d < result.Dimensions.size(); ++d)
        result.Dimensions[d] = a.Dimensions[d] + sign * b.Dimensions[d];
    result.Terms = a.Terms;
    AddTerms(result.Terms, b.Terms, sign);
    return result;
}

std::string Superscript(int power)
{
    // The std::string twin of the chart's superscript helper: c − '0' indexes the digit table.
    static const char* const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = power < 0 ? "⁻" : "";
    const std::string decimal = std::to_string(std::abs(power));
    for (char c : decimal)
        text += digits[c - '0'];
    return text;
}

// With sign −1 the denominator's negative powers print as positive ones, joined by a middle dot; a
// power of 1 prints no exponent.
std::string Product(const std::vector<TUnitTerm>& terms, int sign)
{
    std::string text;
    for (const TUnitTerm& term : terms) {
        if (!text.empty())
            text += "·";
        const int power = sign * term.Power;
        text += term.Symbol + (power == 1 ? "" : Superscript(power));
    }
    return text;
}
} // namespace

bool IsDimensionless(const TUnit& unit)
{
    return std::all_of(unit.Dimensions.begin(), unit.Dimensions.end(), [](int d) { return d == 0; });
}

bool SameDimensions(const TUnit& a, const TUnit& b)
{
    return a.Dimensions == b.Dimensions;
}

bool SameFactor(double a, double b)
{
    // Relative tolerance: 0.001 and 0.0010000000001 are the same factor; two zeros also compare
    // equal because 0 ≤ 0.
    return std::abs(a - b) <= FactorTolerance * std::max(std::abs(a), std::abs(b));
}

TUnit MultiplyUnits(const TUnit& a, const TUnit& b)
{
    return Combine(a, b, 1);
}

TUnit DivideUnits(const TUnit& a, const TUnit& b)
{
    return Combine(a, b, -1);
}

TUnit PowerOfUnit(const TUnit& unit, int power)
{
    TUnit result;
    // Power 0 gives factor 1, zero dimensions and no terms; otherwise each term's power is
    // multiplied without merging.
    result.Factor = std::pow(unit.Factor, power);
    for (size_t d = 0; d < result.Dimensions.size(); ++d)
        result.Dimensions[d] = unit.Dimensions[d] * power;
    for (const TUnitTerm& term : unit.Terms)
        if (power != 0)
            result.Terms.push_back({term.Symbol, term.Power * power});
    return result;
}

bool HasSquareRoot(const TUnit& unit)
{
    // Only the dimension exponents are tested; symbols with odd powers are handled by
    // SquareRootOfUnit. A negative odd exponent gives −1 here, so it also fails the test.
    return std::all_of(unit.Dimensions.begin(), unit.Dimensions.end(), [](int d) { return d % 2 == 0; });
}

TUnit SquareRootOfUnit(const TUnit& unit)
{
    TUnit result;
    result.Factor = std::sqrt(unit.Factor);
    for (size_t d = 0; d < result.Dimensions.size(); ++d)
        result.Dimensions[d] = unit.Dimensions[d] / 2;
    // Symbols with an odd power (мм·м, which is still a square) cannot be halved one by one: they print as
    // the root of their product.
    std::vector<TUnitTerm> odd;
    for (const TUnitTerm& term : unit.Terms) {
        if (term.Power % 2 == 0)
            result.Terms.push_back({term.Symbol, term.Power / 2});
        else
            odd.push_back(term);
    }
    if (!odd.empty()) {
        TUnit rest;
        rest.Terms = odd;
        // Example: мм·м has dimensions m², halved to m, while both symbols are odd and print as
        // the single term "√(мм·м)" with power 1.
        result.Terms.push_back({"√(" + FormatUnit(rest) + ")", 1});
    }
    return result;
}

std::string FormatUnit(const TUnit& unit)
{
    std::vector<TUnitTerm> above;
    std::vector<TUnitTerm> below;
    for (const TUnitTerm& term : unit.Terms)
        (term.Power > 0 ? above : below).push_back(term);
    if (above.empty() && below.empty())
        return "1";
    if (above.empty())
        return Product(below, 1);
    if (below.empty())
        return Product(above, 1);
    const std::string denominator = Product(below, -1);
    // Example: мг over дм³ and см³ prints "мг/(дм³·см³)"; only negative powers print as a product
    // with negative exponents, such as "°C⁻¹".
    return Product(above, 1) + "/" + (below.size() > 1 ? "(" + denominator + ")" : denominator);
}
