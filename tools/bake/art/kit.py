"""The widget pictures: nine-sliced panels, buttons in their states, stage slots, bars, scrollbars,
tabs, badges and the speech bubble. Every picture leaves a transparent margin for its shadow and focus
ring, so that the states of one widget share one size and one set of borders and can be swapped in
place. Borders are (left, bottom, right, top) in design units."""

from svg import Svg, shade, mix, rrect_path, top_rrect_path, star_points
from theme import PALETTE as P, DEPTH, WORLDS

OUTLINE = 3.5  # ink outline of every widget, in design units
RING = 9       # the focus ring's paint width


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
        g = 4.5 + i * 1.6
        s.rrect(gx - g, gy - g, gw + 2 * g, gh + 2 * g, gr + g, fill="none", stroke=P["focus_glow"],
                stroke_width=3, stroke_opacity=0.8 - i * 0.18)
    s.rrect(gx, gy, gw, gh, gr, fill="none", stroke=P["ink"], stroke_width=RING + 4)
    s.rrect(gx, gy, gw, gh, gr, fill="none", stroke=s.linear([(0, P["focus_glow"]), (0.35, P["focus"]),
                                                               (1, P["focus"])]), stroke_width=RING)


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
    """A painted board in a darker frame, nailed at the corners."""
    s = Svg(176, 176)
    x, y, w, h, r, d = 12, 10, 152, 142, 26, DEPTH["panel"]
    band = 18
    s.soft_shadow(x, y + d, w, h, r, dy=5, spread=9)
    s.rrect(x, y + d, w, h, r, fill=P["wood_deep"], **_stroke())
    s.rrect(x, y, w, h, r, fill=s.linear([(0, P["wood"]), (0.5, P["wood_dark"]), (1, shade(P["wood_dark"], 0.2))]),
            **_stroke())
    s.path(f"M{x + r},{y + 3.5} H{x + w - r}", stroke="#ffd9a6", stroke_opacity=0.8, stroke_width=2.6,
           stroke_linecap="round")
    # The board inside the frame: lighter, lit from above, sunk a little (dark line along its top).
    bx, by, bw, bh, br = x + band, y + band, w - 2 * band, h - 2 * band, r - band + 4
    s.rrect(bx, by, bw, bh, br, fill=s.linear([(0, P["wood_light"]), (0.45, shade(P["wood_light"], 0.06)),
                                              (1, P["wood"])]), stroke=P["wood_deep"], stroke_width=2.4)
    s.path(f"M{bx + br},{by + 2.8} H{bx + bw - br}", stroke=P["wood_deep"], stroke_opacity=0.35, stroke_width=2.4,
           stroke_linecap="round")
    s.path(f"M{bx + br},{by + bh + 2} H{bx + bw - br}", stroke="#ffd9a6", stroke_opacity=0.5, stroke_width=2,
           stroke_linecap="round")
    # Grain runs along the frame's top and bottom bars, which stretch only sideways.
    for gy, op in [(y + 7, 0.35), (y + 11.5, 0.25), (y + h - 12, 0.3), (y + h - 6.5, 0.25)]:
        s.path(f"M{x + 22},{gy} C{x + 50},{gy - 1.5} {x + 100},{gy + 1.5} {x + w - 22},{gy}", fill="none",
               stroke=P["wood_deep"], stroke_width=1.4, stroke_opacity=op, stroke_linecap="round")
    for gy, op in [(by + 8, 0.16), (by + 14, 0.1), (by + bh - 12, 0.12), (by + bh - 6, 0.16)]:
        s.path(f"M{bx + 16},{gy} C{bx + 40},{gy - 2} {bx + 90},{gy + 2} {bx + bw - 16},{gy}", fill="none",
               stroke=P["wood_dark"], stroke_width=1.6, stroke_opacity=op, stroke_linecap="round")
    for cx, cy in [(x + 13, y + 13), (x + w - 13, y + 13), (x + 13, y + h - 13), (x + w - 13, y + h - 13)]:
        tack(s, cx, cy, r=5.2)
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
    # Light, with the hint of a sheen across the middle: a large plate must not turn to flat grey.
    s.rrect(x, y, w, h, r, fill=s.linear([(0, "#f6f8f6"), (0.3, mix(P["tin_light"], P["tin"], 0.45)),
                                         (0.5, mix(P["tin_light"], P["tin"], 0.25)), (1, P["tin"])]), **_stroke())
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
    # The eyelet.
    cy = y + h / 2
    s.circle(x + 22, cy, 9.5, fill=s.linear([(0, shade(P["brass"], -0.3)), (1, P["brass_dark"])]), stroke=P["ink"],
             stroke_width=2.2)
    s.circle(x + 22, cy, 4.5, fill=P["wood_deep"], stroke=P["ink"], stroke_width=1.5)
    return s, (48, 38, 30, 38)


