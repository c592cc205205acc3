"""Writes content/Galleries/Switches.json: every lever, plate and device they drive, labelled, on one floor.
Open it with `rollbound --scene Galleries/Switches`."""
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fmt import dumps
from levelgen import Level

CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content"))

def controls():
    """The game's own controls canvas (with the use button), as the main scene has it."""
    with open(os.path.join(CONTENT, "Scenes", "Main.json")) as f:
        main = json.load(f)
    return next(c for c in main["children"] if c.get("name") == "Controls")

def pair(g, x, switch, make_door, text):
    """A switch at x driving a door 4 further on; a plate gets a box to hold it down."""
    device = make_door(x + 4, 0)
    if switch == "lever":
        g.lever(x, 0, [device])
    else:
        g.woodbox(x - 2, 0)
        g.plate(x + 0.5, 0, [device])
    g.label(x + 2 if switch == "lever" else x + 1, 5.5, text)

def build():
    g = Level(0, (-6, -4), (66, 10))
    g.ground([[-6, 0], [66, 0]])
    g.block(-6.5, 8, 1, 9, name="WallLeft")
    g.block(66.5, 8, 1, 9, name="WallRight")

    for x, switch, door, text in [(2, "lever", g.slide_door, "lever + sliding door"),
                                  (12, "plate", g.slide_door, "plate + sliding door (push the box on)"),
                                  (22, "lever", g.leaf_door, "lever + two-leaf door"),
                                  (32, "plate", g.leaf_door, "plate + two-leaf door")]:
        pair(g, x, switch, door, text)

    g.slide_door(40, 0, duration=2.5, auto=True, loop=-1)
    g.label(40, 7.2, "self-moving door")

    slider = g.slider(50, 2.2, remote=True)
    g.lever(45, 0, [slider])
    g.label(48, 5.5, "lever + slider")

    g.slider(59, 2.2)
    g.label(59, 5.5, "self-driven slider")
    return g

def scene(g):
    camera = {"name": "Camera", "tag": "MainCamera", "position": [0, 2, -10], "components": [
        {"type": "Camera", "orthographicSize": 6, "backgroundColor": "#8fd3f4"},
        {"type": "FollowCamera", "_target": "../Ball", "_offset": [2, 1.5], "_smoothing": 5}]}
    return {"name": "Switches", "children": [
        camera,
        controls(),
        {"template": "Sound/SoundManager"},
        {"template": "Ball", "name": "Ball", "position": [-3, 0.6, 0]},
        {"name": "Devices", "children": g.children},
    ]}

if __name__ == "__main__":
    out = os.path.join(CONTENT, "Galleries", "Switches.json")
    with open(out, "w") as f:
        f.write(dumps(scene(build())) + "\n")
    print(out)
