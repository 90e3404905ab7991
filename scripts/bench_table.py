#!/usr/bin/env python3
"""Reads the JSON results of the benchmark programs and prints one table:
each path, our median, the peer's median from the same run, the ratio and the
goal. Usage: bench_table.py RESULT.json...

A row whose benchmarks are missing from the results (a filtered run, or a path
with no benchmark yet) is left out of the table.
"""

import json
import sys

NS_PER_UNIT = {"ns": 1.0, "us": 1.0e3, "ms": 1.0e6, "s": 1.0e9}

# A goal is one of:
#   ("faster", x)  the peer takes at least x times as long as ours
#   ("slower", x)  ours takes at most x times as long as the peer
#   ("under", ns)  our median is under ns nanoseconds
#   ("per", ns, n) our median over n items is under ns nanoseconds
#   ("counter", name, limit, unit)
#                  our median of the counter `name` is under `limit` (None:
#                  shown with no goal), in `unit`
#   ("scaling", x) the peer takes at least x times as long per item as ours
#                  times the threads ours runs on: the last number of its
#                  name, {cores} in a name standing for the machine's count
#   None           measured beside its peer, with no goal
# A row whose peer is None stands alone: the whole game has no peer. A peer
# given as a tuple of names is the sum of their medians: a floor made of
# parts measured apart.
ROWS = [
    ("event raise, 10 listeners", "BM_RaiseToTenListeners", "BM_CallTenListenersStored",
     ("slower", 1.5)),
    ("tick dispatch, 10,000 members", "BM_TickManagerOverBehaviours",
     "BM_OwnEveryFrameCallbacks", ("faster", 1.5)),
    ("fast pool hand-out + return vs instantiate + destroy", "BM_FastPoolSpawnDespawn",
     "BM_InstantiateDestroy", ("faster", 20.0)),
    ("memory pool get + free vs a mutex free list, 1 thread",
     "BM_PoolGetFree/real_time/threads:1", "BM_MutexFreeList/real_time/threads:1",
     ("faster", 1.0)),
    ("memory pool get + free vs a mutex free list, 4 threads",
     "BM_PoolGetFree/real_time/threads:4", "BM_MutexFreeList/real_time/threads:4",
     ("faster", 1.0)),
    ("memory pool get + free vs its floor: two locked ops + the caller's pointer copy",
     "BM_PoolGetFree/real_time/threads:1",
     ("BM_TwoLockedOps/real_time/threads:1", "BM_SharedPointerCopyDrop/real_time/threads:1"),
     ("slower", 1.25)),
    ("memory pool get + free vs make_shared, 1 thread", "BM_PoolGetFree/real_time/threads:1",
     "BM_MakeSharedDrop/real_time/threads:1", None),
    ("memory pool get + free vs make_shared, 4 threads", "BM_PoolGetFree/real_time/threads:4",
     "BM_MakeSharedDrop/real_time/threads:4", None),
    ("memory pool get + free vs new + delete, 1 thread", "BM_PoolGetFree/real_time/threads:1",
     "BM_NewDelete/real_time/threads:1", None),
    ("the caller's pointer copy + drop alone vs new + delete",
     "BM_SharedPointerCopyDrop/real_time/threads:1", "BM_NewDelete/real_time/threads:1", None),
    ("process manager pass, 10,000", "BM_ManagerPass/10000", "BM_DirectUpdates/10000",
     ("per", 10.0, 10000)),
    ("process pass with churn, 10,000", "BM_ManagerPassWithChurn/10000",
     "BM_DirectUpdates/10000", None),
    ("ToStringN0, 40 digits", "BM_ToStringN0_40Digits_Scaled",
     "BM_Peer_GmpDecimalText_40Digits", ("under", 1000.0)),
    ("ToStringN0, 10 digits grouped", "BM_ToStringN0_10Digits_Grouped",
     "BM_Peer_StdLocaleGrouping_10Digits", None),
    ("ray fan batched, 50 boxes", "BM_RayFan_OursInPackets/50", "BM_RayFan_Bullet/50",
     ("under", 30000.0)),
    ("ray fan batched, 50 boxes, vs brute force", "BM_RayFan_OursInPackets/50",
     "BM_RayFan_OurBruteForce/50", ("faster", 10.0)),
    ("ray fan batched, 50 boxes, vs Bullet rayTest", "BM_RayFan_OursInPackets/50",
     "BM_RayFan_Bullet/50", ("faster", 50.0)),
    ("ray fan one ray at a time, 50 boxes, vs brute force", "BM_RayFan_Ours/50",
     "BM_RayFan_OurBruteForce/50", None),
    ("ray fan, 200 boxes, vs Bullet rayTest", "BM_RayFan_Ours/200", "BM_RayFan_Bullet/200",
     None),
    ("ray fan, 200 boxes vs 50 boxes", "BM_RayFan_Ours/200", "BM_RayFan_Ours/50", None),
    ("scene colliders fan at once, 50 boxes", "BM_RayFan_SceneCollidersAtOnce/50",
     "BM_RayFan_SceneColliders/50", None),
    ("cone rebuild, one guard, 50 boxes", "BM_ConeRebuild/50/repeats:5", None, ("under", 60000.0)),
    ("cone rebuild, 200 boxes vs 50 boxes", "BM_ConeRebuild/200/repeats:5",
     "BM_ConeRebuild/50/repeats:5", ("slower", 2.0)),
    ("cone trigger vs brute force", "BM_ConeTrigger_Ours", "BM_ConeTrigger_OurBruteForce",
     None),
    ("cone trigger, new mesh, vs brute force", "BM_ConeTrigger_OursWithNewMesh",
     "BM_ConeTrigger_OurBruteForce", ("faster", 20.0)),
    ("frame loop, 10,000 objects", "BM_FrameLoop/10000", "BM_PlainVirtualLoop/10000", None),
    ("2,000 path tweens, one frame", "BM_Advance2000PathTweens", "BM_Walk2000CurvesByHand",
     None),
    ("level frame, heaviest shipped level", "BM_LevelFrame/heaviest", None, ("under", 500000.0)),
    ("level frame, stress: 30 guards, 200 walls", "BM_LevelFrame/stress", None,
     ("under", 3000000.0)),
    ("runner start-up to the first level", "BM_RunnerStartUp/real_time", None,
     ("under", 100000000.0)),
    ("runner start-up, the runner's processor time", "BM_RunnerStartUp/real_time", None,
     ("counter", "runner_cpu_ms", None, "ms")),
    ("runner peak memory, heaviest replay", "BM_RunnerPeakMemory/heaviest/iterations:2/real_time",
     None, ("counter", "peak_mb", 64.0, "MB")),
    ("runner peak memory, stress level", "BM_RunnerPeakMemory/stress/iterations:2/real_time",
     None, ("counter", "peak_mb", None, "MB")),
    ("level 12 frame headless, vs drawn (goal: 100,000 a second)", "BM_SimulateLevel/12",
     "BM_DrawnLevel/12", ("under", 10000.0)),
    ("solver plans a second, one thread", "BM_SolverThroughput/1", None,
     ("counter", "plans_per_second", None, "plans/s")),
    ("solver plans a second, every core", "BM_SolverThroughput/{cores}", None,
     ("counter", "plans_per_second", None, "plans/s")),
    ("solver on every core vs one thread", "BM_SolverThroughput/{cores}",
     "BM_SolverThroughput/1", ("scaling", 0.75)),
]


