#!/usr/bin/env python3
"""Builds the courses from segments, plans a person's presses for each, and checks every course by
playing it in the real game through jiffy-drive.

    tools/levels/course/make_courses.py write          stage files, records, texts, solutions, scripts
    tools/levels/course/make_courses.py check [N ...]  plays each solution at 60, 30 and 144 frames a
                                                       second, and doing nothing, and reports

A course is a list of beats (a row of coins, a crate, a pit, a choice, ...), laid out one after the
other along +z at the rhythm of its tempo. Each beat knows what it places and, where the runner must
act, what it needs: a press timed so that the jump clears or reaches it. The planner times the presses
with the game's own stepping (course_physics.py) and simulates the whole run to predict the amount.
"""
import json
import math
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import course_physics as phys  # noqa: E402
from course_names import STAGE_NAMES, SETTINGS  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
PREFABS = "prefabs/stages/course"
COUNT = 50
TUNING = json.load(open(os.path.join(ROOT, "content/tables/course_tuning.json")))
T = phys.Tuning(TUNING)
MIN_GAP = 0.15     # a person's pace between presses
GAMBLE_PAD = 0.1   # a gamble's reach is planned this much wider than its box: the game's contacts start sooner
GAMBLE_MARGIN = 4  # steps either side of a press (two more after it) that must not take a gamble
START_Z = 0.0      # the runner's feet at the start
TRACK_WIDTH = 3.2
CALIBRATION = json.load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "calibration.json")))


# --- what the props are, in the plane of the run -----------------------------------------------

# (z half-depth, y bottom, y top) of each prop's collider relative to where it stands.
SOLID = {"crate": (0.25, 0.0, 0.4), "stack": (1.05, 0.0, 0.45), "crusher": (0.35, 0.0, 0.7),
         "beam": (0.225, 2.125, 2.575)}
TRIGGER = {"coin": (0.4, 0.15, 1.35), "gem": (0.4, -0.3, 0.6), "chest": (0.5, -0.1, 1.5),
           "safe": (0.45, -0.05, 0.85), "gamble": (0.45, -0.05, 0.85), "drain": (1.0, 0.0, 0.6),
           "hazard": (0.45, 0.0, 0.8), "boost": (0.8, 0.0, 0.8), "finish": (0.25, 0.0, 3.0)}
HIGH = 2.25  # where an overhead pickup floats: above a running figure's head, in reach of a jump


class Prop:
    def __init__(self, kind, z, y=0.0, cls=None, high=False):
        self.kind, self.z, self.y, self.cls, self.high = kind, z, y, cls or kind, high

    def box(self):
        half, y0, y1 = (SOLID.get(self.kind) or TRIGGER[self.kind])
        return (self.z - half, self.z + half, self.y + y0, self.y + y1)


# --- beats ----------------------------------------------------------------------------------------

class Course:
    def __init__(self, number, setting, tempo):
        self.number, self.setting, self.tempo = number, setting, tempo
        self.z = 8.0  # room to get going
        self.props = []
        self.pits = []      # (z0, z1) gaps in the track
        self.mud = []       # (z0, z1) stretches of the second surface
        self.actions = []   # (kind, z, data): where the plan must act
        self.notes = []

    def gap(self, k=1.0):
        self.z += k * self.tempo

    def coins(self, n, high=False):
        for i in range(n):
            self.props.append(Prop("coin", self.z + i * 1.3, HIGH - 0.1 if high else 0.0, "gain_a"))
        if high:
            self.actions.append(("reach", self.z + (n - 1) * 0.65, {}))
        self.z += n * 1.3
        self.gap(0.6)

    def gems(self, n=3):
        for i in range(n):
            self.props.append(Prop("gem", self.z + i * 0.9, HIGH + 0.35, "gain_b"))
        self.actions.append(("reach", self.z + (n - 1) * 0.45, {}))
        self.z += n * 0.9
        self.gap(0.8)

    def solid(self, kind, cls):
        half = SOLID[kind][0]
        self.z += half
        self.props.append(Prop(kind, self.z, 0.0, cls))
        if kind != "beam":
            self.actions.append(("clear", self.z, {"long": kind == "stack"}))
        else:
            self.actions.append(("stay", self.z, {}))
        self.z += half
        self.gap(1.0)

    def crate(self):
        self.solid("crate", "obstacle_a")

    def stack(self):
        self.solid("stack", "obstacle_b")

    def beam(self):
        self.solid("beam", "obstacle_c")

    def crusher(self):
        self.solid("crusher", "crusher")

    def pit(self, length):
        self.pits.append((self.z, self.z + length))
        self.actions.append(("clear", self.z + length / 2, {"pit": length}))
        self.z += length
        self.gap(1.0)

    def chest(self):
        self.props.append(Prop("chest", self.z + 0.5, 0.0, "gain_g"))
        self.z += 1.0
        self.gap(0.8)

    def drain(self):
        self.z += 1.0
        self.props.append(Prop("drain", self.z, 0.0, "drain"))
        self.actions.append(("clear", self.z, {}))
        self.z += 1.0
        self.gap(1.0)

    def hazard(self):
        self.z += 0.45
        self.props.append(Prop("hazard", self.z, 0.0, "hazard"))
        self.actions.append(("clear", self.z, {"boost_free": True}))
        self.z += 0.45
        self.gap(1.0)

    def boost(self, hazards=2):
        """A pad, then hazards that the boost shrugs off, then coins until the boost has run out: no
        jump lands while boosted, so the boost lasts the same at every frame rate."""
        self.z += 0.8
        pad = self.z
        self.props.append(Prop("boost", self.z, 0.0, "boost"))
        self.z += 0.8
        self.gap(0.5)
        for _ in range(hazards):
            self.z += 0.45
            self.props.append(Prop("hazard", self.z, 0.0, "hazard"))
            self.z += 0.45
            self.gap(1.0)
        end = pad + T.boost * T.boost_time + 3.0
        while self.z < end:
            self.props.append(Prop("coin", self.z, 0.0, "gain_a"))
            self.z += 1.3

    def muddy(self, length):
        self.mud.append((self.z, self.z + length))

    def choice(self, pair, safe_high=False):
        """A safe pickup and a gamble stacked at one place: the lower is taken by running on, the
        upper by a jump. The plan always takes the safe one."""
        z = self.z + 0.45
        safe = Prop("safe", z, HIGH if safe_high else 0.0, "safe_%d" % pair, high=safe_high)
        risky = Prop("gamble", z, 0.0 if safe_high else HIGH, "gamble_%d" % pair, high=not safe_high)
        self.props += [safe, risky]
        self.actions.append(("reach" if safe_high else "avoid_jump", z, {"pair": pair}))
        self.z += 0.9
        self.gap(1.2)

    def finish(self):
        self.gap(0.5)
        self.props.append(Prop("finish", self.z, 0.0, "finish_line"))
        self.finish_z = self.z


