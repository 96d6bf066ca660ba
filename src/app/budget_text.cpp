/*
 * Prints an evaluation's uncertainty budget as plain text, in the current language. It first
 * prints the table from BuildBudgetTable, with each column padded to its widest cell. Then come
 * labelled lines for the coverage factor, the standard, expanded and relative uncertainties, the
 * effective degrees of freedom when there is a text for them, the coverage explanation when it is
 * not empty, and the result statement.
 */
#include "app/budget_text.h"

#include "engine/budget_table.h"
#include "engine/result_statement.h"
#include "text/language.h"
#include "text/number_format.h"
#include "text/uncertainty_digits.h"

#include <algorithm>
#include <ostream>

namespace {
// Width in characters, not bytes: the texts are UTF-8 and mostly Cyrillic.
size_t DisplayWidth(const std::string& text)
{
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte Cyrillic
    // letter counts once: "Змінна" is 12 bytes but has width 6.
    return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

void PrintRow(const TBudgetRow& row, const std::array<size_t, BudgetColumns>& widths, std::ostream& out)
{
    // The padding is the column width minus the cell width, plus two spaces. The last column gets
    // none, so no line ends in spaces. Example: a column of width 10 and the cell "x1" give 10
    // spaces.
    for (int c = 0; c < BudgetColumns; ++c) {
        out << row[c];
        if (c + 1 < BudgetColumns)
            out << std::string(widths[c] - DisplayWidth(row[c]) + 2, ' ');
    }
    out << '\n';
}

void PrintLine(const std::string& label, const std::string& value, std::ostream& out)
{
    out << label << ": " << value << '\n';
}
} // namespace

void PrintBudgetText(const TOrmetaCalc& calc, std::ostream& out)
{
    const TBudgetTable table = BuildBudgetTable(calc);
    std::array<size_t, BudgetColumns> widths{};
    // The widths cover the titles as well as every row, so the subtraction in PrintRow never goes
    // below zero for any cell printed here.
    for (int c = 0; c < BudgetColumns; ++c) {
        widths[c] = DisplayWidth(table.Titles[c]);
        for (const auto& row : table.Rows)
            widths[c] = std::max(widths[c], DisplayWidth(row[c]));
    }
    PrintRow(table.Titles, widths, out);
    for (const auto& row : table.Rows)
        PrintRow(row, widths, out);
    out << '\n';

    const double expanded = calc.CoverageFactor * calc.CombinedUncertainty;
    PrintLine(Msg("Коефіцієнт охоплення", "Коэффициент охвата", "Coverage factor"),
              StatedCoverageFactor(calc.CoverageFactor), out);
    PrintLine(Msg("Стандартна невизначеність", "Стандартная неопределенность", "Combined standard uncertainty"),
              FormatUncertainty(calc.CombinedUncertainty) + " " + calc.OutputUnit, out);
    PrintLine(Msg("Розширена невизначеність", "Расширенная неопределенность", "Expanded uncertainty"),
              WithUnit(StatedNumber(expanded, expanded), calc.OutputUnit), out);
    PrintLine(Msg("Відносна стандартна невизначеність", "Относительная стандартная неопределенность",
                  "Relative standard uncertainty"),
              RelativeUncertaintyText(calc.CombinedUncertainty, calc.Value), out);
    PrintLine(Msg("Відносна розширена невизначеність", "Относительная расширенная неопределенность",
                  "Relative expanded uncertainty"),
              RelativeUncertaintyText(expanded, calc.Value), out);
    // This line appears only when EffectiveDofText gives a text, so an evaluation without one
    // prints no empty degrees-of-freedom line.
    if (const auto dof = EffectiveDofText(calc))
        PrintLine(Msg("Ефективне число ступенів вільності", "Эффективное число степеней свободы",
                      "Effective degrees of freedom"), *dof, out);
    const std::string explanation = CoverageExplanation(calc.CoverageMethod);
    if (!explanation.empty())
        out << explanation << '\n';
    PrintLine(Msg("Результат", "Результат", "Result"), ResultStatement(calc), out);
}
