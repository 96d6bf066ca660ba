// The quantile integrations of the engine against the plain loop, a whole calculation that needs
// the slowest Student quantile (one degree of freedom), whole powers by squaring against the square,
// and the second-order terms: a product of n inputs (every pair differenced) against a sum (none).
#include "../tests/engine/reference_integration.h"
#include "engine/calculation.h"
#include "engine/coverage.h"
#include "engine/quantile_integration.h"
#include "formula/evaluator.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr double Level = 0.9545;

void StudentPlain(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::IntegrateStudent(state.range(0), Level));
}

void StudentEngine(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(IntegrateStudent(state.range(0), Level));
}

// The level in parts per 10000.
void NormalPlain(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::IntegrateNormal(1e-6, state.range(0) / 1e4));
}

void NormalEngine(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CoverageQuantile(DofLimit, state.range(0) / 1e4));
}

// y = a0 + ... + a19: a0 from two observations dominates, so nu = 1.
TOrmetaCalc TwentyInputs()
{
    TOrmetaCalc calc;
    calc.CoverageMethod = MethodStudent;
    calc.ConfidenceLevel = Level;
    for (int i = 0; i < 20; ++i) {
        auto a = std::make_unique<TOrmetaTypeA>();
        a->Name = std::string("a").append(std::to_string(i));
        a->Value = i;
        a->StdUncertainty = i == 0 ? 1 : 0.01;
        a->Count = i == 0 ? 2 : 1000;
        calc.TypeA.push_back(std::move(a));
        calc.ModelFormula.append(i == 0 ? "" : "+").append(calc.TypeA.back()->Name);
    }
    calc.Correlation.assign(20, TArrDouble(20, 0));
    return calc;
}

void WholeCalculation(benchmark::State& state)
{
    TOrmetaCalc calc = TwentyInputs();
    for (auto _ : state) {
        CalcEvaluation(calc);
        if (calc.EffectiveDof != 1)
            state.SkipWithError("the model does not give one degree of freedom");
    }
}

// x^n at x = 1 + 1e-10.
void WholePowerOf(benchmark::State& state)
{
    const double exponent = static_cast<double>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(PowerRule(1.0000000001, exponent));
}

// n inputs near 1 with a tenth of a per cent each, joined by "*" or "+"; the normal method, so that
// no quantile integration hides the propagation.
TOrmetaCalc Joined(int n, const char* op)
{
    TOrmetaCalc calc;
    calc.CoverageMethod = MethodNormal;
    calc.ConfidenceLevel = Level;
    for (int i = 0; i < n; ++i) {
        auto b = std::make_unique<TOrmetaTypeB>();
        b->Name = std::string("x").append(std::to_string(i));
        b->Value = 1 + i / 1000.0;
        b->StdUncertainty = 0.001;
        b->Distribution = DistNormal;
        calc.TypeB.push_back(std::move(b));
        calc.ModelFormula.append(i == 0 ? "" : op).append(calc.TypeB.back()->Name);
    }
    return calc;
}

void SumCalculation(benchmark::State& state)
{
    TOrmetaCalc calc = Joined(static_cast<int>(state.range(0)), "+");
    for (auto _ : state)
        CalcEvaluation(calc);
}

void ProductCalculation(benchmark::State& state)
{
    TOrmetaCalc calc = Joined(static_cast<int>(state.range(0)), "*");
    for (auto _ : state)
        CalcEvaluation(calc);
}

BENCHMARK(StudentPlain)->Arg(1)->Arg(10)->Arg(100)->Arg(341)->Unit(benchmark::kMillisecond);
BENCHMARK(StudentEngine)->Arg(1)->Arg(10)->Arg(100)->Arg(341)->Unit(benchmark::kMillisecond);
BENCHMARK(NormalPlain)->Arg(9545)->Arg(9900)->Unit(benchmark::kMillisecond);
BENCHMARK(NormalEngine)->Arg(9545)->Arg(9900)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeCalculation)->Unit(benchmark::kMillisecond);
BENCHMARK(WholePowerOf)->Arg(2)->Arg(1000)->Arg(1000000)->Arg(1000000000);
BENCHMARK(SumCalculation)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(ProductCalculation)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
