"""The walker world's last ten stages, in the form of stages.py: crates, which hide the hero
and stop whoever walks up to them until something breaks them; the ramp, down which a dropped
boulder rolls through everyone in its lane; and then everything the world has shown, at once."""

from designs_late import balcony, boulder_over, bridged_door, bully, door, grabber, hopper, pit, seeker, wall
from layout import PIT, pit_floor


def crate(x, y=0):
    """A wooden crate standing at x: it hides what is behind it and breaks at the first touch of a
    walker, a hazard or the hero."""
    return ("crate", x, y)


def crate_hatch(x, y=3.4):
    """A crate on a hatch that falls at x."""
    return [("hatch", x - 0.3, y, "crate")]


def ramp(x0, y0, x1, y1):
    """A board sloping from (x0, y0) down to (x1, y1), its top face along that line."""
    import math
    length = math.hypot(x1 - x0, y1 - y0)
    angle = math.degrees(math.atan2(abs(y1 - y0), abs(x1 - x0)))
    low_left = (y0 < y1) == (x0 < x1)
    return ("ramp", (x0 + x1) / 2, (y0 + y1) / 2 - 0.15, length, angle if low_left else -angle)


def bars(x):
    return ("piece", "bars_clear", x, 0)


DESIGNS = [
    # 41. A crate on a trap door hides the hero from a grabber and the bully behind it: open the
    # door, and the crate falls, the grabber sees the hero and follows it in, and the bully after.
    # The boulder only breaks the crate with the door shut; the bars hide the hero for nothing.
    {"name": ("Peekaboo", "いないいないばあ", "躲猫猫", "躲貓貓"),
     "items": PIT + pit_floor((3.5, 5.5)) + door(4.5) + [crate(4.5)] + boulder_over(4.2) + [
         bars(6.3), ("lead", 8, 0), grabber(0.5), bully(-7)],
     "plan": [(1.0, 0)]},
    # 42. A paper screen masks a launcher at the far end of the floor; two walkers come for the hero.
    # Raise the bars so that they lose sight of the hero, then tear the screen with the boulder: the
    # launcher shoots them one after another. The sand only buries the hero.
    {"name": ("Cover Fire", "援護射撃", "掩护射击", "掩護射擊"),
     "items": PIT + pit_floor() + [("lead", -8.3, 0), bars(-6.6)] + boulder_over(6.2) + [
         wall(6.2), ("launcher", 8.3, 0, -1), bully(-1), grabber(3)] + hopper(-8.0),
     "plan": [(0.6, 0), (1.2, 1)]},
    # 43. A grabber chases the walking hero, who loses time on the crate in its way: drop the second
    # crate behind the hero once it has passed, and the grabber loses sight of it. Drop it too soon
    # and the hero breaks it too; lay the bridge before the hero reaches the gap.
    {"name": ("Cover Me", "かくれみの", "掩护我", "掩護我"),
     "items": PIT + pit_floor((5, 7)) + pit(5, 7) + crate_hatch(-2.2, 2.6) + [("bridge", 6, 0),
         ("runner", -4.5, 0), grabber(-8.6), crate(2.5), ("friend", "painter", 8.6, 0)],
     "plan": [(0.6, 0), (1.6, 1)]},
    # 44. A ramp at the far end: a boulder dropped on it rolls down the lane and through whoever stands
    # there. The grabber waits behind the bully, which is slow: pour the sand on the bully, and bowl
    # the grabber over before it reaches the hero; the bars hold whoever they hide the hero from.
    {"name": ("Bowling Alley", "ボウリング場", "保龄球道", "保齡球道"),
     "items": PIT + pit_floor((-8.2, -6.2)) + door(-7.2) + [("lead", -7.2, 0), bars(-5.2)] + hopper(-2.6) + [
         ramp(8.8, 3.4, 5.6, 0.0), ("hatch", 8.0, 3.9, "boulder"), bully(0.5), grabber(4.8)],
     "plan": [(1.0, 1), (1.6, 2)]},
    # 45. The grabber runs for the hero under a boulder, too fast to time: drop the crate in front of
    # it, and it stops where it loses sight of the hero; then drop the boulder. The bully behind it
    # waits, hidden from the hero by the grabber and then by the crate: pour the sand on it.
    {"name": ("Freeze Frame", "一時停止", "定格", "定格"),
     "items": PIT + pit_floor((-9, -7)) + door(-8) + [("lead", -8, 0)] + crate_hatch(-4.6, 2.6) +
              boulder_over(-1.6) + hopper(6.6) + [grabber(3), bully(6.6)],
     "plan": [(0.6, 1), (1.2, 2), (2.0, 3)]},
    # 46. The visitor waits at a crate on a trap door while a plain walker heads for the hero: drop
    # the walker through the spiked door as it crosses, then the crate through its door, and the
    # visitor goes on its way. Free the visitor too soon, and it bumps into the walker.
    {"name": ("Knock Knock", "ごめんください", "有人在吗", "有人在嗎"),
     "items": PIT + pit_floor((-6.5, -4.5), (2, 4)) + door(-5.5, "flame") + [crate(-5.5)] + door(3) + [
         ("visitor", -8.5, 0), ("walker", "plain", 0, 0, 0), ("lead", 7.8, 0)] + balcony(5.5),
     "plan": [(1.2, 1), (2.2, 0)]},
    # 47. An obstacle course: the walking hero loses a moment on each crate in its way, which is just
    # enough for the grabber to reach the door first: drop it, then slide the bridge over its hole
    # before the hero arrives. Bars in the hero's way only pin it.
    {"name": ("Obstacle Course", "障害物競走", "障碍赛跑", "障礙賽跑"),
     "items": PIT + pit_floor((-1, 1)) + bridged_door(0) + [bars(4.5),
         ("runner", -8.8, 0), crate(-7.0), crate(-4.6), grabber(3.4), ("friend", "baker", 8.6, 0)],
     "plan": [(2.4, 0), (3.0, 1)]},
    # 48. Trouble on both sides: a grabber from the left, and on the right a bully and a grabber that a
    # crate hides the hero from. Open the door for the left one; raise the bars, then bowl the right
    # two over with the boulder, which the bars stop short of the hero. Boulder first, and it rolls on
    # into the hero; the hero's own door loses.
    {"name": ("Two Fronts", "はさみうち作戦", "两线作战", "兩線作戰"),
     "items": PIT + pit_floor((-6, -4), (-2, 0)) + door(-5) + door(-1) + [("lead", -1, 0), bars(0.9)] + [
         crate(2.6), ramp(8.8, 3.4, 5.6, 0.0), ("hatch", 8.0, 3.9, "boulder"), bully(4.2), grabber(6.2),
         grabber(-8.6)],
     "plan": [(1.0, 0), (1.6, 2), (2.2, 3)]},
    # 49. Rush hour: a grabber chases the walking hero, and a second grabber comes the other way over a
    # door. Drop the crate behind the hero once it has passed, open the door under the grabber ahead,
    # and slide the bridge out before the hero reaches the hole: three presses in two seconds.
    {"name": ("Rush Hour", "ラッシュアワー", "高峰时段", "尖峰時段"),
     "items": PIT + pit_floor((2, 4)) + bridged_door(3) + crate_hatch(-2.6, 2.6) + [
         ("runner", -5.0, 0), grabber(-8.8), grabber(7.0), ("friend", "painter", 8.6, 0)],
     "plan": [(0.8, 2), (1.2, 0), (2.3, 1)]},
    # 50. The grand finale: crates hide the hero from both sides. On the right the seeker takes the
    # grabber and then waits; drop the crate through its door, and the seeker follows it in. On the
    # left raise the bars, then bowl the boulder down the ramp through the grabber, the bully and the
    # crate; the bars stop it short of the hero. The sand and the hero's own door only lose.
    {"name": ("Grand Finale", "大団円", "大团圆", "大團圓"),
     "items": PIT + pit_floor((2, 4), (-1.5, 0.5)) + door(3) + [crate(3)] + door(-0.5) + [
         ("lead", -0.5, 0), bars(-2.2), crate(-3.2), ramp(-8.8, 3.4, -5.6, 0.0), ("hatch", -8.6, 3.9, "boulder"),
         bully(-4.4), grabber(-6.2), seeker(8.6), grabber(6.0)] + hopper(6.0),
     "plan": [(1.0, 2), (1.6, 3), (4.0, 0)]},
]

TEXTS = []
