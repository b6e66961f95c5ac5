"""Button glyphs, one set per input device kind: an unknown pad (buttons shown by position), three pad
families each in its own convention of letters, shapes and colours, and the keyboard with the mouse.
Every glyph is 64 units high so that it sits in a line of text; wide keys and shoulders are wider.

Each set has an index from the game's action names to its glyphs. Every index names the same actions;
an action that a device cannot give maps to nothing."""

import math

import strokefont
from svg import Svg, shade
from theme import PALETTE as P

H = 64
OUT = 3.2  # ink outline

ACTIONS = ("confirm", "cancel", "north", "south", "east", "west", "up", "down", "left", "right", "dpad",
           "shoulder_left", "shoulder_right", "trigger_left", "trigger_right", "stick_left", "stick_right",
           "stick_left_press", "stick_right_press", "stick_left_move", "stick_right_move", "start", "select",
           "pause", "mouse_left", "mouse_right", "mouse_middle", "mouse_back", "mouse_forward", "wheel_up",
           "wheel_down", "wheel")

PAD_BODY = "#3b4047"      # dark plastic of pad buttons
PAD_RIM = "#23272c"
HILITE = P["focus"]       # the part of a pad or mouse a glyph points at


def _circle(cx, cy, r):
    return f"M{cx - r},{cy} A{r},{r} 0 1 0 {cx + r},{cy} A{r},{r} 0 1 0 {cx - r},{cy} Z"


def _button_base(s, cx, cy, r, face, depth=3.5):
    s.circle(cx, cy + depth + 1.5, r, fill=P["shadow"], fill_opacity=0.3)
    s.circle(cx, cy + depth, r, fill=shade(face, 0.45), stroke=P["ink"], stroke_width=OUT)
    s.circle(cx, cy, r, fill=s.linear([(0, shade(face, -0.25)), (1, shade(face, 0.08))]), stroke=P["ink"],
             stroke_width=OUT)
    s.path(f"M{cx - r * 0.55},{cy - r * 0.62} A{r * 0.8},{r * 0.8} 0 0 1 {cx + r * 0.55},{cy - r * 0.62}",
           fill="none", stroke="#ffffff", stroke_opacity=0.45, stroke_width=2.4, stroke_linecap="round")


def face_letter(letter, face, ink):
    s = Svg(H, H)
    _button_base(s, 32, 29, 25, face)
    strokefont.draw(s, letter, 32, 29, 24, ink, weight=2.6, outline=P["ink"] if ink != P["ink"] else None,
                    outline_width=2.2)
    return s


def face_symbol(symbol, colour):
    s = Svg(H, H)
    _button_base(s, 32, 29, 25, PAD_BODY)
    c = (32, 29)
    style = {"fill": "none", "stroke": colour, "stroke_width": 4.2, "stroke_linejoin": "round",
             "stroke_linecap": "round"}
    if symbol == "cross":
        s.path(f"M{c[0] - 10},{c[1] - 10} L{c[0] + 10},{c[1] + 10} M{c[0] + 10},{c[1] - 10} L{c[0] - 10},{c[1] + 10}",
               **style)
    elif symbol == "circle":
        s.circle(c[0], c[1], 11, **style)
    elif symbol == "square":
        s.rrect(c[0] - 10, c[1] - 10, 20, 20, 1.5, **style)
    elif symbol == "triangle":
        s.polygon([(c[0], c[1] - 12), (c[0] + 12, c[1] + 8.5), (c[0] - 12, c[1] + 8.5)], **style)
    return s


def face_position(which):
    """An unknown pad: four buttons in a diamond, the one meant lit."""
    s = Svg(H, H)
    pos = {"north": (32, 12), "east": (51, 31), "south": (32, 50), "west": (13, 31)}
    s.circle(32, 33, 27, fill=P["shadow"], fill_opacity=0.18)
    for k, (x, y) in pos.items():
        lit = k == which
        s.circle(x, y + 2.5, 10.5, fill=shade(HILITE if lit else PAD_BODY, 0.45), stroke=P["ink"], stroke_width=OUT)
        s.circle(x, y, 10.5, fill=HILITE if lit else PAD_BODY, stroke=P["ink"], stroke_width=OUT)
        if lit:
            s.path(f"M{x - 5},{y - 5.5} A7,7 0 0 1 {x + 5},{y - 5.5}", fill="none", stroke="#ffffff",
                   stroke_width=2.2, stroke_linecap="round")
    return s


