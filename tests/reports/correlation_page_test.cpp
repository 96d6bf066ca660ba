// The correlation page: a small grid whole, a large one cut down to the inputs with a coefficient.
#include "engine/calculation.h"
#include "model/constructors.h"
#include "report_test_support.h"
#include "reports/report_preparation.h"
#include "reports/report_sources.h"
#include "text/language.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TCoefficient {
    int I;
    int J;
    double Value;
};

// y = x1 + … + xn, uniform inputs; coefficients stored in an n × n matrix (none: no matrix at all).
std::unique_ptr<TOrmetaCalc> Evaluation(int n, const std::vector<TCoefficient>& coefficients)
{
    // Input i gets the figures {i, 0.1, 0}, and the formula grows as x1+x2+…+xn.
    auto calc = std::make_unique<TOrmetaCalc>();
    calc->OutputName = "y";
    calc->ConfidenceLevel = 0.9545;
    for (int i = 1; i <= n; ++i) {
        const std::string name = "x" + std::to_string(i);
        calc->TypeB.push_back(CreateTypeB("V", "", name, DistUniform, {1.0 * i, 0.1, 0}, true, 0));
        calc->ModelFormula += (i == 1 ? "" : "+") + name;
    }
    // The matrix is allocated only when some coefficient is given, so an empty list leaves
    // Correlation empty and tests the page without any matrix.
    if (!coefficients.empty())
        calc->Correlation.assign(static_cast<size_t>(n), TArrDouble(static_cast<size_t>(n), 0.0));
    for (const TCoefficient& c : coefficients)
        calc->Correlation[static_cast<size_t>(c.I)][static_cast<size_t>(c.J)] = c.Value;
    return calc;
}

// Row 0 is the header; its column 0 is the corner above the row names and is skipped.
QStringList HeaderNames(const TCorrelationPage& page)
{
    // An empty grid yields no names.
    QStringList names;
    if (!page.Grid.empty())
        for (size_t c = 1; c < page.Grid[0].size(); ++c)
            names << page.Grid[0][c];
    return names;
}

// Up to kWholeCorrelationGridInputs the whole grid prints; beyond it only inputs in a nonzero
// coefficient do, in input order: the chain (0, 39), (39, 20) prints x1, x21, x40 and leaves 37 of
// 40 uncorrelated, while a stored matrix of zeros still counts as all uncorrelated.
TEST(CorrelationPage, SmallGridsWholeLargeOnesOnlyTheCorrelatedInputs)
{
    SetCurrentLanguage(TLanguage::Ukrainian);
    const struct {
        const char* Case;
        int Inputs;
        std::vector<TCoefficient> Coefficients;
        QStringList Printed;
        QString Note;
    } cases[] = {
        {"small, no matrix", 3, {}, {u"x1"_s, u"x2"_s, u"x3"_s}, {}},
        {"one sheet across", kWholeCorrelationGridInputs, {}, {}, {}},
        {"larger, independent", 12, {}, {}, u"Усі вхідні величини некорельовані (кількість вхідних величин: 12)."_s},
        {"larger, zeros stored", 12, {{4, 5, 0.0}}, {}, u"(кількість вхідних величин: 12)"_s},
        {"larger, upper element", 12, {{2, 7, 0.5}}, {u"x3"_s, u"x8"_s}, u"(10 з 12) некорельовані."_s},
        {"larger, lower element", 12, {{7, 2, -0.25}}, {u"x3"_s, u"x8"_s}, u"(10 з 12)"_s},
        {"larger, a chain", 40, {{0, 39, 0.1}, {39, 20, 0.2}}, {u"x1"_s, u"x21"_s, u"x40"_s}, u"(37 з 40)"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const auto calc = Evaluation(c.Inputs, c.Coefficients);
        const TCorrelationPage page = CorrelationPageOf(*calc);
        // Small cases may leave Printed empty, so only the number of header names is checked
        // there.
        if (c.Inputs <= kWholeCorrelationGridInputs) {
            EXPECT_EQ(HeaderNames(page).size(), c.Inputs);
            EXPECT_TRUE(page.Note.isEmpty());
        }
        else {
            EXPECT_EQ(HeaderNames(page), c.Printed);
            EXPECT_TRUE(page.Note.contains(c.Note)) << page.Note.toStdString();
        }
        if (!c.Printed.isEmpty()) {
            // Rows follow the same order as columns, so the first row is named after the first
            // printed input.
            EXPECT_EQ(page.Grid[1][0], c.Printed[0]);
        }
    }
}

TEST(CorrelationPage, EvaluationWithoutCoefficientsHasOnesOnTheDiagonal)
{
    // With no matrix stored the grid still shows 1 on the diagonal and 0 elsewhere.
    const TCorrelationPage page = CorrelationPageOf(*Evaluation(2, {}));
    ASSERT_EQ(page.Grid.size(), 3u);
    EXPECT_EQ(page.Grid[1], (std::vector<QString>{u"x1"_s, u"1"_s, u"0"_s}));
    EXPECT_EQ(page.Grid[2], (std::vector<QString>{u"x2"_s, u"0"_s, u"1"_s}));
}

TEST(CorrelationPage, CoefficientStandsInTheColumnOfItsFirstInput)
{
    // With 12 inputs the grid is cut to x3 and x8, plus the header row.
    const TCorrelationPage page = CorrelationPageOf(*Evaluation(12, {{2, 7, 0.5}}));
    ASSERT_EQ(page.Grid.size(), 3u);
    // The 0.5 stands in row x8 under column x3, the column of its first index, and is not repeated
    // in row x3.
    EXPECT_EQ(page.Grid[2], (std::vector<QString>{u"x8"_s, u"0.5"_s, u"0"_s}));
    EXPECT_EQ(page.Grid[1], (std::vector<QString>{u"x3"_s, u"0"_s, u"0"_s}));
}

TEST(CorrelationPage, ReportOfManyIndependentInputsSaysSoInOneLine)
{
    for (const TLanguage language : {TLanguage::Ukrainian, TLanguage::Russian, TLanguage::English}) {
        SetCurrentLanguage(language);
        auto calc = Evaluation(300, {});
        // The evaluation is calculated before the report sources are taken from it.
        CalcEvaluation(*calc);
        const TReportSources sources = ReportSourcesOf(*calc, true, false);
        MessageRecorder recorder;
        TReport report;
        ASSERT_TRUE(PrepareEvaluationReport(report, QStringLiteral(ORMETA_BINARY_DIR "/src"), sources,
                                            TReportParts{false, false, false}))
            << recorder.Messages.join(u'\n').toStdString();
        const QStringList texts = AllTexts(report.PreparedPages());
        // The note appears exactly once in the prepared report, and it carries the count 300.
        EXPECT_EQ(texts.count(sources.Correlation.Note), 1);
        EXPECT_TRUE(sources.Correlation.Note.contains(u"300"_s));
        // A name appears on the budget page, never as a heading of a grid of zeros.
        EXPECT_EQ(texts.count(u"x300"_s), 1);
    }
    // Each language is set in turn, so Ukrainian is restored after the loop.
    SetCurrentLanguage(TLanguage::Ukrainian);
}

} // namespace
