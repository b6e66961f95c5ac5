#!/usr/bin/env python3
"""Writes the sorting stages' prefabs, animations and pictures: the workshop both puzzles stand in, the
jars of paint (sorting by amounts), the unit columns (sorting by units), their selection entries, markers
and small effects, and the wind-up figure that reacts. The same every time:

    python3 tools/bake/stages/sort_stages.py

Canvas units: 1920 wide, y up, origin at the centre. The lip of a jar at rest is its root; its paint
hangs below it, 100 wide and 500 high (1000 units of paint at 2 units a canvas unit)."""
import copy
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
CONTENT = os.path.join(ROOT, "content")
PREFABS = "prefabs/stages/sort"
ART = "art/stages/sort"
ANIM = "animations/sort"

MAX_JARS = 12
MAX_COLUMNS = 8
UNIT_SLOTS = 4
LIP_Y = 150          # the jars' lip line on the stage canvas
COLUMN_BASE_Y = -330  # the bottom of the unit columns
UNIT_W, UNIT_H = 120, 100
FIGURE_AT = (4.5, 3.49, 2.9)  # on the right-hand shelf, above the containers


def write(rel, data):
    path = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if isinstance(data, str):
            f.write(data)
        else:
            json.dump(data, f, indent=1)
            f.write("\n")


def rect(pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5), anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "anchoredPosition": list(pos), "sizeDelta": list(size),
            "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot)}


