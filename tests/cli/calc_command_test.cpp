/*
 * Runs the calc command in process through RunCalcCommand, capturing standard output and error in
 * string streams. It runs on the shipped examples and on evaluation files that each test builds
 * with the model constructors and saves to a temporary folder. The checks cover the text budget in
 * three languages, the JSON fields, warnings, Monte Carlo options, model overrides, and the exit
 * status for each way a run can fail, including several files in one run. The fixture resets the
 * current language to Ukrainian after every test, because many checks match the Ukrainian messages
 * of runs given no --lang.
 */
#include "app/calc_command.h"
#include "app/command_line.h"
#include "app/command_options.h"
#include "files/evaluation_file.h"
#include "model/constructors.h"
#include "model/list_operations.h"
#include "text/language.h"
#include "text/settings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <streambuf>

namespace {
// Built from the ORMETA_SOURCE_DIR definition, so the tests read the examples in the source tree.
const std::string Examples = std::string(ORMETA_SOURCE_DIR) + "/examples/";

// The exit status and everything the command wrote to each stream.
struct CalcRun {
    int Status;
    std::string Out;
    std::string Err;
};

class CalcCommand : public ::testing::Test {
protected:
  void TearDown() override { SetCurrentLanguage(TLanguage::Ukrainian); }

  // Passes only the command's own arguments; unlike RunCommandLine, no program name or "calc" word
  // comes first.
  CalcRun Run(const std::vector<std::string>& args)
  {
      std::ostringstream out;
      std::ostringstream err;
      const int status = RunCalcCommand(args, out, err);
      return {status, out.str(), err.str()};
    }

    // All tests share one folder under the system's temporary directory, created on demand. A name
    // used again overwrites the earlier file, and these tests never write "missing.orm".
    std::string TempFile(const std::string& name)
    {
        const auto folder = std::filesystem::temp_directory_path() / "ormeta_cli_test";
        std::filesystem::create_directories(folder);
        return (folder / name).string();
    }

    // The evaluation y = formula of one input a from three observations, saved under name.
    std::string OneInputFile(const std::string& name, const std::string& formula, const std::vector<double>& a)
    {
        auto calc = CreateCalc("", "y", "");
        calc->ModelFormula = formula;
        AddTypeA(*calc, *CreateTypeA("", "", "a", 3, a, 0, 0));
        const std::string path = TempFile(name);
        SaveEvaluationToFile(*calc, path);
        return path;
    }
};
} // namespace

TEST_F(CalcCommand, PrintsTheBudgetInTheChosenLanguage)
{
    // The thermometer example must give 37.155 °C with an expanded uncertainty of 0.042 °C at k =
    // 2.00, worded in each language.
    const CalcRun uk = Run({Examples + "thermometer.orm", "--lang", "uk"});
    ASSERT_EQ(uk.Status, ExitSuccess) << uk.Err;
    for (const char* text : {"Змінна", "Внесок у невизначеність", "tx", "37.155 °C", "Коефіцієнт охоплення: 2.00",
                             "Розширена невизначеність: 0.042 °C",
                             "Результат: t = (37.155 ± 0.042) °C, k = 2.00, p = 0.9545"})
        EXPECT_NE(uk.Out.find(text), std::string::npos) << text << "\n" << uk.Out;

    const CalcRun ru = Run({Examples + "thermometer.orm", "--lang", "ru"});
    ASSERT_EQ(ru.Status, ExitSuccess) << ru.Err;
    for (const char* text : {"Переменная", "Нормальное", "Бесконечность", "Расширенная неопределенность"})
        EXPECT_NE(ru.Out.find(text), std::string::npos) << text << "\n" << ru.Out;

    const CalcRun en = Run({Examples + "thermometer.orm", "--lang", "en"});
    ASSERT_EQ(en.Status, ExitSuccess) << en.Err;
    for (const char* text : {"Sensitivity coeff.", "Uniform", "Infinity", "Coverage factor: 2.00",
                             "Combined standard uncertainty: 0.0208 °C", "Expanded uncertainty: 0.042 °C"})
        EXPECT_NE(en.Out.find(text), std::string::npos) << text << "\n" << en.Out;
    // No Ukrainian text may appear in the English output.
    EXPECT_EQ(en.Out.find("Коеф"), std::string::npos) << en.Out;
}

