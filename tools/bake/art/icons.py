"""The icon set: one 96-unit grid, filled shapes in the palette, a heavy ink outline and a paper rim
around the whole, like a painted sticker, so that every icon reads on wood, tin and paper alike.

An icon is a function of a Pen. The pen draws it twice: first every outlined shape as a wide paper rim,
then the icon itself."""

import math

from svg import Svg, shade, rrect_path, star_points, poly_d
from theme import PALETTE as P, WORLDS

GRID = 96
INK_W = 5.0   # outline
RIM_W = 5.0   # paper rim beyond the outline, each side


class Pen:
    def __init__(self, svg, rim, mono=False):
        # mono: cream shapes with ink outlines and no rim, for icons on painted buttons, where the
        # palette's colours would fight the paint.
        self.s, self.rim, self.mono = svg, rim, mono

    def _paint(self, colour):
        if not self.mono or colour in (P["ink"], "none") or colour is None:
            return colour
        return P["paper"]

    def shape(self, d, fill, outline=True):
        """A filled path with an ink outline."""
        if self.rim:
            if outline:
                self.s.path(d, fill=P["paper"], stroke=P["paper"], stroke_width=INK_W + 2 * RIM_W,
                            stroke_linejoin="round", stroke_linecap="round")
            return
        self.s.path(d, fill=self._paint(fill), stroke=P["ink"] if outline else None,
                    stroke_width=INK_W if outline else None,
                    stroke_linejoin="round", stroke_linecap="round")

    def stroke(self, d, colour, width, outline=True, cap="round"):
        """A painted line with an ink edge on both sides."""
        if self.rim:
            if outline:
                self.s.path(d, fill="none", stroke=P["paper"], stroke_width=width + INK_W * 2 + 2 * RIM_W,
                            stroke_linecap=cap, stroke_linejoin="round")
            return
        if outline:
            self.s.path(d, fill="none", stroke=P["ink"], stroke_width=width + INK_W * 2, stroke_linecap=cap,
                        stroke_linejoin="round")
        self.s.path(d, fill="none", stroke=self._paint(colour), stroke_width=width, stroke_linecap=cap,
                    stroke_linejoin="round")

    def detail(self, d, fill="none", stroke=None, width=None, opacity=None, cap="round"):
        """Drawn only on the second pass: highlights, inner lines."""
        if self.rim:
            return
        if self.mono:
            # Paper marks on a paper shape would vanish: they turn to ink.
            fill = P["ink"] if fill == P["paper"] else fill
            stroke = P["ink"] if stroke == P["paper"] else stroke
        self.s.path(d, fill=fill, stroke=stroke, stroke_width=width, stroke_linecap=cap, stroke_linejoin="round",
                    opacity=opacity)

    def grad(self, colour, light=0.3, dark=0.12):
        if self.rim:
            return P["paper"]
        if self.mono:
            return self.s.linear([(0, "#fffdf6"), (1, P["paper_shade"])])
        return self.s.linear([(0, shade(colour, -light)), (1, shade(colour, dark))])

    def shine(self, x, y, w, h):
        """The small white glint on a painted surface."""
        self.detail(rrect_path(x, y, w, h, min(w, h) / 2), fill="#ffffff", opacity=0.75)


def circle_d(cx, cy, r):
    return f"M{cx - r},{cy} A{r},{r} 0 1 0 {cx + r},{cy} A{r},{r} 0 1 0 {cx - r},{cy} Z"


def arc_d(cx, cy, r, a0, a1):
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{x0:.2f},{y0:.2f} A{r},{r} 0 {large} {sweep} {x1:.2f},{y1:.2f}"


# Medals and rewards -----------------------------------------------------------------------------
def medal(metal):
    def draw(p):
        empty = metal is None
        ribbon = P["disabled"] if empty else P["paint_blue"]
        p.shape(poly_d([(26, 6), (42, 6), (56, 42), (40, 42)]), ribbon if empty else shade(ribbon, 0.15))
        p.shape(poly_d([(70, 6), (54, 6), (40, 42), (56, 42)]), ribbon)
        if not empty:
            p.detail("M58,10 L46,38", stroke=P["paper"], width=3.5, opacity=0.8)
        col = P["disabled"] if empty else P[metal]
        p.shape(circle_d(48, 62, 27), p.grad(col, 0.45, 0.25) if not empty else shade(P["paper_shade"], 0.1))
        if empty:
            p.detail(circle_d(48, 62, 17), stroke=P["disabled"], width=4, opacity=0.9)
            p.detail(poly_d(star_points(48, 63, 10, 4.5)), fill=P["disabled"], opacity=0.8)
            return
        p.detail(circle_d(48, 62, 19.5), stroke=shade(col, 0.3), width=3)
        p.detail(poly_d(star_points(48, 63.5, 13, 5.8)), fill=shade(col, -0.45), stroke=shade(col, 0.35), width=2.2)
        p.shine(30, 48, 7, 12)
    return draw


