#pragma once
// The random numbers of the Monte Carlo method: xoshiro256++ (Blackman and Vigna, 2019) seeded
// through SplitMix64, with our own transforms, so that a seed gives the same numbers with every
// compiler and standard library. Each block of trials has its own stream derived from the seed and
// the block's number, which makes the results independent of how blocks are spread over threads.
#include <cstdint>

class TRandomStream {
public:
    // The stream of block `block` of a run started with `seed`.
    TRandomStream(uint64_t seed, uint64_t block);

    uint64_t Next();
    // Uniform on the open interval (0, 1): 53 random bits, centred in their cell.
    double Uniform();
    // Standard normal, Box-Muller (JCGM 101 C.4); the second value of a pair is kept for the next call.
    double Normal();
    // Student's t with nu > 0 degrees of freedom, Bailey's polar method (exact for any nu).
    double StudentT(double nu);

private:
    uint64_t State[4];
    double Spare = 0;
    bool HasSpare = false;
};
