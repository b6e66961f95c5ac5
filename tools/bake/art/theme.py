"""The look of the interface in one place: palette, type scale, spacing, corner radii and transition
timings. The art is drawn from these figures and content/config/theme.json is written from them, so the
widgets and the pictures cannot drift apart."""

PALETTE = {
    # The workshop's neutrals.
    "ink": "#2b1d14",          # outlines, text on paper
    "ink_soft": "#5a4232",     # secondary text on paper
    "paper": "#f7edd8",        # cards, text on wood
    "paper_shade": "#e7d4ae",
    "wood_light": "#dca468",
    "wood": "#bd7c44",
    "wood_dark": "#8a5130",
    "wood_deep": "#55301c",
    "tin_light": "#eef2f2",
    "tin": "#b4c0c6",
    "tin_dark": "#6d7d88",
    "brass": "#e0b04a",
    "brass_dark": "#a4742a",
    "manila": "#ecc98a",
    "shadow": "#2b1d14",
    # Jars of paint.
    "paint_red": "#d9443a",
    "paint_orange": "#ee8a2e",
    "paint_yellow": "#f5c640",
    "paint_green": "#5aa64a",
    "paint_teal": "#2e9f96",
    "paint_blue": "#3b7fd4",
    "paint_purple": "#8c5cc4",
    "paint_pink": "#e66a9a",
    # Meanings.
    "success": "#4e9f3d",
    "danger": "#d23a30",
    "warning": "#f0a22a",
    "disabled": "#a3968a",
    "disabled_ink": "#6e6258",
    "focus": "#ffd23a",        # the focus ring; always drawn over an ink outline
    "focus_glow": "#fff3b0",
    "locked": "#5d5048",
    # Medals.
    "gold": "#f2c23a",
    "silver": "#c9d3d8",
    "bronze": "#d08a4e",
}

WORLDS = {
    # World key -> accent. Neighbouring worlds differ in hue and lightness.
    "walkers": "#e2583e",
    "board": "#3b86d6",
    "blocks": "#f0a830",
    "course": "#5aa844",
    "sort": "#9a5fc8",
}

# Sizes in canvas units (1920 across). At 1280x800 a unit is 2/3 of a pixel, so the caption's 30 units
# are 20 pixels: capitals stand 14 pixels high and lower case 11, the smallest letter on any screen.
TYPE = {
    "title": {"size": 112, "font": "heading", "lineSpacing": 0.0},
    "heading": {"size": 68, "font": "heading", "lineSpacing": 0.0},
    "subheading": {"size": 52, "font": "heading", "lineSpacing": 0.0},
    "button": {"size": 46, "font": "heading", "lineSpacing": 0.0},
    "body": {"size": 40, "font": "body", "lineSpacing": 0.15},
    "caption": {"size": 30, "font": "body", "lineSpacing": 0.1},
    "numbers": {"size": 56, "font": "numbers", "lineSpacing": 0.0},
    "numbers_large": {"size": 96, "font": "numbers", "lineSpacing": 0.0},
    "hud": {"size": 48, "font": "numbers", "lineSpacing": 0.0},
}
# The game's faces need about this many times the size in height for one line, before lineSpacing:
# a text box shorter than that overflows.
LINE_BOX = 1.5
MIN_TEXT = 30  # no interface text is set smaller than this

SPACING = {"xxs": 4, "xs": 8, "sm": 16, "md": 24, "lg": 40, "xl": 64, "xxl": 96}
RADII = {"sm": 12, "md": 20, "lg": 32, "pill": 999}
DEPTH = {"button": 10, "panel": 12, "slot": 8}  # how far painted faces stand above their base

# Eased transitions, in seconds, with the easing each one uses.
MOTION = {
    "focus": {"seconds": 0.12, "ease": "out_cubic"},
    "press": {"seconds": 0.08, "ease": "out_quad"},
    "release": {"seconds": 0.18, "ease": "out_back"},
    "panel_in": {"seconds": 0.32, "ease": "out_back"},
    "panel_out": {"seconds": 0.2, "ease": "in_cubic"},
    "screen_fade": {"seconds": 0.35, "ease": "in_out_sine"},
    "carousel": {"seconds": 0.4, "ease": "out_cubic"},
    "count_up": {"seconds": 0.8, "ease": "out_quad"},
    "reveal": {"seconds": 0.5, "ease": "out_back"},
    "pulse": {"seconds": 1.2, "ease": "in_out_sine"},
}

# Text colours per surface, so that every label reads on what it sits on.
TEXT_ON = {
    "wood": {"text": "paper", "outline": "wood_deep"},
    "paper": {"text": "ink", "outline": None},
    "tin": {"text": "ink", "outline": None},
    "paint": {"text": "paper", "outline": "ink"},
    "disabled": {"text": "disabled_ink", "outline": None},
}


def _text_on(colour):
    """Paper text on dark paint, ink on light paint."""
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return "ink" if 0.2126 * r + 0.7152 * g + 0.0722 * b > 0.55 else "paper"


def document(sprites, insets, cursors, glyph_sets):
    return {
        "palette": PALETTE,
        "worlds": {k: {"accent": v, "text": _text_on(v), "button": f"art/ui/button_{k}_normal"}
                   for k, v in WORLDS.items()},
        "type": TYPE,
        "minTextSize": MIN_TEXT,
        "lineBox": LINE_BOX,
        "spacing": SPACING,
        "radii": RADII,
        "depth": DEPTH,
        "motion": MOTION,
        "textOn": TEXT_ON,
        "sprites": sprites,
        "insets": insets,
        "cursors": cursors,
        "glyphSets": glyph_sets,
    }
