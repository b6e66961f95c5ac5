#!/usr/bin/env python3
"""Draws the player card's icons as SVG: content/art/icons/icon_NNN.svg, one per icon id.

Every icon shares one look so the set reads as one family on the card: a rounded cream tile with a
tint by theme, a heavy walnut outline, flat workshop paints with one highlight stroke, and a soft
contact shadow under things that stand. The paints are the interface's, read from
content/config/theme.json. Icons are drawn on a 128-unit square; the card shows them at
about 96 pixels, so details thinner than the outline are avoided.

    python3 tools/bake/icons/draw_icons.py [--out DIR]

Only the standard library is used. The output is deterministic, so re-running it on unchanged code
leaves the committed files as they are.
"""
import argparse
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "content"))


def theme_palette():
    """The interface's palette from content/config/theme.json, so icons and widgets share their paints."""
    with open(os.path.join(CONTENT, "config", "theme.json"), encoding="utf-8") as f:
        return json.load(f)["palette"]


P = theme_palette()
INK = P["ink"]  # outline, also the darkest paint
SW = 5.0  # outline width on the 128 grid
FINE = 3.5  # inner detail lines

RED = P["paint_red"]
ORANGE = P["paint_orange"]
YELLOW = P["paint_yellow"]
GREEN = P["paint_green"]
TEAL = P["paint_teal"]
BLUE = P["paint_blue"]
PURPLE = P["paint_purple"]
PINK = "#f09ab4"  # a softer pink than the theme's paint, for skin, balloons and petals
WOOD = P["wood"]
DARKWOOD = P["wood_dark"]
TIN = P["tin"]
TINLIGHT = P["tin_light"]
BRASS = P["brass"]
BRASS_DARK = P["brass_dark"]
GREY = P["tin_dark"]
# Light tints the theme has no name for.
LEAF = "#8cc152"
SKY = "#8ec5e8"
CREAM = "#fff3dc"
WHITE = "#fffaf0"

# Tile tints by theme: a glance at the colour tells the kind of icon, the silhouette tells which.
GROUNDS = {
    "clockwork": "#f1e2bf",
    "toys": "#f8d9c2",
    "tools": "#dde8d4",
    "paint": "#f6d6dc",
    "animals": "#d7e6f1",
    "workshop": "#e8dcef",
    "seasonal": "#f6e7b4",
}
TILE = P["paper"]


