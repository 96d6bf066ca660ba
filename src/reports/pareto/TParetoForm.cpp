/*
 * Builds the Pareto dialog on a Qt chart view. A stacked bar series holding one invisible set
 * supplies the category axis, the 0–100 value axis and each bar's position. The coloured bars, the
 * percentage marks and their arrows are separate graphics items drawn over the chart.
 * FillParetoChart takes the bars from ParetoBars, loads their labels and values into the series
 * and keeps them in CurrentBars. PlaceBars rebuilds the drawn items from CurrentBars, and runs
 * again whenever the plot area changes; ChartImage lays the chart out at the fixed 800×500 size
 * and renders it into an image.
 */
#include "reports/pareto/TParetoForm.h"

#include "reports/pareto/pareto_marks.h"
#include "ui/common/window_placement.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBrush>
#include <QChart>
#include <QChartView>
#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace {

// The chart view's size; the dialog is 548 high, 48 more than this, to hold the close button below
// the chart.
constexpr int kChartWidth = 800;
constexpr int kChartHeight = 500;
// Gap in chart pixels between a bar's top and the bottom of its mark, drawn as the arrow between
// them.
constexpr double kArrowLength = 20;

// ObjectBoundingMode makes the 0..1 coordinates relative to each rectangle, so every bar runs from
// its colour at the top to a shade 160 % lighter at its bottom, whatever its height.
QBrush BarBrush(const QColor& color)
{
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, color);
    gradient.setColorAt(1, color.lighter(160));
    return QBrush(gradient);
}

} // namespace

