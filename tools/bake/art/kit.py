"""The widget pictures: nine-sliced panels, buttons in their states, stage slots, bars, scrollbars,
tabs, badges and the speech bubble. Every picture leaves a transparent margin for its shadow and focus
ring, so that the states of one widget share one size and one set of borders and can be swapped in
place. Borders are (left, bottom, right, top) in design units."""

from svg import Svg, shade, mix, rrect_path, top_rrect_path
from theme import PALETTE as P, DEPTH

OUTLINE = 3.5  # ink outline of every widget, in design units
RING = 7       # the focus ring's paint width


def _stroke(colour=None, width=OUTLINE):
    return {"stroke": colour or P["ink"], "stroke_width": width, "stroke_linejoin": "round"}


def tack(s, cx, cy, r=5.5, metal="brass"):
    """A round nail head or rivet."""
    base, dark = (P["brass"], P["brass_dark"]) if metal == "brass" else (P["tin"], P["tin_dark"])
    s.circle(cx, cy + 1.2, r, fill=P["ink"], fill_opacity=0.35)
    s.circle(cx, cy, r, fill=s.radial([(0, shade(base, -0.5)), (0.6, base), (1, dark)], cx=0.35, cy=0.3, r=0.75),
             stroke=P["ink"], stroke_width=1.6)
    s.circle(cx - r * 0.3, cy - r * 0.35, r * 0.28, fill="#ffffff", fill_opacity=0.8)


def focus_ring(s, x, y, w, h, r, gap=6):
    """The focus mark: a warm glow, an ink band and a bright ring, wide enough to be seen from the sofa."""
    gx, gy, gw, gh, gr = x - gap, y - gap, w + 2 * gap, h + 2 * gap, r + gap
    for i in range(4):
        g = 2 + i * 1.8
        s.rrect(gx - g, gy - g, gw + 2 * g, gh + 2 * g, gr + g, fill="none", stroke=P["focus_glow"],
                stroke_width=2.4, stroke_opacity=0.5 - i * 0.11)
    s.rrect(gx, gy, gw, gh, gr, fill="none", stroke=P["ink"], stroke_width=RING + 4)
    s.rrect(gx, gy, gw, gh, gr, fill="none", stroke=s.linear([(0, P["focus_glow"]), (0.5, P["focus"]),
                                                               (1, shade(P["focus"], 0.12))]),
            stroke_width=RING)


def _raised(s, x, y, w, h, r, face, base, depth, outline=None, gloss=0.32, grain=False):
    """A painted face standing `depth` above its base, lit from above."""
    s.rrect(x, y + depth, w, h, r, fill=base, **_stroke(outline))
    s.rrect(x, y, w, h, r, fill=s.linear([(0, shade(face, -0.22)), (0.55, face), (1, shade(face, 0.1))]),
            **_stroke(outline))
    if grain:
        for i, (gy, op) in enumerate([(0.2, 0.22), (0.33, 0.14), (0.7, 0.16), (0.84, 0.22)]):
            yy = y + h * gy
            s.path(f"M{x + r * 0.6},{yy} C{x + w * 0.3},{yy - 2.5} {x + w * 0.6},{yy + 2.5} {x + w - r * 0.6},{yy}",
                   fill="none", stroke=shade(face, 0.45), stroke_width=1.6, stroke_opacity=op, stroke_linecap="round")
    if gloss:
        s.rrect(x + 6, y + 4, w - 12, min(h * 0.42, h - 8), max(r - 6, 4), fill="#ffffff", fill_opacity=gloss * 0.55)
        s.path(f"M{x + r * 0.7},{y + 4.5} H{x + w - r * 0.7}", stroke="#ffffff", stroke_opacity=gloss + 0.25,
               stroke_width=2.6, stroke_linecap="round")


