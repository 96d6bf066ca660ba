/*
 * Checks the binary evaluation format by comparing what WriteEvaluation and ReadEvaluation produce
 * with byte layouts assembled through FileBytes, whose builders spell out each field in turn. An
 * evaluation is laid out as its head, then its correlation matrix of d×d doubles, then its Type A,
 * Type B, nested and calibration inputs. Each nested evaluation is written in full before its
 * parent's calibration inputs. The tests cover round trips, how each mode and optional field is
 * encoded and decoded, line-break conversion and reading into an existing record.
 */
#include "file_bytes.h"
#include "sample_trees.h"

#include "files/evaluation_file.h"
#include "files/line_breaks.h"
#include "model/constructors.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Serialises one Type A record by itself, without an evaluation head, so a test can compare its
// bytes with a layout built from the record's own fields.
std::string TypeABytes(const TOrmetaTypeA& input)
{
    std::ostringstream out(std::ios::binary);
    WriteTypeA(input, out);
    return out.str();
}

// Same as TypeABytes, for one Type B record.
std::string TypeBBytes(const TOrmetaTypeB& input)
{
    std::ostringstream out(std::ios::binary);
    WriteTypeB(input, out);
    return out.str();
}

// Where a length-prefixed ASCII text first occurs in the file.
std::size_t TextPosition(const std::string& file, const std::string& text)
{
    // Searching for the prefixed form keeps "M1" from matching inside "M11" or "M1_g", since those
    // carry a different length.
    return file.find(FileBytes().Text(text).Bytes());
}

} // namespace

// With empty texts and no inputs only the head remains: its texts, method, level, zero counts and
// a zero matrix size, 57 bytes in all. The level reads back as 0.95 because that is the level
// CreateCalc gave the record that was written.
TEST(EvaluationFile, EmptyEvaluationIsExactly57Bytes)
{
    const auto empty = CreateCalc("", "", "");
    const std::string bytes = WriteToBytes(*empty);
    EXPECT_EQ(bytes, FileBytes().EvaluationHead("", 0, 0, 0, 0, 0).Bytes());
    ASSERT_EQ(bytes.size(), 57u);

    const auto read = ReadFromBytes(bytes);
    EXPECT_TRUE(read->TypeA.empty() && read->TypeB.empty() && read->Nested.empty() && read->TypeG.empty());
    EXPECT_TRUE(read->Correlation.empty());
    EXPECT_EQ(read->ConfidenceLevel, 0.95);
}

TEST(EvaluationFile, ThreeLevelTreeRoundTripsWithCalibrationAfterNested)
{
    // Depth 2 gives evaluation M holding M1, which in turn holds M11.
    const auto tree = SampleTree("M", 2);
    const std::string bytes = WriteToBytes(*tree);
    const auto read = ReadFromBytes(bytes);
    ExpectSameTree(*tree, *read);
    // Writing what was read must give the same bytes, so no field may be lost or altered on
    // reading.
    EXPECT_EQ(WriteToBytes(*read), bytes);

    // Depth first: each evaluation's calibration inputs follow its own nested evaluations.
    const std::size_t order[] = {TextPosition(bytes, "M1"), TextPosition(bytes, "M11"), TextPosition(bytes, "M11_g"),
                                 TextPosition(bytes, "M1_g"), TextPosition(bytes, "M_g")};
    // Every text must be found first: a missing one is npos, the largest size_t, and could
    // otherwise satisfy an order check.
    for (std::size_t i = 0; i < std::size(order); ++i)
        ASSERT_NE(order[i], std::string::npos) << i;
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(order[i - 1], order[i]) << i;
}

