"""Writes content/Editor/Palette.json: what the in-game level editor can place, drawn from the
same terrain styles, props and element placements the layouts use (levelgen.py, themes.py).
Run after changing either:  python3 tools/levels/editor_palette.py"""
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fmt import dumps
import levelgen, themes

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Editor", "Palette.json"))

def placed(make):
    """The object a levelgen call adds at (0, 0), without its numbered name."""
    lv = levelgen.Level(1, (-6, -4), (20, 10))
    make(lv)
    o = lv.children[-1]
    o.pop("name", None)
    return o

def entry(group, label, make):
    o = placed(make)
    e = {"group": group, "label": label, "object": o}
    return e

def template(group, label, path, lift=0.0, **extra):
    o = {"template": path, "position": [0, round(lift, 3), 0]}
    o.update(extra)
    return {"group": group, "label": label, "object": o}

ENTRIES = [
    # collectibles
    entry("collect", "Coin", lambda l: l.coin(0, 0.6)),
    entry("collect", "Star", lambda l: l.star(0, 0.8)),
    entry("collect", "Heart", lambda l: l.heart(0, 0.6)),
    template("collect", "Life", "Elements/Life", 0.6),
    template("collect", "Magnet", "Elements/Magnet", 0.6),
    # hazards
    entry("hazard", "Spike", lambda l: l.spikes(0, 0, 1)),
    entry("hazard", "Pit", lambda l: l.pit(-2, 2, -1)),
    entry("hazard", "Water", lambda l: l.water(-3, 3, 0)),
    entry("hazard", "Icicle", lambda l: l.icicle(0, 4)),
    entry("hazard", "Cannon", lambda l: l.cannon(0, 0)),
    # enemies
    entry("enemy", "Enemy", lambda l: l.enemy(0, 0, "free")),
    entry("enemy", "Patrol", lambda l: l.enemy(0, 0, "patrol", -3, 3)),
    # switches and their devices
    entry("switch", "Lever", lambda l: l.lever(0, 0, [])),
    entry("switch", "Plate", lambda l: l.plate(0, 0, [])),
    entry("switch", "SlideDoor", lambda l: l.slide_door(0, 0)),
    entry("switch", "LeafDoor", lambda l: l.leaf_door(0, 0)),
    entry("switch", "Slider", lambda l: l.slider(0, 1, remote=True)),
    # platforms and movers
    entry("platform", "DropPlatform", lambda l: l.drop_platform(0, 1)),
    entry("platform", "CrumblePlatform", lambda l: l.drop_platform(0, 1, True)),
    entry("platform", "MovingPlatform", lambda l: l.slider(0, 1)),
    entry("platform", "Lift", lambda l: l.lift(0, 0)),
    entry("platform", "Teleport", lambda l: l.teleport(0, 0, 6, 0)),
    entry("platform", "Spring", lambda l: l.spring(0, 0)),
    entry("platform", "WheelCart", lambda l: l.cart(0, 0, -4, 4)),
    entry("platform", "BridgeRoller", lambda l: l.bridge_roller(0, 0)),
    entry("platform", "WoodBox", lambda l: l.woodbox(0, 0)),
    # keys and locks
    entry("lock", "Key", lambda l: l.key(0, 0.8)),
    entry("lock", "BoxLock", lambda l: l.box_lock(0, 0)),
    entry("lock", "Chest", lambda l: l.chest(0, 0)),
    entry("lock", "DoorLock", lambda l: l.door_lock(0, 0)),
    entry("lock", "GoalKey", lambda l: l.goal_key(0, 0.8)),
    # joints and ropes
    entry("joint", "Rope", lambda l: l.rope(0, 4)),
    entry("joint", "RopeBox", lambda l: l.rope_box(0, 5)),
    entry("joint", "RopePlatform", lambda l: l.rope_platform(0, 4)),
    entry("joint", "HingeGate", lambda l: l.hinge_gate(0, 2)),
    entry("joint", "Cutter", lambda l: l.cutter()),
    # flow
    entry("flow", "Checkpoint", lambda l: l.checkpoint(0, 0)),
    entry("flow", "Goal", lambda l: l.goal(0, 0)),
    entry("flow", "GoalDoor", lambda l: l.door(0, 0)),
    entry("flow", "LockedGoalDoor", lambda l: l.door(0, 0, locked=True)),
]
for kind in ("tree", "bush", "rock", "arrow"):
    ENTRIES.append(entry("prop", kind.capitalize(), lambda l, k=kind: getattr(l, k)(0, 0)))
for kind in sorted(themes.PROPS):
    ENTRIES.append(entry("prop", "".join(w.capitalize() for w in kind.split("_")), lambda l, k=kind: l.prop(k, 0, 0)))

TERRAIN = ["Ground", "Block", "Slope", "Curve"]

def main():
    for e in ENTRIES:
        e["object"]["position"] = e["object"].get("position", [0, 0, 0])
    doc = {"styles": {k: {"body": v[0], "band": v[1], "highlight": v[2], "outline": v[3]}
                      for k, v in levelgen.STYLES.items()},
           "worldStyles": {str(k): v for k, v in themes.WORLD_SURFACE.items()},
           "terrain": TERRAIN, "entries": ENTRIES}
    with open(OUT, "w") as f:
        f.write(dumps(doc) + "\n")

if __name__ == "__main__":
    main()