# Buttons ----------------------------------------------------------------------------------------
BUTTON_FACES = {
    "primary": P["paint_red"],
    "wood": P["wood"],
    "light": P["paper"],
    # One painted family per world: tinting a light button would tint its focus ring too.
    **WORLDS,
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
                outline=P["disabled_ink"], gloss=0.08)
    elif state == "locked":
        _raised(s, x, y, w, h, r, P["locked"], shade(P["locked"], 0.4), d, gloss=0.1)
        for cx, cy in [(x + 17, y + h / 2)]:
            tack(s, cx, cy, r=4.5, metal="tin")
        tack(s, x + w - 17, y + h / 2, r=4.5, metal="tin")
    else:
        bright = shade(face, -0.08) if state == "focused" else face
        _raised(s, x, y, w, h, r, bright, base, d, grain=family == "wood")
    return s, (52, 60, 52, 52)


def button_round(state):
    """A round painted button for a lone icon (pause, settings, back in the corner of a stage)."""
    s = Svg(136, 144)
    cx, cy, r, d = 68, 62, 42, DEPTH["button"]
    face = P["paper"]
    if state == "focused":
        for i in range(4):
            g = 8.5 + i * 2
            s.circle(cx, cy + d / 2, r + d / 2 + g, fill="none", stroke=P["focus_glow"], stroke_width=3,
                     stroke_opacity=0.75 - i * 0.17)
        s.circle(cx, cy + d / 2, r + d / 2 + 6, fill="none", stroke=P["ink"], stroke_width=RING + 4)
        s.circle(cx, cy + d / 2, r + d / 2 + 6, fill="none", stroke=P["focus"], stroke_width=RING)
    else:
        s.circle(cx, cy + d + 4, r + 2, fill=P["shadow"], fill_opacity=0.25)
    lift, depth, gloss = 0, d, 0.32
    if state == "pressed":
        lift, depth, face = d - 3, 3, shade(face, 0.1)
    elif state == "disabled":
        lift, depth, face, gloss = d - 4, 4, P["disabled"], 0
    elif state == "locked":
        face, gloss = P["locked"], 0.1
    outline = P["disabled_ink"] if state == "disabled" else P["ink"]
    s.circle(cx, cy + lift + depth, r, fill=shade(face, 0.35), stroke=outline, stroke_width=OUTLINE)
    s.circle(cx, cy + lift, r, fill=s.linear([(0, shade(face, -0.25)), (0.6, face), (1, shade(face, 0.1))]),
             stroke=outline, stroke_width=OUTLINE)
    s.circle(cx, cy + lift, r - 8, fill="none", stroke=shade(face, 0.12), stroke_width=2.4)
    if gloss:
        s.path(f"M{cx - 24},{cy + lift - 22} A32,32 0 0 1 {cx + 24},{cy + lift - 22}", fill="none",
               stroke="#ffffff", stroke_opacity=gloss + 0.3, stroke_width=4, stroke_linecap="round")
    return s, None


def knob(state):
    """The handle of a slider: a brass knob on a short post."""
    s = Svg(80, 88)
    cx, cy, r = 40, 38, 24
    if state == "focused":
        for i in range(3):
            s.circle(cx, cy + 2, r + 10 + i * 2, fill="none", stroke=P["focus_glow"], stroke_width=3,
                     stroke_opacity=0.7 - i * 0.2)
        s.circle(cx, cy + 2, r + 7, fill="none", stroke=P["ink"], stroke_width=RING + 4)
        s.circle(cx, cy + 2, r + 7, fill="none", stroke=P["focus"], stroke_width=RING)
    else:
        s.circle(cx, cy + 8, r, fill=P["shadow"], fill_opacity=0.28)
    press = 2 if state == "pressed" else 0
    s.circle(cx, cy + 5, r, fill=P["brass_dark"], stroke=P["ink"], stroke_width=OUTLINE)
    s.circle(cx, cy + press, r, fill=s.radial([(0, shade(P["brass"], -0.5)), (0.55, P["brass"]),
                                                (1, P["brass_dark"])], cx=0.38, cy=0.32, r=0.75),
             stroke=P["ink"], stroke_width=OUTLINE)
    s.circle(cx, cy + press, 9, fill="none", stroke=P["brass_dark"], stroke_width=2.4)
    s.circle(cx - 8, cy + press - 9, 4, fill="#ffffff", fill_opacity=0.75)
    return s, None