TEST_F(CalcCommand, JsonCarriesFullPrecisionAndTheInputOrder)
{
    const CalcRun run = Run({Examples + "photometric_iron.orm", "--json"});
    ASSERT_EQ(run.Status, ExitSuccess) << run.Err;
    const auto json = nlohmann::json::parse(run.Out);
    const auto& output = json["output"];
    EXPECT_EQ(output["name"], "C");
    EXPECT_EQ(output["coverage_method"], "student");
    EXPECT_EQ(output["confidence_level"], 0.9545);
    // The statement keeps the input's unit text «мг/дм3» and rounds the uncertainty. The next
    // check recomputes U = k·u from the JSON numbers within 1e-15, which holds only if those
    // numbers are not rounded.
    EXPECT_EQ(output["result_statement"], "C = (1.499 ± 0.031) мг/дм3, k = 2.37, p = 0.9545");
    EXPECT_NEAR(output["expanded_uncertainty"].get<double>(),
                output["coverage_factor"].get<double>() * output["standard_uncertainty"].get<double>(), 1e-15);
    ASSERT_EQ(json["inputs"].size(), 3u);
    EXPECT_EQ(json["inputs"][0]["kind"], "typeB");
    EXPECT_EQ(json["inputs"][0]["distribution"], "triangular");
    // This type B input has no finite degrees of freedom, which JSON writes as null where the text
    // budget prints "Infinity".
    EXPECT_TRUE(json["inputs"][0]["dof"].is_null());
    EXPECT_EQ(json["inputs"][2]["kind"], "calibration");
    EXPECT_EQ(json["inputs"][2]["dof"], 8) << "ten calibration points less the line's two parameters";
    // The contributions in percent must add up to 100 within 1e-9.
    double percent = 0;
    for (const auto& input : json["inputs"])
        percent += input["percent"].get<double>();
    EXPECT_NEAR(percent, 100, 1e-9);
}

// Each evaluation says how its units agree, and each coefficient carries its unit; a unit text the program
// does not read switches the check off with the reason.
TEST_F(CalcCommand, JsonSaysHowTheUnitsAgree)
{
    // Ом in and out with a*2 agree. Adding 20 to a °C input while the output is in мм draws
    // warnings. «од.» is a text the reader does not know, which turns the check off. In every case
    // the expected sensitivity unit is the output's unit over the input's, or "1" when the two are
    // the same.
    const struct {
        const char* OutputUnit;
        const char* Formula;
        const char* InputUnit;
        const char* Check;
        const char* SensitivityUnit;
    } cases[] = {
        {"Ом", "a*2", "Ом", "ok", "1"},
        {"мм", "a+20", "°C", "warnings", "мм/°C"},
        {"Вт", "a*a", "од.", "off", "Вт/од."},
    };
    for (const auto& c : cases) {
        auto calc = CreateCalc("", "y", c.OutputUnit);
        calc->ModelFormula = c.Formula;
        AddTypeA(*calc, *CreateTypeA(c.InputUnit, "", "a", 3, {1, 2, 3}, 0, 0));
        // Every case overwrites the same file before running it.
        const std::string path = TempFile("units.orm");
        SaveEvaluationToFile(*calc, path);
        const CalcRun run = Run({path, "--json", "--lang", "en"});
        ASSERT_EQ(run.Status, 0) << run.Err;
        const auto json = nlohmann::json::parse(run.Out);
        EXPECT_EQ(json["output"]["unit_check"], c.Check) << c.Formula;
        EXPECT_EQ(json["inputs"][0]["sensitivity_unit"], c.SensitivityUnit) << c.Formula;
        const bool warned = std::any_of(json["warnings"].begin(), json["warnings"].end(),
                                        [](const nlohmann::json& w) { return w["code"] == "units"; });
        // A "units" warning appears exactly when the check is not "ok".
        EXPECT_EQ(warned, std::string(c.Check) != "ok") << c.Formula;
        // When the check is off, the reason is the English unknown-unit sentence naming the text
        // it could not read; otherwise the key is absent, not empty.
        if (std::string(c.Check) == "off")
            EXPECT_NE(json["output"]["unit_check_reason"].get<std::string>().find("«од.» is not known"),
                      std::string::npos);
        else
            EXPECT_FALSE(json["output"].contains("unit_check_reason"));
    }
}

