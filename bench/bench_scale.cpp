// Calculate on models of many inputs, y = 1.5·x1 + 2.5·x2 + … (independent inputs), against the way
// it was done before: every evaluation walked the whole tree and looked each variable up by its name,
// and the correlation matrix was filled out to n × n zeros with all n² pair terms summed.
#include "app/calc_command.h"
#include "engine/calculation.h"
#include "engine/combined_variance.h"
#include "engine/coverage.h"
#include "files/evaluation_file.h"
#include "formula/evaluator.h"
#include "formula/float_errors.h"
#include "formula/parser.h"
#include "model/correlation_fit.h"
#include "model/constructors.h"
#include "model/input_order.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

TOrmetaCalc LinearModel(int n)
{
    TOrmetaCalc calc;
    calc.OutputName = "y";
    calc.CoverageMethod = MethodNormal;
    calc.ConfidenceLevel = 0.9545;
    for (int i = 1; i <= n; ++i) {
        auto b = std::make_unique<TOrmetaTypeB>();
        b->Name = "x" + std::to_string(i);
        b->Value = i;
        b->StdUncertainty = 0.01 * i;
        b->Distribution = DistNormal;
        calc.ModelFormula += (i == 1 ? "" : "+") + std::to_string(i % 7) + ".5*" + b->Name;
        calc.TypeB.push_back(std::move(b));
    }
    return calc;
}

// The evaluation as it was: a post-order walk with every leaf looked up by name in the symbol list.
double EvaluateByName(const TNode& root, const TSymbols& symbols, const TValues& values)
{
    std::vector<std::pair<const TNode*, bool>> visits{{&root, false}};
    std::vector<double> operands;
    while (!visits.empty()) {
        const auto [node, done] = visits.back();
        visits.pop_back();
        if (!node->Left) {
            size_t i = 0;
            while (i < symbols.size() && symbols[i] != node->Text)
                ++i;
            operands.push_back(i < symbols.size() ? CheckedResult(values[i]) : ConvertNumberText(node->Text, '.'));
        }
        else if (!done) {
            visits.push_back({node, true});
            visits.push_back({node->Right.get(), false});
            visits.push_back({node->Left.get(), false});
        }
        else {
            const double right = operands.back();
            operands.pop_back();
            double& left = operands.back();
            left = CheckedResult(node->Text == "+" ? left + right : node->Text == "*" ? left * right : left - right);
        }
    }
    return operands.back();
}

void CalculateBefore(benchmark::State& state)
{
    for (auto _ : state) {
        TOrmetaCalc calc = LinearModel(static_cast<int>(state.range(0)));
        TSymbols symbols;
        TValues values;
        for (const InputView& input : InputsInOrder(calc)) {
            symbols.push_back(input.Name());
            values.push_back(input.Value());
        }
        calc.Correlation.assign(values.size(), TArrDouble(values.size(), 0.0));
        const TParseResult parsed = ParseFormula("0+" + calc.ModelFormula + "+0", symbols);
        calc.Value = EvaluateByName(*parsed.Root, symbols, values);
        for (size_t k = 0; k < values.size(); ++k) {
            const double x = values[k];
            const double h = 0.1 * InputAt(calc, static_cast<int32_t>(k)).StdUncertainty();
            values[k] = x + h;
            const double up = EvaluateByName(*parsed.Root, symbols, values);
            values[k] = x - h;
            const double down = EvaluateByName(*parsed.Root, symbols, values);
            values[k] = x;
            SetInputSensitivity(calc, static_cast<int32_t>(k), (up - down) / (2 * h));
        }
        calc.CombinedUncertainty = CheckedSqrt(CombinedVariance(calc));
        ApplyCoverage(calc);
        benchmark::DoNotOptimize(calc.CombinedUncertainty);
    }
}

// The command line's way: the matrix fitted to the inputs, then the engine.
void CalculateNow(benchmark::State& state)
{
    for (auto _ : state) {
        TOrmetaCalc calc = LinearModel(static_cast<int>(state.range(0)));
        FitCorrelationToInputs(calc);
        CalcEvaluation(calc);
        benchmark::DoNotOptimize(calc.CombinedUncertainty);
    }
}

// `ormeta calc FILE --json` as the process runs it: read the file, calculate, write the JSON. The
// inputs are built by their constructors, as the reader builds them. The file stores no matrix
// (d = 0), which the reader takes as no coefficients; the window would store n × n zeros, 800 MB at
// 10,000 inputs, above the size the reader accepts. peak_rss_mb is the process's peak so far: run
// this benchmark alone for the figure of the whole process.
void CalcCommandOnFile(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    TOrmetaCalc calc;
    calc.OutputName = "y";
    for (int i = 1; i <= n; ++i) {
        const std::string name = "x" + std::to_string(i);
        calc.TypeB.push_back(CreateTypeB("V", "", name, DistUniform, {1.0 * i, 0.01 * i, 0}, true, 0));
        calc.ModelFormula += (i == 1 ? "" : "+") + std::to_string(i % 7) + ".5*" + name;
    }
    const std::string path =
        (std::filesystem::temp_directory_path() / ("bench_scale_" + std::to_string(getpid()) + ".orm")).string();
    SaveEvaluationToFile(calc, path);
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (RunCalcCommand({path, "--json"}, out, err) != 0)
            state.SkipWithError(err.str().c_str());
        benchmark::DoNotOptimize(out.str().size());
    }
    std::filesystem::remove(path);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

BENCHMARK(CalculateBefore)->Arg(100)->Arg(300)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(CalculateNow)->Arg(100)->Arg(300)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(CalcCommandOnFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