# Panels -----------------------------------------------------------------------------------------
def panel_wood():
    s = Svg(176, 176)
    x, y, w, h, r, d = 12, 10, 152, 142, 26, DEPTH["panel"]
    s.soft_shadow(x, y + d, w, h, r, dy=5, spread=9)
    s.rrect(x, y + d, w, h, r, fill=P["wood_deep"], **_stroke())
    s.rrect(x, y, w, h, r, fill=s.linear([(0, P["wood_light"]), (0.5, P["wood"]), (1, shade(P["wood"], 0.12))]),
            **_stroke())
    # Grain runs along the board in the top and bottom bands, which stretch only sideways.
    for gy, op in [(19, 0.3), (25, 0.18), (33, 0.22), (y + h - 26, 0.2), (y + h - 18, 0.3)]:
        s.path(f"M{x + 14},{gy} C{x + 50},{gy - 3} {x + 100},{gy + 3} {x + w - 14},{gy}", fill="none",
               stroke=P["wood_dark"], stroke_width=1.8, stroke_opacity=op, stroke_linecap="round")
    # A bevel: light along the top edge, dark along the bottom.
    s.path(rrect_path(x + 5, y + 5, w - 10, h - 10, r - 5), fill="none",
           stroke=s.linear([(0, "#ffe2b5", 0.9), (0.45, "#ffe2b5", 0.0), (0.7, P["wood_deep"], 0.0),
                            (1, P["wood_deep"], 0.5)]), stroke_width=3.2)
    for cx, cy in [(x + 17, y + 17), (x + w - 17, y + 17), (x + 17, y + h - 17), (x + w - 17, y + h - 17)]:
        tack(s, cx, cy)
    return s, (44, 56, 44, 44)


def panel_paper():
    s = Svg(160, 160)
    x, y, w, h, r = 12, 10, 136, 132, 18
    s.soft_shadow(x, y, w, h, r, dy=7, spread=10, strength=0.3)
    s.rrect(x, y, w, h, r, fill=s.linear([(0, "#fffaf0"), (0.35, P["paper"]), (1, P["paper_shade"])]),
            stroke=mix(P["ink"], P["paper_shade"], 0.55), stroke_width=2.2)
    # A printed frame line just inside the edge.
    s.rrect(x + 9, y + 9, w - 18, h - 18, r - 8, fill="none", stroke=P["paper_shade"], stroke_width=2.4)
    s.path(f"M{x + r},{y + 2.2} H{x + w - r}", stroke="#ffffff", stroke_width=2, stroke_linecap="round",
           stroke_opacity=0.9)
    return s, (36, 44, 36, 36)


def panel_tin():
    s = Svg(168, 168)
    x, y, w, h, r, d = 12, 10, 144, 136, 20, 8
    s.soft_shadow(x, y + d, w, h, r, dy=4, spread=8)
    s.rrect(x, y + d, w, h, r, fill=P["tin_dark"], **_stroke())
    s.rrect(x, y, w, h, r, fill=s.linear([(0, P["tin_light"]), (0.45, P["tin"]), (0.55, shade(P["tin"], 0.06)),
                                         (1, shade(P["tin"], 0.18))]), **_stroke())
    # Pressed-in edge: a dark line and a light line beside it.
    s.rrect(x + 11, y + 11, w - 22, h - 22, r - 9, fill="none", stroke=P["tin_dark"], stroke_width=2,
            stroke_opacity=0.7)
    s.rrect(x + 13, y + 13, w - 26, h - 26, r - 11, fill="none", stroke="#ffffff", stroke_width=1.6,
            stroke_opacity=0.7)
    for cx, cy in [(x + 12, y + 12), (x + w - 12, y + 12), (x + 12, y + h - 12), (x + w - 12, y + h - 12)]:
        tack(s, cx, cy, r=4.2, metal="tin")
    return s, (40, 48, 40, 40)


def panel_tag():
    s = Svg(184, 84)
    x, y, w, h, r = 10, 8, 166, 62, 14
    cut = 22
    d = (f"M{x + cut},{y} H{x + w - r} A{r},{r} 0 0 1 {x + w},{y + r} V{y + h - r} A{r},{r} 0 0 1 {x + w - r},{y + h} "
         f"H{x + cut} L{x},{y + h - cut} V{y + cut} Z")
    s.path(d, fill=P["shadow"], fill_opacity=0.22, transform="translate(0,5)")
    s.path(d, fill=s.linear([(0, shade(P["manila"], -0.3)), (1, shade(P["manila"], 0.08))]), **_stroke())
    s.path(f"M{x + cut + 2},{y + 4} H{x + w - r}", stroke="#ffffff", stroke_opacity=0.55, stroke_width=2.4,
           stroke_linecap="round")
    # The eyelet and its string.
    cy = y + h / 2
    s.circle(x + 22, cy, 9, fill=P["brass"], stroke=P["ink"], stroke_width=2)
    s.circle(x + 22, cy, 4.5, fill=P["wood_deep"])
    s.path(f"M{x + 22},{cy} C{x + 8},{cy - 4} {x + 2},{cy - 14} {x - 6},{cy - 26}", fill="none",
           stroke="#f3e3c0", stroke_width=3, stroke_linecap="round")
    return s, (48, 38, 30, 38)