def image(sprite, color="#FFFFFF", raycast=False, sliced=False):
    c = {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": raycast}
    if sliced:
        c["imageType"] = "sliced"
    return c


def ui(name, pos=(0, 0), size=(0, 0), components=(), children=(), pivot=(0.5, 0.5), active=True):
    o = {"name": name, "components": [rect(pos, size, pivot)] + list(components)}
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def mesh(name, shape, pos, size, tint, bevel=0.04, rot=None, children=(), shadows=True):
    o = {"name": name, "position": list(pos),
         "components": [{"type": "MeshRenderer", "shape": shape, "size": list(size), "tint": tint,
                         "bevel": bevel}]}
    if not shadows:
        o["components"][0]["castShadows"] = "off"
    if rot:
        o["rotation"] = list(rot)
    if children:
        o["children"] = list(children)
    return o


# --- pictures -------------------------------------------------------------------------------------

def svg(w, h, body, vw=None, vh=None):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {vw or w} {vh or h}">{body}</svg>\n')


def pictures():
    # Jar, back: the glass behind the paint, darker at the walls, with a round foot.
    write(f"{ART}/jar_back.svg", svg(132, 560, """
<defs><linearGradient id="g" x1="0" x2="1"><stop offset="0" stop-color="#3B4A52" stop-opacity="0.85"/>
<stop offset="0.5" stop-color="#7A9AA4" stop-opacity="0.45"/><stop offset="1" stop-color="#2A363C" stop-opacity="0.9"/>
</linearGradient></defs>
<path d="M10 24 Q10 14 20 14 L112 14 Q122 14 122 24 L122 520 Q122 548 94 548 L38 548 Q10 548 10 520 Z" fill="url(#g)"/>
"""))
    # Jar, front: outline, two highlights, a tin rim band and a paper label line at the foot.
    write(f"{ART}/jar_front.svg", svg(132, 560, """
<defs><linearGradient id="rim" x1="0" x2="1"><stop offset="0" stop-color="#6E6A64"/><stop offset="0.35" stop-color="#E9E4DA"/>
<stop offset="0.7" stop-color="#A7A29A"/><stop offset="1" stop-color="#5B5750"/></linearGradient></defs>
<path d="M10 24 Q10 14 20 14 L112 14 Q122 14 122 24 L122 520 Q122 548 94 548 L38 548 Q10 548 10 520 Z"
 fill="none" stroke="#1B2428" stroke-width="6"/>
<path d="M10 24 Q10 14 20 14 L112 14 Q122 14 122 24 L122 520 Q122 548 94 548 L38 548 Q10 548 10 520 Z"
 fill="none" stroke="#DFF4F8" stroke-opacity="0.45" stroke-width="2"/>
<rect x="22" y="40" width="10" height="440" rx="5" fill="#FFFFFF" fill-opacity="0.55"/>
<rect x="38" y="60" width="5" height="300" rx="2.5" fill="#FFFFFF" fill-opacity="0.3"/>
<rect x="104" y="50" width="6" height="420" rx="3" fill="#FFFFFF" fill-opacity="0.18"/>
<rect x="2" y="0" width="128" height="26" rx="8" fill="url(#rim)" stroke="#2A2622" stroke-width="3"/>
<rect x="8" y="5" width="116" height="5" rx="2.5" fill="#FFFFFF" fill-opacity="0.5"/>
"""))
    # The cursor: a frame round the jar under the cursor, and an arrow above it.
    write(f"{ART}/focus_frame.svg", svg(96, 96, """
<rect x="6" y="6" width="84" height="84" rx="26" fill="none" stroke="#FFD23A" stroke-width="10"/>
<rect x="6" y="6" width="84" height="84" rx="26" fill="none" stroke="#FFF6C8" stroke-width="3"/>
"""))
    write(f"{ART}/focus_frame.sprite.json", json.dumps(
        {"texture": f"{ART}/focus_frame", "pixelsPerUnit": 1, "border": [40, 40, 40, 40]}) + "\n")
    write(f"{ART}/arrow.svg", svg(96, 96, """
<path d="M20 14 L76 14 L76 44 L90 44 L48 88 L6 44 L20 44 Z" fill="#2B1D14" transform="translate(0 4)" opacity="0.45"/>
<path d="M20 10 L76 10 L76 40 L90 40 L48 84 L6 40 L20 40 Z" fill="#FFD23A" stroke="#5A3A10" stroke-width="5" stroke-linejoin="round"/>
<path d="M28 18 L44 18 L44 44 L28 44 Z" fill="#FFFFFF" fill-opacity="0.55"/>
"""))
    # A wooden plate under each container: its tint says whether it can be chosen.
    write(f"{ART}/plate.svg", svg(160, 48, """
<defs><linearGradient id="w" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#F4E6C8"/><stop offset="1" stop-color="#C9AE80"/></linearGradient></defs>
<rect x="2" y="6" width="156" height="40" rx="14" fill="#2B1D14" fill-opacity="0.45"/>
<rect x="2" y="2" width="156" height="40" rx="14" fill="url(#w)" stroke="#5C3B22" stroke-width="4"/>
<circle cx="20" cy="22" r="5" fill="#8C6A3A"/><circle cx="140" cy="22" r="5" fill="#8C6A3A"/>
"""))
    # The shelf the jars stand on: a plank with a darker front edge.
    write(f"{ART}/shelf.svg", svg(400, 80, """
<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#B07A48"/><stop offset="0.45" stop-color="#8A5A32"/>
<stop offset="1" stop-color="#5E3B1F"/></linearGradient></defs>
<rect x="0" y="0" width="400" height="80" rx="16" fill="url(#s)" stroke="#3A2412" stroke-width="5"/>
<rect x="12" y="8" width="376" height="8" rx="4" fill="#E2B888" fill-opacity="0.6"/>
<path d="M30 40 Q120 34 200 42 T380 38" stroke="#6E4526" stroke-width="3" fill="none"/>
"""))
    write(f"{ART}/shelf.sprite.json", json.dumps(
        {"texture": f"{ART}/shelf", "pixelsPerUnit": 1, "border": [40, 30, 40, 30]}) + "\n")
    # A unit column: a tin rack with four bays, and the unit block that fills a bay.
    write(f"{ART}/rack.svg", svg(160, 160, """
<defs><linearGradient id="t" x1="0" x2="1"><stop offset="0" stop-color="#5E6A70"/><stop offset="0.3" stop-color="#C9D2D6"/>
<stop offset="0.7" stop-color="#98A4AA"/><stop offset="1" stop-color="#4A555A"/></linearGradient></defs>
<rect x="4" y="4" width="152" height="152" rx="22" fill="#2B3034" stroke="url(#t)" stroke-width="10"/>
<rect x="16" y="16" width="128" height="128" rx="12" fill="#1B1F22"/>
"""))
    write(f"{ART}/rack.sprite.json", json.dumps(
        {"texture": f"{ART}/rack", "pixelsPerUnit": 1, "border": [48, 48, 48, 48]}) + "\n")
    write(f"{ART}/unit.svg", svg(120, 100, """
<defs><linearGradient id="u" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#C8C8C8"/></linearGradient></defs>
<rect x="3" y="3" width="114" height="94" rx="16" fill="url(#u)" stroke="#1A120C" stroke-opacity="0.7" stroke-width="5"/>
<rect x="14" y="10" width="70" height="12" rx="6" fill="#FFFFFF" fill-opacity="0.8"/>
"""))
    write(f"{ART}/unit.sprite.json", json.dumps(
        {"texture": f"{ART}/unit", "pixelsPerUnit": 1, "border": [30, 30, 30, 30]}) + "\n")
    # The gap icon between columns: a brass peg with a track, and the travelling dot.
    write(f"{ART}/gap.svg", svg(96, 48, """
<rect x="4" y="18" width="88" height="12" rx="6" fill="#2B1D14" fill-opacity="0.5"/>
<rect x="4" y="14" width="88" height="12" rx="6" fill="#C99A3A" stroke="#5A3A10" stroke-width="3"/>
<circle cx="48" cy="20" r="9" fill="#F4D36A" stroke="#5A3A10" stroke-width="3"/>
"""))
    write(f"{ART}/dot.svg", svg(64, 64, """
<circle cx="32" cy="35" r="26" fill="#1A120C" fill-opacity="0.45"/>
<circle cx="32" cy="32" r="26" fill="#FFFFFF" stroke="#1A120C" stroke-width="4"/>
<circle cx="24" cy="23" r="8" fill="#FFFFFF" fill-opacity="0.9"/>
"""))
    # Effects: a soft ring for a splash or a flash, and a sheen on a filled jar.
    write(f"{ART}/ring.svg", svg(128, 64, """
<ellipse cx="64" cy="32" rx="58" ry="24" fill="none" stroke="#FFFFFF" stroke-width="8"/>
<ellipse cx="64" cy="32" rx="40" ry="14" fill="#FFFFFF" fill-opacity="0.35"/>
"""))
    write(f"{ART}/sheen.svg", svg(100, 500, """
<defs><linearGradient id="h" x1="0" x2="1"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/>
<stop offset="0.25" stop-color="#FFFFFF" stop-opacity="0.35"/><stop offset="0.4" stop-color="#FFFFFF" stop-opacity="0"/>
<stop offset="1" stop-color="#000000" stop-opacity="0.18"/></linearGradient></defs>
<rect x="0" y="0" width="100" height="500" fill="url(#h)"/>
"""))


# --- animations -----------------------------------------------------------------------------------

def clip(length, tracks, loop=False):
    return {"loop": loop, "length": length, "tracks": tracks}


def track(path, prop, keys, interp="ease"):
    return {"path": path, "property": prop, "interpolation": interp, "keys": keys}


def animations():
    step = 0.3
    for name, a, b in (("forward", -100, 100), ("backward", 100, -100)):
        write(f"{ANIM}/marker_{name}.json", clip(step, [
            track("Dot", "position", [[0, [a, 0, 0]], [step / 2, [0, 26, 0]], [step, [b, 0, 0]]], "linear"),
            track("Dot", "scale", [[0, [0.7, 0.7, 1]], [step / 2, [1.1, 1.1, 1]], [step, [0.7, 0.7, 1]]]),
        ]))
    write(f"{ANIM}/marker.json", {"layers": [{"name": "Base", "default": "Forward", "states": [
        {"name": "Forward", "clip": f"{ANIM}/marker_forward"},
        {"name": "Backward", "clip": f"{ANIM}/marker_backward"}]}]})
    # The arrow over the container under the cursor bobs.
    write(f"{ANIM}/cursor_bob.json", clip(0.8, [
        track("Arrow", "scale", [[0, [1, 1, 1]], [0.4, [1.12, 0.9, 1]], [0.8, [1, 1, 1]]])], loop=True))
    write(f"{ANIM}/cursor.json", {"layers": [{"name": "Base", "default": "Bob", "states": [
        {"name": "Bob", "clip": f"{ANIM}/cursor_bob"}]}]})
    # The figure: a wave to greet, a jump for joy, a slump when no pour is left.
    greet = clip(1.6, [
        track("Rig/Model/Shoulder R", "rotation",
              [[0, [0, 0, 0]], [0.3, [0, 0, 150]], [0.55, [0, 0, 120]], [0.8, [0, 0, 150]],
               [1.05, [0, 0, 120]], [1.6, [0, 0, 0]]]),
        track("Rig/Model/Head", "rotation", [[0, [0, 0, 0]], [0.5, [0, 0, -8]], [1.6, [0, 0, 0]]]),
        track("Rig/Model/Key", "rotation", [[0, [0, 0, 0]], [1.6, [0, 0, 360]]], "linear"),
    ], loop=True)
    cheer = clip(0.9, [
        track("Rig", "position", [[0, [0, 0, 0]], [0.3, [0, 0.45, 0]], [0.6, [0, 0, 0]], [0.9, [0, 0, 0]]]),
        track("Rig/Model/Shoulder L", "rotation", [[0, [0, 0, 0]], [0.25, [0, 0, -160]], [0.9, [0, 0, -150]]]),
        track("Rig/Model/Shoulder R", "rotation", [[0, [0, 0, 0]], [0.25, [0, 0, 160]], [0.9, [0, 0, 150]]]),
        track("Rig/Model/Key", "rotation", [[0, [0, 0, 0]], [0.9, [0, 0, 720]]], "linear"),
    ], loop=True)
    slump = clip(1.2, [
        track("Rig/Model", "rotation", [[0, [0, 0, 0]], [0.6, [14, 0, 0]], [1.2, [12, 0, 0]]]),
        track("Rig/Model/Head", "rotation", [[0, [0, 0, 0]], [0.6, [24, 0, 0]], [1.2, [20, 0, 0]]]),
        track("Rig/Model/Shoulder L", "rotation", [[0, [0, 0, 0]], [0.6, [0, 0, -12]], [1.2, [0, 0, -10]]]),
        track("Rig/Model/Shoulder R", "rotation", [[0, [0, 0, 0]], [0.6, [0, 0, 12]], [1.2, [0, 0, 10]]]),
    ])
    write(f"{ANIM}/figure_greet.json", greet)
    write(f"{ANIM}/figure_cheer.json", cheer)
    write(f"{ANIM}/figure_slump.json", slump)
    write(f"{ANIM}/figure.json", {"parameters": [{"name": "SpeedScale", "default": 1}], "layers": [
        {"name": "Base", "default": "Idle", "states": [
            {"name": "Idle", "clip": "animations/board/idle", "speedParameter": "SpeedScale"},
            {"name": "Greet", "clip": f"{ANIM}/figure_greet", "speedParameter": "SpeedScale"},
            {"name": "Cheer", "clip": f"{ANIM}/figure_cheer", "speedParameter": "SpeedScale"},
            {"name": "Slump", "clip": f"{ANIM}/figure_slump", "speedParameter": "SpeedScale"}]}]})
    # A splash or flash grows and fades.
    write(f"{ANIM}/flash.json", clip(0.6, [
        track("Ring", "scale", [[0, [0.4, 0.4, 1]], [0.6, [1.6, 1.6, 1]]]),
        track("Ring", "Image.color", [[0, [1, 1, 1, 0.9]], [0.6, [1, 1, 1, 0]]]),
    ]))
    write(f"{ANIM}/flash_controller.json", {"layers": [{"name": "Base", "default": "Flash", "states": [
        {"name": "Flash", "clip": f"{ANIM}/flash"}]}]})


# --- effects on the canvas ------------------------------------------------------------------------

def effects():
    def flash(name, y, size):
        return {"name": name, "components": [rect((0, y), (0, 0)),
                                             {"type": "Animator", "controller": f"{ANIM}/flash_controller"},
                                             {"type": "AnimationQueue"},
                                             {"type": "CanvasFlash", "seconds": 0.6}],
                "children": [ui("Ring", (0, 0), size, [image(f"{ART}/ring")])]}
    # The paint line after a pour: level n of four bands.
    for level in range(0, 5):
        write(f"{PREFABS}/effect_level_{level}.json", flash(f"Level{level}", level * 125, (130, 60)))
    write(f"{PREFABS}/effect_unit.json", flash("Unit", 0, (150, 80)))
    write(f"{PREFABS}/effect_sheen.json", ui("Sheen", (0, 0), (100, 500), [image(f"{ART}/sheen")]))
    write(f"{PREFABS}/effect_column_glow.json", ui("Glow", (0, 0), (150, 12),
                                                   [image("art/ui/white", "#FFE9A066")]))


# --- the workshop -----------------------------------------------------------------------------------

PALETTE = ["#1C2466", "#6E2580", "#B81C2C", "#2E8C46", "#3D95F0", "#F58A1F", "#F7A8CE", "#B4E04A", "#FFE640",
           "#FBF8F0"]


def workshop():
    wood, dark, light = "#8A5A36", "#5E3B22", "#B0804E"
    kids = [
        {"name": "Camera", "position": [0, 2.0, -11.0], "rotation": [4, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 40, "main": True, "clear": "color",
                         "background": "#3A2A20", "farClip": 60}, {"type": "StageCameraRig"}]},
        {"name": "Key light", "rotation": [42, -24, 0],
         "components": [{"type": "Light", "color": "#FFE2B8", "intensity": 1.15, "shadowSoftness": 2.0}]},
        {"name": "Fill light", "rotation": [14, 50, 0],
         "components": [{"type": "Light", "role": "fill", "color": "#8FA3D8", "intensity": 0.45}]},
    ]
    setting = []
    # Back wall of planks, a darker wainscot below, a skirting board.
    setting.append(mesh("Wall", "box", (0, 4, 4), (30, 14, 0.3), wood, 0.02))
    for i in range(-12, 13):
        setting.append(mesh(f"Seam {i + 12}", "box", (i * 1.25, 4, 3.83), (0.05, 14, 0.02), dark, 0, shadows=False))
    setting.append(mesh("Wainscot", "box", (0, -0.9, 3.7), (30, 2.6, 0.3), "#6B4428", 0.04))
    setting.append(mesh("Rail", "box", (0, 0.45, 3.5), (30, 0.18, 0.3), light, 0.05))
    # The bench in front: a thick top and an apron.
    setting.append(mesh("Bench", "box", (0, -2.35, 1.2), (30, 0.45, 5.5), "#9A6A3E", 0.08))
    setting.append(mesh("Apron", "box", (0, -3.1, -1.45), (30, 1.2, 0.2), "#7A4E2C", 0.05))
    # Shelves high on the wall with paint tins, brushes and spools.
    for side, x0 in (("L", -6.2), ("R", 6.2)):
        setting.append(mesh(f"Shelf {side}", "box", (x0, 3.4, 3.1), (5.2, 0.18, 1.4), light, 0.04))
        setting.append(mesh(f"Bracket {side}1", "box", (x0 - 2.0, 3.05, 3.7), (0.14, 0.6, 0.5), dark, 0.03))
        setting.append(mesh(f"Bracket {side}2", "box", (x0 + 2.0, 3.05, 3.7), (0.14, 0.6, 0.5), dark, 0.03))
        for k in range(5 if side == "L" else 1):
            colour = PALETTE[(k * 3 + (0 if side == "L" else 1)) % len(PALETTE)]
            x = x0 - 1.9 + k * 0.95
            setting.append(mesh(f"Tin {side}{k}", "cylinder", (x, 3.85, 3.2), (0.62, 0.72, 0.62), "#A9A49C", 0.04,
                                children=[mesh("Paint", "cylinder", (0, 0.37, 0), (0.5, 0.04, 0.5), colour, 0.0),
                                          mesh("Band", "cylinder", (0, 0, 0), (0.64, 0.3, 0.64), colour, 0.02)]))
    # A pegboard of tools between the shelves.
    setting.append(mesh("Pegboard", "box", (0, 5.3, 3.75), (6.0, 2.6, 0.12), "#C8A878", 0.04))
    for k in range(9):
        for r in range(3):
            setting.append(mesh(f"Peg {k}{r}", "cylinder", (-2.6 + k * 0.65, 4.4 + r * 0.8, 3.68), (0.08, 0.04, 0.08),
                                "#5E4A30", 0.0, rot=(90, 0, 0), shadows=False))
    for k, colour in enumerate(["#D9483B", "#3A7DC9", "#F2C14E", "#5FB35A"]):
        x = -1.9 + k * 1.25
        setting.append(mesh(f"Brush {k}", "cylinder", (x, 5.3, 3.55), (0.14, 1.3, 0.14), "#C89A5A", 0.03,
                            children=[mesh("Ferrule", "cylinder", (0, -0.75, 0), (0.2, 0.25, 0.2), "#B8B4AC", 0.02),
                                      mesh("Bristles", "cylinder", (0, -1.0, 0), (0.22, 0.3, 0.22), colour, 0.06)]))
    # Odds and ends on the bench at either end.
    setting.append(mesh("Spool", "cylinder", (-8.0, -1.75, 2.4), (0.9, 0.8, 0.9), "#D9483B", 0.06,
                        children=[mesh("Rim A", "cylinder", (0, 0.42, 0), (1.1, 0.08, 1.1), light, 0.02),
                                  mesh("Rim B", "cylinder", (0, -0.42, 0), (1.1, 0.08, 1.1), light, 0.02)]))
    setting.append(mesh("Rag", "box", (8.2, -2.05, 2.2), (1.6, 0.16, 1.1), "#E8D8B8", 0.08, rot=(0, 18, 0)))
    setting.append(mesh("Lamp shade", "cone", (0, 8.6, 1.5), (2.2, 1.1, 2.2), "#2F5E4A", 0.05, rot=(180, 0, 0),
                        children=[mesh("Bulb", "sphere", (0, 0.5, 0), (0.6, 0.6, 0.6), "#FFF4C8", 0.0)]))
    kids.append({"name": "Setting", "children": setting})
    return kids