TEST(EvaluationFile, TypeAStandardDeviationFieldCarriesTheMode)
{
    // What the writer stores for each mode.
    struct WriteCase {
        double Argument;
        double Stored;
    };
    // 1e-20 is written as 0, so a prior standard deviation that small is not kept, while -1
    // (normalised) and 0.3 pass through unchanged.
    for (const auto& c : {WriteCase{-1, -1}, WriteCase{0.3, 0.3}, WriteCase{0, 0}, WriteCase{1e-20, 0}}) {
        const auto input = CreateTypeA("г", "", "x", 2, {1, 2}, c.Argument, 0);
        // The file puts the empty second argument before the unit, writes the Cyrillic unit as the
        // one byte shown, then the name, count, observations, the mode field and zero degrees of
        // freedom.
        const auto expected = FileBytes()
                                  .Text("")
                                  .Text("\xE3")
                                  .Text("x")
                                  .SizedInt32(2)
                                  .Double(1)
                                  .Double(2)
                                  .SizedDouble(c.Stored)
                                  .SizedInt32(0);
        EXPECT_EQ(TypeABytes(*input), expected.Bytes()) << c.Argument;
    }

    // How the reader interprets the field.
    struct ReadCase {
        double Field;
        bool HasPriorSD;
        bool Normalized;
        double Value;
    };
    // Only exactly -1 marks a normalised input, whose Value reads as 0. Values up to 1e-20,
    // including 0 and -0.5, mean plain observations whose Value is the mean 1.5 of 1 and 2. 2e-20
    // already counts as a prior standard deviation.
    const ReadCase cases[] = {
        {-1, false, true, 0},      {1e-20, false, false, 1.5}, {0, false, false, 1.5},
        {-0.5, false, false, 1.5}, {2e-20, true, false, 1.5},
    };
    for (const auto& c : cases) {
        FileBytes file;
        // One Type A input named x with observations 1 and 2; the mode field and the degrees of
        // freedom follow.
        file.EvaluationHead("y", 1, 0, 0, 0, 0).InputHead("x").SizedInt32(2).Double(1).Double(2);
        file.SizedDouble(c.Field).SizedInt32(0);
        const auto read = ReadFromBytes(file.Bytes());
        const TOrmetaTypeA& a = *read->TypeA.at(0);
        EXPECT_EQ(a.HasPriorSD, c.HasPriorSD) << c.Field;
        EXPECT_EQ(a.Normalized, c.Normalized) << c.Field;
        // PriorSD keeps the field only when the field is taken as a prior standard deviation;
        // otherwise it reads as 0.
        EXPECT_EQ(a.PriorSD, c.HasPriorSD ? c.Field : 0) << c.Field;
        EXPECT_EQ(a.Value, c.Value) << c.Field;
    }
}

TEST(EvaluationFile, CalibrationQuadraticFlagIsOptionalAndDofIsRebuilt)
{
    struct Case {
        const char* Name;
        bool WithFlag;
        uint8_t Flag;
        bool IsQuadratic;
    };
    const Case cases[] = {{"size 4 after measurements", false, 0, false},
                          {"flag false", true, 0, false},
                          {"flag true", true, 1, true},
                          {"any non-zero flag", true, 7, true}};
    for (const auto& c : cases) {
        FileBytes file;
        // One calibration input: 2 repeats of 4 standards.
        file.EvaluationHead("y", 0, 0, 0, 1, 0).InputHead("g").SizedInt32(2).SizedInt32(4);
        // Twelve doubles: the 4 reference values, then one row of 4 readings for each of the 2
        // repeats.
        for (const double v : {1.0, 2.0, 3.0, 4.0, 1.1, 4.2, 8.9, 16.1, 0.9, 3.9, 9.1, 15.8})
            file.Double(v);
        // Three sample measurements, whose mean 5.5 becomes SampleMean.
        file.SizedInt32(3).Double(5).Double(5.5).Double(6);
        // Without the flag, the degrees of freedom follow the measurements at once; as the first
        // case's name says, the reader tells the two apart by the next field's size of 4.
        if (c.WithFlag)
            file.SizedByte(c.Flag);
        file.SizedInt32(99); // not M·N − p: ignored
        const auto read = ReadFromBytes(file.Bytes());
        const TOrmetaTypeG& g = *read->TypeG.at(0);
        EXPECT_EQ(g.IsQuadratic, c.IsQuadratic) << c.Name;
        // Dof is rebuilt as repeats × standards minus the curve's parameters: 2·4 − 2 = 6 for a
        // line and 2·4 − 3 = 5 for a quadratic.
        EXPECT_EQ(g.Dof, c.IsQuadratic ? 5 : 6) << c.Name;
        EXPECT_EQ(g.Repeats, 2) << c.Name;
        EXPECT_EQ(g.Standards, 4) << c.Name;
        EXPECT_EQ(g.SampleMean, 5.5) << c.Name;
        // Value is the point where the fitted curve gives the sample mean 5.5.
        EXPECT_NEAR(g.Intercept + g.Slope * g.Value + g.Curvature * g.Value * g.Value, 5.5, 1e-9) << c.Name;
    }
}

