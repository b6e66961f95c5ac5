#!/usr/bin/env python3
"""Remakes the walker stages: the pieces (pieces.py), one stage prefab per design of stages.py, the
stage records with their medal times, the stage names in four languages, and the list of stage
prefabs in the shared stage scene. The solution scripts and medal times come from the solver
(walker_levels), which plays each design in the real game: run it after this, then this again with
--times to take its measured times into the records."""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import pieces  # noqa: E402
from pieces import CONTENT, PIECES, write  # noqa: E402
import stages  # noqa: E402

TIMES = os.path.join(os.path.dirname(__file__), "times.json")


def ref(piece, name=None, position=(0, 0, 0), rotation=None, override=None, scale=None):
    n = {"prefab": PIECES + "/" + piece}
    if name:
        n["name"] = name
    n["position"] = [round(v, 3) for v in position] + ([0] if len(position) == 2 else [])
    if rotation:
        n["rotation"] = list(rotation)
    if scale:
        n["scale"] = list(scale)
    if override:
        n["override"] = override
    return n


def block(x0, x1, y0, y1, tint=None):
    w, h = x1 - x0, y1 - y0
    o = {"BoxCollider2D.size": [w, h], "Visual/MeshRenderer.size": [w, h, 1.6]}
    if tint:
        o["Visual/MeshRenderer.tint"] = tint
    return ref("block", position=((x0 + x1) / 2, (y0 + y1) / 2), override=o)


WALKER_LOOKS = {"plain": "Walker", "grabber": "WalkerGrabber", "bully": "WalkerBully", "dozer": "WalkerDozer",
                "seeker": "WalkerSeeker"}


def write_lines(key, entries):
    """A table with one entry a line, as the shared tables are kept (so that merges stay small)."""
    lines = ",\n".join("    " + json.dumps(e, ensure_ascii=False) for e in entries)
    with open(os.path.join(CONTENT, key + ".json"), "w", encoding="utf-8") as f:
        f.write('{\n  "entries": [\n' + lines + "\n  ]\n}\n")