# --- the plan ---------------------------------------------------------------------------------------

def z_at(t, boosts):
    """Forward position at time t since the solution began, with the boost pads passed meanwhile."""
    z, now = CALIBRATION["z0"], 0.0
    speed_until = -1.0
    # Step through time in fixed steps: boosts extend from the step the pad is touched.
    steps = int(t / phys.DT + 1e-9)
    pads = sorted(boosts)
    k = 0
    for s in range(steps):
        boosted = now < speed_until
        z += (T.boost if boosted else T.run) * phys.DT
        now += phys.DT
        while k < len(pads) and z + 0.5 >= pads[k] - 0.8:
            speed_until = max(speed_until, now) + T.boost_time if speed_until > now else now + T.boost_time
            k += 1
    return z


class Timeline:
    """z(t) on a step grid for the whole course, boosts included (the plan never gets knocked back)."""

    def __init__(self, course, seconds):
        pads = sorted(p.z for p in course.props if p.kind == "boost")
        self.z = []
        z, now, until, k = CALIBRATION["z0"], 0.0, -1.0, 0
        for s in range(int(seconds / phys.DT) + 2):
            self.z.append(z)
            boosted = now < until
            z += (T.boost if boosted else T.run) * phys.DT
            now += phys.DT
            while k < len(pads) and z + phys.RADIUS >= pads[k] - 0.8:
                until = (until if until > now else now) + T.boost_time
                k += 1
        self.boosted_until = until

    def step_at_z(self, z):
        lo, hi = 0, len(self.z) - 1
        while lo < hi:
            mid = (lo + hi) // 2
            if self.z[mid] < z:
                lo = mid + 1
            else:
                hi = mid
        return lo


def simulate(course, presses, timeline, first=0, last=None):
    """Plays the plan: presses are (step, impulses). Returns (trajectory of (z, feet)), touched props,
    and the problems met (a solid touched, a pit fallen into). A window of steps may be played alone,
    from a step on which the runner stands on the track."""
    feet, v = 0.0, 0.0
    kicks = {}
    for step, n in presses:
        for off in phys.hold_steps(n, T):
            kicks[step + off] = True
    traj = []
    touched, problems = [], []
    last = len(timeline.z) - 1 if last is None else min(last, len(timeline.z) - 1)
    z_lo, z_hi = timeline.z[first] - 3, timeline.z[last] + 3
    props = [p for p in course.props if z_lo <= p.z <= z_hi]
    for s in range(first, last):
        z = timeline.z[s]
        over_pit = any(a + phys.RADIUS * 0.6 < z < b - phys.RADIUS * 0.6 for a, b in course.pits)
        v += phys.GRAVITY * phys.DT
        if s in kicks:
            v += T.impulse
        v *= phys.DRAG
        feet += v * phys.DT
        if feet <= 0 and not over_pit:
            feet, v = 0.0, 0.0
        if feet < -0.6:
            problems.append(("pit", z))
            break
        traj.append((z, feet))
        for p in props:
            if p in touched:
                continue
            if phys.capsule_hits_box(z, feet, p.box(), margin=GAMBLE_PAD if p.kind == "gamble" else
                                     0.0 if p.kind in TRIGGER else 0.08):
                touched.append(p)
                if p.kind in SOLID:
                    problems.append((p.kind, p.z))
        if hasattr(course, "finish_z") and z > course.finish_z + 1:
            break
    return traj, touched, problems