TEST_F(CalcCommand, LevelAndMethodOverrideTheDefaults)
{
    // "0,99" exercises a comma as the decimal separator. The uniform method gives k = 0.99·√3 and
    // leaves no effective degrees of freedom.
    const CalcRun run = Run({Examples + "thermometer.orm", "--json", "--level", "0,99", "--method", "uniform"});
    ASSERT_EQ(run.Status, ExitSuccess) << run.Err;
    const auto output = nlohmann::json::parse(run.Out)["output"];
    EXPECT_EQ(output["coverage_method"], "uniform");
    EXPECT_DOUBLE_EQ(output["coverage_factor"].get<double>(), 0.99 * 1.7320508075688772);
    EXPECT_TRUE(output["effective_dof"].is_null());
}

TEST_F(CalcCommand, UnreadableFilesExitWithThree)
{
    // A file that does not exist.
    EXPECT_EQ(Run({TempFile("missing.orm")}).Status, ExitFileUnreadable);

    // Half of the example's bytes make a file that exists but does not read as an evaluation; it
    // too exits with ExitFileUnreadable and says why.
    std::ifstream in(Examples + "thermometer.orm", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string truncated = TempFile("truncated.orm");
    std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    const CalcRun run = Run({truncated});
    EXPECT_EQ(run.Status, ExitFileUnreadable);
    EXPECT_FALSE(run.Err.empty());
}

TEST_F(CalcCommand, WhatCannotBeAnEvaluationFileExitsWithThreeBeforeReading)
{
    // Neither device is a regular file, and reading /dev/zero would never end, so the refusal must
    // come before any reading. The test needs a system that has both devices.
    for (const char* device : {"/dev/zero", "/dev/null"}) {
        const CalcRun run = Run({device});
        EXPECT_EQ(run.Status, ExitFileUnreadable) << device;
        EXPECT_NE(run.Err.find("це не звичайний файл"), std::string::npos) << run.Err;
    }
}

// An output that refuses bytes part way (a full disk, /dev/full): exit 1, and the reason on the
// error stream instead of a cut budget passed off as complete.
TEST_F(CalcCommand, OutputThatCannotBeWrittenExitsWithOne)
{
    // With no buffer set, every character goes to overflow, which refuses it, so the stream fails
    // on its first byte.
    class RefusingBuffer : public std::streambuf {
    protected:
        int_type overflow(int_type) override { return traits_type::eof(); }
    };
    for (const bool json : {false, true}) {
        RefusingBuffer refusing;
        std::ostream out(&refusing);
        std::ostringstream err;
        std::vector<std::string> args = {Examples + "thermometer.orm"};
        if (json)
            args.push_back("--json");
        // Text and JSON output alike must report the failed write as ExitNotCalculable, with the
        // Ukrainian message on the error stream.
        EXPECT_EQ(RunCalcCommand(args, out, err), ExitNotCalculable);
        EXPECT_NE(err.str().find("Не вдалося записати результат у стандартний вивід"), std::string::npos) << err.str();
    }
}

TEST_F(CalcCommand, EvaluationsThatCannotBeCalculatedExitWithOne)
{
    // A formula that does not parse, an evaluation without an output name, and a model whose
    // denominator a−a is zero each exit with ExitNotCalculable and their message.
    struct Case {
        const char* what;
        std::string outputName, formula, message;
    } cases[] = {
        {"formula error", "y", "a*(", "Помилка в формулі (або змінних) моделі на позиції"},
        {"no output name", "", "a", "Помилка. У вихідної змінної в формулі моделі повинна бути назва."},
        {"division by zero", "y", "a/(a-a)", "Ділення на нуль"},
    };
    for (const auto& c : cases) {
        auto calc = CreateCalc("", c.outputName, "");
        calc->ModelFormula = c.formula;
        AddTypeA(*calc, *CreateTypeA("", "", "a", 3, {1, 2, 3}, 0, 0));
        const std::string path = TempFile("broken.orm");
        SaveEvaluationToFile(*calc, path);
        const CalcRun run = Run({path});
        EXPECT_EQ(run.Status, ExitNotCalculable) << c.what;
        EXPECT_NE(run.Err.find(c.message), std::string::npos) << c.what << ": " << run.Err;
    }
}

// What a file may hold but the window never lets the user enter: refused with a message that says where.
TEST_F(CalcCommand, ImpossibleCoefficientsAndNestedFailuresExitWithOneSayingWhere)
{
    // The first case puts 1.2 between a and b. The second gives every pair −0.9, which no inputs
    // can have: with unit variances the sum a+b+d would have variance 3 + 6·(−0.9) = −2.4. The
    // third nests an evaluation z that divides by zero and widens the model and the matrix to four
    // inputs; the error must name «z».
    struct Case {
        const char* what;
        std::function<void(TOrmetaCalc&)> change;
        std::vector<std::string> parts;
    } cases[] = {
        {"coefficient above 1", [](TOrmetaCalc& c) { c.Correlation = {{1, 1.2, 0}, {1.2, 1, 0}, {0, 0, 1}}; },
         {"«y»", "«a»", "«b»", "1.2"}},
        {"inconsistent coefficients",
         [](TOrmetaCalc& c) { c.Correlation = {{1, -0.9, -0.9}, {-0.9, 1, -0.9}, {-0.9, -0.9, 1}}; },
         {"«y»", "несумісні"}},
        {"division by zero in a nested evaluation",
         [](TOrmetaCalc& c) {
             auto nested = CreateCalc("", "z", "");
             nested->ModelFormula = "q/(q-q)";
             AddTypeA(*nested, *CreateTypeA("", "", "q", 3, {1, 2, 3}, 0, 0));
             AddNested(c, *nested);
             c.ModelFormula = "a+b+d+z";
             c.Correlation.assign(4, TArrDouble(4, 0.0));
         },
         {"«z»", "Ділення на нуль"}},
    };
    for (const auto& c : cases) {
        // The base evaluation sums three inputs with the same observations, and each case changes
        // it afterwards, so only that change can make it fail.
        auto calc = CreateCalc("", "y", "");
        calc->ModelFormula = "a+b+d";
        for (const char* name : {"a", "b", "d"})
            AddTypeA(*calc, *CreateTypeA("", "", name, 3, {1, 2, 3}, 0, 0));
        c.change(*calc);
        const std::string path = TempFile("refused.orm");
        SaveEvaluationToFile(*calc, path);
        const CalcRun run = Run({path});
        EXPECT_EQ(run.Status, ExitNotCalculable) << c.what;
        for (const std::string& part : c.parts)
            EXPECT_NE(run.Err.find(part), std::string::npos) << c.what << ": " << run.Err;
    }
}

TEST_F(CalcCommand, NormalProbabilityOutsideZeroToOneRefusesTheFile)
{
    // 0 and 1 are refused as well as a negative value, so the probability must lie strictly
    // between them. Such a file exits with ExitFileUnreadable, refused on reading, and the message
    // names the input «b».
    for (double p : {0.0, -0.3, 1.0}) {
        auto calc = CreateCalc("", "y", "");
        calc->ModelFormula = "b";
        auto b = std::make_unique<TOrmetaTypeB>();
        b->Name = "b";
        b->Distribution = DistNormal;
        b->ParamP = p;
        b->ParamA = 1;
        b->ParamB = 3;
        calc->TypeB.push_back(std::move(b));
        // A one-by-one correlation matrix for the single input.
        calc->Correlation = {{1}};
        const std::string path = TempFile("probability.orm");
        SaveEvaluationToFile(*calc, path);
        const CalcRun run = Run({path});
        EXPECT_EQ(run.Status, ExitFileUnreadable) << p;
        EXPECT_NE(run.Err.find("«b»"), std::string::npos) << p << ": " << run.Err;
    }
}

TEST_F(CalcCommand, WrongArgumentsExitWithTwo)
{
    // These go through RunCommandLine, so each case starts with "calc". They cover: no file; a
    // level of 1, a level that is not a number, or no level value; an unknown method, language or
    // option; trials of 0, in exponent form, or one above 10⁸; a negative seed or 2⁶⁴, one past
    // the 64-bit range; and digits of 3. Every one must exit with ExitUsage.
    const std::vector<std::vector<std::string>> cases = {
        {"calc"},
        {"calc", "a.orm", "--level", "1"},
        {"calc", "a.orm", "--level", "x"},
        {"calc", "a.orm", "--level"},
        {"calc", "a.orm", "--method", "gauss"},
        {"calc", "a.orm", "--lang", "de"},
        {"calc", "a.orm", "--verbose"},
        {"calc", "a.orm", "--trials", "0"},
        {"calc", "a.orm", "--trials", "1e6"},
        {"calc", "a.orm", "--trials", "100000001"},
        {"calc", "a.orm", "--seed", "-1"},
        {"calc", "a.orm", "--seed", "18446744073709551616"},
        {"calc", "a.orm", "--digits", "3"},
    };
    for (const auto& args : cases) {
        // storage owns the strings and argv only points into them, so storage must live until the
        // call returns.
        std::vector<std::string> storage{"ormeta"};
        storage.insert(storage.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& arg : storage)
            argv.push_back(arg.data());
        EXPECT_EQ(RunCommandLine(static_cast<int>(argv.size()), argv.data()), ExitUsage) << args.back();
    }
}

TEST_F(CalcCommand, MonteCarloSectionInTextAndJson)
{
    // The newline after 20000 ensures the count is exactly that, not a longer number that starts
    // with it.
    const CalcRun text = Run({Examples + "thermometer.orm", "--trials", "20000", "--seed", "5", "--lang", "ru"});
    ASSERT_EQ(text.Status, ExitSuccess) << text.Err;
    for (const char* line : {"Метод Монте-Карло (JCGM 101:2008)", "Количество испытаний: 20000\n",
                             "Начальное число генератора: 5", "Кратчайший интервал охвата: [", "Результат GUM"})
        EXPECT_NE(text.Out.find(line), std::string::npos) << line << "\n" << text.Out;

    // --mc without --trials runs adaptively with the default seed, in steps of 10000 trials, until
    // one significant digit has settled; a settled run gives no warning.
    const CalcRun run = Run({Examples + "thermometer.orm", "--mc", "--json", "--digits", "1"});
    ASSERT_EQ(run.Status, ExitSuccess) << run.Err;
    const auto json = nlohmann::json::parse(run.Out);
    const auto& mc = json["monte_carlo"];
    EXPECT_EQ(mc["adaptive"], true);
    EXPECT_EQ(mc["seed"], DefaultSeed);
    EXPECT_EQ(mc["trials"].get<int64_t>() % 10000, 0);
    EXPECT_EQ(mc["validation"]["significant_digits"], 1);
    EXPECT_EQ(mc["validation"]["settled"], true);
    EXPECT_TRUE(mc["validation"]["gum_validated"].is_boolean());
    EXPECT_EQ(json["warnings"], nlohmann::json::array());

    // Twenty trials at 0.9545: the interval is every value, a verdict impossible, and a warning says why.
    const CalcRun few = Run({Examples + "thermometer.orm", "--trials", "20", "--json"});
    ASSERT_EQ(few.Status, ExitSuccess) << few.Err;
    const auto fewJson = nlohmann::json::parse(few.Out);
    EXPECT_EQ(fewJson["monte_carlo"]["validation"]["settled"], false);
    EXPECT_TRUE(fewJson["monte_carlo"]["validation"]["gum_validated"].is_null());
    ASSERT_EQ(fewJson["warnings"].size(), 1u);
    EXPECT_EQ(fewJson["warnings"][0]["code"], "mc-trials");
    // These check the first, adaptive run: its symmetric interval starts below the value, and its
    // histogram has one more edge than counts.
    EXPECT_LT(mc["interval_symmetric"][0].get<double>(), mc["value"].get<double>());
    EXPECT_EQ(mc["histogram"]["edges"].size(), mc["histogram"]["counts"].size() + 1);
    // Without Monte Carlo options the JSON has no "monte_carlo" key.
    EXPECT_FALSE(nlohmann::json::parse(Run({Examples + "thermometer.orm", "--json"}).Out).contains("monte_carlo"));
}

// ln(a) where a, from three observations, is below zero in about a tenth of the trials: the GUM result
// exists, the Monte Carlo one is refused with the count.
TEST_F(CalcCommand, TooManyFailedTrialsExitWithOne)
{
    // The observations 0.1, 1 and 2 have a mean of about 1.03, so the plain run succeeds. Only the
    // run with trials exits with ExitNotCalculable, and its message gives the count out of 10000
    // trials.
    const std::string path = OneInputFile("failing.orm", "ln(a)", {0.1, 1, 2});
    EXPECT_EQ(Run({path}).Status, ExitSuccess);
    const CalcRun run = Run({path, "--trials", "10000"});
    EXPECT_EQ(run.Status, ExitNotCalculable);
    EXPECT_NE(run.Err.find(" з 10000 випробувань"), std::string::npos) << run.Err;
}

// A file that holds «a-b+c» by the old grouping keeps its number and says how the formula is shown;
// the same text typed with --model is read as arithmetic reads it.
TEST_F(CalcCommand, StoredGroupingKeptAndTypedModelReadConventionally)
{
    // The means are a = 10, b = 3 and c = 2. Stored, the formula groups as a-(b+c), giving 10 − 5
    // = 5 and a "grouping" warning naming the shown form. Typed with --model, the same text is
    // (a-b)+c, giving 7 + 2 = 9 and no warning.
    auto calc = CreateCalc("", "y", "");
    calc->ModelFormula = "a-b+c";
    AddTypeA(*calc, *CreateTypeA("", "", "a", 2, {9, 11}, 0, 0));
    AddTypeA(*calc, *CreateTypeA("", "", "b", 2, {2, 4}, 0, 0));
    AddTypeA(*calc, *CreateTypeA("", "", "c", 2, {1, 3}, 0, 0));
    const std::string path = TempFile("grouping.orm");
    SaveEvaluationToFile(*calc, path);

    const CalcRun stored = Run({path, "--json", "--lang", "en"});
    ASSERT_EQ(stored.Status, ExitSuccess) << stored.Err;
    const auto storedJson = nlohmann::json::parse(stored.Out);
    EXPECT_EQ(storedJson["output"]["value"], 5.0);
    EXPECT_EQ(storedJson["output"]["model"], "a-(b+c)");
    ASSERT_EQ(storedJson["warnings"].size(), 1u);
    EXPECT_EQ(storedJson["warnings"][0]["code"], "grouping");
    EXPECT_EQ(storedJson["warnings"][0]["evaluation"], "y");
    EXPECT_NE(storedJson["warnings"][0]["message"].get<std::string>().find("«a-(b+c)»"), std::string::npos);

    // In text output the grouping warning goes to the error stream.
    const CalcRun text = Run({path, "--lang", "en"});
    EXPECT_NE(text.Err.find("warning: The formula «a-b+c», grouped by the old rules, is shown as «a-(b+c)»."),
              std::string::npos)
        << text.Err;

    const CalcRun typed = Run({path, "--json", "--model", "a-b+c"});
    ASSERT_EQ(typed.Status, ExitSuccess) << typed.Err;
    const auto typedJson = nlohmann::json::parse(typed.Out);
    EXPECT_EQ(typedJson["output"]["value"], 9.0);
    EXPECT_EQ(typedJson["output"]["model"], "(a-b)+c");
    EXPECT_TRUE(typedJson["warnings"].empty());

    // A typed model is parsed and refused like one from the file, with the position of the error:
    // 6 for the unclosed bracket and 5 for the unknown «q».
    const CalcRun bad = Run({path, "--model", "a*(b+c", "--lang", "en"});
    EXPECT_EQ(bad.Status, ExitNotCalculable);
    EXPECT_NE(bad.Err.find("at position 6. Too few closing brackets"), std::string::npos) << bad.Err;
    const CalcRun unknown = Run({path, "--model", "a*b+q", "--lang", "en"});
    EXPECT_EQ(unknown.Status, ExitNotCalculable);
    EXPECT_NE(unknown.Err.find("at position 5. Undefined identifier (variable) found «q»"), std::string::npos)
        << unknown.Err;
}

// The examples are read as they were saved: their formulas need no brackets and give no warning.
TEST_F(CalcCommand, ExamplesCarryTheirFormulaUnchanged)
{
    const CalcRun run = Run({Examples + "photometric_iron.orm", "--json"});
    ASSERT_EQ(run.Status, ExitSuccess) << run.Err;
    const auto json = nlohmann::json::parse(run.Out);
    EXPECT_EQ(json["output"]["model"], "Cg*Vk/Va");
    EXPECT_TRUE(json["warnings"].empty());
}

// y = a·b with both means 0: the first-order law gives u = 0, which stands, and says so — in the JSON
// with the second-order value, and on the error stream of the text output.
TEST_F(CalcCommand, FirstOrderLawNotEnoughIsAWarning)
{
    auto calc = CreateCalc("", "y", "");
    calc->ModelFormula = "a*b";
    AddTypeA(*calc, *CreateTypeA("", "", "a", 3, {-1, 0, 1}, 0, 0));
    AddTypeA(*calc, *CreateTypeA("", "", "b", 3, {-2, 0, 2}, 0, 0));
    const std::string path = TempFile("zero_mean_product.orm");
    SaveEvaluationToFile(*calc, path);

    const CalcRun run = Run({path, "--json"});
    ASSERT_EQ(run.Status, ExitSuccess) << run.Err;
    const auto json = nlohmann::json::parse(run.Out);
    EXPECT_EQ(json["output"]["standard_uncertainty"], 0.0);
    // u(a) u(b) = (1/√3)(2/√3)
    EXPECT_NEAR(json["output"]["u_second_order"].get<double>(), 2.0 / 3, 1e-9);
    // A single "linearisation" warning names the evaluation "y"; in text output it goes to the
    // error stream and mentions Monte Carlo.
    ASSERT_EQ(json["warnings"].size(), 1u) << json["warnings"];
    EXPECT_EQ(json["warnings"][0]["code"], "linearisation");
    EXPECT_EQ(json["warnings"][0]["evaluation"], "y");

    const CalcRun text = Run({path, "--lang", "en"});
    ASSERT_EQ(text.Status, ExitSuccess) << text.Err;
    EXPECT_NE(text.Err.find("warning: Evaluation «y»: the first-order law"), std::string::npos) << text.Err;
    EXPECT_NE(text.Err.find("Monte Carlo"), std::string::npos) << text.Err;
}

// Several files in one run: every file is calculated however the others fare, and the exit status is
// that of the worst.
TEST_F(CalcCommand, SeveralFilesGiveOneResultEachAndTheWorstStatus)
{
    // Three kinds of file: one that reads but cannot be calculated, the good example, and one that
    // does not exist. single is the good file's JSON on its own, the reference for comparison.
    const std::string notCalculable = OneInputFile("division.orm", "a/(a-a)", {1, 2, 3});
    const std::string good = Examples + "thermometer.orm";
    const std::string missing = TempFile("missing.orm");
    const std::string single = nlohmann::json::parse(Run({good, "--json"}).Out).dump();

    const struct {
        std::vector<std::string> Files;
        int Status;
    } cases[] = {
        {{good, Examples + "power_with_shunt.orm"}, ExitSuccess},
        {{good, notCalculable, good}, ExitNotCalculable},
        {{missing, good, notCalculable}, ExitFileUnreadable},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.Files;
        args.push_back("--json");
        const CalcRun run = Run(args);
        EXPECT_EQ(run.Status, c.Status) << c.Files.front();
        // JSON output is one object per line, in file order, each with its "file". A good file's
        // object without "file" must equal its single-file output, and only the missing and the
        // not-calculable files carry "error".
        std::istringstream lines(run.Out);
        std::string line;
        for (const std::string& file : c.Files) {
            ASSERT_TRUE(std::getline(lines, line)) << file;
            const auto object = nlohmann::json::parse(line);
            EXPECT_EQ(object["file"], file);
            if (file == good) {
                auto result = object;
                result.erase("file");
                EXPECT_EQ(result.dump(), single) << "the same object as for the file alone";
            }
            EXPECT_EQ(object.contains("error"), file == missing || file == notCalculable) << line;
        }
        EXPECT_FALSE(std::getline(lines, line)) << "one line per file";

        // Text output heads each file's budget with "== path ==" and writes a failing file's
        // reason to the error stream after its path.
        const CalcRun text = Run(c.Files);
        EXPECT_EQ(text.Status, c.Status);
        EXPECT_NE(text.Out.find("== " + good + " ==\n"), std::string::npos) << text.Out;
        if (c.Status != ExitSuccess) {
            EXPECT_NE(text.Err.find((c.Status == ExitFileUnreadable ? missing : notCalculable) + ": "),
                      std::string::npos)
                << text.Err;
        }
    }
}

// A settings file that is refused is no result's warning: one line on standard error, in the language of
// the run, however many files are calculated.
TEST_F(CalcCommand, ARefusedSettingsFileIsSaidOnceInTheLanguageOfTheRun)
{
    // The settings path is pointed at a directory, which cannot be read as a settings file. It is
    // restored right after the run, so later tests use the saved path.
    const std::string saved = SettingsFilePath();
    const auto folder = std::filesystem::path(TempFile("settings-folder.INI"));
    std::filesystem::create_directories(folder);
    SetSettingsFilePath(folder.string());
    const CalcRun run = Run({Examples + "thermometer.orm", Examples + "thermometer.orm", "--lang", "en"});
    SetSettingsFilePath(saved);
    EXPECT_EQ(run.Status, ExitSuccess);
    const std::string warning = "warning: the settings file «" + folder.string() + "» was not read";
    EXPECT_NE(run.Err.find(warning), std::string::npos) << run.Err;
    // A second search starting after the first match must fail, so two files still produce the
    // warning only once.
    EXPECT_EQ(run.Err.find(warning, run.Err.find(warning) + 1), std::string::npos) << run.Err;
}
