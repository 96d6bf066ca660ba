#!/usr/bin/python3
"""The peer of `ormeta calc --mc` for the speed comparison: numpy's best way of doing the same work in one
process. It draws the same trials of the same two models (bench_montecarlo.cpp) into arrays it allocates
once (the generators' out= forms, scaled in place), evaluates them with the arithmetic in place, and reads
the estimate, the standard uncertainty (one dot product of the deviations) and the probabilistically
symmetric and the shortest 95 % coverage intervals as ormeta does: np.partition puts the two tails apart
and only the tails are sorted, in place, never the whole sample. It prints its own wall and CPU time from
the first draw to the intervals, so that numpy's start-up is not counted.

usage: montecarlo_numpy.py mass|twenty TRIALS"""
import sys
import time

import numpy as np

P = 0.95


def normal(rng, mean, sd, out):
    rng.standard_normal(out=out)
    out *= sd
    out += mean
    return out


def uniform(rng, low, high, out):
    rng.random(out=out)
    out *= high - low
    out += low
    return out


def mass(rng, m):
    y = normal(rng, 100000, 0.050, np.empty(m))
    a = normal(rng, 1.234, 0.020, np.empty(m))
    y += a
    uniform(rng, 1.10, 1.30, a)
    a -= 1.2
    rw = uniform(rng, 7000, 9000, np.empty(m))
    np.reciprocal(rw, out=rw)
    rr = uniform(rng, 7950, 8050, np.empty(m))
    np.reciprocal(rr, out=rr)
    rw -= rr
    a *= rw
    a += 1
    y *= a
    y -= 100000
    return y, a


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
    return y, x[1]


def intervals(y, spare):
    m = y.size
    mean = y.mean()
    deviations = np.subtract(y, mean, out=spare[:m])
    u = np.sqrt(np.dot(deviations, deviations) / (m - 1))
    q = int(np.floor(P * m + 0.5))
    tail = m - q
    # The tail smallest values to the front and the tail largest to the back, then those two sorted.
    y.partition((tail, q))
    low = y[:tail]
    low.sort()
    high = y[q:]
    high.sort()
    r = (m - q) // 2 if (m - q) % 2 == 0 else (m - q + 1) // 2
    best = int(np.argmin(high - low))
    return mean, u, (low[r - 1], high[r - 1]), (low[best], high[best])


def main():
    model = {"mass": mass, "twenty": twenty}[sys.argv[1]]
    m = int(sys.argv[2])
    start = time.perf_counter()
    cpu = time.process_time()
    rng = np.random.default_rng(2008)
    y, spare = model(rng, m)  # spare: an array of m the model no longer needs
    finite = np.isfinite(y)
    if not finite.all():
        y = y[finite]
    mean, u, symmetric, shortest = intervals(y, spare)
    seconds = time.perf_counter() - start
    cpu = time.process_time() - cpu
    print(f"{mean:.6g} {u:.6g} [{symmetric[0]:.6g}, {symmetric[1]:.6g}] [{shortest[0]:.6g}, {shortest[1]:.6g}]")
    print(f"seconds {seconds:.4f} cpu {cpu:.4f}", file=sys.stderr)


if __name__ == "__main__":
    main()
