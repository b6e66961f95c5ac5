"""A heavy, round-ended stroke lettering for button and key legends, drawn as paths (the picture
decoder draws no text). Letters stand on a grid 10 high (0 at the cap line, 10 at the baseline); curves
are given as points through which a smooth path is laid."""

import math

from svg import fmt


def _arc(cx, cy, rx, ry, a0, a1, n=10):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def _bowl(x0, x1, yt, yb):
    """Half round on the right of a stem (B, P, R): its straight ends and its curve, drawn apart so that
    the curve does not overshoot where it meets them."""
    r = (yb - yt) / 2
    return [(False, [(x1, yt), (x0, yt)]), (True, _arc(x1, yt + r, r, r, -90, 90)), (False, [(x1, yb), (x0, yb)])]


# Each letter: (advance width, [(smooth, [points...]), ...]).
LETTERS = {
    "A": (8, [(False, [(0, 10), (4, 0), (8, 10)]), (False, [(1.7, 6.6), (6.3, 6.6)])]),
    "B": (7, [(False, [(0, 0), (0, 10)])] + _bowl(0, 3.4, 0, 4.8) + _bowl(0, 3.8, 4.8, 10)),
    "C": (7.4, [(True, _arc(4.6, 5, 4.6, 5, -50, -310, 14))]),
    "D": (8, [(False, [(2.6, 0), (0, 0), (0, 10), (2.6, 10)]), (True, _arc(2.6, 5, 5, 5, -90, 90, 12))]),
    "E": (6.2, [(False, [(6.2, 0), (0, 0), (0, 10), (6.2, 10)]), (False, [(0, 5), (5.2, 5)])]),
    "F": (6.2, [(False, [(6.2, 0), (0, 0), (0, 10)]), (False, [(0, 5), (5.2, 5)])]),
    "L": (6, [(False, [(0, 0), (0, 10), (6, 10)])]),
    "M": (9, [(False, [(0, 10), (0, 0), (4.5, 6.2), (9, 0), (9, 10)])]),
    "N": (7.6, [(False, [(0, 10), (0, 0), (7.6, 10), (7.6, 0)])]),
    "O": (9, [(True, _arc(4.5, 5, 4.5, 5, 0, 360, 16))]),
    "P": (7, [(False, [(0, 0), (0, 10)])] + _bowl(0, 3.6, 0, 5.6)),
    "R": (7.4, [(False, [(0, 0), (0, 10)])] + _bowl(0, 3.6, 0, 5.4) + [(False, [(3.2, 5.4), (7.2, 10)])]),
    "S": (7, [(True, [(6.6, 1.6), (5.2, 0.2), (3.4, 0), (1.5, 0.4), (0.5, 1.8), (0.9, 3.6), (3.5, 4.8),
                      (6.0, 6.0), (6.8, 7.8), (5.8, 9.5), (3.5, 10), (1.4, 9.6), (0.1, 8.3)])]),
    "T": (7.4, [(False, [(0, 0), (7.4, 0)]), (False, [(3.7, 0), (3.7, 10)])]),
    "U": (7.4, [(True, [(0, 0), (0, 6.3)] + _arc(3.7, 6.3, 3.7, 3.7, 180, 0, 10)[1:] + [(7.4, 0)])]),
    "V": (8, [(False, [(0, 0), (4, 10), (8, 0)])]),
    "W": (10.4, [(False, [(0, 0), (2.5, 10), (5.2, 2.6), (7.9, 10), (10.4, 0)])]),
    "X": (7.6, [(False, [(0, 0), (7.6, 10)]), (False, [(7.6, 0), (0, 10)])]),
    "Y": (8, [(False, [(0, 0), (4, 5.2), (8, 0)]), (False, [(4, 5.2), (4, 10)])]),
    "Z": (7, [(False, [(0, 0), (7, 0), (0, 10), (7, 10)])]),
    "1": (4.4, [(False, [(0.2, 2.4), (3.2, 0), (3.2, 10)])]),
    "2": (7, [(True, [(0.4, 2.6), (1.6, 0.6), (3.6, 0), (5.6, 0.7), (6.6, 2.6), (5.8, 4.8), (3.2, 7.2)]),
              (False, [(3.2, 7.2), (0, 10), (7, 10)])]),
    "-": (5, [(False, [(0.5, 5.4), (4.5, 5.4)])]),
}

GAP = 1.6  # space between letters, in grid units, on top of the stroke


def _smooth_d(pts):
    d = f"M{fmt(float(pts[0][0]))},{fmt(float(pts[0][1]))}"
    n = len(pts)
    for i in range(n - 1):
        p0 = pts[max(i - 1, 0)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} {fmt(float(p2[0]))},{fmt(float(p2[1]))}"
    return d


def _line_d(pts):
    return "M" + " L".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in pts)


def width(word, weight=2.3):
    return sum(LETTERS[c][0] for c in word) + (len(word) - 1) * (GAP + weight)


def draw(svg, word, cx, cy, height, colour, weight=2.3, outline=None, outline_width=0):
    """Draws a word centred on (cx, cy), its capitals `height` units tall. `weight` is the stroke in grid
    units; an outline is laid under the strokes when given."""
    k = height / 10
    total = width(word, weight)
    x = cx - total * k / 2
    y = cy - height / 2
    paths = []
    for c in word:
        adv, strokes = LETTERS[c]
        for smooth, pts in strokes:
            moved = [(x + px * k, y + py * k) for px, py in pts]
            paths.append(_smooth_d(moved) if smooth else _line_d(moved))
        x += (adv + GAP + weight) * k
    d = " ".join(paths)
    if outline:
        svg.path(d, fill="none", stroke=outline, stroke_width=(weight + outline_width) * k,
                 stroke_linecap="round", stroke_linejoin="round")
    svg.path(d, fill="none", stroke=colour, stroke_width=weight * k, stroke_linecap="round", stroke_linejoin="round")