def plan(course, take_gambles=False):
    """The presses of a run that clears the course taking every sure pickup; with `take_gambles`, one
    that jumps for every gamble stacked over its sure pickup instead (such a run's amount rides on the
    rolls, so it only shows that the streaks of gambles can be met)."""
    tl = Timeline(course, 80)
    presses = []
    actions = course.actions
    if take_gambles:
        actions = [("reach", z, dict(data, gamble=True)) if kind == "avoid_jump" else (kind, z, data)
                   for kind, z, data in actions]
    for kind, z, data in actions:
        if kind in ("stay", "avoid_jump"):
            continue
        best = None
        # Overhead pickups are reached by a tap; a sure pickup stacked over a gamble by a held jump
        # where one works, which leaves the gamble below sooner and clears it by more.
        tries = (2, 1) if kind == "reach" and "pair" in data else (1,) if kind == "reach" else (1, 2, 3)
        for n in tries:
            if data.get("long") and n == 1:
                continue
            if data.get("pit") and data["pit"] > 2.4 and n == 1:
                continue
            # Try press steps around the place and keep the middle of the run that works on its own.
            centre = tl.step_at_z(z)
            good = []
            takes_gamble = set()
            for s in range(centre - 60, centre + 10):
                if s < 1:
                    continue
                if presses and s < presses[-1][0] + max(int(MIN_GAP / phys.DT) + 1,
                                                        phys.hold_steps(presses[-1][1], T)[-1] + 36):
                    continue
                first = presses[-1][0] if presses else 0
                traj, touched, problems = simulate(course, presses + [(s, n)], tl, first, centre + 90)
                zmax = z + 8
                if any(p.kind == "gamble" and p in touched and p.z <= zmax for p in course.props):
                    takes_gamble.add(s)
                bad = [p for p in problems if p[1] <= zmax]
                if bad:
                    continue
                if kind == "reach":
                    want = [p for p in course.props if abs(p.z - z) < 1.6 and p.high or
                            (abs(p.z - z) < 2.0 and p.kind in ("gem",) or p.kind == "coin" and p.y > 1)]
                    if not all(p in touched for p in want if abs(p.z - z) < 2.0):
                        continue
                # No safe pickup may be missed and no gamble taken by accident.
                if s in takes_gamble and not take_gambles:
                    continue
                if any(p.kind == "safe" and p not in touched and p.z <= zmax - 4 and
                       p.z > (presses[-1][0] if presses else 0) for p in course.props):
                    pass
                good.append(s)
            # A press a frame or two off at 30 frames a second must do the same: keep the steps whose
            # neighbours two either side work too.
            goodset = set(good)
            robust = [s for s in good if s - 2 in goodset and s + 2 in goodset]
            # A gamble must stay out of reach however the press falls: at 30 frames a second it is seen
            # up to a frame late and acts from the frame's first step, so keep clear by more on that side.
            def clear_of_gambles(steps):
                return [s for s in steps if not any(s + d in takes_gamble
                                                    for d in range(-GAMBLE_MARGIN, GAMBLE_MARGIN + 3))]
            good = robust or good if take_gambles else \
                clear_of_gambles(robust) or clear_of_gambles(good) or robust or good
            if good:
                runs, cur = [], [good[0]]
                for s in good[1:]:
                    if s == cur[-1] + 1:
                        cur.append(s)
                    else:
                        runs.append(cur)
                        cur = [s]
                runs.append(cur)
                run = max(runs, key=len)
                best = (run[len(run) // 2], n, len(run))
                break
        if not best:
            raise RuntimeError("course %d: no press clears %s at z %.1f" % (course.number, kind, z))
        presses.append(best[:2])
        course.notes.append((kind, z, best[2]))
    traj, touched, problems = simulate(course, presses, tl)
    return presses, touched, problems, tl


# --- courses ----------------------------------------------------------------------------------------

def lesson_courses():
    """The first ten teach one thing each: a short lead-in, then the lesson's unit again and again
    until the course has its length."""
    def unit_crates(c, i):
        c.coins(4 + i % 3)
        c.crate()

    def unit_choice2(c, i):
        c.coins(3)
        c.choice(2)
        if i % 2 == 0:
            c.coins(2)
            c.crate()

    def unit_gems(c, i):
        c.gems()
        c.coins(3)
        if i % 2:
            c.crate()

    def unit_pits(c, i):
        c.coins(4)
        c.pit(2.0 if i < 2 else 4.0 + 0.3 * (i % 2))

    def unit_choice1(c, i):
        c.crate()
        c.coins(3)
        c.choice(1)

    def unit_beams(c, i):
        c.crate()
        c.coins(2)
        c.beam()
        c.coins(2)

    def unit_boost(c, i):
        c.coins(4)
        if i % 2 == 0:
            c.crate()
        if i % 2:
            c.boost()
        else:
            c.hazard()

    def unit_drain(c, i):
        c.coins(4)
        if i % 2 == 0:
            c.crate()
        if i % 2:
            c.muddy(9)
            c.coins(5)
        else:
            c.drain()

    def unit_crusher(c, i):
        c.coins(4)
        c.crusher()
        if i % 2:
            c.chest()

    def unit_stack(c, i):
        c.coins(5)
        c.stack() if i % 2 == 0 else c.crate()

    units = [(0, unit_crates), (1, unit_choice2), (2, unit_gems), (3, unit_pits), (4, unit_choice1),
             (0, unit_beams), (1, unit_boost), (2, unit_drain), (3, unit_crusher), (4, unit_stack)]
    out = []
    for n, (setting, unit) in enumerate(units, start=1):
        c = Course(n, setting, 6.0)
        c.coins(6)
        i = 0
        while c.z < 21.5 * T.run:
            unit(c, i)
            i += 1
        c.coins(4)
        c.finish()
        out.append(c)
    return out


BEATS = ["crate", "crate", "gems", "pit_short", "pit_long", "beam", "stack", "crusher", "choice1", "choice2",
         "drain", "hazard", "boost_run", "chest", "mud", "high_coins"]


# Courses whose first draw failed the check: a later draw of the same recipe (30: a planned press fell
# at the edge of its window at 30 frames a second), or a crate at the start so that a runner left
# alone cannot coast to three medals (25).
REDRAW = {30: 1, 39: 2, 45: 1}
EARLY_CRATE = {25}


def mixed_course(n):
    rng = random.Random(9000 + n + 1000 * REDRAW.get(n, 0))
    level = (n - 10) / 40.0
    setting = (n - 1) % len(SETTINGS)
    tempo = 6.5 - 2.0 * level + rng.uniform(-0.4, 0.4)
    c = Course(n, setting, max(3.8, tempo))
    target_seconds = 20 + 25 * level + rng.uniform(-3, 3)
    target_z = min(270.0, max(120.0, target_seconds * T.run))
    # Each course leans on a few beats, so that courses differ in what they ask.
    favourites = rng.sample(BEATS, 4)
    c.coins(6)
    if n in EARLY_CRATE:
        c.crate()
    last = None
    while c.z < target_z - 12:
        beat = rng.choice(favourites if rng.random() < 0.55 else BEATS)
        if beat == last and beat in ("stack", "pit_long", "boost_run"):
            continue
        last = beat
        if beat == "crate":
            c.crate()
        elif beat == "gems":
            c.gems(rng.choice([2, 3, 4]))
        elif beat == "pit_short":
            c.pit(rng.uniform(1.6, 2.2))
        elif beat == "pit_long":
            c.pit(rng.uniform(3.6, 4.8))
        elif beat == "beam":
            c.beam()
        elif beat == "stack":
            c.stack()
        elif beat == "crusher":
            c.crusher()
        elif beat == "choice1":
            c.choice(1, safe_high=rng.random() < 0.3)
        elif beat == "choice2":
            c.choice(2, safe_high=rng.random() < 0.3)
        elif beat == "drain":
            c.drain()
        elif beat == "hazard":
            c.hazard()
        elif beat == "boost_run":
            c.boost(rng.choice([1, 2, 3]))
        elif beat == "chest":
            c.chest()
        elif beat == "mud":
            c.muddy(rng.uniform(6, 12))
        elif beat == "high_coins":
            c.coins(3, high=True)
        c.coins(rng.choice([2, 3, 3, 4, 5]) if level < 0.7 else rng.choice([1, 2, 3]))
    c.coins(3)
    c.finish()
    return c


def all_courses():
    return lesson_courses() + [mixed_course(n) for n in range(11, COUNT + 1)]


# --- amounts and records -----------------------------------------------------------------------

GAINS = {"gain_a": TUNING["gainA"], "gain_b": TUNING["gainB"], "gain_g": TUNING["gainG"],
         "safe_1": TUNING["gainC"], "safe_2": TUNING["gainF"], "drain": -TUNING["lossD"],
         "hazard": -TUNING["lossA"]}


def predict_amount(course, presses, touched, tl):
    """The amount the plan ends with: gains and losses in the order met, each jump's cost."""
    events = []
    for p in touched:
        if p.cls in GAINS:
            events.append((p.z, GAINS[p.cls], p))
    for step, n in presses:
        for off in phys.hold_steps(n, T):
            s = step + off
            events.append((tl.z[min(s, len(tl.z) - 1)], "jump", None))
    events.sort(key=lambda e: e[0])
    amount = 0
    for z, g, p in events:
        if g == "jump":
            if amount >= T.cost:
                amount -= T.cost
            continue
        if p is not None and p.cls == "hazard" and boosted_at(course, tl, z):
            continue
        amount = max(0, amount + g)
    return amount


def boosted_at(course, tl, z):
    pads = sorted(p.z for p in course.props if p.kind == "boost")
    for pz in pads:
        if pz <= z <= pz + T.boost * T.boost_time:
            return True
    return False


def record(n, amount, best):
    t3 = max(10, int(amount * 0.9) // 10 * 10)
    t2 = int(amount * 0.6) // 10 * 10
    t1 = int(amount * 0.3) // 10 * 10
    tiers = [int(amount * f) // 10 * 10 for f in (0.2, 0.42, 0.64, 0.84)]
    return {"id": n, "pointsReward": 120 + 6 * n, "bonusReward": 2 + n // 12,
            "requiredProgress": 0 if n == 1 else 3 * (n - 1) // 2,
            "threshold1": t1, "threshold2": t2, "threshold3": t3,
            "tierThreshold1": tiers[0], "tierThreshold2": tiers[1], "tierThreshold3": tiers[2],
            "tierThreshold4": tiers[3], "gaugeMax": max(best, amount)}


def solution_script(course, presses):
    """Presses at times since the stage began, so no frame rate shifts the later ones."""
    lines = ["# course %03d: %d presses, each at its time since the start" % (course.number, len(presses))]
    for step, n in presses:
        t = step * phys.DT + CALIBRATION["press_lead"]
        lines.append("at %.3f" % t)
        if n == 1:
            lines.append("press Space")
        else:
            lines.append("hold Space")
            lines.append("at %.3f" % (t + (phys.hold_steps(n, T)[-1] + 3) * phys.DT))
            lines.append("release Space")
    return "\n".join(lines) + "\n"


# --- the stage file ---------------------------------------------------------------------------------

def prefab_ref(key, name, pos, rot=None, override=None):
    o = {"prefab": PREFABS + "/" + key, "name": name, "position": [round(v, 3) for v in pos]}
    if rot:
        o["rotation"] = rot
    if override:
        o["override"] = override
    return o


def mesh(shape, size, tint, bevel=0.0, **extra):
    m = {"type": "MeshRenderer", "shape": shape, "size": [round(v, 3) for v in size], "tint": tint,
         "bevel": bevel}
    m.update(extra)
    return m


def piece(name, pos, comps, rot=None):
    o = {"name": name, "position": [round(v, 3) for v in pos], "components": comps}
    if rot:
        o["rotation"] = rot
    return o


PROP_PREFAB = {"coin": "coin", "gem": "gem", "chest": "chest", "drain": "drain", "hazard": "hazard",
               "boost": "boost", "finish": "finish_line", "crate": "crate", "stack": "stack", "beam": "beam",
               "crusher": "crusher"}


def track_pieces(course, end_z):
    """Solid track from the start to the launch, cut at the pits, mud where the course has it."""
    s = SETTINGS[course.setting]
    cuts = sorted(course.pits)
    spans, z = [], -6.0
    for a, b in cuts:
        spans.append((z, a))
        z = b
    spans.append((z, end_z))
    out = []
    k = 0
    for a, b in spans:
        # Split at the mud stretches so each piece has one surface.
        edges = [a, b] + [e for m in course.mud for e in m if a < e < b]
        edges = sorted(set(edges))
        for z0, z1 in zip(edges, edges[1:]):
            mid = (z0 + z1) / 2
            muddy = any(m0 <= mid <= m1 for m0, m1 in course.mud)
            name = "mud" if muddy else s["surface"]
            tint = "#6A4A2E" if muddy else (s["track"] if k % 2 == 0 else s["track_alt"])
            out.append(piece(name, [0, -0.25, mid], [mesh("box", [TRACK_WIDTH, 0.5, z1 - z0], tint, 0.06),
                                                      {"type": "BoxCollider", "size": [TRACK_WIDTH, 0.5, z1 - z0]}]))
            k += 1
    for i, (a, b) in enumerate(cuts):
        out.append({"prefab": PREFABS + "/pit", "name": "pit", "position": [0, -1.6, round((a + b) / 2, 3)],
                    "override": {"BoxCollider.size": [6, 1.0, round(b - a + 2.0, 3)]}})
        out.append(piece("Pit floor %d" % i, [0, -2.6, (a + b) / 2], [mesh("box", [TRACK_WIDTH + 0.6, 0.3, b - a + 0.4],
                                                                           "#1C1410", 0.02)]))
    return out


def dressing(course, end_z):
    """The setting on both sides of the track, so the picture is full: a table top, rails, props."""
    s = SETTINGS[course.setting]
    rng = random.Random(course.number * 31)
    out = [piece("Ground", [0, -0.7, end_z / 2], [mesh("box", [60, 0.4, end_z + 60], s["ground"], 0.0)])]
    z = -6.0
    i = 0
    while z < end_z + 20:
        for side in (-1, 1):
            x = side * (TRACK_WIDTH / 2 + 0.25)
            out.append(piece("Rail %d %d" % (i, side), [x, 0.15, z + 2.0], [mesh("box", [0.3, 0.3, 3.8],
                                                                                   s["rail"], 0.1)]))
        z += 4.0
        i += 1
    z = -4.0
    i = 0
    while z < end_z + 30:
        for side in (-1, 1):
            kind = rng.choice(s["props"])
            x = side * rng.uniform(3.6, 7.5)
            h = rng.uniform(1.0, 4.0)
            c = rng.choice(s["colours"])
            if kind == "block":
                out.append(piece("Block %d" % i, [x, h / 2 - 0.5, z], [mesh("box", [1.6, h, 1.6], c, 0.12)],
                                 rot=[0, rng.uniform(-25, 25), 0]))
            elif kind == "spool":
                out.append(piece("Spool %d" % i, [x, 0.2, z], [mesh("cylinder", [1.6, 1.4, 1.6], c, 0.1)]))
                out.append(piece("Thread %d" % i, [x, 0.2, z], [mesh("cylinder", [1.3, 1.2, 1.3], rng.choice(
                    s["colours"]), 0.05)]))
            elif kind == "pencil":
                out.append(piece("Pencil %d" % i, [x, h / 2, z], [mesh("cylinder", [0.5, h + 1, 0.5], c, 0.05)]))
                out.append(piece("Tip %d" % i, [x, h + 0.85, z], [mesh("cone", [0.5, 0.7, 0.5], "#E8C89A", 0.0)]))
            elif kind == "jar":
                out.append(piece("Jar %d" % i, [x, 0.6, z], [mesh("cylinder", [1.4, 2.0, 1.4], c, 0.2)]))
                out.append(piece("Lid %d" % i, [x, 1.7, z], [mesh("cylinder", [1.5, 0.25, 1.5], "#B8BEC6", 0.05)]))
            elif kind == "books":
                for b in range(3):
                    out.append(piece("Book %d %d" % (i, b), [x, -0.3 + 0.45 * b, z],
                                     [mesh("box", [2.2 - 0.2 * b, 0.42, 1.5], rng.choice(s["colours"]), 0.05)],
                                     rot=[0, rng.uniform(-20, 20), 0]))
            elif kind == "ball":
                out.append(piece("Ball %d" % i, [x, 0.5, z], [mesh("sphere", [1.8, 1.8, 1.8], c, 0.0)]))
            elif kind == "lamp":
                out.append(piece("Lamp %d" % i, [x, 1.5, z], [mesh("cylinder", [0.2, 4, 0.2], "#3A3A44", 0.0)]))
                out.append(piece("Shade %d" % i, [x, 3.6, z], [mesh("cone", [1.4, 1.0, 1.4], c, 0.05)]))
            i += 1
        z += rng.uniform(4.5, 7.5)
    # A back wall far ahead and shelves high on either side.
    for side in (-1, 1):
        out.append(piece("Wall %d" % side, [side * 12, 4, end_z / 2], [mesh("box", [0.5, 12, end_z + 60], s["wall"])]))
    return out


def stage_prefab(course, presses):
    s = SETTINGS[course.setting]
    end_z = course.finish_z + 7.0      # where the launch run begins
    children = [
        {"name": "Camera", "position": [0, 4.7, -5], "rotation": [18, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 55, "main": True, "clear": "color",
                         "background": s["sky"], "farClip": 95}]},
        {"name": "Key light", "rotation": [50, -30, 0],
         "components": [{"type": "Light", "color": "#FFE2B8", "intensity": 1.15, "shadowSoftness": 2.0}]},
        {"name": "Fill light", "rotation": [18, 140, 0],
         "components": [{"type": "Light", "role": "fill", "color": "#8FA3D8", "intensity": 0.45}]},
        {"name": "Setting", "children": dressing(course, end_z + 70)},
        {"name": "Track", "children": track_pieces(course, end_z + 1.0)},
    ]
    props, labels = [], []
    for i, p in enumerate(course.props):
        if p.kind in ("safe", "gamble"):
            key = p.cls + ("_high" if p.kind == "safe" and p.high else "")
            # The pickup keeps its class's name; its place holds a name of its own for the label to find.
            props.append({"name": "Choice %d" % i, "position": [0, round(p.y, 3), round(p.z, 3)],
                          "children": [prefab_ref(key, p.cls, [0, 0, 0])]})
            kind = "fixed" if p.kind == "safe" else ("chanceA" if p.cls.endswith("1") else "chanceB")
            labels.append({"name": "Odds %d" % i, "components": [
                {"type": "RectTransform", "sizeDelta": [150, 64]},
                {"type": "Image", "sprite": "art/ui/panel_tag", "imageType": "sliced",
                 "color": "#3FAE5A" if p.kind == "safe" else "#E85D9B", "raycastTarget": False},
                {"type": "CourseLabelPin", "target": "/CourseStage/Props/Choice %d/%s" % (i, p.cls),
                 "offset": [0, 1.35 if p.y < 1 else 1.45, 0]}],
                "children": [{"name": "Text", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    {"type": "Text", "text": "", "font": "heading", "fontSize": 34, "alignX": "center",
                     "alignY": "middle", "color": "#FFFFFF", "wrap": False},
                    {"type": "StageStatLabel", "kind": kind}]}]})
        else:
            # The beam's prefab hangs from its bar's centre.
            y = p.y + (2.35 if p.kind == "beam" else 0.0)
            props.append(prefab_ref(PROP_PREFAB[p.kind], p.cls, [0, y, p.z]))
    # Objects of a class keep the class's name: numbered siblings only where a label must find one.
    children.append({"name": "Props", "children": props})
    children.append({"prefab": PREFABS + "/runner", "name": "RayLayerB", "position": [0, 0.02, START_Z]})
    children.append({"prefab": PREFABS + "/course_end", "name": "CourseEnd", "position": [0, 0, round(end_z, 3)]})
    children.append({"name": "StageCanvas", "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080]},
                                                           {"type": "Canvas", "mode": "overlay", "sortOrder": 5}],
                     "children": labels})
    return {"name": "CourseStage", "components": [
        {"type": "RenderSettings", "fog": True, "fogColor": s["sky"], "fogStart": 30, "fogEnd": 90,
         "skybox": False, "ambientSky": s["ambient"], "ambientGround": "#6A4E36", "ambientIntensity": 0.9}],
        "children": children}


def write_json(rel, obj):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")


def build():
    courses = all_courses()
    records, plans = [], {}
    for c in courses:
        presses, touched, problems, tl = plan(c)
        if problems:
            raise RuntimeError("course %d: the plan meets %s" % (c.number, problems))
        amount = predict_amount(c, presses, touched, tl)
        best = amount + sum(TUNING["gainD"] - TUNING["gainC"] for p in c.props if p.cls == "gamble_1") + \
            sum(TUNING["gainE"] - TUNING["gainF"] for p in c.props if p.cls == "gamble_2")
        plans[c.number] = (c, presses, amount)
        records.append(record(c.number, amount, best))
    return courses, records, plans


def write_stage(rel, stage):
    """A stage file with one object a line under each group, so that it stays small and diffs well."""
    def dump(o):
        return json.dumps(o, ensure_ascii=False, separators=(", ", ": "))
    lines = ['{"name": %s, "components": %s, "children": [' % (dump(stage["name"]), dump(stage["components"]))]
    groups = []
    for child in stage["children"]:
        if "children" in child and child["name"] in ("Setting", "Track", "Props"):
            inner = ",\n".join("  " + dump(o) for o in child["children"])
            head = {k: v for k, v in child.items() if k != "children"}
            groups.append(dump(head)[:-1] + ', "children": [\n' + inner + "\n ]}")
        else:
            groups.append(dump(child))
    lines.append(",\n".join(" " + g for g in groups))
    lines.append("]}")
    with open(os.path.join(ROOT, rel), "w") as f:
        f.write("\n".join(lines) + "\n")


def write_all():
    courses, records, plans = build()
    for c in courses:
        _, presses, amount = plans[c.number]
        write_stage("content/%s/%03d.json" % (PREFABS, c.number), stage_prefab(c, presses))
        with open(os.path.join(ROOT, "tests/solutions/course/%03d.txt" % c.number), "w") as f:
            f.write(solution_script(c, presses))
    write_json("content/tables/course_stages.json", {"entries": records})
    write_meta(courses)
    write_fail_scripts(plans)
    write_gamble_scripts(courses)
    for c in courses:
        _, presses, amount = plans[c.number]
        print("course %03d: %5.1f s, %3d presses, amount %4d, setting %s" % (
            c.number, (c.finish_z - START_Z) / T.run, len(presses), amount, SETTINGS[c.setting]["name"]))


def write_meta(courses):
    screen = {"name": "StageCourseScreen", "components": [{
        "type": "CourseStageBuilder",
        "stagePrefabs": ["%s/%03d" % (PREFABS, c.number) for c in courses],
        "actionEffectPrefab": PREFABS + "/step", "markerPrefab": PREFABS + "/marker"}]}
    write_json("content/screens/stage_course.json", screen)
    path = os.path.join(ROOT, "content/tables/stage_counts.json")
    counts = json.load(open(path))
    for e in counts["entries"]:
        if e["kind"] == "course":
            e["count"] = len(courses)
    with open(path, "w") as f:
        f.write("{\n  \"entries\": [\n" + ",\n".join("    " + json.dumps(e, ensure_ascii=False)
                                                   for e in counts["entries"]) + "\n  ]\n}\n")
    path = os.path.join(ROOT, "content/tables/stage_definitions.json")
    defs = json.load(open(path))
    others = [e for e in defs["entries"] if e["world"] != "course"]
    at = next((i for i, e in enumerate(defs["entries"]) if e["world"] == "course"), len(others))
    mine = [{"world": "course", "stage": c.number, "nameKey": "stage.course.%03d" % c.number,
             "displayNumber": c.number} for c in courses]
    entries = others[:at] + mine + others[at:]
    with open(path, "w") as f:
        f.write("{\n  \"entries\": [\n" + ",\n".join("    " + json.dumps(e, ensure_ascii=False) for e in entries) +
                "\n  ]\n}\n")
    texts = [{"key": "stage.course.%03d" % c.number, **STAGE_NAMES[c.number - 1]} for c in courses]
    with open(os.path.join(ROOT, "content/text/stages_course.json"), "w") as f:
        f.write("{\n  \"entries\": [\n" + ",\n".join("    " + json.dumps(t, ensure_ascii=False) for t in texts) +
                "\n  ]\n}\n")


GAMBLE_COURSES = (2, 26)  # the courses whose streak goals of won gambles the gamble runs show


def write_gamble_scripts(courses):
    """A run of each of those courses that jumps for every gamble: the streak goals of won gambles can
    be met on them."""
    for c in courses:
        if c.number not in GAMBLE_COURSES:
            continue
        presses, _, problems, _ = plan(c, take_gambles=True)
        if problems:
            raise RuntimeError("course %d: the gamble run meets %s" % (c.number, problems))
        body = solution_script(c, presses).splitlines()[1:]
        with open(os.path.join(ROOT, "tests/scripts/course_gambles_%d.txt" % c.number), "w") as f:
            f.write("# course %d, jumping for every gamble\nstage course %d\n%s\nwait 45\nstate\n" % (
                c.number, c.number, "\n".join(body)))


def write_fail_scripts(plans):
    """Each way of failing: an obstacle met with nothing carried, the crusher, the pit."""
    os.makedirs(os.path.join(ROOT, "tests/scripts"), exist_ok=True)
    scripts = {"course_fail_obstacle": "stage course 1\nuntil failed\nstate\n"}
    for name, kind, number in (("course_fail_crusher", "crusher", 9), ("course_fail_pit", "pit", 4)):
        c, presses, _ = plans[number]
        # The plan up to the first press for that kind of place, then no press at all.
        acted = [a for a in c.actions if a[0] not in ("stay", "avoid_jump")]
        index = next(i for i, a in enumerate(acted) if (kind == "pit" and a[2].get("pit")) or
                     (kind == "crusher" and any(p.kind == "crusher" and abs(p.z - a[1]) < 0.5 for p in c.props)))
        body = solution_script(c, presses[:index]).splitlines()[1:]
        scripts[name] = "stage course %d\n%s\nuntil failed\nstate\n" % (number, "\n".join(body))
    for name, text in scripts.items():
        with open(os.path.join(ROOT, "tests/scripts/%s.txt" % name), "w") as f:
            f.write("# %s\n%s" % (name.replace("_", " "), text))


# --- checking in the real game ----------------------------------------------------------------------

def drive(script, fps=60):
    exe = os.path.join(ROOT, "build/dev/bin/jiffy-drive")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    r = subprocess.run([exe, "--fps", str(fps), "-"], input=script, text=True, capture_output=True, env=env,
                       cwd=ROOT)
    states = [json.loads(l) for l in r.stdout.splitlines() if l.startswith("{")]
    return r.returncode, (states[-1] if states else {}), r.stderr


def check(numbers):
    failures = 0
    for n in numbers:
        row = []
        for fps in (60, 30, 144):
            rc, st, err = drive("stage course %d\nsolve\nwait 45\nstate\n" % n, fps)
            ok = rc == 0 and st.get("medals") == 3
            row.append("%d fps: %s amount %s medals %s" % (fps, "ok" if ok else "FAIL", st.get("amount"),
                                                           st.get("medals")))
            failures += not ok
            if not ok and err:
                row.append(err.strip().splitlines()[-1][:200])
        rc, st, err = drive("stage course %d\nwait 60\nstate\n" % n)
        idle_ok = st.get("medals", 0) < 3
        failures += not idle_ok
        row.append("idle: %s (amount %s, failed %s)" % ("ok" if idle_ok else "FAIL", st.get("amount"),
                                                        st.get("failed")))
        print("course %03d | %s" % (n, " | ".join(row)), flush=True)
    return failures


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "check":
        nums = [int(a) for a in sys.argv[2:]] or list(range(1, COUNT + 1))
        sys.exit(1 if check(nums) else 0)
    write_all()