def medians(paths):
    """The median runs by name, and the machine's processor count."""
    found = {}
    cores = 1
    for path in paths:
        with open(path, encoding="utf-8") as results:
            document = json.load(results)
            cores = document.get("context", {}).get("num_cpus", cores)
            for run in document.get("benchmarks", []):
                if run.get("aggregate_name") != "median":
                    continue
                found[run["run_name"]] = run
    return found, cores


def nanoseconds(run):
    return run["real_time"] * NS_PER_UNIT[run.get("time_unit", "ns")]


def show(ns):
    for unit, size in (("ms", 1.0e6), ("us", 1.0e3)):
        if ns >= size:
            return f"{ns / size:.2f} {unit}"
    return f"{ns:.2f} ns"


def threads_of(name):
    """The thread count a benchmark's name ends with."""
    return int(name.rsplit("/", 1)[1])


def judge(goal, ours, peer, ours_name=""):
    """Returns the ratio shown, the goal as text and whether it is met."""
    if peer is None:
        return judge_alone(goal, ours)
    if goal is None:
        return f"{peer / ours:.2f} peer/ours", "-", None
    kind = goal[0]
    if kind == "faster":
        return f"{peer / ours:.2f} peer/ours", f">= {goal[1]:g}", peer / ours >= goal[1]
    if kind == "slower":
        return f"{ours / peer:.2f} ours/peer", f"<= {goal[1]:g}", ours / peer <= goal[1]
    if kind == "under":
        return f"{peer / ours:.2f} peer/ours", f"ours < {show(goal[1])}", ours < goal[1]
    if kind == "scaling":
        threads = threads_of(ours_name)
        wanted = goal[1] * threads
        return (f"{peer / ours:.2f} peer/ours", f">= {wanted:g} ({goal[1]:g} x {threads})",
                peer / ours >= wanted)
    per_item = ours / goal[2]
    return (f"{peer / ours:.2f} peer/ours", f"< {show(goal[1])} each ({show(per_item)})",
            per_item < goal[1])


def judge_alone(goal, ours):
    """The same for a row without a peer."""
    if goal is None:
        return "-", "-", None
    if goal[0] == "under":
        return "-", f"ours < {show(goal[1])}", ours < goal[1]
    raise ValueError(f"a goal of kind {goal[0]} needs a peer")


def main(paths):
    found, cores = medians(paths)
    lines = [("path", "ours (median)", "peer (median)", "ratio", "goal", "met")]
    for label, ours_name, peer_name, goal in ROWS:
        ours_name = ours_name.format(cores=cores)
        peer_parts = () if peer_name is None else tuple(
            part.format(cores=cores)
            for part in (peer_name if isinstance(peer_name, tuple) else (peer_name,)))
        if ours_name not in found or any(part not in found for part in peer_parts):
            continue
        if goal is not None and goal[0] == "counter":
            _, counter, limit, unit = goal
            value = found[ours_name][counter]
            if limit is None:
                lines.append((label, f"{value:.1f} {unit}", "-", "-", "-", "-"))
            else:
                lines.append((label, f"{value:.1f} {unit}", "-", "-", f"ours < {limit:g} {unit}",
                              "yes" if value < limit else "NO"))
            continue
        ours = nanoseconds(found[ours_name])
        peer = sum(nanoseconds(found[part]) for part in peer_parts) if peer_parts else None
        ratio, wanted, met = judge(goal, ours, peer, ours_name)
        verdict = "-" if met is None else ("yes" if met else "NO")
        lines.append((label, show(ours), "-" if peer is None else show(peer), ratio, wanted,
                      verdict))
    widths = [max(len(line[i]) for line in lines) for i in range(len(lines[0]))]
    for index, line in enumerate(lines):
        print("  ".join(cell.ljust(width) for cell, width in zip(line, widths)).rstrip())
        if index == 0:
            print("  ".join("-" * width for width in widths))


if __name__ == "__main__":
    main(sys.argv[1:])