TParetoForm::TParetoForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), Chart1(new QChartView(this)),
      Series1(new QStackedBarSeries), Button1(new QPushButton(this))
{
    setObjectName(QStringLiteral("TParetoForm"));
    setWindowTitle(tr("Діаграма Парето джерел (складових) невизначеності"));
    // The size is fixed, with the fixed-size hint, because the chart and the button are placed at
    // absolute coordinates.
    setFixedSize(kChartWidth, 548);

    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setGeometry(0, 0, kChartWidth, kChartHeight);
    Chart1->setRenderHint(QPainter::Antialiasing);
    Chart1->setBackgroundBrush(Qt::white);
    QChart* chart = Chart1->chart();
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    chart->legend()->hide();
    // The 40-pixel top margin leaves room above a bar near the top of the plot for its arrow and
    // mark.
    chart->setMargins(QMargins(10, 40, 20, 10));
    chart->resize(kChartWidth, kChartHeight);

    Series1->setObjectName(QStringLiteral("Series1"));
    Series1->setBarWidth(0.7);
    chart->addSeries(Series1);
    auto* categories = new QBarCategoryAxis(chart);
    chart->addAxis(categories, Qt::AlignBottom);
    Series1->attachAxis(categories);
    auto* values = new QValueAxis(chart);
    // The axis stays at 0–100 whatever the bars hold; it is not fitted to the data.
    values->setRange(0, 100);
    values->setTickCount(21); // every 5 %
    values->setTruncateLabels(false);
    values->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(values, Qt::AlignLeft);
    Series1->attachAxis(values);
    // Bars and marks are placed with mapToPosition, so they must be rebuilt each time the layout
    // moves or resizes the plot area.
    connect(chart, &QChart::plotAreaChanged, this, [this] { PlaceBars(); });

    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setText(tr("Закрити"));
    Button1->setGeometry(363, 520, 75, 25);
    Button1->setDefault(true);
    // Closing rejects the dialog, which ends the exec call in ShowModal.
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

TParetoForm::~TParetoForm()
{
    // The chart goes with the window's children, after this object: it must not call back into it.
    Chart()->disconnect(this);
}

QChart* TParetoForm::Chart() const
{
    return Chart1->chart();
}

void TParetoForm::FillParetoChart(const TOrmetaCalc& calc, double totalContribution)
{
    std::vector<TParetoBar> bars = ParetoBars(calc, totalContribution);
    Series1->clear();
    // The category axis is the only horizontal axis, added in the constructor; clearing it drops
    // the previous calculation's names before the new ones are appended.
    auto* categories = static_cast<QBarCategoryAxis*>(Chart()->axes(Qt::Horizontal).front());
    categories->clear();
    // One set of one value per bar: the series sets the axes and the places; the bars themselves,
    // each in its own colour, are drawn over it (PlaceBars), since a set has one colour and a set
    // per bar would need a value in every category, n² bars in all.
    QStringList labels;
    auto* set = new QBarSet(QString());
    set->setBrush(Qt::NoBrush);
    set->setPen(Qt::NoPen);
    for (const auto& bar : bars) {
        labels << bar.Label;
        set->append(bar.Value);
    }
    categories->append(labels);
    Series1->append(set);
    // PlaceBars reads only CurrentBars, so the new bars are stored before it runs.
    CurrentBars = std::move(bars);
    PlaceBars();
}

// Each bar in its colour, fading downwards, and above it a yellow mark with the percentage on an
// arrow of 20 pixels; marks that would overlap are raised or left out (ArrangeParetoMarks).
void TParetoForm::PlaceBars()
{
    // Deleting the group deletes every item added to it, so repeated calls replace the previous
    // drawing instead of piling items up.
    delete Drawn;
    Drawn = new QGraphicsItemGroup(Chart());
    // Z value 10 paints the group over the chart's own series and grid.
    Drawn->setZValue(10);
    // Half the bar width in category units: category i spans i − half to i + half, so with width
    // 0.7 the bar at i = 2 runs from 1.65 to 2.35.
    const double half = Series1->barWidth() / 2;
    std::vector<QPointF> tops;
    std::vector<QRectF> wanted;
    for (size_t i = 0; i < CurrentBars.size(); ++i) {
        const TParetoBar& bar = CurrentBars[i];
        const auto x = static_cast<double>(i);
        // The corners are in chart coordinates, which are also the group's, since the group is a
        // child of the chart.
        const QPointF topLeft = Chart()->mapToPosition(QPointF(x - half, bar.Value), Series1);
        const QPointF bottomRight = Chart()->mapToPosition(QPointF(x + half, 0), Series1);
        auto* column = new QGraphicsRectItem(QRectF(topLeft, bottomRight));
        column->setBrush(BarBrush(bar.Color));
        column->setPen(QPen(bar.Color.darker(130), 1));
        Drawn->addToGroup(column);

        tops.push_back(Chart()->mapToPosition(QPointF(x, bar.Value), Series1));
        // A temporary text item measures the mark; 3 pixels across and 1 down are padding, matched
        // by the text's offset when it is drawn.
        QRectF box = QGraphicsSimpleTextItem(bar.Mark).boundingRect().adjusted(-3, -1, 3, 1);
        // The box is centred over the bar with its bottom kArrowLength above the bar's top.
        box.moveCenter(QPointF(tops.back().x(), tops.back().y() - kArrowLength - box.height() / 2));
        wanted.push_back(box);
    }
    // Top 0 lets a raised mark go up to the top edge of the chart; the plot area only limits the
    // marks across.
    const auto placed = ArrangeParetoMarks(wanted, Chart()->plotArea(), 0);
    for (size_t i = 0; i < placed.size(); ++i) {
        // A mark with no free row is left out together with its arrow.
        if (!placed[i])
            continue;
        const QRectF box = *placed[i];
        // The arrow runs from the bar's top to the box's bottom, so it grows when the mark was
        // raised.
        auto* arrow = new QGraphicsLineItem(QLineF(tops[i], QPointF(tops[i].x(), box.bottom())));
        arrow->setPen(QPen(Qt::gray, 1));
        Drawn->addToGroup(arrow);
        auto* background = new QGraphicsRectItem(box);
        background->setBrush(QColor(255, 255, 128));
        background->setPen(QPen(Qt::gray, 1));
        Drawn->addToGroup(background);
        auto* text = new QGraphicsSimpleTextItem(CurrentBars[i].Mark);
        text->setPos(box.left() + 3, box.top() + 1);
        Drawn->addToGroup(text);
    }
}

// The chart is resized and its layout activated first so that plotArea and mapToPosition reflect
// 800×500 before the bars are rebuilt; otherwise the drawn bars could stand where the window's
// last layout put them.
QImage TParetoForm::ChartImage()
{
    QChart* chart = Chart();
    chart->resize(kChartWidth, kChartHeight);
    chart->layout()->activate();
    PlaceBars();
    QImage image(kChartWidth, kChartHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(0, 0, kChartWidth, kChartHeight);
    // mapRectToScene turns the chart's own rectangle into scene coordinates, so only the chart is
    // rendered, into the whole image.
    chart->scene()->render(&painter, area, chart->mapRectToScene(area));
    painter.end();
    return image;
}

// CentreOver places the dialog over its parent before exec blocks in the modal loop.
void TParetoForm::ShowModal()
{
    CentreOver(this, parentWidget());
    exec();
}
