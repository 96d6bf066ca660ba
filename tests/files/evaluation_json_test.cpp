/*
 * Checks the text (JSON) evaluation format against the binary one and on its own terms.
 * Conversions both ways must keep every byte or character, numbers must read back exactly, inputs
 * take their kind's place whatever their listed order, and unknown keys become a single warning.
 * Each malformed document must fail with an EFileFormat that names the path and the fault.
 * Document and the two good inputs build small valid documents that single cases alter, and
 * Symmetrise brings sample trees into the form the text format holds. The last test checks that
 * the file extension picks the format.
 */
#include "sample_trees.h"

#include "files/evaluation_file.h"
#include "files/evaluation_json.h"
#include "files/file_format.h"
#include "engine/calculation.h"
#include "model/correlation_fit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// A small valid document; the malformed cases below change one thing in it.
std::string Document(const std::string& inputs, const std::string& extra = "", const std::string& model = "")
{
    // The extra text is spliced inside the evaluation object after the inputs array, so a case can
    // add correlations, report, conformity or unknown keys there.
    return R"({"format": "ormeta-evaluation", "version": 1, "evaluation": {"output": {"name": "y", "unit": "V"},
               "model": ")" + model + R"(", "level": 0.95, "method": "auto", "inputs": [)" +
           inputs + "]" + extra + "}}";
}

const std::string GoodA = R"({"name": "a", "kind": "observations", "observations": [1, 2, 3]})";
const std::string GoodB = R"({"name": "b", "kind": "type-b", "distribution": "uniform", "centre": 0, "half_width": 0.5})";

// The program writes symmetric matrices; the text format keeps the coefficients above the diagonal,
// the only ones the calculation reads, and mirrors them.
void Symmetrise(TOrmetaCalc& calc)
{
    // Copies each coefficient above the diagonal to its mirror. The sample tree holds 0.25 at
    // [0][1] and -0.5 at [1][0]; after this both are 0.25, which is what a trip through the text
    // gives back.
    for (size_t i = 0; i < calc.Correlation.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            calc.Correlation[i][j] = calc.Correlation[j][i];
    // Nested evaluations hold their own matrices, so each is mirrored too.
    for (auto& nested : calc.Nested)
        Symmetrise(*nested);
}

} // namespace

TEST(EvaluationJson, BinaryToTextToBinaryKeepsEveryByte)
{
    const auto tree = SampleTree("y", 2);
    // Without this, the -0.5 below the diagonal would be lost in the text and the bytes would
    // differ.
    Symmetrise(*tree);
    const std::string binary = WriteToBytes(*tree);
    // The path is binary → record → text → record, and the result is compared with both the first
    // bytes and the tree.
    const auto fromText = EvaluationFromJson(EvaluationToJson(*ReadFromBytes(binary)));
    EXPECT_EQ(WriteToBytes(*fromText), binary);
    ExpectSameTree(*tree, *fromText);
}

// tests/scripts/every_kind.ormj is what the program writes for the sample tree, so the schema test
// checks the schema against every kind of input; ORMETA_WRITE_EXAMPLES=1 writes it anew.
TEST(EvaluationJson, EveryKindFixtureIsWhatTheProgramWrites)
{
    const auto tree = SampleTree("y", 1);
    Symmetrise(*tree);
    const std::string path = std::string(ORMETA_SOURCE_DIR) + "/tests/scripts/every_kind.ormj";
    // Any value of the variable, not only 1, rewrites the fixture before the comparison, which
    // then passes by construction.
    if (std::getenv("ORMETA_WRITE_EXAMPLES"))
        SaveEvaluationToFile(*tree, path);
    std::ifstream in(path, std::ios::binary);
    // The whole file is read in binary mode, so line endings are compared as written.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), EvaluationToJson(*tree));
}

TEST(EvaluationJson, TextToBinaryToTextKeepsTheText)
{
    // The tree is not symmetrised here: the text holds only the upper coefficients, so the record
    // read from it is already symmetric and the second text matches the first.
    const std::string text = EvaluationToJson(*SampleTree("y", 1));
    EXPECT_EQ(EvaluationToJson(*ReadFromBytes(WriteToBytes(*EvaluationFromJson(text)))), text);
}

TEST(EvaluationJson, NumbersReadBackAsTheSameDoubles)
{
    // 0.30000000000000004 needs 17 significant digits, 1e-310 is subnormal and
    // 1.2345678901234567e150 is large; each must be written with enough digits to read back as the
    // same double.
    const std::string text = Document(R"({"name": "a", "kind": "observations", "observations": [0.30000000000000004,
                                          1e-310, 1.2345678901234567e150, -0.1]})");
    // Reading, writing and reading again means the writer's output is what gets checked.
    const auto calc = EvaluationFromJson(EvaluationToJson(*EvaluationFromJson(text)));
    const TArrDouble& values = calc->TypeA[0]->Observations;
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0], 0.1 + 0.2);
    EXPECT_EQ(values[1], 1e-310);
    EXPECT_EQ(values[2], 1.2345678901234567e150);
}

