"""The walker stage's pieces: figures, hazards, props, targets and the setting, written as prefabs
under content/prefabs/stages/walkers/, and the clips and controllers they play."""
import copy
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
CONTENT = os.path.join(ROOT, "content")
PIECES = "prefabs/stages/walkers"
CLIPS = "animations/walkers"

LAYER_WALKERS, LAYER_PROPS, LAYER_HAZARDS, LAYER_TRIGGERS = "walkers", "props", "hazards", "triggers"


def write(key, data):
    path = os.path.join(CONTENT, key + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def mesh(shape, size, tint, bevel=None, **extra):
    m = {"type": "MeshRenderer", "shape": shape, "size": list(size), "tint": tint}
    if bevel is not None:
        m["bevel"] = bevel
    m.update(extra)
    return m


def node(name, position=None, components=None, children=None, rotation=None, scale=None, layer=None,
         active=None):
    n = {"name": name}
    if layer is not None:
        n["layer"] = layer
    if active is not None:
        n["active"] = active
    if position is not None:
        n["position"] = list(position)
    if rotation is not None:
        n["rotation"] = list(rotation)
    if scale is not None:
        n["scale"] = list(scale)
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


# --- figures -------------------------------------------------------------------------------------

def board_rig():
    with open(os.path.join(CONTENT, "prefabs/stages/board/player.json"), encoding="utf-8") as f:
        player = json.load(f)
    return next(c for c in player["children"] if c["name"] == "Rig")


def recolour(tree, mapping):
    for c in tree.get("components", []):
        if c.get("type") == "MeshRenderer" and c.get("tint") in mapping:
            c["tint"] = mapping[c["tint"]]
    for ch in tree.get("children", []):
        recolour(ch, mapping)


def drop(tree, names):
    tree["children"] = [c for c in tree.get("children", []) if c["name"] not in names]
    for c in tree["children"]:
        drop(c, names)


def figure_rig(body, trim, legs, hat=None, key=True, scale=0.95):
    rig = copy.deepcopy(board_rig())
    recolour(rig, {"#2F7FD8": body, "#F4D03F": trim, "#2F4F7A": legs})
    model = next(c for c in rig["children"] if c["name"] == "Model")
    # The model is turned so that an unturned puppet looks into the stage; yaw 180 shows its face.
    model["rotation"] = [0, 180, 0]
    model["scale"] = [scale] * 3
    if not key:
        drop(model, {"Key"})
    if hat:
        recolour(model, {trim: trim})
        for c in model["children"]:
            if c["name"] == "Head":
                for h in c["children"]:
                    if h["name"] == "Hat":
                        h["components"][0]["tint"] = hat
    return rig


def walker_piece(name, script, rig, mass=1.0, probe=True, body="dynamic", extra_components=None):
    comps = [
        {"type": "Rigidbody2D", "bodyType": body, "mass": mass, "freezeRotation": True},
        {"type": "CapsuleCollider2D", "size": [0.7, 1.5], "offset": [0, 0.75], "friction": 0.0},
        {"type": "AnimationQueue", "target": "Puppet"},
        {"type": "MaterialInstanceSwitcher", "alternateTint": "#FFF4D6"},
    ]
    comps += [script]
    comps += extra_components or []
    # Walkers are heard walking: the walk clip names each footstep's sound.
    puppet = [{"type": "Animator", "controller": CLIPS + "/figure"}, {"type": "AnimEventEffectA"},
              {"type": "AnimationEventSoundRelay"}]
    children = [node("Puppet", rotation=[0, -90, 0], components=puppet, children=[rig])]
    if probe:
        # A thin strip just ahead of the body: it sees only what the walker is about to walk into.
        children.append(node("Probe", position=[-0.3, 0.55, 0], layer=LAYER_TRIGGERS, components=[
            {"type": "BoxCollider2D", "isTrigger": True, "size": [0.1, 0.6]},
            {"type": "ContactFlagProbe"}]))
    return node(name, layer=LAYER_WALKERS, components=comps, children=children)


LOOKS = {
    # name: body, trim, legs, hat
    "lead": ("#2F7FD8", "#F4D03F", "#2F4F7A", "#F4D03F"),
    "runner": ("#2FA36B", "#F4D03F", "#1F5A44", "#F28C28"),
    "plain": ("#8A9BA8", "#DDE3E8", "#4A5560", "#DDE3E8"),
    "grabber": ("#D83A2F", "#2A2220", "#6A1F1A", "#2A2220"),
    "bully": ("#7A3FC2", "#F4D03F", "#3B2168", "#F4D03F"),
    "dozer": ("#C9A227", "#6A4E1A", "#6A4E1A", "#8A5A2A"),
    "seeker": ("#E86AA8", "#FFFFFF", "#8A2F5E", "#FFFFFF"),
    "visitor": ("#F0F0E8", "#2FA3C8", "#2F6E8A", "#2FA3C8"),
    "baker": ("#F7E7C6", "#C8743A", "#8A5A2A", "#FFFFFF"),
    "painter": ("#3FB8C2", "#F28C28", "#245E66", "#F28C28"),
    "friend": ("#F2B33D", "#FFFFFF", "#8A6A2A", "#E85A3A"),
}


def figures():
    def rig(look, key=True):
        b, t, l, h = LOOKS[look]
        return figure_rig(b, t, l, h, key=key)

    write(PIECES + "/lead", walker_piece("Lead", {"type": "WalkerCharacterA"}, rig("lead"), mass=4, probe=False))
    write(PIECES + "/runner", walker_piece("Lead", {"type": "WalkerCharacterC", "pathProbe": "Probe"},
                                           rig("runner"), mass=2))
    for look, name in [("plain", "Walker"), ("grabber", "WalkerGrabber"), ("bully", "WalkerBully"),
                       ("dozer", "WalkerDozer"), ("seeker", "WalkerSeeker")]:
        write(PIECES + "/walker_" + look,
              walker_piece(name, {"type": "WalkerCharacterB", "kind": 0, "pathProbe": "Probe"}, rig(look)))
    write(PIECES + "/visitor", walker_piece("Visitor", {"type": "ApproachingCharacter", "pathProbe": "Probe"},
                                            rig("visitor"), body="kinematic"))
    for look, name in [("baker", "FriendBaker"), ("painter", "FriendPainter"), ("friend", "Friend")]:
        p = walker_piece(name, {"type": "AnimatedContactActor"}, rig(look), mass=20, probe=False,
                         extra_components=[{"type": "PeriodicEffectEmitter", "variant": 0}])
        p["components"][0]["freezePositionX"] = True
        write(PIECES + "/friend_" + look, p)


# --- clips ---------------------------------------------------------------------------------------

def track(path, prop, keys, interpolation="ease"):
    return {"path": path, "property": prop, "interpolation": interpolation, "keys": keys}


def clips():
    m = "Rig/Model/"
    write(CLIPS + "/walk", {"loop": True, "length": 0.6, "tracks": [
        track("Rig", "position", [[0, [0, 0, 0]], [0.15, [0, 0.05, 0]], [0.3, [0, 0, 0]], [0.45, [0, 0.05, 0]],
                                  [0.6, [0, 0, 0]]]),
        track(m + "Hip L", "rotation", [[0, [28, 0, 0]], [0.3, [-28, 0, 0]], [0.6, [28, 0, 0]]]),
        track(m + "Hip R", "rotation", [[0, [-28, 0, 0]], [0.3, [28, 0, 0]], [0.6, [-28, 0, 0]]]),
        track(m + "Shoulder L", "rotation", [[0, [-24, 0, -8]], [0.3, [24, 0, -8]], [0.6, [-24, 0, -8]]]),
        track(m + "Shoulder R", "rotation", [[0, [24, 0, 8]], [0.3, [-24, 0, 8]], [0.6, [24, 0, 8]]]),
    ], "events": [{"time": 0.05, "name": "Step"},
                   {"time": 0.05, "name": "PlaySound", "string": "walkers.step_a"},
                   {"time": 0.35, "name": "PlaySound", "string": "walkers.step_b"}]})
    write(CLIPS + "/fall", {"loop": True, "length": 0.5, "tracks": [
        track(m + "Shoulder L", "rotation", [[0, [0, 0, -150]], [0.25, [0, 0, -165]], [0.5, [0, 0, -150]]]),
        track(m + "Shoulder R", "rotation", [[0, [0, 0, 150]], [0.25, [0, 0, 165]], [0.5, [0, 0, 150]]]),
        track(m + "Hip L", "rotation", [[0, [-20, 0, 0]], [0.25, [10, 0, 0]], [0.5, [-20, 0, 0]]]),
        track(m + "Hip R", "rotation", [[0, [10, 0, 0]], [0.25, [-20, 0, 0]], [0.5, [10, 0, 0]]]),
    ]})
    write(CLIPS + "/tumble", {"loop": False, "length": 1.0, "tracks": [
        track("Rig", "rotation", [[0, [0, 0, 0]], [0.25, [0, 0, 30]], [0.6, [0, 0, 88]], [0.8, [0, 0, 82]],
                                  [1.0, [0, 0, 90]]]),
        track("Rig", "position", [[0, [0, 0, 0]], [0.3, [0, 0.25, 0]], [0.6, [0, 0.2, 0]], [1.0, [0, 0.18, 0]]]),
        track(m + "Shoulder L", "rotation", [[0, [0, 0, 0]], [0.5, [0, 0, -120]], [1.0, [0, 0, -70]]]),
        track(m + "Shoulder R", "rotation", [[0, [0, 0, 0]], [0.5, [0, 0, 120]], [1.0, [0, 0, 70]]]),
    ]})
    write(CLIPS + "/strain", {"loop": False, "length": 0.6, "tracks": [
        track("Rig", "rotation", [[0, [0, 0, 0]], [0.15, [0, 0, -8]], [0.3, [0, 0, 8]], [0.45, [0, 0, -8]],
                                  [0.6, [0, 0, 0]]]),
        track(m + "Shoulder L", "rotation", [[0, [0, 0, -40]], [0.3, [0, 0, -150]], [0.6, [0, 0, -40]]]),
        track(m + "Shoulder R", "rotation", [[0, [0, 0, 40]], [0.3, [0, 0, 150]], [0.6, [0, 0, 40]]]),
    ]})
    write(CLIPS + "/cheer", {"loop": False, "length": 1.4, "tracks": [
        track("Rig", "position", [[0, [0, 0, 0]], [0.25, [0, 0.5, 0]], [0.5, [0, 0, 0]], [0.75, [0, 0.5, 0]],
                                  [1.0, [0, 0, 0]], [1.4, [0, 0, 0]]]),
        track(m + "Shoulder L", "rotation", [[0, [0, 0, -30]], [0.2, [0, 0, -160]], [1.2, [0, 0, -160]],
                                             [1.4, [0, 0, -30]]]),
        track(m + "Shoulder R", "rotation", [[0, [0, 0, 30]], [0.2, [0, 0, 160]], [1.2, [0, 0, 160]],
                                             [1.4, [0, 0, 30]]]),
    ]})
    write(CLIPS + "/meet", {"loop": False, "length": 0.9, "tracks": [
        track("Rig", "position", [[0, [0, 0, 0]], [0.3, [0, 0.3, 0]], [0.6, [0, 0, 0]], [0.9, [0, 0, 0]]]),
        track(m + "Shoulder L", "rotation", [[0, [0, 0, -20]], [0.3, [-80, 0, -40]], [0.9, [0, 0, -20]]]),
        track(m + "Shoulder R", "rotation", [[0, [0, 0, 20]], [0.3, [-80, 0, 40]], [0.9, [0, 0, 20]]]),
    ]})
    write(CLIPS + "/meet_shy", {"loop": False, "length": 0.9, "tracks": [
        track("Rig/Model/Head", "rotation", [[0, [0, 0, 0]], [0.3, [20, 0, 15]], [0.9, [0, 0, 0]]]),
        track(m + "Shoulder L", "rotation", [[0, [0, 0, -10]], [0.45, [-60, 0, 20]], [0.9, [0, 0, -10]]]),
    ]})
    b = "animations/board/"
    states = [("LeadStand", b + "idle"), ("Stand", b + "idle"), ("Walk", CLIPS + "/walk"),
              ("Fall", CLIPS + "/fall"), ("Land", b + "land"), ("Caught", CLIPS + "/strain"),
              ("Die", CLIPS + "/tumble"), ("Goal", CLIPS + "/cheer"), ("Removed", b + "vanish"),
              ("Meet", CLIPS + "/meet"), ("MeetShy", CLIPS + "/meet_shy"), ("Picked", CLIPS + "/tumble")]
    # Frame events: the fall is heard until the walker lands or is lost; a landing raises dust and a
    # cheer sparkles, in the walker stages only (the burst stage's pieces share these states).
    events = {
        "Fall": [{"type": "AnimStateFrameSound", "frameNumber": 4, "soundName": "walkers.fall"}],
        "Land": [{"type": "AnimStateFrameSoundStop", "frameNumber": 0, "soundName": "walkers.fall"},
                 {"type": "AnimStateFrameEffectKind1", "frameNumber": 1, "effectName": "walkers.dust",
                  "atPosition": True}],
        "Die": [{"type": "AnimStateFrameSoundStop", "frameNumber": 0, "soundName": "walkers.fall"}],
        "Goal": [{"type": "AnimStateFrameEffectKind1", "frameNumber": 15, "effectName": "stage.sparkle_up",
                  "compensateScale": True}],
    }

    def state(n, c):
        st = {"name": n, "clip": c, "speedParameter": "SpeedScale"}
        if n in events:
            st["behaviours"] = events[n]
        return st

    write(CLIPS + "/figure", {"parameters": [{"name": "SpeedScale", "default": 1}], "layers": [{
        "name": "Base", "default": "Stand", "states": [state(n, c) for n, c in states]}]})

    # Targets: a trap door swings open; bars and a bridge slide into place; all shake on a fail.
    shake = [track("Post/Lamp", "scale", [[0, [1, 1, 1]], [0.15, [1.4, 1.4, 1.4]], [0.3, [1, 1, 1]],
                                          [0.45, [1.4, 1.4, 1.4]], [0.6, [1, 1, 1]]]),
             track("Post", "rotation", [[0, [0, 0, 0]], [0.1, [0, 0, 6]], [0.25, [0, 0, -6]], [0.4, [0, 0, 4]],
                                        [0.6, [0, 0, 0]]])]
    lever = [track("Post/Lever", "rotation", [[0, [0, 0, 35]], [0.2, [0, 0, -35]]])]
    write(CLIPS + "/target_fail", {"loop": False, "length": 0.6, "tracks": shake})
    write(CLIPS + "/trapdoor_open", {"loop": False, "length": 0.45, "tracks": lever + [
        track("Hinge", "rotation", [[0, [0, 0, 0]], [0.3, [0, 0, -100]], [0.38, [0, 0, -86]], [0.45, [0, 0, -92]]]),
        track("Hinge/SceneryDoor", "BoxCollider2D.enabled", [[0, True], [0.08, False]], "step")]})
    write(CLIPS + "/bars_raise", {"loop": False, "length": 0.4, "tracks": lever + [
        track("Bars", "active", [[0, True]], "step"),
        track("Bars", "position", [[0, [0, -1.6, 0]], [0.3, [0, 0.1, 0]], [0.4, [0, 0, 0]]])]})
    write(CLIPS + "/bridge_extend", {"loop": False, "length": 0.4, "tracks": lever + [
        track("Bridge", "active", [[0, True]], "step"),
        track("Bridge", "scale", [[0, [0.05, 1, 1]], [0.3, [1.05, 1, 1]], [0.4, [1, 1, 1]]])]})
    for name, success in [("trapdoor", "trapdoor_open"), ("bars", "bars_raise"), ("bridge", "bridge_extend")]:
        write(CLIPS + "/" + name, {"layers": [{"name": "Base", "default": "Idle", "states": [
            {"name": "Idle", "clip": CLIPS + "/target_idle"},
            {"name": "Success", "clip": CLIPS + "/" + success},
            {"name": "Fail", "clip": CLIPS + "/target_fail"}]}]})
    write(CLIPS + "/target_idle", {"loop": True, "length": 1.6, "tracks": [
        track("Post/Lamp", "scale", [[0, [1, 1, 1]], [0.8, [1.15, 1.15, 1.15]], [1.6, [1, 1, 1]]])]})


# --- props and hazards -----------------------------------------------------------------------------

WOOD, WOOD_DARK, PAINT_RED, TIN = "#C8925A", "#8A5A34", "#D8452F", "#B8C0C8"


def block():
    # Terrain: a painted wooden block; stages set its size on both the collider and the visual.
    write(PIECES + "/block", node("SceneryBlock", layer=LAYER_PROPS, components=[
        {"type": "BoxCollider2D", "size": [1, 1], "friction": 0.6}], children=[
        node("Visual", components=[mesh("box", [1, 1, 1.6], WOOD, 0.06)])]))


def hazards():
    cones = [node("Spike %d" % i, position=[-0.375 + 0.25 * i, 0.22, 0], components=[
        mesh("cone", [0.22, 0.44, 0.22], TIN)]) for i in range(4)]
    # Spikes sit on a pinned body so that even the visitor, which has no body of its own, feels them.
    write(PIECES + "/spikes", node("Spikes", layer=LAYER_HAZARDS, components=[
        {"type": "Rigidbody2D", "freezePositionX": True, "freezePositionY": True, "freezeRotation": True,
         "gravityScale": 0},
        {"type": "BoxCollider2D", "size": [1.0, 0.4], "offset": [0, 0.2]}], children=[
        node("Base", position=[0, 0.03, 0], components=[mesh("box", [1.0, 0.06, 0.9], "#5A5F66", 0.02)])] + cones))
    write(PIECES + "/flame", node("Flame", layer=LAYER_HAZARDS, components=[
        {"type": "BoxCollider2D", "size": [0.9, 0.7], "offset": [0, 0.35]}, {"type": "HitEffectByName"}],
        children=[node("Brazier", position=[0, 0.15, 0], components=[mesh("cylinder", [0.9, 0.3, 0.9], "#4A4A52", 0.04)]),
                  node("Glow", position=[0, 0.45, 0], components=[mesh("sphere", [0.55, 0.5, 0.55], "#FF8A2A")])]))
    write(PIECES + "/boulder", node("Boulder", layer=LAYER_HAZARDS, components=[
        {"type": "Rigidbody2D", "mass": 6, "angularDrag": 0.2},
        {"type": "CircleCollider2D", "radius": 0.45, "friction": 0.6}], children=[
        node("Stone", components=[mesh("sphere", [0.9, 0.9, 0.9], "#7D7468")]),
        node("Band", rotation=[90, 0, 0], components=[mesh("torus", [0.95, 0.12, 0.95], "#5E564C")])]))
    write(PIECES + "/sand_grain", node("Sand", layer=LAYER_HAZARDS, components=[
        {"type": "Rigidbody2D", "mass": 0.05, "linearDrag": 0.2},
        {"type": "CircleCollider2D", "radius": 0.11, "friction": 0.3},
        {"type": "ShatterableProp", "brokenColor": "#BFE6F2"}], children=[
        node("Grain", components=[mesh("sphere", [0.22, 0.22, 0.22], "#E0B85C")])]))
    write(PIECES + "/sand_heap", node("SandHeap", components=[
        {"type": "DebrisBurstSpawner", "prefab": PIECES + "/sand_grain", "count": 36}]))
    write(PIECES + "/bubble", node("Bubble", layer=LAYER_PROPS, components=[
        {"type": "Rigidbody2D", "mass": 0.3, "gravityScale": 0.6},
        {"type": "CircleCollider2D", "radius": 0.32, "bounciness": 0.4},
        {"type": "ContactBurstActor"}], children=[
        node("Film", components=[mesh("sphere", [0.64, 0.64, 0.64], "#BFE6FFB0")]),
        node("Shine", position=[-0.12, 0.14, -0.26], components=[mesh("sphere", [0.12, 0.12, 0.06], "#FFFFFF")])]))
    write(PIECES + "/crate", node("Crate", layer=LAYER_PROPS, components=[
        {"type": "Rigidbody2D", "mass": 2},
        {"type": "BoxCollider2D", "size": [0.9, 0.9], "offset": [0, 0.45], "friction": 0.8},
        {"type": "AnimationQueue", "target": "Box"}, {"type": "BreakableProp"}], children=[
        node("Box", components=[{"type": "Animator", "controller": CLIPS + "/prop"}], children=[
            node("Rig", children=[node("Shell", position=[0, 0.45, 0], components=[
                mesh("box", [0.9, 0.9, 0.9], WOOD_DARK, 0.05)]),
                node("Slat", position=[0, 0.45, -0.46], rotation=[0, 0, 45], components=[
                    mesh("box", [1.1, 0.12, 0.04], WOOD)])])])]))
    write(PIECES + "/paper_wall", node("PaperWall", layer=LAYER_PROPS, components=[
        {"type": "BoxCollider2D", "size": [0.3, 2.0], "offset": [0, 1.0]}, {"type": "TouchDestructible"}],
        children=[node("Screen", position=[0, 1.0, 0], components=[mesh("box", [0.2, 2.0, 1.2], "#F4E9D2", 0.03)]),
                  node("Frame", position=[0, 2.0, 0], components=[mesh("box", [0.3, 0.1, 1.3], WOOD_DARK, 0.02)])]))
    write(PIECES + "/cushion", node("Cushion", layer=LAYER_PROPS, components=[
        {"type": "BoxCollider2D", "size": [0.8, 0.3], "offset": [0, 0.15]},
        {"type": "AnimationQueue", "target": "Soft"}, {"type": "PickupProp"}], children=[
        node("Soft", components=[{"type": "Animator", "controller": CLIPS + "/prop"}], children=[
            node("Rig", children=[node("Pad", position=[0, 0.15, 0], components=[
                mesh("box", [0.8, 0.3, 0.8], "#C84A7A", 0.12)])])])]))
    write(PIECES + "/dart", node("Dart", layer=LAYER_HAZARDS, components=[
        {"type": "Rigidbody2D", "bodyType": "kinematic"},
        {"type": "BoxCollider2D", "size": [0.5, 0.12]}, {"type": "DriftingHazard"}], children=[
        node("Shaft", rotation=[0, 0, 90], components=[mesh("cylinder", [0.06, 0.5, 0.06], WOOD)]),
        node("Tip", position=[-0.3, 0, 0], rotation=[0, 0, 90], components=[mesh("cone", [0.12, 0.16, 0.12], TIN)]),
        node("Unseen", layer=LAYER_TRIGGERS, components=[{"type": "BoxCollider2D", "isTrigger": True,
                                                          "size": [0.55, 0.16]}])]))
    write(PIECES + "/launcher", node("Launcher", layer=LAYER_PROPS, components=[
        {"type": "Rigidbody2D", "mass": 3},
        {"type": "BoxCollider2D", "size": [0.8, 0.9], "offset": [0, 0.45], "friction": 0.9},
        {"type": "AnimationQueue", "target": "Body"},
        {"type": "PhysicsSpawnerPiece", "spawnPrefab": PIECES + "/dart", "spawnMarker": "Muzzle"}], children=[
        node("Body", components=[{"type": "Animator", "controller": CLIPS + "/prop"}], children=[
            node("Rig", children=[
                node("Stand", position=[0, 0.3, 0], components=[mesh("box", [0.8, 0.6, 0.7], PAINT_RED, 0.08)]),
                node("Barrel", position=[-0.35, 0.75, 0], rotation=[0, 0, 90],
                     components=[mesh("cylinder", [0.3, 0.6, 0.3], "#3A3A42", 0.03)])])]),
        node("Muzzle", position=[-0.9, 1.2, 0])]))
    prop_states = [("Stand", CLIPS + "/prop_idle"), ("Break", CLIPS + "/prop_break"), ("Picked", CLIPS + "/prop_break")]
    write(CLIPS + "/prop", {"layers": [{"name": "Base", "default": "Stand", "states": [
        {"name": n, "clip": c} for n, c in prop_states]}]})
    write(CLIPS + "/prop_idle", {"loop": True, "length": 2.0, "tracks": [
        track("Rig", "scale", [[0, [1, 1, 1]], [1.0, [1.02, 0.98, 1.02]], [2.0, [1, 1, 1]]])]})
    write(CLIPS + "/prop_break", {"loop": False, "length": 0.5, "tracks": [
        track("Rig", "scale", [[0, [1, 1, 1]], [0.15, [1.2, 0.7, 1.2]], [0.5, [0.01, 0.01, 0.01]]]),
        track("Rig", "rotation", [[0, [0, 0, 0]], [0.5, [0, 0, 40]]])]})


def target_post(lamp):
    return node("Post", position=[0, 0, 0.9], children=[
        node("Pole", position=[0, 0.45, 0], components=[mesh("cylinder", [0.12, 0.9, 0.12], WOOD_DARK, 0.02)]),
        node("Lamp", position=[0, 1.0, 0], components=[mesh("sphere", [0.3, 0.3, 0.3], lamp)]),
        node("Lever", position=[0, 0.6, -0.1], rotation=[0, 0, 35], children=[
            node("Stick", position=[0, 0.2, 0], components=[mesh("cylinder", [0.06, 0.4, 0.06], TIN)]),
            node("Knob", position=[0, 0.42, 0], components=[mesh("sphere", [0.14, 0.14, 0.14], PAINT_RED)])])])


def target(name, controller, children, probe_at, probe_size, lamp):
    """A tally target: the clickable Unseen button, the success probe and the post with its lamp,
    all beside whatever the clip moves."""
    return node("Target", components=[
        {"type": "Animator", "controller": CLIPS + "/" + controller},
        {"type": "TallyTarget", "successProbe": "Probe", "button": "Unseen", "animatorA": ".",
         "effectParent": "Post/Lamp", "anchor": "Post/Lamp"}], children=children + [
        target_post(lamp),
        node("Unseen", layer=LAYER_TRIGGERS, position=[0, 0.6, 0],
             components=[{"type": "BoxCollider2D", "isTrigger": True, "size": [1.4, 1.6]},
                         {"type": "MenuButtonTarget"}]),
        node("Probe", layer=LAYER_TRIGGERS, position=probe_at,
             components=[{"type": "BoxCollider2D", "isTrigger": True, "size": probe_size},
                         {"type": "ContactFlagProbe"}])])


def targets():
    # Trap door: a slab of floor 2 wide on a hinge at its left end; it always opens.
    write(PIECES + "/trapdoor", target("TrapDoor", "trapdoor", [
        node("Hinge", position=[-1.0, 0, 0], children=[
            node("SceneryDoor", position=[1.0, -0.15, 0], layer=LAYER_PROPS, components=[
                {"type": "BoxCollider2D", "size": [2.0, 0.3]}], children=[
                node("Slab", components=[mesh("box", [2.0, 0.3, 1.5], "#A8743F", 0.04)]),
                node("Stripe", position=[0, 0.16, -0.3], components=[mesh("box", [1.8, 0.02, 0.2], "#F4D03F")])])])],
        [0, -0.15, 0], [0.2, 0.1], "#F4D03F"))
    # Bars rise out of the floor to hold walkers back; they cannot rise through someone.
    write(PIECES + "/bars", target("Bars", "bars", [
        node("Bars", active=False, layer=LAYER_PROPS, children=[
            node("SceneryBars", position=[0, 0.8, 0], layer=LAYER_PROPS,
                 components=[{"type": "BoxCollider2D", "size": [0.4, 1.6]}]),
            node("Rail", position=[0, 1.6, 0], components=[mesh("box", [0.5, 0.12, 1.0], "#3A3A42", 0.03)])] + [
            node("Bar %d" % i, position=[0, 0.8, -0.36 + 0.24 * i], components=[
                mesh("cylinder", [0.1, 1.6, 0.1], TIN, 0.02)]) for i in range(4)])],
        [0, 0.8, 0], [0.5, 1.5], "#3FB8C2"))
    # A bridge of 2 slides out over a gap; it cannot slide out through someone.
    write(PIECES + "/bridge", target("Bridge", "bridge", [
        node("Bridge", active=False, children=[
            node("SceneryBridge", position=[0, -0.15, 0], layer=LAYER_PROPS,
                 components=[{"type": "BoxCollider2D", "size": [2.0, 0.3]}], children=[
                node("Planks", components=[mesh("box", [2.0, 0.26, 1.4], "#D8A86A", 0.05)])])])],
        [0, -0.15, 0], [1.9, 0.3], "#7AD84A"))


def setting():
    wall = [node("Board %d" % i, position=[-13 + 2.6 * i, 5, 4], components=[
        mesh("box", [2.5, 16, 0.4], "#B07A48" if i % 2 else "#A46E40", 0.04)]) for i in range(11)]
    shelf = [node("Shelf", position=[0, 8.4, 3.2], components=[mesh("box", [26, 0.25, 1.4], WOOD_DARK, 0.05)])]
    jars = [node("Jar %d" % i, position=[-10 + 4.3 * i, 9.05, 3.0], components=[
        mesh("cylinder", [0.8, 1.1, 0.8], c, 0.1)]) for i, c in enumerate(
        ["#D8452FC0", "#3FB8C2C0", "#F4D03FC0", "#7AD84AC0", "#7A3FC2C0", "#F28C28C0"])]
    write(PIECES + "/setting", node("Setting", components=[{"type": "RenderSettings"}], children=[
        node("Camera", position=[0, 3.6, -14.5], rotation=[4, 0, 0], components=[
            {"type": "Camera", "fieldOfView": 42, "main": True, "clear": "color", "background": "#3A2A20",
             "farClip": 80}, {"type": "StageCameraRig"}]),
        node("Key light", rotation=[48, -28, 0], components=[
            {"type": "Light", "color": "#FFE2B8", "intensity": 1.2, "shadowSoftness": 2.0}]),
        node("Fill light", rotation=[18, 55, 0], components=[
            {"type": "Light", "role": "fill", "color": "#8FA3D8", "intensity": 0.45}]),
        node("Backdrop", children=wall + shelf + jars + [
            node("Table", position=[0, -1.75, 0], components=[mesh("box", [30, 1.0, 8], "#6A4428", 0.06)])])]))


def marker():
    write(PIECES + "/marker", node("SelectionMarker", components=[
        {"type": "RectTransform"}, {"type": "Canvas", "mode": "overlay", "sortOrder": 5},
        {"type": "WorldToCanvasMarker", "display": "Display"}], children=[
        node("Display", components=[{"type": "RectTransform", "sizeDelta": [120, 120]}], children=[
            node("Ring", components=[{"type": "RectTransform", "sizeDelta": [120, 120]},
                                     {"type": "Image", "sprite": "art/ui/focus_ring", "imageType": "sliced",
                                      "color": "#FFE14A", "raycastTarget": False}]),
            node("Arrow", components=[{"type": "RectTransform", "anchoredPosition": [0, 96], "sizeDelta": [56, 56]},
                                      {"type": "Image", "sprite": "art/ui/dot", "color": "#FFE14A",
                                       "raycastTarget": False}])])]))
    write(PIECES + "/banner", node("StartBanner", components=[
        {"type": "RectTransform"}, {"type": "Canvas", "mode": "overlay", "sortOrder": 6},
        {"type": "StageStartBanner", "seconds": 2.4}], children=[
        node("Text", components=[{"type": "RectTransform", "anchoredPosition": [0, 300], "sizeDelta": [1400, 120]},
                                 {"type": "Text", "font": "heading", "fontSize": 64, "color": "#FFF4D6",
                                  "alignX": "center", "alignY": "middle", "literal": True, "text": ""}])]))


def all_pieces():
    figures()
    clips()
    block()
    hazards()
    targets()
    setting()
    marker()


def burst():
    """The burst stage: a spawner on a tabletop; its pieces are little wind-up figures."""
    b, t, l, h = LOOKS["friend"]
    rig = figure_rig(b, t, l, h, scale=0.4)
    write("prefabs/stages/burst/piece", node("Piece", components=[
        {"type": "Rigidbody", "mass": 0.2, "useGravity": False},
        {"type": "SphereCollider", "radius": 0.25},
        {"type": "Animator", "controller": CLIPS + "/figure"},
        {"type": "AnimationQueue"}, {"type": "HomingScatterPiece"}], children=[rig]))
    write("prefabs/stages/burst/stage", node("BurstStage", components=[{"type": "RenderSettings"}], children=[
        node("Camera", position=[0, 19, -10.5], rotation=[62, 0, 0], components=[
            {"type": "Camera", "fieldOfView": 42, "main": True, "clear": "color", "background": "#3A2A20",
             "farClip": 80}, {"type": "StageCameraRig"}]),
        node("Key light", rotation=[58, -28, 0], components=[
            {"type": "Light", "color": "#FFE2B8", "intensity": 1.2, "shadowSoftness": 2.0}]),
        node("Fill light", rotation=[18, 55, 0], components=[
            {"type": "Light", "role": "fill", "color": "#8FA3D8", "intensity": 0.45}]),
        node("Table", position=[0, -0.5, 0], components=[mesh("box", [26, 1.0, 18], "#8A5A34", 0.08)]),
        node("props", position=[0, 0, 0], components=[{"type": "ButtonBurstSpawner"}], children=[
            node("Key", position=[0, 0.5, 0], components=[mesh("cylinder", [0.8, 1.0, 0.8], "#D9B44A", 0.1)]),
            node("Top", position=[0, 1.1, 0], components=[mesh("sphere", [0.6, 0.6, 0.6], "#D8452F")])]),
        node("Scatter", position=[4, 0.2, 3], components=[
            {"type": "SpiralScatterSpawner", "prefab": PIECES + "/crate", "count": 0}])]))


_all = all_pieces


def all_pieces():  # noqa: F811
    _all()
    burst()


# --- effects -------------------------------------------------------------------------------------

def burst_effect(name, colours, count=14, speed=(1.2, 2.2), life=(0.35, 0.6), size=(0.12, 0.22), gravity=0.2,
                 radius=0.35, duration=0.6, rate=0, looping=False, shape="circle"):
    ps = {"type": "ParticleSystem", "looping": looping, "duration": duration, "rateOverTime": rate,
          "simulationSpace": "world", "texture": "art/ui/dot", "maxParticles": max(40, count * 3),
          "shape": shape, "radius": radius, "shapeRotation": [90, 0, 0], "startSpeed": list(speed),
          "startLifetime": list(life), "startSize": list(size), "startColor": list(colours),
          "colorOverLifetime": [[0, "#FFFFFF"], [0.7, "#FFFFFF"], [1, "#FFFFFF00"]],
          "sizeOverLifetime": [[0, 1], [1, 0.2]], "gravityModifier": gravity}
    if count:
        ps["bursts"] = [{"time": 0, "count": count}]
    return node(name, components=[ps])


EFFECTS = {
    "dust": (["#E8D2AE", "#C9A27A"], {}),
    "dart_hit": (["#FFFFFF", "#B8C0C8"], {"count": 10, "speed": (2, 3.5)}),
    "sand_hit": (["#E0B85C", "#C89A3A"], {"count": 18, "gravity": 0.8}),
    "flame_hit": (["#FF8A2A", "#FFD04A"], {"count": 22, "speed": (1.5, 3), "gravity": -0.4}),
    "catch": (["#FFD04A", "#FFFFFF"], {"count": 16, "speed": (2, 3)}),
    "catch_long": (["#B07AF2", "#FFFFFF"], {"count": 24, "speed": (2, 3.5)}),
    "pair_hearts": (["#F26AA8", "#FFB0D0"], {"count": 12, "gravity": -0.3, "speed": (0.8, 1.6)}),
    "target_ok": (["#7AD84A", "#FFFFFF"], {"count": 16, "gravity": -0.1}),
    "target_no": (["#D8452F", "#5A5F66"], {"count": 12, "gravity": 0.6}),
    "crumble": (["#A8743F", "#C8925A"], {"count": 20, "gravity": 1.0, "speed": (1.5, 3)}),
    "friend_glow": (["#FFE9A8", "#FFFFFF"], {"count": 8, "gravity": -0.2, "speed": (0.3, 0.8)}),
    "friend_glow_warm": (["#FFC07A", "#FFFFFF"], {"count": 8, "gravity": -0.2, "speed": (0.3, 0.8)}),
    "friend_glow_cool": (["#9AE6F2", "#FFFFFF"], {"count": 8, "gravity": -0.2, "speed": (0.3, 0.8)}),
    "friend_hit": (["#FFE9A8", "#5A5F66"], {"count": 18, "gravity": 0.5}),
    "friend_hit_warm": (["#FFC07A", "#5A5F66"], {"count": 18, "gravity": 0.5}),
    "friend_hit_cool": (["#9AE6F2", "#5A5F66"], {"count": 18, "gravity": 0.5}),
    "spark": (["#FFF2A8", "#FFFFFF"], {"count": 8, "speed": (2.5, 4), "size": (0.06, 0.12)}),
    "bubble_bump": (["#BFE6FF", "#FFFFFF"], {"count": 8, "speed": (1, 2)}),
    "sand_pop": (["#BFE6F2", "#FFFFFF"], {"count": 10, "speed": (1, 2.5)}),
    "pickup": (["#C84A7A", "#FFFFFF"], {"count": 12}),
    "flame_idle": (["#FF8A2A", "#FFD04A"], {"count": 0, "rate": 14, "looping": True, "duration": 1.0,
                                            "gravity": -0.5, "speed": (0.4, 1.0), "radius": 0.25}),
}


def effects():
    entries = []
    for name, (colours, opts) in EFFECTS.items():
        key = "effects/walkers/" + name
        e = burst_effect("walkers." + name, colours, **opts)
        if name == "flame_idle":
            e["position"] = [0, 0.6, 0]
        write(key, e)
        entries.append({"name": "walkers." + name, "prefab": key})
    # The library lists the board's effects and these, one a line.
    path = os.path.join(CONTENT, "effects/library.json")
    with open(path, encoding="utf-8") as f:
        library = json.load(f)
    kept = [e for e in library["entries"] if not e["name"].startswith("walkers.")]
    lines = ",\n".join("  " + json.dumps(e) for e in kept + entries)
    with open(path, "w", encoding="utf-8") as f:
        f.write('{"entries": [\n' + lines + "\n]}\n")


_all2 = all_pieces


def all_pieces():  # noqa: F811
    _all2()
    effects()


# --- parcels --------------------------------------------------------------------------------------

def parcels():
    """Parcels: wrapped boxes that stop anyone walking into them and hide what stands behind them,
    and flat parcels that plug a gap in the floor. Sand carries either off: its collider goes, and
    what stood on or behind it is free."""
    paper, string = "#D9B27C", "#8A3A2A"
    write(PIECES + "/parcel", node("Parcel", layer=LAYER_PROPS, components=[
        {"type": "BoxCollider2D", "size": [0.9, 1.1], "offset": [0, 0.55], "friction": 0.6},
        {"type": "AnimationQueue", "target": "Wrap"}, {"type": "PickupProp"}], children=[
        node("Wrap", components=[{"type": "Animator", "controller": CLIPS + "/prop"}], children=[
            node("Rig", children=[
                node("Box", position=[0, 0.55, 0], components=[mesh("box", [0.9, 1.1, 0.9], paper, 0.04)]),
                node("String", position=[0, 0.55, -0.01], components=[mesh("box", [0.12, 1.12, 0.92], string)]),
                node("Band", position=[0, 0.55, 0], components=[mesh("box", [0.92, 0.12, 0.92], string)]),
                node("Bow", position=[0, 1.15, 0], rotation=[90, 0, 0],
                     components=[mesh("torus", [0.34, 0.1, 0.34], string)])])])]))
    # The plug sits in a gap of 1 with its top flush with the floor; stages set its width.
    write(PIECES + "/plug", node("ParcelFlat", layer=LAYER_PROPS, components=[
        {"type": "BoxCollider2D", "size": [1.0, 0.3], "offset": [0, -0.15], "friction": 0.6},
        {"type": "AnimationQueue", "target": "Wrap"}, {"type": "PickupProp"}], children=[
        node("Wrap", components=[{"type": "Animator", "controller": CLIPS + "/prop"}], children=[
            node("Rig", children=[
                node("Slab", position=[0, -0.15, 0], components=[mesh("box", [1.0, 0.3, 1.4], paper, 0.04)]),
                node("String", position=[0, -0.15, -0.01], components=[mesh("box", [1.02, 0.08, 1.42], string)])])])]))


_all3 = all_pieces


def all_pieces():  # noqa: F811
    _all3()
    parcels()


def side_bridges():
    """Bridges worked from a post beside the gap rather than over it, so that a trap door and a
    bridge can serve the same gap: `bridge_left` stands left of its gap, `bridge_right` right of it."""
    for name, dx in [("bridge_left", 1.6), ("bridge_right", -1.6)]:
        write(PIECES + "/" + name, target("Bridge", "bridge", [
            node("Bridge", active=False, position=[dx, 0, 0], children=[
                node("SceneryBridge", position=[0, -0.15, 0], layer=LAYER_PROPS,
                     components=[{"type": "BoxCollider2D", "size": [2.0, 0.3]}], children=[
                    node("Planks", components=[mesh("box", [2.0, 0.26, 1.4], "#D8A86A", 0.05)])])])],
            [dx, -0.15, 0], [1.9, 0.3], "#7AD84A"))


_all4 = all_pieces


def all_pieces():  # noqa: F811
    _all4()
    side_bridges()


def clear_bars():
    """Bars whose success probe the walkers' own probes look through, so that bars still down do not
    stop anyone walking past them."""
    write(PIECES + "/bars_clear", target("Bars", "bars", [
        node("Bars", active=False, layer=LAYER_PROPS, children=[
            node("SceneryBars", position=[0, 0.8, 0], layer=LAYER_PROPS,
                 components=[{"type": "BoxCollider2D", "size": [0.4, 1.6]}]),
            node("Rail", position=[0, 1.6, 0], components=[mesh("box", [0.5, 0.12, 1.0], "#3A3A42", 0.03)])] + [
            node("Bar %d" % i, position=[0, 0.8, -0.36 + 0.24 * i], components=[
                mesh("cylinder", [0.1, 1.6, 0.1], TIN, 0.02)]) for i in range(4)])],
        [0, 0.8, 0], [0.5, 1.5], "#3FB8C2"))
    for name in ("bars_clear", "bridge_left", "bridge_right"):
        see_through(name, name)
    see_through("trapdoor", "trapdoor_clear")


def see_through(piece, out):
    """A copy of a target whose success probe other probes look through (a probe is a trigger, and
    triggers see each other): a trap door and a bridge over the same gap then do not spoil each
    other's test."""
    with open(os.path.join(CONTENT, PIECES + "/" + piece + ".json"), encoding="utf-8") as f:
        data = json.load(f)
    for c in data["children"]:
        if c["name"] == "Probe":
            c["name"] = "SceneryProbe"
    for c in data["components"]:
        if c["type"] == "TallyTarget":
            c["successProbe"] = "SceneryProbe"
    write(PIECES + "/" + out, data)


_all5 = all_pieces


def all_pieces():  # noqa: F811
    _all5()
    clear_bars()