def build(design):
    out = [ref("setting")]
    for item in design["items"]:
        kind, args = item[0], item[1:]
        if kind == "floor":  # x0, x1, top
            x0, x1, top = args
            out.append(block(x0, x1, top - 1.0, top))
        elif kind == "box":  # x0, x1, y0, y1
            out.append(block(*args))
        elif kind == "ramp":  # centre x, centre y, length, angle in degrees (down to the left: positive)
            x, y, length, angle = args
            r = block(x - length / 2, x + length / 2, y - 0.15, y + 0.15, tint="#B07A48")
            r["rotation"] = [0, 0, angle]
            out.append(r)
        elif kind == "lead":
            out.append(ref("lead", position=args[:2]))
        elif kind == "runner":
            out.append(ref("runner", position=args[:2]))
        elif kind == "walker":  # look, x, y, kind
            look, x, y, k = args
            out.append(ref("walker_" + look, position=(x, y), override={"WalkerCharacterB.kind": k}))
        elif kind == "visitor":
            out.append(ref("visitor", position=args[:2]))
        elif kind == "friend":  # look, x, y
            out.append(ref("friend_" + args[0], position=args[1:3]))
        elif kind == "sand_heap" and len(args) > 2:  # x, y, grains
            out.append(ref(kind, position=args[:2], override={"DebrisBurstSpawner.count": args[2]}))
        elif kind in ("spikes", "flame", "boulder", "bubble", "crate", "paper_wall", "cushion", "sand_heap"):
            out.append(ref(kind, position=args[:2]))
        elif kind == "launcher":  # x, y, facing (-1 left, +1 right)
            x, y, facing = args
            out.append(ref("launcher", position=(x, y), rotation=(0, 180, 0) if facing > 0 else None))
        elif kind == "hatch":  # a trap door in the air with what it holds on top: x, y, held piece
            x, y, held = args
            out.append(ref("trapdoor", position=(x, y)))
            if held == "launcher_right":
                out.append(ref("launcher", position=(x + 0.3, y), rotation=(0, 180, 0)))
            else:
                out.append(ref(held, position=(x + 0.3, y + (0.5 if held == "boulder" else 0.35))))
        elif kind in ("trapdoor", "bars", "bridge"):  # x, y
            out.append(ref(kind, position=args[:2]))
        elif kind == "piece":  # any piece: name, x, y, and optionally overrides and a yaw
            piece, x, y = args[:3]
            override = args[3] if len(args) > 3 else None
            yaw = args[4] if len(args) > 4 else 0
            out.append(ref(piece, position=(x, y), override=override, rotation=(0, yaw, 0) if yaw else None))
        else:
            raise SystemExit("unknown item " + kind)
    return {"name": "WalkerStage", "children": out}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--times", action="store_true", help="take the medal times from times.json")
    args = ap.parse_args()
    pieces.all_pieces()
    designs = stages.DESIGNS
    times = {}
    if os.path.exists(TIMES):
        with open(TIMES) as f:
            times = {int(k): v for k, v in json.load(f).items()}
    keys = []
    records = []
    names = []
    for i, d in enumerate(designs, start=1):
        key = "%s/stages/%03d" % (PIECES, i)
        write(key, build(d))
        keys.append(key)
        # Three medals leave a person a few seconds over the recorded solution to think.
        t = times.get(i, d.get("time", 20.0))
        t3 = int(t + 6 + 0.999)
        records.append({"id": i, "pointsReward": 100 + 10 * (i - 1), "bonusReward": 2 + i // 10,
                        "requiredProgress": 2 * (i - 1), "threshold1": t3 + 30, "threshold2": t3 + 14,
                        "threshold3": t3})
        en, ja, hans, hant = d["name"]
        names.append({"key": "stage.walkers.%03d" % i, "ja": ja, "en": en, "zh-Hans": hans, "zh-Hant": hant})
    # Stage prefabs of designs that are gone.
    folder = os.path.join(CONTENT, PIECES, "stages")
    for f in os.listdir(folder):
        if f.endswith(".json") and int(f[:3]) > len(designs):
            os.remove(os.path.join(folder, f))
    write("tables/walker_stages", {"entries": records})
    text = {"entries": names + stages.TEXTS}
    write_lines("text/stages_walkers", text["entries"])
    # The stage list of the shared scene, and the walker lines of the shared tables.
    screen_path = os.path.join(CONTENT, "screens/stage_shared.json")
    with open(screen_path) as f:
        screen = json.load(f)
    for child in screen["children"]:
        for c in child.get("components", []):
            if c["type"] == "TargetSelectStageBuilder":
                c["stagePrefabs"] = keys
    write("screens/stage_shared", screen)
    counts_path = os.path.join(CONTENT, "tables/stage_counts.json")
    with open(counts_path) as f:
        counts = json.load(f)
    for e in counts["entries"]:
        if e["kind"] == "walkers":
            e["count"] = len(designs)
    write_lines("tables/stage_counts", counts["entries"])
    defs_path = os.path.join(CONTENT, "tables/stage_definitions.json")
    with open(defs_path) as f:
        defs = json.load(f)
    others = [e for e in defs["entries"] if e["world"] != "walkers"]
    mine = [{"world": "walkers", "stage": i, "nameKey": "stage.walkers.%03d" % i, "displayNumber": i}
            for i in range(1, len(designs) + 1)]
    defs["entries"] = mine + others
    write_lines("tables/stage_definitions", defs["entries"])
    # Collection goals met on a particular walker stage follow that stage's number.
    places = {g: i for i, d in enumerate(designs, start=1) for g in d.get("goals", [])}
    if places:
        goals_path = os.path.join(CONTENT, "tables/unlock_conditions.json")
        with open(goals_path, encoding="utf-8") as f:
            goals = json.load(f)
        for e in goals["entries"]:
            if e["id"] in places:
                e["stage"] = places[e["id"]]
        write_lines("tables/unlock_conditions", goals["entries"])
    with open(os.path.join(os.path.dirname(__file__), "plans.json"), "w") as f:
        json.dump([d["plan"] for d in designs], f)
        f.write("\n")
    print("%d walker stages" % len(designs))


if __name__ == "__main__":
    main()
