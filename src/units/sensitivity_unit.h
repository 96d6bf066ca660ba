#pragma once
// The unit of a sensitivity coefficient, unit(y)/unit(xᵢ) with the symbols that cancel taken out.
#include <string>

// "Ом/°C", "мм/нм", "°C⁻¹", "1"; where either text is not a unit this program reads, the two texts as
// written over each other («од./В»).
std::string SensitivityUnit(const std::string& outputUnit, const std::string& inputUnit);

// The coefficient's number with its unit, as a budget shows it: "0.5 Ом/°C"; the number alone where
// the unit is 1.
std::string WithSensitivityUnit(const std::string& number, const std::string& unit);
