#!/usr/bin/env python3
"""Writes the course's shared prefabs and animations: the wind-up runner and the figures of the
course end, their animator and clips, the props of every class the runner reacts to, the pieces of
track, the step laid under a jump, the marker of the stack and the five-tier course end.

    tools/levels/course/course_art.py      (run from the repository's root)
"""
import copy
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
PREFABS = "prefabs/stages/course"
ANIMS = "animations/course"


def write(key, obj):
    path = os.path.join(ROOT, "content", key + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")


def mesh(shape, size, tint, bevel=0.0, **extra):
    m = {"type": "MeshRenderer", "shape": shape, "size": size, "tint": tint, "bevel": bevel}
    m.update(extra)
    return m


def obj(name, pos=None, comps=None, children=None, rot=None, scale=None, active=None):
    o = {"name": name}
    if pos is not None:
        o["position"] = pos
    if rot is not None:
        o["rotation"] = rot
    if scale is not None:
        o["scale"] = scale
    if active is not None:
        o["active"] = active
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def box_collider(size, center=None, trigger=False):
    c = {"type": "BoxCollider", "size": size}
    if center:
        c["center"] = center
    if trigger:
        c["isTrigger"] = True
    return c


# --- figures ---------------------------------------------------------------------------------------

BOARD_RIG = json.load(open(os.path.join(ROOT, "content/prefabs/stages/board/player.json")))["children"][0]


def figure_rig(body, legs, hat, scale=1.05):
    rig = copy.deepcopy(BOARD_RIG)
    model = rig["children"][0]
    model["scale"] = [scale, scale, scale]

    def tint(o):
        for c in o.get("components", []):
            if c["type"] == "MeshRenderer":
                if c["tint"].upper() == "#2F7FD8":
                    c["tint"] = body
                elif c["tint"].upper() == "#2F4F7A":
                    c["tint"] = legs
                elif c["tint"].upper() == "#F4D03F" and o["name"] in ("Hat", "Belt"):
                    c["tint"] = hat
        for ch in o.get("children", []):
            tint(ch)

    tint(rig)
    # The board's figures face the camera (-z); the course's run away from it, along +z.
    return obj("Turn", rot=[0, 180, 0], children=[rig])


SHADOW = obj("Shadow", [0, 0.02, 0], [mesh("cylinder", [0.95, 0.01, 0.95], "#1A120C80", castShadows="off",
                                           receiveShadows=False)])


def runner():
    turn = figure_rig("#2F7FD8", "#2F4F7A", "#F4D03F")
    return obj("RayLayerB", children=[
        turn, copy.deepcopy(SHADOW),
        obj("CameraAnchor", [0, 1.0, 0]),
        obj("BadgeAnchor", [1.5, 1.7, 0]),
        obj("Markers", [0, 2.15, 0]),
    ]) | {"components": [
        {"type": "Animator", "controller": ANIMS + "/runner"},
        {"type": "AnimationQueue"},
        {"type": "CourseRunnerPlayer"},
    ]}


NPC_LOOKS = [("#D8452F", "#7A2F2A", "#F4D03F"), ("#3FAE5A", "#2A5A36", "#F4F1EA"),
             ("#E89B2F", "#7A4F2A", "#2F7FD8"), ("#9B59D0", "#4A2F6A", "#F4D03F"),
             ("#E85D9B", "#6A2F4A", "#F4F1EA"), ("#2FB8C8", "#2A5A6A", "#E89B2F")]


def npc(i):
    body, legs, hat = NPC_LOOKS[i % len(NPC_LOOKS)]
    return obj("Figure", children=[figure_rig(body, legs, hat, 0.9), copy.deepcopy(SHADOW)]) | {"components": [
        {"type": "Animator", "controller": ANIMS + "/runner"},
        {"type": "AnimationQueue"},
        {"type": "CourseRunnerNpc"},
    ]}


# --- animation clips ------------------------------------------------------------------------------

P = "Turn/Rig/Model/"


def track(path, prop, keys, interp="ease"):
    return {"path": path, "property": prop, "interpolation": interp, "keys": keys}


def limbs(length, sl, sr, hl, hr, loop=True, extra=()):
    """Four limb tracks from lists of (time fraction, x, z) for shoulders and (fraction, x) for hips."""
    def rot(keys, side):
        return [[round(f * length, 4), [x, 0, z * side]] for f, x, z in keys]
    tracks = [track(P + "Shoulder L", "rotation", rot(sl, -1)), track(P + "Shoulder R", "rotation", rot(sr, 1)),
              track(P + "Hip L", "rotation", [[round(f * length, 4), [x, 0, 0]] for f, x in hl]),
              track(P + "Hip R", "rotation", [[round(f * length, 4), [x, 0, 0]] for f, x in hr])]
    tracks.extend(extra)
    return {"loop": loop, "length": length, "tracks": tracks}


def bob(length, height, lean=0.0, beats=2):
    keys = []
    for i in range(beats * 2 + 1):
        f = i / (beats * 2)
        keys.append([round(f * length, 4), [0, height if i % 2 else 0, 0]])
    return [track("Turn/Rig", "position", keys), track("Turn/Rig", "rotation",
                                                      [[0, [-lean, 0, 0]], [length, [-lean, 0, 0]]])]


def run_clip(length, swing, leg, height, lean, carry=False):
    if carry:
        sl = sr = [(0, -165, 18), (0.5, -150, 24), (1, -165, 18)]
    else:
        sl = [(0, swing, 10), (0.5, -swing, 10), (1, swing, 10)]
        sr = [(0, -swing, 10), (0.5, swing, 10), (1, -swing, 10)]
    hl = [(0, -leg), (0.5, leg), (1, -leg)]
    hr = [(0, leg), (0.5, -leg), (1, leg)]
    return limbs(length, sl, sr, hl, hr, extra=bob(length, height, lean))


def pose_clip(length, sl, sr, hl, hr, rig_pos, rig_rot, loop=True, head=None):
    extra = [track("Turn/Rig", "position", rig_pos), track("Turn/Rig", "rotation", rig_rot)]
    if head:
        extra.append(track(P + "Head", "rotation", head))
    return limbs(length, sl, sr, hl, hr, loop=loop, extra=extra)


def clips():
    c = {}
    c["stand"] = pose_clip(2.0, [(0, -6, 12), (0.5, 6, 16), (1, -6, 12)], [(0, 6, 12), (0.5, -6, 16), (1, 6, 12)],
                           [(0, 0), (1, 0)], [(0, 0), (1, 0)], [[0, [0, 0, 0]], [1, [0, 0.03, 0]], [2, [0, 0, 0]]],
                           [[0, [0, 0, 0]], [2, [0, 0, 0]]])
    c["run"] = run_clip(0.42, 55, 42, 0.09, 8)
    c["run_carry"] = run_clip(0.46, 0, 38, 0.07, 4, carry=True)
    c["run_boost"] = run_clip(0.3, 75, 55, 0.12, 18)
    c["run_boost_carry"] = run_clip(0.3, 0, 52, 0.1, 14, carry=True)
    c["wade"] = limbs(0.7, [(0, 20, 55), (0.5, -20, 60), (1, 20, 55)], [(0, -20, 55), (0.5, 20, 60), (1, -20, 55)],
                      [(0, -70), (0.5, 10), (1, -70)], [(0, 10), (0.5, -70), (1, 10)], extra=bob(0.7, 0.16, 2, 1))
    c["wade_carry"] = limbs(0.75, [(0, -165, 18), (1, -165, 18)], [(0, -165, 18), (1, -165, 18)],
                            [(0, -70), (0.5, 10), (1, -70)], [(0, 10), (0.5, -70), (1, 10)],
                            extra=bob(0.75, 0.14, 2, 1))
    c["fall"] = pose_clip(0.5, [(0, -150, 40), (0.5, -120, 60), (1, -150, 40)],
                          [(0, -120, 60), (0.5, -150, 40), (1, -120, 60)], [(0, -40), (1, -30)], [(0, 10), (1, 0)],
                          [[0, [0, 0, 0]], [0.5, [0, 0, 0]]], [[0, [-6, 0, 0]], [0.5, [-6, 0, 0]]])
    c["fall_carry"] = pose_clip(0.5, [(0, -170, 20), (1, -160, 25)], [(0, -170, 20), (1, -160, 25)],
                                [(0, -45), (1, -35)], [(0, 5), (1, 0)], [[0, [0, 0, 0]], [0.5, [0, 0, 0]]],
                                [[0, [-4, 0, 0]], [0.5, [-4, 0, 0]]])
    c["land"] = pose_clip(0.3, [(0, 20, 40), (1, 0, 15)], [(0, 20, 40), (1, 0, 15)], [(0, -35), (1, 0)],
                          [(0, -35), (1, 0)], [[0, [0, -0.15, 0]], [0.3, [0, 0, 0]]],
                          [[0, [8, 0, 0]], [0.3, [0, 0, 0]]], loop=False)
    c["knock"] = pose_clip(0.6, [(0, -40, 70), (1, -30, 80)], [(0, -40, 70), (1, -30, 80)], [(0, 25), (1, 20)],
                           [(0, -10), (1, -15)], [[0, [0, 0.1, 0]], [0.6, [0, 0, 0]]],
                           [[0, [-25, 0, 0]], [0.3, [-18, 0, 8]], [0.6, [-22, 0, -6]]], loop=False,
                           head=[[0, [0, 0, 0]], [0.2, [-15, 0, 10]], [0.4, [-5, 0, -10]], [0.6, [0, 0, 0]]])
    c["tumble"] = pose_clip(1.1, [(0, -60, 80), (0.5, -170, 30), (1, -150, 60)], [(0, -60, 80), (0.5, -170, 30),
                                                                                   (1, -150, 60)],
                            [(0, 20), (0.5, -60), (1, -20)], [(0, -20), (0.5, -30), (1, -50)],
                            [[0, [0, 0, 0]], [0.35, [0, 0.5, -0.3]], [0.8, [0, 0.35, -0.9]], [1.1, [0, 0.3, -1.0]]],
                            [[0, [0, 0, 0]], [0.35, [-40, 0, 10]], [0.8, [-85, 0, 20]], [1.1, [-90, 0, 25]]],
                            loop=False, head=[[0, [0, 0, 0]], [0.6, [-20, 30, 0]], [1.1, [-10, 40, 0]]])
    c["shrug"] = pose_clip(1.2, [(0, 10, 40), (0.5, -30, 75), (1, 10, 40)], [(0, 10, 40), (0.5, -30, 75), (1, 10, 40)],
                           [(0, 0), (1, 0)], [(0, 0), (1, 0)], [[0, [0, 0, 0]], [0.6, [0, -0.05, 0]], [1.2, [0, 0, 0]]],
                           [[0, [0, 0, 0]], [1.2, [0, 0, 0]]],
                           head=[[0, [0, 0, 0]], [0.3, [10, 0, 15]], [0.9, [10, 0, -15]], [1.2, [0, 0, 0]]])
    cheer_rig = [[0, [0, 0, 0]], [0.25, [0, 0.45, 0]], [0.5, [0, 0, 0]]]
    c["cheer"] = pose_clip(0.5, [(0, -170, 25), (0.5, -150, 45), (1, -170, 25)],
                           [(0, -150, 45), (0.5, -170, 25), (1, -150, 45)], [(0, -20), (0.5, 0), (1, -20)],
                           [(0, -20), (0.5, 0), (1, -20)], cheer_rig, [[0, [0, 0, 0]], [0.5, [0, 0, 0]]])
    c["cheer_top"] = pose_clip(0.8, [(0, -170, 25), (0.5, -160, 60), (1, -170, 25)],
                               [(0, -170, 25), (0.5, -160, 60), (1, -170, 25)], [(0, -30), (0.5, 0), (1, -30)],
                               [(0, -30), (0.5, 0), (1, -30)],
                               [[0, [0, 0, 0]], [0.4, [0, 0.8, 0]], [0.8, [0, 0, 0]]],
                               [[0, [0, 0, 0]], [0.4, [0, 180, 0]], [0.8, [0, 360, 0]]])
    c["pose_low"] = pose_clip(1.6, [(0, 10, 8), (1, 10, 8)], [(0, 10, 8), (1, 10, 8)], [(0, 0), (1, 0)],
                              [(0, 0), (1, 0)], [[0, [0, -0.04, 0]], [0.8, [0, -0.07, 0]], [1.6, [0, -0.04, 0]]],
                              [[0, [10, 0, 0]], [1.6, [10, 0, 0]]], head=[[0, [25, 0, 0]], [1.6, [25, 0, 0]]])
    c["pose_mid"] = pose_clip(1.0, [(0, -170, 20), (1, -170, 20)], [(0, 10, 12), (1, 10, 12)], [(0, 0), (1, 0)],
                              [(0, 0), (1, 0)], [[0, [0, 0, 0]], [0.5, [0, 0.05, 0]], [1.0, [0, 0, 0]]],
                              [[0, [0, 0, 0]], [1.0, [0, 0, 0]]])
    c["pose_high"] = pose_clip(0.7, [(0, -170, 30), (0.5, -150, 45), (1, -170, 30)],
                               [(0, -170, 30), (0.5, -150, 45), (1, -170, 30)], [(0, 0), (1, 0)], [(0, 0), (1, 0)],
                               [[0, [0, 0, 0]], [0.35, [0, 0.2, 0]], [0.7, [0, 0, 0]]],
                               [[0, [0, 0, 0]], [0.7, [0, 0, 0]]])
    c["pose_top"] = pose_clip(0.9, [(0, -175, 10), (1, -175, 10)], [(0, -175, 10), (1, -175, 10)],
                              [(0, -50), (0.5, 0), (1, -50)], [(0, 0), (0.5, -50), (1, 0)],
                              [[0, [0, 0, 0]], [0.45, [0, 0.6, 0]], [0.9, [0, 0, 0]]],
                              [[0, [0, 0, 0]], [0.9, [0, 360, 0]]])
    c["clap"] = pose_clip(1.2, [(0, -70, -25), (0.25, -70, 15), (0.5, -70, -25), (0.75, -70, 15), (1, -70, -25)],
                          [(0, -70, -25), (0.25, -70, 15), (0.5, -70, -25), (0.75, -70, 15), (1, -70, -25)],
                          [(0, 0), (1, 0)], [(0, 0), (1, 0)],
                          [[0, [0, 0, 0]], [0.6, [0, 0.1, 0]], [1.2, [0, 0, 0]]], [[0, [0, 0, 0]], [1.2, [0, 0, 0]]],
                          loop=False)
    c["wave"] = pose_clip(0.8, [(0, -160, 10), (0.5, -160, 50), (1, -160, 10)], [(0, 5, 10), (1, 5, 10)],
                          [(0, 0), (1, 0)], [(0, 0), (1, 0)], [[0, [0, 0, 0]], [0.8, [0, 0, 0]]],
                          [[0, [0, 0, 0]], [0.4, [0, 0, 6]], [0.8, [0, 0, 0]]])
    return c


STATES = [("Stand", "stand"), ("Run", "run"), ("RunCarry", "run_carry"), ("RunBoost", "run_boost"),
          ("RunBoostCarry", "run_boost_carry"), ("Wade", "wade"), ("WadeCarry", "wade_carry"), ("Fall", "fall"),
          ("FallCarry", "fall_carry"), ("Land", "land"), ("Knock", "knock"), ("Tumble", "tumble"),
          ("Shrug", "shrug"), ("Cheer", "cheer"), ("CheerTop", "cheer_top"), ("PoseLow", "pose_low"),
          ("PoseMid", "pose_mid"), ("PoseHigh", "pose_high"), ("PoseTop", "pose_top"), ("Clap", "clap"),
          ("Wave", "wave")]


# Frame events of the figures' states: the tumbling runner thuds down as it lies flat.
STATE_EVENTS = {"Tumble": [{"type": "AnimStateFrameSound", "frameNumber": 48, "soundName": "course.land"}]}


def controller(states, default, events=None):
    def state(n, k):
        st = {"name": n, "clip": ANIMS + "/" + k, "speedParameter": "SpeedScale"}
        if events and n in events:
            st["behaviours"] = events[n]
        return st
    return {"parameters": [{"name": "SpeedScale", "default": 1}],
            "layers": [{"name": "Base", "default": default, "states": [state(n, k) for n, k in states]}]}


def step_clips():
    stand = {"loop": True, "length": 1.0, "tracks": [track("Plank", "scale", [[0, [1, 1, 1]], [1, [1, 1, 1]]])]}
    collapse = {"loop": False, "length": 0.35, "tracks": [
        track("Plank", "scale", [[0, [1, 1, 1]], [0.15, [1.2, 0.6, 1.2]], [0.35, [0.01, 0.01, 0.01]]]),
        track("Plank", "position", [[0, [0, -0.42, -0.25]], [0.35, [0, -0.62, -0.25]]])]}
    return {"step_stand": stand, "step_collapse": collapse}


# --- props ----------------------------------------------------------------------------------------

def spin_clip(length=1.6, bob_h=0.12):
    return {"loop": True, "length": length, "tracks": [
        track("Art", "rotation", [[0, [0, 0, 0]], [length / 2, [0, 180, 0]], [length, [0, 360, 0]]], "linear"),
        track("Art", "position", [[0, [0, 0, 0]], [length / 2, [0, bob_h, 0]], [length, [0, 0, 0]]])]}


def spinner(name, art, collider, pickup=False, extra_comps=(), children=()):
    comps = [{"type": "Animator", "controller": ANIMS + "/spin"}, collider]
    if pickup:
        comps.append({"type": "CoursePickup"})
    comps.extend(extra_comps)
    return obj(name, comps=comps, children=[obj("Art", children=art)] + list(children))


def coin():
    return spinner("gain_a", [obj("Disc", [0, 0.75, 0], [mesh("cylinder", [0.5, 0.08, 0.5], "#F2C230", 0.03)],
                                  rot=[90, 0, 0]),
                              obj("Rim", [0, 0.75, 0], [mesh("torus", [0.52, 0.07, 0.52], "#C9941E")], rot=[90, 0, 0]),
                              obj("Star", [0, 0.75, -0.05], [mesh("sphere", [0.16, 0.16, 0.05], "#FFF2B0")])],
                   box_collider([0.8, 1.2, 0.8], [0, 0.75, 0], True))


def gem():
    return spinner("gain_b", [obj("Gem", [0, 0, 0], [mesh("cone", [0.5, 0.4, 0.5], "#3FD0E8", 0.02)]),
                              obj("Gem top", [0, 0.3, 0], [mesh("cone", [0.5, 0.2, 0.5], "#9BEFFF", 0.02)],
                                  rot=[180, 0, 0])],
                   box_collider([0.8, 0.9, 0.8], [0, 0.15, 0], True))


def chest():
    art = [obj("Box", [0, 0.35, 0], [mesh("box", [1.0, 0.6, 0.7], "#A8642E", 0.06)]),
           obj("Lid", [0, 0.75, 0], [mesh("cylinder", [0.7, 1.0, 0.7], "#C47A3A", 0.04)], rot=[0, 0, 90],
               scale=[0.5, 1, 1]),
           obj("Band", [0, 0.5, -0.36], [mesh("box", [0.2, 0.7, 0.04], "#F2C230", 0.02)]),
           obj("Glow", [0, 1.15, 0], [mesh("sphere", [0.3, 0.3, 0.3], "#FFF2B0")])]
    return obj("gain_g", comps=[box_collider([1.2, 1.6, 1.0], [0, 0.7, 0], True), {"type": "CoursePickup"}],
               children=[obj("Art", children=art)])


def jar(name, colour, lid, high):
    art = [obj("Jar", [0, 0.35, 0], [mesh("cylinder", [0.55, 0.6, 0.55], colour, 0.08)]),
           obj("Label", [0, 0.35, -0.28], [mesh("box", [0.4, 0.3, 0.02], "#F4F1EA", 0.01)]),
           obj("Lid", [0, 0.7, 0], [mesh("cylinder", [0.6, 0.12, 0.6], lid, 0.04)])]
    if high:
        art.append(obj("Balloon", [0, 1.25, 0], [mesh("sphere", [0.55, 0.65, 0.55], "#E8445A")]))
        art.append(obj("String", [0, 0.9, 0], [mesh("cylinder", [0.02, 0.3, 0.02], "#F4F1EA")]))
    return spinner(name, art, box_collider([0.9, 0.9, 0.9], [0, 0.4, 0], True), pickup=True,
                   children=[obj("Sign", [0, 1.9 if high else 1.2, 0])])


def gamble(name, colour):
    art = [obj("Box", [0, 0.35, 0], [mesh("box", [0.65, 0.65, 0.65], colour, 0.1)]),
           obj("Stripe", [0, 0.35, -0.33], [mesh("box", [0.66, 0.16, 0.02], "#F4F1EA", 0.01)]),
           obj("Mark", [0, 0.55, -0.34], [mesh("sphere", [0.16, 0.16, 0.04], "#2A2220")]),
           obj("Dot", [0, 0.18, -0.34], [mesh("sphere", [0.08, 0.08, 0.04], "#2A2220")])]
    return spinner(name, art, box_collider([0.9, 0.9, 0.9], [0, 0.4, 0], True), pickup=True,
                   children=[obj("Sign", [0, 1.25, 0])])


def drain():
    art = [obj("Puddle", [0, 0.02, 0], [mesh("cylinder", [2.6, 0.02, 2.2], "#6B3FA8", 0.0)]),
           obj("Tap", [0.9, 1.6, 0], [mesh("cylinder", [0.2, 0.5, 0.2], "#B8BEC6", 0.03)], rot=[0, 0, 60]),
           obj("Drip", [0.6, 0.9, 0], [mesh("capsule", [0.12, 1.2, 0.12], "#8E5FD0")]),
           obj("Drop 1", [-0.6, 0.06, 0.4], [mesh("sphere", [0.3, 0.08, 0.3], "#8E5FD0")])]
    return obj("drain", comps=[box_collider([2.4, 0.6, 2.0], [0, 0.3, 0], True), {"type": "CoursePickup"}],
               children=[obj("Art", children=art)])


def hazard():
    spikes = [obj("Spike %d" % i, [0.32 * (i % 3 - 1), 0.55, 0.32 * (i // 3 - 1)],
                  [mesh("cone", [0.18, 0.35, 0.18], "#C8CCD2", 0.01)]) for i in range(9)]
    art = [obj("Top", [0, 0.25, 0], [mesh("cylinder", [0.95, 0.35, 0.95], "#E0502F", 0.06)]),
           obj("Ring", [0, 0.25, 0], [mesh("torus", [1.0, 0.1, 1.0], "#F4D03F")])] + spikes
    return obj("hazard", comps=[{"type": "Animator", "controller": ANIMS + "/spin"},
                                box_collider([1.0, 0.8, 0.9], [0, 0.4, 0], True)],
               children=[obj("Art", children=art)])


def boost():
    arrows = [obj("Arrow %d" % i, [0, 0.06, -0.5 + 0.55 * i], [mesh("wedge", [0.9, 0.05, 0.45], "#FFF2B0", 0.01)],
                  rot=[0, 0, 0]) for i in range(3)]
    art = [obj("Pad", [0, 0.03, 0], [mesh("box", [1.8, 0.06, 1.9], "#2FC86A", 0.03)])] + arrows
    return obj("boost", comps=[box_collider([1.8, 0.8, 1.6], [0, 0.4, 0], True)], children=[obj("Art", children=art)])


def finish():
    posts = [obj("Post L", [-1.9, 1.6, 0], [mesh("cylinder", [0.3, 3.2, 0.3], "#F4F1EA", 0.04)]),
             obj("Post R", [1.9, 1.6, 0], [mesh("cylinder", [0.3, 3.2, 0.3], "#F4F1EA", 0.04)]),
             obj("Banner", [0, 3.2, 0], [mesh("box", [4.2, 0.7, 0.12], "#E8445A", 0.05)])]
    checks = [obj("Check %d" % i, [-1.75 + 0.5 * i, 0.015, 0],
                  [mesh("box", [0.5, 0.02, 0.5], "#2A2220" if i % 2 else "#F4F1EA")]) for i in range(8)]
    return obj("finish_line", comps=[box_collider([3.6, 3.0, 0.5], [0, 1.5, 0], True)], children=posts + checks)


def crate():
    # Painted in the course's danger red with white hazard bands, so that it never reads as a step of
    # the track (whose wood it used to share) but as the thing to jump.
    art = [obj("Crate", [0, 0.2, 0], [mesh("box", [1.3, 0.4, 0.5], "#D8452F", 0.05)]),
           obj("Slat", [0, 0.2, -0.26], [mesh("box", [1.2, 0.1, 0.02], "#F4F1EA")]),
           obj("Top band", [0, 0.405, 0], [mesh("box", [1.2, 0.02, 0.12], "#F4F1EA")])]
    return obj("obstacle_a", comps=[box_collider([1.3, 0.4, 0.5], [0, 0.2, 0])], children=art)


def stack():
    art = [obj("Block %d" % i, [0, 0.225, -0.7 + i * 0.7], [mesh("box", [1.3, 0.45, 0.68], c, 0.08)])
           for i, c in enumerate(["#D8452F", "#2F7FD8", "#3FAE5A"])]
    art.append(obj("Letter", [0, 0.47, -0.7], [mesh("sphere", [0.3, 0.05, 0.3], "#F4F1EA")]))
    return obj("obstacle_b", comps=[box_collider([1.3, 0.45, 2.1], [0, 0.225, 0])], children=art)


def beam():
    art = [obj("Bar", [0, 0, 0], [mesh("cylinder", [0.45, 3.6, 0.45], "#E89B2F", 0.05)], rot=[0, 0, 90]),
           obj("Stripe L", [-0.9, 0, 0], [mesh("cylinder", [0.47, 0.3, 0.47], "#2A2220")], rot=[0, 0, 90]),
           obj("Stripe R", [0.9, 0, 0], [mesh("cylinder", [0.47, 0.3, 0.47], "#2A2220")], rot=[0, 0, 90])]
    posts = [obj("Post L", [-1.9, -1.15, 0], [mesh("box", [0.25, 2.7, 0.25], "#8A5A2E", 0.04)]),
             obj("Post R", [1.9, -1.15, 0], [mesh("box", [0.25, 2.7, 0.25], "#8A5A2E", 0.04)])]
    # The bar hangs just over a running figure's head: pass under it, never jump into it.
    return obj("obstacle_c", comps=[box_collider([3.6, 0.45, 0.45])], children=art + posts)


def crusher():
    art = [obj("Base", [0, 0.2, 0], [mesh("box", [1.4, 0.4, 0.8], "#3A3A44", 0.05)]),
           obj("Jaw", [0, 0.5, 0], [mesh("box", [1.3, 0.2, 0.7], "#E0302F", 0.04)])]
    teeth = [obj("Tooth %d" % i, [-0.5 + 0.25 * i, 0.68, 0], [mesh("cone", [0.2, 0.22, 0.2], "#F4F1EA")])
             for i in range(5)]
    return obj("crusher", comps=[box_collider([1.3, 0.7, 0.7], [0, 0.35, 0])], children=art + teeth)


def pit_zone():
    return obj("pit", comps=[box_collider([6, 1.0, 1.0], [0, 0, 0], True)])


def marker():
    return obj("Marker", comps=[mesh("cylinder", [0.42, 0.14, 0.42], "#F2C230", 0.04)],
               children=[obj("Rim", [0, 0, 0], [mesh("torus", [0.44, 0.05, 0.44], "#C9941E")])])


def step():
    return obj("JumpStep", comps=[{"type": "Animator", "controller": ANIMS + "/step"}, {"type": "AnimationQueue"},
                                  box_collider([0.9, 0.12, 0.9], [0, -0.42, -0.25]), {"type": "TimedColliderProp"}],
               children=[obj("Plank", [0, -0.42, -0.25], [mesh("box", [0.8, 0.1, 0.8], "#F4D03F", 0.03)])])


# --- the course end: five stretches of a rising tower of shelves ----------------------------------

SEG_LEN = 12.5
LAUNCH_TO_FIRST = 15.5
CLIMB = 0.72
TIER_COLOURS = ["#B89870", "#C88A4A", "#D8A040", "#E8C050", "#F4E07A"]


def course_end():
    """The end sits with its origin where the launch run begins (the course origin)."""
    segments = []
    for i in range(5):
        start = LAUNCH_TO_FIRST + SEG_LEN * i
        floor = CLIMB * start - 1.0   # under the launch line
        centre = start + SEG_LEN / 2
        top = [obj("goal_floor", [0, floor - 0.25, 0], [mesh("box", [5.0, 0.5, SEG_LEN], TIER_COLOURS[i], 0.08),
                                                        box_collider([5.0, 0.5, SEG_LEN])]),
               obj("Column", [0, (floor - 0.5) / 2 - 0.3, 0], [mesh("box", [4.4, floor - 0.5 + 0.6, SEG_LEN - 0.6],
                                                                     "#8A6A4A", 0.1)]),
               obj("Edge", [0, floor + 0.05, -SEG_LEN / 2 + 0.15],
                   [mesh("box", [5.0, 0.12, 0.3], "#F4F1EA", 0.03)])]
        stars = [obj("Star %d" % k, [-1.8 + 1.8 * k, floor + 3.6 + 0.4 * (k % 2), 3.0],
                     [mesh("sphere", [0.45, 0.45, 0.2], "#FFF2B0")]) for k in range(i + 1)]
        arrival = [obj("Flag pole", [2.1, floor + 1.8, 2.0], [mesh("cylinder", [0.12, 3.6, 0.12], "#F4F1EA")]),
                   obj("Flag", [1.6, floor + 3.2, 2.0], [mesh("box", [0.9, 0.6, 0.05], "#E8445A", 0.02)]),
                   obj("Trophy", [-1.7, floor + 0.6, 3.5], [mesh("cylinder", [0.5, 0.8, 0.5], "#F2C230", 0.1)]),
                   obj("Sparkle", [0, floor + 0.5, 0], [{"type": "PeriodicEffectEmitter", "variant": 0}])] + stars
        npcs = [obj("Npc %d" % k, [-1.6 + 1.6 * k, floor, 3.2], rot=[0, 180, 0]) | {"prefab": PREFABS + "/figure_%d" % ((i + k) % 6),
                                                                                      "override": {"CourseRunnerNpc.index": k}}
                for k in range(3)]
        for n in npcs:
            del n["name"]
            n["name"] = "Npc %d" % npcs.index(n)
        extras = [obj("Fan %d" % k, [-2.2 + 4.4 * k, floor, 5.2], rot=[0, 180, 0]) | {"prefab": PREFABS + "/figure_%d" % ((i + k + 3) % 6)}
                  for k in range(2)]
        seg = obj("Segment %d" % i, [0, 0, centre], comps=[{
            "type": "CourseSegment", "arrivalObject": "Arrival", "trackObject": "Track",
            "npcs": ["Npc 0", "Npc 1", "Npc 2"], "extraNpcs": ["Fan 0", "Fan 1"]}],
            children=[obj("Track", children=top), obj("Arrival", children=arrival)] + npcs + extras)
        segments.append(seg)
    launch = [obj("launch_floor", [0, -0.25, 3.0], [mesh("box", [5.0, 0.5, 8.0], "#6A8AC8", 0.08),
                                                    box_collider([5.0, 0.5, 8.0])]),
              obj("Spring", [0, 0.15, 1.0], [mesh("cylinder", [1.6, 0.3, 1.6], "#E8445A", 0.1)])]
    return obj("CourseEnd", comps=[{"type": "CourseSegmentTable",
                                    "segments": ["Segment %d" % i for i in range(5)]}],
               children=[obj("Launch", children=launch)] + segments)


def main():
    write(PREFABS + "/runner", runner())
    for i in range(6):
        write(PREFABS + "/figure_%d" % i, npc(i))
    for k, v in clips().items():
        write(ANIMS + "/" + k, v)
    write(ANIMS + "/runner", controller(STATES, "Stand", STATE_EVENTS))
    for k, v in step_clips().items():
        write(ANIMS + "/" + k, v)
    write(ANIMS + "/step", controller([("Stand", "step_stand"), ("Collapse", "step_collapse")], "Stand"))
    write(ANIMS + "/spin_clip", spin_clip())
    write(ANIMS + "/spin", {"layers": [{"name": "Base", "default": "Spin",
                                        "states": [{"name": "Spin", "clip": ANIMS + "/spin_clip"}]}]})
    for name, o in [("coin", coin()), ("gem", gem()), ("chest", chest()),
                    ("safe_1", jar("safe_1", "#3FAE5A", "#2A5A36", False)),
                    ("safe_1_high", jar("safe_1", "#3FAE5A", "#2A5A36", True)),
                    ("gamble_1", gamble("gamble_1", "#9B59D0")),
                    ("safe_2", jar("safe_2", "#2FB8C8", "#2A5A6A", False)),
                    ("safe_2_high", jar("safe_2", "#2FB8C8", "#2A5A6A", True)),
                    ("gamble_2", gamble("gamble_2", "#E85D9B")),
                    ("drain", drain()), ("hazard", hazard()), ("boost", boost()), ("finish_line", finish()),
                    ("crate", crate()), ("stack", stack()), ("beam", beam()), ("crusher", crusher()),
                    ("pit", pit_zone()), ("marker", marker()), ("step", step()), ("course_end", course_end())]:
        write(PREFABS + "/" + name, o)


if __name__ == "__main__":
    main()
