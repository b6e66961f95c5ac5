"""The middle walker stages (from 12), in playing order, in the form of stages.py: sand and the
bubbles that make it harmless, launchers that fire at whoever stands in front of them, and the visitor
and the matchmaker, each first alone and then mixed with the trap doors, bars and bridges of the
first stages."""

from layout import PIT as TABLE
from layout import pit_floor as floor


def trough(x0, x1, depth=0.35, grains=9):
    """A shallow gap in the floor with a bed of sand in it: deadly to touch until a bubble pops it.
    The bed stays below the floor's top, so that a hero crossing the popped sand is not stopped by it."""
    return [("box", x0, x1, -depth - 0.5, -depth), ("sand_heap", (x0 + x1) / 2, 0.3, grains)]


def spike_pit(x0, x1):
    """Spikes along the bottom of a pit (x0, x1), one every metre."""
    n = int(round(x1 - x0))
    return [("spikes", x0 + 0.5 + i, -1.25) for i in range(n)]


DESIGNS = [
    # 12. A bed of sand lies across the hero's way: pop a bubble on it, and it is harmless.
    {"name": ("Bubble Bath", "あわのおふろ", "泡泡浴", "泡泡浴"),
     "items": TABLE + floor((-1, 1)) + trough(-1, 1) + [
         ("hatch", -0.3, 3.4, "bubble"), ("runner", -7.5, 0), ("friend", "baker", 7, 0)],
     "plan": [(1.0, 0)]},
    # 13. A bully comes for the hero from the far side: let the sand take it before popping the bed.
    {"name": ("Let It Sink", "しずむまで待て", "等它沉下去", "等它沉下去"),
     "items": TABLE + floor((1, 3)) + trough(1, 3) + [
         ("hatch", 1.7, 3.4, "bubble"), ("runner", -8.5, 0), ("walker", "bully", 6.8, 0, 0),
         ("friend", "painter", 8.5, 0)],
     "plan": [(2.4, 0)]},
    # 14. Two beds of sand and a grabber between them: the first bed must take the grabber.
    {"name": ("Two Sinks", "ふたつの砂場", "两个沙坑", "兩個沙坑"),
     "items": TABLE + floor((-2, 0), (3.5, 5.5)) + trough(-2, 0, 0.25) + trough(3.5, 5.5, 0.25) + [
         ("hatch", -1.3, 3.4, "bubble"), ("hatch", 4.2, 3.4, "bubble"),
         ("runner", -8.8, 0), ("walker", "grabber", 1.6, 0, 0), ("friend", "baker", 8.4, 0)],
     "plan": [(1.2, 0), (3.0, 1)]},
    # 15. Bars hold the bully still under a heap of sand; pour it, and none reaches the hero.
    {"name": ("Hold and Pour", "止めて流せ", "拦住再倒", "攔住再倒"),
     "items": [("floor", -9, 9, 0), ("lead", -7.5, 0), ("bars", -1.5, 0), ("walker", "bully", 8.5, 0, 0),
               ("hatch", -0.8, 3.4, "sand_heap"), ("box", -2.0, -1.8, 3.1, 4.3), ("box", 0.2, 0.4, 3.1, 4.3)],
     "plan": [(1.0, 0), (3.6, 1)]},
    # 16. A bed of sand and a spiked pit: pop the bed, and lay the bridge only once the grabber
    # coming the other way has fallen in.
    {"name": ("Pop and Cross", "割って渡れ", "戳破再过桥", "戳破再過橋"),
     "items": TABLE + floor((-4, -2), (1, 3)) + trough(-4, -2) + spike_pit(1, 3) + [
         ("hatch", -3.3, 3.4, "bubble"), ("bridge", 2, 0),
         ("runner", -8.8, 0), ("walker", "grabber", 6, 0, 0), ("friend", "baker", 8.4, 0)],
     "plan": [(1.0, 0), (2.6, 1)]},
    # 17. Grabbers from both sides and a launcher on each shelf, facing out: drop both in time.
    {"name": ("Crossfire", "はさみうち", "交叉火力", "交叉火力"),
     "items": [("floor", -9, 9, 0), ("lead", 0, 0),
               ("box", -5.0, -3.6, 2.2, 2.5), ("hatch", -2.6, 2.5, "launcher"),
               ("box", 3.0, 4.4, 2.2, 2.5), ("hatch", 2.0, 2.5, "launcher_right"),
               ("walker", "grabber", -8.8, 0, 0), ("walker", "grabber", 8.8, 0, 0)],
     "plan": [(0.3, 0), (0.6, 1)]},
    # 18. A visitor is on its way; a plain walker waits on the ledge, out of sight. Drop it into the
    # spikes and the hero is free at once, or wait for the visitor; the hero's own door loses.
    {"name": ("Take Your Time", "ごゆっくり", "慢慢来", "慢慢來"),
     "items": TABLE + floor((3, 5), (6.5, 8.5)) + spike_pit(3, 5) + spike_pit(6.5, 8.5) + [
         ("box", 1.5, 3.0, 2.3, 2.6), ("trapdoor", 4.0, 2.6), ("box", 5.0, 5.3, 2.3, 4.2),
         ("walker", "plain", 4.3, 2.6, 0), ("lead", 7.5, 0), ("trapdoor", 7.5, 0),
         ("visitor", -8.8, 0)],
     "plan": [(0.6, 0)]},
    # 19. The matchmaker takes the grabber once the bars hold it, and then stands in the visitor's
    # way on the door: open it under the matchmaker, not before the grabber is taken.
    {"name": ("Wingman", "えんむすび", "红娘", "紅娘"),
     "items": TABLE + floor((3, 5)) + spike_pit(3, 5) + [
         ("bars", 5.4, 0), ("trapdoor", 4, 0), ("lead", 7.5, 0),
         ("walker", "grabber", -0.5, 0, 0), ("walker", "seeker", -4.5, 0, 1), ("visitor", -8.8, 0)],
     "plan": [(0.6, 0), (3.4, 1)]},
    # 20. Two plain walkers wait out of sight on two ledges while the visitor comes: drop both into
    # the spikes for a quick clear, or wait for the visitor; the door under the hero loses.
    {"name": ("Two Ledges", "ふたつの棚", "两层架子", "兩層架子"),
     "items": TABLE + floor((-3, -1), (3, 5), (6.5, 8.5)) + spike_pit(-3, -1) + spike_pit(3, 5) +
     spike_pit(6.5, 8.5) + [
         ("box", -4.5, -3.0, 2.3, 2.6), ("trapdoor", -2.0, 2.6), ("box", -1.0, -0.7, 2.3, 4.2),
         ("box", 1.5, 3.0, 2.3, 2.6), ("trapdoor", 4.0, 2.6), ("box", 5.0, 5.3, 2.3, 4.2),
         ("walker", "plain", -1.7, 2.6, 0), ("walker", "plain", 4.3, 2.6, 0),
         ("lead", 7.5, 0), ("trapdoor", 7.5, 0), ("visitor", -8.8, 0)],
     "plan": [(0.6, 0), (1.2, 1)]},
]

TEXTS = []
