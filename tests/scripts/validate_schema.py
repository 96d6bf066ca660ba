#!/usr/bin/env python3
"""The shipped .ormj examples, and one the program writes for an evaluation of every input kind, obey
docs/ormeta-evaluation.schema.json: the schema is what a laboratory's own scripts are written against."""
import glob
import json
import sys

import jsonschema

root = sys.argv[1]
files = sys.argv[2:] + sorted(glob.glob(root + "/examples/*.ormj"))
schema = json.load(open(root + "/docs/ormeta-evaluation.schema.json", encoding="utf-8"))
jsonschema.Draft202012Validator.check_schema(schema)
for path in files:
    jsonschema.validate(json.load(open(path, encoding="utf-8")), schema, cls=jsonschema.Draft202012Validator)
    print("valid:", path)
if not files:
    sys.exit("no .ormj files found under " + root)
