#!/usr/bin/env python3
"""Writes the shop and health icons of the twenty ball skins (content/Sprites/Balls/)
from the body colours of the face skeleton, so an icon always matches its skin."""
import json
import pathlib

root = pathlib.Path(__file__).resolve().parents[2] / "content"
skeleton = json.loads((root / "Skeletons" / "ball_face.json").read_text())
out = root / "Sprites" / "Balls"
out.mkdir(parents=True, exist_ok=True)


def darker(hex_colour, k=0.6):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * k), int(g * k), int(b * k))


for name, skin in sorted(skeleton["skins"].items()):
    body = skin.get("body", {}).get("color", "#f6c33b")
    shapes = [
        {"type": "circle", "radius": 0.5, "fill": {"gradient": [body, darker(body, 0.8)], "direction": "vertical"},
         "outline": {"width": 0.05, "color": darker(body)}},
        {"type": "circle", "radius": 0.09, "offset": [-0.16, 0.1], "fill": "#ffffff"},
        {"type": "circle", "radius": 0.09, "offset": [0.16, 0.1], "fill": "#ffffff"},
        {"type": "circle", "radius": 0.045, "offset": [-0.16, 0.09], "fill": "#1b1b1b"},
        {"type": "circle", "radius": 0.045, "offset": [0.16, 0.09], "fill": "#1b1b1b"},
        {"type": "line", "points": [[-0.15, -0.14], [0, -0.22], [0.15, -0.14]], "width": 0.04, "color": darker(body, 0.4)},
    ]
    (out / (name + ".json")).write_text(json.dumps({"shapes": shapes}, indent=1) + "\n")
print("wrote", len(skeleton["skins"]), "icons to", out)