def dpad(which):
    """The cross of the direction pad; `which` is a direction, or "all"."""
    s = Svg(H, H)
    w, L = 18, 25  # arm width, arm reach from the centre
    c = 32
    cross = (f"M{c - w / 2},{c - L} H{c + w / 2} V{c - w / 2} H{c + L} V{c + w / 2} H{c + w / 2} V{c + L} "
             f"H{c - w / 2} V{c + w / 2} H{c - L} V{c - w / 2} H{c - w / 2} Z")
    s.path(cross, fill=PAD_RIM, transform="translate(0,3)", stroke=P["ink"], stroke_width=OUT,
           stroke_linejoin="round")
    s.path(cross, fill=PAD_BODY, stroke=P["ink"], stroke_width=OUT, stroke_linejoin="round")
    arms = {"up": (c, c - L + 8, 0), "down": (c, c + L - 8, 180), "left": (c - L + 8, c, 270),
            "right": (c + L - 8, c, 90)}
    for k, (x, y, ang) in arms.items():
        lit = which in (k, "all")
        a = math.radians(ang)
        tri = [(0, -5.5), (5.5, 3.5), (-5.5, 3.5)]
        pts = [(x + px * math.cos(a) - py * math.sin(a), y + px * math.sin(a) + py * math.cos(a)) for px, py in tri]
        if lit and which != "all":
            ax = {"up": (c - w / 2, c - L, w, L - 4), "down": (c - w / 2, c + 4, w, L - 4),
                  "left": (c - L, c - w / 2, L - 4, w), "right": (c + 4, c - w / 2, L - 4, w)}[k]
            s.rrect(*ax, 3, fill=HILITE, stroke=P["ink"], stroke_width=2.2)
        s.polygon(pts, fill=P["ink"] if (lit and which != "all") else "#c9cfd4")
    s.circle(c, c, 4.5, fill=PAD_RIM)
    return s


def shoulder(side, label):
    """A bumper seen from the front; its label, or (no label) a marker for its side."""
    s = Svg(96, H)
    d = "M10,44 C10,22 24,12 48,12 C72,12 86,22 86,44 C86,50 82,52 76,52 H20 C14,52 10,50 10,44 Z"
    s.path(d, fill=PAD_RIM, transform="translate(0,4)", stroke=P["ink"], stroke_width=OUT)
    s.path(d, fill=s.linear([(0, shade(PAD_BODY, -0.25)), (1, PAD_BODY)]), stroke=P["ink"], stroke_width=OUT,
           stroke_linejoin="round")
    s.path("M22,22 C30,17 66,17 74,22", fill="none", stroke="#ffffff", stroke_opacity=0.35, stroke_width=2.4,
           stroke_linecap="round")
    if label:
        strokefont.draw(s, label, 48, 33, 20, P["paper"], weight=2.6)
    else:
        x = 26 if side == "left" else 70
        s.circle(x, 33, 8, fill=HILITE, stroke=P["ink"], stroke_width=2.4)
    return s


def trigger(side, label):
    s = Svg(H, H)
    d = "M14,56 V24 C14,10 22,4 32,4 C42,4 50,10 50,24 V56 C50,59 48,60 45,60 H19 C16,60 14,59 14,56 Z"
    s.path(d, fill=PAD_RIM, transform="translate(0,2)", stroke=P["ink"], stroke_width=OUT)
    s.path(d, fill=s.linear([(0, shade(PAD_BODY, -0.28)), (1, PAD_BODY)]), stroke=P["ink"], stroke_width=OUT,
           stroke_linejoin="round")
    if label:
        strokefont.draw(s, label, 32, 36, 16 if len(label) > 1 else 20, P["paper"], weight=2.6)
    else:
        s.path("M24,12 C28,8 36,8 40,12", fill="none", stroke=HILITE, stroke_width=5, stroke_linecap="round")
        strokefont.draw(s, "L" if side == "left" else "R", 32, 38, 20, P["paper"], weight=2.6)
    return s