# Buttons ----------------------------------------------------------------------------------------
BUTTON_FACES = {
    "primary": P["paint_red"],
    "wood": P["wood"],
    "light": P["paper"],
}
BUTTON_STATES = ("normal", "focused", "pressed", "disabled", "locked")


def button(family, state):
    face = BUTTON_FACES[family]
    s = Svg(200, 120)
    x, y, w, h, r, d = 20, 20, 160, 70, 30, DEPTH["button"]
    base = shade(face, 0.42 if family != "light" else 0.3)
    if state == "focused":
        focus_ring(s, x, y, w, h + d, r)
    else:
        s.soft_shadow(x, y + d, w, h, r, dy=4, spread=7, strength=0.3)
    if state == "pressed":
        _raised(s, x, y + d - 3, w, h, r, shade(face, 0.1), base, 3, gloss=0.15, grain=family == "wood")
    elif state == "disabled":
        _raised(s, x, y + d - 4, w, h, r, P["disabled"], shade(P["disabled"], 0.3), 4,
                outline=P["disabled_ink"], gloss=0.0)
    elif state == "locked":
        _raised(s, x, y, w, h, r, P["locked"], shade(P["locked"], 0.4), d, gloss=0.1)
        for cx, cy in [(x + 17, y + h / 2)]:
            tack(s, cx, cy, r=4.5, metal="tin")
        tack(s, x + w - 17, y + h / 2, r=4.5, metal="tin")
    else:
        bright = shade(face, -0.08) if state == "focused" else face
        _raised(s, x, y, w, h, r, bright, base, d, grain=family == "wood")
    return s, (52, 60, 52, 52)


# Stage slots ------------------------------------------------------------------------------------
SLOT_STATES = ("normal", "focused", "pressed", "locked", "cleared")


def slot(state):
    s = Svg(208, 216)
    x, y, w, h, r, d = 24, 22, 160, 160, 28, DEPTH["slot"]
    if state == "focused":
        focus_ring(s, x, y, w, h + d, r)
    else:
        s.soft_shadow(x, y + d, w, h, r, dy=4, spread=8, strength=0.3)
    lift = 5 if state == "pressed" else 0
    frame = {"locked": P["locked"], "cleared": P["brass"]}.get(state, P["wood_light"])
    _raised(s, x, y + lift, w, h, r, frame, shade(frame, 0.45), d - lift, gloss=0.22,
            grain=state not in ("locked", "cleared"))
    # The recessed window the stage picture sits in.
    wx, wy, ww, wh, wr = x + 16, y + 16 + lift, w - 32, h - 32, r - 12
    well = P["wood_deep"] if state != "locked" else shade(P["locked"], 0.5)
    s.rrect(wx, wy, ww, wh, wr, fill=s.linear([(0, shade(well, 0.45)), (0.25, well), (1, shade(well, -0.18))]),
            stroke=P["ink"], stroke_width=2.5)
    s.path(f"M{wx + wr},{wy + wh + 2.4} H{wx + ww - wr}", stroke="#ffffff", stroke_opacity=0.45, stroke_width=2.2,
           stroke_linecap="round")
    return s, (56, 62, 56, 56)


# Bars and gauges --------------------------------------------------------------------------------
def bar_track():
    s = Svg(160, 56)
    x, y, w, h = 8, 8, 144, 36
    r = h / 2
    s.path(rrect_path(x, y + 2.5, w, h, r), fill="#ffffff", fill_opacity=0.35)
    s.rrect(x, y, w, h, r, fill=s.linear([(0, shade(P["wood_deep"], 0.5)), (0.35, P["wood_deep"]),
                                         (1, shade(P["wood_deep"], -0.15))]), **_stroke())
    return s, (26, 28, 26, 28)


