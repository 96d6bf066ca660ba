/*
 * Runs the calc sub-command. Each named file is loaded, optionally given a model formula from the
 * command line, and calculated. It may then go through a Monte Carlo run and a conformity
 * assessment. The outcome is printed as text, indented JSON or CSV; with several files, each gives
 * one compact JSON line or a budget headed by its name. TryLoadAndCalculate and CalculateFile turn
 * every failure into a TFileFailure holding an exit status and a reason, so the printing code
 * checks one optional instead of catching exceptions.
 */
#include "app/calc_command.h"

#include "files/budget_csv.h"
#include "files/budget_json.h"
#include "app/budget_text.h"
#include "app/conformity_options.h"
#include "app/conformity_output.h"
#include "app/monte_carlo_output.h"
#include "app/output_check.h"
#include "app/warnings_output.h"
#include "engine/calculation.h"
#include "engine/engine_messages.h"
#include "engine/tree_warnings.h"
#include "files/evaluation_file.h"
#include "formula/model_formula.h"
#include "model/correlation_fit.h"
#include "montecarlo/monte_carlo.h"
#include "text/language.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sstream>
#include <ostream>

void CalculateLoadedEvaluation(TOrmetaCalc& calc, double level, uint8_t method, char decimalSeparator)
{
    // An evaluation without an output name is refused before anything in it is changed. The level
    // and method given then replace those stored in the file, and the correlation matrix is fitted
    // before CalcEvaluation runs.
    if (calc.OutputName.empty())
        throw std::runtime_error(MissingOutputNameText());
    calc.ConfidenceLevel = level;
    calc.CoverageMethod = method;
    FitCorrelationToInputs(calc);
    CalcEvaluation(calc, decimalSeparator);
}

std::string CalculationFailureText(const std::exception& failure)
{
    // A formula error carries its own message in Text; every other exception gives its what().
    if (const auto* formula = dynamic_cast<const EFormula*>(&failure))
        return formula->Text;
    return failure.what();
}

