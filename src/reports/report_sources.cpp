#include "reports/report_sources.h"

#include "engine/budget_table.h"
#include "engine/result_statement.h"
#include "model/input_order.h"
#include "reports/report_formula.h"
#include "text/editing_number.h"
#include "text/number_format.h"
#include "ui/common/text_convert.h"
#include "ui/main/correlation_grid.h"

using namespace Qt::StringLiterals;

TCorrelationPage CorrelationPageOf(const TCorrelationGrid& grid)
{
    TCorrelationSource source;
    source.Count = grid.columnCount();
    source.Name = [&grid](int i) { return CorrelationHeaderName(grid, i); };
    source.Cell = [&grid](int i, int j) { return CorrelationCellText(grid, i, j); };
    return CorrelationPageOf(source);
}

TCorrelationPage CorrelationPageOf(const TOrmetaCalc& calc)
{
    const std::vector<InputView> inputs = InputsInOrder(calc);
    TCorrelationSource source;
    source.Count = static_cast<int>(inputs.size());
    source.Name = [&inputs](int i) { return ToQt(inputs[static_cast<size_t>(i)].Name()); };
    source.Cell = [&calc](int i, int j) { return CorrelationCoefficientText(calc, i, j); };
    return CorrelationPageOf(source);
}

TTextGrid CalibrationTexts(const TOrmetaTypeG& input)
{
    TTextGrid texts(1, {Tr3("Еталон", "Эталон", "Standard")});
    for (size_t reading = 1; reading < input.CalibrationData.size(); ++reading)
        texts[0].push_back(QString::number(reading));
    const size_t standards = input.CalibrationData.empty() ? 0 : input.CalibrationData[0].size();
    for (size_t standard = 0; standard < standards; ++standard) {
        std::vector<QString> row;
        for (const auto& series : input.CalibrationData)
            row.push_back(standard < series.size() ? ToQt(FormatForEditing(series[standard])) : QString());
        texts.push_back(std::move(row));
    }
    return texts;
}

TSummaryTexts SummaryTextsOf(const TOrmetaCalc& calc)
{
    const std::string unit = " " + calc.OutputUnit;
    const double expanded = calc.CoverageFactor * calc.CombinedUncertainty;
    TSummaryTexts texts;
    texts.Description = calc.Description;
    texts.ModelDescription = calc.ModelDescription;
    texts.OutputName = calc.OutputName;
    texts.ResultValue = BuildBudgetTable(calc).Rows.back()[1];
    texts.StdUncertainty = FormatNumber(calc.CombinedUncertainty) + unit;
    texts.CoverageFactor = FormatNumber(calc.CoverageFactor);
    texts.ExpandedUncertainty = FormatNumber(expanded) + unit;
    texts.RelativeStd = RelativeUncertaintyText(calc.CombinedUncertainty, calc.Value);
    texts.RelativeExpanded = RelativeUncertaintyText(expanded, calc.Value);
    texts.ConfidenceLevel = FormatForEditing(calc.ConfidenceLevel);
    texts.CoverageExplanation = CoverageExplanation(calc.CoverageMethod);
    texts.ResultDof = EffectiveDofText(calc);
    texts.ResultStatement = ResultStatement(calc);
    return texts;
}

TReportSources ReportSourcesOf(const TOrmetaCalc& calc, bool noNestedDetail, QImage pareto)
{
    TReportSources sources;
    sources.Calc = &calc;
    sources.TotalContribution = TotalContribution(calc);
    sources.Summary = SummaryTextsOf(calc);
    sources.FormulaText = calc.ModelFormula;
    sources.NoNestedDetail = noNestedDetail;
    sources.Formula = ReportFormulaDrawing(ToQt(calc.OutputName), ToQt(calc.ModelFormula), calc.OutputUnit);
    sources.Pareto = std::move(pareto);
    sources.Correlation = CorrelationPageOf(calc);
    sources.CalibrationGrid = CalibrationTexts;
    sources.Laboratory = ReadLaboratoryDetails();
    return sources;
}
