/*
 * Tests the least-squares chart. LsChartPoints takes a calibration matrix (row 0 the references,
 * later rows the readings) and the coefficients A, B, C of A + B·x + C·x². It produces reading
 * points and a sampled curve, either Measured (reference on X) or Observed (axes exchanged, sorted
 * by X). TLSFF draws these into named series of its chart and picks its title from the stored
 * curvature; its radio buttons switch the orientation and redraw.
 */
#include "dialog_test_support.h"

#include "ui/dialogs/TLSFF.h"
#include "ui/dialogs/ls_chart_points.h"

#include <QChartView>
#include <QRadioButton>
#include <QTest>
#include <QXYSeries>

#include <algorithm>
#include <cmath>

namespace {

// Taken by value, so the caller's vector stays as it was.
std::vector<TChartPoint> Exchanged(std::vector<TChartPoint> points)
{
    for (TChartPoint& point : points)
        std::swap(point.X, point.Y);
    return points;
}

// The comparison is strict, so equal X values still count as ascending.
bool Ascending(const std::vector<TChartPoint>& points)
{
    return std::is_sorted(points.begin(), points.end(),
                          [](const TChartPoint& a, const TChartPoint& b) { return a.X < b.X; });
}

// CurvePoints is expected in both orientations; the first and last references are checked on the
// Measured curve only.
struct SamplingCase {
    const char* Name;
    TMatDouble Data;
    double A, B, C;
    std::size_t CurvePoints;
    double FirstReference, LastReference; // of the curve, when it has points
};

class LsChartSampling : public ::testing::TestWithParam<SamplingCase> {};

TEST_P(LsChartSampling, CurveSpansTheReferencesInBothOrientations)
{
    const SamplingCase& c = GetParam();
    const TLsChartPoints measured = LsChartPoints(c.Data, c.A, c.B, c.C, TChartAxis::Measured);
    const TLsChartPoints observed = LsChartPoints(c.Data, c.A, c.B, c.C, TChartAxis::Observed);
    ASSERT_EQ(measured.Curve.size(), c.CurvePoints);
    ASSERT_EQ(observed.Curve.size(), c.CurvePoints);
    EXPECT_TRUE(Ascending(measured.Curve) && Ascending(observed.Curve) && Ascending(measured.Readings) &&
                Ascending(observed.Readings));
    // The Measured curve must lie on y = f(x) and the Observed one on x = f(y).
    const auto f = [&c](double x) { return c.A + c.B * x + c.C * x * x; };
    for (const TChartPoint& point : measured.Curve)
        EXPECT_DOUBLE_EQ(point.Y, f(point.X));
    for (const TChartPoint& point : observed.Curve)
        EXPECT_DOUBLE_EQ(point.X, f(point.Y));
    if (c.CurvePoints == 0)
        return;
    EXPECT_DOUBLE_EQ(measured.Curve.front().X, c.FirstReference);
    // The last point is compared within 1e-12, not exactly.
    EXPECT_NEAR(measured.Curve.back().X, c.LastReference, 1e-12);
}

// The cases expect 102 points running from the smallest reference to 1% of the reference range
// past the largest. For example, references 1 to 3 end at 3 + 0.02 = 3.02, and 0 to 10 end at
// 10.1. Equal references give one point; no standards or no rows give none.
INSTANTIATE_TEST_SUITE_P(
    Data, LsChartSampling,
    ::testing::Values(SamplingCase{"line", {{1, 2, 3}, {1, 2, 3}}, 0, 1, 0, 102, 1, 3.02},
                      SamplingCase{"quadratic", {{3, 1, 2}, {10, 2, 5}, {10.5, 2.2, 4.9}}, 1, 0, 1, 102, 1, 3.02},
                      SamplingCase{"falling", {{0, 10}, {5, -5}}, 5, -1, 0, 102, 0, 10.1},
                      SamplingCase{"equal references", {{2, 2, 2}, {1, 2, 3}}, 0, 1, 0, 1, 2, 2},
                      SamplingCase{"one standard", {{7}, {6.5}, {7.5}}, 0, 1, 0.5, 1, 7, 7},
                      SamplingCase{"no standards", {{}, {}}, 0, 1, 0, 0, 0, 0},
                      SamplingCase{"no data", {}, 0, 1, 0, 0, 0, 0}),
    [](const auto& info) {
        std::string name = info.param.Name;
        // Test names may hold only letters, digits and underscores, so spaces become underscores.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The sample read off the curve outside the standards (extrapolation) is still on the drawn curve.
TEST(LsChartPoints, CurveReachesASampleOutsideTheReferences)
{
    const TMatDouble data{{1, 2, 3}, {1, 2, 3}};
    // A sample x0 widens the span before the 1% margin is added. x0 = 4 gives 1 to 4 + 0.03 =
    // 4.03, and x0 = 0 gives 0 to 3 + 0.03 = 3.03; x0 = 2 lies inside and changes nothing.
    const struct {
        double x0, first, last;
    } cases[] = {{2, 1, 3.02}, {4, 1, 4.03}, {0, 0, 3.03}};
    for (const auto& c : cases) {
        const TLsChartPoints points = LsChartPoints(data, 0, 1, 0, TChartAxis::Measured, c.x0);
        ASSERT_EQ(points.Curve.size(), 102u) << c.x0;
        EXPECT_DOUBLE_EQ(points.Curve.front().X, c.first) << c.x0;
        EXPECT_NEAR(points.Curve.back().X, c.last, 1e-12) << c.x0;
    }
    // Measured puts the second argument on X, while Observed keeps the order given.
    EXPECT_EQ(SamplePoint(2.05, 2.04, TChartAxis::Measured), (TChartPoint{2.04, 2.05}));
    EXPECT_EQ(SamplePoint(2.05, 2.04, TChartAxis::Observed), (TChartPoint{2.05, 2.04}));
}

TEST(LsChartPoints, ReadingsOfEveryStandardAndTheirExchange)
{
    const TMatDouble data{{1, 2}, {1.1, 2.2}, {0.9, 1.8}};
    const TLsChartPoints measured = LsChartPoints(data, 0, 1, 0, TChartAxis::Measured);
    EXPECT_EQ(measured.Readings, (std::vector<TChartPoint>{{1, 1.1}, {1, 0.9}, {2, 2.2}, {2, 1.8}}));
    const TLsChartPoints observed = LsChartPoints(data, 0, 1, 0, TChartAxis::Observed);
    // Observed readings put the reading on X, so after sorting (0.9, 1) comes before (1.1, 1).
    EXPECT_EQ(observed.Readings, (std::vector<TChartPoint>{{0.9, 1}, {1.1, 1}, {1.8, 2}, {2.2, 2}}));
    std::vector<TChartPoint> back = Exchanged(observed.Curve);
    std::sort(back.begin(), back.end(), [](const TChartPoint& a, const TChartPoint& b) { return a.X < b.X; });
    // Exchanging the Observed curve's axes and sorting it gives exactly the Measured curve.
    EXPECT_EQ(back, measured.Curve);
}

class LsChartWindow : public DialogTest {
  protected:
    // The data lie on y = x, and SampleMean 2 with Value 2 puts the sample on that line.
    static TOrmetaTypeG Input(double curvature)
    {
        TOrmetaTypeG input;
        input.Name = "G";
        input.CalibrationData = {{1, 2, 3}, {1, 2, 3}};
        input.Slope = 1;
        input.Curvature = curvature;
        input.SampleMean = 2;
        input.Value = 2;
        return input;
    }
    // The series belong to the chart, not to the window.
    QList<QPointF> Points(const char* name)
    {
        // The series are found on the chart by object name; the cast relies on each named series
        // being an XY series.
        for (QAbstractSeries* series : Child<QChartView>(Window, "Chart1")->chart()->series()) {
            if (series->objectName() == QLatin1String(name))
                return static_cast<QXYSeries*>(series)->points();
        }
        ADD_FAILURE() << "no series " << name;
        return {};
    }
    // Series1 holds the readings and Series2 the curve; Series3 marks the sample and Series4 is
    // its guide line.
    QList<QPointF> Readings() { return Points("Series1"); }
    QList<QPointF> Curve() { return Points("Series2"); }

    TLSFF Window;
};

TEST_F(LsChartWindow, OrientationsAndAMissingInput)
{
    // A null input draws no readings and leaves the title empty.
    Window.Draw(nullptr);
    EXPECT_TRUE(Readings().isEmpty());
    EXPECT_TRUE(Window.windowTitle().isEmpty());

    const TOrmetaTypeG input = Input(0);
    Window.Draw(&input);
    EXPECT_EQ(Window.Axis(), TChartAxis::Measured);
    EXPECT_EQ(Window.windowTitle(),
              QStringLiteral("Пряма, побудована за методом найменших квадратів з результатів калібрування"));
    EXPECT_EQ(Readings(), (QList<QPointF>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(Curve().size(), 102);

    // A click on "спостерігається" redraws with the axes exchanged.
    TOrmetaTypeG skewed = Input(0);
    skewed.CalibrationData = {{1, 2}, {10, 20}};
    Window.Draw(&skewed);
    // The click switches to Observed and redraws the last input. Readings become (reading,
    // reference), and the curve starts at y = 1, the first reference.
    Child<QRadioButton>(Window, "RG1Item0")->click();
    EXPECT_EQ(Window.Axis(), TChartAxis::Observed);
    EXPECT_EQ(Readings(), (QList<QPointF>{{10, 1}, {20, 2}}));
    EXPECT_DOUBLE_EQ(Curve().front().y(), 1);

    const TOrmetaTypeG quadratic = Input(0.5);
    Window.Draw(&quadratic);
    // These data are symmetric, so the readings look the same in either orientation.
    EXPECT_EQ(Readings(), (QList<QPointF>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_TRUE(Window.windowTitle().startsWith(QStringLiteral("Квадратична")));
}

TEST_F(LsChartWindow, MarksTheSampleReadOffTheCurveInBothOrientations)
{
    TOrmetaTypeG input = Input(0);
    // 0.5 + 2·2 = 4.5, so the mark at x0 = 2 and ȳ0 = 4.5 lies on the line.
    input.Intercept = 0.5;
    input.Slope = 2;
    input.SampleMean = 4.5;
    input.Value = 2;
    Window.Draw(&input);
    EXPECT_EQ(Points("Series3"), (QList<QPointF>{{2, 4.5}}));
    const QList<QPointF> guide = Points("Series4");
    ASSERT_EQ(guide.size(), 3);
    // The guide runs from x0 up to the mark and then across at the mean reading.
    EXPECT_EQ(guide[0].x(), 2) << "down from x0";
    EXPECT_EQ(guide[1], QPointF(2, 4.5));
    EXPECT_EQ(guide[2].y(), 4.5) << "across from the reading";
    QString legend;
    for (QAbstractSeries* series : Child<QChartView>(Window, "Chart1")->chart()->series())
        if (series->objectName() == QStringLiteral("Series3"))
            legend = series->name();
    // "ȳ0 = 4" matches either "4.5" or "4,5", so the check does not depend on the decimal
    // separator.
    EXPECT_TRUE(legend.contains(QStringLiteral("ȳ0 = 4")) && legend.contains(QStringLiteral("x0 = 2"))) << legend.toStdString();

    Window.show();
    // A mouse click needs a shown window; afterwards the mark's coordinates are exchanged to (4.5,
    // 2).
    QTest::mouseClick(Child<QRadioButton>(Window, "RG1Item0"), Qt::LeftButton);
    EXPECT_EQ(Points("Series3"), (QList<QPointF>{{4.5, 2}}));
}

struct CaptionCase {
    double Curvature;
    TLanguage Language;
    const char* Caption;
};

class LsChartCaption : public LsChartWindow, public ::testing::WithParamInterface<CaptionCase> {};

// Any nonzero curvature, even 1e-300 or a negative one, gives the quadratic title.
TEST_P(LsChartCaption, DependsOnTheStoredCurvatureOnly)
{
    SetCurrentLanguage(GetParam().Language);
    const TOrmetaTypeG input = Input(GetParam().Curvature);
    Window.Draw(&input);
    EXPECT_EQ(Window.windowTitle(), QString::fromUtf8(GetParam().Caption));
}

INSTANTIATE_TEST_SUITE_P(
    Curvatures, LsChartCaption,
    ::testing::Values(
        CaptionCase{0, TLanguage::Ukrainian,
                    "Пряма, побудована за методом найменших квадратів з результатів калібрування"},
        CaptionCase{1e-300, TLanguage::Ukrainian,
                    "Квадратична залежність, побудована за методом найменших квадратів з результатів калібрування"},
        CaptionCase{-2, TLanguage::Russian,
                    "Квадратичная зависимость, построенная методом наименьших квадратов по результатам калибровки"},
        CaptionCase{0, TLanguage::Russian,
                    "Прямая, построенная методом наименьших квадратов по результатам калибровки"},
        CaptionCase{0, TLanguage::English, "Straight line fitted by least squares to the calibration results"},
        CaptionCase{3, TLanguage::English, "Quadratic least-squares fit to the calibration results"}));

TEST_F(LsChartWindow, EqualReferencesDrawOneCurvePoint)
{
    TOrmetaTypeG input = Input(0);
    input.CalibrationData = {{2, 2, 2}, {1.9, 2, 2.1}};
    // Both orientations are tried, and Draw runs after each click. All three readings stay, while
    // the curve collapses to one point.
    for (const char* item : {"RG1Item0", "RG1Item1"}) {
        Child<QRadioButton>(Window, item)->click();
        Window.Draw(&input);
        EXPECT_EQ(Readings().size(), 3);
        EXPECT_EQ(Curve().size(), 1);
    }
}

} // namespace
