// The texts of a Monte Carlo result: the estimate and the intervals with the digits the rounding of
// their expanded uncertainty earns, each method its own, and k as the result statement gives it.
#include "montecarlo/monte_carlo_texts.h"
#include "text/language.h"
#include "text/number_format.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The photometric example's figures: GUM U = 2.3664 · 0.0131 = 0.031, Monte Carlo half-width 0.0310.
TMonteCarloResult PhotometricResult()
{
    TMonteCarloResult result;
    result.Sample.Mean = 1.49913;
    result.Sample.StdUncertainty = 0.0152;
    result.Sample.Symmetric = {1.46800, 1.53003};
    result.Sample.Shortest = {1.46779, 1.52971};
    result.Gum = TGumResult{1.49913, 0.0131, 2.3664};
    return result;
}

TEST(MonteCarloTexts, BothMethodsWithTheDigitsOfTheirOwnRounding)
{
    SetCurrentLanguage(TLanguage::English);
    SetRegionalSeparators({",", " "});
    const auto rows = ComparisonRows(PhotometricResult(), "mg");
    const std::vector<std::vector<std::string>> expected = {
        {"", "GUM", "Monte Carlo"},
        {"Estimate", "1,499 mg", "1,499 mg"},
        {"Standard uncertainty", "0,0131 mg", "0,0152 mg"},
        {"Coverage interval", "[1,468; 1,530] mg", "[1,468; 1,530] mg"},
        {"Shortest interval", "—", "[1,468; 1,530] mg"},
        {"Coverage factor", "2,37", "2,04"},
    };
    EXPECT_EQ(rows, expected);

    // A wider Monte Carlo distribution earns fewer digits than the GUM's own.
    TMonteCarloResult wide = PhotometricResult();
    wide.Sample.Symmetric = {1.3991, 1.5991}; // U = 0.10
    const auto list = MonteCarloLines(wide, "");
    const std::map<std::string, std::string> lines(list.begin(), list.end());
    EXPECT_EQ(lines.at("Estimate"), "1,50");
    EXPECT_EQ(lines.at("Probabilistically symmetric coverage interval"), "[1,40; 1,60]");
    EXPECT_EQ(lines.at("GUM interval"), "[1,468; 1,530]");
    SetRegionalSeparators({".", ","});
    SetCurrentLanguage(TLanguage::Ukrainian);
}

// δ is a power of ten halved, printed whole in decimals whatever its size.
TEST(MonteCarloTexts, ToleranceInDecimals)
{
    SetCurrentLanguage(TLanguage::English);
    TMonteCarloResult result = PhotometricResult();
    result.Validation.Digits = 2;
    result.Validation.Validated = true;
    for (const auto& [tolerance, text] : {std::pair{0.0005, "0.0005"}, {5e-5, "0.00005"}, {0.5, "0.5"}, {5.0, "5"}}) {
        result.Validation.Tolerance = tolerance;
        EXPECT_EQ(ValidationSentence(result), std::string("GUM result validated for n_dig = 2, δ = ") + text);
    }
    SetCurrentLanguage(TLanguage::Ukrainian);
}

} // namespace