TEST(EvaluationJson, InputsInAnyOrderTakeTheirPlacesAndCoefficientsFollowThem)
{
    // b (Type B) is listed first but comes after a (Type A) in input order.
    const auto calc = EvaluationFromJson(Document(GoodB + "," + GoodA, R"(, "correlations": [{"a": "b", "b": "a", "r": 0.25}])"));
    ASSERT_EQ(calc->TypeA.size(), 1u);
    ASSERT_EQ(calc->TypeB.size(), 1u);
    ASSERT_EQ(calc->Correlation.size(), 2u);
    // The one coefficient fills both sides of the matrix, and the diagonal is set to 1.
    EXPECT_EQ(calc->Correlation[0][1], 0.25);
    EXPECT_EQ(calc->Correlation[1][0], 0.25);
    EXPECT_EQ(calc->Correlation[0][0], 1);
}

// Without coefficients there is no matrix to hold: ten thousand inputs would otherwise read into
// 800 MB of zeros.
TEST(EvaluationJson, NoCoefficientsReadAsNoMatrix)
{
    // An absent key and an empty list both leave the matrix empty.
    for (const std::string& extra : {std::string(), std::string(R"(, "correlations": [])")}) {
        const auto calc = EvaluationFromJson(Document(GoodA + "," + GoodB, extra));
        EXPECT_TRUE(calc->Correlation.empty()) << extra;
    }
}

// The text format holds formulas as they are typed: a stored «a-b+c» (a-(b+c) by the old grouping)
// is written with its brackets, and a typed «a-b+c» is (a-b)+c.
TEST(EvaluationJson, FormulasAreWrittenAndReadAsTyped)
{
    const std::string three = GoodA + "," + GoodB + R"(, {"name": "c", "kind": "observations", "observations": [4, 6]})";
    auto stored = EvaluationFromJson(Document(three));
    // Under the splitting grammar the stored a-b+c means a-(b+c), and the writer adds the brackets
    // so the text reads the same under the typed grouping.
    stored->ModelFormula = "a-b+c";
    stored->FormulaGrammar = TFormulaGrammar::Splitting;
    EXPECT_NE(EvaluationToJson(*stored).find("\"model\": \"a-(b+c)\""), std::string::npos);

    // Typed a-b+c, with a the mean 2, b centred at 0 and c the mean 5, gives (2 − 0) + 5 = 7.
    auto calc = EvaluationFromJson(Document(three, "", "a-b+c"));
    FitCorrelationToInputs(*calc);
    CalcEvaluation(*calc);
    EXPECT_EQ(calc->Value, (2.0 - 0.0) + 5.0);
}

TEST(EvaluationJson, ColonyCountIsItsRootAsStandardDeviation)
{
    // A count of 49 gives the value 49 and the standard uncertainty √49 = 7, and the kind is
    // written back as colony-count.
    const auto calc = EvaluationFromJson(Document(R"({"name": "N", "kind": "colony-count", "count": 49})"));
    EXPECT_EQ(calc->TypeA[0]->Value, 49);
    EXPECT_EQ(calc->TypeA[0]->StdUncertainty, 7);
    EXPECT_NE(EvaluationToJson(*calc).find("\"colony-count\""), std::string::npos);
}

TEST(EvaluationJson, UnicodeNamesStayInTheTextFormatAndAreRefusedByTheBinaryOne)
{
    const auto calc = EvaluationFromJson(
        Document(R"({"name": "α", "kind": "observations", "observations": [1, 2]})"));
    // The text format keeps a UTF-8 name such as α, while the binary writer throws EFileWrite for
    // it.
    EXPECT_EQ(calc->TypeA[0]->Name, "α");
    EXPECT_THROW(BinaryFileFormat().Write(*calc), EFileWrite);
}

TEST(EvaluationJson, UnknownKeysAreOneWarningNamingThem)
{
    // Unknown keys sit at three depths: one in an input, one in the evaluation, and one inside
    // report next to the known number.
    const auto calc = EvaluationFromJson(
        Document(R"({"name": "a", "kind": "observations", "observations": [1, 2], "colour": "red"})",
                 R"(, "future": {}, "report": {"number": "R-1", "stamp": 1})"));
    // All of them are gathered into a single warning with code format, each named by its dotted
    // path with array indices, and the known report number is still read.
    ASSERT_EQ(calc->Warnings.size(), 1u);
    EXPECT_EQ(calc->Warnings[0].Code, "format");
    EXPECT_NE(calc->Warnings[0].English.find("evaluation.inputs[0].colour"), std::string::npos);
    EXPECT_NE(calc->Warnings[0].English.find("evaluation.future"), std::string::npos);
    EXPECT_NE(calc->Warnings[0].English.find("evaluation.report.stamp"), std::string::npos);
    EXPECT_EQ(calc->Report.Number, "R-1");
}