def star(p):
    p.shape(poly_d(star_points(48, 52, 42, 19)), p.grad(P["paint_yellow"], 0.35, 0.15))
    p.detail(poly_d(star_points(48, 52, 26, 12)), fill="#ffffff", opacity=0.25)
    p.shine(34, 36, 8, 8)


def coin(p):
    p.shape(circle_d(48, 54, 34), shade(P["gold"], 0.35))
    p.shape(circle_d(48, 48, 34), p.grad(P["gold"], 0.4, 0.15))
    p.detail(circle_d(48, 48, 24), stroke=shade(P["gold"], 0.35), width=3.5)
    p.detail(poly_d(star_points(48, 49, 14, 6.4)), fill=shade(P["gold"], 0.3))
    p.shine(28, 30, 8, 8)


def trophy(p):
    p.stroke("M28,30 C10,30 12,56 34,56", P["gold"], 6)
    p.stroke("M68,30 C86,30 84,56 62,56", P["gold"], 6)
    p.shape("M24,14 H72 V34 C72,52 62,62 48,62 C34,62 24,52 24,34 Z", p.grad(P["gold"], 0.4, 0.15))
    p.shape(poly_d([(42, 60), (54, 60), (58, 74), (38, 74)]), shade(P["gold"], 0.2))
    p.shape(rrect_path(26, 72, 44, 16, 4), p.grad(P["wood"], 0.2, 0.1))
    p.detail(rrect_path(38, 77, 20, 6, 2), fill=P["brass"])
    p.shine(32, 20, 7, 18)


# Locks and time ---------------------------------------------------------------------------------
def lock(open_):
    def draw(p):
        if open_:
            p.stroke("M65,46 V30 C65,8 31,8 31,22", P["tin"], 8)
        else:
            p.stroke("M31,46 V32 C31,10 65,10 65,32 V46", P["tin"], 8)
        p.shape(rrect_path(18, 40, 60, 46, 10), p.grad(P["brass"], 0.35, 0.2))
        p.detail(circle_d(48, 58, 6), fill=P["ink"])
        p.detail(poly_d([(45, 60), (51, 60), (53, 74), (43, 74)]), fill=P["ink"])
        p.shine(25, 46, 10, 6)
    return draw


def clock(p):
    for cx in (24, 72):
        p.shape(arc_d(cx, 24, 14, 180, 360) + " Z", p.grad(P["brass"], 0.3, 0.1))
    p.stroke("M28,84 L22,90", P["ink"], 2, outline=True)
    p.stroke("M68,84 L74,90", P["ink"], 2, outline=True)
    p.shape(circle_d(48, 54, 34), P["paint_red"])
    p.shape(circle_d(48, 54, 25), P["paper"], outline=False)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 19 if i % 3 else 16
        p.detail(f"M{48 + r0 * math.sin(a):.1f},{54 - r0 * math.cos(a):.1f} L{48 + 22 * math.sin(a):.1f},"
                 f"{54 - 22 * math.cos(a):.1f}", stroke=P["ink"], width=2.6 if i % 3 else 3.4)
    p.detail("M48,54 L48,38", stroke=P["ink"], width=4.5)
    p.detail("M48,54 L59,60", stroke=P["ink"], width=4.5)
    p.detail(circle_d(48, 54, 3.5), fill=P["paint_red"])
    p.shine(26, 34, 6, 10)


# Settings ---------------------------------------------------------------------------------------
def gear(p):
    pts = []
    teeth = 8
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) - 90 + 360 / (teeth * 8))
        r = 40 if (i % 4) in (1, 2) else 30
        pts.append((48 + r * math.cos(a), 48 + r * math.sin(a)))
    p.shape(poly_d(pts) + " " + circle_d(48, 48, 12), p.grad(P["tin"], 0.4, 0.2))
    p.detail(circle_d(48, 48, 21), stroke=P["tin_dark"], width=3)
    p.detail(circle_d(48, 48, 12), fill=P["wood_deep"], stroke=P["ink"], width=INK_W)


