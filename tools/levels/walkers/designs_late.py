"""The last four walker families, in playing order: parcels that sand carries off; paper screens and
what a walker's eyes and feet can make out; friends and the three kinds of hero; and the sweethearts,
walkers that pair off, among everything the world has shown before. Items and plans as in stages.py:
(seconds after play begins, target index in stage order). `goals` names the collection goals that a
stage is the place for (the stage field of those goals follows the stage's number)."""

from layout import PIT, pit_floor


def door(x, hazard="spikes", piece="trapdoor"):
    """A trap door over a pit of two with its hazard; the floor needs the gap (x - 1, x + 1)."""
    return [("piece", piece, x, 0), (hazard, x - 0.5, -1.25), (hazard, x + 0.5, -1.25)]


def bridged_door(x, hazard="spikes", side="right"):
    """A trap door with a bridge over the same gap, worked from a post beside it."""
    return door(x, hazard, "trapdoor_clear") + [
        ("piece", "bridge_" + side, x + (1.6 if side == "right" else -1.6), 0)]


def pit(x0, x1, hazard="spikes"):
    """The hazards on the bottom of an open pit."""
    n = max(1, int(round(x1 - x0)))
    return [(hazard, x0 + (i + 0.5) * (x1 - x0) / n, -1.25) for i in range(n)]


def hopper(x, y=3.4):
    """A heap of sand on a hatch whose centre of fall is x, between two boards that keep it together."""
    h = x - 0.3
    return [("hatch", h, y, "sand_heap"), ("box", h - 1.2, h - 1.0, y - 0.3, y + 0.9),
            ("box", h + 1.0, h + 1.2, y - 0.3, y + 0.9)]


def narrow_hopper(x, y=3.4, grains=14):
    """A hopper whose boards stand close, with a small heap that falls into a gap of two below
    without filling it."""
    h = x - 0.3
    return [("trapdoor", h, y), ("sand_heap", x, y + 0.35, grains), ("box", x - 0.9, x - 0.7, y - 0.3, y + 0.9),
            ("box", x + 0.7, x + 0.9, y - 0.3, y + 0.9)]


def boulder_over(x, y=3.6):
    """A boulder on a hatch, falling at x."""
    return [("hatch", x - 0.3, y, "boulder")]


def plug(x0, x1):
    """A flat parcel that closes the gap (x0, x1) until sand carries it off."""
    w = x1 - x0
    return ("piece", "plug", (x0 + x1) / 2, 0, {
        "BoxCollider2D.size": [w, 0.3], "Wrap/Rig/Slab/MeshRenderer.size": [w, 0.3, 1.4],
        "Wrap/Rig/String/MeshRenderer.size": [w + 0.02, 0.08, 1.42]})


def balcony(x, look="dozer"):
    """A walker up on a railed shelf of the wall, who sees nobody and never comes down: with it the
    standing hero cannot win by clearing the floor, and only the visitor's call clears the stage."""
    return [("box", x - 0.9, x + 0.9, 5.3, 5.5), ("box", x - 0.9, x - 0.7, 5.5, 6.9),
            ("box", x + 0.7, x + 0.9, 5.5, 6.9),
            ("walker", look, x, 5.5, 0)]


def parcel(x, y=0):
    return ("piece", "parcel", x, y)


def wall(x, y=0):
    return ("paper_wall", x, y)


def grabber(x, kind=0, y=0):
    return ("walker", "grabber", x, y, kind)


def bully(x, kind=0, y=0):
    return ("walker", "bully", x, y, kind)


def seeker(x, kind=1, y=0):
    return ("walker", "seeker", x, y, kind)


