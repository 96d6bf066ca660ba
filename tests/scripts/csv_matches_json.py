#!/usr/bin/env python3
"""`ormeta calc --csv`, read back with Python's csv module, holds the numbers of `calc --json`, in
either style (comma and point, semicolon and decimal comma)."""
import csv
import io
import json
import subprocess
import sys

ormeta, files = sys.argv[1], sys.argv[2:]
for path in files:
    budget = json.loads(subprocess.run([ormeta, "calc", path, "--json"], check=True, capture_output=True).stdout)
    expected = budget["inputs"] + [budget["output"]]
    for extra, separator, decimal in (([], ",", "."), (["--csv-separator", ";", "--decimal-comma"], ";", ",")):
        text = subprocess.run([ormeta, "calc", path, "--csv"] + extra, check=True, capture_output=True).stdout
        rows = list(csv.DictReader(io.StringIO(text.decode("utf-8"), newline=""), delimiter=separator))
        assert len(rows) == len(expected), (path, len(rows))
        for row, item in zip(rows, expected):
            assert row["name"] == item["name"], (path, row["name"])
            for key in ("value", "standard_uncertainty", "sensitivity", "contribution", "percent"):
                if item.get(key) is None:
                    continue
                got = float(row[key].replace(decimal, "."))
                assert got == item[key], (path, item["name"], key, got, item[key])
        output = rows[-1]
        assert float(output["coverage_factor"].replace(decimal, ".")) == budget["output"]["coverage_factor"]
        assert float(output["expanded_uncertainty"].replace(decimal, ".")) == budget["output"]["expanded_uncertainty"]
    print("same numbers:", path)
