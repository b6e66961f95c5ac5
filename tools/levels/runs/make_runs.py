#!/usr/bin/env python3
"""Writes the eighteen runs (content/tables/run_plans.json) and the stage pools they draw from
(content/tables/run_pools.json) from the stage counts in content/tables/stage_counts.json.

Three runs per world, of rising length and reward: the first draws from the world's early stages, the
second from its middle, the third from all of it. The course's runs are scored by points, the others
by time. The last three mix every timed kind, the sorting-by-units stages included. Run it again
whenever a world gains stages; a run never asks a pool for more stages than it holds."""

import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "content", "tables")
WORLDS = ["walkers", "board", "blocks", "course", "amounts"]
MIXED = ["walkers", "board", "blocks", "amounts", "units"]
LENGTHS = [3, 5, 8]
MIXED_LENGTHS = [5, 8, 12]
REWARDS = [300, 500, 800]
MIXED_REWARDS = [1200, 1800, 2500]
POINTS, TIME = 2, 1


def main():
    with open(os.path.join(ROOT, "stage_counts.json")) as f:
        counts = {e["kind"]: e["count"] for e in json.load(f)["entries"]}
    pools, plans = [], []

    def pool(kind, first, last):
        entries = [{"stageKind": kind, "stageNumber": n, "weight": 1 + (n - 1) // 10}
                   for n in range(first, last + 1)]
        pools.append({"id": len(pools) + 1, "entries": entries})
        return pools[-1]

    for w, kind in enumerate(WORLDS):
        n = counts.get(kind, 0)
        thirds = [(1, max(1, n // 3)), (max(1, n // 3), max(1, 2 * n // 3)), (1, n)]
        for tier in range(3):
            first, last = thirds[tier]
            # A short world draws from all of its stages, so that the lengths still rise.
            if last - first + 1 < LENGTHS[tier]:
                first, last = 1, n
            p = pool(kind, first, last)
            length = min(LENGTHS[tier], len(p["entries"]))
            plans.append({"id": len(plans) + 1, "scoringType": POINTS if kind == "course" else TIME,
                          "rewardPoints": REWARDS[tier], "poolRefs": [{"poolId": p["id"], "count": length}]})
    for tier in range(3):
        refs = []
        share = MIXED_LENGTHS[tier] // len(MIXED)
        extra = MIXED_LENGTHS[tier] % len(MIXED)
        for i, kind in enumerate(MIXED):
            p = pool(kind, 1, counts.get(kind, 0))
            want = share + (1 if i < extra else 0)
            refs.append({"poolId": p["id"], "count": min(want, len(p["entries"]))})
        plans.append({"id": len(plans) + 1, "scoringType": TIME, "rewardPoints": MIXED_REWARDS[tier],
                      "poolRefs": refs})

    def write(name, entries):
        with open(os.path.join(ROOT, name), "w") as f:
            f.write('{\n  "entries": [\n')
            f.write(",\n".join("    " + json.dumps(e) for e in entries))
            f.write("\n  ]\n}\n")

    write("run_plans.json", plans)
    write("run_pools.json", pools)


if __name__ == "__main__":
    main()