def banner():
    """A painted ribbon for screen titles and one-shot messages; its folded tails stay unstretched."""
    s = Svg(400, 136)
    red, dark = P["paint_red"], shade(P["paint_red"], 0.4)
    # Tails behind the band, cut in a swallowtail.
    for side in (-1, 1):
        if side < 0:
            tail = [(66, 40), (6, 40), (30, 74), (6, 108), (66, 108)]
            fold = [(44, 84), (66, 108), (66, 84)]
        else:
            tail = [(334, 40), (394, 40), (370, 74), (394, 108), (334, 108)]
            fold = [(356, 84), (334, 108), (334, 84)]
        s.polygon([(x, y + 5) for x, y in tail], fill=P["shadow"], fill_opacity=0.25)
        s.polygon(tail, fill=s.linear([(0, shade(red, 0.15)), (1, dark)]), stroke=P["ink"], stroke_width=OUTLINE,
                  stroke_linejoin="round")
        s.polygon(fold, fill=shade(red, 0.6), stroke=P["ink"], stroke_width=OUTLINE, stroke_linejoin="round")
    s.rrect(44, 23, 312, 66, 6, fill=P["shadow"], fill_opacity=0.25)
    s.rrect(44, 16, 312, 68, 6, fill=s.linear([(0, shade(red, -0.22)), (0.55, red), (1, shade(red, 0.12))]),
            stroke=P["ink"], stroke_width=OUTLINE)
    s.path("M54,24 H346", stroke="#ffffff", stroke_opacity=0.45, stroke_width=3, stroke_linecap="round")
    s.path("M52,76 H348", stroke=shade(red, 0.35), stroke_width=2.2, stroke_linecap="round")
    return s, (84, 68, 84, 68)


def panel_dark():
    """A walnut plaque for light text over a busy stage (the heads-up display)."""
    s = Svg(144, 144)
    x, y, w, h, r = 12, 10, 120, 116, 22
    s.soft_shadow(x, y, w, h, r, dy=5, spread=8, strength=0.35)
    s.rrect(x, y, w, h, r, fill=s.linear([(0, shade(P["wood_deep"], -0.12)), (1, shade(P["wood_deep"], 0.25))]),
            **_stroke())
    s.rrect(x + 6, y + 6, w - 12, h - 12, r - 6, fill="none", stroke=P["wood_dark"], stroke_width=2.4)
    s.path(f"M{x + r},{y + 3.2} H{x + w - r}", stroke="#ffd9a6", stroke_opacity=0.45, stroke_width=2.2,
           stroke_linecap="round")
    return s, (36, 40, 36, 36)


def focus_overlay():
    """The button's focus ring alone, to lay over a widget of the button's shape that is tinted or built
    of other parts, so that its focus looks like every other."""
    s = Svg(200, 120)
    focus_ring(s, 20, 20, 160, 70 + DEPTH["button"], 30)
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
    s = Svg(64, 136)
    x, y, w, h = 18, 18, 28, 96
    if state == "focused":
        focus_ring(s, x, y, w, h + 4, w / 2, gap=4)
    s.rrect(x, y + 4, w, h, w / 2, fill=P["wood_deep"], **_stroke())
    face = P["paper"] if state != "pressed" else P["paper_shade"]
    s.rrect(x, y, w, h, w / 2, fill=s.linear([(0, "#ffffff"), (0.5, face), (1, shade(face, 0.15))], x2=1, y2=0),
            **_stroke())
    s.rrect(x + 6, y + 10, 5, h - 20, 2.5, fill="#ffffff", fill_opacity=0.8)
    return s, (32, 34, 32, 34)


TAB_STATES = ("normal", "selected", "focused")


def tab(state):
    s = Svg(200, 96)
    x, w, r = 16, 168, 22
    top = {"normal": 24, "selected": 12, "focused": 16}[state]
    face = {"normal": P["wood_dark"], "selected": P["paper"], "focused": P["wood_dark"]}[state]
    h = 92 - top  # ends short of the bottom edge: the texture repeats
    if state == "focused":
        # Open at the bottom, where the tab meets its panel.
        gx, gy, gw, gr = x - 5, top - 5, w + 10, r + 5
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


def burst():
    """A painted star-burst to put behind "new" and record marks."""
    s = Svg(160, 160)
    pts = star_points(80, 82, 72, 56, n=16)
    s.polygon([(x, y + 5) for x, y in pts], fill=P["shadow"], fill_opacity=0.25)
    s.polygon(pts, fill=P["paint_orange"], stroke=P["ink"], stroke_width=OUTLINE, stroke_linejoin="round")
    inner = star_points(80, 80, 60, 47, n=16)
    s.polygon(inner, fill=s.radial([(0, shade(P["paint_yellow"], -0.45)), (0.7, P["paint_yellow"]),
                                    (1, shade(P["paint_yellow"], 0.1))]))
    s.path("M44,52 A48,48 0 0 1 92,34", fill="none", stroke="#ffffff", stroke_opacity=0.6, stroke_width=4,
           stroke_linecap="round")
    return s, None


