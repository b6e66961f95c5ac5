"""Draws the help pages' pictures (content/art/help) and the run cards (content/art/runs).

Plain shapes in the palette of the theme, a heavy ink outline and soft stacked shadows, as the rest of
the interface art. Each picture is written with its sprite description."""

import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "content", "art")
INK = "#2b1d14"
PAPER = "#f7edd8"
WOOD = "#bd7c44"
WOOD_DARK = "#8a5130"
WOOD_LIGHT = "#dca468"
TIN = "#b4c0c6"
GOLD, SILVER, BRONZE = "#f2c23a", "#c9d3d8", "#d08a4e"
PAINT = ["#d9443a", "#ee8a2e", "#f5c640", "#5aa64a", "#2e9f96", "#3b7fd4", "#8c5cc4", "#e66a9a"]
WORLD = {"walkers": "#e2583e", "board": "#3b86d6", "blocks": "#f0a830", "course": "#5aa844", "sort": "#9a5fc8"}
SCALE = 2


def shade(colour, f):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    c = lambda v: max(0, min(255, int(v * f)))
    return f"#{c(r):02x}{c(g):02x}{c(b):02x}"


class Pic:
    def __init__(self, w, h):
        self.w, self.h, self.parts = w, h, []

    def add(self, s):
        self.parts.append(s)

    def rect(self, x, y, w, h, fill, r=10, stroke=INK, sw=5, shadow=True):
        if shadow:
            self.add(f'<rect x="{x+4}" y="{y+7}" width="{w}" height="{h}" rx="{r}" fill="{INK}" opacity="0.22"/>')
        self.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>')

    def circle(self, cx, cy, r, fill, stroke=INK, sw=5, shadow=True):
        if shadow:
            self.add(f'<circle cx="{cx+3}" cy="{cy+6}" r="{r}" fill="{INK}" opacity="0.22"/>')
        self.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>')

    def path(self, d, fill="none", stroke=INK, sw=5, opacity=1):
        self.add(f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" '
                 f'stroke-linecap="round" opacity="{opacity}"/>')

    def star(self, cx, cy, r, fill):
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r if i % 2 == 0 else r * 0.45
            pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
        self.path("M" + " L".join(pts) + " Z", fill=fill, sw=4)

    def medal(self, cx, cy, r, fill):
        self.path(f"M{cx-r*0.6},{cy-r*2.2} L{cx-r*0.2},{cy-r*0.6} M{cx+r*0.6},{cy-r*2.2} L{cx+r*0.2},{cy-r*0.6}",
                  stroke="#d9443a", sw=14)
        self.circle(cx, cy, r, fill)
        self.circle(cx, cy, r * 0.62, shade(fill, 1.1), sw=3, shadow=False)
        self.star(cx, cy, r * 0.45, shade(fill, 0.85))

    def figure(self, cx, cy, s, body):
        """a wind-up figure: round head with a face, barrel body, key on the back, jointed legs"""
        self.path(f"M{cx-12*s},{cy+40*s} L{cx-18*s},{cy+70*s} M{cx+12*s},{cy+40*s} L{cx+18*s},{cy+70*s}", sw=9 * s)
        self.rect(cx - 30 * s, cy - 10 * s, 60 * s, 55 * s, body, r=18 * s)
        self.path(f"M{cx+30*s},{cy+12*s} L{cx+50*s},{cy+12*s}", sw=6 * s)
        self.path(f"M{cx+50*s},{cy} L{cx+50*s},{cy+24*s}", sw=10 * s, stroke=WOOD_DARK)
        self.circle(cx, cy - 38 * s, 30 * s, PAPER)
        self.circle(cx - 10 * s, cy - 42 * s, 4 * s, INK, sw=0, shadow=False)
        self.circle(cx + 10 * s, cy - 42 * s, 4 * s, INK, sw=0, shadow=False)
        self.path(f"M{cx-10*s},{cy-28*s} Q{cx},{cy-20*s} {cx+10*s},{cy-28*s}", sw=4 * s)

    def flag(self, x, y):
        self.path(f"M{x},{y} L{x},{y-110}", sw=7)
        self.path(f"M{x},{y-110} L{x+60},{y-92} L{x},{y-72} Z", fill="#5aa64a", sw=5)

    def bench(self):
        """the workshop bench every picture stands on"""
        self.add(f'<rect width="{self.w}" height="{self.h}" fill="#f3e2bf"/>')
        for i in range(0, self.w, 60):
            self.add(f'<rect x="{i}" y="0" width="30" height="{self.h}" fill="#ecd6ad" opacity="0.5"/>')
        self.rect(-10, self.h - 90, self.w + 20, 120, WOOD, r=0, shadow=False)
        self.path(f"M0,{self.h-60} L{self.w},{self.h-60}", stroke=WOOD_DARK, sw=3, opacity=0.6)

    def write(self, path, ppu):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path + ".svg", "w") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w*SCALE}" height="{self.h*SCALE}" '
                    f'viewBox="0 0 {self.w} {self.h}">' + "".join(self.parts) + "</svg>\n")
        key = os.path.relpath(path, os.path.join(ROOT, "..")).replace(os.sep, "/")
        with open(path + ".sprite.json", "w") as f:
            json.dump({"texture": key, "pixelsPerUnit": ppu}, f)
            f.write("\n")


