#include "app/calc_command.h"

#include "app/budget_json.h"
#include "app/budget_text.h"
#include "app/conformity_output.h"
#include "app/monte_carlo_output.h"
#include "app/warnings_output.h"
#include "engine/calculation.h"
#include "engine/engine_messages.h"
#include "engine/tree_warnings.h"
#include "files/evaluation_file.h"
#include "files/file_replace.h"
#include "model/correlation_fit.h"
#include "montecarlo/monte_carlo.h"
#include "text/language.h"

#include <cerrno>
#include <ostream>
#include <system_error>

void CalculateLoadedEvaluation(TOrmetaCalc& calc, double level, uint8_t method, char decimalSeparator)
{
    if (calc.OutputName.empty())
        throw std::runtime_error(MissingOutputNameText());
    calc.ConfidenceLevel = level;
    calc.CoverageMethod = method;
    FitCorrelationToInputs(calc);
    CalcEvaluation(calc, decimalSeparator);
}

std::string CalculationFailureText(const std::exception& failure)
{
    if (const auto* formula = dynamic_cast<const EFormula*>(&failure))
        return formula->Text;
    return failure.what();
}

int LoadAndCalculate(const TCalcOptions& options, std::ostream& err, std::unique_ptr<TOrmetaCalc>& calc)
{
    try {
        calc = LoadEvaluationFromFile(options.File);
    }
    catch (const std::exception& failure) {
        err << options.File << ": " << failure.what() << '\n';
        return ExitFileUnreadable;
    }
    try {
        CalculateLoadedEvaluation(*calc, options.Level, options.Method, options.DecimalSeparator);
    }
    catch (const std::exception& failure) {
        err << CalculationFailureText(failure) << '\n';
        return ExitNotCalculable;
    }
    return ExitSuccess;
}

int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const TCalcOptions options = ParseCalcOptions(args);
    std::unique_ptr<TOrmetaCalc> calc;
    if (const int status = LoadAndCalculate(options, err, calc); status != ExitSuccess)
        return status;
    std::optional<TMonteCarloResult> monteCarlo;
    if (options.MonteCarlo) {
        try {
            monteCarlo = RunMonteCarlo(*calc, GumResultOf(*calc), *options.MonteCarlo);
        }
        catch (const std::exception& failure) {
            err << CalculationFailureText(failure) << '\n';
            return ExitNotCalculable;
        }
    }
    std::optional<TConformityResult> conformity;
    if (options.Conformity)
        if (const int status = AssessCalculatedConformity(*options.Conformity, *calc, monteCarlo, err, conformity);
            status != ExitSuccess)
            return status;
    TWarnings warnings = TreeWarnings(*calc);
    if (monteCarlo)
        warnings.insert(warnings.end(), monteCarlo->Warnings.begin(), monteCarlo->Warnings.end());
    errno = 0;
    if (options.Json) {
        nlohmann::json json = BudgetJson(*calc);
        if (monteCarlo)
            json["monte_carlo"] = MonteCarloJson(*monteCarlo);
        if (conformity)
            json["conformity"] = ConformityJson(*options.Conformity, *conformity);
        json["warnings"] = WarningsJson(warnings);
        out << json.dump(2) << '\n';
    }
    else {
        PrintBudgetText(*calc, out);
        if (monteCarlo)
            PrintMonteCarloText(*monteCarlo, calc->OutputUnit, out);
        if (conformity)
            PrintConformityText(*options.Conformity, *conformity, calc->OutputUnit, out);
        PrintWarnings(warnings, err);
    }
    // A full disk or a closed pipe must not pass for a budget written: the stream tells at the end.
    out.flush();
    if (!out) {
        err << Msg("Не вдалося записати результат у стандартний вивід: ",
                   "Не удалось записать результат в стандартный вывод: ", "Cannot write the result to the standard output: ")
            << SystemErrorReason({errno, std::generic_category()}) << '\n';
        return ExitNotCalculable;
    }
    return ExitSuccess;
}
