#pragma once
// Numeric chart axes with round ticks (1, 2, 2.5 or 5 times a power of ten) whose printed numbers all
// differ. Where the numbers share their leading digits (1234567.80, 1234567.81, …) or are very large
// or very small, the axis prints them shifted and scaled and names the shift once, "×10⁻³ + 1234567.8",
// as plotting programs do: the value is the printed number times the scale plus the offset.
#include <QString>

#include <vector>

// The smallest round step that covers span in at most mostSteps steps; span > 0.
double RoundStep(double span, int mostSteps);
// The decimals a multiple of step needs: 0 for 20, 1 for 2.5, 2 for 0.05.
int StepDecimals(double step);

struct TNumberAxis {
    double Low = 0; // the axis's ends, in the data's units
    double High = 1;
    std::vector<double> Ticks;  // round values from Low to High
    std::vector<QString> Texts; // the ticks as printed: (tick − offset) / scale, regional separator
    QString Shift;              // "×10⁻³ + 1234567.8", "×10⁵" or empty when the plain numbers serve
};

// An axis from low to high (widened around a single value) with at most mostSteps + 1 ticks.
TNumberAxis NumberAxis(double low, double high, int mostSteps);
