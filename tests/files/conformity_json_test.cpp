// The "conformity" object of the text format, and the binary format's refusal of it.
#include "sample_trees.h"

#include "files/binary_format_extras.h"
#include "files/evaluation_file.h"
#include "files/evaluation_json.h"
#include "model/constructors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {
// A one-input evaluation whose model is the input itself, with a 1 × 1 correlation matrix, small
// enough to serialise quickly.
std::unique_ptr<TOrmetaCalc> SmallEvaluation()
{
    auto calc = CreateCalc("", "y", "V");
    calc->TypeA.push_back(CreateTypeA("V", "", "a", 3, {1, 2, 3}, 0, 0));
    calc->ModelFormula = "a";
    calc->Correlation = {{1}};
    return calc;
}

// Compares field by field with exact equality, because the text format must return the numbers
// unchanged. Process is compared only when both sides have it.
void ExpectSameSetup(const TConformitySetup& expected, const TConformitySetup& actual)
{
    EXPECT_EQ(expected.Limits.Lower, actual.Limits.Lower);
    EXPECT_EQ(expected.Limits.Upper, actual.Limits.Upper);
    EXPECT_EQ(expected.Rule, actual.Rule);
    EXPECT_EQ(expected.GuardFactor, actual.GuardFactor);
    ASSERT_EQ(expected.Process.has_value(), actual.Process.has_value());
    if (expected.Process) {
        EXPECT_EQ(expected.Process->Mean, actual.Process->Mean);
        EXPECT_EQ(expected.Process->StdDeviation, actual.Process->StdDeviation);
    }
}
} // namespace

TEST(ConformityJson, EverySetupReadsBackAsWritten)
{
    // Between them, the four setups use every decision rule shown, an open lower limit, an open
    // upper limit, both limits, and settings with and without a process distribution. 0.1 + 0.2 is
    // a double with no short decimal form, so it tests exact round-tripping.
    const TConformitySetup setups[] = {
        {{0.9, 1.1}, TDecisionRule::Simple, 1, std::nullopt},
        {{std::nullopt, 10.5}, TDecisionRule::Guarded, 0.5, TProcessDistribution{10.1, 0.2}},
        {{-3e-7, std::nullopt}, TDecisionRule::GuardedRejection, 2, std::nullopt},
        {{0.1 + 0.2, 0.7}, TDecisionRule::NonBinary, 1, TProcessDistribution{0.5, 1e-3}},
    };
    for (const TConformitySetup& setup : setups) {
        auto calc = SmallEvaluation();
        calc->Conformity = setup;
        const auto read = EvaluationFromJson(EvaluationToJson(*calc));
        ASSERT_TRUE(read->Conformity);
        ExpectSameSetup(setup, *read->Conformity);
        // Reading settings back must not raise any warning.
        EXPECT_TRUE(read->Warnings.empty());
    }
    // An evaluation without settings has no object, and reads back without them.
    const std::string plain = EvaluationToJson(*SmallEvaluation());
    // Without settings the key "conformity" must not appear anywhere in the text, not even as
    // null.
    EXPECT_EQ(plain.find("conformity"), std::string::npos);
    EXPECT_FALSE(EvaluationFromJson(plain)->Conformity);
}

// tests/scripts/conformity.ormj is what the program writes for a nested tree that holds settings at both
// levels, so the schema test checks the "conformity" object; ORMETA_WRITE_EXAMPLES=1 writes it anew.
TEST(ConformityJson, FixtureIsWhatTheProgramWrites)
{
    auto tree = SampleTree("y", 1);
    // Copies the upper triangle of the sample's correlation matrix into the lower one, so the
    // stored matrix is symmetric.
    for (size_t i = 0; i < tree->Correlation.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            tree->Correlation[i][j] = tree->Correlation[j][i];
    // The top level gets an open lower limit and a process distribution, while the nested level
    // gets two limits and none, so the fixture covers both shapes.
    tree->Conformity = TConformitySetup{{std::nullopt, 20}, TDecisionRule::Guarded, 0.5, TProcessDistribution{18, 1}};
    tree->Nested[0]->Conformity = TConformitySetup{{-1, 1}, TDecisionRule::NonBinary, 1, std::nullopt};
    const std::string path = std::string(ORMETA_SOURCE_DIR) + "/tests/scripts/conformity.ormj";
    if (std::getenv("ORMETA_WRITE_EXAMPLES"))
        SaveEvaluationToFile(*tree, path);
    // Compares against the stored bytes whether or not they were just rewritten. A missing fixture
    // reads as empty and fails.
    std::ifstream in(path, std::ios::binary);
    const std::string stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(stored, EvaluationToJson(*tree));
    const auto read = EvaluationFromJson(stored);
    // The nested level's settings must come back too, not only the top's.
    ASSERT_TRUE(read->Nested[0]->Conformity);
    ExpectSameSetup(*tree->Nested[0]->Conformity, *read->Nested[0]->Conformity);
}

TEST(ConformityJson, BinaryFormatNamesWhatItCannotKeepAndStaysAsItWas)
{
    // English is fixed so the exact message text below can be compared.
    const LanguageScope english(TLanguage::English);
    auto tree = SampleTree("y", 2);
    EXPECT_TRUE(BinaryFormatExtras(*tree).empty());
    // The bytes of the tree before any settings are added, kept to compare with the bytes after.
    const std::string before = WriteToBytes(*tree);
    // Settings deep in the tree count as well as on top, and are named once.
    tree->Nested[0]->Nested[0]->Conformity = TConformitySetup{{0, 1}, TDecisionRule::Simple, 1, std::nullopt};
    tree->Conformity = TConformitySetup{{0, 1}, TDecisionRule::Simple, 1, std::nullopt};
    // Settings at two levels still yield a single name in the list.
    EXPECT_EQ(BinaryFormatExtras(*tree), std::vector<std::string>{"conformity assessment"});
    EXPECT_EQ(BinaryFormatExtrasText(BinaryFormatExtras(*tree)), "the .orm format cannot keep: conformity assessment");
    // The binary writer drops the settings: its bytes are the same as before they were added.
    EXPECT_EQ(WriteToBytes(*tree), before);
}
