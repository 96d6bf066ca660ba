// The Pareto chart: order, colours, percentages and marks of the bars; the rows and axis it draws; the
// window and the report's drawing.
#include "reports/pareto/TParetoForm.h"
#include "reports/pareto/pareto_bars.h"
#include "reports/pareto/pareto_layout.h"
#include "reports/pareto/pareto_painter.h"
#include "report_test_support.h"
#include "text/number_format.h"

#include "text/language.h"

#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// An input of a given kind with its sensitivity and standard uncertainty.
struct Input {
    // Any kind other than 'A', 'B' or 'G' falls to the nested branch, so 'N' is used only by
    // convention.
    char Kind; // 'A', 'B', 'N' (nested), 'G' (calibration)
    std::string Name;
    double Sensitivity;
    double Uncertainty;
};

std::unique_ptr<TOrmetaCalc> Evaluation(const std::vector<Input>& inputs)
{
    auto calc = std::make_unique<TOrmetaCalc>();
    for (const auto& in : inputs) {
        // The same three fields are set whichever list the record goes to; emplace_back returns
        // the new pointer, which fill receives dereferenced.
        auto fill = [&](TOrmetaInput& record) {
            record.Name = in.Name;
            record.Sensitivity = in.Sensitivity;
            record.StdUncertainty = in.Uncertainty;
        };
        switch (in.Kind) {
        case 'A':
            fill(*calc->TypeA.emplace_back(std::make_unique<TOrmetaTypeA>()));
            break;
        case 'B':
            fill(*calc->TypeB.emplace_back(std::make_unique<TOrmetaTypeB>()));
            break;
        case 'G':
            fill(*calc->TypeG.emplace_back(std::make_unique<TOrmetaTypeG>()));
            break;
        default: {
            // A nested evaluation keeps its name as OutputName and its uncertainty as
            // CombinedUncertainty rather than StdUncertainty.
            auto& nested = *calc->Nested.emplace_back(std::make_unique<TOrmetaCalc>());
            nested.OutputName = in.Name;
            nested.Sensitivity = in.Sensitivity;
            nested.CombinedUncertainty = in.Uncertainty;
        }
        }
    }
    return calc;
}

// Adds up |sensitivity × uncertainty| over all inputs: in the "largest first" case 1 + 3 + 4 + 2 =
// 10, so g's 4 is 40 %.
double Total(const std::vector<Input>& inputs)
{
    double total = 0;
    for (const auto& in : inputs)
        total += std::fabs(in.Sensitivity * in.Uncertainty);
    return total;
}