// The text format keeps the details of the report, those given only; the binary format has no place
// for them and stays byte for byte what it was.
TEST(EvaluationJson, ReportDetailsTravelWithTheTextFormatOnly)
{
    const auto tree = SampleTree("y", 1);
    Symmetrise(*tree);
    const std::string plainText = EvaluationToJson(*tree);
    const std::string plainBinary = WriteToBytes(*tree);
    // A report with no details writes no report key at all.
    EXPECT_EQ(plainText.find("\"report\""), std::string::npos);

    // Seven details, of which the fifth and seventh are empty.
    tree->Report = {"ЛВ-17/2026", "ТОВ «Зоря»", "Вольтметр В7-78, № 1234", "2026-12-01", "", "(23 ± 2) °C", ""};
    const std::string text = EvaluationToJson(*tree);
    for (const char* written : {R"("report": {)", R"("number": "ЛВ-17/2026")", R"("customer": "ТОВ «Зоря»")",
                                R"("conditions": "(23 ± 2) °C")"})
        EXPECT_NE(text.find(written), std::string::npos) << written;
    EXPECT_EQ(text.find("issued"), std::string::npos); // a detail not given leaves no key
    const auto read = EvaluationFromJson(text);
    EXPECT_EQ(read->Report, tree->Report);
    // Reading back raises no warning, so every key that was written is known to the reader, and
    // writing again gives the same text.
    EXPECT_TRUE(read->Warnings.empty());
    EXPECT_EQ(EvaluationToJson(*read), text);

    // The binary writer ignores the report: the bytes match the plain tree and read back with
    // empty details.
    EXPECT_EQ(WriteToBytes(*tree), plainBinary);
    EXPECT_EQ(ReadFromBytes(plainBinary)->Report, TReportDetails{});
}