def speaker(on):
    def draw(p):
        p.shape("M12,36 H28 L50,16 V80 L28,60 H12 Z", p.grad(P["paint_blue"], 0.3, 0.15))
        p.shine(17, 40, 5, 10)
        if on:
            p.stroke(arc_d(50, 48, 16, -45, 45), P["paper"], 6)
            p.stroke(arc_d(50, 48, 31, -45, 45), P["paper"], 6)
        else:
            p.stroke("M62,36 L84,60 M84,36 L62,60", P["danger"], 7)
    return draw


def music(p):
    p.stroke("M36,28 V70 M78,20 V62", P["ink"], 1)
    p.shape(poly_d([(34, 22), (80, 12), (80, 24), (34, 34)]), P["ink"])
    for cx, cy in ((26, 72), (68, 64)):
        p.shape(f"M{cx - 12},{cy} A12,9 -20 1 0 {cx + 12},{cy} A12,9 -20 1 0 {cx - 12},{cy} Z",
                p.grad(P["paint_purple"], 0.3, 0.1))
        p.shine(cx - 7, cy - 5, 6, 4)


def screen(p):
    p.shape(rrect_path(10, 14, 76, 52, 8), P["ink"])
    p.shape(rrect_path(17, 21, 62, 38, 4), p.grad(P["paint_blue"], 0.45, 0.1), outline=False)
    p.detail("M24,50 L38,36 L48,46 L58,32 L72,50 Z", fill=P["paint_green"], opacity=0.9)
    p.shape(poly_d([(40, 66), (56, 66), (60, 80), (36, 80)]), P["tin"])
    p.shape(rrect_path(26, 78, 44, 8, 4), P["tin_dark"])


def help_(p):
    p.shape(circle_d(48, 48, 38), p.grad(P["paint_blue"], 0.3, 0.15))
    p.detail("M34,38 C34,22 62,22 62,38 C62,48 48,48 48,60", stroke=P["paper"], width=9)
    p.detail(circle_d(48, 73, 5.5), fill=P["paper"])
    p.shine(24, 28, 7, 12)


# Navigation -------------------------------------------------------------------------------------
def back(p):
    p.stroke("M32,34 H60 C86,34 86,76 60,76 H44", P["paint_orange"], 12)
    p.shape(poly_d([(40, 14), (40, 54), (12, 34)]), P["paint_orange"])
    p.detail("M30,28 L38,22", stroke="#ffffff", width=3, opacity=0.7)


def home(p):
    p.shape(rrect_path(20, 44, 56, 42, 4), P["paper"])
    p.shape(rrect_path(40, 58, 16, 28, 3), p.grad(P["wood"], 0.2, 0.1))
    p.shape(poly_d([(10, 48), (48, 12), (86, 48)]), p.grad(P["paint_red"], 0.25, 0.1))
    p.shape(rrect_path(62, 18, 10, 18, 2), P["wood_dark"])
    p.detail(circle_d(52, 73, 2), fill=P["brass"])


def retry(p):
    p.stroke(arc_d(48, 50, 28, -60, 220), P["paint_green"], 11)
    ax, ay = 48 + 28 * math.cos(math.radians(-60)), 50 + 28 * math.sin(math.radians(-60))
    p.shape(poly_d([(ax - 6, ay - 20), (ax + 18, ay + 2), (ax - 10, ay + 14)]), P["paint_green"])


def play(p):
    p.shape("M28,16 C28,12 32,10 36,12 L80,42 C84,45 84,51 80,54 L36,84 C32,86 28,84 28,80 Z",
            p.grad(P["paint_green"], 0.3, 0.15))
    p.shine(34, 24, 6, 16)


def pause(p):
    for x in (20, 54):
        p.shape(rrect_path(x, 14, 22, 68, 8), p.grad(P["paint_blue"], 0.3, 0.15))
        p.shine(x + 5, 20, 5, 14)


