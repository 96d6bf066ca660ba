#!/usr/bin/python3
"""The peer of `ormeta calc --mc` for the speed comparison: a vectorised numpy program that draws the same
trials of the same two models (bench_montecarlo.cpp), evaluates them, sorts the sample and reads the
probabilistically symmetric and the shortest 95 % coverage intervals.

usage: montecarlo_numpy.py mass|twenty TRIALS"""
import sys

import numpy as np

P = 0.95


def mass(rng, m):
    mrc = rng.normal(100000, 0.050, m)
    dmrc = rng.normal(1.234, 0.020, m)
    ra = rng.uniform(1.10, 1.30, m)
    rw = rng.uniform(7000, 9000, m)
    rr = rng.uniform(7950, 8050, m)
    return (mrc + dmrc) * (1 + (ra - 1.2) * (1 / rw - 1 / rr)) - 100000


def twenty(rng, m):
    x = {}
    kinds = ["normal", "uniform", "triangular", "trapezoid", "arcsine"]
    for i in range(1, 17):
        kind = kinds[i % 5]
        c = 10 + i
        if kind == "normal":
            x[i] = rng.normal(c, 0.2 / 1.95996, m)
        elif kind == "uniform":
            x[i] = rng.uniform(c - 0.2, c + 0.2, m)
        elif kind == "triangular":
            x[i] = rng.triangular(c - 0.2, c, c + 0.2, m)
        elif kind == "trapezoid":
            x[i] = c + rng.uniform(-0.3, 0.3, m) + rng.uniform(-0.1, 0.1, m)
        else:
            x[i] = 0.1 * np.sin(2 * np.pi * rng.random(m))
    obs = np.array([5.1, 5.3, 4.9, 5.0, 5.2, 5.1, 4.8, 5.0, 5.1, 5.2])
    a1 = obs.mean() + obs.std(ddof=1) / np.sqrt(obs.size) * rng.standard_t(obs.size - 1, m)
    n = rng.normal(2, 0.05 / 1.95996, m) * rng.uniform(2.9, 3.1, m) / rng.triangular(1.45, 1.5, 1.55, m)
    return (x[1] + x[2] * x[3] + x[4] / x[5] + np.sqrt(x[6]) + x[7] ** 2 + np.exp(x[9] / 100) + np.log(x[8])
            + x[10] * x[11] + x[12] + x[13] + x[14] * x[15] / x[16] + a1 + n)


def main():
    model = {"mass": mass, "twenty": twenty}[sys.argv[1]]
    m = int(sys.argv[2])
    rng = np.random.default_rng(2008)
    y = model(rng, m)
    y = y[np.isfinite(y)]
    mean = y.mean()
    u = y.std(ddof=1)
    y.sort()
    q = int(np.floor(P * y.size + 0.5))
    r = (y.size - q) // 2 if (y.size - q) % 2 == 0 else (y.size - q + 1) // 2
    best = int(np.argmin(y[q:] - y[:y.size - q]))
    print(f"{mean:.6g} {u:.6g} [{y[r - 1]:.6g}, {y[r - 1 + q]:.6g}] [{y[best]:.6g}, {y[best + q]:.6g}]")


if __name__ == "__main__":
    main()
