#!/usr/bin/env python3
"""Draws the title heading's three treatments (content/art/title), one per language group: a painted
wooden sign with a brass wind-up key for the Latin heading, an indigo cloth banner on a rod with a
round red stamp for the Japanese one, and a red lacquer board in a gold frame with a square seal for
the Chinese one. The heading's own letters are drawn by the game over them.

    python3 tools/bake/art/title.py      (run from anywhere)"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pictures import INK, ROOT, SCALE, WOOD, WOOD_DARK, WOOD_LIGHT, Pic, shade  # noqa: E402

BRASS, BRASS_DARK = "#f2c23a", "#b07f24"
INDIGO, INDIGO_LIGHT = "#27386b", "#3a5296"
LACQUER, LACQUER_LIGHT = "#8e1f18", "#b3322a"
STAMP = "#d9443a"
CREAM = "#f7edd8"


def key_bow(p, cx, cy, s, fill=BRASS):
    """the wind-up key seen from the side: two round bows on a short stem"""
    p.rect(cx - 6 * s, cy - 8 * s, 40 * s, 16 * s, fill, r=6 * s, sw=4)
    p.circle(cx + 48 * s, cy - 16 * s, 18 * s, fill, sw=4)
    p.circle(cx + 48 * s, cy + 16 * s, 18 * s, fill, sw=4)
    p.circle(cx + 48 * s, cy - 16 * s, 7 * s, shade(fill, 0.7), sw=0, shadow=False)
    p.circle(cx + 48 * s, cy + 16 * s, 7 * s, shade(fill, 0.7), sw=0, shadow=False)


def key_mark(p, cx, cy, s, colour):
    """the key as a mark cut into a stamp: stem and two bows, in one colour"""
    p.path(f"M{cx},{cy + 22 * s} L{cx},{cy - 6 * s}", stroke=colour, sw=7 * s)
    p.path(f"M{cx},{cy + 14 * s} L{cx + 9 * s},{cy + 14 * s}", stroke=colour, sw=5 * s)
    p.circle(cx - 10 * s, cy - 16 * s, 10 * s, "none", stroke=colour, sw=6 * s, shadow=False)
    p.circle(cx + 10 * s, cy - 16 * s, 10 * s, "none", stroke=colour, sw=6 * s, shadow=False)


def latin():
    w, h = 560, 400
    p = Pic(w, h)
    # the key turns in the sign's right edge
    key_bow(p, 470, 200, 1.3)
    p.rect(14, 16, 470, 360, WOOD, r=34, sw=7)
    p.rect(34, 36, 430, 320, WOOD_LIGHT, r=24, sw=0, shadow=False)
    for y in (92, 160, 228, 296):
        p.path(f"M58,{y} C150,{y - 10} 300,{y + 12} 440,{y - 4}", stroke=shade(WOOD_LIGHT, 0.86), sw=4)
    for x, y in ((48, 50), (450, 50), (48, 342), (450, 342)):
        p.circle(x, y, 9, BRASS, sw=3)
    return p


def japanese():
    w, h = 880, 430
    p = Pic(w, h)
    # the rod and its cords
    p.path("M120,26 L440,-20 L760,26", stroke=WOOD_DARK, sw=5)
    p.rect(10, 18, 860, 30, WOOD, r=14, sw=6)
    p.circle(22, 33, 18, WOOD_DARK, sw=5)
    p.circle(858, 33, 18, WOOD_DARK, sw=5)
    # the cloth, split in two panels as a doorway curtain is, with a stitched hem
    p.path("M40,46 L440,46 L436,392 Q240,404 44,392 Z", fill=INDIGO, sw=6)
    p.path("M440,46 L840,46 L836,392 Q640,404 444,392 Z", fill=INDIGO, sw=6)
    p.path("M62,70 L420,70 M460,70 L818,70 M62,370 L418,370 M462,370 L816,370",
           stroke=INDIGO_LIGHT, sw=4)
    for x in range(70, 420, 28):
        p.path(f"M{x},82 L{x + 12},82 M{x + 392},82 L{x + 404},82", stroke=CREAM, sw=3, opacity=0.55)
    # the round red stamp at the upper right, beside the shorter first line
    p.circle(770, 150, 56, STAMP, sw=6)
    p.circle(770, 150, 42, "none", stroke=CREAM, sw=5, shadow=False)
    key_mark(p, 770, 152, 1.2, CREAM)
    return p


def chinese():
    w, h = 470, 430
    p = Pic(w, h)
    p.rect(16, 14, 400, 380, LACQUER, r=18, sw=7)
    p.rect(34, 32, 364, 344, "none", r=10, stroke=BRASS, sw=6, shadow=False)
    p.rect(46, 44, 340, 320, "none", r=6, stroke=shade(BRASS, 0.75), sw=2, shadow=False)
    # gold corners, cut as on a carved board
    for x, y, dx, dy in ((34, 32, 1, 1), (398, 32, -1, 1), (34, 376, 1, -1), (398, 376, -1, -1)):
        p.path(f"M{x},{y + 34 * dy} L{x + 14 * dx},{y + 14 * dy} L{x + 34 * dx},{y}", fill=BRASS, sw=3)
    p.rect(24, 20, 384, 10, LACQUER_LIGHT, r=5, sw=0, shadow=False)
    # the square seal, set over the board's lower right corner
    p.rect(360, 324, 96, 96, STAMP, r=8, sw=6)
    p.rect(370, 334, 76, 76, "none", r=4, stroke=CREAM, sw=5, shadow=False)
    key_mark(p, 408, 374, 1.05, CREAM)
    return p


def main():
    out = os.path.join(ROOT, "title")
    for name, pic in (("heading_latin", latin()), ("heading_japanese", japanese()),
                      ("heading_chinese", chinese())):
        pic.write(os.path.join(out, name), SCALE)
    print("wrote 3 pictures to", os.path.relpath(out))


if __name__ == "__main__":
    main()
