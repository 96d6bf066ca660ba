#include "montecarlo/random_stream.h"

#include <array>
#include <cmath>

namespace {
constexpr int Layers = 128;
constexpr double TailStart = 3.442619855899;    // R: where the base layer's tail begins
constexpr double LayerArea = 9.91256303526217e-3; // V: the area of every layer

struct TZiggurat {
    std::array<double, Layers + 1> X;  // right edges of the layers, X[0] the base's equivalent width
    std::array<double, Layers> Ratio;  // X[i + 1] / X[i]: below it a draw is inside the layer's box
};

TZiggurat BuildZiggurat()
{
    TZiggurat z{};
    double f = std::exp(-0.5 * TailStart * TailStart);
    z.X[0] = LayerArea / f;
    z.X[1] = TailStart;
    z.X[Layers] = 0;
    for (int i = 2; i < Layers; ++i) {
        z.X[i] = std::sqrt(-2 * std::log(LayerArea / z.X[i - 1] + f));
        f = std::exp(-0.5 * z.X[i] * z.X[i]);
    }
    for (int i = 0; i < Layers; ++i)
        z.Ratio[i] = z.X[i + 1] / z.X[i];
    return z;
}

const TZiggurat Ziggurat = BuildZiggurat();

uint64_t SplitMix64(uint64_t& x)
{
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
} // namespace

TRandomStream::TRandomStream(uint64_t seed, uint64_t block)
{
    // The block number is mixed in through its own SplitMix64 output, so that neighbouring seeds and
    // neighbouring blocks give unrelated streams.
    uint64_t blockMix = block;
    uint64_t x = seed ^ SplitMix64(blockMix);
    for (uint64_t& word : State)
        word = SplitMix64(x);
}

double TRandomStream::PointInDisc(double& x, double& y)
{
    double w = 0;
    do {
        x = 2.0 * Uniform() - 1.0;
        y = 2.0 * Uniform() - 1.0;
        w = x * x + y * y;
    } while (w >= 1.0 || w == 0.0);
    return w;
}

// The common case in line, in both Normal() and the loop of Normals().
inline double TRandomStream::DrawNormal()
{
    while (true) {
        const uint64_t bits = Next();
        const double u = 2.0 * ((static_cast<double>(bits >> 11) + 0.5) * 0x1.0p-53) - 1.0;
        const auto i = static_cast<size_t>(bits & (Layers - 1)); // low bits, apart from the 53 of u
        if (std::fabs(u) < Ziggurat.Ratio[i])
            return u * Ziggurat.X[i];
        double x = 0;
        if (OutsideTheBox(u, i, x))
            return x;
    }
}

bool TRandomStream::OutsideTheBox(double u, size_t i, double& x)
{
    if (i == 0) {
        x = NormalTail(u < 0);
        return true;
    }
    // In the wedge of layer i: accept under the density.
    x = u * Ziggurat.X[i];
    const double f0 = std::exp(-0.5 * (Ziggurat.X[i] * Ziggurat.X[i] - x * x));
    const double f1 = std::exp(-0.5 * (Ziggurat.X[i + 1] * Ziggurat.X[i + 1] - x * x));
    return f1 + (f0 - f1) * Uniform() < 1.0;
}

double TRandomStream::Normal()
{
    return DrawNormal();
}

void TRandomStream::Normals(double* out, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        out[i] = DrawNormal();
}

// Beyond R, Marsaglia's tail method.
double TRandomStream::NormalTail(bool negative)
{
    double x = 0;
    double y = 0;
    do {
        x = std::log(Uniform()) / TailStart;
        y = std::log(Uniform());
    } while (-2 * y < x * x);
    return negative ? x - TailStart : TailStart - x;
}

double TRandomStream::CosineOfUniformAngle()
{
    double x = 0;
    double y = 0;
    const double w = PointInDisc(x, y);
    return (x * x - y * y) / w;
}

double TRandomStream::StudentT(double nu)
{
    // Bailey (1994): a point uniform in the unit disc gives t = U sqrt(nu (W^(-2/nu) - 1) / W).
    double u = 0;
    double v = 0;
    const double w = PointInDisc(u, v);
    return u * std::sqrt(nu * (std::exp(-2.0 / nu * std::log(w)) - 1.0) / w);
}
