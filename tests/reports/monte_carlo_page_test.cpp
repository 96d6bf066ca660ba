// The Monte Carlo page's own template: one without an object the page fills is refused as damaged,
// naming the object in the language of the moment, and nothing is appended. Its chart: the histogram
// as a probability density, the intervals, the axes' titles.
#include "report_test_support.h"
#include "reports/montecarlo/monte_carlo_chart.h"
#include "reports/montecarlo/monte_carlo_page.h"
#include "text/language.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

TEST(MonteCarloPage, TemplateWithoutAnObjectItFillsIsDamaged)
{
    // The page refuses before it draws anything from the result, so an empty result serves.
    const QString objects[] = {u"<text name=\"McTitle\" left=\"0\" top=\"0\" width=\"100\" height=\"8\"/>"_s,
                               u"<picture name=\"McPicture\" left=\"0\" top=\"12\" width=\"100\" height=\"50\"/>"_s};
    const QString names[] = {u"McTitle"_s, u"McPicture"_s};
    for (size_t missing = 0; missing < std::size(names); ++missing) {
        SCOPED_TRACE(names[missing].toStdString());
        QString content;
        for (size_t i = 0; i < std::size(objects); ++i)
            if (i != missing)
                content += objects[i];
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QFile file(folder.filePath(QLatin1StringView(kMonteCarloTemplate)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ReportXml(PortraitPage(u"PageMC"_s, u"<data name=\"McData\" height=\"70\">"_s + content +
                                                           u"</data>"_s)));
        file.close();

        SetCurrentLanguage(TLanguage::English);
        MessageRecorder recorder;
        TReport report;
        const bool appended = AppendMonteCarloPage(report, folder.path(), "y", "mg", TMonteCarloResult{}, {});
        SetCurrentLanguage(TLanguage::Ukrainian);
        EXPECT_FALSE(appended);
        EXPECT_EQ(recorder.Messages,
                  QStringList{u"The report template «data_report_mc.fr3» is damaged: The report template has no "
                              u"field %1."_s.arg(names[missing])});
        EXPECT_TRUE(report.PreparedPages().empty());
    }
}

// 1000 trials, 10 of them failed, 900 within the histogram's four bins of 0.5: the bars' area is the
// share of the valid trials they hold, whatever the trials outside.
TEST(MonteCarloChart, DensityOfTheValidTrialsAndTheIntervalsThereAre)
{
    SetCurrentLanguage(TLanguage::English);
    TMonteCarloResult result;
    result.Trials = 1000;
    result.FailedTrials = 10;
    result.Sample.Symmetric = {10.5, 11.5};
    result.Sample.Shortest = {10.4, 11.4};
    result.Sample.Histogram = {{10, 10.5, 11, 11.5, 12}, {100, 350, 350, 100}};
    TMonteCarloChart chart = LayOutMonteCarloChart(result, "C", "мг/дм3");
    double area = 0;
    for (size_t b = 0; b < chart.Densities.size(); ++b)
        area += chart.Densities[b] * (chart.Edges[b + 1] - chart.Edges[b]);
    EXPECT_NEAR(area, 900.0 / 990.0, 1e-12);
    // Without a GUM result: no GUM density and no GUM interval.
    EXPECT_TRUE(chart.GumDensity.empty());
    ASSERT_EQ(chart.Intervals.size(), 2u);
    EXPECT_EQ(chart.Intervals[0].Kind, TChartInterval::Symmetric);
    EXPECT_EQ(chart.XTitle, u"C, мг/дм3"_s);
    EXPECT_EQ(chart.YTitle, u"Probability density, дм³/мг"_s); // per unit of the output
    EXPECT_LE(chart.Y.Ticks.back(), chart.Y.High);
    EXPECT_GE(chart.Y.High, 0.7 / 0.99); // the tallest bar: 350 of 990 trials over 0.5

    result.Gum = TGumResult{11, 0.25, 2};
    chart = LayOutMonteCarloChart(result, "C", "");
    EXPECT_EQ(chart.Intervals.size(), 3u);
    EXPECT_FALSE(chart.GumDensity.empty());
    EXPECT_EQ(chart.YTitle, u"Probability density"_s);
    SetCurrentLanguage(TLanguage::Ukrainian);
}

} // namespace

