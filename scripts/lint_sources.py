#!/usr/bin/env python3
"""Prints the sources of the dev build's compile database that a lint run
covers, one a line. With no file arguments: every source. Given changed files
(paths from the repository root): each changed source, and each source that
includes a changed header, directly or not, as Ninja recorded it at the last
build.

Usage: lint_sources.py BUILD_DIR [CHANGED_FILE...]
"""

import json
import os
import subprocess
import sys


def database_sources(build):
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as database:
        return sorted({os.path.realpath(entry["file"]) for entry in json.load(database)})


def headers_by_source(build):
    """Each source's headers from `ninja -t deps`: an object line names the
    object, the indented lines below it the files it was built from."""
    deps = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True,
                          capture_output=True, text=True).stdout
    found = {}
    files = []
    for line in deps.splitlines() + [""]:
        if line.startswith("    "):
            files.append(os.path.realpath(os.path.join(build, line.strip())))
        elif files:
            found[files[0]] = set(files[1:])
            files = []
    return found


def main(build, changed):
    sources = database_sources(build)
    if not changed:
        print("\n".join(sources))
        return
    changed = {os.path.realpath(path) for path in changed}
    headers = headers_by_source(build)
    for source in sources:
        if source in changed or headers.get(source, set()) & changed:
            print(source)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
