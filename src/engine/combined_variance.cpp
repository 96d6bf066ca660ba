#include "engine/combined_variance.h"

#include "engine/correlation_check.h"

#include "model/input_order.h"
#include "model/list_operations.h"

#include <array>
#include <vector>

double CombinedVariance(const TOrmetaCalc& calc)
{
    std::vector<double> contribution;
    for (const InputView& input : InputsInOrder(calc))
        contribution.push_back(input.Sensitivity() * input.StdUncertainty());

    double v = 0;
    for (double y : contribution)
        v = v + y * y;

    // Where each input-order group ends: Type A, Type B, nested, calibration.
    const size_t a = CountTypeA(calc);
    const size_t b = a + CountTypeB(calc);
    const size_t n = b + CountNested(calc);
    const std::array<size_t, 4> groupEnd{a, b, n, contribution.size()};
    // A zero coefficient adds nothing, and skipping it keeps 2·y_i·y_j from overflowing into 0·∞.
    const auto pair = [&](size_t i, size_t j) {
        if (const double r = CorrelationOf(calc.Correlation, i, j); r != 0)
            v = v + 2 * contribution[i] * contribution[j] * r;
    };
    // Without coefficients every pair term is 0 and adding it changes nothing: n² steps saved.
    if (calc.Correlation.empty())
        return v;
    size_t groupStart = 0;
    for (size_t end : groupEnd) {
        for (size_t i = groupStart; i < end; ++i)
            for (size_t j = i + 1; j < end; ++j)
                pair(i, j);
        for (size_t i = groupStart; i < end; ++i)
            for (size_t j = end; j < contribution.size(); ++j)
                pair(i, j);
        groupStart = end;
    }
    return v;
}
