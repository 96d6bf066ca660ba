#pragma once
// A unit of measurement as the check sees it: a factor to the SI base units and the exponents of the
// seven base dimensions, with the symbols the user wrote kept for printing units made from it.
#include <array>
#include <string>
#include <vector>

// Exponents of m, kg, s, A, K, mol, cd.
using TDimensions = std::array<int, 7>;

// One symbol as written ("мм", "°C", "%") with its power.
struct TUnitTerm {
    std::string Symbol;
    int Power = 1;
};

struct TUnit {
    double Factor = 1; // the unit in SI base units: мм is 0.001
    TDimensions Dimensions{};
    // A temperature read on a scale with an offset (°C, alone and to the first power): a ratio or a
    // product of its values depends on the scale, a difference does not.
    bool CelsiusScale = false;
    std::vector<TUnitTerm> Terms; // merged by symbol, in the order written
};

bool IsDimensionless(const TUnit& unit);
bool SameDimensions(const TUnit& a, const TUnit& b);
// Equal up to the rounding of the factors' arithmetic.
bool SameFactor(double a, double b);

TUnit MultiplyUnits(const TUnit& a, const TUnit& b);
TUnit DivideUnits(const TUnit& a, const TUnit& b);
TUnit PowerOfUnit(const TUnit& unit, int power);
// The square root where every exponent is even; the caller checks that.
TUnit SquareRootOfUnit(const TUnit& unit);
bool HasSquareRoot(const TUnit& unit);

// The symbols as a unit text: "Ом/°C", "мг/(дм³·см³)", "°C⁻¹", "1" for none left.
std::string FormatUnit(const TUnit& unit);