TEST(EvaluationFile, UnusedTypeBParametersAreWrittenAsZeroAndIgnoredOnReading)
{
    // The parameters are given as {9.9, 10.1, 0.7}. For a triangular distribution the file writes
    // 0 in the first slot, then 9.9 and 10.1, so 0.7 is dropped.
    const auto triangular = CreateTypeB("", "", "t", DistTriangular, {9.9, 10.1, 0.7}, false, 0);
    EXPECT_EQ(TypeBBytes(*triangular), FileBytes()
                                           .InputHead("t")
                                           .SizedByte(DistTriangular)
                                           .Double(0)
                                           .Double(9.9)
                                           .Double(10.1)
                                           .SizedInt32(0)
                                           .SizedByte(0)
                                           .Bytes());

    struct Case {
        uint8_t Code;
        double ParamP, ParamA, ParamB; // in the file
        double ReadP, ReadA, ReadB;    // in the record
    };
    // The file order is P, A, B. Triangular and uniform keep A and B, U-shaped keeps only P, none
    // keeps nothing and trapezoidal keeps all three; each dropped parameter reads as 0.
    const Case cases[] = {
        {DistTriangular, 0.7, 9.9, 10.1, 0, 9.9, 10.1},
        {DistUniform, 0.7, 9.9, 10.1, 0, 9.9, 10.1},
        {DistUShaped, 0.3, 5, 6, 0.3, 0, 0},
        {DistNone, 0.3, 5, 6, 0, 0, 0},
        {DistTrapezoidal, 5, 0.3, 0.1, 5, 0.3, 0.1},
    };
    for (const auto& c : cases) {
        FileBytes file;
        file.EvaluationHead("y", 0, 1, 0, 0, 0).InputHead("b").SizedByte(c.Code);
        file.Double(c.ParamP).Double(c.ParamA).Double(c.ParamB).SizedInt32(0).SizedByte(0);
        const auto read = ReadFromBytes(file.Bytes());
        const TOrmetaTypeB& b = *read->TypeB.at(0);
        EXPECT_EQ(b.ParamP, c.ReadP) << int(c.Code);
        EXPECT_EQ(b.ParamA, c.ReadA) << int(c.Code);
        EXPECT_EQ(b.ParamB, c.ReadB) << int(c.Code);
    }
}

TEST(EvaluationFile, DuplicateNamesAndAMatrixOfAnotherSizeLoadAsTheyStand)
{
    FileBytes file;
    // There are two inputs but a 1×1 matrix. The matrix comes right after the head and is read as
    // its size says, without being checked against the input count.
    file.EvaluationHead("y", 2, 0, 0, 0, 1).Double(0.5);
    for (int i = 0; i < 2; ++i)
        file.InputHead("x").SizedInt32(1).Double(i + 1).SizedDouble(0.1).SizedInt32(0);
    const auto read = ReadFromBytes(file.Bytes());
    ASSERT_EQ(read->TypeA.size(), 2u);
    EXPECT_EQ(read->TypeA[0]->Name, "x");
    EXPECT_EQ(read->TypeA[1]->Name, "x");
    EXPECT_EQ(read->TypeA[1]->Value, 2);
    EXPECT_EQ(read->Correlation, TMatDouble({{0.5}}));
}

TEST(EvaluationFile, LineBreaksAreCrLfInTheFileOnly)
{
    struct Case {
        const char* Memory;
        const char* File;
    };
    // A lone LF becomes CR LF, a lone CR stays, and empty text stays empty.
    for (const auto& c : {Case{"a\nb", "a\r\nb"}, Case{"\n\n", "\r\n\r\n"}, Case{"a\rb", "a\rb"}, Case{"", ""}})
        EXPECT_EQ(ToFileLineBreaks(c.Memory), c.File) << c.Memory;
    EXPECT_EQ(ToFileLineBreaks("a\r\nb"), "a\r\nb"); // already a pair: not doubled
    // Only the pair CR LF turns back into LF; LF CR and lone breaks are kept as they are.
    for (const auto& c : {Case{"a\nb", "a\r\nb"}, Case{"a\n\rb", "a\n\rb"}, Case{"a\rb\n", "a\rb\n"}})
        EXPECT_EQ(FromFileLineBreaks(c.File), c.Memory) << c.File;
}