def stick(label, mode):
    """mode: "stick" (the stick itself), "press" (click it in) or "move" (tilt it any way)."""
    s = Svg(H, H)
    s.circle(32, 34, 27, fill=P["shadow"], fill_opacity=0.25)
    s.circle(32, 32, 26, fill=PAD_RIM, stroke=P["ink"], stroke_width=OUT)
    r = 17 if mode != "press" else 15
    s.circle(32, 32 + (2 if mode == "press" else 0), r, fill=s.radial([(0, shade(PAD_BODY, -0.35)), (1, PAD_BODY)],
                                                                       cx=0.4, cy=0.35, r=0.7),
             stroke=P["ink"], stroke_width=OUT)
    s.circle(32, 32 + (2 if mode == "press" else 0), r - 5, fill="none", stroke="#ffffff", stroke_opacity=0.18,
             stroke_width=2)
    strokefont.draw(s, label, 32, 32 + (2 if mode == "press" else 0), 16, P["paper"], weight=2.8)
    if mode == "move":
        for ang in (0, 90, 180, 270):
            a = math.radians(ang)
            tri = [(0, -30.5), (4.5, -25.5), (-4.5, -25.5)]
            pts = [(32 + px * math.cos(a) - py * math.sin(a), 32 + px * math.sin(a) + py * math.cos(a))
                   for px, py in tri]
            s.polygon(pts, fill=HILITE, stroke=P["ink"], stroke_width=1.6)
    if mode == "press":
        s.path("M32,2 V11 M27,7 L32,12 L37,7", fill="none", stroke=HILITE, stroke_width=3.4, stroke_linecap="round",
               stroke_linejoin="round")
    return s


def small_button(mark):
    """Start and select: a small pill or round button with a mark."""
    s = Svg(H, H)
    if mark in ("plus", "minus"):
        _button_base(s, 32, 30, 18, PAD_BODY, depth=3)
        d = "M24,30 H40" + (" M32,22 V38" if mark == "plus" else "")
        s.path(d, fill="none", stroke=P["paper"], stroke_width=4.5, stroke_linecap="round")
        return s
    x, y, w, h = 10, 18, 44, 24
    s.rrect(x, y + 3, w, h, h / 2, fill=PAD_RIM, stroke=P["ink"], stroke_width=OUT)
    s.rrect(x, y, w, h, h / 2, fill=s.linear([(0, shade(PAD_BODY, -0.25)), (1, PAD_BODY)]), stroke=P["ink"],
            stroke_width=OUT)
    cx, cy = 32, 30
    pen = {"fill": "none", "stroke": P["paper"], "stroke_width": 2.6, "stroke_linecap": "round",
           "stroke_linejoin": "round"}
    if mark == "lines":
        s.path(f"M{cx - 7},{cy - 5} H{cx + 7} M{cx - 7},{cy} H{cx + 7} M{cx - 7},{cy + 5} H{cx + 7}", **pen)
    elif mark == "squares":
        s.rrect(cx - 8, cy - 6, 10, 8, 1.5, **pen)
        s.rrect(cx - 2, cy - 2, 10, 8, 1.5, **pen)
    elif mark == "play":
        s.polygon([(cx - 4, cy - 6), (cx + 6, cy), (cx - 4, cy + 6)], fill=P["paper"], stroke=P["paper"],
                  stroke_width=1.5, stroke_linejoin="round")
    elif mark == "bars":
        s.path(f"M{cx - 4},{cy - 5} V{cy + 5} M{cx + 4},{cy - 5} V{cy + 5}", **pen)
    elif mark == "dots":
        for dx in (-7, 0, 7):
            s.circle(cx + dx, cy, 2.3, fill=P["paper"])
    elif mark == "share":
        s.path(f"M{cx},{cy + 5} V{cy - 5} M{cx - 4.5},{cy - 1} L{cx},{cy - 6} L{cx + 4.5},{cy - 1}", **pen)
    return s


# Keyboard and mouse -----------------------------------------------------------------------------
KEY_FACE = P["paper"]