def bar_fill():
    """White-to-grey so that an image colour tints it to any paint."""
    s = Svg(160, 56)
    x, y, w, h = 12, 12, 136, 28
    r = h / 2
    s.rrect(x, y, w, h, r, fill=s.linear([(0, "#ffffff"), (0.55, "#eeeeee"), (1, "#b9b9b9")]))
    s.rrect(x + 6, y + 3.5, w - 12, 7, 3.5, fill="#ffffff", fill_opacity=0.85)
    return s, (26, 28, 26, 28)


def gauge_frame():
    s = Svg(400, 88)
    x, y, w, h = 14, 12, 372, 56
    r = h / 2
    s.soft_shadow(x, y, w, h, r, dy=5, spread=8, strength=0.3)
    s.rrect(x, y, w, h, r, fill=s.linear([(0, P["tin_light"]), (0.5, P["tin"]), (1, shade(P["tin"], 0.2))]),
            **_stroke())
    # The window in which the fill runs (the fill sprite is 320 x 28 and sits centred in it).
    s.rrect(x + 22, y + 12, w - 44, h - 24, (h - 24) / 2,
            fill=s.linear([(0, shade(P["wood_deep"], 0.5)), (0.4, P["wood_deep"]), (1, P["wood_dark"])]),
            stroke=P["ink"], stroke_width=2.5)
    for cx in (x + 12, x + w - 12):
        tack(s, cx, y + h / 2, r=5, metal="tin")
    return s, (60, 40, 60, 40)


def gauge_fill():
    """Painted stripes in a rounded bar, cut by the image's fill amount; not sliced."""
    s = Svg(320, 28)
    s.rrect(0, 0, 320, 28, 14, fill=s.linear([(0, shade(P["paint_yellow"], -0.35)), (0.5, P["paint_yellow"]),
                                             (1, P["paint_orange"])]))
    stripes = " ".join(f"M{x},28 L{x + 14},0 H{x + 26} L{x + 12},28 Z" for x in range(-12, 336, 28))
    s.path(stripes, fill="#ffffff", fill_opacity=0.2)
    s.rrect(6, 3, 308, 7, 3.5, fill="#ffffff", fill_opacity=0.6)
    s.path("M14,26.5 H306", stroke=P["wood_deep"], stroke_width=2, stroke_opacity=0.25, stroke_linecap="round")
    return s, None


# Scrolling, tabs, badges, bubbles ---------------------------------------------------------------
def scroll_track():
    s = Svg(48, 160)
    x, y, w, h = 8, 8, 32, 144
    s.rrect(x + 1.5, y + 2.5, w, h, w / 2, fill="#ffffff", fill_opacity=0.3)
    s.rrect(x, y, w, h, w / 2, fill=s.linear([(0, shade(P["wood_deep"], 0.45)), (1, P["wood_dark"])], x2=1, y2=0),
            **_stroke())
    return s, (24, 28, 24, 28)


def scroll_handle(state):
    s = Svg(56, 128)
    x, y, w, h = 14, 14, 28, 96
    if state == "focused":
        focus_ring(s, x, y, w, h + 4, w / 2, gap=4)
    s.rrect(x, y + 4, w, h, w / 2, fill=P["wood_deep"], **_stroke())
    face = P["paper"] if state != "pressed" else P["paper_shade"]
    s.rrect(x, y, w, h, w / 2, fill=s.linear([(0, "#ffffff"), (0.5, face), (1, shade(face, 0.15))], x2=1, y2=0),
            **_stroke())
    s.rrect(x + 6, y + 10, 5, h - 20, 2.5, fill="#ffffff", fill_opacity=0.8)
    return s, (28, 30, 28, 30)


TAB_STATES = ("normal", "selected", "focused")


def tab(state):
    s = Svg(200, 96)
    x, w, r = 16, 168, 22
    top = 24 if state == "normal" else 12
    face = {"normal": P["wood_dark"], "selected": P["paper"], "focused": P["wood_dark"]}[state]
    h = 92 - top  # ends short of the bottom edge: the texture repeats
    if state == "focused":
        # Open at the bottom, where the tab meets its panel.
        gx, gy, gw, gr = x - 6, top - 6, w + 12, r + 6
        ring = (f"M{gx},{top + h - 6} V{gy + gr} A{gr},{gr} 0 0 1 {gx + gr},{gy} H{gx + gw - gr} "
                f"A{gr},{gr} 0 0 1 {gx + gw},{gy + gr} V{top + h - 6}")
        s.path(ring, fill="none", stroke=P["ink"], stroke_width=RING + 4, stroke_linecap="round")
        s.path(ring, fill="none", stroke=P["focus"], stroke_width=RING, stroke_linecap="round")
    s.path(top_rrect_path(x, top, w, h, r), fill=s.linear([(0, shade(face, -0.2)), (1, shade(face, 0.08))]),
           **_stroke())
    s.path(f"M{x + r},{top + 4} H{x + w - r}", stroke="#ffffff", stroke_opacity=0.5, stroke_width=2.4,
           stroke_linecap="round")
    return s, (44, 20, 44, 44)


