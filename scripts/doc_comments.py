#!/usr/bin/env python3
"""Doxygen's input filter for our headers: hands Doxygen the comments we write
as its documentation, without rewriting them in its own syntax.

A run of `//` lines directly above a declaration at namespace or class scope
becomes a `///` run, which Doxygen reads as that declaration's documentation.
Comments inside function bodies stay implementation notes, and a run with a
blank line after it (a note on a group of declarations) documents nothing.
The line count is kept, so warnings point at the right lines.

Usage: doc_comments.py HEADER (the filtered text goes to standard output)
"""

import re
import sys

SCOPE = re.compile(r"\b(namespace|class|struct|union|enum)\b")
COMMENT = re.compile(r"^(\s*)//(?!/)(.*)$")


def code_of(line):
    """The line without its comment and string contents, for brace counting."""
    line = re.sub(r'"(\\.|[^"\\])*"', '""', line)
    line = re.sub(r"'(\\.|[^'\\])'", "''", line)
    return line.split("//", 1)[0]


def without_angles(text):
    """Drops template argument lists, so `template <class T> void F() {` is a
    function, not a class."""
    previous = None
    while previous != text:
        previous = text
        text = re.sub(r"<[^<>]*>", "", text)
    return text


def filtered(lines):
    scopes = []  # True for a namespace, class or enum body, False for code
    statement = ""
    out = list(lines)
    for index, line in enumerate(lines):
        comment = COMMENT.match(line)
        if comment and all(scopes):
            run_end = index + 1
            while run_end < len(lines) and COMMENT.match(lines[run_end]):
                run_end += 1
            following = lines[run_end].strip() if run_end < len(lines) else ""
            if following and not following.startswith(("#", "}")):
                out[index] = f"{comment.group(1)}///{comment.group(2)}"
            continue
        for char in code_of(line):
            if char == "{":
                scopes.append(bool(SCOPE.search(without_angles(statement))))
                statement = ""
            elif char == "}":
                if scopes:
                    scopes.pop()
                statement = ""
            elif char == ";":
                statement = ""
            else:
                statement += char
        statement += " "
    return out


def main(path):
    with open(path, encoding="utf-8") as header:
        lines = header.read().split("\n")
    sys.stdout.write("\n".join(filtered(lines)))


if __name__ == "__main__":
    main(sys.argv[1])