def keycap(width, legend=None, symbol=None, small=None):
    s = Svg(width, H)
    x, y, w, h, r = 4, 5, width - 8, 48, 10
    s.rrect(x, y + 2, w, h + 6, r, fill=P["shadow"], fill_opacity=0.3)
    s.rrect(x, y + 6, w, h, r, fill=P["paper_shade"], stroke=P["ink"], stroke_width=OUT)
    s.rrect(x, y + 6, w, h, r, fill=shade(P["paper_shade"], 0.25), fill_opacity=0.6)
    s.rrect(x, y, w, h, r, fill=P["paper_shade"], stroke=P["ink"], stroke_width=OUT)
    s.rrect(x + 5, y + 3, w - 10, h - 10, r - 3, fill=s.linear([(0, "#fffdf6"), (1, KEY_FACE)]))
    cx, cy = width / 2, y + (h - 10) / 2 + 3
    if legend:
        size = 20 if len(legend) <= 1 else 15
        strokefont.draw(s, legend, cx, cy, size, P["ink"], weight=2.7)
    if symbol:
        symbol(s, cx, cy)
    if small:
        strokefont.draw(s, small, x + 15, cy, 13, P["ink_soft"], weight=2.8)
    return s


def _pen(width=3.6):
    return {"fill": "none", "stroke": P["ink"], "stroke_width": width, "stroke_linecap": "round",
            "stroke_linejoin": "round"}


def sym_arrow(angle):
    def draw(s, cx, cy):
        a = math.radians(angle)
        pts = [(0, -9), (8, 0), (3, 0), (3, 9), (-3, 9), (-3, 0), (-8, 0)]
        rot = [(cx + px * math.cos(a) - py * math.sin(a), cy + px * math.sin(a) + py * math.cos(a)) for px, py in pts]
        s.polygon(rot, fill=P["ink"], stroke=P["ink"], stroke_width=2, stroke_linejoin="round")
    return draw


def sym_return(s, cx, cy):
    s.path(f"M{cx + 14},{cy - 9} V{cy + 3} H{cx - 12}", **_pen())
    s.polygon([(cx - 16, cy + 3), (cx - 8, cy - 4), (cx - 8, cy + 10)], fill=P["ink"], stroke=P["ink"], stroke_width=2,
              stroke_linejoin="round")


def sym_backspace(s, cx, cy):
    s.path(f"M{cx - 16},{cy} L{cx - 7},{cy - 9} H{cx + 16} V{cy + 9} H{cx - 7} Z", **_pen(3.2))
    s.path(f"M{cx - 1},{cy - 4} L{cx + 7},{cy + 4} M{cx + 7},{cy - 4} L{cx - 1},{cy + 4}", **_pen(3))


def sym_shift(s, cx, cy):
    s.path(f"M{cx},{cy - 11} L{cx + 11},{cy + 1} H{cx + 5} V{cy + 10} H{cx - 5} V{cy + 1} H{cx - 11} Z", **_pen(3.2))


def sym_space(s, cx, cy):
    s.path(f"M{cx - 22},{cy - 3} V{cy + 5} H{cx + 22} V{cy - 3}", **_pen(3.4))


def arrows_cluster():
    """The four arrow keys as one glyph."""
    s = Svg(96, H)
    for x, y, ang in ((34, 2, 0), (34, 32, 180), (4, 32, 270), (64, 32, 90)):
        k = 28
        s.rrect(x, y + 2, k, k - 2, 6, fill=P["paper_shade"], stroke=P["ink"], stroke_width=2.6)
        s.rrect(x, y, k, k - 4, 6, fill=KEY_FACE, stroke=P["ink"], stroke_width=2.6)
        a = math.radians(ang)
        pts = [(0, -6), (6, 2), (-6, 2)]
        cx, cy = x + k / 2, y + (k - 4) / 2
        s.polygon([(cx + px * math.cos(a) - py * math.sin(a), cy + px * math.sin(a) + py * math.cos(a))
                   for px, py in pts], fill=P["ink"])
    return s


