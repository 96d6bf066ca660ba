// The files in examples/ are what the program writes for the trees in example_trees.cpp, and each
// calculates. With ORMETA_WRITE_EXAMPLES=1 in the environment the test writes them anew.
#include "example_trees.h"

#include "engine/calculation.h"
#include "engine/tree_warnings.h"
#include "files/evaluation_file.h"
#include "files/evaluation_json.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {
// ORMETA_SOURCE_DIR comes from outside this file, which keeps the paths tied to the source tree
// rather than the working folder.
const std::string ExamplesFolder = std::string(ORMETA_SOURCE_DIR) + "/examples/";

std::string FileBytes(const std::string& path)
{
    // If the file cannot be opened, the iterators meet at once and the result is empty. A missing
    // example then fails the comparison instead of throwing.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

TEST(Examples, FilesAreWhatTheProgramWrites)
{
    // Only the variable's presence counts, so any value, even 0, rewrites the files.
    const bool rewrite = std::getenv("ORMETA_WRITE_EXAMPLES") != nullptr;
    for (const auto& example : ExampleEvaluations()) {
        const std::string path = ExamplesFolder + example.FileName;
        // The text-format twin has the binary file's name with "j" appended.
        const std::string textPath = path + "j";
        // Rewriting happens before the comparison, so a rewriting run passes unless writing and
        // serialising disagree.
        if (rewrite) {
            SaveEvaluationToFile(*example.Evaluation, path);
            SaveEvaluationToFile(*example.Evaluation, textPath);
        }
        // The binary bytes come from WriteEvaluation into memory and the text from
        // EvaluationToJson. Both must match the stored files exactly.
        std::ostringstream written;
        WriteEvaluation(*example.Evaluation, written);
        EXPECT_EQ(FileBytes(path), written.str()) << example.FileName;
        EXPECT_EQ(FileBytes(textPath), EvaluationToJson(*example.Evaluation)) << example.FileName << "j";
    }
}

TEST(Examples, BothFormatsGiveTheSameNumbers)
{
    for (const auto& example : ExampleEvaluations()) {
        auto binary = LoadEvaluationFromFile(ExamplesFolder + example.FileName);
        auto text = LoadEvaluationFromFile(ExamplesFolder + example.FileName + "j");
        for (TOrmetaCalc* calc : {binary.get(), text.get()}) {
            // Both copies get the same level after loading, so whatever level each file stored
            // cannot affect the comparison.
            calc->ConfidenceLevel = 0.9545;
            CalcEvaluation(*calc);
        }
        // Exact equality requires the text format to carry every double back bit for bit.
        EXPECT_EQ(binary->Value, text->Value) << example.FileName;
        EXPECT_EQ(binary->CombinedUncertainty, text->CombinedUncertainty) << example.FileName;
        EXPECT_EQ(binary->CoverageFactor, text->CoverageFactor) << example.FileName;
        EXPECT_EQ(binary->EffectiveDof, text->EffectiveDof) << example.FileName;
    }
}

TEST(Examples, EveryExampleCalculates)
{
    for (const auto& example : ExampleEvaluations()) {
        auto calc = LoadEvaluationFromFile(ExamplesFolder + example.FileName);
        calc->ConfidenceLevel = 0.9545;
        ASSERT_NO_THROW(CalcEvaluation(*calc)) << example.FileName;
        EXPECT_GT(calc->CombinedUncertainty, 0) << example.FileName;
        // A factor below 1.5 would mean a coverage level well under the one set just above.
        EXPECT_GT(calc->CoverageFactor, 1.5) << example.FileName;
    }
}

// The shipped examples are what a user learns units from: both formats check clean.
TEST(Examples, UnitsCheckClean)
{
    // Unlike the tests above, this one keeps the confidence level each file stored.
    for (const auto& example : ExampleEvaluations()) {
        for (const std::string& name : {example.FileName, example.FileName + "j"}) {
            auto calc = LoadEvaluationFromFile(ExamplesFolder + name);
            ASSERT_NO_THROW(CalcEvaluation(*calc)) << name;
            for (const TWarning& warning : TreeWarnings(*calc))
                EXPECT_NE(warning.Code, "units") << name << ": " << warning.English;
        }
    }
}

// Read and saved unchanged, an example keeps its bytes: its formulas read alike in both grammars.
TEST(Examples, ReadAndWrittenAgainByteForByte)
{
    for (const auto& example : ExampleEvaluations()) {
        const std::string path = ExamplesFolder + example.FileName;
        const auto calc = LoadEvaluationFromFile(path);
        // A loaded example must raise no warnings, since any warning would signal a formula read
        // differently.
        EXPECT_TRUE(calc->Warnings.empty()) << example.FileName;
        std::ostringstream written;
        WriteEvaluation(*calc, written);
        EXPECT_EQ(FileBytes(path), written.str()) << example.FileName;
    }
}
