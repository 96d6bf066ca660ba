/*
 * Turns one calculated evaluation record into the texts and drawings its report prints, without
 * any window. ReportSourcesOf is the entry point: it computes the total contribution once and
 * hands it to the Pareto bars, takes the summary texts from SummaryTextsOf and the correlation
 * page from CorrelationPageOf, and stores CalibrationTexts itself rather than a grid, so each
 * input's calibration table is made only when a page asks for it. The sources keep a pointer to
 * calc, so the record must outlive them.
 */
#include "reports/report_sources.h"

#include "conformity/conformity_lines.h"
#include "engine/budget_table.h"
#include "engine/result_statement.h"
#include "engine/tree_warnings.h"
#include "model/correlation_fit.h"
#include "model/input_order.h"
#include "reports/pareto/pareto_painter.h"
#include "reports/report_formula.h"
#include "text/column_number.h"
#include "text/editing_number.h"
#include "text/number_format.h"
#include "text/uncertainty_digits.h"
#include "qt/text_convert.h"

using namespace Qt::StringLiterals;

// The two lambdas capture the local inputs and calc by reference, so the source may be used only
// inside the call at the end of this function.
TCorrelationPage CorrelationPageOf(const TOrmetaCalc& calc)
{
    const std::vector<InputView> inputs = InputsInOrder(calc);
    TCorrelationSource source;
    source.Count = static_cast<int>(inputs.size());
    source.Name = [&inputs](int i) { return ToQt(inputs[static_cast<size_t>(i)].Name()); };
    // Name and Cell take the same index, so row and column i of the matrix are read in the order
    // InputsInOrder gives.
    source.Cell = [&calc](int i, int j) {
        return ToQt(FormatForEditing(CorrelationCoefficient(calc.Correlation, static_cast<size_t>(i), static_cast<size_t>(j))));
    };
    return CorrelationPageOf(source);
}

// Series 0 of CalibrationData is the reference column and each later series one reading column;
// rows follow the reference column, a shorter reading series leaves empty cells and a longer one's
// extra values are not shown. For {{0.1, 0.2}, {0.15, 0.151}, {0.149}} the readings take 3
// decimals and the references 1, giving rows "0.1 | 0.150 | 0.149" and "0.2 | 0.151 | ".
TTextGrid CalibrationTexts(const TOrmetaTypeG& input)
{
    // The reference values are in the input's unit; the readings in the instrument's, which the record
    // lacks: "[y]", as the card names it.
    const QString unit = input.Unit.empty() ? QString() : u", "_s + ToQt(input.Unit);
    TTextGrid texts(1, {Tr3("Еталон", "Эталон", "Standard") + unit});
    for (size_t reading = 1; reading < input.CalibrationData.size(); ++reading)
        texts[0].push_back(Tr3("Відгук ", "Отклик ", "Response ") + QString::number(reading) + u", [y]"_s);
    // Empty data gives only the header row, since standards is then 0.
    const size_t standards = input.CalibrationData.empty() ? 0 : input.CalibrationData[0].size();
    // The standards' column, and the readings all together, each read alike.
    std::vector<double> readings;
    for (size_t series = 1; series < input.CalibrationData.size(); ++series)
        readings.insert(readings.end(), input.CalibrationData[series].begin(), input.CalibrationData[series].end());
    const int referenceDecimals = input.CalibrationData.empty() ? 0 : ColumnDecimals(input.CalibrationData[0]);
    const int readingDecimals = ColumnDecimals(readings);
    for (size_t standard = 0; standard < standards; ++standard) {
        std::vector<QString> row;
        for (size_t series = 0; series < input.CalibrationData.size(); ++series) {
            const auto& values = input.CalibrationData[series];
            const int decimals = series == 0 ? referenceDecimals : readingDecimals;
            row.push_back(standard < values.size() ? ToQt(FormatInColumn(values[standard], decimals)) : QString());
        }
        texts.push_back(std::move(row));
    }
    return texts;
}

TSummaryTexts SummaryTextsOf(const TOrmetaCalc& calc)
{
    const double expanded = calc.CoverageFactor * calc.CombinedUncertainty;
    TSummaryTexts texts;
    texts.Description = calc.Description;
    texts.ModelDescription = calc.ModelDescription;
    texts.OutputName = calc.OutputName;
    // The result text is the second cell of the budget table's last row, so the summary reads
    // exactly as that row.
    texts.ResultValue = BuildBudgetTable(calc).Rows.back()[1];
    texts.StdUncertainty = WithUnit(FormatUncertainty(calc.CombinedUncertainty), calc.OutputUnit);
    // k and U as the statement gives them, so that the budget's line agrees with it.
    texts.CoverageFactor = StatedCoverageFactor(calc.CoverageFactor);
    texts.ExpandedUncertainty = WithUnit(StatedNumber(expanded, expanded), calc.OutputUnit);
    texts.RelativeStd = RelativeUncertaintyText(calc.CombinedUncertainty, calc.Value);
    texts.RelativeExpanded = RelativeUncertaintyText(expanded, calc.Value);
    texts.ConfidenceLevel = FormatForEditing(calc.ConfidenceLevel);
    texts.CoverageExplanation = CoverageExplanation(calc.CoverageMethod);
    texts.ResultDof = EffectiveDofText(calc);
    texts.ResultStatement = ResultStatement(calc);
    texts.ConformityStatement = EvaluationConformityStatement(calc);
    return texts;
}

TReportSources ReportSourcesOf(const TOrmetaCalc& calc, bool noNestedDetail, bool pareto)
{
    TReportSources sources;
    sources.Calc = &calc;
    // Computed once so the Pareto bars and the report share one total.
    sources.TotalContribution = TotalContribution(calc);
    sources.Summary = SummaryTextsOf(calc);
    sources.FormulaText = calc.ModelFormula;
    sources.NoNestedDetail = noNestedDetail;
    sources.Formula = ReportFormulaDrawing(ToQt(calc.OutputName), ToQt(calc.ModelFormula), calc.OutputUnit);
    if (pareto)
        sources.Pareto = ParetoDrawing(LayOutPareto(ParetoBars(calc, sources.TotalContribution)));
    sources.Correlation = CorrelationPageOf(calc);
    sources.CalibrationGrid = CalibrationTexts;
    sources.Warnings = TreeWarnings(calc);
    return sources;
}