def figure():
    """The wind-up figure of the board world, wearing a painter's colours, with the sorting reactions."""
    with open(os.path.join(CONTENT, "prefabs/stages/board/player.json"), encoding="utf-8") as f:
        board = json.load(f)
    rig = copy.deepcopy(board["children"])

    def repaint(o):
        for c in o.get("components", []):
            if c.get("type") == "MeshRenderer" and o["name"] in ("Body", "Hat"):
                c["tint"] = "#E76F2A" if o["name"] == "Body" else "#F2EAD8"
        for ch in o.get("children", []):
            repaint(ch)
    for o in rig:
        repaint(o)
    return rig


def reactions(kind_component, pos, scale):
    return {"name": "Reactions", "position": list(pos), "rotation": [0, -25, 0], "scale": [scale] * 3,
            "components": [{"type": "Animator", "controller": f"{ANIM}/figure"}, {"type": "AnimationQueue"},
                           {"type": kind_component}],
            "children": figure()}


def canvas_root(children):
    return {"name": "StageCanvas", "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080]},
                                                  {"type": "Canvas", "mode": "camera", "sortOrder": 5,
                                                   "planeDistance": 1.0}],
            "children": children}


# --- sorting by amounts --------------------------------------------------------------------------------

def jar(i):
    body = (50, -250)
    back = ui("Back", components=[{"type": "Canvas", "overrideSorting": True, "sortOrder": 110}], children=[
        ui("Glass", (50, -262), (132, 560), [image(f"{ART}/jar_back")]),
        ui("Paint", body, (100, 500), [{"type": "PieChartGraphic", "raycastTarget": False}]),
    ])
    front = ui("Front", components=[{"type": "Canvas", "overrideSorting": True, "sortOrder": 140}], children=[
        ui("Effect", body, (100, 500)),
        ui("Level", (50, -500), (0, 0)),
        ui("Glass", (50, -262), (132, 560), [image(f"{ART}/jar_front")]),
    ])
    stream = ui("Pour", components=[{"type": "Canvas", "overrideSorting": True, "sortOrder": 144}], children=[
        ui("Stream", (0, 0), (10, 10), [{"type": "RadialSegmentsGraphic", "raycastTarget": False}], active=False)])
    return ui(f"Jar {i}", components=[{
        "type": "SortContainerB", "content": "TiltPivot/Back/Paint", "tiltPivot": "TiltPivot",
        "backCanvas": "TiltPivot/Back", "mirrorChild": "Pour", "frontCanvas": "TiltPivot/Front",
        "stream": "Pour/Stream", "effectAnchor": "TiltPivot/Front/Effect", "levelAnchor": "TiltPivot/Front/Level"}],
        children=[ui("TiltPivot", children=[back, front]), stream])