TEST(ParetoBars, OrderPercentagesAndMarks)
{
    struct Case {
        const char* What;
        std::vector<Input> Inputs;
        QStringList Labels;
        std::vector<double> Values;
        QStringList Marks;
    };
    // In "a zero contribution" the total is 0 + 3 + 6 = 9, giving y 66.7 % and x 33.3 %; with a
    // total of 0 every bar is 0 and its mark is "-".
    const std::vector<Case> cases = {
        {"no inputs", {}, {}, {}, {}},
        {"a single input", {{'B', "x", 2, 0.5}}, {u"x"_s}, {100}, {u"100.0 %"_s}},
        {"largest first, negative sensitivities count by size",
         {{'A', "a", 1, 1}, {'B', "b", -3, 1}, {'G', "g", 1, 4}, {'N', "n", 2, 1}},
         {u"g"_s, u"b"_s, u"n"_s, u"a"_s},
         {40, 30, 20, 10},
         {u"40.0 %"_s, u"30.0 %"_s, u"20.0 %"_s, u"10.0 %"_s}},
        {"equal contributions keep the input order A, B, nested, calibration",
         {{'G', "g", 1, 1}, {'N', "n", 1, 1}, {'B', "b", 1, 1}, {'A', "a", 1, 1}},
         {u"a"_s, u"b"_s, u"n"_s, u"g"_s},
         {25, 25, 25, 25},
         {u"25.0 %"_s, u"25.0 %"_s, u"25.0 %"_s, u"25.0 %"_s}},
        {"a zero contribution gets a bar of 0 at the end",
         {{'A', "zero", 0, 1}, {'A', "x", 1, 3}, {'B', "y", 1, 6}},
         {u"y"_s, u"x"_s, u"zero"_s},
         {200.0 / 3, 100.0 / 3, 0},
         {u"66.7 %"_s, u"33.3 %"_s, u"0.0 %"_s}},
        {"all contributions 0: no division, bars of 0 marked -",
         {{'A', "a", 0, 1}, {'B', "b", 1, 0}},
         {u"a"_s, u"b"_s},
         {0, 0},
         {u"-"_s, u"-"_s}},
    };
    SetRegionalSeparators({".", ","});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const auto calc = Evaluation(c.Inputs);
        // The total is passed in rather than computed, and each bar's Value is its contribution as
        // a percentage of it.
        const auto bars = ParetoBars(*calc, Total(c.Inputs));
        ASSERT_EQ(bars.size(), c.Values.size());
        for (size_t i = 0; i < bars.size(); ++i) {
            EXPECT_EQ(bars[i].Label, c.Labels[static_cast<qsizetype>(i)]);
            EXPECT_NEAR(bars[i].Value, c.Values[i], 1e-9);
            EXPECT_EQ(bars[i].Mark, c.Marks[static_cast<qsizetype>(i)]);
            // The colour follows the bar's position after sorting, not the input it shows.
            EXPECT_EQ(bars[i].Color, ParetoBarColor(static_cast<int>(i)));
        }
    }
}

TEST(ParetoBars, MarksUseTheRegionalSeparator)
{
    SetRegionalSeparators({",", " "});
    const auto calc = Evaluation({{'A', "a", 1, 1}, {'A', "b", 1, 2}});
    // With a total of 3, b's contribution of 2 is 66.7 %, which must print with the comma set
    // above.
    const auto bars = ParetoBars(*calc, 3);
    // The separators are restored before the assertion, so a failing ASSERT_EQ cannot leave the
    // comma set for later tests.
    SetRegionalSeparators({".", ","});
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].Mark, u"66,7 %"_s);
}

TEST(ParetoBars, ColoursByPositionAndWholeNames)
{
    // The first six colours, one per position from the largest bar down.
    const std::vector<QColor> first = {{16, 114, 85},   {135, 177, 222}, {254, 240, 103},
                                       {117, 47, 240}, {236, 110, 121}, {99, 173, 2}};
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(ParetoBarColor(static_cast<int>(i)), first[i]) << i;

    // A long Cyrillic name must reach the label whole, not shortened.
    const std::string name60 = "Вологість_повітря_у_приміщенні_лабораторії_під_час_вимірювання";
    const auto calc = Evaluation({{'A', name60, 1, 1}});
    const auto bars = ParetoBars(*calc, 1);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].Label, QString::fromStdString(name60));
}

// n inputs named x1…xn, the contribution of xi being weights[i] (1 when weights is short).
std::unique_ptr<TOrmetaCalc> Weighted(size_t n, const std::vector<double>& weights)
{
    // Sensitivity is 1 throughout, so each input's contribution is just its weight.
    std::vector<Input> inputs;
    for (size_t i = 0; i < n; ++i)
        inputs.push_back({'B', "x" + std::to_string(i + 1), 1, i < weights.size() ? weights[i] : 1});
    return Evaluation(inputs);
}