def grain_wood():
    """Soft grain streaks to lay over the middle of a wooden board. Meant to be stretched: the streaks are
    long and soft enough to stay grain at any size."""
    s = Svg(512, 256, scale=1)
    streaks = [(18, 0.10, 5), (40, 0.07, 9), (61, 0.12, 4), (88, 0.06, 12), (112, 0.1, 6), (139, 0.08, 8),
               (166, 0.11, 5), (190, 0.06, 10), (214, 0.1, 6), (236, 0.08, 7)]
    # Each streak is a long lens that thins to nothing at both ends, so the picture has no edge to be seen.
    for i, (y, op, wdt) in enumerate(streaks):
        bend = 6 if i % 2 else -5
        x0, x1 = 8 + (i % 3) * 14, 504 - (i % 2) * 20
        h = wdt / 2
        d = (f"M{x0},{y} C{x0 + 120},{y + bend - h} {x1 - 200},{y - bend - h} {x1},{y} "
             f"C{x1 - 200},{y - bend + h} {x0 + 120},{y + bend + h} {x0},{y} Z")
        s.path(d, fill=P["wood_deep"], fill_opacity=op * 1.6)
    # A knot, off to one side.
    s.ellipse(380, 120, 22, 9, fill="none", stroke=P["wood_deep"], stroke_width=3, stroke_opacity=0.09)
    s.ellipse(380, 120, 10, 4, fill=P["wood_deep"], fill_opacity=0.08)
    return s, None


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
        "panel_dark": panel_dark(),
        "focus_ring": focus_overlay(),
        "banner": banner(),
        "bar_track": bar_track(),
        "bar_fill": bar_fill(),
        "gauge_frame": gauge_frame(),
        "gauge_fill": gauge_fill(),
        "scroll_track": scroll_track(),
        "badge": badge(),
        "burst": burst(),
        "bubble": bubble(),
        "divider": divider(),
        "grain_wood": grain_wood(),
        "dot": dot(),
        "white": white(),
    }
    for fam in BUTTON_FACES:
        for st in BUTTON_STATES:
            out[f"button_{fam}_{st}"] = button(fam, st)
    for st in BUTTON_STATES:
        out[f"button_round_{st}"] = button_round(st)
    for st in SLOT_STATES:
        out[f"slot_{st}"] = slot(st)
    for st in ("normal", "focused", "pressed"):
        out[f"knob_{st}"] = knob(st)
    for st in ("normal", "focused", "pressed"):
        out[f"scroll_handle_{st}"] = scroll_handle(st)
    for st in TAB_STATES:
        out[f"tab_{st}"] = tab(st)
    return out



# Where each widget's painted face lies inside its picture, and where its content goes, as (left, bottom,
# right, top) design units from the picture's edges. Layout sizes an image as the face it wants plus the
# face insets (shadow and focus room), and places labels and children inside the content insets. The
# figures follow the geometry of the functions above; the kit's test checks them against the pictures.
INSETS = {
    "panel_wood": {"face": [12, 12, 12, 10], "content": [36, 36, 36, 34]},
    "panel_paper": {"face": [12, 18, 12, 10], "content": [30, 34, 30, 28]},
    "panel_tin": {"face": [12, 14, 12, 10], "content": [32, 34, 32, 30]},
    "panel_tag": {"face": [10, 14, 8, 8], "content": [44, 18, 20, 12]},
    "panel_dark": {"face": [12, 18, 12, 10], "content": [26, 30, 26, 22]},
    "button_primary_normal": {"face": [20, 20, 20, 20], "content": [44, 34, 44, 24]},
    "button_round_normal": {"face": [26, 30, 26, 20], "content": [44, 48, 44, 38]},
    "slot_normal": {"face": [24, 26, 24, 22], "content": [40, 46, 40, 38]},
    "tab_selected": {"face": [16, 4, 16, 12], "content": [38, 10, 38, 22]},
    "bar_track": {"face": [8, 12, 8, 8], "content": [12, 16, 12, 12]},
    "gauge_frame": {"face": [14, 20, 14, 12], "content": [40, 32, 40, 28]},
    "scroll_track": {"face": [8, 8, 8, 8], "content": [8, 8, 8, 8]},
    "scroll_handle_normal": {"face": [18, 18, 18, 18], "content": [18, 18, 18, 18]},
    "bubble": {"face": [8, 38, 8, 6], "content": [36, 60, 36, 30]},
    "banner": {"content": [84, 60, 84, 22]},  # its tails reach past the band: no single face
}
