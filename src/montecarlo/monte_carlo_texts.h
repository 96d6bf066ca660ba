#pragma once
// The texts of a Monte Carlo result as the user reads them, in the language of the moment, shared by
// the command line, the window and the report.
#include "montecarlo/monte_carlo.h"

#include <string>
#include <utility>
#include <vector>

std::string MonteCarloTitle();

// "[low; high]", both ends to the decimal place of the expanded uncertainty rounded to two significant
// digits, as the result statement rounds the value (StatedNumber).
std::string IntervalText(const TInterval& interval, double expanded);

// The half-width of the symmetric interval: the Monte Carlo counterpart of U, whose rounding gives the
// estimate and the intervals their digits.
double MonteCarloExpanded(const TMonteCarloResult& result);
// The half-width of the symmetric interval over u: the Monte Carlo counterpart of k.
double EquivalentCoverageFactor(const TMonteCarloResult& result);

// "Результат GUM підтверджено для n_dig = 2, δ = 0.0005", "… не підтверджено …", that the
// difference is borderline (within the simulation's own uncertainty), or that the GUM result is not
// available.
std::string ValidationSentence(const TMonteCarloResult& result);

// The validation sentence and, a line each, the run's warnings: what the window and the report show
// under the comparison.
std::string ValidationAndWarnings(const TMonteCarloResult& result);

// The trials line: how many, how chosen, and whether the adaptive procedure hit its cap.
std::string TrialsText(const TMonteCarloResult& result);

// The table GUM against Monte Carlo: a heading row ("", "GUM", "Монте-Карло"), then estimate, standard
// uncertainty, coverage interval (the symmetric one for Monte Carlo), shortest interval, coverage factor
// (its Monte Carlo equivalent); the GUM cells say "недоступний" when there is no GUM result.
std::vector<std::vector<std::string>> ComparisonRows(const TMonteCarloResult& result, const std::string& unit);
// The first column of ComparisonRows below its heading.
std::vector<std::string> ComparisonLabels();

// Label and value of every line of the result (units appended to the quantities), in display order.
std::vector<std::pair<std::string, std::string>> MonteCarloLines(const TMonteCarloResult& result,
                                                                 const std::string& unit);
