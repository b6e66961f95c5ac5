"""The walker stages, in playing order. Each design lists what stands where (x to the right, y up,
the floor's top at 0 unless told) and the trigger plan the solver starts from: (seconds after play
begins, target index in stage order). The families: trap doors, bars, boulders, bridges, the
walking lead, partner-seekers, the visitor, sand and bubbles, launchers, and all of them at once."""

from layout import PIT, pit_floor

# Texts of the stage's own interface, beside the stage names.
TEXTS = [
    {"key": "walkers.banner.friends", "ja": "ともだちの所へ連れて行こう", "en": "Get the wind-up hero to a friend",
     "zh-Hans": "把发条英雄带到朋友身边", "zh-Hant": "把發條英雄帶到朋友身邊"},
    {"key": "walkers.banner.clear", "ja": "いたずら者を全部片付けよう", "en": "Clear every troublemaker away",
     "zh-Hans": "把捣蛋鬼全部清走", "zh-Hant": "把搗蛋鬼全部清走"},
]



DESIGNS = [
    # 1. One trap door between a grabber and the hero: open it before the grabber crosses.
    {"name": ("First Steps", "はじめの一歩", "第一步", "第一步"),
     "items": PIT + pit_floor((-1, 1)) + [
         ("trapdoor", 0, 0), ("spikes", -0.5, -1.25), ("spikes", 0.5, -1.25),
         ("lead", 6, 0), ("walker", "grabber", -6, 0, 0)],
     "plan": [(1.0, 0)]},
    # 2. Grabbers from both sides: move the selection to the second door.
    {"name": ("Both Sides", "りょうがわ", "两边", "兩邊"),
     "items": PIT + pit_floor((-3, -1), (1, 3)) + [
         ("trapdoor", -2, 0), ("trapdoor", 2, 0),
         ("spikes", -2.5, -1.25), ("spikes", -1.5, -1.25), ("spikes", 1.5, -1.25), ("spikes", 2.5, -1.25),
         ("lead", 0, 0), ("walker", "grabber", -8, 0, 0), ("walker", "grabber", 8, 0, 0)],
     "plan": [(0.8, 0), (1.0, 1)]},
    # 3. The hero stands on a trap door too: know what each door holds back.
    {"name": ("Not That One", "それじゃない", "不是那个", "不是那個"),
     "items": PIT + pit_floor((-4, -2), (3, 5)) + [
         ("trapdoor", 4, 0), ("trapdoor", -3, 0),
         ("spikes", 3.5, -1.25), ("spikes", 4.5, -1.25), ("spikes", -3.5, -1.25), ("spikes", -2.5, -1.25),
         ("lead", 4, 0), ("walker", "bully", -8, 0, 0)],
     "plan": [(1.0, 1)]},
    # 4. A boulder on a hatch: drop it as the grabber passes below. Bars that rise too soon stop the
    # grabber short of it, and then nothing can reach it.
    {"name": ("Heads Up", "頭上注意", "小心头顶", "小心頭頂"),
     "items": [("floor", -9, 9, 0), ("lead", -6.5, 0), ("bars", -4, 0), ("walker", "grabber", 8.5, 0, 0),
               ("hatch", 2, 3.6, "boulder")],
     "plan": [(1.6, 1)]},
    # 5. The walking hero sets off for a friend by itself: lay the bridge before it reaches the gap.
    {"name": ("Mind the Gap", "すきまに注意", "小心缝隙", "小心縫隙"),
     "items": PIT + pit_floor((-1, 1)) + [
         ("bridge", 0, 0), ("spikes", -0.5, -1.25), ("spikes", 0.5, -1.25),
         ("runner", -7, 0), ("friend", "baker", 7, 0)],
     "plan": [(1.0, 0)]},
    # 6. A visitor comes to call on the hero; the plain walker in its way must go first.
    {"name": ("A Visitor", "おきゃくさま", "来访者", "來訪者"),
     "items": PIT + pit_floor((-1, 1)) + [
         ("trapdoor", 0, 0), ("spikes", -0.5, -1.25), ("spikes", 0.5, -1.25),
         ("lead", 7, 0), ("walker", "plain", -4, 0, 0), ("visitor", -8, 0)],
     "plan": [(1.0, 0)]},
    # 7. A heap of sand on a hatch: pour it on the bully as it passes below.
    {"name": ("Sandstorm", "砂あらし", "沙暴", "沙暴"),
     "items": [("floor", -9, 9, 0), ("lead", -7, 0), ("walker", "bully", 8.5, 0, 0),
               ("hatch", 1, 3.4, "sand_heap"), ("box", -0.2, 0.0, 3.1, 4.3), ("box", 2.0, 2.2, 3.1, 4.3)],
     "plan": [(2.0, 0)]},
    # 8. A launcher on a shelf: drop it in front of the grabber, and it shoots.
    {"name": ("Dart Board", "ダーツ", "飞镖", "飛鏢"),
     "items": [("floor", -9, 9, 0), ("lead", -7.5, 0), ("walker", "grabber", 8.5, 0, 0),
               ("box", -5, -3, 2.2, 2.5), ("hatch", -2, 2.5, "launcher_right")],
     "plan": [(1.0, 0)]},
    # 9. Sand heaps over a fire pit door: a dozer leads a bully; both must go.
    {"name": ("Into the Fire", "火の中へ", "火坑", "火坑"),
     "items": PIT + pit_floor((-1, 1)) + [
         ("trapdoor", 0, 0), ("flame", -0.5, -1.25), ("flame", 0.5, -1.25),
         ("lead", 7, 0), ("walker", "dozer", -5, 0, 0), ("walker", "bully", -8.5, 0, 0)],
     "plan": [(1.0, 0)]},
    # 10. Two friends, and the walking hero heads for the one past the pit: knock that friend out
    # with the boulder, and the hero turns for the other.
    {"name": ("Change of Plan", "予定変更", "改变计划", "改變計劃"),
     "items": PIT + pit_floor((6.3, 7.3)) + [
         ("spikes", 6.8, -1.25),
         ("friend", "painter", 8.4, 0), ("friend", "baker", -8.4, 0), ("runner", -5, 0),
         ("hatch", 8.1, 3.6, "boulder")],
     "plan": [(1.0, 0)]},
    # 11. A seeker takes the grabber it catches up with; bars that rise while the grabber is on the
    # door stop it there, and the door then takes the seeker too. Bars that rise too soon stop the
    # grabber short of the door.
    {"name": ("Matchmaker", "なかだち", "媒人", "媒人"),
     "items": PIT + pit_floor((1, 3)) + [
         ("lead", 7, 0), ("bars", 4, 0), ("trapdoor", 2, 0), ("spikes", 1.5, -1.25), ("spikes", 2.5, -1.25),
         ("walker", "grabber", -3, 0, 0), ("walker", "seeker", -7, 0, 1)],
     "plan": [(2.2, 0), (4.8, 1)]},
]

# The later families live in files of their own.
try:
    import designs_mid
except ImportError:
    designs_mid = None
try:
    import designs_late
except ImportError:
    designs_late = None
try:
    import designs_final
except ImportError:
    designs_final = None
for _more in (designs_mid, designs_late, designs_final):
    if _more is not None:
        DESIGNS = DESIGNS + _more.DESIGNS
        TEXTS = TEXTS + getattr(_more, "TEXTS", [])