// At most 15 inputs get a row of their own and the rest share one, unless that would be a single
// input: 16 inputs get 16 rows, 40 equal ones get 15 and one row of the other 25 at 25 × 2.5 =
// 62.5 %, and in "one large input" the other 5 hold 5 of 1019, i.e. 500/1019 %.
TEST(ParetoLayout, RowsOtherInputsAndRunningTotal)
{
    struct Case {
        const char* What;
        size_t Inputs;
        std::vector<double> Weights;
        size_t Rows;
        size_t Others;        // inputs in the last row
        QString LastLabel;
        double LastPercent;
        // The axis rounds the largest row up: 62.5 gives 80, 6.25 and 6.67 give 8, and with {2, 3,
        // 3} the 37.5 % rows give 40.
        double Maximum;       // of the bars' axis
        bool Shared;
    };
    const std::vector<Case> cases = {
        {"no inputs", 0, {}, 0, 0, {}, 0, 100, false},
        {"one input", 1, {}, 1, 1, u"x1"_s, 100, 100, true},
        {"15 inputs: a bar each", 15, {}, 15, 1, u"x15"_s, 100.0 / 15, 8, true},
        {"16 inputs: a bar each rather than one other", 16, {}, 16, 1, u"x16"_s, 100.0 / 16, 8, true},
        {"40 equal inputs: 15 and the other 25", 40, {}, 16, 25, u"The other 25 inputs"_s, 62.5, 80, true},
        {"ties keep the input order", 3, {2, 3, 3}, 3, 1, u"x1"_s, 25, 40, true},
        {"zero contributions: bars of 0, no running total", 17, std::vector<double>(17, 0), 16, 2,
         u"The other 2 inputs"_s, 0, 100, false},
        {"one large input among small ones", 20, {1000}, 16, 5, u"The other 5 inputs"_s, 500.0 / 1019, 100,
         true},
    };
    SetCurrentLanguage(TLanguage::English);
    SetRegionalSeparators({".", ","});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const auto model = Weighted(c.Inputs, c.Weights);
        double total = 0;
        for (const auto& bar : ParetoBars(*model, 1))
            total += bar.Value;
        // The layout is built from bars whose total is their own summed values.
        const TParetoLayout layout = LayOutPareto(ParetoBars(*model, total));
        ASSERT_EQ(layout.Rows.size(), c.Rows);
        EXPECT_EQ(layout.Shared, c.Shared);
        EXPECT_DOUBLE_EQ(layout.Axis.Maximum, c.Maximum);
        if (c.Rows == 0)
            continue;
        const TParetoRow& last = layout.Rows.back();
        EXPECT_EQ(last.Inputs, c.Others);
        EXPECT_EQ(last.Label, c.LastLabel);
        EXPECT_NEAR(last.Percent, c.LastPercent, 1e-9);
        // The running total ends at 100 whenever it is drawn; with all contributions zero it is
        // not, and stays 0.
        EXPECT_NEAR(last.Cumulative, c.Shared ? 100 : 0, 1e-9);
        double running = 0;
        for (const auto& row : layout.Rows) {
            running += row.Percent;
            EXPECT_NEAR(row.Cumulative, running, 1e-9);
            // No row may stand taller than the axis.
            EXPECT_LE(row.Percent, layout.Axis.Maximum);
        }
    }
    // x2 and x3 tie at 3 of 8, so they keep their input order ahead of x1.
    const auto ties = LayOutPareto(ParetoBars(*Weighted(3, {2, 3, 3}), 8));
    EXPECT_EQ(ties.Rows[0].Label, u"x2"_s);
    EXPECT_EQ(ties.Rows[1].Label, u"x3"_s);
    SetCurrentLanguage(TLanguage::Ukrainian);
}

TEST(ParetoLayout, TheOtherInputsInEachLanguage)
{
    const std::vector<std::pair<TLanguage, QString>> cases = {
        {TLanguage::Ukrainian, u"Інші вхідні величини (25)"_s},
        {TLanguage::Russian, u"Остальные входные величины (25)"_s},
        {TLanguage::English, u"The other 25 inputs"_s}};
    for (const auto& [language, text] : cases) {
        SetCurrentLanguage(language);
        // The count stands inside the text in a different place in each language.
        EXPECT_EQ(OtherInputsLabel(25), text);
    }
    // The loop ends on English, so Ukrainian is set back.
    SetCurrentLanguage(TLanguage::Ukrainian);
}