TEST(EvaluationJson, MalformedFilesSayWhereAndWhat)
{
    // English messages let the expected fragments match whatever language is current; the previous
    // language comes back when the scope ends.
    const LanguageScope english(TLanguage::English);
    struct Case {
        std::string Text;
        std::string Expected;
    };
    // Each case must be refused with an EFileFormat whose message holds the fragment. The
    // fragments give the path as dotted keys and indices, a line and column for broken JSON, and a
    // position in the model for formula errors.
    const Case cases[] = {
        {"{\"format\": \"ormeta-evaluation\",\n  \"version\": 1,\n  \"evaluation\": {]", "line, column 3, 18"},
        {"", "not valid JSON"},
        {"[]", "expected an object"},
        {R"({"format": "other", "version": 1, "evaluation": {}})", "format: expected \"ormeta-evaluation\""},
        {R"({"format": "ormeta-evaluation", "version": 2, "evaluation": {}})", "cannot read version 2"},
        {R"({"format": "ormeta-evaluation", "version": 1})", "the field «evaluation» is missing"},
        {Document(R"({"name": "a", "kind": "observations", "observations": [1, "2"]})"),
         "evaluation.inputs[0].observations[1]: expected a finite number"},
        {Document(R"({"name": "a", "kind": "observations", "observations": []})"), "at least one observation"},
        {Document(GoodA, R"(, "report": ["R-1"])"), "evaluation.report: expected an object"},
        {Document(GoodA, R"(, "report": {"number": 17})"), "evaluation.report.number: expected a text"},
        {Document(R"({"name": "a", "kind": "observations", "observations": [1e999]})"), "beyond the range of double precision"},
        {Document(R"({"name": "a", "kind": "prior-sd", "observations": [1], "sd": 0})"),
         "evaluation.inputs[0].sd: the standard deviation must be above 0"},
        {Document(R"({"name": "a", "kind": "prior-sd", "observations": [1], "sd": 1, "dof": 0})"),
         "evaluation.inputs[0].dof: the degrees of freedom must be above 0"},
        {Document(R"({"name": "a", "kind": "colony-count", "count": 2.5})"), "expected a whole number"},
        {Document(R"({"name": "a", "kind": "thermometer"})"), "evaluation.inputs[0].kind: expected observations"},
        {Document(R"({"name": "", "kind": "observations", "observations": [1]})"), "the name cannot be empty"},
        {Document(GoodA + "," + GoodA), "evaluation.inputs[1].name: the name «a» is already used"},
        {Document(R"({"name": "b", "kind": "type-b", "distribution": "cauchy", "centre": 0, "half_width": 1})"),
         "evaluation.inputs[0].distribution: expected normal"},
        {Document(R"({"name": "b", "kind": "type-b", "distribution": "uniform", "centre": 0, "half_width": -1})"),
         "half-width of the interval cannot be zero or less"},
        {Document(R"({"name": "b", "kind": "type-b", "distribution": "normal", "centre": 0, "half_width": 1,
                      "probability": 1.5})"),
         "evaluation.inputs[0]: "},
        {Document(R"({"name": "b", "kind": "type-b", "distribution": "trapezoidal", "centre": 0, "a1": -1, "a2": 1})"),
         "cannot be negative"},
        {Document(R"({"name": "b", "kind": "type-b", "distribution": "u-shaped", "amplitude": -1})"),
         "amplitude cannot be negative"},
        {Document(R"({"name": "g", "kind": "calibration", "reference_values": [1, 2], "readings": [[1, 2], [1]],
                      "sample": [1]})"),
         "evaluation.inputs[0].readings[1]: the row must hold one value for each of the 2 standards"},
        {Document(R"({"name": "g", "kind": "calibration", "reference_values": [1, 2], "readings": [], "sample": [1]})"),
         "at least one row of readings"},
        {Document(R"({"name": "g", "kind": "calibration", "curve": "cubic", "reference_values": [1], "readings": [[1]],
                      "sample": [1]})"),
         "expected line or quadratic"},
        {Document(GoodA, R"(, "correlations": [{"a": "a", "b": "z", "r": 0.5}])"),
         "evaluation.correlations[0].b: there is no input quantity «z»"},
        {Document(GoodA + "," + GoodB, R"(, "correlations": [{"a": "a", "b": "b", "r": 1.5}])"),
         "must lie between −1 and 1"},
        {Document(GoodA + "," + GoodB, R"(, "correlations": [{"a": "a", "b": "b", "r": 0.1}, {"a": "b", "b": "a", "r": 0.2}])"),
         "this pair already has a coefficient"},
        {Document(GoodA, R"(, "correlations": [{"a": "a", "b": "a", "r": 0.5}])"), "with itself"},
        {R"({"format": "ormeta-evaluation", "version": 1, "evaluation": {"output": {"name": "y"}, "level": 1}})",
         "evaluation.level: the level of confidence must be greater than 0 and less than 1"},
        {R"({"format": "ormeta-evaluation", "version": 1, "evaluation": {"output": {"name": "y"}, "method": "gauss"}})",
         "evaluation.method: expected auto"},
        {Document(R"({"name": "I", "kind": "evaluation", "evaluation": {"output": {"name": "J"}}})"),
         "its output must be named «I»"},
        {std::string(5000, '[') + std::string(5000, ']'), "nesting deeper than"},
        {Document(GoodA + "," + GoodB, "", "a*(b"), "evaluation.model: position "},
        {Document(GoodA, "", "a+q"), "evaluation.model: position 3: "},
        {Document(GoodA, R"(, "conformity": {"lower": 2, "upper": 1})"),
         "evaluation.conformity: Tolerance limits: the lower limit must be below the upper limit"},
        {Document(GoodA, R"(, "conformity": {"rule": "simple"})"), "evaluation.conformity: Tolerance limits"},
        {Document(GoodA, R"(, "conformity": {"upper": 1, "rule": "strict"})"),
         "evaluation.conformity.rule: expected simple, guarded"},
        {Document(GoodA, R"(, "conformity": {"upper": 1, "guard_factor": -0.5})"), "Guard band factor r"},
        {Document(GoodA, R"(, "conformity": {"upper": 1, "process": {"mean": 0, "sd": 0}})"),
         "Process standard deviation"},
        {Document(GoodA, R"(, "conformity": {"upper": 1, "process": {"mean": 0}})"),
         "evaluation.conformity.process: the field «sd» is missing"},
    };
    // A case that reads without throwing is a failure; an exception of another type escapes the
    // catch and fails the test as well.
    for (const Case& c : cases) {
        try {
            EvaluationFromJson(c.Text);
            ADD_FAILURE() << "accepted: " << c.Text;
        }
        catch (const EFileFormat& error) {
            EXPECT_NE(std::string(error.what()).find(c.Expected), std::string::npos)
                << "message: " << error.what() << "\nexpected: " << c.Expected;
        }
    }
}

TEST(EvaluationJson, ExtensionChoosesTheFormat)
{
    // The formats are compared by address, so FileFormatOf returns one shared object for each.
    // .ormj in any letter case picks the text format; anything else, even a bare name ormj without
    // a dot, picks the binary one.
    EXPECT_EQ(&FileFormatOf("a/b.ormj"), &TextFileFormat());
    EXPECT_EQ(&FileFormatOf("B.ORMJ"), &TextFileFormat());
    EXPECT_EQ(&FileFormatOf("b.orm"), &BinaryFileFormat());
    EXPECT_EQ(&FileFormatOf("ormj"), &BinaryFileFormat());
}
