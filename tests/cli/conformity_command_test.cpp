// `ormeta calc --limits`: the statement under the budget, the "conformity" JSON object and the refusals.
#include "app/calc_command.h"
#include "app/command_options.h"
#include "app/convert_command.h"
#include "files/evaluation_file.h"
#include "text/language.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <sstream>

namespace {
// ORMETA_SOURCE_DIR comes from the build as a string literal, so the example file is found
// wherever the tests run from.
const std::string Thermometer = std::string(ORMETA_SOURCE_DIR) + "/examples/thermometer.orm";

struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

// The example file is always the first argument. Out and Err are captured separately so a refusal
// can be checked for printing nothing on standard output.
TRun RunOnThermometer(std::vector<std::string> args)
{
    args.insert(args.begin(), Thermometer);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCalcCommand(args, out, err);
    // The --lang cases change the process-wide language, so it is reset to Ukrainian before the
    // next case runs.
    SetCurrentLanguage(TLanguage::Ukrainian);
    return {status, out.str(), err.str()};
}

// Collecting the member names into a set lets the tests compare the exact members present,
// whatever their order in the JSON.
std::set<std::string> Keys(const nlohmann::json& object)
{
    std::set<std::string> keys;
    for (const auto& item : object.items())
        keys.insert(item.key());
    return keys;
}
} // namespace

TEST(ConformityCommand, StatesTheDecisionInEachLanguage)
{
    const std::pair<const char*, const char*> cases[] = {
        {"uk", "Відповідає (просте приймання): p_c = "},
        {"ru", "Соответствует (простое принятие): p_c = "},
        {"en", "Conforms (simple acceptance): p_c = "},
    };
    for (const auto& [language, statement] : cases) {
        const TRun run = RunOnThermometer({"--limits", "37,37.2", "--lang", language});
        ASSERT_EQ(run.Status, ExitSuccess) << run.Err;
        EXPECT_NE(run.Out.find(statement), std::string::npos) << run.Out;
    }
    // ",37.17" leaves the part before the comma empty, so only an upper limit is set. The output
    // then shows "≤" bounds instead of an interval.
    const TRun nonBinary = RunOnThermometer({"--limits", ",37.17", "--rule", "non-binary", "--lang", "en"});
    ASSERT_EQ(nonBinary.Status, ExitSuccess) << nonBinary.Err;
    for (const char* line :
         {"Tolerance limits: ≤ 37.17", "Acceptance interval: ≤ 37.128", "Conditional pass (non-binary"})
        EXPECT_NE(nonBinary.Out.find(line), std::string::npos) << line << "\n" << nonBinary.Out;
}

TEST(ConformityCommand, JsonHoldsTheMembersEachOptionAsksFor)
{
    // With only --limits, the JSON has exactly eight members. Under the simple rule the acceptance
    // interval equals the limits, here [37, 37.2].
    const TRun plain = RunOnThermometer({"--limits", "37,37.2", "--json"});
    ASSERT_EQ(plain.Status, ExitSuccess) << plain.Err;
    const auto json = nlohmann::json::parse(plain.Out);
    EXPECT_EQ(Keys(json["conformity"]),
              (std::set<std::string>{"lower", "upper", "rule", "guard_band", "acceptance_interval", "probability",
                                     "decision", "specific_risk"}));
    const auto& c = json["conformity"];
    EXPECT_EQ(c["rule"], "simple");
    EXPECT_EQ(c["decision"], "conforms");
    EXPECT_EQ(c["acceptance_interval"], nlohmann::json::array({37.0, 37.2}));
    // The specific risk is the complement of the conformity probability: a probability of 0.98
    // gives a risk of 0.02.
    EXPECT_NEAR(c["specific_risk"].get<double>(), 1 - c["probability"].get<double>(), 1e-15);

    // Adding --process and --mc brings in the Monte Carlo members and the false accept and reject
    // probabilities, five members beyond the plain set.
    const TRun full = RunOnThermometer({"--limits", ",37.2", "--rule", "guarded", "--guard", "0.5", "--process",
                                        "37.1,0.05", "--mc", "--trials", "20000", "--json"});
    ASSERT_EQ(full.Status, ExitSuccess) << full.Err;
    const auto all = nlohmann::json::parse(full.Out);
    const auto& f = all["conformity"];
    EXPECT_EQ(Keys(f), (std::set<std::string>{"lower", "upper", "rule", "guard_band", "acceptance_interval",
                                              "probability", "probability_mc", "probability_mc_u", "decision",
                                              "specific_risk", "pfa", "pfr", "pfa_conditional"}));
    EXPECT_TRUE(f["lower"].is_null());
    EXPECT_TRUE(f["acceptance_interval"][0].is_null());
    const double expanded = all["output"]["expanded_uncertainty"].get<double>();
    // The guard band is r times the expanded uncertainty U, so with r = 0.5 the upper acceptance
    // bound is 37.2 − 0.5·U. The missing lower limit stays null in both places.
    EXPECT_NEAR(f["guard_band"].get<double>(), 0.5 * expanded, 1e-15);
    EXPECT_NEAR(f["acceptance_interval"][1].get<double>(), 37.2 - 0.5 * expanded, 1e-12);
    // The Monte Carlo fraction agrees with p_c within a few of its standard uncertainties.
    EXPECT_NEAR(f["probability_mc"].get<double>(), f["probability"].get<double>(),
                4 * f["probability_mc_u"].get<double>());
}

