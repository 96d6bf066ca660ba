#pragma once
// The random numbers of the Monte Carlo method: xoshiro256++ (Blackman and Vigna, 2019) seeded
// through SplitMix64, with our own transforms, so that a seed gives the same numbers with every
// compiler and standard library. Each block of trials has its own stream derived from the seed and
// the block's number, which makes the results independent of how blocks are spread over threads.
#include <cstddef>
#include <cstdint>

class TRandomStream {
public:
    // The stream of block `block` of a run started with `seed`.
    TRandomStream(uint64_t seed, uint64_t block);

    uint64_t Next()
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
    // Uniform on the open interval (0, 1): 53 random bits, centred in their cell.
    double Uniform() { return (static_cast<double>(Next() >> 11) + 0.5) * 0x1.0p-53; }
    // Standard normal by the ziggurat method of Marsaglia and Tsang (2000), in Doornik's form (2005)
    // with 128 layers; one 64-bit number gives both the layer and the abscissa in most draws.
    double Normal();
    // count standard normals, the numbers count calls of Normal() give, without a call for each.
    void Normals(double* out, int32_t count);
    // cos(2 pi U) for U uniform on (0, 1): the angle of a point uniform in the unit disc, doubled,
    // without a trigonometric function.
    double CosineOfUniformAngle();
    // Student's t with nu > 0 degrees of freedom, Bailey's polar method (exact for any nu).
    double StudentT(double nu);

private:
    static uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    // A point uniform in the unit disc without its centre: returns x^2 + y^2.
    double PointInDisc(double& x, double& y);

    double DrawNormal();
    // The ziggurat's rare cases: whether u in layer i, outside the layer's box, is accepted in its wedge or
    // the base's tail, giving x.
    bool OutsideTheBox(double u, size_t i, double& x);
    double NormalTail(bool negative);

    uint64_t State[4];
};
