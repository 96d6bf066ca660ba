/*
 * Builds the least-squares chart window and redraws it from a copy of the input. Draw stores the
 * curve's numbers in Shown and calls Redraw, and the radio buttons call Redraw again whenever one
 * of them becomes checked. Redraw fills the readings, the fitted curve and the sample mark from
 * LsChartPoints and SamplePoint in the chosen orientation. FitAxes then sets both axis ranges from
 * those three series, and only after that does DrawSampleGuide run the dashed lines to the axes'
 * new minimums. Before the first Draw the chart is empty and shows the fallback 0 to 1 range.
 */
#include "ui/dialogs/TLSFF.h"

#include "text/number_format.h"
#include "qt/text_convert.h"

#include <QChartView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr int kWidth = 813;
constexpr int kHeight = 586;
constexpr qreal kPointSize = 5;
constexpr int kLineWidth = 2;
constexpr qreal kSampleMarkSize = 10;
const QColor kTeal(0, 128, 128);
const QColor kSampleBlue(0, 0, 200);

// Copies the chart points into the list type the Qt series take, with X and Y unchanged.
QList<QPointF> ToQt(const std::vector<TChartPoint>& points)
{
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const TChartPoint& point : points)
        list.append(QPointF(point.X, point.Y));
    return list;
}

// A range with a margin, never empty, so a single value still gets a readable axis.
void SetPaddedRange(QValueAxis* axis, double lo, double hi)
{
    // This is reached only when there are no points at all: FitAxes starts lo at +infinity and hi
    // at -infinity, so empty series give lo > hi and fall back to 0..1.
    if (lo > hi) {
        lo = 0;
        hi = 1;
    }
    // For example, lo 2 and hi 12 give a margin of 0.5 and a range of 1.5..12.5. A single value lo
    // = hi = 3 gives max(0.3, 1) = 1 and 2..4, and lo = hi = 40 gives 4 and 36..44.
    // applyNiceNumbers may then widen the range to round ticks.
    const double margin = hi > lo ? 0.05 * (hi - lo) : std::max(std::abs(lo) * 0.1, 1.0);
    axis->setRange(lo - margin, hi + margin);
    axis->applyNiceNumbers();
}
} // namespace

