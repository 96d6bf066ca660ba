#!/usr/bin/python3
"""The peer of `ormeta calc --mc` for the speed comparison: numpy's best way of doing the same work in one
process. It draws the same trials of the same two models (bench_montecarlo.cpp), evaluates them with the
arithmetic in place, and reads the probabilistically symmetric and the shortest 95 % coverage intervals
as ormeta does: np.partition puts the two tails apart and only the tails are sorted, never the whole sample.
It prints its own time from the first draw to the intervals, so that numpy's start-up is not counted.

usage: montecarlo_numpy.py mass|twenty TRIALS"""
import sys
import time

import numpy as np

P = 0.95


def mass(rng, m):
    y = rng.normal(100000, 0.050, m)
    y += rng.normal(1.234, 0.020, m)
    ra = rng.uniform(1.10, 1.30, m)
    ra -= 1.2
    rw = rng.uniform(7000, 9000, m)
    np.reciprocal(rw, out=rw)
    rr = rng.uniform(7950, 8050, m)
    np.reciprocal(rr, out=rr)
    rw -= rr
    ra *= rw
    ra += 1
    y *= ra
    y -= 100000
    return y


def twenty(rng, m):
    kinds = ["normal", "uniform", "triangular", "trapezoid", "arcsine"]
    x = {}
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
            x[i] = rng.uniform(c - 0.3, c + 0.3, m)
            x[i] += rng.uniform(-0.1, 0.1, m)
        else:
            v = rng.random(m)
            v *= 2 * np.pi
            np.sin(v, out=v)
            v *= 0.1
            x[i] = v
    obs = np.array([5.1, 5.3, 4.9, 5.0, 5.2, 5.1, 4.8, 5.0, 5.1, 5.2])
    y = rng.standard_t(obs.size - 1, m)
    y *= obs.std(ddof=1) / np.sqrt(obs.size)
    y += obs.mean()
    n = rng.normal(2, 0.05 / 1.95996, m)
    n *= rng.uniform(2.9, 3.1, m)
    n /= rng.triangular(1.45, 1.5, 1.55, m)
    y += n
    y += x[1]
    x[2] *= x[3]
    y += x[2]
    x[4] /= x[5]
    y += x[4]
    y += np.sqrt(x[6], out=x[6])
    y += np.square(x[7], out=x[7])
    x[9] /= 100
    y += np.exp(x[9], out=x[9])
    y += np.log(x[8], out=x[8])
    x[10] *= x[11]
    y += x[10]
    y += x[12]
    y += x[13]
    x[14] *= x[15]
    x[14] /= x[16]
    y += x[14]
    return y


def intervals(y):
    m = y.size
    mean = y.mean()
    u = y.std(ddof=1)
    q = int(np.floor(P * m + 0.5))
    tail = m - q
    # The tail smallest values to the front and the tail largest to the back, then those two sorted.
    y.partition((tail, q))
    low = np.sort(y[:tail])
    high = np.sort(y[q:])
    r = (m - q) // 2 if (m - q) % 2 == 0 else (m - q + 1) // 2
    best = int(np.argmin(high - low))
    return mean, u, (low[r - 1], high[r - 1]), (low[best], high[best])


def main():
    model = {"mass": mass, "twenty": twenty}[sys.argv[1]]
    m = int(sys.argv[2])
    start = time.perf_counter()
    rng = np.random.default_rng(2008)
    y = model(rng, m)
    finite = np.isfinite(y)
    if not finite.all():
        y = y[finite]
    mean, u, symmetric, shortest = intervals(y)
    seconds = time.perf_counter() - start
    print(f"{mean:.6g} {u:.6g} [{symmetric[0]:.6g}, {symmetric[1]:.6g}] [{shortest[0]:.6g}, {shortest[1]:.6g}]")
    print(f"seconds {seconds:.4f}", file=sys.stderr)


if __name__ == "__main__":
    main()
