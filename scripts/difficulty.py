#!/usr/bin/env python3
"""Runs the solver on every level of a scene for a few seeds and writes the
median of the plans it tried before its first win into a column of the
levels' README table. Usage:
  difficulty.py SOLVER SCENE README "SEED..." SECONDS
"""

import re
import statistics
import subprocess
import sys

COLUMN = "Plans to a win"
SUMMARY = re.compile(r"^# (solved|not solved): level (\d+), (\d+) plans", re.MULTILINE)


def plans_to_win(solver, scene, level, seed, seconds):
    """The plans tried before the first win, and whether there was one."""
    run = subprocess.run(
        [solver, scene, "--level", str(level), "--seed", str(seed), "--seconds", str(seconds),
         "--out", "/dev/null"],
        capture_output=True, text=True, check=False)
    found = SUMMARY.search(run.stdout)
    if found is None:
        raise SystemExit(f"level {level}, seed {seed}: the solver said\n{run.stdout}{run.stderr}")
    return int(found.group(3)), found.group(1) == "solved"


def figure(runs):
    """The median over the seeds; a median that fell on an unsolved run is
    a lower bound."""
    plans = statistics.median_low(sorted(tried for tried, _ in runs))
    solved = all(won for tried, won in runs if tried <= plans)
    return f"{plans}" if solved else f"> {plans}"


def rewrite(readme, figures):
    """The README with the table's column set to `figures` by level."""
    lines = readme.split("\n")
    header = next(i for i, line in enumerate(lines) if line.startswith("| Level"))
    cells = [cell.strip() for cell in lines[header].strip("|").split("|")]
    if COLUMN not in cells:
        cells.insert(1, COLUMN)
        lines[header] = "| " + " | ".join(cells) + " |"
        rule = [cell.strip() for cell in lines[header + 1].strip("|").split("|")]
        rule.insert(1, "-" * len(COLUMN))
        lines[header + 1] = "|" + "|".join(rule) + "|"
        for i in range(header + 2, len(lines)):
            if not lines[i].startswith("|"):
                break
            row = lines[i].strip("|").split("|")
            row.insert(1, " ")
            lines[i] = "|" + "|".join(row) + "|"
    column = cells.index(COLUMN)
    for i in range(header + 2, len(lines)):
        if not lines[i].startswith("|"):
            break
        row = lines[i].strip("|").split("|")
        level = int(row[0])
        if level in figures:
            row[column] = f" {figures[level]} "
        lines[i] = "|" + "|".join(row) + "|"
    return "\n".join(lines)


def main(solver, scene, readme_path, seeds, seconds):
    with open(readme_path, encoding="utf-8") as readme:
        text = readme.read()
    levels = [int(level) for level in re.findall(r"^\| (\d+) \|", text, re.MULTILINE)]
    figures = {}
    for level in levels:
        runs = [plans_to_win(solver, scene, level, int(seed), seconds) for seed in seeds.split()]
        figures[level] = figure(runs)
        print(f"level {level:2}: {figures[level]} plans to a win "
              f"({', '.join(str(tried) + ('' if won else ' unsolved') for tried, won in runs)})",
              flush=True)
    with open(readme_path, "w", encoding="utf-8") as readme:
        readme.write(rewrite(text, figures))


if __name__ == "__main__":
    main(*sys.argv[1:])
