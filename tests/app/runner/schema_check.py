"""Validates every file under an assets folder against the JSON Schema the
runner writes, with a validator of its own, and makes sure the schema still
refuses what the loader refuses: a misspelled field, an unknown component
type, an enumeration name that does not exist and a missing required
reference.

    python3 schema_check.py SCHEMA.json ASSETS_FOLDER
"""

import copy
import json
import pathlib
import sys

import jsonschema


def first_component(document, type_name):
    for entry in document["objects"]:
        for component in entry.get("components", []):
            if component["type"] == type_name:
                return component
    raise LookupError(type_name)


def main(schema_path, assets):
    schema = json.loads(pathlib.Path(schema_path).read_text())
    jsonschema.Draft7Validator.check_schema(schema)
    validator = jsonschema.Draft7Validator(schema)
    files = sorted(pathlib.Path(assets).rglob("*.json"))
    failures = []
    for path in files:
        for error in validator.iter_errors(json.loads(path.read_text())):
            failures.append(f"{path}: {'/'.join(map(str, error.path))}: {error.message}")
    if not files:
        failures.append(f"{assets}: no files to validate")

    level = json.loads((pathlib.Path(assets) / "levels/level_05.json").read_text())
    game = json.loads((pathlib.Path(assets) / "scenes/game.json").read_text())
    broken = []
    typo = copy.deepcopy(level)
    first_component(typo, "Level")["gaol"] = "typo"
    broken.append(("a misspelled field", typo))
    unknown = copy.deepcopy(level)
    unknown["objects"][0]["components"].append({"type": "Gaurd"})
    broken.append(("an unknown component type", unknown))
    config = json.loads((pathlib.Path(assets) / "data/config.json").read_text())
    first_component(config, "Config")["PlayerType"] = "Ninja"
    broken.append(("an enumeration name that does not exist", config))
    unarmed = copy.deepcopy(game)
    del first_component(unarmed, "GameController")["drawLine"]
    broken.append(("a missing required reference", unarmed))
    for what, document in broken:
        if validator.is_valid(document):
            failures.append(f"the schema accepts {what}")

    for failure in failures:
        print(failure)
    print(f"{len(files)} files checked, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