DESIGNS = [
    # --- Parcels: sand carries them off ----------------------------------------------------------
    # 1. A flat parcel closes a pit: pour the sand before the grabber has crossed it. The bully
    # waits behind a parcel that hides the hero; sand frees it too. The hero's own door only loses.
    {"name": ("Special Delivery", "お届けもの", "特别快递", "特別快遞"),
     "items": PIT + pit_floor((-8, -6), (-4, -2)) + door(-7) + [
         ("lead", -7, 0), plug(-4, -2)] + pit(-4, -2) + narrow_hopper(-3) + [
         grabber(4.5), parcel(6.3), bully(8.3)] + hopper(6.3),
     "plan": [(0.8, 1), (1.6, 2)]},
    # 2. The walking hero crosses a pit on a parcel, but so would the grabber: sand the parcel under
    # the grabber, then slide the bridge out for the hero. Bars only pin the hero.
    {"name": ("Parcel Bridge", "小包の橋", "包裹桥", "包裹橋"),
     "items": PIT + pit_floor((-1, 1)) + narrow_hopper(0) + [
         ("bridge", 0, 0), ("piece", "bars_clear", 4, 0), plug(-1, 1)] + pit(-1, 1) + [
         ("runner", -8.7, 0), ("friend", "friend", 8.2, 0), grabber(6)],
     "plan": [(1.0, 0), (3.4, 1)]},
    # 3. A parcel stands on a flat one: sand takes both, and the bully behind falls through. The
    # grabber from the right needs its own door; bars there only hold it next to the hero.
    {"name": ("Under Wraps", "包みの中", "层层包裹", "層層包裹"),
     "items": PIT + pit_floor((-5, -3), (-1, 1), (2, 4)) + narrow_hopper(-4) + door(0) + door(3, "flame") + [
         ("piece", "bars_clear", 6.2, 0), plug(-5, -3), parcel(-4)] + pit(-5, -3) + [
         ("lead", 0, 0), bully(-8), grabber(8.8)],
     "plan": [(1.0, 2), (1.8, 0)]},
    # 4. A parcel hides the hero from two walkers in a row: the second sees only the first, so they
    # come one at a time. Open the pit first; the boulder and the bars are other ways to lose.
    {"name": ("One at a Time", "ひとりずつ", "一个一个来", "一個一個來"),
     "items": PIT + pit_floor((-7, -6), (1, 3)) + pit(-7, -6) + narrow_hopper(-4.5) + door(2) + [
         ("piece", "bars_clear", 4.2, 0)] + boulder_over(5.6) + [
         ("lead", -8.4, 0), parcel(-4.5), bully(6.6), grabber(8.6)],
     "plan": [(1.0, 1), (1.8, 0)], "goals": [48]},
    # 5. The visitor waits at a parcel stack; the plain walker in its way stands hidden from the hero
    # behind another. Drop the walker first: free either stack before, and the visitor bumps into it
    # or the walker blocks the hero.
    {"name": ("Return to Sender", "差出人に戻す", "退回寄件人", "退回寄件人"),
     "items": PIT + pit_floor((-5, -3), (0.5, 2.5), (4, 6), (6.8, 8.8)) + narrow_hopper(-4) + door(1.5) +
              narrow_hopper(5) +
              door(7.8) + [plug(-5, -3), parcel(-4), plug(4, 6), parcel(5)] + pit(-5, -3) + pit(4, 6) + [
         ("lead", 7.8, 0), ("walker", "plain", 1.5, 0, 0), ("visitor", -8, 0)] + balcony(-6.5),
     "plan": [(1.0, 1), (2.0, 0), (2.8, 2)]},

    # --- Paper screens, and what a walker's eyes and feet make out ---------------------------------
    # 6. A paper screen hides the hero from the bully; the boulder tears it. The grabber in plain
    # sight comes at once. Bars in front of the hero only hold the walkers beside it.
    {"name": ("Paper Screen", "障子", "纸屏风", "紙屏風"),
     "items": PIT + pit_floor((-4, -2), (0.5, 2.5)) + door(-3) + [("piece", "bars_clear", -5.5, 0)] +
              boulder_over(5.6) +
              door(1.5, "flame") + [("lead", -7.5, 0), grabber(3.8), wall(5.6), bully(7.8)],
     "plan": [(1.0, 0), (1.8, 2)]},
    # 7. The hero tears screens as it walks. Behind the screen a grabber waits on a door: drop it,
    # then bridge its hole before the hero arrives. A second grabber chases the hero: open the door
    # behind the hero, not before it has crossed.
    {"name": ("Behind You", "うしろ、うしろ", "小心后面", "小心後面"),
     "items": PIT + pit_floor((-4, -2), (5, 7)) + door(-3) + bridged_door(6) + [
         ("piece", "bars_clear", 2, 0),
         ("runner", -3.5, 0), grabber(-8.6), wall(4), grabber(6), ("friend", "painter", 8.6, 0)],
     "plan": [(0.9, 1), (1.6, 0), (2.6, 2)]},
    # 8. The visitor waits behind whoever stands in its way, and behind the screen. Drop the dozer and
    # the grabber first; tear the screen before them, and both see the hero. The boulder falls into
    # the pit beside the screen, out of the visitor's way.
    {"name": ("Eyes Front", "前を見て", "看前面", "看前面"),
     "items": PIT + pit_floor((-3, -1), (2, 4), (5.2, 6.2), (7, 9)) + door(-2, "flame") + door(3) +
              [("hatch", 4.95, 3.6, "boulder")] + door(8) + pit(5.2, 6.2) + [
         ("lead", 8, 0), ("visitor", -8.5, 0), ("walker", "dozer", -2, 0, 0), grabber(3), wall(5)] +
              balcony(0.5),
     "plan": [(1.0, 0), (1.6, 1), (2.4, 2)], "goals": [49]},
    # 9. A grabber penned on a hatch over a screen: drop it, and it tears the screen as it lands. Open
    # the pit first, or it reaches the hero. The bully behind the screen follows once the grabber is
    # gone; the sand over it is the other way.
    {"name": ("Drop In", "おじゃまします", "从天而降", "從天而降"),
     "items": PIT + pit_floor((-4, -2)) + door(-3) + [("trapdoor", 2, 3.4), ("piece", "bars_clear", -5.3, 0)] +
              hopper(5.2) +
              [("box", 0.8, 1.0, 3.1, 4.6), ("box", 3.0, 3.2, 3.1, 4.6),
               ("lead", -7.5, 0), wall(2), grabber(2, y=3.4), bully(5.2)],
     "plan": [(1.0, 0), (1.6, 1)]},
    # 10. Screens on both sides of the hero: each hides a queue. Tear the left one with its penned
    # grabber once the left pit is open, the right one with the boulder once its door is open. The
    # hero's own door and the bars lose.
    {"name": ("Paper Maze", "紙の迷路", "纸迷宫", "紙迷宮"),
     "items": PIT + pit_floor((-5, -3), (-1, 1), (2.5, 4.5)) + door(-4) + [("trapdoor", -6, 3.4)] + door(0) +
              door(3.5, "flame") + boulder_over(5.5) + [("piece", "bars_clear", 1.8, 0),
               ("box", -7.2, -7.0, 3.1, 4.6), ("box", -5.0, -4.8, 3.1, 4.6),
               ("lead", 0, 0), wall(-6), grabber(-6, y=3.4), bully(-7.8), wall(5.5), grabber(7), bully(8.5)],
     "plan": [(1.0, 0), (1.6, 1), (2.6, 3), (3.2, 4)]},
    # --- Friends, and the three kinds of hero ----------------------------------------------------
    # 11. The walking hero needs the hole the grabber falls through: open the door for the grabber,
    # then slide the bridge over the same gap. Sand would bury the friend; bars pin the hero.
    {"name": ("Friend in Need", "まさかの友", "患难之交", "患難之交"),
     "items": PIT + pit_floor((-1, 1)) + bridged_door(0, "flame") + hopper(8.2) +
              [("piece", "bars_clear", -4, 0), ("runner", -8, 0), grabber(6), ("friend", "friend", 8.2, 0)],
     "plan": [(1.0, 0), (2.4, 1)]},
    # 12. The visitor calls on the hero past a plain walker and a grabber, both hidden from the hero by
    # a parcel stack. Drop the plain walker before the visitor bumps into it, the grabber before the
    # sand frees its view; the boulder only blocks the way.
    {"name": ("House Call", "往診", "上门拜访", "登門拜訪"),
     "items": PIT + pit_floor((-6, -4), (-3, -1), (0, 2), (6.8, 8.8)) + door(-5) + door(-2, "flame") +
              narrow_hopper(1) + boulder_over(3.5) + door(7.8) + [
         plug(0, 2), parcel(1)] + pit(0, 2) + [
         ("lead", 7.8, 0), ("visitor", -8.5, 0), ("walker", "plain", -5, 0, 0), grabber(-2)] + balcony(4.5),
     "plan": [(1.0, 0), (1.8, 1), (2.6, 2)]},
    # 13. The hero heads for the painter, beyond a pit it cannot cross. Knock the painter out and it
    # turns for the baker; or let the bully fall in first and bridge the pit. Bridge it before, and
    # the bully crosses.
    {"name": ("Change of Heart", "心変わり", "改变心意", "改變心意"),
     "items": PIT + pit_floor((-2, 0), (2.5, 4.5)) + pit(-2, 0) + boulder_over(-8.4) + [("bridge", -1, 0)] +
              hopper(8.4) + [("piece", "bars_clear", 5.5, 0)] + door(3.5, "flame") + [
         ("friend", "painter", -8.4, 0), ("friend", "baker", 8.4, 0), ("runner", 6.5, 0), bully(-5)],
     "plan": [(0.9, 0)]},
    # 14. The visitor comes for the walking hero, past a plain walker on a door; the hero tears the
    # screen between them and they meet. The boulder, the bars and the sand only stand in the way.
    {"name": ("Meeting Halfway", "歩み寄り", "相向而行", "相向而行"),
     "items": PIT + pit_floor((-1, 1)) + door(0) + [("piece", "bars_clear", -4, 0)] + boulder_over(-6) + hopper(8.4) + [
         ("runner", -8.2, 0), wall(-1.6), ("walker", "plain", 0, 0, 0), ("visitor", 4, 0),
         ("friend", "baker", 8.4, 0)],
     "plan": [(1.0, 0)]},
    # 15. A screen, a grabber on a door behind it, a screen, a bully on a door behind that: each hole
    # the hero needs a bridge over, in time. Sand would bury the painter; bars pin the hero.
    {"name": ("Escort", "護衛", "护送", "護送"),
     "items": PIT + pit_floor((-1.5, 0.5), (4.5, 6.5)) + bridged_door(-0.5) + bridged_door(5.5, "flame", "left") +
              [("piece", "bars_clear", 7.4, 0)] + hopper(8.6) + [
         ("runner", -8.6, 0), wall(-3), grabber(-0.5), wall(2.5), bully(5.5), ("friend", "painter", 8.6, 0)],
     "plan": [(1.0, 0), (1.6, 2), (2.2, 1), (3.2, 3)]},

    # --- Sweethearts: walkers that pair off, among everything ------------------------------------
    # 16. The seeker comes for the grabber that a parcel hides from the hero, and takes it; pour the
    # sand on the seeker once it has. Sand before the pair meets buries only the grabber and leaves
    # the seeker where nothing reaches it; the fire pit and the boulder take the seeker on its way.
    {"name": ("Sweethearts", "両想い", "两情相悦", "兩情相悅"),
     "items": PIT + pit_floor((-9, -7), (2, 4)) + door(-8) + [("piece", "bars_clear", -5.8, 0)] + hopper(-1.6) +
              door(3, "flame") + boulder_over(6.5) + [
         ("lead", -8, 0), parcel(-4), grabber(-2, kind=2), seeker(7, kind=3)],
     "plan": [(5.2, 2)]},
    # 17. The seeking bully takes the grabber by itself; then tear the screen, with the fire pit open,
    # and the bully walks to its end. The spike pit between them only takes the bully on its way.
    {"name": ("Blind Date", "お見合い", "相亲", "相親"),
     "items": PIT + pit_floor((-7.5, -5.5), (3, 5), (6.8, 8.8)) + door(-6.5) + hopper(-4.5) +
              boulder_over(3.1) + door(4, "flame") + [("piece", "bars_clear", 6, 0)] + door(7.8) + [
         ("lead", 7.8, 0), wall(2.8), bully(-8.3, kind=1), grabber(-4.5, kind=2)],
     "plan": [(1.0, 3), (3.0, 2)], "goals": [50]},
    # 18. Two pairs, one on each side of the hero, whom parcels hide from both grabbers: let each
    # seeker take its grabber, then pour each heap on its seeker. A heap poured too soon is spent on
    # a grabber; the doors take a seeker on its way, and leave its grabber to the sand.
    {"name": ("Double Date", "ダブルデート", "双人约会", "雙人約會"),
     "items": PIT + pit_floor((-7.5, -5.5), (-1, 1), (5.5, 7.5)) + door(-6.5) + narrow_hopper(-4.6) + door(0) +
              narrow_hopper(4.6) + door(6.5, "flame") + [
         ("lead", 0, 0), parcel(-1.4), parcel(1.4), grabber(-4.3), seeker(-8.5, kind=1), grabber(4.3, kind=2),
         seeker(8.5, kind=3)],
     "plan": [(3.5, 1), (4.3, 3)]},
    # 19. A grand parade: the seeker pairs off with the grabber behind a parcel stack; sand the stack
    # and the seeker falls through; the boulder tears the screen for the bully. The spike door, the
    # bars and the heap beside them are the other ways; the hero's own door loses, and bars raised
    # in the middle hide the hero from everyone still on the floor.
    {"name": ("Grand Parade", "大行進", "盛大游行", "盛大遊行"),
     "items": PIT + pit_floor((-9, -7), (-6.5, -4.5), (1, 3)) + door(-8) + door(-5.5) +
              [("piece", "bars_clear", -3.6, 0)] +
              hopper(-2.9) + [("piece", "bars_clear", -0.2, 0)] + narrow_hopper(2) + boulder_over(7.6) + [
         plug(1, 3), parcel(2)] + pit(1, 3) + [
         ("lead", -8, 0), grabber(4, kind=2), seeker(6.4, kind=3), wall(7.6), bully(8.6)],
     "plan": [(3.0, 5), (4.0, 6)]},
    # 20. The last walk: the hero sets off with a grabber at its heels and a seeker after the grabber;
    # open the door behind the hero once it has crossed. A grabber waits on a door behind the screen;
    # drop it, then bridge its hole before the hero tears the screen and arrives. The bars behind the
    # hero freeze whoever they hide it from; the boulder and the sand only stand in its way.
    {"name": ("Curtain Call", "カーテンコール", "谢幕", "謝幕"),
     "items": PIT + pit_floor((-2, 0), (3, 5)) + door(-1) + bridged_door(4) + [("piece", "bars_clear", 7.3, 0)] +
              boulder_over(-4.5) + hopper(8.6) + [("piece", "bars_clear", -3.6, 0),
         ("runner", -1.5, 0), grabber(-8.6, kind=2), seeker(-6, kind=3), wall(2.5), grabber(4),
         ("friend", "baker", 8.6, 0)],
     "plan": [(0.8, 1), (1.4, 2), (2.2, 0)]},
]