namespace {
// Why a file gave no result, and the exit status that says so.
struct TFileFailure {
    int Status;
    std::string Reason;
};

std::optional<TFileFailure> TryLoadAndCalculate(const std::string& file, const TCalcOptions& options,
                                                std::unique_ptr<TOrmetaCalc>& calc)
{
    // Loading and calculating are caught separately so that the exit status tells which stage
    // failed: the file could not be read, or the evaluation could not be calculated. After a
    // calculation failure, calc still holds the loaded evaluation.
    try {
        calc = LoadEvaluationFromFile(file);
    }
    catch (const std::exception& failure) {
        return TFileFailure{ExitFileUnreadable, failure.what()};
    }
    // A --model formula replaces the stored one after loading and before calculating.
    if (options.Model)
        SetTypedFormula(*calc, *options.Model);
    try {
        CalculateLoadedEvaluation(*calc, options.Level, options.Method, options.DecimalSeparator);
    }
    catch (const std::exception& failure) {
        return TFileFailure{ExitNotCalculable, CalculationFailureText(failure)};
    }
    return std::nullopt;
}

// What one file gives: a failure, or the calculated evaluation with its Monte Carlo result and warnings.
struct TFileResult {
    std::optional<TFileFailure> Failure;
    std::unique_ptr<TOrmetaCalc> Calc;
    std::optional<TMonteCarloResult> MonteCarlo;
    std::optional<TConformitySetup> ConformitySetup; // the file's, with the options over it
    std::optional<TConformityResult> Conformity;
    TWarnings Warnings;
};

TFileResult CalculateFile(const std::string& file, const TCalcOptions& options)
{
    TFileResult result;
    result.Failure = TryLoadAndCalculate(file, options, result.Calc);
    if (result.Failure)
        return result;
    // The conformity setup is the file's own, with the command-line options laid over it. When
    // there is one, the Monte Carlo run also counts the trials that fall within its limits.
    result.ConformitySetup = ConformitySetupOf(result.Calc->Conformity, options.Conformity);
    if (options.MonteCarlo) {
        TMonteCarloOptions monteCarlo = *options.MonteCarlo;
        if (result.ConformitySetup)
            monteCarlo.CountWithin = LimitsInterval(result.ConformitySetup->Limits);
        try {
            // A failed Monte Carlo run makes the whole file a calculation failure, even though the
            // GUM result was already obtained.
            result.MonteCarlo = RunMonteCarlo(*result.Calc, GumResultOf(*result.Calc), monteCarlo);
        }
        catch (const std::exception& failure) {
            result.Failure = TFileFailure{ExitNotCalculable, CalculationFailureText(failure)};
            return result;
        }
    }
    if (result.ConformitySetup) {
        std::ostringstream reason;
        // A status other than ExitSuccess becomes the file's failure, with the reason the
        // assessment wrote. Its trailing newline is dropped because every place that prints a
        // failure adds its own.
        if (const int status = AssessCalculatedConformity(*result.ConformitySetup, *result.Calc, result.MonteCarlo, reason,
                                                          result.Conformity);
            status != ExitSuccess) {
            std::string text = reason.str();
            if (!text.empty() && text.back() == '\n')
                text.pop_back();
            result.Failure = TFileFailure{status, text};
            return result;
        }
    }
    // The tree's warnings come first, followed by those of the Monte Carlo run.
    result.Warnings = TreeWarnings(*result.Calc);
    if (result.MonteCarlo)
        result.Warnings.insert(result.Warnings.end(), result.MonteCarlo->Warnings.begin(),
                               result.MonteCarlo->Warnings.end());
    return result;
}

nlohmann::json ResultJson(const TFileResult& result)
{
    // The budget object gets monte_carlo and conformity keys only when those were run, while the
    // warnings key is always set.
    nlohmann::json json = BudgetJson(*result.Calc);
    if (result.MonteCarlo)
        json["monte_carlo"] = MonteCarloJson(*result.MonteCarlo);
    if (result.Conformity)
        json["conformity"] = ConformityJson(*result.ConformitySetup, *result.Conformity);
    json["warnings"] = WarningsJson(result.Warnings);
    return json;
}

void PrintResultText(const TFileResult& result, std::ostream& out, std::ostream& err)
{
    // The budget, Monte Carlo and conformity texts go to out and the warnings to err, so
    // redirected output holds only the results.
    PrintBudgetText(*result.Calc, out);
    if (result.MonteCarlo)
        PrintMonteCarloText(*result.MonteCarlo, result.Calc->OutputUnit, out);
    if (result.Conformity)
        PrintConformityText(*result.ConformitySetup, *result.Conformity, result.Calc->OutputUnit, out);
    PrintWarnings(result.Warnings, err);
}

int RunOneFile(const std::string& file, const TCalcOptions& options, std::ostream& out, std::ostream& err)
{
    const TFileResult result = CalculateFile(file, options);
    if (result.Failure) {
        // An unreadable file is named; a calculation failure names its evaluation itself.
        if (result.Failure->Status == ExitFileUnreadable)
            err << file << ": ";
        err << result.Failure->Reason << '\n';
        return result.Failure->Status;
    }
    if (options.Csv) {
        // The CSV holds only the budget, built from the same JSON as --json. Monte Carlo and
        // conformity results are not in it, and the warnings still go to err.
        out << BudgetCsv(BudgetJson(*result.Calc), *options.Csv);
        PrintWarnings(result.Warnings, err);
    }
    else if (options.Json)
        out << ResultJson(result).dump(2) << '\n';
    else
        PrintResultText(result, out, err);
    return ExitSuccess;
}

// One file of several: its line of JSON, or its name over its budget, its failure on err after its name.
int RunFileOfBatch(const std::string& file, const TCalcOptions& options, std::ostream& out, std::ostream& err)
{
    const TFileResult result = CalculateFile(file, options);
    // In a batch, each file's JSON is dumped without indentation so it fits on one line. A failed
    // file gives an object with only "error", and "file" is added to both kinds.
    if (options.Json) {
        nlohmann::json line = result.Failure ? nlohmann::json{{"error", result.Failure->Reason}} : ResultJson(result);
        line["file"] = file;
        out << line.dump() << '\n';
    }
    else if (result.Failure)
        err << file << ": " << result.Failure->Reason << '\n';
    else {
        out << "== " << file << " ==\n";
        PrintResultText(result, out, err);
        out << '\n';
    }
    return result.Failure ? result.Failure->Status : ExitSuccess;
}
} // namespace

int LoadAndCalculate(const std::string& file, const TCalcOptions& options, std::ostream& err,
                     std::unique_ptr<TOrmetaCalc>& calc)
{
    const std::optional<TFileFailure> failure = TryLoadAndCalculate(file, options, calc);
    if (!failure)
        return ExitSuccess;
    if (failure->Status == ExitFileUnreadable)
        err << file << ": ";
    err << failure->Reason << '\n';
    return failure->Status;
}

int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const TCalcOptions options = ParseCalcOptions(args);
    PrintSettingsWarning(err);
    errno = 0;
    if (options.Files.size() == 1) {
        const int status = RunOneFile(options.Files.front(), options, out, err);
        // A single file's failure status is returned as it is; FinishOutput decides the status
        // only after a success.
        return status == ExitSuccess ? FinishOutput(out, err) : status;
    }
    // The exit statuses grow with how badly a file failed: unreadable (3) is worse than not calculable (1).
    int worst = ExitSuccess;
    for (const std::string& file : options.Files)
        worst = std::max(worst, RunFileOfBatch(file, options, out, err));
    return std::max(worst, FinishOutput(out, err));
}
