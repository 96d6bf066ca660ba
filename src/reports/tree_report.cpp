/*
 * Builds the whole report of an evaluation and, on request, of its direct children.
 * PrepareTreeReport sets the paper and obtains the Monte Carlo run first, so its warnings join the
 * main pages' warnings. It then appends the evaluation pages, the conformity page, the Monte Carlo
 * page and the nested reports in that order. After each step both the step's result and
 * report.Errors() are checked, and the first failure returns false before the closing text is
 * added.
 */
#include "reports/tree_report.h"

#include "app/calc_command.h"
#include "engine/budget_table.h"
#include "model/constructors.h"
#include "montecarlo/monte_carlo.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "reports/conformity/conformity_page.h"
#include "reports/feeds/report_feeds.h"
#include "reports/montecarlo/monte_carlo_page.h"
#include "reports/report_sources.h"

namespace {

// The Monte Carlo run the page prints: the one given, or one made now with the default options; the
// reason when the method refuses the evaluation.
struct TMonteCarloPage {
    // MonteCarloOf fills Result or, when the run throws, NotRun, never both.
    std::optional<TMonteCarloResult> Result;
    std::string NotRun;
};

TMonteCarloPage MonteCarloOf(const TOrmetaCalc& calc, const TReportRequest& request)
{
    // A given result is used as it is; otherwise the run uses default options but for the decimal
    // separator the formulas were written with.
    if (request.MonteCarlo)
        return {request.MonteCarlo, {}};
    TMonteCarloOptions options;
    options.DecimalSeparator = request.DecimalSeparator;
    try {
        return {RunMonteCarlo(calc, GumResultOf(calc), options), {}};
    }
    catch (const std::exception& failure) {
        // The failure becomes the page's text instead of stopping the report.
        return {std::nullopt, CalculationFailureText(failure)};
    }
}

bool AppendMonteCarlo(TReport& report, const QString& folder, const TOrmetaCalc& calc, const TMonteCarloPage& page,
                      const TReportRequest& request)
{
    // Without a run the GUM report stands; its Monte Carlo page says why the method was not run.
    const bool appended =
        page.Result ? AppendMonteCarloPage(report, folder, calc.OutputName, calc.OutputUnit, *page.Result,
                                           request.Laboratory)
                    : AppendMonteCarloNotRun(report, folder, calc.OutputName, page.NotRun, request.Laboratory);
    return appended && report.Errors().isEmpty();
}

bool AppendNestedReports(TReport& report, const QString& folder, const TOrmetaCalc& calc, const TReportRequest& request)
{
    const TCalcOptions switched; // what the window shows after a switch to an evaluation
    for (size_t i = 0; i < calc.Nested.size(); ++i) {
        // Each child is calculated on a copy, so the record in calc keeps its own results.
        const std::unique_ptr<TOrmetaCalc> nested = CloneCalc(*calc.Nested[i]);
        try {
            CalculateLoadedEvaluation(*nested, switched.Level, switched.Method, request.DecimalSeparator);
        }
        catch (const std::exception& failure) {
            // The loop goes on after the message.
            ShowMessage(report.MessageWindow(), ToQt(nested->OutputName + ": " + CalculationFailureText(failure)));
        }
        TReportSources sources = ReportSourcesOf(*nested, true, false);
        sources.Laboratory = request.Laboratory;
        // The child's index goes to the template; the first child that fails stops the rest.
        if (!AppendNestedReport(report, folder, sources, i, request.Parts.Sources) || !report.Errors().isEmpty())
            return false;
    }
    return true;
}

} // namespace

bool PrepareTreeReport(TReport& report, const QString& folder, const TOrmetaCalc& calc, const TReportRequest& request)
{
    const TPaperSize paper = PaperSize(request.Paper);
    report.SetPaper(paper.Width, paper.Height);
    const TReportParts& parts = request.Parts;
    const std::optional<TMonteCarloPage> monteCarlo =
        request.MonteCarloPage ? std::optional(MonteCarloOf(calc, request)) : std::nullopt;
    TReportSources sources = ReportSourcesOf(calc, !parts.Nested, parts.Pareto);
    sources.Laboratory = request.Laboratory;
    if (monteCarlo && monteCarlo->Result)
        sources.Warnings.insert(sources.Warnings.end(), monteCarlo->Result->Warnings.begin(),
                                monteCarlo->Result->Warnings.end());
    if (!PrepareEvaluationReport(report, folder, sources, parts) || !report.Errors().isEmpty())
        return false;
    // The conformity page only when calc.Conformity is set.
    if (calc.Conformity &&
        (!AppendConformityPage(report, folder, calc, request.Laboratory) || !report.Errors().isEmpty()))
        return false;
    if (monteCarlo && !AppendMonteCarlo(report, folder, calc, *monteCarlo, request))
        return false;
    if (parts.Nested && !AppendNestedReports(report, folder, calc, request))
        return false;
    // Reached only when every page was appended without errors.
    report.CloseWith(ToQt(EndOfReportText()));
    return true;
}