def badge():
    s = Svg(72, 72)
    c, r = 36, 25
    s.circle(c, c + 3, r + 3, fill=P["shadow"], fill_opacity=0.3)
    s.circle(c, c, r + 3, fill=P["ink"])
    s.circle(c, c, r, fill=s.linear([(0, shade(P["paint_red"], -0.25)), (1, shade(P["paint_red"], 0.12))]),
             stroke=P["paper"], stroke_width=3.5)
    s.path(f"M{c - 12},{c - 15} A{r - 7},{r - 7} 0 0 1 {c + 12},{c - 15}", fill="none", stroke="#ffffff",
           stroke_opacity=0.6, stroke_width=3, stroke_linecap="round")
    return s, (34, 34, 34, 34)


def bubble():
    s = Svg(200, 176)
    x, y, w, h, r = 12, 10, 176, 124, 30
    tail = [(x + 30, y + h - 12), (x + 22, y + h + 32), (x + 66, y + h - 12)]
    for dy, col, op in [(6, P["shadow"], 0.22)]:
        with s.group(transform=f"translate(0,{dy})", opacity=op):
            s.rrect(x, y, w, h, r, fill=col)
            s.polygon(tail, fill=col)
    # Outlines first, then the fills over them, so that the tail joins the bubble without a seam.
    s.rrect(x, y, w, h, r, fill="none", stroke=P["ink"], stroke_width=OUTLINE * 2)
    s.polygon(tail, fill="none", stroke=P["ink"], stroke_width=OUTLINE * 2, stroke_linejoin="round")
    s.rrect(x, y, w, h, r, fill=P["paper"])
    s.polygon(tail, fill=P["paper"])
    s.path(f"M{x + r},{y + 6} H{x + w - r}", stroke="#ffffff", stroke_width=3, stroke_linecap="round")
    return s, (80, 76, 44, 44)


def divider():
    s = Svg(160, 16)
    s.path("M10,7 H150", stroke=P["wood_deep"], stroke_width=3, stroke_linecap="round", stroke_opacity=0.6)
    s.path("M10,10 H150", stroke="#ffffff", stroke_width=2, stroke_linecap="round", stroke_opacity=0.45)
    return s, (16, 0, 16, 0)


def dot():
    s = Svg(32, 32)
    s.circle(16, 17.5, 11, fill=P["shadow"], fill_opacity=0.3)
    s.circle(16, 16, 11, fill=s.radial([(0, "#ffffff"), (0.7, "#e8e8e8"), (1, "#b0b0b0")], cx=0.4, cy=0.35, r=0.7),
             stroke=P["ink"], stroke_width=2.5)
    return s, None


def white():
    s = Svg(8, 8)
    s.rrect(0, 0, 8, 8, 0, fill="#ffffff")
    return s, None


def pictures():
    """Every widget picture: key -> (svg, border or None)."""
    out = {
        "panel_wood": panel_wood(),
        "panel_paper": panel_paper(),
        "panel_tin": panel_tin(),
        "panel_tag": panel_tag(),
        "bar_track": bar_track(),
        "bar_fill": bar_fill(),
        "gauge_frame": gauge_frame(),
        "gauge_fill": gauge_fill(),
        "scroll_track": scroll_track(),
        "badge": badge(),
        "bubble": bubble(),
        "divider": divider(),
        "dot": dot(),
        "white": white(),
    }
    for fam in BUTTON_FACES:
        for st in BUTTON_STATES:
            out[f"button_{fam}_{st}"] = button(fam, st)
    for st in SLOT_STATES:
        out[f"slot_{st}"] = slot(st)
    for st in ("normal", "focused", "pressed"):
        out[f"scroll_handle_{st}"] = scroll_handle(st)
    for st in TAB_STATES:
        out[f"tab_{st}"] = tab(st)
    return out

