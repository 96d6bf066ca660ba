// The Monte Carlo method from the evaluation file to the intervals: 10^6 trials of the JCGM 101 9.3
// mass calibration (five inputs) and of a 20-input model with a nested evaluation, on all cores and on
// one. `bench_montecarlo --write-models DIR` only writes the two evaluation files, for the whole-process
// comparison with the vectorised numpy program (bench/montecarlo_numpy.py, bench/compare_montecarlo.sh).
#include "engine/calculation.h"
#include "files/evaluation_file.h"
#include "model/constructors.h"
#include "model/correlation_fit.h"
#include "model/list_operations.h"
#include "montecarlo/monte_carlo.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// Every benchmark run draws this many trials, and the same count scales the items-processed figure
// below.
constexpr int64_t Trials = 1000000;

void AddB(TOrmetaCalc& calc, const std::string& name, uint8_t distribution, std::array<double, 3> params,
          bool halfWidth = true)
{
    // The two leading strings are left empty; halfWidth defaults to true for every input added
    // here.
    AddTypeB(calc, *CreateTypeB("", "", name, distribution, params, halfWidth, 0));
}

// JCGM 101 9.3, in mg and kg/m^3.
std::unique_ptr<TOrmetaCalc> MassCalibration()
{
    auto calc = CreateCalc("JCGM 101 9.3", "dm", "mg");
    calc->ModelFormula = "(mRc+dmRc)*(1+(ra-1.2)*(1/rw-1/rr))-100000";
    calc->ConfidenceLevel = 0.95;
    AddB(*calc, "mRc", DistNormal, {0.6826894921370859, 100000, 0.050});
    AddB(*calc, "dmRc", DistNormal, {0.6826894921370859, 1.234, 0.020});
    AddB(*calc, "ra", DistUniform, {1.20, 0.10, 0});
    AddB(*calc, "rw", DistUniform, {8000, 1000, 0});
    AddB(*calc, "rr", DistUniform, {8000, 50, 0});
    // The correlation matrix is fitted only after the last input is added, so that it matches all
    // five.
    FitCorrelationToInputs(*calc);
    return calc;
}

// Sixteen Type B inputs of every distribution, one Type A from ten observations and a nested
// evaluation of three more.
std::unique_ptr<TOrmetaCalc> TwentyInputsNested()
{
    auto calc = CreateCalc("", "Y", "");
    calc->ModelFormula = "x1+x2*x3+x4/x5+sqrt(x6)+x7^2+exp(x9/100)+ln(x8)+x10*x11+x12+x13+x14*x15/x16+a1+N";
    calc->ConfidenceLevel = 0.95;
    const uint8_t kinds[] = {DistNormal, DistUniform, DistTriangular, DistTrapezoidal, DistUShaped};
    for (int i = 1; i <= 16; ++i) {
        // i % 5 cycles through the kinds: for i = 1…16 the uniform kind falls on 1, 6, 11 and 16
        // (four inputs) and each other kind on three.
        const uint8_t kind = kinds[i % 5];
        const double centre = 10 + i;
        const std::string name = "x" + std::to_string(i);
        if (kind == DistNormal)
            AddB(*calc, name, kind, {0.95, centre, 0.2});
        else if (kind == DistTrapezoidal)
            AddB(*calc, name, kind, {centre, 0.3, 0.1});
        else if (kind == DistUShaped)
            AddB(*calc, name, kind, {0.1, 0, 0});
        else
            AddB(*calc, name, kind, {centre, 0.2, 0});
    }
    AddTypeA(*calc, *CreateTypeA("", "", "a1", 10, {5.1, 5.3, 4.9, 5.0, 5.2, 5.1, 4.8, 5.0, 5.1, 5.2}, 0, 0));
    auto nested = CreateCalc("", "N", "");
    nested->ModelFormula = "n1*n2/n3";
    AddB(*nested, "n1", DistNormal, {0.95, 2, 0.05});
    AddB(*nested, "n2", DistUniform, {3, 0.1, 0});
    AddB(*nested, "n3", DistTriangular, {1.5, 0.05, 0});
    // The nested evaluation gets its own fitted matrix before it is attached; the outer fit comes
    // after AddNested so that its matrix also covers N.
    FitCorrelationToInputs(*nested);
    AddNested(*calc, *nested);
    FitCorrelationToInputs(*calc);
    return calc;
}

// Creates the folder with any missing parents, overwrites both files, and returns the folder so
// the call can initialise the static below.
std::filesystem::path WriteModels(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    SaveEvaluationToFile(*MassCalibration(), (folder / "mass_calibration.orm").string());
    SaveEvaluationToFile(*TwentyInputsNested(), (folder / "twenty_inputs_nested.orm").string());
    return folder;
}

std::filesystem::path ModelFolder()
{
    // A function-local static, so the files are written once, on the first benchmark that needs
    // them, and reused by every later run.
    static const std::filesystem::path folder =
        WriteModels(std::filesystem::temp_directory_path() / "ormeta_bench_montecarlo");
    return folder;
}

void FromFileToIntervals(benchmark::State& state, const char* file)
{
    const std::string path = (ModelFolder() / file).string();
    TMonteCarloOptions options;
    options.Trials = Trials;
    options.Threads = static_cast<int32_t>(state.range(0));
    // Each iteration times the whole path from the file: load, fit the matrix, the GUM
    // calculation, then the trials.
    for (auto _ : state) {
        auto calc = LoadEvaluationFromFile(path);
        FitCorrelationToInputs(*calc);
        CalcEvaluation(*calc);
        // The GUM result is taken from the calculation just finished, so CalcEvaluation has to run
        // before it.
        const TMonteCarloResult result = RunMonteCarlo(*calc, GumResultOf(*calc), options);
        benchmark::DoNotOptimize(result.Sample.Shortest.Low);
    }
    // Iterations × 10^6 lets the library report trials per second.
    state.SetItemsProcessed(state.iterations() * Trials);
}

void MassCalibrationMc(benchmark::State& state)
{
    FromFileToIntervals(state, "mass_calibration.orm");
}

void TwentyInputsNestedMc(benchmark::State& state)
{
    FromFileToIntervals(state, "twenty_inputs_nested.orm");
}

} // namespace

// Argument: threads (0: all cores).
BENCHMARK(MassCalibrationMc)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
// UseRealTime reports wall time, which is what the threaded runs save; CPU time of the main thread
// would hide it.
BENCHMARK(TwentyInputsNestedMc)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Exactly two arguments are needed: the flag and the folder. The folder is printed and no
    // benchmark runs.
    if (argc == 3 && std::strcmp(argv[1], "--write-models") == 0) {
        std::cout << WriteModels(argv[2]).string() << '\n';
        return 0;
    }
    // Any other command line goes to the library, which consumes its own flags before running.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
