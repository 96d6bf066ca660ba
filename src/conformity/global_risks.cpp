#include "conformity/global_risks.h"

#include "conformity/conformity_texts.h"
#include "conformity/measurand_distribution.h"

#include <boost/math/quadrature/gauss_kronrod.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

namespace {

// Beyond this many process standard deviations the density is below 1e-31: nothing left to integrate.
constexpr double ProcessSpan = 12;
constexpr double Infinity = std::numeric_limits<double>::infinity();

// The integral of f over [low, high] clipped to the process span, split where f has a kink or a step,
// so that each piece is smooth for the adaptive rule.
double Integral(const std::function<double(double)>& f, double low, double high, std::vector<double> breaks,
                const TProcessDistribution& process)
{
    low = std::max(low, process.Mean - ProcessSpan * process.StdDeviation);
    high = std::min(high, process.Mean + ProcessSpan * process.StdDeviation);
    if (!(low < high))
        return 0;
    breaks.push_back(low);
    breaks.push_back(high);
    std::erase_if(breaks, [&](double x) { return !(x >= low && x <= high); });
    std::sort(breaks.begin(), breaks.end());
    double sum = 0;
    for (size_t i = 0; i + 1 < breaks.size(); ++i)
        if (breaks[i] < breaks[i + 1])
            sum +=
                boost::math::quadrature::gauss_kronrod<double, 31>::integrate(f, breaks[i], breaks[i + 1], 20, 1e-12);
    return sum;
}

double ProcessDensity(const TProcessDistribution& process, double eta)
{
    const double z = (eta - process.Mean) / process.StdDeviation;
    return std::exp(-z * z / 2) / (std::sqrt(2 * std::numbers::pi) * process.StdDeviation);
}

} // namespace

TGlobalRisks GlobalRisks(const TToleranceLimits& limits, const TInterval& acceptance,
                         const TProcessDistribution& process, const TGumResult& gum)
{
    // P(accepted | eta) and its complement, each from its own tails.
    const auto rejected = [&](double eta) {
        TGumResult measured = gum;
        measured.Value = eta;
        return ProbabilityBelow(measured, acceptance.Low) + ProbabilityAbove(measured, acceptance.High);
    };
    const auto accepted = [&](double eta) { return 1 - rejected(eta); };
    const auto weighted = [&](const auto& probability) {
        return [&process, probability](double eta) { return ProcessDensity(process, eta) * probability(eta); };
    };
    const double lower = LimitsInterval(limits).Low;
    const double upper = LimitsInterval(limits).High;
    // The rectangular distribution bends P(accepted | eta) where eta is sqrt(3) u_c from an end.
    const double half = gum.Method == MethodUniform ? std::numbers::sqrt3 * gum.StdUncertainty : 0;
    const std::vector<double> breaks = {
        lower, upper, acceptance.Low - half, acceptance.Low + half, acceptance.High - half, acceptance.High + half};

    TGlobalRisks risks;
    risks.FalseAcceptance = Integral(weighted(accepted), -Infinity, lower, breaks, process) +
                            Integral(weighted(accepted), upper, Infinity, breaks, process);
    risks.FalseRejection = Integral(weighted(rejected), lower, upper, breaks, process);
    const double acceptedConforming = Integral(weighted(accepted), lower, upper, breaks, process);
    const double acceptanceProbability = risks.FalseAcceptance + acceptedConforming;
    if (!(acceptanceProbability > 0))
        throw EConformity(NoItemAcceptedText());
    risks.ConditionalFalseAcceptance = risks.FalseAcceptance / acceptanceProbability;
    return risks;
}
