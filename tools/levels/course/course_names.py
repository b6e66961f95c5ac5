"""The courses' settings and names."""

SETTINGS = [
    {"name": "workbench", "surface": "track", "track": "#C89A64", "track_alt": "#BE8F5A", "rail": "#8A5A2E",
     "ground": "#7A5234", "wall": "#5A3E2A", "sky": "#3A2A20", "ambient": "#E8DCC8",
     "props": ["block", "spool", "pencil", "jar"], "colours": ["#D8452F", "#2F7FD8", "#F4D03F", "#3FAE5A"]},
    {"name": "paint shelf", "surface": "floor_1", "track": "#E8E0D0", "track_alt": "#DCD2C0", "rail": "#6B3FA8",
     "ground": "#5A6A8A", "wall": "#4A5470", "sky": "#2A3048", "ambient": "#DCE0F0",
     "props": ["jar", "jar", "block", "ball"], "colours": ["#E85D9B", "#2FB8C8", "#9B59D0", "#F4D03F"]},
    {"name": "tin rooftops", "surface": "floor_2", "track": "#B8BEC6", "track_alt": "#A8AEB8", "rail": "#D8452F",
     "ground": "#6A7078", "wall": "#505860", "sky": "#7AA0C8", "ambient": "#E0E8F0",
     "props": ["block", "lamp", "ball", "spool"], "colours": ["#D8452F", "#E89B2F", "#B8BEC6", "#2F7FD8"]},
    {"name": "toy garden", "surface": "floor_3", "track": "#8AC060", "track_alt": "#7EB456", "rail": "#F4F1EA",
     "ground": "#4E8A3E", "wall": "#3A6A30", "sky": "#8AC8E8", "ambient": "#F0F0D8",
     "props": ["ball", "block", "pencil", "spool"], "colours": ["#E8445A", "#F4D03F", "#2FB8C8", "#F4F1EA"]},
    {"name": "night attic", "surface": "floor_4", "track": "#7A6A9A", "track_alt": "#6E5E8E", "rail": "#F4D03F",
     "ground": "#3A3048", "wall": "#2A2238", "sky": "#1A1628", "ambient": "#B8B0D8",
     "props": ["books", "lamp", "jar", "block"], "colours": ["#9B59D0", "#F4D03F", "#2F7FD8", "#E85D9B"]},
]

# Place, then its flavour; each in ja, en, zh-Hans, zh-Hant.
PLACES = [
    ("ブリキの坂道", "Tin Hill", "铁皮坡道", "鐵皮坡道"),
    ("ペンキの川", "Paint River", "油漆之河", "油漆之河"),
    ("宝石の空", "Gem Sky", "宝石天空", "寶石天空"),
    ("すきまの橋", "Gap Bridge", "缝隙桥", "縫隙橋"),
    ("運だめし通り", "Lucky Lane", "试运气街", "試運氣街"),
    ("低い梁の道", "Low Beam Way", "矮梁小道", "矮梁小道"),
    ("はやての床", "Gust Floor", "疾风地板", "疾風地板"),
    ("どろんこ路", "Mud Road", "泥巴路", "泥巴路"),
    ("プレス工房", "Press Works", "压机工坊", "壓機工坊"),
    ("積み木の丘", "Block Rise", "积木山丘", "積木山丘"),
]
FLAVOURS = [
    None,
    ("ダッシュ", "Dash", "冲刺", "衝刺"),
    ("ジャンプ", "Jumps", "跳跃", "跳躍"),
    ("ラッシュ", "Rush", "疾行", "疾行"),
    ("マラソン", "Marathon", "长跑", "長跑"),
]


def _name(n):
    place = PLACES[(n - 1) % 10]
    flavour = FLAVOURS[(n - 1) // 10]
    if flavour is None:
        return {"ja": place[0], "en": place[1], "zh-Hans": place[2], "zh-Hant": place[3]}
    return {"ja": place[0] + "・" + flavour[0], "en": place[1] + " " + flavour[1],
            "zh-Hans": place[2] + flavour[2], "zh-Hant": place[3] + flavour[3]}


STAGE_NAMES = [_name(n) for n in range(1, 51)]