def help_pages():
    W, H = 580, 430
    pages = []
    # 1: stages and medals
    p = Pic(W, H); p.bench()
    for i, (c, x) in enumerate([(BRONZE, 130), (GOLD, 290), (SILVER, 450)]):
        p.medal(x, 230 - (40 if i == 1 else 0), 62 if i == 1 else 52, c)
    p.circle(500, 80, 42, PAPER); p.path("M500,80 L500,52 M500,80 L522,92", sw=6)
    pages.append(p)
    # 2: walking figures
    p = Pic(W, H); p.bench()
    p.path("M60,300 C160,300 200,220 300,240 S440,300 500,300", stroke=WOOD_DARK, sw=6, opacity=0.7)
    p.path("M250,170 L290,170 L290,150 L330,185 L290,220 L290,200 L250,200 Z", fill="#f5c640", sw=5)
    p.figure(110, 260, 1.0, "#e2583e"); p.figure(200, 275, 0.8, "#3b86d6"); p.flag(490, 340)
    pages.append(p)
    # 3: the number board
    p = Pic(W, H); p.bench()
    marks = ["+3", "x2", "-1", "/2", "+5", "x3"]
    for i in range(6):
        x, y = 70 + (i % 3) * 150, 70 + (i // 3) * 140
        p.rect(x, y, 130, 120, [PAPER, "#cfe0f5"][(i + i // 3) % 2], r=16)
        sym = marks[i]
        cx, cy = x + 65, y + 60
        if sym[0] == "+":
            p.path(f"M{cx-22},{cy} L{cx+22},{cy} M{cx},{cy-22} L{cx},{cy+22}", stroke="#3b86d6", sw=10)
        elif sym[0] == "-":
            p.path(f"M{cx-22},{cy} L{cx+22},{cy}", stroke="#d9443a", sw=10)
        elif sym[0] == "x":
            p.path(f"M{cx-18},{cy-18} L{cx+18},{cy+18} M{cx+18},{cy-18} L{cx-18},{cy+18}", stroke="#5aa64a", sw=10)
        else:
            p.path(f"M{cx-22},{cy} L{cx+22},{cy}", stroke="#8c5cc4", sw=9)
            p.circle(cx, cy - 20, 6, "#8c5cc4", sw=0, shadow=False); p.circle(cx, cy + 20, 6, "#8c5cc4", sw=0, shadow=False)
    p.circle(135, 130, 34, "#3b86d6"); p.star(135, 130, 18, GOLD)
    pages.append(p)
    # 4: blocks and the course
    p = Pic(W, H); p.bench()
    for i, (x, y, c) in enumerate([(40, 240, "#f0a830"), (140, 240, "#ee8a2e"), (90, 140, "#f5c640")]):
        p.rect(x, y, 96, 96, c, r=12); p.rect(x + 18, y + 18, 60, 60, shade(c, 1.12), r=8, sw=3, shadow=False)
    p.path("M300,330 C360,250 440,330 540,220", stroke="#5aa844", sw=26, opacity=0.9)
    p.path("M300,330 C360,250 440,330 540,220", stroke=PAPER, sw=4)
    p.circle(380, 250, 28, "#e2583e"); p.path("M410,240 L450,230 M410,256 L446,258", stroke="#f5c640", sw=7)
    pages.append(p)
    # 5: sorting colours
    p = Pic(W, H); p.bench()
    jars = [["#d9443a", "#3b7fd4", "#d9443a"], ["#3b7fd4", "#f5c640", "#3b7fd4"], ["#f5c640", "#f5c640"], []]
    for j, layers in enumerate(jars):
        x = 50 + j * 130
        p.rect(x + 10, 80, 80, 24, TIN, r=6)
        for k, c in enumerate(layers):
            p.rect(x + 6, 280 - 62 * k, 88, 62, c, r=8, sw=0, shadow=False)
        p.rect(x, 100, 100, 250, "none", r=22, sw=6, shadow=False)
        p.path(f"M{x+22},{130} L{x+22},{300}", stroke="#ffffff", sw=8, opacity=0.45)
    p.path("M220,70 C250,20 300,20 330,70", stroke=INK, sw=5)
    p.path("M322,58 L330,72 L344,62", stroke=INK, sw=5)
    pages.append(p)
    # 6: runs and records
    p = Pic(W, H); p.bench()
    for i, (h, c) in enumerate([(90, SILVER), (140, GOLD), (60, BRONZE)]):
        x = 150 + i * 100
        p.rect(x, 340 - h, 96, h, c, r=8)
    p.path("M250,120 L250,170 M222,190 L278,190 M236,170 L264,170", sw=10)
    p.path("M215,70 L285,70 L280,120 Q250,150 220,120 Z", fill=GOLD, sw=5)
    for i in range(3):
        p.rect(440 + i * 18, 120 + i * 40, 100, 70, [PAPER, "#cfe0f5", "#f3d0c8"][i], r=10, sw=4)
    pages.append(p)
    for i, pic in enumerate(pages):
        pic.write(os.path.join(ROOT, "help", f"page_{i+1}"), SCALE)


def run_cards():
    """one card per run: the worlds the run draws from on a painted plate, the run's length as pips"""
    plans = [("walkers",), ("walkers",), ("walkers",), ("board",), ("board",), ("board",),
             ("blocks",), ("blocks",), ("blocks",), ("course",), ("course",), ("course",),
             ("sort",), ("sort",), ("sort",), ("walkers", "board", "blocks", "sort"),
             ("walkers", "board", "blocks", "sort"), ("walkers", "board", "blocks", "sort")]
    W, H = 520, 220
    for n, worlds in enumerate(plans):
        p = Pic(W, H)
        main = WORLD[worlds[0]] if len(worlds) == 1 else "#6d5a8a"
        p.rect(8, 8, W - 16, H - 24, main, r=28, sw=6)
        p.rect(22, 22, W - 44, H - 52, shade(main, 1.15), r=20, sw=0, shadow=False)
        for i in range(0, W, 44):
            p.path(f"M{i},{H-30} L{i+60},22", stroke="#ffffff", sw=10, opacity=0.08)
        tier = n % 3
        for i, w in enumerate(worlds):
            cx = 80 + i * 62 if len(worlds) > 1 else 110
            p.circle(cx, 96, 52 if len(worlds) == 1 else 34, WORLD[w])
            p.star(cx, 96, 24 if len(worlds) == 1 else 15, PAPER)
        for k in range(tier + 1):
            if len(worlds) == 1:
                p.medal(W - 80 - k * 70, 110, 28, [BRONZE, SILVER, GOLD][tier])
            else:
                p.medal(W - 60 - k * 52, 130, 20, [BRONZE, SILVER, GOLD][tier])
        p.write(os.path.join(ROOT, "runs", f"card_{n+1:02}"), SCALE)


if __name__ == "__main__":
    help_pages()
    run_cards()
