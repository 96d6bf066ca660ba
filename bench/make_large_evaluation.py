#!/usr/bin/env python3
"""Writes an evaluation of N Type B inputs, y = x1 + x2 + ... + xN, with no correlation, as .ormj.

For timing how the window opens a large evaluation:
    bench/make_large_evaluation.py 10000 /tmp/sum10000.ormj
    /usr/bin/time -v ./build/ormeta /tmp/sum10000.ormj
"""
import json
import sys


def evaluation(n):
    inputs = [{
        "name": f"x{i}",
        "kind": "type-b",
        "unit": "",
        "description": "",
        "distribution": "uniform",
        "centre": float(i),
        "half_width": 0.01 * i,
    } for i in range(1, n + 1)]
    return {
        "format": "ormeta-evaluation",
        "version": 1,
        "evaluation": {
            "description": f"The sum of {n} inputs",
            "output": {"name": "y", "unit": "", "description": ""},
            "model": "+".join(f"x{i}" for i in range(1, n + 1)),
            "level": 0.95,
            "method": "auto",
            "inputs": inputs,
            "correlations": [],
        },
    }


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_large_evaluation.py N FILE.ormj")
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        json.dump(evaluation(int(sys.argv[1])), out, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