def entry(i, cls, area, plate_y, cursor_frame, arrow_y):
    """A selection entry: its own rectangle is the click area (size, pivot) round the container, and its
    children stand relative to the entry's origin, where the container's root stands."""
    (size, pivot) = area
    lift = (pivot[1] - 0.5) * size[1]  # children are placed from the rectangle's centre

    def at(y):
        return y + lift
    marker = {"name": "Marker", "active": False,
              "components": [rect(), {"type": "Animator", "controller": f"{ANIM}/cursor"},
                             {"type": "AnimationQueue"}],
              "children": [ui("Frame", (0, at(cursor_frame[0][1])), cursor_frame[1],
                              [image(f"{ART}/focus_frame", sliced=True)]),
                           ui("Arrow", (0, at(arrow_y)), (96, 96), [image(f"{ART}/arrow")])]}
    return ui(f"Entry {i}", (0, 0), size, [
        image("art/ui/white", "#FFFFFF00", raycast=True), {"type": "MenuButtonTarget", "id": i},
        {"type": cls, "target": ".", "stateLabel": "State", "marker": "Marker"}],
        children=[ui("Plate", (0, at(plate_y)), (150, 46), [image(f"{ART}/plate"),
                                                           {"type": "StatusTintA", "target": ".."}]),
                  ui("State"), marker], pivot=pivot)