def arrow(direction):
    angle = {"up": 0, "right": 90, "down": 180, "left": 270}[direction]

    def draw(p):
        pts = [(48, 10), (84, 48), (62, 48), (62, 84), (34, 84), (34, 48), (12, 48)]
        a = math.radians(angle)
        rot = [(48 + (x - 48) * math.cos(a) - (y - 48) * math.sin(a), 48 + (x - 48) * math.sin(a) + (y - 48) * math.cos(a))
               for x, y in pts]
        p.shape(poly_d(rot), p.grad(P["paint_yellow"], 0.3, 0.12))
    return draw


def check(p):
    p.stroke("M16,50 L38,72 L80,24", P["success"], 13)


def cross(p):
    p.stroke("M22,22 L74,74 M74,22 L22,74", P["danger"], 13)


def plus(p):
    p.stroke("M48,16 V80 M16,48 H80", P["paper"], 13)


def minus(p):
    p.stroke("M16,48 H80", P["paper"], 13)


# Screens ----------------------------------------------------------------------------------------
def card(p):
    p.shape(rrect_path(8, 18, 80, 60, 9), p.grad(P["manila"], 0.35, 0.1))
    p.shape(rrect_path(16, 28, 26, 34, 5), P["paint_teal"])
    p.detail(circle_d(29, 40, 6.5), fill=P["paper"])
    p.detail("M19,60 C19,48 39,48 39,60 Z", fill=P["paper"])
    for y, w in ((34, 32), (46, 26), (58, 30)):
        p.detail(f"M50,{y} H{50 + w}", stroke=P["ink_soft"], width=4.5)
    p.detail("M14,22 H82", stroke="#ffffff", width=2.5, opacity=0.7)


def collection(p):
    p.shape(rrect_path(10, 10, 76, 78, 8), p.grad(P["wood"], 0.25, 0.1))
    cells = [(18, 18), (50, 18), (18, 50), (50, 50)]
    for x, y in cells:
        p.shape(rrect_path(x, y, 28, 28, 4), P["wood_deep"], outline=False)
    p.detail(circle_d(32, 33, 9), fill=P["paint_red"], stroke=P["ink"], width=3)
    p.detail(poly_d(star_points(64, 33, 10, 4.5)), fill=P["paint_yellow"], stroke=P["ink"], width=3)
    p.detail(rrect_path(24, 57, 16, 16, 3), fill=P["paint_blue"], stroke=P["ink"], width=3)
    p.detail(poly_d([(64, 56), (73, 73), (55, 73)]), fill=P["paint_green"], stroke=P["ink"], width=3)


def draw_box(p):
    p.shape(rrect_path(14, 44, 68, 42, 5), p.grad(P["paint_purple"], 0.3, 0.12))
    p.shape(rrect_path(10, 32, 76, 16, 5), p.grad(P["paint_purple"], 0.45, 0.05))
    p.shape(rrect_path(42, 32, 12, 54, 0), P["paint_yellow"], outline=False)
    p.detail("M42,32 V86 M54,32 V86", stroke=P["ink"], width=3)
    p.shape("M48,32 C36,8 20,18 30,30 Z", P["paint_yellow"])
    p.shape("M48,32 C60,8 76,18 66,30 Z", P["paint_yellow"])
    p.detail(circle_d(48, 31, 5), fill=P["paint_orange"], stroke=P["ink"], width=3)
    p.shine(18, 50, 6, 12)


def record(p):
    p.shape(rrect_path(16, 10, 62, 78, 8), p.grad(P["paint_teal"], 0.3, 0.12))
    p.shape(rrect_path(70, 14, 10, 70, 3), P["paper"])
    p.detail("M26,12 V86", stroke=shade(P["paint_teal"], 0.3), width=3)
    p.shape(poly_d([(52, 6), (64, 6), (64, 34), (58, 28), (52, 34)]), P["paint_red"])
    p.detail(poly_d(star_points(48, 56, 13, 6)), fill=P["gold"], stroke=P["ink"], width=3)


def runs(p):
    p.stroke("M20,10 V88", P["wood"], 5)
    flag = "M24,14 C40,8 52,22 80,14 V52 C52,60 40,46 24,52 Z"
    p.shape(flag, P["paper"])
    if not p.rim:
        sq = []
        for row in range(3):
            for col in range(4):
                if (row + col) % 2 == 0:
                    x, y = 24 + col * 14, 14 + row * 13
                    sq.append(f"M{x},{y + 2} h14 v12 h-14 Z")
        p.detail(" ".join(sq), fill=P["ink"], opacity=0.85)
        p.detail(flag, stroke=P["ink"], width=INK_W)