TEST(ConformityCommand, RefusalsNameTheField)
{
    struct TCase {
        std::vector<std::string> Args;
        int Status;
        const char* Field;
    };
    // Some refusals are thrown as EUsage while options are parsed. Others come back as
    // ExitNotCalculable after calculation starts, as when the guard band leaves no interval
    // between 37.15 and 37.16.
    const TCase cases[] = {
        {{"--limits", "37.2,37"}, ExitUsage, "lower limit"},
        {{"--limits", ","}, ExitUsage, "Tolerance limits"},
        {{"--rule", "guarded"}, ExitNotCalculable, "Tolerance limits"}, // no limits stored in the file either
        {{"--limits", "37"}, ExitUsage, "--limits"},
        {{"--limits", "37,x"}, ExitUsage, "--limits"},
        {{"--limits", "37,37.2", "--rule", "strict"}, ExitUsage, "Unknown rule"},
        {{"--limits", "37,37.2", "--guard", "-1"}, ExitUsage, "Guard band factor r"},
        {{"--limits", "37,37.2", "--process", "37.1,0"}, ExitUsage, "Process standard deviation"},
        {{"--limits", "37.15,37.16", "--rule", "guarded"}, ExitNotCalculable, "guard band"},
    };
    for (const TCase& c : cases) {
        std::vector<std::string> args = c.Args;
        // English is forced so the expected Field substrings match the message text.
        args.insert(args.end(), {"--lang", "en"});
        TRun run;
        try {
            run = RunOnThermometer(args);
        }
        catch (const EUsage& usage) {
            // An exception skips the language reset inside RunOnThermometer, so the catch resets
            // it itself. The thrown message becomes the error output with the usage status.
            run = {ExitUsage, "", usage.what()};
            SetCurrentLanguage(TLanguage::Ukrainian);
        }
        EXPECT_EQ(run.Status, c.Status) << c.Args[1];
        EXPECT_NE(run.Err.find(c.Field), std::string::npos) << run.Err;
        // No refusal may print a partial result, so the standard output must not mention
        // conformity at all.
        EXPECT_EQ(run.Out.find("conform"), std::string::npos) << run.Out;
    }
}

namespace {
// The thermometer with settings stored beside it in the text format.
std::string StoredThermometer(const TConformitySetup& setup)
{
    // The same temporary path is reused and overwritten on each call. The .ormj extension selects
    // the text format, which can store the conformity settings.
    const auto folder = std::filesystem::temp_directory_path() / "ormeta_conformity_test";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "thermometer.ormj").string();
    auto calc = LoadEvaluationFromFile(Thermometer);
    calc->Conformity = setup;
    SaveEvaluationToFile(*calc, path);
    return path;
}

nlohmann::json ConformityOfCalc(std::vector<std::string> args)
{
    std::ostringstream out;
    std::ostringstream err;
    // The caller's arguments always end with --json, so only the parsed "conformity" member is
    // returned.
    args.push_back("--json");
    EXPECT_EQ(RunCalcCommand(args, out, err), ExitSuccess) << err.str();
    return nlohmann::json::parse(out.str())["conformity"];
}
} // namespace

TEST(ConformityCommand, StoredSettingsAreUsedAndEachOptionOverridesItsPart)
{
    // The stored setup has limits 37 to 37.2, the guarded rule, factor 0.5 and a process
    // distribution of 37.1 with 0.05. That process distribution is why "pfa" appears with no
    // options given.
    const std::string file =
        StoredThermometer({{37, 37.2}, TDecisionRule::Guarded, 0.5, TProcessDistribution{37.1, 0.05}});
    const auto stored = ConformityOfCalc({file});
    EXPECT_EQ(stored["rule"], "guarded");
    EXPECT_EQ(stored["lower"], 37.0);
    EXPECT_TRUE(stored.contains("pfa"));

    // --rule replaces only the rule and keeps the stored limits. --limits replaces both limits, so
    // ",37.3" drops the stored lower limit while the guarded rule stays.
    const auto ruled = ConformityOfCalc({file, "--rule", "simple"});
    EXPECT_EQ(ruled["rule"], "simple");
    EXPECT_EQ(ruled["lower"], 37.0);

    const auto limited = ConformityOfCalc({file, "--limits", ",37.3"});
    EXPECT_TRUE(limited["lower"].is_null());
    EXPECT_EQ(limited["upper"], 37.3);
    EXPECT_EQ(limited["rule"], "guarded");
}

TEST(ConformityCommand, ConvertToBinaryRefusesSettingsUnlessToldToDropThem)
{
    const std::string file = StoredThermometer({{37, 37.2}, TDecisionRule::Simple, 1, std::nullopt});
    const std::string target = (std::filesystem::path(file).parent_path() / "t.orm").string();
    // Removing any leftover target first makes the later check that the refused conversion wrote
    // nothing meaningful.
    std::filesystem::remove(target);
    std::ostringstream err;
    EXPECT_EQ(RunConvertCommand({file, target, "--lang", "en"}, err), ExitNotCalculable);
    SetCurrentLanguage(TLanguage::Ukrainian);
    EXPECT_NE(err.str().find("the .orm format cannot keep: conformity assessment"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(target));

    // --drop-extras lets the binary format be written without the conformity settings, and
    // reloading confirms they are absent.
    EXPECT_EQ(RunConvertCommand({file, target, "--drop-extras"}, err), ExitSuccess) << err.str();
    EXPECT_FALSE(LoadEvaluationFromFile(target)->Conformity);
    // The text format keeps them, and needs no flag.
    const std::string text = (std::filesystem::path(file).parent_path() / "t.ormj").string();
    EXPECT_EQ(RunConvertCommand({file, text}, err), ExitSuccess) << err.str();
    EXPECT_TRUE(LoadEvaluationFromFile(text)->Conformity);
}