def amounts_stage():
    jars = [jar(i) for i in range(MAX_JARS)]
    entries = [entry(i, "SlotEntryB", ((150, 700), (0.5, 0.8)), -560, ((0, -262), (170, 590)), 75)
               for i in range(MAX_JARS)]
    canvas = canvas_root([
        ui("Shelf", (0, LIP_Y - 570), (1200, 80), [image(f"{ART}/shelf", sliced=True),
                                                  {"type": "SlotWidthFitB", "margin": 140}]),
        ui("SlotRow", (0, LIP_Y), (0, 0), [{"type": "SlotRowB"}], entries),
        ui("SlotList", (0, LIP_Y), (0, 0), [{"type": "SlotListB"}], jars),
    ])
    kids = workshop()
    kids.append(reactions("ReactionActorB", FIGURE_AT, 1.3))
    kids.append({"name": "Puzzle", "components": [{"type": "SortPuzzleB"}]})
    kids.append(canvas)
    return {"name": "AmountsStage", "components": [
        {"type": "RenderSettings", "fog": False, "skybox": False, "ambientSky": "#E8DCC8",
         "ambientGround": "#6A4E36", "ambientIntensity": 0.9}], "children": kids}


# --- sorting by units ----------------------------------------------------------------------------------

def column(i):
    h = UNIT_SLOTS * UNIT_H
    slots = [ui(f"Unit {j}", (0, 10 + j * UNIT_H), (UNIT_W - 8, UNIT_H - 8), [image(f"{ART}/unit", sliced=True),
                                                                          {"type": "BarGauge"}], pivot=(0.5, 0))
             for j in range(UNIT_SLOTS)]
    return ui(f"Column {i}", (0, COLUMN_BASE_Y), (0, 0), [{
        "type": "SortContainerA", "slots": [f"Units/Unit {j}" for j in range(UNIT_SLOTS)],
        "effectAnchor": "Effect", "unitEffectAnchor": "UnitEffect"}], children=[
        ui("Rack", (0, h / 2 + 6), (UNIT_W + 36, h + 36), [image(f"{ART}/rack", sliced=True)]),
        ui("Units", (0, 0), (0, 0), children=slots),
        ui("Effect", (0, -8), (0, 0)),
        ui("UnitEffect", (0, h + 30), (0, 0)),
    ])


