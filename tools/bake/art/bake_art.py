#!/usr/bin/env python3
"""Draws the interface art kit: writes content/art/ui (SVG pictures, their sprite descriptions and the
glyph indexes) and content/config/theme.json. Run it again after changing any figure here; it
rewrites every file it owns and removes the ones it no longer makes.

    python3 tools/bake/art/bake_art.py"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import glyphs  # noqa: E402
import icons  # noqa: E402
import kit  # noqa: E402
import theme  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
CONTENT = os.path.join(ROOT, "content")
ART = os.path.join(CONTENT, "art", "ui")


def write(path, text, written):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    written.add(os.path.abspath(path))


def emit(folder, key, svg, border, written):
    """One picture and, for sliced ones, its sprite description."""
    base = os.path.join(ART, folder, key) if folder else os.path.join(ART, key)
    write(base + ".svg", svg.text(), written)
    rel = os.path.relpath(base, CONTENT).replace(os.sep, "/")
    desc = {"texture": rel, "pixelsPerUnit": svg.scale}
    if border:
        desc["border"] = [b * svg.scale for b in border]
    write(base + ".sprite.json", json.dumps(desc) + "\n", written)
    return rel


def main():
    written = set()
    sprites = {}
    for key, (svg, border) in kit.pictures().items():
        sprites[key] = emit("", key, svg, border, written)
    for key, svg in icons.pictures().items():
        sprites["icon_" + key] = emit("icons", key, svg, None, written)

    cursors = {k: {"sprite": sprites["icon_" + k], "hotspot": v} for k, v in icons.HOTSPOTS.items()}

    glyph_sets = glyphs.sets()
    keys = {}
    for set_name, (_, pics, _) in glyph_sets.items():
        keys[set_name] = {k: emit(f"glyphs/{set_name}", k, svg, None, written) for k, svg in pics.items()}

    def resolve(set_name, glyph):
        # "other_set:glyph" borrows a glyph of another set (the pads show the mouse's own glyphs).
        if glyph is None:
            return None
        other, _, key = glyph.rpartition(":")
        return keys[other or set_name][key]

    kinds = {}
    for set_name, (kind_numbers, _, actions) in glyph_sets.items():
        index = {
            "kinds": kind_numbers,
            "actions": {a: resolve(set_name, g) for a, g in actions.items()},
            "glyphs": keys[set_name],
        }
        write(os.path.join(ART, "glyphs", set_name, "index.json"), json.dumps(index, indent=2) + "\n", written)
        for k in kind_numbers:
            kinds[str(k)] = f"art/ui/glyphs/{set_name}/index"
    kinds = dict(sorted(kinds.items()))

    write(os.path.join(CONTENT, "config", "theme.json"),
          json.dumps(theme.document(sprites, kit.INSETS, cursors, kinds), indent=2) + "\n", written)

    # Remove pictures this script made before but no longer makes.
    for dirpath, _, files in os.walk(ART):
        for f in files:
            p = os.path.abspath(os.path.join(dirpath, f))
            if p not in written and (f.endswith(".svg") or f.endswith(".json")):
                os.remove(p)
    print(f"wrote {len(written)} files")


if __name__ == "__main__":
    main()