# World emblems ----------------------------------------------------------------------------------
def walkers(p):
    """A wind-up walker mid-stride, its key in its back."""
    acc = WORLDS["walkers"]
    # Key first, so the body overlaps its stem.
    p.stroke("M66,54 H78", P["brass"], 4)
    p.shape("M78,54 C78,42 92,42 90,50 C89,54 84,54 80,54 C84,54 89,54 90,58 C92,66 78,66 78,54 Z",
            p.grad(P["brass"], 0.35, 0.1))
    # Legs and shoes.
    p.stroke("M40,74 L34,84", acc, 6)
    p.stroke("M56,74 L62,84", acc, 6)
    p.shape("M24,86 C24,80 40,80 40,86 Z", P["ink_soft"])
    p.shape("M56,86 C56,80 72,80 72,86 Z", P["ink_soft"])
    # Arms swing: one forward, one back.
    p.stroke("M30,52 L20,62", acc, 6)
    p.stroke("M66,50 L72,40", acc, 6)
    p.shape(rrect_path(26, 40, 44, 38, 14), p.grad(acc, 0.3, 0.12))
    p.detail(rrect_path(32, 46, 32, 5, 2.5), fill="#ffffff", opacity=0.45)
    p.detail(circle_d(48, 62, 3), fill=shade(acc, 0.35))
    p.shape(circle_d(48, 24, 16), p.grad(P["paper"], 0.3, 0.05))
    p.detail(circle_d(42, 23, 2.6), fill=P["ink"])
    p.detail(circle_d(54, 23, 2.6), fill=P["ink"])
    p.detail(circle_d(38, 29, 3), fill=P["paint_pink"], opacity=0.6)
    p.detail(circle_d(58, 29, 3), fill=P["paint_pink"], opacity=0.6)
    p.detail("M43,30 C46,33 50,33 53,30", stroke=P["ink"], width=2.6)


def board(p):
    acc = WORLDS["board"]
    p.shape(rrect_path(8, 30, 80, 56, 6), p.grad(P["wood_light"], 0.2, 0.1))
    sq = []
    for row in range(3):
        for col in range(5):
            if (row + col) % 2 == 0:
                sq.append(f"M{14 + col * 13.6},{36 + row * 14.6} h13.6 v14.6 h-13.6 Z")
    p.detail(" ".join(sq), fill=P["wood_dark"], opacity=0.8)
    p.shape("M48,8 C40,8 38,18 42,24 L34,50 H62 L54,24 C58,18 56,8 48,8 Z", p.grad(acc, 0.35, 0.1))
    p.shape(rrect_path(30, 48, 36, 10, 5), shade(acc, 0.15))
    p.shine(43, 12, 4, 7)


def blocks(p):
    acc = WORLDS["blocks"]
    for x, y, col in ((10, 50, P["paint_red"]), (50, 50, P["paint_blue"]), (30, 12, acc)):
        p.shape(rrect_path(x, y, 36, 36, 6), p.grad(col, 0.3, 0.12))
        p.detail(rrect_path(x + 7, y + 7, 22, 22, 4), stroke=shade(col, -0.35), width=3)
        p.shine(x + 5, y + 4, 10, 4)


def course(p):
    """A track running off to a finish arch across a green field."""
    acc = WORLDS["course"]
    p.shape(rrect_path(8, 30, 80, 58, 12), p.grad(acc, 0.3, 0.15))
    p.shape("M30,88 L42,40 H54 L66,88 Z", p.grad(P["wood_light"], 0.25, 0.1))
    p.detail("M48,46 V54 M48,62 V72 M48,80 V88", stroke=P["paper"], width=3.5)
    p.stroke("M26,44 V10", P["tin"], 3)
    p.stroke("M70,44 V10", P["tin"], 3)
    p.shape(rrect_path(20, 8, 56, 16, 3), P["paper"])
    if not p.rim:
        sq = " ".join(f"M{20 + i * 7},{8 + (i % 2) * 8} h7 v8 h-7 Z" for i in range(8))
        p.detail(sq, fill=P["ink"], opacity=0.9)
        p.detail(rrect_path(20, 8, 56, 16, 3), stroke=P["ink"], width=INK_W)
    p.shape(circle_d(20, 70, 6), P["paint_yellow"])
    p.shape(circle_d(76, 62, 5), P["paint_yellow"])