def units_stage():
    columns = [column(i) for i in range(MAX_COLUMNS)]
    entries = [entry(i, "SlotEntryA", ((180, 560), (0.5, 0.0)), -50, ((0, 246), (186, 480)), 500)
               for i in range(MAX_COLUMNS)]
    for e in entries:
        e["components"][0]["anchoredPosition"] = [0, COLUMN_BASE_Y - 40]
    icons = [ui(f"Gap {k}", (0, 0), (96, 48), [image(f"{ART}/gap"), {"type": "SlotIcon", "anchor": "Anchor"}],
                children=[ui("Anchor", (0, 10), (0, 0))]) for k in range(MAX_COLUMNS - 1)]
    canvas = canvas_root([
        ui("Shelf", (0, COLUMN_BASE_Y - 50), (1760, 80), [image(f"{ART}/shelf", sliced=True)]),
        ui("SlotRow", (0, 0), (0, 0), [{"type": "SlotRowA"}], entries),
        ui("SlotList", (0, 0), (0, 0), [{"type": "SlotListA"}], columns),
        ui("IconRow", (0, COLUMN_BASE_Y + UNIT_SLOTS * UNIT_H + 70), (1400, 48), [{"type": "SlotIconRow"}], icons),
    ])
    kids = workshop()
    kids.append(reactions("ReactionActorA", FIGURE_AT, 1.3))
    kids.append({"name": "Puzzle", "components": [{"type": "SortPuzzleA"}]})
    kids.append(canvas)
    return {"name": "UnitsStage", "components": [
        {"type": "RenderSettings", "fog": False, "skybox": False, "ambientSky": "#E8DCC8",
         "ambientGround": "#6A4E36", "ambientIntensity": 0.9}], "children": kids}


def markers():
    write(f"{PREFABS}/marker_sequencer.json", {"name": "MarkerSequencer", "components": [
        {"type": "MarkerStepSequencer", "piecePrefab": f"{PREFABS}/marker_piece"}]})
    write(f"{PREFABS}/marker_piece.json", {"name": "MarkerPiece", "components": [
        rect(), {"type": "Animator", "controller": f"{ANIM}/marker"}, {"type": "AnimationQueue"},
        {"type": "MarkerPiece", "graphic": "Dot"}], "children": [
        ui("Dot", (-100, 0), (56, 56), [image(f"{ART}/dot")])]})


def main():
    pictures()
    animations()
    effects()
    markers()
    write(f"{PREFABS}/amounts_stage.json", amounts_stage())
    write(f"{PREFABS}/units_stage.json", units_stage())


if __name__ == "__main__":
    main()
