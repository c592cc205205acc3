#!/usr/bin/env python3
"""Writes the shop and health icons of the twenty ball skins (content/Sprites/Balls/)
from the face skeleton: each icon is the skin's setup pose flattened into one
sprite, so an icon always shows the same look as the ball in play.
Run after ball_skins.py."""
import json
import math
import pathlib

root = pathlib.Path(__file__).resolve().parents[2] / "content"


def parse(c):
    c = c.lstrip("#")
    if len(c) == 6:
        c += "ff"
    return [int(c[i:i + 2], 16) for i in (0, 2, 4, 6)]


def tint(colour, by):
    if by is None:
        return colour
    a, b = parse(colour), parse(by)
    v = [round(x * y / 255) for x, y in zip(a, b)]
    return "#%02x%02x%02x" % tuple(v[:3]) + ("" if v[3] == 255 else "%02x" % v[3])


def tint_fill(fill, by):
    if isinstance(fill, str):
        return tint(fill, by)
    if isinstance(fill, dict) and "gradient" in fill:
        return dict(fill, gradient=[tint(c, by) for c in fill["gradient"]])
    return fill


def moved(shape, x, y, rotation, colour):
    c, s = math.cos(math.radians(rotation)), math.sin(math.radians(rotation))

    def at(p):
        return [round(x + p[0] * c - p[1] * s, 4), round(y + p[0] * s + p[1] * c, 4)]

    shape = dict(shape)
    if shape["type"] in ("polygon", "line"):
        shape["points"] = [at(p) for p in shape["points"]]
    else:
        shape["offset"] = at(shape.get("offset", [0, 0]))
        if rotation:
            shape["rotation"] = shape.get("rotation", 0) + rotation
    if "fill" in shape:
        shape["fill"] = tint_fill(shape["fill"], colour)
    if "color" in shape:
        shape["color"] = tint(shape["color"], colour)
    if "outline" in shape:
        shape["outline"] = dict(shape["outline"], color=tint(shape["outline"]["color"], colour))
    return shape


def flatten(skeleton, skin):
    shapes = []
    placed = {}
    for part in skeleton["parts"]:
        override = skin.get(part["name"], {})
        px, py, pr = part.get("x", 0), part.get("y", 0), part.get("rotation", 0)
        if "parent" in part and part["parent"] in placed:
            bx, by, br = placed[part["parent"]]
            c, s = math.cos(math.radians(br)), math.sin(math.radians(br))
            px, py, pr = bx + px * c - py * s, by + px * s + py * c, br + pr
        placed[part["name"]] = (px, py, pr)
        attachment = override.get("attachment", part.get("attachment", ""))
        attachments = dict(part.get("attachments", {}), **override.get("attachments", {}))
        colour = override.get("color", part.get("color"))
        for shape in attachments.get(attachment, []) if attachment else []:
            shapes.append(moved(shape, px, py, pr, colour))
    return shapes


def main():
    skeleton = json.loads((root / "Skeletons" / "ball_face.json").read_text())
    out = root / "Sprites" / "Balls"
    out.mkdir(parents=True, exist_ok=True)
    for name, skin in sorted(skeleton["skins"].items()):
        (out / (name + ".json")).write_text(json.dumps({"shapes": flatten(skeleton, skin)}, indent=1) + "\n")
    print("wrote", len(skeleton["skins"]), "icons to", out)


if __name__ == "__main__":
    main()
