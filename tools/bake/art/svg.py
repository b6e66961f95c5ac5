"""A small SVG writer for the interface art.

Only what the game's picture decoder draws is used: paths and basic shapes, solid fills, linear and
radial gradients, strokes with round caps and joins, opacity and transforms on groups. No text, filters,
masks, clip paths or <use>: letters come from strokefont.py and soft shadows are stacked shapes.

Pictures are drawn in design units (canvas units) and written at SCALE pixels per unit, so that they stay
sharp on large screens; sprite descriptions carry the same figure as their pixelsPerUnit."""

import math

SCALE = 2


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"')
    return " ".join(out)


class Svg:
    def __init__(self, width, height, scale=SCALE):
        self.w = width
        self.h = height
        self.scale = scale  # pixels per design unit in the written file
        self.defs = []
        self.body = []
        self._ids = 0

    # Paint servers -------------------------------------------------------------------------------
    def _id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A top-to-bottom gradient by default; stops are (offset, colour) or (offset, colour, opacity)."""
        gid = self._id("g")
        s = "".join(self._stop(st) for st in stops)
        self.defs.append(f'<linearGradient id="{gid}" {attrs(x1=x1, y1=y1, x2=x2, y2=y2)}>{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self._id("r")
        s = "".join(self._stop(st) for st in stops)
        self.defs.append(f'<radialGradient id="{gid}" {attrs(cx=cx, cy=cy, r=r)}>{s}</radialGradient>')
        return f"url(#{gid})"

    @staticmethod
    def _stop(st):
        off, col = st[0], st[1]
        op = st[2] if len(st) > 2 else None
        return f'<stop {attrs(offset=float(off), stop_color=col, stop_opacity=op)}/>'

    # Shapes --------------------------------------------------------------------------------------
    def add(self, text):
        self.body.append(text)

    def path(self, d, **style):
        self.add(f'<path d="{d}" {attrs(**style)}/>')

    def rrect(self, x, y, w, h, r, **style):
        r = max(0.0, min(r, w / 2, h / 2))
        self.add(f'<rect {attrs(x=float(x), y=float(y), width=float(w), height=float(h), rx=float(r), ry=float(r))} '
                 f'{attrs(**style)}/>')

    def circle(self, cx, cy, r, **style):
        self.add(f'<circle {attrs(cx=float(cx), cy=float(cy), r=float(r))} {attrs(**style)}/>')

    def ellipse(self, cx, cy, rx, ry, **style):
        self.add(f'<ellipse {attrs(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry))} {attrs(**style)}/>')

    def line(self, x1, y1, x2, y2, **style):
        self.add(f'<line {attrs(x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2))} {attrs(**style)}/>')

    def polyline(self, pts, **style):
        p = " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in pts)
        self.add(f'<polyline points="{p}" {attrs(**style)}/>')

    def polygon(self, pts, **style):
        p = " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in pts)
        self.add(f'<polygon points="{p}" {attrs(**style)}/>')

    def group(self, transform=None, opacity=None):
        return _Group(self, transform, opacity)

    def soft_shadow(self, x, y, w, h, r, dy=6, spread=10, colour="#2b1d14", strength=0.28, steps=6):
        """A blurred drop shadow as stacked, ever wider and fainter rounded rectangles."""
        for i in range(steps):
            t = (i + 1) / steps
            g = spread * (1 - t)
            self.rrect(x - g, y - g + dy, w + 2 * g, h + 2 * g, r + g, fill=colour,
                       fill_opacity=strength / steps * (0.6 + 0.8 * t))

    def text(self):
        inner = "".join(self.body)
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w * self.scale}" height="{self.h * self.scale}" '
                f'viewBox="0 0 {self.w} {self.h}">{defs}{inner}</svg>\n')


class _Group:
    def __init__(self, svg, transform, opacity):
        self.svg, self.transform, self.opacity = svg, transform, opacity

    def __enter__(self):
        self.svg.add(f'<g {attrs(transform=self.transform, opacity=self.opacity)}>')
        return self.svg

    def __exit__(self, *exc):
        self.svg.add("</g>")


# Path helpers ------------------------------------------------------------------------------------
def rrect_path(x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    return (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y + r)} "
            f"V{fmt(y + h - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w - r)},{fmt(y + h)} H{fmt(x + r)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x)},{fmt(y + h - r)} V{fmt(y + r)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + r)},{fmt(y)} Z")


def top_rrect_path(x, y, w, h, r):
    """Rounded at the top only (tabs)."""
    return (f"M{fmt(x)},{fmt(y + h)} V{fmt(y + r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + r)},{fmt(y)} "
            f"H{fmt(x + w - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y + r)} V{fmt(y + h)} Z")


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def poly_d(pts, close=True):
    d = "M" + " L".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in pts)
    return d + (" Z" if close else "")


def mix(a, b, t):
    """Blends two #rrggbb colours."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def shade(c, t):
    """Darker (t > 0) or lighter towards paper-white (t < 0). Darkening scales the channels, blue and green a
    little faster than red, so that shadows stay warm and keep their hue instead of turning muddy."""
    if t < 0:
        return mix(c, "#fffaf0", -t)
    ch = [int(c[i:i + 2], 16) for i in (1, 3, 5)]
    k = [1 - t * 0.92, 1 - t, 1 - t * 1.08]
    return "#" + "".join(f"{max(0, min(255, round(v * f))):02x}" for v, f in zip(ch, k))