def sort(p):
    acc = WORLDS["sort"]
    layers = [(P["paint_yellow"], acc, P["paint_teal"]), (acc, P["paint_red"], P["paint_yellow"]),
              (P["paint_teal"], P["paint_yellow"], acc)]
    for i, cols in enumerate(layers):
        x = 10 + i * 27
        body = f"M{x},14 V74 C{x},86 {x + 22},86 {x + 22},74 V14 Z"
        p.shape(body, P["tin_light"])
        if not p.rim:
            for j, c in enumerate(cols):
                y = 66 - j * 16
                if j == 0:
                    d = f"M{x + 2.5},{y - 4} H{x + 19.5} V74 C{x + 19.5},83 {x + 2.5},83 {x + 2.5},74 Z"
                else:
                    d = f"M{x + 2.5},{y} h17 v14 h-17 Z"
                p.detail(d, fill=c)
            p.detail(body, stroke=P["ink"], width=INK_W)
            p.detail(f"M{x + 6},20 V40", stroke="#ffffff", width=3, opacity=0.8)
        p.shape(rrect_path(x - 3, 10, 28, 8, 4), P["tin"])


# Pointers ---------------------------------------------------------------------------------------
def cursor_arrow(p):
    p.shape(poly_d([(14, 8), (14, 76), (32, 60), (44, 86), (58, 80), (46, 54), (70, 54)]), P["paper"])
    p.detail("M20,22 V56", stroke="#ffffff", width=3, opacity=0.8)


def cursor_hand(p):
    p.shape("M36,48 V14 C36,6 48,6 48,14 V44 L68,46 C80,48 84,54 82,64 L78,80 C76,88 70,90 62,90 H44 "
            "C36,90 32,86 28,80 L14,60 C10,54 16,46 24,50 Z", p.grad(P["paper"], 0.3, 0.08))
    p.detail("M48,44 V56 M58,46 V58 M68,48 V60", stroke=P["ink_soft"], width=3)


ICONS = {
    "medal_gold": medal("gold"), "medal_silver": medal("silver"), "medal_bronze": medal("bronze"),
    "medal_empty": medal(None), "star": star, "coin": coin, "trophy": trophy,
    "lock": lock(False), "unlock": lock(True), "clock": clock,
    "gear": gear, "speaker_on": speaker(True), "speaker_off": speaker(False), "music": music,
    "screen": screen, "help": help_,
    "back": back, "home": home, "retry": retry, "play": play, "pause": pause,
    "arrow_up": arrow("up"), "arrow_down": arrow("down"), "arrow_left": arrow("left"), "arrow_right": arrow("right"),
    "check": check, "cross": cross, "plus": plus, "minus": minus,
    "card": card, "collection": collection, "draw_box": draw_box, "record": record, "runs": runs,
    "world_walkers": walkers, "world_board": board, "world_blocks": blocks, "world_course": course,
    "world_sort": sort,
    "cursor_arrow": cursor_arrow, "cursor_hand": cursor_hand,
}


# Icons that screens also show large (world cards, results, locked worlds) get twice the pixels.
LARGE = {"medal_gold", "medal_silver", "medal_bronze", "medal_empty", "star", "coin", "trophy", "lock", "unlock",
         "card", "draw_box", "world_walkers", "world_board", "world_blocks", "world_course", "world_sort"}

# Where each pointer's tip is, in grid units from the top left.
HOTSPOTS = {"cursor_arrow": [14, 8], "cursor_hand": [42, 8]}


# Icons that also come in cream, for painted buttons.
MONO = ("play", "pause", "back", "home", "retry", "gear", "check", "cross", "plus", "minus", "arrow_up", "arrow_down",
        "arrow_left", "arrow_right", "help", "speaker_on", "speaker_off", "music", "lock", "unlock", "star")


def pictures():
    out = {}
    for key, fn in ICONS.items():
        s = Svg(GRID, GRID, scale=4 if key in LARGE else 2)
        fn(Pen(s, rim=True))
        fn(Pen(s, rim=False))
        out[key] = s
    for key in MONO:
        s = Svg(GRID, GRID)
        ICONS[key](Pen(s, rim=False, mono=True))
        out[key + "_mono"] = s
    return out
