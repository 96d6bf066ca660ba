#include "montecarlo/random_stream.h"

#include <cmath>
#include <numbers>

namespace {
uint64_t SplitMix64(uint64_t& x)
{
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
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

uint64_t TRandomStream::Next()
{
    const uint64_t result = RotateLeft(State[0] + State[3], 23) + State[0];
    const uint64_t t = State[1] << 17;
    State[2] ^= State[0];
    State[3] ^= State[1];
    State[1] ^= State[2];
    State[0] ^= State[3];
    State[2] ^= t;
    State[3] = RotateLeft(State[3], 45);
    return result;
}

double TRandomStream::Uniform()
{
    return (static_cast<double>(Next() >> 11) + 0.5) * 0x1.0p-53;
}

double TRandomStream::Normal()
{
    if (HasSpare) {
        HasSpare = false;
        return Spare;
    }
    const double radius = std::sqrt(-2.0 * std::log(Uniform()));
    const double angle = 2.0 * std::numbers::pi * Uniform();
    Spare = radius * std::sin(angle);
    HasSpare = true;
    return radius * std::cos(angle);
}

double TRandomStream::StudentT(double nu)
{
    // Bailey (1994): a point uniform in the unit disc gives t = U sqrt(nu (W^(-2/nu) - 1) / W).
    double u = 0;
    double w = 0;
    do {
        u = 2.0 * Uniform() - 1.0;
        const double v = 2.0 * Uniform() - 1.0;
        w = u * u + v * v;
    } while (w >= 1.0);
    return u * std::sqrt(nu * (std::pow(w, -2.0 / nu) - 1.0) / w);
}