def wasd_cluster():
    s = Svg(96, H)
    for x, y, letter in ((34, 2, "W"), (4, 32, "A"), (34, 32, "S"), (64, 32, "D")):
        k = 28
        s.rrect(x, y + 2, k, k - 2, 6, fill=P["paper_shade"], stroke=P["ink"], stroke_width=2.6)
        s.rrect(x, y, k, k - 4, 6, fill=KEY_FACE, stroke=P["ink"], stroke_width=2.6)
        strokefont.draw(s, letter, x + k / 2, y + (k - 4) / 2, 11, P["ink"], weight=2.8)
    return s


def mouse(part):
    """A mouse seen from above; `part` is the lit part: left, right, middle, wheel_up, wheel_down, wheel,
    back or forward."""
    s = Svg(H, H)
    body = "M32,4 C48,4 54,16 54,30 V42 C54,54 44,61 32,61 C20,61 10,54 10,42 V30 C10,16 16,4 32,4 Z"
    s.path(body, fill=P["shadow"], fill_opacity=0.25, transform="translate(0,2)")
    s.path(body, fill=s.linear([(0, "#fffdf6"), (1, P["paper_shade"])]), stroke=P["ink"], stroke_width=OUT)
    left = "M30,6 C18,7 12,16 12,29 H30 Z"
    right = "M34,6 C46,7 52,16 52,29 H34 Z"
    if part == "left":
        s.path(left, fill=HILITE)
    if part == "right":
        s.path(right, fill=HILITE)
    s.path("M12,30 H52 M32,5 V29", fill="none", stroke=P["ink"], stroke_width=2.6)
    wheel_lit = part in ("middle", "wheel", "wheel_up", "wheel_down")
    s.rrect(28, 11, 8, 14, 4, fill=HILITE if wheel_lit else P["tin"], stroke=P["ink"], stroke_width=2.2)
    if part in ("wheel_up", "wheel", "wheel_down"):
        pen = {"fill": "none", "stroke": P["ink"], "stroke_width": 2.8, "stroke_linecap": "round",
               "stroke_linejoin": "round"}
        if part in ("wheel_up", "wheel"):
            s.path("M27,43 L32,37 L37,43", **pen)
        if part in ("wheel_down", "wheel"):
            s.path("M27,48 L32,54 L37,48", **pen)
    if part in ("back", "forward"):
        y = 40 if part == "back" else 32
        s.rrect(7, y, 7, 10, 3, fill=HILITE, stroke=P["ink"], stroke_width=2.2)
    return s


# Sets -------------------------------------------------------------------------------------------
def _pad_common(pics, shoulders, triggers, sticks, start, select):
    for k in ("up", "down", "left", "right", "all"):
        pics[f"dpad_{k}"] = dpad(k)
    pics["shoulder_left"] = shoulder("left", shoulders[0])
    pics["shoulder_right"] = shoulder("right", shoulders[1])
    pics["trigger_left"] = trigger("left", triggers[0])
    pics["trigger_right"] = trigger("right", triggers[1])
    for side, label in (("left", sticks[0]), ("right", sticks[1])):
        pics[f"stick_{side}"] = stick(label, "stick")
        pics[f"stick_{side}_press"] = stick(label, "press")
        pics[f"stick_{side}_move"] = stick(label, "move")
    pics["start"] = small_button(start)
    pics["select"] = small_button(select)


def _pad_actions(confirm, cancel):
    a = {a: None for a in ACTIONS}
    a.update({"confirm": confirm, "cancel": cancel, "north": "face_north", "south": "face_south",
              "east": "face_east", "west": "face_west", "up": "dpad_up", "down": "dpad_down", "left": "dpad_left",
              "right": "dpad_right", "dpad": "dpad_all", "start": "start", "select": "select", "pause": "start"})
    for k in ("shoulder_left", "shoulder_right", "trigger_left", "trigger_right", "stick_left", "stick_right",
              "stick_left_press", "stick_right_press", "stick_left_move", "stick_right_move"):
        a[k] = k
    for k in ("mouse_left", "mouse_right", "mouse_middle", "mouse_back", "mouse_forward", "wheel_up", "wheel_down",
              "wheel"):
        a[k] = "keys:" + k
    return a


def pad_generic():
    pics = {f"face_{k}": face_position(k) for k in ("north", "east", "south", "west")}
    _pad_common(pics, (None, None), (None, None), ("L", "R"), "play", "bars")
    return pics, _pad_actions("face_south", "face_east")


