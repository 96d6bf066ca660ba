#pragma once
// What the Monte Carlo chart shows, before anything is drawn: the histogram of the output as a
// probability density, the GUM density over it, the GUM interval and both Monte Carlo intervals as
// vertical lines, and both axes with round ticks and their titles. Texts in the language of the moment.
#include "montecarlo/monte_carlo.h"
#include "reports/charts/chart_axis.h"

#include <QPointF>
#include <QString>

#include <string>
#include <vector>

enum class TChartInterval { Gum, Symmetric, Shortest };

struct TChartIntervalMark {
    TChartInterval Kind;
    TInterval Ends;
    QString Name;
};

struct TMonteCarloChart {
    std::vector<double> Edges;       // the histogram's bins, ascending
    std::vector<double> Densities;   // a bin's trials over all valid trials and its width
    std::vector<QPointF> GumDensity; // (y, density) across the axis; empty without a GUM result
    std::vector<TChartIntervalMark> Intervals;
    TNumberAxis X;
    TNumberAxis Y; // from 0
    QString XTitle; // "C, мг/дм3"
    QString YTitle; // "Щільність імовірності, дм³/мг"
    QString HistogramName;
    QString GumDensityName;
};

TMonteCarloChart LayOutMonteCarloChart(const TMonteCarloResult& result, const std::string& outputName,
                                       const std::string& unit);
