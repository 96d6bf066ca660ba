#pragma once
// What the Pareto chart shows, before anything is drawn: the rows top down (the largest inputs, then
// the rest together as one row), each with its share and the running total of the shares, and the
// scale of the bars' axis, fitted to the largest bar rather than always 0–100 %.
#include "reports/pareto/pareto_bars.h"

#include <QColor>
#include <QString>

#include <vector>

// Inputs drawn with a bar of their own; more than one beyond these are drawn as one bar.
constexpr size_t kParetoOwnBars = 15;

struct TParetoRow {
    QString Label;
    double Percent = 0;    // share of all contributions, the bar's length
    double Cumulative = 0; // the shares of this row and those above it
    QString Mark;          // Percent as printed; "-" when there is nothing to share
    QColor Color;
    size_t Inputs = 1; // above 1: the row of the other inputs
};

struct TParetoAxis {
    double Maximum = 100; // the bars' axis runs from 0 to this, in percent
    double Step = 20;
    std::vector<double> Ticks; // 0, Step, …, Maximum
    std::vector<QString> Texts; // the ticks as printed, as many decimals as Step needs
};

struct TParetoLayout {
    std::vector<TParetoRow> Rows;
    TParetoAxis Axis;
    bool Shared = false; // some contribution is above 0: the shares and their running total mean something
};

// bars: as ParetoBars gives them, largest first.
TParetoLayout LayOutPareto(const std::vector<TParetoBar>& bars);

// An axis from 0 to a round number not below largest (percent, 0 < largest <= 100) in at most 6 steps
// of 1, 2, 2.5 or 5 times a power of ten; largest <= 0 gives 0–100 %.
TParetoAxis ParetoAxis(double largest);

// The label of the row of the other inputs, in the current language.
QString OtherInputsLabel(size_t count);