def f(v):
    """A number as SVG writes it: short and stable."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def paint(fill, sw):
    stroke = f' stroke="{INK}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"' if sw else ""
    return f' fill="{fill}"{stroke}'


def rect(x, y, w, h, fill, rx=5, sw=SW):
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}"{paint(fill, sw)}/>'


def circ(cx, cy, r, fill, sw=SW):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{paint(fill, sw)}/>'


def ell(cx, cy, rx, ry, fill, sw=SW):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}"{paint(fill, sw)}/>'


def path(d, fill="none", sw=SW):
    return f'<path d="{d}"{paint(fill, sw)}/>'


def poly(points, fill, sw=SW):
    return path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in points) + " Z", fill, sw)


def line(x1, y1, x2, y2, sw=FINE, color=INK):
    return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{color}" '
            f'stroke-width="{f(sw)}" stroke-linecap="round"/>')


def stroke(d, sw=FINE, color=INK):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(sw)}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


def shine(d, sw=3.5):
    """The one highlight stroke of a shape, light from the top left."""
    return stroke(d, sw, WHITE).replace("/>", ' stroke-opacity="0.75"/>')


def dot(cx, cy, r=3.2, color=INK):
    return circ(cx, cy, r, color, 0)


def shadow(cx=64, cy=110, rx=34, ry=6):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{INK}" fill-opacity="0.16"/>'


def group(items, transform):
    return f'<g transform="{transform}">' + "".join(items) + "</g>"


def ring_points(cx, cy, n, radius_at, start=-math.pi / 2):
    """Points around a centre: radius_at(k) for the k-th of n steps."""
    pts = []
    for k in range(n):
        a = start + 2 * math.pi * k / n
        r = radius_at(k)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, ro, ri, n, fill, sw=SW, start=-math.pi / 2):
    return poly(ring_points(cx, cy, 2 * n, lambda k: ro if k % 2 == 0 else ri, start), fill, sw)


def gear(cx, cy, ro, ri, teeth, fill, hole=0.0, sw=SW, phase=0.0):
    pts = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = phase + i * step
        for da, r in ((-0.30, ri), (-0.17, ro), (0.17, ro), (0.30, ri)):
            pts.append((cx + r * math.cos(a + da * step * 2), cy + r * math.sin(a + da * step * 2)))
    out = [poly(pts, fill, sw)]
    if hole:
        out.append(circ(cx, cy, hole, TILE, sw))
    return out


def heart(cx, cy, s, fill, sw=SW):
    """A heart about 2s wide, centred on (cx, cy)."""
    def p(x, y):
        return f"{f(cx + x * s)} {f(cy + y * s)}"
    d = (f"M{p(0, 0.95)} C{p(-1.0, 0.3)} {p(-1.05, -0.75)} {p(-0.5, -0.8)} "
         f"C{p(-0.22, -0.82)} {p(-0.04, -0.6)} {p(0, -0.42)} "
         f"C{p(0.04, -0.6)} {p(0.22, -0.82)} {p(0.5, -0.8)} "
         f"C{p(1.05, -0.75)} {p(1.0, 0.3)} {p(0, 0.95)} Z")
    return path(d, fill, sw)


def windkey(x, y, angle=0.0, k=1.0, fill=BRASS):
    """The brass wind-up key of a clockwork toy: stem end at (x, y), bow pointing at `angle` degrees
    (0 = up). k scales the shape; the outline keeps its width."""
    sw = SW * 0.8
    lobe = (f"M0 {f(-14 * k)} C{f(-5 * k)} {f(-26 * k)} {f(-20 * k)} {f(-27 * k)} {f(-20 * k)} {f(-16 * k)} "
            f"C{f(-20 * k)} {f(-6 * k)} {f(-6 * k)} {f(-8 * k)} 0 {f(-14 * k)} Z")
    other = lobe.replace(f"{f(-5 * k)} ", f"{f(5 * k)} ").replace(f"{f(-20 * k)} ", f"{f(20 * k)} ").replace(
        f"{f(-6 * k)} ", f"{f(6 * k)} ")
    items = [
        rect(-3 * k, -15 * k, 6 * k, 15 * k, fill, rx=1.5 * k, sw=sw),
        path(lobe, fill, sw),
        path(other, fill, sw),
        circ(0, -14 * k, 4 * k, fill, sw),
    ]
    return group(items, f"translate({f(x)} {f(y)}) rotate({f(angle)})")


def wheel(cx, cy, r=7):
    return [circ(cx, cy, r, GREY), dot(cx, cy, r * 0.35, TINLIGHT)]


def eye(cx, cy, r=4.2):
    return [dot(cx, cy, r), dot(cx - r * 0.35, cy - r * 0.4, r * 0.38, WHITE)]


ICONS = []  # (name, theme, draw function), in id order


def icon(name, theme):
    def register(fn):
        ICONS.append((name, theme, fn))
        return fn
    return register


# ---------------------------------------------------------------- clockwork

@icon("wind-up key", "clockwork")
def _():
    lobe = "M0 -8 C-8 -34 -46 -40 -46 -14 C-46 8 -14 6 0 -8 Z"
    return [shadow(64, 112, 30, 5),
            group([rect(-6, 2, 12, 52, BRASS, rx=2), rect(-11, 42, 22, 14, BRASS_DARK, rx=3),
                   rect(-10, -2, 20, 12, BRASS_DARK, rx=3),
                   path(lobe, BRASS), path(lobe.replace("-", "+").replace("M0 +8", "M0 -8")
                                           .replace("+34", "-34").replace("+40", "-40").replace("+14 C", "-14 C")
                                           .replace("+14 6", "-14 6"), BRASS),
                   ell(-28, -16, 7, 5, TILE, FINE), ell(28, -16, 7, 5, TILE, FINE),
                   circ(0, -8, 9, BRASS), dot(0, -8, 3), shine("M-38 -24 Q-32 -32 -22 -30"),
                   shine("M-2 16 L-2 38")], "translate(64 58) rotate(-35)")]


@icon("gear", "clockwork")
def _():
    return gear(64, 62, 44, 33, 10, BRASS, hole=12) + [
        circ(64, 62, 22, "none", FINE), shine("M38 48 Q44 34 58 30")]


@icon("meshing gears", "clockwork")
def _():
    return (gear(48, 74, 30, 22, 8, TIN, hole=8) + gear(86, 44, 24, 17, 7, BRASS, hole=6, phase=0.2)
            + [shine("M30 66 Q33 56 42 52")])


@icon("coil spring", "clockwork")
def _():
    out = [shadow(64, 110, 26, 5), ell(64, 102, 26, 7, TIN)]
    d = "M38 100"
    for i in range(5):
        y = 96 - i * 14
        d += f" C38 {y - 4} 90 {y - 4} 90 {y - 7} C90 {y - 10} 38 {y - 10} 38 {y - 14}"
    out.append(stroke(d, 7, INK))
    out.append(stroke(d, 3, TINLIGHT))
    out.append(ell(64, 28, 26, 7, TIN))
    return out


@icon("alarm clock", "clockwork")
def _():
    return [shadow(64, 112, 30, 5),
            line(40, 92, 32, 108, 6), line(88, 92, 96, 108, 6),
            path("M22 40 A18 18 0 0 1 46 22 Z", BRASS), path("M106 40 A18 18 0 0 0 82 22 Z", BRASS),
            rect(60, 16, 8, 10, INK, rx=2, sw=0),
            circ(64, 66, 38, RED), circ(64, 66, 28, CREAM),
            line(64, 66, 64, 46, 5), line(64, 66, 78, 72, 5), dot(64, 66, 4.5),
            shine("M36 50 Q42 36 56 32")]


@icon("pocket watch", "clockwork")
def _():
    out = [stroke("M64 20 C90 6 110 20 104 44", 4.5, INK), circ(64, 20, 7, BRASS),
           rect(58, 24, 12, 9, BRASS, rx=2)]
    out += [circ(64, 70, 38, BRASS), circ(64, 70, 29, WHITE, FINE)]
    for i in range(12):
        a = i * math.pi / 6
        r1 = 24 if i % 3 else 21
        out.append(line(64 + r1 * math.sin(a), 70 - r1 * math.cos(a), 64 + 26 * math.sin(a),
                        70 - 26 * math.cos(a), 2.5 if i % 3 else 3.5))
    out += [line(64, 70, 64, 52, 4.5), line(64, 70, 52, 78, 4.5), dot(64, 70, 4),
            shine("M34 56 Q40 42 54 36")]
    return out


@icon("hourglass", "clockwork")
def _():
    return [shadow(64, 112, 30, 5),
            path("M42 28 C42 52 60 56 60 64 C60 72 42 76 42 100 L86 100 C86 76 68 72 68 64 "
                 "C68 56 86 52 86 28 Z", "#e4f1f4"),
            path("M47 40 C50 54 62 58 64 62 C66 58 78 54 81 40 Z", YELLOW, 0),
            path("M48 96 C52 82 62 80 64 72 C66 80 76 82 80 96 Z", YELLOW, 0),
            line(64, 64, 64, 94, 2.5, YELLOW),
            path("M42 28 C42 52 60 56 60 64 C60 72 42 76 42 100 L86 100 C86 76 68 72 68 64 "
                 "C68 56 86 52 86 28 Z", "none"),
            rect(30, 16, 68, 13, WOOD, rx=5), rect(30, 99, 68, 13, WOOD, rx=5),
            shine("M48 34 C48 44 52 50 56 54")]


@icon("stopwatch", "clockwork")
def _():
    return [shadow(64, 112, 30, 5),
            rect(56, 12, 16, 10, RED, rx=3), rect(60, 20, 8, 10, TIN, rx=2),
            line(90, 32, 98, 24, 7),
            circ(64, 70, 40, TEAL), circ(64, 70, 30, WHITE, FINE),
            path("M64 70 L64 40 A30 30 0 0 1 92 60 Z", "#f7c9b0", 0),
            line(64, 70, 84, 52, 5), dot(64, 70, 4.5),
            line(64, 44, 64, 49, 3), line(90, 70, 85, 70, 3), line(64, 96, 64, 91, 3), line(38, 70, 43, 70, 3),
            shine("M34 56 Q40 42 54 36")]


@icon("music box", "clockwork")
def _():
    return [shadow(64, 112, 42, 5),
            path("M18 60 L110 60 L104 106 L24 106 Z", WOOD),
            path("M14 44 Q64 28 114 44 L110 60 L18 60 Z", DARKWOOD),
            rect(40, 70, 48, 24, CREAM, rx=4, sw=FINE),
            stroke("M48 88 L48 78 M48 78 C52 76 56 78 56 80 M68 86 L68 76 M68 76 L78 74 L78 84", 3.5),
            dot(45, 88, 3.5), dot(65, 86, 3.5), dot(75, 84, 3.5),
            line(110, 80, 122, 80, 5), rect(116, 70, 7, 12, BRASS, rx=3, sw=3.5),
            shine("M24 46 Q40 40 56 38")]


@icon("metronome", "clockwork")
def _():
    return [shadow(64, 112, 34, 5),
            path("M46 16 L82 16 L102 106 L26 106 Z", WOOD),
            path("M52 30 L76 30 L86 80 L42 80 Z", CREAM, FINE),
            line(64, 92, 84, 26, 5), rect(70, 44, 14, 10, BRASS, rx=2, sw=3.5),
            rect(24, 94, 80, 14, DARKWOOD, rx=4), dot(64, 92, 4.5),
            shine("M48 22 L36 86")]


@icon("cuckoo clock", "clockwork")
def _():
    return [path("M14 54 L64 14 L114 54 Z", DARKWOOD),
            rect(26, 48, 76, 54, WOOD, rx=4),
            rect(54, 26, 20, 18, INK, rx=3, sw=0),
            circ(64, 38, 6, YELLOW, 3), path("M68 38 L76 40 L68 42 Z", ORANGE, 2.5),
            circ(64, 74, 18, CREAM, FINE), line(64, 74, 64, 62, 4), line(64, 74, 73, 78, 4),
            line(50, 102, 50, 114, 3), line(78, 102, 78, 118, 3),
            path("M44 110 L56 110 L54 122 L46 122 Z", BRASS, 3.5), path("M72 114 L84 114 L82 124 L74 124 Z",
                                                                        BRASS, 3.5),
            shine("M30 56 L30 92")]


@icon("bell", "clockwork")
def _():
    return [shadow(64, 112, 30, 5),
            path("M64 18 C40 18 36 40 36 60 C36 78 28 86 20 94 L108 94 C100 86 92 78 92 60 C92 40 88 18 64 18 Z",
                 BRASS),
            rect(16, 92, 96, 10, BRASS_DARK, rx=5), circ(64, 108, 8, BRASS),
            rect(58, 8, 12, 12, BRASS_DARK, rx=4),
            shine("M46 36 Q42 50 42 66")]


@icon("nut and bolt", "clockwork")
def _():
    return [group([rect(-9, -2, 18, 70, TIN, rx=3), stroke("M-9 18 L9 10 M-9 30 L9 22 M-9 42 L9 34 M-9 54 L9 46", 3),
                   rect(-22, -20, 44, 20, GREY, rx=4)], "translate(52 38) rotate(-20)"),
            poly(ring_points(86, 82, 6, lambda k: 22, start=0), TINLIGHT),
            circ(86, 82, 9, TILE),
            shine("M74 68 L94 66")]


@icon("clockwork heart", "clockwork")
def _():
    return [heart(64, 66, 46, RED), circ(64, 58, 9, INK, 0), path("M59 60 L69 60 L72 84 L56 84 Z", INK, 0),
            windkey(108, 48, 70, 1.0),
            shine("M34 46 Q36 36 46 34")]


# ---------------------------------------------------------------- toys

@icon("spinning top", "toys")
def _():
    return [shadow(64, 112, 24, 5),
            rect(59, 12, 10, 22, DARKWOOD, rx=3),
            path("M20 48 C20 36 108 36 108 48 C108 64 84 86 64 108 C44 86 20 64 20 48 Z", RED),
            path("M22 54 C40 62 88 62 106 54", "none", FINE),
            path("M34 70 C48 76 80 76 94 70", YELLOW, 0),
            path("M22 54 C40 62 88 62 106 54 C104 60 100 66 96 70 C80 76 48 76 32 70 C28 66 24 60 22 54 Z",
                 YELLOW, FINE),
            ell(64, 44, 40, 7, "#f06a5a", FINE),
            shine("M30 50 Q36 44 48 42")]


@icon("yo-yo", "toys")
def _():
    return [stroke("M64 8 C66 30 58 40 64 58", 4, INK), circ(64, 8, 4, WOOD, 3),
            circ(64, 80, 36, BLUE), circ(64, 80, 24, SKY, FINE), circ(64, 80, 8, WHITE, FINE),
            shine("M38 66 Q42 54 54 50")]


@icon("teddy bear", "toys")
def _():
    return [shadow(64, 114, 34, 5),
            circ(36, 30, 12, WOOD), circ(92, 30, 12, WOOD), circ(36, 30, 5, "#e8b88a", 0),
            circ(92, 30, 5, "#e8b88a", 0),
            ell(64, 92, 30, 22, WOOD), ell(64, 96, 16, 12, "#e8b88a", 0),
            circ(38, 106, 10, WOOD), circ(90, 106, 10, WOOD),
            circ(64, 52, 28, WOOD), ell(64, 62, 12, 9, "#e8b88a", FINE),
            dot(64, 58, 4), *eye(53, 46, 3.6), *eye(75, 46, 3.6),
            stroke("M60 66 Q64 70 68 66", 3),
            shine("M42 40 Q46 30 56 28")]


@icon("rocking horse", "toys")
def _():
    return [stroke("M14 96 Q64 122 114 96", 8, INK), stroke("M14 96 Q64 122 114 96", 4, DARKWOOD),
            line(40, 82, 34, 104, 6), line(82, 82, 90, 104, 6),
            ell(62, 72, 30, 14, WHITE),
            path("M82 66 L92 30 C94 22 108 20 114 28 L118 40 L104 44 L98 72 Z", WHITE),
            path("M94 26 C84 28 80 40 78 54 L86 60 L92 34 Z", RED, FINE),
            path("M32 70 C22 70 18 80 22 92 C28 84 30 78 36 76 Z", RED, FINE),
            rect(50, 58, 20, 8, BLUE, rx=3, sw=3), *eye(104, 31, 3.2)]


@icon("toy drum", "toys")
def _():
    out = [shadow(64, 112, 40, 5), rect(22, 44, 84, 58, RED, rx=6)]
    out.append(stroke("M24 50 L44 96 L64 50 L84 96 L104 50", 4, YELLOW))
    out += [rect(20, 92, 88, 12, WHITE, rx=6), ell(64, 44, 42, 12, CREAM), rect(20, 40, 88, 8, WHITE, rx=4),
            line(60, 34, 96, 8, 5), circ(96, 8, 6, WOOD, 4), line(68, 34, 30, 12, 5), circ(30, 12, 6, WOOD, 4)]
    return out


@icon("toy trumpet", "toys")
def _():
    return [group([rect(-34, -6, 58, 12, BRASS, rx=4),
                   path("M20 -6 L48 -24 C52 -10 52 10 48 24 L20 6 Z", BRASS),
                   ell(49, 0, 6, 24, BRASS_DARK),
                   rect(-46, -8, 14, 16, RED, rx=4),
                   rect(-14, -18, 8, 12, RED, rx=2, sw=3.5), rect(0, -18, 8, 12, RED, rx=2, sw=3.5),
                   shine("M-28 -2 L14 -2")], "translate(62 70) rotate(-20)"),
            ell(26, 100, 7, 5, INK, 0), line(32, 100, 32, 78, 3.5), path("M32 78 Q40 82 40 90", "none", 3.5),
            ell(98, 100, 7, 5, INK, 0), line(104, 100, 104, 80, 3.5), line(104, 80, 116, 76, 3.5),
            ell(110, 96, 7, 5, INK, 0), line(116, 96, 116, 76, 3.5)]


@icon("beach ball", "toys")
def _():
    return [shadow(64, 112, 30, 5), circ(64, 64, 42, WHITE),
            path("M64 22 C40 36 38 80 60 106 A42 42 0 0 1 22 64 A42 42 0 0 1 64 22 Z", RED, FINE),
            path("M64 22 C88 36 90 80 68 106 A42 42 0 0 0 106 64 A42 42 0 0 0 64 22 Z", BLUE, FINE),
            path("M64 22 C56 40 54 80 60 106 L68 106 C74 80 72 40 64 22 Z", YELLOW, FINE),
            circ(64, 64, 42, "none"), ell(64, 26, 8, 4, WHITE, FINE),
            shine("M34 46 Q40 34 50 30")]


@icon("kite", "toys")
def _():
    return [stroke("M60 96 C50 106 70 110 56 124", 3.5, INK),
            path("M66 104 L58 100 L60 110 Z", RED, 3), path("M58 116 L50 112 L52 121 Z", YELLOW, 3),
            poly([(64, 10), (102, 48), (64, 98), (26, 48)], YELLOW),
            poly([(64, 10), (102, 48), (64, 48)], RED, 0), poly([(64, 48), (26, 48), (64, 98)], RED, 0),
            poly([(64, 10), (102, 48), (64, 98), (26, 48)], "none"),
            line(64, 10, 64, 98, 3.5), line(26, 48, 102, 48, 3.5)]


@icon("toy rocket", "toys")
def _():
    return [path("M52 96 L64 124 L76 96 Z", ORANGE, FINE), path("M57 96 L64 112 L71 96 Z", YELLOW, 0),
            path("M44 70 L26 92 L28 104 L46 94 Z", RED), path("M84 70 L102 92 L100 104 L82 94 Z", RED),
            path("M64 8 C88 26 88 70 82 98 L46 98 C40 70 40 26 64 8 Z", WHITE),
            path("M64 8 C74 16 80 26 82 34 L46 34 C48 26 54 16 64 8 Z", RED, FINE),
            circ(64, 58, 11, SKY, FINE), line(64, 98, 64, 110, 5),
            shine("M52 42 Q50 60 52 80")]


@icon("toy train", "toys")
def _():
    return [shadow(64, 114, 46, 5),
            rect(56, 22, 14, 22, INK, rx=3, sw=0), path("M50 16 L76 16 L72 26 L54 26 Z", GREY, FINE),
            rect(20, 40, 40, 52, RED, rx=5), rect(28, 50, 24, 20, SKY, rx=3, sw=FINE),
            rect(56, 56, 54, 36, BLUE, rx=6), rect(14, 34, 52, 10, DARKWOOD, rx=3),
            path("M110 70 L122 92 L110 92 Z", YELLOW, 4),
            *wheel(34, 98, 12), *wheel(70, 100, 10), *wheel(96, 100, 10), line(34, 98, 96, 100, 4)]


@icon("toy car", "toys")
def _():
    return [shadow(64, 108, 46, 5),
            path("M14 86 L16 64 C16 60 20 58 24 58 L36 58 L48 34 L88 34 L102 58 L110 60 C116 62 118 66 118 72 "
                 "L118 86 Z", YELLOW),
            path("M52 42 L84 42 L94 58 L44 58 Z", SKY, FINE), line(68, 42, 68, 58, FINE),
            rect(108, 66, 10, 8, WHITE, rx=3, sw=3), rect(14, 68, 8, 8, RED, rx=2, sw=3),
            *wheel(38, 88, 13), *wheel(94, 88, 13),
            shine("M24 64 L40 64")]


@icon("sailboat", "toys")
def _():
    return [path("M8 104 Q24 98 40 104 T72 104 T104 104 T136 104", "none", FINE),
            path("M20 82 L108 82 L94 104 L34 104 Z", RED),
            line(64, 14, 64, 82, 5),
            path("M60 18 L60 76 L24 76 Z", WHITE), path("M68 26 L68 76 L100 76 Z", YELLOW),
            path("M64 14 L84 20 L64 26 Z", BLUE, FINE)]


@icon("alphabet block", "toys")
def _():
    return [shadow(64, 112, 40, 5),
            poly([(22, 40), (62, 22), (106, 38), (66, 56)], YELLOW),
            poly([(22, 40), (66, 56), (66, 108), (22, 90)], RED),
            poly([(66, 56), (106, 38), (106, 90), (66, 108)], BLUE),
            stroke("M34 88 L44 60 L54 94 M38 78 L51 82", 5, WHITE),
            stroke("M78 58 L78 92 M78 58 C94 50 100 66 80 74 C100 70 100 90 78 92", 5, WHITE),
            stroke("M52 38 C58 32 72 32 76 38", 4.5, RED)]


@icon("jack-in-the-box", "toys")
def _():
    return [shadow(64, 114, 40, 5),
            rect(24, 70, 80, 40, PURPLE), rect(40, 80, 48, 22, YELLOW, rx=4, sw=FINE),
            star(64, 91, 9, 4, 5, RED, 3),
            path("M24 70 L8 54 L16 48 L34 66", BLUE),
            stroke("M64 70 C52 66 76 62 64 58 C52 54 76 50 64 46", 5, INK),
            path("M44 26 L64 4 L84 26 Z", RED), circ(64, 4, 5, YELLOW, 3.5),
            circ(64, 34, 16, "#f7d2b2"), dot(58, 32, 3), dot(70, 32, 3), circ(64, 39, 3.5, RED, 0),
            path("M44 26 Q64 34 84 26", "none", FINE)]


@icon("robot", "toys")
def _():
    return [shadow(64, 114, 36, 5),
            line(64, 14, 64, 26, 4), circ(64, 12, 5, RED, 3.5),
            rect(38, 24, 52, 34, TIN, rx=7), circ(52, 40, 7, YELLOW, FINE), circ(76, 40, 7, YELLOW, FINE),
            dot(52, 40, 2.5), dot(76, 40, 2.5), rect(54, 50, 20, 4, INK, rx=2, sw=0),
            rect(32, 62, 64, 38, BLUE, rx=7), rect(44, 70, 40, 18, TINLIGHT, rx=3, sw=FINE),
            dot(52, 79, 3.5, RED), dot(64, 79, 3.5, YELLOW), dot(76, 79, 3.5, GREEN),
            rect(18, 64, 12, 28, TIN, rx=5), rect(98, 64, 12, 28, TIN, rx=5),
            rect(40, 100, 16, 12, GREY, rx=3), rect(72, 100, 16, 12, GREY, rx=3),
            shine("M44 30 L60 30")]


@icon("nesting doll", "toys")
def _():
    return [shadow(64, 114, 32, 5),
            path("M64 12 C84 12 90 30 84 46 C100 58 102 84 96 104 C90 112 38 112 32 104 C26 84 28 58 44 46 "
                 "C38 30 44 12 64 12 Z", RED),
            circ(64, 34, 16, "#f7d9bf", FINE), dot(58, 33, 2.6), dot(70, 33, 2.6),
            circ(56, 40, 3, PINK, 0), circ(72, 40, 3, PINK, 0),
            path("M46 66 C54 60 74 60 82 66 C86 80 82 96 64 98 C46 96 42 80 46 66 Z", CREAM, FINE),
            circ(64, 80, 8, YELLOW, 3), star(64, 80, 5, 2.2, 5, RED, 0),
            shine("M40 62 Q36 76 38 92")]


@icon("pinwheel", "toys")
def _():
    cols = [RED, YELLOW, BLUE, GREEN]
    out = [line(64, 54, 64, 122, 6), line(64, 54, 64, 122, 2.5, WOOD)]
    for i, c in enumerate(cols):
        a = i * 90
        out.append(group([path("M0 0 L0 -40 C20 -40 30 -26 26 -14 Z", c)], f"translate(64 54) rotate({a})"))
    out.append(circ(64, 54, 6, WHITE, FINE))
    return out


@icon("balloon", "toys")
def _():
    return [stroke("M64 92 C56 104 72 110 62 124", 3.5),
            path("M64 10 C92 10 102 34 100 54 C98 76 78 90 64 92 C50 90 30 76 28 54 C26 34 36 10 64 10 Z",
                 PINK),
            path("M58 92 L70 92 L66 100 L62 100 Z", PINK, FINE),
            shine("M42 34 Q46 22 58 20")]


@icon("dice", "toys")
def _():
    return [shadow(64, 112, 40, 5),
            poly([(22, 40), (62, 24), (106, 38), (66, 56)], WHITE),
            poly([(22, 40), (66, 56), (66, 108), (22, 90)], "#f1e6d6"),
            poly([(66, 56), (106, 38), (106, 90), (66, 108)], "#e6d6c0"),
            ell(64, 40, 6, 3.5, RED, 0),
            dot(34, 56, 4.5, RED), dot(44, 74, 4.5, RED), dot(55, 92, 4.5, RED),
            dot(76, 64, 4.5, RED), dot(96, 54, 4.5, RED), dot(76, 90, 4.5, RED), dot(96, 80, 4.5, RED)]


@icon("toy soldier", "toys")
def _():
    return [shadow(64, 116, 28, 5),
            rect(46, 6, 36, 32, INK, rx=8, sw=0), rect(50, 30, 28, 22, "#f7d9bf", rx=6),
            dot(58, 40, 2.6), dot(70, 40, 2.6), circ(64, 46, 2.5, PINK, 0),
            rect(44, 50, 40, 36, RED, rx=5), line(64, 52, 64, 84, FINE, INK),
            line(44, 52, 84, 84, 4, WHITE),
            rect(32, 52, 12, 32, RED, rx=5), rect(84, 52, 12, 32, RED, rx=5),
            rect(46, 84, 15, 26, BLUE, rx=3), rect(67, 84, 15, 26, BLUE, rx=3),
            rect(44, 106, 18, 8, INK, rx=3, sw=0), rect(66, 106, 18, 8, INK, rx=3, sw=0),
            rect(44, 28, 40, 6, BRASS, rx=3, sw=3)]


@icon("xylophone", "toys")
def _():
    cols = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]
    out = [shadow(64, 110, 46, 5), path("M12 44 L116 64 M12 98 L116 82", "none", 7)]
    for i, c in enumerate(cols):
        x = 16 + i * 17
        h = 62 - i * 6
        top = 71 - h / 2
        out.append(rect(x, top, 14, h, c, rx=4, sw=4))
        out.append(dot(x + 7, top + 8, 2.2, WHITE))
    out += [line(88, 24, 118, 8, 5), circ(86, 26, 7, WOOD, 4)]
    return out


@icon("paper plane", "toys")
def _():
    return [stroke("M12 104 C26 96 30 108 42 98", 3.5, INK),
            poly([(14, 60), (116, 20), (60, 104), (52, 72)], WHITE),
            poly([(52, 72), (116, 20), (60, 104)], "#cfe3f0"),
            poly([(52, 72), (116, 20), (44, 96)], SKY, FINE)]


# ---------------------------------------------------------------- tools

@icon("hammer", "tools")
def _():
    return [group([rect(-7, -10, 14, 82, WOOD, rx=5), shine("M-2 0 L-2 56"),
                   path("M-30 -30 L20 -30 C30 -30 34 -22 38 -12 L18 -12 L16 -10 L-30 -10 Z", TIN),
                   rect(-34, -34, 10, 28, GREY, rx=3)], "translate(64 52) rotate(28)")]


@icon("screwdriver", "tools")
def _():
    return [group([rect(-4, -50, 8, 46, TINLIGHT, rx=2), path("M-4 -50 L0 -60 L4 -50 Z", TINLIGHT, FINE),
                   rect(-15, -6, 30, 62, RED, rx=12), line(-5, 4, -5, 46, 3.5), line(5, 4, 5, 46, 3.5),
                   rect(-17, -8, 34, 10, YELLOW, rx=4), shine("M-10 8 L-10 40")], "translate(60 60) rotate(40)")]


@icon("wrench", "tools")
def _():
    return [group([rect(-7, -20, 14, 74, TIN, rx=7),
                   path("M-20 -44 C-24 -26 -12 -16 0 -16 C12 -16 24 -26 20 -44 L10 -44 L8 -30 L-8 -30 "
                        "L-10 -44 Z", TIN),
                   circ(0, 46, 4.5, TILE, FINE), shine("M-2 -8 L-2 34")], "translate(64 64) rotate(-40)")]


@icon("saw", "tools")
def _():
    teeth = "M22 86"
    for i in range(10):
        x = 22 + i * 8
        teeth += f" L{x + 4} 96 L{x + 8} 86"
    return [path("M22 54 L104 66 L104 86 L22 86 Z", TINLIGHT),
            path(teeth, TINLIGHT, FINE),
            path("M100 52 C100 38 124 38 124 52 L124 92 C110 92 100 90 100 80 Z", WOOD),
            ell(112, 64, 5, 12, TILE, FINE), dot(96, 74, 3),
            shine("M30 62 L90 70")]


@icon("pliers", "tools")
def _():
    return [path("M58 60 C52 78 40 96 30 118 L44 122 C54 100 64 82 68 64 Z", RED),
            path("M70 60 C76 78 88 96 98 118 L84 122 C74 100 64 82 60 64 Z", BLUE),
            path("M50 12 C48 30 54 48 62 64 L70 60 C64 44 62 28 62 10 Z", TIN),
            path("M78 12 C80 30 74 48 66 64 L58 60 C64 44 66 28 66 10 Z", TIN),
            circ(64, 60, 7, TINLIGHT, FINE)]


@icon("pencil", "tools")
def _():
    return [group([rect(-12, -36, 24, 70, YELLOW, rx=2), line(-4, -34, -4, 32, 3), line(4, -34, 4, 32, 3),
                   path("M-12 34 L0 58 L12 34 Z", "#f2d3a8"), path("M-4 50 L0 58 L4 50 Z", INK, 2),
                   rect(-12, -46, 24, 12, TIN, rx=2), rect(-12, -60, 24, 16, PINK, rx=6)],
                  "translate(64 62) rotate(40)")]


@icon("set square", "tools")
def _():
    out = [poly([(18, 108), (18, 20), (108, 108)], "#9fd3c8"), poly([(34, 92), (34, 58), (68, 92)], TILE)]
    for i in range(1, 8):
        y = 108 - i * 11
        out.append(line(18, y, 26 if i % 2 else 30, y, 3))
    return out


@icon("scissors", "tools")
def _():
    return [path("M58 68 L98 10 L104 16 L68 74 Z", TINLIGHT), path("M70 68 L30 10 L24 16 L60 74 Z", TIN),
            circ(40, 96, 16, RED), circ(40, 96, 7, TILE, FINE), circ(88, 96, 16, RED), circ(88, 96, 7, TILE, FINE),
            line(50, 84, 62, 68, 8), line(78, 84, 66, 68, 8), line(50, 84, 62, 68, 3, RED), line(78, 84, 66, 68, 3, RED),
            circ(64, 66, 5, BRASS, 3)]


@icon("magnifying glass", "tools")
def _():
    return [group([rect(-8, 32, 16, 44, DARKWOOD, rx=6)], "translate(54 54) rotate(-45)"),
            circ(52, 52, 34, BRASS), circ(52, 52, 25, "#d8eef4", FINE),
            shine("M36 44 Q40 32 52 30", 4.5)]


@icon("tape measure", "tools")
def _():
    out = [path("M84 86 L122 86 L122 104 L84 104 Z", YELLOW, 4.5)]
    for x in range(90, 122, 6):
        out.append(line(x, 86, x, 94 if x % 12 else 97, 2.5))
    out += [rect(116, 84, 8, 24, TIN, rx=2, sw=3.5),
            rect(12, 30, 80, 80, YELLOW, rx=20), circ(52, 70, 22, TINLIGHT, FINE), dot(52, 70, 5),
            rect(36, 22, 32, 12, INK, rx=4, sw=0), shine("M22 50 Q24 40 32 38")]
    return out


@icon("hand drill", "tools")
def _():
    return [line(64, 98, 64, 122, 5), stroke("M60 104 L68 108 M60 112 L68 116", 3),
            rect(60, 26, 8, 62, TIN, rx=2), rect(24, 50, 36, 12, WOOD, rx=6),
            path("M54 84 L74 84 L70 102 L58 102 Z", GREY),
            *gear(86, 58, 24, 19, 14, BRASS, hole=6),
            line(86, 58, 110, 76, 6), rect(104, 72, 16, 12, RED, rx=6),
            rect(48, 6, 32, 24, RED, rx=11), shine("M54 12 L66 12")]


@icon("oil can", "tools")
def _():
    return [shadow(56, 112, 36, 5),
            path("M86 62 L118 20 L122 24 L96 74 Z", TIN),
            path("M24 108 C18 80 26 56 56 52 C86 56 94 80 88 108 Z", RED),
            path("M44 52 L50 36 L62 36 L68 52 Z", TIN),
            stroke("M28 72 C14 74 10 92 26 96", 6),
            ell(120, 40, 3, 5, YELLOW, 2.5),
            shine("M34 78 Q36 66 46 62")]


@icon("clamp", "tools")
def _():
    return [path("M30 20 L90 20 C100 20 104 24 104 34 L104 44 L88 44 L88 36 L46 36 L46 92 L88 92 L88 84 "
                 "L104 84 L104 96 C104 104 100 108 90 108 L30 108 Z", BLUE),
            rect(92, 44, 8, 42, TINLIGHT, rx=2), rect(82, 84, 28, 8, TIN, rx=2),
            rect(78, 40, 36, 8, GREY, rx=2),
            rect(86, 108, 20, 8, INK, rx=3, sw=0), line(80, 118, 112, 118, 6),
            shine("M36 30 L36 96")]


@icon("toolbox", "tools")
def _():
    return [shadow(64, 112, 48, 5),
            path("M44 40 L44 26 C44 20 84 20 84 26 L84 40", "none", 7),
            rect(12, 40, 104, 66, RED), rect(12, 40, 104, 18, "#c23a2e"),
            rect(56, 52, 16, 12, BRASS, rx=2, sw=FINE),
            group([rect(-3, -30, 6, 24, WOOD, rx=2, sw=3), rect(-10, -36, 20, 8, TIN, rx=2, sw=3)],
                  "translate(34 40) rotate(-12)"),
            group([rect(-3, -26, 6, 20, TINLIGHT, rx=2, sw=3)], "translate(96 40) rotate(14)"),
            shine("M20 66 L20 96")]


@icon("screw", "tools")
def _():
    d = "M52 40"
    for i in range(6):
        y = 44 + i * 10
        d += f" L76 {y} M52 {y + 4}"
    return [shadow(64, 116, 16, 4),
            path("M52 38 L76 38 L76 96 L64 118 L52 96 Z", TIN), stroke(d + " L76 96", 3.5),
            path("M30 38 C30 14 98 14 98 38 Z", TINLIGHT),
            line(46, 28, 82, 28, 5), shine("M40 30 Q44 20 56 18")]


# ---------------------------------------------------------------- paint

@icon("paint jar", "paint")
def _():
    return [shadow(64, 112, 34, 5),
            rect(30, 38, 68, 70, "#e6f0f2", rx=12), rect(34, 58, 60, 46, BLUE, rx=9, sw=0),
            path("M34 58 L94 58 L94 70 Q84 78 78 70 Q72 62 64 74 Q56 84 50 70 Q44 60 34 70 Z", BLUE, 0),
            rect(30, 38, 68, 70, "none", rx=12),
            rect(24, 24, 80, 18, RED, rx=6), line(34, 30, 34, 36, 3), line(48, 30, 48, 36, 3),
            line(62, 30, 62, 36, 3), line(76, 30, 76, 36, 3), line(90, 30, 90, 36, 3),
            shine("M40 50 L40 92")]


@icon("paint tube", "paint")
def _():
    return [group([path("M-22 -40 L22 -40 L16 34 L-16 34 Z", WHITE),
                   rect(-26, -46, 52, 10, TIN, rx=2), line(-20, -38, 20, -38, 3),
                   rect(-16, -8, 32, 22, GREEN, rx=3, sw=FINE),
                   rect(-10, 34, 20, 10, TIN, rx=2), rect(-8, 44, 16, 12, INK, rx=3, sw=0)],
                  "translate(58 60) rotate(-30)"),
            path("M86 98 C98 92 112 100 112 110 C112 118 94 118 86 112 C80 108 80 102 86 98 Z", GREEN)]


@icon("palette", "paint")
def _():
    return [path("M64 16 C100 16 120 40 116 64 C112 84 94 82 86 86 C78 92 88 110 70 112 C36 116 12 94 12 64 "
                 "C12 36 34 16 64 16 Z", WOOD),
            ell(80, 96, 8, 7, TILE, FINE),
            circ(40, 44, 9, RED, FINE), circ(64, 34, 9, YELLOW, FINE), circ(90, 42, 9, BLUE, FINE),
            circ(98, 64, 8, GREEN, FINE), circ(34, 72, 9, WHITE, FINE), circ(52, 92, 8, PURPLE, FINE),
            shine("M24 60 Q26 40 40 30")]


@icon("paintbrush", "paint")
def _():
    return [group([rect(-7, -8, 14, 64, RED, rx=6), rect(-11, -24, 22, 18, TIN, rx=3),
                   path("M-12 -24 C-14 -40 -6 -54 0 -62 C6 -54 14 -40 12 -24 Z", WOOD),
                   path("M-8 -38 C-6 -48 -2 -56 0 -62 C4 -54 8 -46 9 -38 Z", BLUE, 0),
                   shine("M-2 4 L-2 44")], "translate(70 58) rotate(35)"),
            path("M10 106 C26 96 40 108 56 100", "none", 6), path("M10 106 C26 96 40 108 56 100", "none", 3)
            .replace(f'stroke="{INK}"', f'stroke="{BLUE}"')]


@icon("paint roller", "paint")
def _():
    return [path("M96 40 L112 40 L112 64 L66 72 L66 84", "none", 5),
            rect(58, 84, 16, 34, DARKWOOD, rx=6),
            rect(12, 22, 86, 30, ORANGE, rx=12), line(28, 24, 28, 50, 3), line(44, 24, 44, 50, 3),
            line(60, 24, 60, 50, 3), line(76, 24, 76, 50, 3),
            path("M20 52 L24 66 C24 70 30 70 30 66 L32 52 Z", ORANGE, FINE),
            shine("M20 30 L50 30")]


@icon("paint bucket", "paint")
def _():
    return [shadow(64, 114, 36, 5),
            path("M30 84 C30 52 98 52 98 84", "none", 5),
            path("M28 50 L100 50 L92 108 L36 108 Z", TIN),
            path("M28 50 L100 50 L99 60 C90 72 88 58 82 62 C76 66 78 84 70 84 C62 84 64 64 56 62 C48 60 46 74 "
                 "38 72 C32 70 30 62 29 58 Z", YELLOW, FINE),
            ell(64, 50, 36, 9, YELLOW), ell(64, 50, 28, 5, "#f7d36a", 0),
            shine("M36 64 L42 100")]


@icon("crayon", "paint")
def _():
    return [group([rect(-13, -30, 26, 76, PURPLE, rx=4), rect(-13, -14, 26, 30, WHITE, rx=2, sw=FINE),
                   stroke("M-7 -4 Q0 4 7 -4", 3), path("M-13 -30 L-6 -54 L6 -54 L13 -30 Z", PURPLE),
                   line(-13, 34, 13, 34, 3), line(-13, -22, 13, -22, 3), shine("M-7 22 L-7 40")],
                  "translate(64 62) rotate(-35)"),
            stroke("M12 112 C30 102 44 118 62 106", 6, PURPLE)]


@icon("paint splat", "paint")
def _():
    pts = ring_points(64, 62, 18, lambda k: 44 if k % 3 == 0 else (28 if k % 3 == 1 else 36))
    d = "M" + f"{f(pts[0][0])} {f(pts[0][1])}"
    for i in range(len(pts)):
        a, b = pts[i], pts[(i + 1) % len(pts)]
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        d += f" Q{f(a[0])} {f(a[1])} {f(mx)} {f(my)}"
    d += " Z"
    return [path(d, RED), circ(104, 104, 7, RED), circ(20, 28, 5, RED), circ(108, 22, 4, RED, FINE),
            shine("M44 46 Q50 36 60 36")]


@icon("colour swatches", "paint")
def _():
    cols = [PURPLE, BLUE, GREEN, YELLOW, ORANGE, RED]
    out = []
    for i, c in enumerate(cols):
        a = -60 + i * 24
        out.append(group([rect(-11, -84, 22, 84, c, rx=6), circ(0, -72, 3, WHITE, 0)],
                         f"translate(64 108) rotate({a})"))
    out.append(circ(64, 104, 7, BRASS, FINE))
    return out


@icon("easel", "paint")
def _():
    return [line(40, 60, 24, 120, 6), line(88, 60, 104, 120, 6), line(64, 10, 64, 120, 6),
            rect(24, 18, 80, 62, WHITE, rx=3),
            path("M30 72 L52 46 L66 62 L78 50 L98 72 Z", GREEN, FINE), circ(84, 34, 8, YELLOW, FINE),
            rect(18, 80, 92, 8, WOOD, rx=3)]


# ---------------------------------------------------------------- wind-up animals

@icon("wind-up mouse", "animals")
def _():
    return [shadow(60, 108, 44, 5), stroke("M18 88 C4 84 6 66 16 66", 4),
            path("M18 96 C18 62 52 44 82 56 C96 62 110 74 116 90 C110 96 90 98 18 96 Z", TIN),
            circ(76, 48, 13, TIN), circ(76, 48, 6, PINK, 0), circ(116, 90, 4, PINK, FINE),
            *eye(96, 76, 3.8), *wheel(40, 100, 7), *wheel(84, 100, 7),
            windkey(46, 62, -10, 1.1), shine("M30 76 Q40 64 54 62")]


@icon("wind-up frog", "animals")
def _():
    return [shadow(64, 110, 44, 5),
            path("M20 104 C12 86 22 76 34 80 L42 104 Z", GREEN), path("M108 104 C116 86 106 76 94 80 L86 104 Z",
                                                                   GREEN),
            path("M24 96 C20 62 40 48 64 48 C88 48 108 62 104 96 Z", GREEN),
            circ(46, 46, 13, GREEN), circ(82, 46, 13, GREEN), circ(46, 44, 7, WHITE, FINE),
            circ(82, 44, 7, WHITE, FINE), dot(47, 45, 3.5), dot(83, 45, 3.5),
            stroke("M46 72 Q64 84 82 72", 4), ell(64, 94, 20, 6, LEAF, 0),
            windkey(64, 48, 0, 0.9), shine("M34 70 Q38 60 46 58")]


@icon("wind-up bird", "animals")
def _():
    return [shadow(64, 112, 30, 5), line(58, 96, 54, 110, 5), line(70, 96, 74, 110, 5),
            path("M22 70 C22 44 42 28 64 32 C86 34 100 52 98 72 C96 94 78 100 60 100 C40 100 22 92 22 70 Z",
                 SKY),
            path("M98 50 L118 58 L98 66 Z", ORANGE), *eye(82, 52, 4),
            path("M40 64 C48 58 64 62 68 72 C58 84 44 80 40 64 Z", BLUE, FINE),
            path("M28 40 C22 30 30 24 36 32", "none", 4),
            windkey(24, 66, -80, 1.0), shine("M40 44 Q48 36 60 36")]


@icon("wind-up fish", "animals")
def _():
    return [path("M88 62 L120 36 L118 90 Z", ORANGE),
            path("M10 62 C24 30 74 28 96 62 C74 96 24 94 10 62 Z", ORANGE),
            path("M56 36 C60 42 62 52 62 62 C62 72 60 82 56 88", "none", FINE),
            path("M74 44 C76 50 78 56 78 62 C78 70 76 76 74 82", "none", FINE),
            path("M46 34 L60 18 L70 36 Z", RED, FINE), *eye(30, 56, 4.5),
            windkey(54, 88, 180, 1.0), shine("M24 48 Q32 38 44 36"),
            circ(20, 28, 5, "#d8eef4", 3), circ(30, 14, 3.5, "#d8eef4", 3)]


@icon("wind-up turtle", "animals")
def _():
    return [shadow(62, 108, 48, 5), circ(104, 78, 12, LEAF), *eye(108, 74, 3.2),
            ell(34, 98, 9, 7, LEAF), ell(86, 98, 9, 7, LEAF), path("M16 92 L6 96 L16 98 Z", LEAF, FINE),
            path("M14 92 C14 52 36 38 60 38 C84 38 106 52 106 92 Z", GREEN),
            path("M48 46 L72 46 L80 64 L64 78 L40 64 Z", "#7cb36f", FINE),
            line(40, 64, 24, 88, FINE), line(80, 64, 96, 88, FINE), line(64, 78, 64, 92, FINE),
            rect(10, 88, 100, 8, BRASS, rx=4, sw=FINE),
            windkey(60, 40, 0, 0.9)]


@icon("wind-up penguin", "animals")
def _():
    return [shadow(64, 114, 30, 5), ell(50, 110, 12, 5, ORANGE, FINE), ell(78, 110, 12, 5, ORANGE, FINE),
            path("M64 14 C92 14 98 50 98 74 C98 98 86 108 64 108 C42 108 30 98 30 74 C30 50 36 14 64 14 Z",
                 "#3b4a5e"),
            path("M64 40 C82 40 86 64 86 80 C86 96 78 102 64 102 C50 102 42 96 42 80 C42 64 46 40 64 40 Z",
                 WHITE, 0),
            path("M30 60 C18 70 16 82 24 90 L34 78 Z", "#3b4a5e"),
            circ(54, 34, 5, WHITE, 0), circ(74, 34, 5, WHITE, 0), dot(55, 35, 2.6), dot(75, 35, 2.6),
            path("M56 44 L72 44 L64 54 Z", ORANGE, FINE), windkey(100, 62, 90, 0.9)]


@icon("wind-up snail", "animals")
def _():
    return [shadow(60, 110, 48, 5),
            path("M10 104 C10 92 20 90 30 90 L96 90 C104 90 106 80 104 66 L110 42 L116 44 L112 68 "
                 "C116 86 112 104 96 104 Z", "#f2c9a0"),
            line(104, 66, 96, 40, 4), circ(96, 38, 4, INK, 0), circ(114, 42, 4, INK, 0),
            circ(54, 62, 32, PURPLE), circ(58, 66, 20, "#a77bc4", FINE), circ(62, 70, 9, "#c7a2dc", FINE),
            windkey(40, 34, -30, 0.9), shine("M28 54 Q32 40 44 34")]


@icon("wind-up cat", "animals")
def _():
    return [shadow(64, 112, 40, 5), stroke("M98 96 C118 92 118 70 108 62", 6), stroke("M98 96 C118 92 118 70 108 62",
                                                                                       2, ORANGE),
            path("M26 104 C22 72 36 58 62 58 C88 58 100 76 98 104 Z", ORANGE),
            path("M20 34 L24 6 L44 22 Z", ORANGE), path("M86 22 L104 6 L108 34 Z", ORANGE),
            circ(64, 40, 30, ORANGE), ell(64, 50, 10, 7, WHITE, 0),
            *eye(52, 38, 3.6), *eye(76, 38, 3.6), path("M60 46 L68 46 L64 51 Z", PINK, 2.5),
            line(38, 50, 24, 48, 2.5), line(38, 54, 24, 58, 2.5), line(90, 50, 104, 48, 2.5),
            line(90, 54, 104, 58, 2.5), path("M40 72 C48 68 52 74 58 70 M72 70 C78 74 82 68 90 72", "none", 3),
            windkey(24, 88, -70, 0.9)]


@icon("wind-up dog", "animals")
def _():
    return [shadow(60, 110, 46, 5), stroke("M16 66 C6 58 8 46 16 44", 5),
            rect(14, 58, 70, 36, WOOD, rx=16),
            rect(22, 88, 14, 18, WOOD, rx=5), rect(62, 88, 14, 18, WOOD, rx=5),
            path("M64 60 C60 34 76 22 94 24 C112 26 120 40 116 54 C112 64 100 66 88 64 Z", WOOD),
            path("M82 24 C70 26 66 44 72 56 C78 52 84 38 84 26 Z", DARKWOOD, FINE),
            ell(116, 50, 5, 4, INK, 0), *eye(100, 38, 3.6),
            rect(60, 58, 12, 8, RED, rx=3, sw=3), windkey(40, 58, 0, 1.0)]


@icon("wind-up elephant", "animals")
def _():
    return [shadow(60, 112, 46, 5), stroke("M16 66 C8 66 8 76 12 80", 4),
            path("M14 96 C12 62 30 46 58 46 C80 46 92 56 96 70 L96 96 Z", TIN),
            rect(20, 86, 16, 22, TIN, rx=4), rect(68, 86, 16, 22, TIN, rx=4),
            path("M82 48 C90 30 118 32 116 56 C116 74 112 92 120 106 L108 108 C98 92 100 76 94 70 Z", TIN),
            path("M78 46 C62 44 56 62 62 80 C74 82 84 70 86 56 Z", "#c3cdd4", FINE),
            *eye(100, 52, 3.6), windkey(44, 48, 0, 1.0), shine("M24 68 Q30 56 42 54")]


@icon("wind-up rabbit", "animals")
def _():
    return [shadow(64, 114, 38, 5),
            path("M46 44 C34 30 32 6 42 4 C54 4 56 28 56 40 Z", WHITE),
            path("M68 40 C70 26 76 4 88 6 C96 10 90 32 80 46 Z", WHITE),
            path("M46 42 C40 30 40 16 43 12", "none", FINE), path("M76 40 C80 30 84 18 86 14", "none", FINE),
            ell(62, 90, 34, 22, WHITE), circ(98, 90, 8, WHITE),
            circ(62, 56, 22, WHITE), *eye(54, 52, 3.5), *eye(72, 52, 3.5), path("M60 62 L66 62 L63 66 Z", PINK, 2.5),
            ell(40, 108, 12, 6, WHITE, FINE), ell(82, 108, 12, 6, WHITE, FINE),
            windkey(30, 84, -90, 0.9)]


@icon("wind-up owl", "animals")
def _():
    return [shadow(64, 114, 32, 5), line(54, 104, 54, 112, 5), line(74, 104, 74, 112, 5),
            path("M30 26 L44 38 L84 38 L98 26 C104 48 102 84 92 98 C84 108 44 108 36 98 C26 84 24 48 30 26 Z",
                 DARKWOOD),
            path("M44 72 C50 66 78 66 84 72 C84 90 76 98 64 98 C52 98 44 90 44 72 Z", "#e8c79a", FINE),
            stroke("M52 80 L56 84 L60 80 M68 80 L72 84 L76 80 M58 90 L62 94 L66 90", 2.5),
            circ(50, 52, 13, CREAM), circ(78, 52, 13, CREAM), dot(50, 52, 6), dot(78, 52, 6),
            dot(48, 50, 2.2, WHITE), dot(76, 50, 2.2, WHITE), path("M60 60 L68 60 L64 68 Z", ORANGE, FINE),
            windkey(104, 70, 90, 0.9)]


@icon("wind-up crab", "animals")
def _():
    out = [shadow(64, 108, 44, 5)]
    for s in (-1, 1):
        out += [line(64 + s * 24, 84, 64 + s * 44, 100, 5), line(64 + s * 30, 78, 64 + s * 50, 90, 5),
                line(64 + s * 24, 64, 64 + s * 34, 40, 5),
                path(f"M{64 + s * 34} 40 C{64 + s * 50} 40 {64 + s * 54} 20 {64 + s * 42} 14 L{64 + s * 36} 28 "
                     f"L{64 + s * 28} 20 C{64 + s * 22} 30 {64 + s * 24} 40 {64 + s * 34} 40 Z", RED)]
    out += [ell(64, 76, 34, 22, RED), line(56, 56, 54, 44, 4), line(72, 56, 74, 44, 4),
            circ(54, 42, 5, WHITE, FINE), circ(74, 42, 5, WHITE, FINE), dot(54, 42, 2.4), dot(74, 42, 2.4),
            stroke("M54 80 Q64 86 74 80", 3), windkey(64, 98, 180, 0.8), shine("M40 70 Q46 62 56 60")]
    return out


@icon("wind-up whale", "animals")
def _():
    return [path("M8 100 Q24 94 40 100 T72 100 T104 100 T136 100", "none", FINE),
            path("M92 70 C104 66 110 54 122 50 C120 62 116 74 104 82 Z", BLUE),
            path("M12 76 C12 46 42 36 66 40 C90 44 104 62 100 82 C96 94 76 98 52 98 C30 98 12 92 12 76 Z",
                 BLUE),
            path("M14 80 C30 92 70 94 98 84 C94 94 76 98 52 98 C30 98 16 92 14 80 Z", SKY, FINE),
            *eye(34, 66, 3.8), stroke("M44 24 C44 16 40 12 36 10 M44 24 C46 16 52 12 56 12", 4, BLUE),
            stroke("M44 24 L44 34", 4, BLUE), windkey(66, 42, 10, 0.9)]


@icon("wind-up ladybug", "animals")
def _():
    return [shadow(64, 112, 40, 5), line(34, 90, 22, 104, 4.5), line(94, 90, 106, 104, 4.5),
            line(30, 70, 16, 76, 4.5), line(98, 70, 112, 76, 4.5),
            path("M40 34 C40 18 88 18 88 34 Z", INK, 0), line(52, 22, 44, 8, 3.5), line(76, 22, 84, 8, 3.5),
            circ(44, 8, 3.5, INK, 0), circ(84, 8, 3.5, INK, 0),
            circ(64, 70, 40, RED), line(64, 30, 64, 110, 4.5),
            dot(44, 56, 7), dot(84, 56, 7), dot(42, 84, 6), dot(86, 84, 6), dot(64, 96, 5),
            path("M40 32 C48 26 80 26 88 32", "none", 4.5), windkey(64, 34, 0, 0.8),
            shine("M32 58 Q36 44 48 38")]


@icon("wind-up pig", "animals")
def _():
    return [shadow(64, 112, 44, 5), stroke("M14 70 C4 64 12 54 16 62", 4),
            ell(60, 74, 46, 32, PINK), rect(30, 94, 14, 16, PINK, rx=4), rect(72, 94, 14, 16, PINK, rx=4),
            path("M80 44 L86 28 L96 44 Z", PINK), ell(104, 72, 10, 12, "#f7b7c6"), dot(101, 68, 2.4),
            dot(106, 76, 2.4), *eye(88, 58, 3.6), windkey(50, 44, -10, 1.0),
            shine("M24 62 Q30 50 42 46")]


@icon("wind-up duck", "animals")
def _():
    return [path("M8 104 Q24 98 40 104 T72 104 T104 104 T136 104", "none", FINE),
            path("M16 68 C16 60 24 58 34 66 C44 72 60 72 70 68 L104 68 C106 92 88 102 60 102 C32 102 16 92 16 68 Z",
                 YELLOW),
            circ(84, 44, 22, YELLOW), path("M104 42 C114 40 122 44 120 50 C114 54 108 54 102 52 Z", ORANGE),
            *eye(88, 38, 3.8), path("M44 76 C52 72 66 74 70 82 C62 90 50 88 44 76 Z", "#f7d36a", FINE),
            windkey(40, 68, -20, 0.9), shine("M72 32 Q76 26 84 24")]


@icon("wind-up bee", "animals")
def _():
    return [ell(48, 36, 16, 24, "#e6f3f8", FINE), ell(80, 36, 16, 24, "#e6f3f8", FINE),
            ell(64, 76, 40, 28, YELLOW),
            path("M48 50 C42 60 42 92 48 102 L60 104 C54 92 54 60 60 48 Z", INK, 0),
            path("M74 48 C80 60 80 92 74 104 L86 102 C92 92 92 60 86 50 Z", INK, 0),
            ell(64, 76, 40, 28, "none"), path("M104 76 L118 76 L104 82 Z", INK, 3),
            circ(30, 70, 14, INK, 0), dot(26, 66, 3.6, WHITE), stroke("M24 56 C20 46 14 44 10 46", 3.5),
            stroke("M32 56 C32 44 28 38 24 36", 3.5)]


# ---------------------------------------------------------------- workshop things

@icon("spool of thread", "workshop")
def _():
    out = [shadow(64, 112, 36, 5), rect(22, 96, 84, 14, WOOD, rx=6), rect(34, 30, 60, 68, RED, rx=4)]
    for y in range(38, 96, 9):
        out.append(line(36, y, 92, y + 4, 2.5, "#a8332a"))
    out += [rect(22, 18, 84, 14, WOOD, rx=6), ell(64, 24, 8, 3, DARKWOOD, 0),
            stroke("M92 76 C108 80 108 100 118 110", 3.5, RED), shine("M40 40 L40 88")]
    return out


@icon("button", "workshop")
def _():
    return [circ(64, 64, 46, TEAL), circ(64, 64, 34, "#52b3b0", FINE),
            circ(52, 52, 6, TILE, FINE), circ(76, 52, 6, TILE, FINE), circ(52, 76, 6, TILE, FINE),
            circ(76, 76, 6, TILE, FINE), stroke("M52 52 L76 76 M76 52 L52 76", 3, RED),
            shine("M30 50 Q34 34 50 26")]


@icon("light bulb", "workshop")
def _():
    return [path("M64 10 C88 10 102 28 100 48 C98 64 84 72 82 88 L46 88 C44 72 30 64 28 48 C26 28 40 10 64 10 Z",
                 YELLOW),
            stroke("M54 88 L54 66 L60 58 L64 66 L68 58 L74 66 L74 88", 3.5, ORANGE),
            rect(44, 86, 40, 24, TIN, rx=4), line(44, 94, 84, 94, 3), line(44, 102, 84, 102, 3),
            path("M54 110 L74 110 L68 120 L60 120 Z", GREY, FINE),
            shine("M40 40 Q42 26 56 20"),
            line(14, 30, 22, 34, 4, ORANGE), line(114, 30, 106, 34, 4, ORANGE), line(64, 0, 64, 4, 4, ORANGE)]


@icon("desk lamp", "workshop")
def _():
    return [shadow(48, 114, 34, 5), path("M86 66 L122 114 L66 114 Z", "#f9eaa8", 0),
            ell(44, 108, 30, 8, GREEN),
            line(44, 104, 28, 64, 7), line(28, 64, 66, 30, 7), circ(28, 64, 6, TIN, FINE),
            group([path("M-26 12 C-26 -12 -12 -26 0 -26 C12 -26 26 -12 26 12 Z", GREEN),
                   ell(0, 12, 18, 5, YELLOW, FINE), shine("M-16 -2 Q-12 -14 -2 -18")],
                  "translate(80 44) rotate(-30)"),
            circ(66, 30, 6, TIN, FINE)]


@icon("lantern", "workshop")
def _():
    return [shadow(64, 114, 30, 5), path("M50 18 C50 4 78 4 78 18", "none", 5),
            rect(40, 16, 48, 14, DARKWOOD, rx=4),
            path("M42 30 L86 30 L92 96 L36 96 Z", "#f7e49a"), path("M56 48 C56 60 72 60 72 48 C72 40 64 34 64 34 "
                                                                   "C64 34 56 40 56 48 Z", ORANGE, FINE),
            line(52, 30, 48, 96, FINE), line(76, 30, 80, 96, FINE),
            rect(30, 94, 68, 14, DARKWOOD, rx=4)]


@icon("jar of marbles", "workshop")
def _():
    return [shadow(64, 114, 34, 5),
            path("M34 30 L94 30 C104 40 104 52 104 70 L104 98 C104 106 98 110 90 110 L38 110 C30 110 24 106 "
                 "24 98 L24 70 C24 52 24 40 34 30 Z", "#e6f3f8"),
            circ(42, 94, 11, RED, FINE), circ(66, 96, 11, BLUE, FINE), circ(88, 92, 11, YELLOW, FINE),
            circ(54, 74, 11, GREEN, FINE), circ(78, 72, 11, PURPLE, FINE), circ(64, 54, 10, ORANGE, FINE),
            path("M34 30 L94 30 C104 40 104 52 104 70 L104 98 C104 106 98 110 90 110 L38 110 C30 110 24 106 "
                 "24 98 L24 70 C24 52 24 40 34 30 Z", "none"),
            rect(30, 16, 68, 16, WOOD, rx=5), shine("M34 52 L34 92")]


@icon("horseshoe magnet", "workshop")
def _():
    return [path("M24 20 L24 64 C24 90 42 108 64 108 C86 108 104 90 104 64 L104 20 L78 20 L78 64 C78 74 72 82 64 "
                 "82 C56 82 50 74 50 64 L50 20 Z", RED),
            rect(24, 14, 26, 18, TINLIGHT, rx=2), rect(78, 14, 26, 18, TINLIGHT, rx=2),
            stroke("M30 4 L34 -2 M44 4 L40 -2", 3.5), shine("M32 48 Q32 84 52 98"),
            stroke("M114 54 C120 60 120 70 114 76 M10 54 C4 60 4 70 10 76", 4, BLUE)]


@icon("battery", "workshop")
def _():
    return [group([rect(-22, -44, 44, 88, GREEN, rx=8), rect(-22, 18, 44, 26, TINLIGHT, rx=6),
                   rect(-22, 18, 44, 26, "none", rx=6), rect(-9, -52, 18, 10, TIN, rx=3),
                   stroke("M-8 -18 L8 -18 M0 -26 L0 -10", 5, WHITE), stroke("M-8 31 L8 31", 5, INK),
                   shine("M-14 -34 L-14 6")], "translate(64 64) rotate(-25)")]


@icon("pin cushion", "workshop")
def _():
    return [shadow(64, 112, 42, 5), rect(22, 86, 84, 20, WOOD, rx=6),
            line(44, 52, 34, 18, 3.5), circ(34, 18, 6, YELLOW, FINE), line(70, 48, 78, 12, 3.5),
            circ(78, 12, 6, BLUE, FINE), line(86, 60, 104, 32, 3.5), circ(104, 32, 6, GREEN, FINE),
            path("M20 88 C14 50 48 42 64 42 C80 42 114 50 108 88 Z", RED),
            stroke("M64 42 L64 88 M38 48 C34 60 34 76 38 88 M90 48 C94 60 94 76 90 88", 3, "#a8332a"),
            shine("M30 70 Q32 56 44 50")]


@icon("mug", "workshop")
def _():
    return [shadow(60, 112, 38, 5), path("M88 48 C114 46 114 90 86 88", "none", 9),
            path("M88 48 C114 46 114 90 86 88", "none", 3).replace(f'stroke="{INK}"', f'stroke="{BLUE}"'),
            rect(24, 36, 66, 72, BLUE, rx=10), ell(57, 38, 31, 7, DARKWOOD, FINE),
            heart(57, 74, 13, WHITE, 0),
            stroke("M46 24 C40 16 52 12 46 4 M64 24 C58 16 70 12 64 4", 3.5, GREY),
            shine("M32 52 L32 96")]


# ---------------------------------------------------------------- seasonal

@icon("pumpkin", "seasonal")
def _():
    return [shadow(64, 112, 44, 5),
            path("M62 30 C60 20 64 12 72 8 L76 14 C70 18 68 24 70 30 Z", GREEN),
            ell(40, 72, 26, 36, ORANGE), ell(88, 72, 26, 36, ORANGE), ell(64, 72, 24, 38, "#f59a40"),
            path("M84 22 C96 14 108 22 104 30", "none", 4),
            poly([(44, 58), (56, 58), (50, 48)], INK, 0), poly([(72, 58), (84, 58), (78, 48)], INK, 0),
            path("M42 76 L50 82 L58 76 L64 84 L70 76 L78 82 L86 76 C82 92 46 92 42 76 Z", INK, 0)]


@icon("snowman", "seasonal")
def _():
    return [shadow(64, 114, 36, 5), circ(64, 86, 28, WHITE), circ(64, 44, 20, WHITE),
            rect(44, 20, 40, 8, INK, rx=3, sw=0), rect(50, 2, 28, 22, INK, rx=3, sw=0),
            rect(50, 14, 28, 5, RED, rx=1, sw=0),
            dot(57, 40, 3), dot(71, 40, 3), path("M64 46 L82 50 L64 52 Z", ORANGE, 2.5),
            path("M46 60 L82 60 L86 68 L78 68 L76 80 L68 80 L70 68 L44 68 Z", RED, FINE),
            dot(64, 84, 3.5), dot(64, 96, 3.5), line(36, 76, 14, 62, 4.5), line(92, 76, 114, 62, 4.5)]


@icon("pine tree", "seasonal")
def _():
    return [shadow(64, 116, 32, 5), rect(56, 96, 16, 18, DARKWOOD, rx=2),
            poly([(64, 14), (90, 46), (78, 46), (100, 72), (86, 72), (110, 100), (18, 100), (42, 72), (28, 72),
                  (50, 46), (38, 46)], GREEN),
            star(64, 14, 12, 5, 5, YELLOW, 3.5), circ(52, 62, 5, RED, 3), circ(78, 82, 5, BLUE, 3),
            circ(48, 90, 5, YELLOW, 3), circ(74, 52, 4, PINK, 3)]


@icon("snowflake", "seasonal")
def _():
    out = []
    for i in range(6):
        a = i * 60
        out.append(group([line(0, 0, 0, -48, 9), line(0, -30, -12, -42, 9), line(0, -30, 12, -42, 9),
                          line(0, 0, 0, -48, 4, SKY), line(0, -30, -12, -42, 4, SKY), line(0, -30, 12, -42, 4, SKY)],
                         f"translate(64 64) rotate({a})"))
    out.append(poly(ring_points(64, 64, 6, lambda k: 12), WHITE, FINE))
    return out


@icon("candy cane", "seasonal")
def _():
    d = "M42 116 L42 44 C42 4 96 4 96 44 L96 52"
    return [stroke(d, 24, INK), stroke(d, 15, WHITE),
            stroke(d, 15, RED).replace("/>", ' stroke-dasharray="10 10"/>'),
            shine("M36 100 L36 50")]


@icon("gift box", "seasonal")
def _():
    return [shadow(64, 114, 42, 5), rect(22, 52, 84, 58, PURPLE, rx=4), rect(16, 40, 96, 18, "#a172bd", rx=4),
            rect(56, 40, 16, 70, YELLOW, rx=0, sw=FINE),
            path("M64 40 C48 16 24 24 38 38 C44 42 56 42 64 40 Z", YELLOW),
            path("M64 40 C80 16 104 24 90 38 C84 42 72 42 64 40 Z", YELLOW), circ(64, 38, 6, ORANGE, FINE)]


@icon("sun", "seasonal")
def _():
    out = [star(64, 64, 56, 36, 12, ORANGE)]
    out += [circ(64, 64, 32, YELLOW), *eye(54, 58, 3.6), *eye(74, 58, 3.6), stroke("M52 72 Q64 82 76 72", 4),
            circ(46, 70, 4, PINK, 0), circ(82, 70, 4, PINK, 0), shine("M42 50 Q46 40 56 36")]
    return out


@icon("flower", "seasonal")
def _():
    out = [path("M64 80 C62 96 64 108 66 122", "none", 6),
           path("M64 100 C52 90 36 94 30 102 C42 110 56 108 64 100 Z", LEAF, FINE),
           path("M66 108 C78 98 94 100 100 108 C88 118 74 116 66 108 Z", LEAF, FINE)]
    for i in range(6):
        out.append(group([ell(0, -24, 13, 20, PINK)], f"translate(64 52) rotate({i * 60})"))
    out += [circ(64, 52, 14, YELLOW), dot(60, 48, 2.5, ORANGE), dot(68, 54, 2.5, ORANGE)]
    return out


@icon("umbrella", "seasonal")
def _():
    return [path("M64 56 L64 106 C64 118 46 118 46 106", "none", 6),
            path("M10 62 C10 28 36 12 64 12 C92 12 118 28 118 62 C110 54 100 54 92 62 C84 54 72 54 64 62 "
                 "C56 54 44 54 36 62 C28 54 18 54 10 62 Z", BLUE),
            path("M64 12 C50 24 44 44 36 62 C44 54 56 54 64 62 C72 54 84 54 92 62 C84 44 78 24 64 12 Z", YELLOW,
                 FINE),
            line(64, 4, 64, 12, 5), dot(26, 110, 4, SKY), dot(100, 100, 4, SKY), dot(92, 120, 4, SKY)]


@icon("moon and stars", "seasonal")
def _():
    return [path("M74 12 C46 16 28 40 32 68 C36 98 66 116 94 106 C70 102 56 84 56 60 C56 38 64 22 74 12 Z",
                 YELLOW),
            star(96, 36, 14, 6, 5, YELLOW, 4), star(96, 80, 9, 4, 5, WHITE, 3.5), star(20, 24, 8, 3.5, 5, WHITE,
                                                                                         3.5),
            *eye(48, 64, 3.4), stroke("M46 78 Q52 82 58 78", 3.5), shine("M40 50 Q44 34 56 24")]


# ---------------------------------------------------------------- output

def svg_of(name, theme, items):
    ground = GROUNDS[theme]
    body = "".join(items)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">'
            f'<!-- {name} -->'
            f'<rect x="2" y="2" width="124" height="124" rx="26" fill="{TILE}"/>'
            f'<circle cx="64" cy="64" r="54" fill="{ground}"/>'
            f'{body}'
            f'<rect x="3" y="3" width="122" height="122" rx="25" fill="none" stroke="{INK}" '
            'stroke-opacity="0.25" stroke-width="2"/>'
            '</svg>\n')


def main():
    default_out = os.path.join(CONTENT, "art", "icons")
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=default_out, help="folder for the icon files")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    if len(ICONS) != 99:
        raise SystemExit(f"expected 99 icons, have {len(ICONS)}")
    for number, (name, theme, draw) in enumerate(ICONS, start=1):
        with open(os.path.join(args.out, f"icon_{number:03d}.svg"), "w", encoding="utf-8") as out:
            out.write(svg_of(name, theme, draw()))
    print(f"wrote {len(ICONS)} icons to {args.out}")


if __name__ == "__main__":
    main()
