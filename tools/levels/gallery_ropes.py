"""Writes content/Galleries/Ropes.json: a cart on wheels, a coupled hinge and two ropes to cut, each labelled.
Open it with `rollbound --scene Galleries/Ropes`; drag across a rope to cut it."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelgen import Level, r
from fmt import dumps

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Galleries"))

def label(name, x, y, text, size=0.42):
    return {"name": name, "position": [r(x), r(y), 0], "components": [
        {"type": "TextRenderer", "_text": text, "_fontSize": size, "_color": "#1b2a3a", "_sortingOrder": 30}]}

L = Level(0, (-11, -6), (11, 8))
L.ground([[-12, -3], [12, -3]])

# A cart that shuttles between x = -9.5 and -4.5.
L.cart(-7, -3, -9, -5)
L.extra(label("LabelCart", -7, -1.2, "A cart that turns past its ends", 0.36))
# A crank turned clockwise by its motor pushes the gate open; the gate creeps shut when it stops.
L.hinge_gate(-3.2, -0.4, crank_motor=-40)
L.extra(label("LabelHinge", -2.2, 1.4, "Coupled hinges: the crank opens the gate", 0.36))
# Two ropes to cut: one holds a box, two hold a platform.
L.rope_box(2.6, 5.2)
L.extra(label("LabelBox", 2.6, 6.1, "Cut the rope to drop the box", 0.36))
L.rope_platform(7.9, 5.2)
L.extra(label("LabelPlatform", 7.9, 6.1, "Cut both ropes to drop it", 0.36))
L.extra(label("LabelHow", 0, -4.4, "Drag the mouse or a finger across a rope to cut it", 0.5))
L.cutter()

scene = {"name": "Ropes", "children": [
    {"name": "Camera", "tag": "MainCamera", "position": [0, 1, -10],
     "components": [{"type": "Camera", "orthographicSize": 6, "backgroundColor": "#bfe3f5"}]},
] + L.children}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "Ropes.json"), "w") as f:
        f.write(dumps(scene) + "\n")