TLSFF::TLSFF(QWidget* parent)
    : QDialog(parent), Chart1(new QChartView(this)), Series1(new QScatterSeries(this)), Series2(new QLineSeries(this)),
      Series3(new QScatterSeries(this)), Series4(new QLineSeries(this)), AxisX(new QValueAxis(this)),
      AxisY(new QValueAxis(this)), RG1(new QGroupBox(this)), ObservedItem(new QRadioButton(RG1)),
      MeasuredItem(new QRadioButton(RG1)), Button1(new QPushButton(this))
{
    setObjectName(QStringLiteral("TLSFF"));
    setSizeGripEnabled(true);
    resize(kWidth, kHeight);

    Series1->setObjectName(QStringLiteral("Series1"));
    Series1->setName(tr("результати калібрування"));
    Series1->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    Series1->setMarkerSize(kPointSize);
    Series1->setColor(Qt::red);
    Series1->setBorderColor(Qt::red);

    Series2->setObjectName(QStringLiteral("Series2"));
    Series2->setName(tr("апроксимація МНК"));
    Series2->setPen(QPen(kTeal, kLineWidth));
    Series2->setPointsVisible(false);

    Series3->setObjectName(QStringLiteral("Series3"));
    Series3->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    Series3->setMarkerSize(kSampleMarkSize);
    Series3->setColor(kSampleBlue);
    Series3->setBorderColor(kSampleBlue);

    Series4->setObjectName(QStringLiteral("Series4"));
    Series4->setPen(QPen(kSampleBlue, 1, Qt::DashLine));
    Series4->setPointsVisible(false);

    auto* chart = new QChart;
    chart->setBackgroundBrush(Qt::white);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The two line series are added before the two point series, so the points are drawn over the
    // curve and the guide lines.
    chart->addSeries(Series2);
    chart->addSeries(Series4);
    chart->addSeries(Series1);
    chart->addSeries(Series3);
    chart->addAxis(AxisX, Qt::AlignBottom);
    chart->addAxis(AxisY, Qt::AlignLeft);
    // Every series is attached to the same two axes, so the mark and its guide lines sit in the
    // same coordinates as the readings.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(AxisX);
        series->attachAxis(AxisY);
    }
    // The guide lines belong to the mark's legend entry.
    for (QLegendMarker* marker : chart->legend()->markers(Series4))
        marker->setVisible(false);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setChart(chart);
    Chart1->setRenderHint(QPainter::Antialiasing);
    // With all series still empty, this gives the fallback range of -0.05..1.05 before nice
    // numbers are applied.
    FitAxes();

    RG1->setObjectName(QStringLiteral("RG1"));
    RG1->setTitle(tr("Графік будувати відносно величини, що"));
    ObservedItem->setObjectName(QStringLiteral("RG1Item0"));
    ObservedItem->setText(tr("спостерігається"));
    MeasuredItem->setObjectName(QStringLiteral("RG1Item1"));
    MeasuredItem->setText(tr("вимірюється"));
    MeasuredItem->setChecked(true);
    auto* items = new QHBoxLayout(RG1);
    items->addWidget(ObservedItem);
    items->addWidget(MeasuredItem);
    items->addStretch();
    // Only the newly checked item redraws (each click unchecks the other as well).
    for (QRadioButton* item : {ObservedItem, MeasuredItem})
        connect(item, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                Redraw();
        });

    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setText(tr("Закрити"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(RG1, 1);
    bottom->addWidget(Button1, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Chart1, 1);
    layout->addLayout(bottom);
}

void TLSFF::Draw(const TOrmetaTypeG* input)
{
    if (input == nullptr)
        return;
    Shown = TCurve{input->CalibrationData, input->Intercept,  input->Slope,
                   input->Curvature,       input->SampleMean, input->Value};
    Redraw();
}

TChartAxis TLSFF::Axis() const
{
    // The result is Measured unless ObservedItem is checked; the constructor checks MeasuredItem,
    // so Measured is the starting orientation.
    return ObservedItem->isChecked() ? TChartAxis::Observed : TChartAxis::Measured;
}

// Checking an item that was not yet checked fires toggled and so redraws; setting the orientation
// already shown changes nothing.
void TLSFF::SetAxis(TChartAxis axis)
{
    (axis == TChartAxis::Observed ? ObservedItem : MeasuredItem)->setChecked(true);
}

void TLSFF::Redraw()
{
    // There is nothing to draw before the first non-null Draw.
    if (!Shown)
        return;
    // A curvature of exactly zero selects the straight-line caption.
    setWindowTitle(Shown->Curvature != 0
                       ? Tr3("Квадратична залежність, побудована за методом найменших квадратів з результатів "
                             "калібрування",
                             "Квадратичная зависимость, построенная методом наименьших квадратов по результатам "
                             "калибровки",
                             "Quadratic least-squares fit to the calibration results")
                       : Tr3("Пряма, побудована за методом найменших квадратів з результатів калібрування",
                             "Прямая, построенная методом наименьших квадратов по результатам калибровки",
                             "Straight line fitted by least squares to the calibration results"));
    const TLsChartPoints points =
        LsChartPoints(Shown->Data, Shown->Intercept, Shown->Slope, Shown->Curvature, Axis(), Shown->Value);
    Series1->replace(ToQt(points.Readings));
    Series2->replace(ToQt(points.Curve));
    // Series3 always holds exactly this one point, which DrawSampleGuide reads back with at(0).
    Series3->replace(ToQt(std::vector<TChartPoint>{SamplePoint(Shown->SampleMean, Shown->Value, Axis())}));
    Series3->setName(Tr3("зразок: ȳ0 = %1, x0 = %2", "образец: ȳ0 = %1, x0 = %2", "sample: ȳ0 = %1, x0 = %2")
                         .arg(ToQt(FormatNumber(Shown->SampleMean)), ToQt(FormatNumber(Shown->Value))));
    // FitAxes must come before DrawSampleGuide, because the guide ends at the axis minimums that
    // FitAxes has just set.
    FitAxes();
    DrawSampleGuide();
}

// From the axis of the reading up to the curve, and from there to the axis of x0 (in either orientation
// the mark's X runs down to the lower edge and its Y to the left edge).
void TLSFF::DrawSampleGuide()
{
    const QPointF mark = Series3->at(0);
    // The three points form an L: up from the bottom edge to the mark, then across to the left
    // edge.
    Series4->replace({QPointF(mark.x(), AxisY->min()), mark, QPointF(AxisX->min(), mark.y())});
}

void TLSFF::FitAxes()
{
    double loX = std::numeric_limits<double>::infinity();
    double hiX = -loX;
    double loY = loX;
    double hiY = -loX;
    // Series4 is left out because its ends lie on the axis minimums; counting them would push the
    // range lower by the margin on every redraw.
    for (const QXYSeries* series :
         {static_cast<QXYSeries*>(Series1), static_cast<QXYSeries*>(Series2), static_cast<QXYSeries*>(Series3)}) {
        for (const QPointF& point : series->points()) {
            loX = std::min(loX, point.x());
            hiX = std::max(hiX, point.x());
            loY = std::min(loY, point.y());
            hiY = std::max(hiY, point.y());
        }
    }
    SetPaddedRange(AxisX, loX, hiX);
    SetPaddedRange(AxisY, loY, hiY);
}