// The bars' axis ends at a round number just above the largest bar, not always at 100 %.
TEST(ParetoLayout, AxisFitsTheLargestBar)
{
    struct Case {
        double Largest;
        double Maximum;
        QStringList Texts;
    };
    const std::vector<Case> cases = {
        {100, 100, {u"0"_s, u"20"_s, u"40"_s, u"60"_s, u"80"_s, u"100"_s}},
        {62.5, 80, {u"0"_s, u"20"_s, u"40"_s, u"60"_s, u"80"_s}},
        {60, 60, {u"0"_s, u"10"_s, u"20"_s, u"30"_s, u"40"_s, u"50"_s, u"60"_s}},
        {12.3, 12.5, {u"0.0"_s, u"2.5"_s, u"5.0"_s, u"7.5"_s, u"10.0"_s, u"12.5"_s}},
        {6.25, 8, {u"0"_s, u"2"_s, u"4"_s, u"6"_s, u"8"_s}},
        {0.04, 0.04, {u"0.00"_s, u"0.01"_s, u"0.02"_s, u"0.03"_s, u"0.04"_s}},
        {0, 100, {u"0"_s, u"20"_s, u"40"_s, u"60"_s, u"80"_s, u"100"_s}},
    };
    SetRegionalSeparators({".", ","});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Largest);
        // A value already round ends the axis itself (100, 60, 0.04); others rise to the next
        // round step, e.g. 12.3 to 12.5 in steps of 2.5; a largest bar of 0 gives the full 0 to
        // 100 axis.
        const TParetoAxis axis = ParetoAxis(c.Largest);
        EXPECT_NEAR(axis.Maximum, c.Maximum, 1e-12);
        EXPECT_EQ(QStringList(axis.Texts.begin(), axis.Texts.end()), c.Texts);
        // The last tick falls on the axis's maximum.
        EXPECT_NEAR(axis.Ticks.back(), axis.Maximum, 1e-12);
    }
}

// The report's drawing grows with its rows up to a height that fits the landscape page; the window
// paints the same rows at its own size.
TEST(ParetoForm, WindowAndReportDrawTheSameRows)
{
    // Three rows give a height of 240; 10 rows already reach 460, and 40 rows stay at that height
    // on the landscape page, always 960 wide.
    const std::vector<std::pair<size_t, double>> heights = {{3, 240}, {10, 460}, {40, 460}};
    for (const auto& [n, height] : heights) {
        const auto drawing = ParetoDrawing(LayOutPareto(ParetoBars(*Weighted(n, {}), static_cast<double>(n))));
        EXPECT_EQ(drawing->Size, QSizeF(960, height)) << n;
        QImage image(drawing->Size.toSize(), QImage::Format_RGB32);
        QPainter painter(&image);
        drawing->Paint(painter);
        painter.end();
        // A white corner shows the drawing paints its own background.
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    }

    TParetoForm form;
    // The form has no rows until FillParetoChart is called.
    EXPECT_TRUE(form.Layout().Rows.empty()); // empty until the first calculation
    // The close button is looked up by its object name and must be the form's default button.
    const auto* close = form.findChild<QPushButton*>(u"Button1"_s);
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isDefault());
    const auto calc = Weighted(20, {});
    form.FillParetoChart(*calc, 20);
    // 20 equal inputs give kParetoOwnBars rows of their own plus one for the remaining 5.
    EXPECT_EQ(form.Layout().Rows.size(), kParetoOwnBars + 1);
    EXPECT_EQ(form.Layout().Rows.back().Inputs, 5u);
    auto* chart = form.findChild<QWidget*>(u"Chart1"_s);
    ASSERT_NE(chart, nullptr);
    // grab renders the chart widget as it stands, and its corner must come out white like the
    // report's drawing.
    const QImage shown = chart->grab().toImage();
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::white));
}

} // namespace