def pad_a():
    pics = {
        "face_south": face_letter("A", P["paint_green"], P["paper"]),
        "face_east": face_letter("B", P["paint_red"], P["paper"]),
        "face_west": face_letter("X", P["paint_blue"], P["paper"]),
        "face_north": face_letter("Y", P["paint_yellow"], P["ink"]),
    }
    _pad_common(pics, ("LB", "RB"), ("LT", "RT"), ("L", "R"), "lines", "squares")
    return pics, _pad_actions("face_south", "face_east")


def pad_b():
    pics = {
        "face_south": face_symbol("cross", "#8fb8f0"),
        "face_east": face_symbol("circle", "#f07c84"),
        "face_west": face_symbol("square", "#e6a0d6"),
        "face_north": face_symbol("triangle", "#5fd0b0"),
    }
    _pad_common(pics, ("L1", "R1"), ("L2", "R2"), ("L", "R"), "dots", "share")
    return pics, _pad_actions("face_south", "face_east")


def pad_c():
    # This family confirms with the east button and cancels with the south one.
    pics = {
        "face_east": face_letter("A", PAD_BODY, P["paper"]),
        "face_south": face_letter("B", PAD_BODY, P["paper"]),
        "face_north": face_letter("X", PAD_BODY, P["paper"]),
        "face_west": face_letter("Y", PAD_BODY, P["paper"]),
    }
    _pad_common(pics, ("L", "R"), ("ZL", "ZR"), ("L", "R"), "plus", "minus")
    return pics, _pad_actions("face_east", "face_south")


def keys():
    pics = {
        "key_up": keycap(64, symbol=sym_arrow(0)), "key_down": keycap(64, symbol=sym_arrow(180)),
        "key_left": keycap(64, symbol=sym_arrow(270)), "key_right": keycap(64, symbol=sym_arrow(90)),
        "key_arrows": arrows_cluster(), "key_wasd": wasd_cluster(),
        "key_return": keycap(96, symbol=sym_return), "key_backspace": keycap(96, symbol=sym_backspace),
        "key_space": keycap(128, symbol=sym_space), "key_escape": keycap(96, "ESC"), "key_tab": keycap(96, "TAB"),
        "key_shift_left": keycap(96, symbol=sym_shift, small="L"),
        "key_shift_right": keycap(96, symbol=sym_shift, small="R"),
        "key_ctrl": keycap(96, "CTRL"), "key_alt": keycap(96, "ALT"),
        "key_w": keycap(64, "W"), "key_a": keycap(64, "A"), "key_s": keycap(64, "S"), "key_d": keycap(64, "D"),
        "key_f1": keycap(64, "F1"), "key_f2": keycap(64, "F2"), "key_f": keycap(64, "F"), "key_p": keycap(64, "P"),
    }
    for part in ("left", "right", "middle", "back", "forward", "wheel_up", "wheel_down", "wheel"):
        pics["mouse_" + part if not part.startswith("wheel") else part] = mouse(part)
    a = {a: None for a in ACTIONS}
    a.update({"confirm": "key_return", "cancel": "key_backspace", "south": "key_return", "east": "key_backspace",
              "west": "key_alt", "up": "key_up", "down": "key_down", "left": "key_left", "right": "key_right",
              "dpad": "key_arrows", "shoulder_left": "key_shift_left", "shoulder_right": "key_shift_right",
              "stick_left_move": "key_wasd", "north": "key_f", "start": "key_p", "pause": "key_p"})
    for k in ("mouse_left", "mouse_right", "mouse_middle", "mouse_back", "mouse_forward", "wheel_up", "wheel_down",
              "wheel"):
        a[k] = k
    return pics, a


def sets():
    """set name -> (device kinds it serves, {glyph key: svg}, {action: glyph key or None})."""
    out = {}
    for name, kinds, fn in (("pad_generic", [0, 1], pad_generic), ("pad_a", [2], pad_a), ("pad_b", [3], pad_b),
                            ("pad_c", [4], pad_c), ("keys", [5], keys)):
        pics, actions = fn()
        out[name] = (kinds, pics, actions)
    return out