// A file laid out by hand from the format tables: Cyrillic texts with CR LF, one input of each kind,
// a nested evaluation, a calibration block with its flag.
TEST(EvaluationFile, HandWrittenFileReadsAndWritesBackByteIdentical)
{
    // The head holds the description, model description, unit, output name, formula, method and
    // level 0.99, then counts of one input of each of the four kinds and a 4×4 matrix.
    FileBytes file;
    file.Text("\xCE\xEF\xE8\xF1\r\n\xF0\xFF\xE4\xEE\xEA 2") // "Опис", CR LF, "рядок 2"
        .Text("\xCC\xE0\xF1\xE0")                           // "Маса"
        .Text("\xEA\xE3")                                   // "кг"
        .Text("m")
        .Text("a+b+c+g")
        .SizedByte(MethodStudent)
        .SizedDouble(0.99)
        .Int32(1)
        .Int32(1)
        .Int32(1)
        .Int32(1)
        .Int32(4);
    // i % 5 == 0 picks indices 0, 5, 10 and 15, the diagonal of the 4×4 matrix, as 1; the other
    // twelve are 0.125.
    for (int i = 0; i < 16; ++i)
        file.Double(i % 5 == 0 ? 1.0 : 0.125);
    // Type A input a has observations 1, 2, 3 and a zero mode field, so its value is their mean,
    // 2.
    file.Text("\xCF\xEE\xE2\xF2\xEE\xF0\xE8")
        .Text("\xE3")
        .Text("a")
        .SizedInt32(3)
        .Double(1)
        .Double(2)
        .Double(3)
        .SizedDouble(0)
        .SizedInt32(0);
    // Uniform on 9.9 to 10.1 with 4 degrees of freedom; its value is the midpoint, 10.
    file.InputHead("b").SizedByte(DistUniform).Double(0).Double(9.9).Double(10.1).SizedInt32(4).SizedByte(0);
    // The nested evaluation c is written in full, with one Type B input and a 1×1 matrix, before
    // the parent's calibration input.
    file.EvaluationHead("c", 0, 1, 0, 0, 1).Double(1);
    // The last byte, 1, sets HalfWidthForm.
    file.InputHead("n").SizedByte(DistNormal).Double(0.5).Double(1).Double(3).SizedInt32(0).SizedByte(1);
    // Calibration g has 1 repeat of 3 standards, with the reference row and the reading row both
    // 1, 2, 3, so the fitted line is y = x.
    file.InputHead("g").SizedInt32(1).SizedInt32(3);
    for (const double v : {1.0, 2.0, 3.0, 1.0, 2.0, 3.0})
        file.Double(v);
    // Two measurements with mean 2.25, flag 0 for a line, and degrees of freedom 1·3 − 2 = 1, the
    // value the writer rebuilds, so the bytes come back the same.
    file.SizedInt32(2).Double(2).Double(2.5).SizedByte(0).SizedInt32(1);

    const auto read = ReadFromBytes(file.Bytes());
    // The CR LF in the file reads as LF in memory.
    EXPECT_EQ(read->Description, "Опис\nрядок 2");
    EXPECT_EQ(read->ModelDescription, "Маса");
    EXPECT_EQ(read->TypeA.at(0)->Description, "Повтори");
    EXPECT_EQ(read->TypeA.at(0)->Value, 2);
    EXPECT_EQ(read->TypeB.at(0)->Value, 10);
    EXPECT_EQ(read->TypeB.at(0)->Dof, 4);
    EXPECT_TRUE(read->Nested.at(0)->TypeB.at(0)->HalfWidthForm);
    EXPECT_NEAR(read->TypeG.at(0)->Slope, 1, 1e-12);
    EXPECT_NEAR(read->TypeG.at(0)->Value, 2.25, 1e-12) << "read off the line y = x";
    EXPECT_EQ(WriteToBytes(*read), file.Bytes());
}

TEST(EvaluationFile, ReadingIntoATargetReplacesItsStoredFieldsOnly)
{
    // The target starts with texts, an input and a coverage factor of its own.
    auto target = CreateCalc("старий", "old", "");
    target->TypeA.push_back(CreateTypeA("", "", "gone", 1, {1}, 0.5, 0));
    target->CoverageFactor = 2.5;
    const auto tree = SampleTree("T", 0);
    std::istringstream in(WriteToBytes(*tree), std::ios::binary);
    // Every stored field of the target is overwritten, including the extra Type A input, while
    // CoverageFactor, which the file does not hold, keeps 2.5.
    ReadEvaluation(in, *target);
    ExpectSameTree(*tree, *target);
    EXPECT_EQ(target->CoverageFactor, 2.5);
}
