"""Writes content/Galleries/Devices.json: every switch, door, slider, hinge, cart, rope and motion
effect on one floor, labelled and wired, from the start on the left to the goal on the right.
Open it with `rollbound --scene Galleries/Devices`; drag the mouse or a finger across a rope to cut it."""
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fmt import dumps
from levelgen import Level, r

CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content"))
START_X, GOAL_X = -3, 88

def controls():
    """The game's own controls canvas (with the use button), as the main scene has it."""
    with open(os.path.join(CONTENT, "Scenes", "Main.json")) as f:
        main = json.load(f)
    return next(c for c in main["children"] if c.get("name") == "Controls")

ROPE_TOP = 6.2  # hooks hang from here; what they hold clears the ball rolling under

def pair(g, x, switch, make_door, text):
    """A switch at x driving a door 4 further on. A plate has its weight hung over it on a
    rope (a box, or a platform on two), so cutting drops it on and holds the door open."""
    device = make_door(x + 4, 0)
    if switch == "lever":
        g.lever(x, 0, [device])
    else:
        g.plate(x + 0.5, 0, [device])
        if switch == "plate+box":
            g.rope_box(x + 0.5, ROPE_TOP, length=3.6)  # a short drop lands it square
        else:
            g.rope_platform(x + 0.5, ROPE_TOP)
    g.label(x + 2, 7.2 if switch != "lever" else 5.5, text)

def switches(g):
    """Levers and plates before each door kind, a self-moving door and both sliders: x -6 to 62."""
    for x, switch, door, text in [(2, "lever", g.slide_door, "lever + sliding door"),
                                  (12, "plate+box", g.slide_door, "plate + sliding door: cut the rope"),
                                  (22, "lever", g.leaf_door, "lever + two-leaf door"),
                                  (32, "plate+platform", g.leaf_door, "plate + two-leaf door: cut both ropes")]:
        pair(g, x, switch, door, text)
    g.slide_door(40, 0, duration=2.5, auto=True, loop=-1)
    g.label(40, 7.2, "self-moving door")
    slider = g.slider(50, 2.2, remote=True)
    g.lever(45, 0, [slider])
    g.label(48, 5.5, "lever + slider")
    g.slider(59, 2.2)
    g.label(59, 5.5, "self-driven slider")

def joints(g):
    """A coupled hinge and a cart on a shelf over the floor: x 62 to 82."""
    g.hinge_gate(66, 5.2, crank_motor=-40)
    g.label(67, 7.2, "coupled hinges: the crank opens the gate")
    g.block(76, 4.2, 9, 0.5, name="CartShelf")
    g.cart(76, 4.2, 73, 79)
    g.label(76, 6.4, "a cart that turns past its ends")

def motion_effects(g):
    """A spinning coin at the start, a turning glow behind the goal, a rocking sign by the first rope."""
    g.extra({"name": "SpinCoin", "position": [START_X, 4.2, 0], "scale": [1.6, 1.6, 1], "components": [
        {"type": "SpriteRenderer", "_sprite": "Sprites/coin", "_sortingOrder": 2},
        {"type": "Rotate"}]})
    g.extra({"name": "GoalGlow", "position": [GOAL_X, 1.1, 0], "components": [
        {"type": "SpriteRenderer", "_sortingOrder": -1, "_shapes": [
            {"type": "star", "points": 10, "radius": 2.2, "innerRatio": 0.3, "fill": "#fff59d66"}]},
        {"type": "RotateEffect", "_duration": 12}]})
    g.extra({"name": "ShakeSign", "position": [10.6, 1.6, 0], "components": [
        {"type": "SpriteRenderer", "_sortingOrder": 2, "_shapes": [
            {"type": "box", "size": [1.3, 0.7], "cornerRadius": 0.1, "fill": "#ffcc80",
             "outline": {"width": 0.05, "color": "#5d3a1a"}}]},
        {"type": "AnimShake", "_zRotate": 8, "_loop": -1}],
        "children": [{"name": "Text", "position": [0, 0, 0], "components": [
            {"type": "TextRenderer", "_text": "cut!", "_fontSize": 0.4, "_color": "#3e2723", "_sortingOrder": 3}]}]})

def build():
    g = Level(0, (-6, -4), (92, 10))
    g.ground([[-7, 0], [93, 0]])
    g.block(-6.5, 8, 1, 13, name="WallLeft")
    g.block(92.5, 8, 1, 13, name="WallRight")
    switches(g)
    joints(g)
    motion_effects(g)
    g.label(16, 8.6, "drag the mouse or a finger across a rope to cut it", size=0.5)
    g.cutter()
    g.goal(GOAL_X, 0)
    g.label(GOAL_X, 3.4, "goal")
    return g

def scene(g):
    camera = {"name": "Camera", "tag": "MainCamera", "position": [START_X, 2, -10], "components": [
        {"type": "Camera", "orthographicSize": 6, "backgroundColor": "#8fd3f4"},
        {"type": "FollowCamera", "_target": "../Ball", "_offset": [2, 1.5], "_smoothing": 5}]}
    return {"name": "Devices", "children": [
        camera,
        controls(),
        {"template": "Sound/SoundManager"},
        {"template": "Ball", "name": "Ball", "position": [START_X, 0.6, 0]},
        {"name": "Devices", "children": g.children},
    ]}

if __name__ == "__main__":
    out = os.path.join(CONTENT, "Galleries", "Devices.json")
    with open(out, "w") as f:
        f.write(dumps(scene(build())) + "\n")
    print(out)
