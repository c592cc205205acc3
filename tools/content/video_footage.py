#!/usr/bin/env python3
"""Bakes the footage the desktop rewarded video plays (content/Ads/Footage/):
for each level, its scenery flattened into one vector sprite (map_N_world.json)
and a stretch of its recorded solution as ball and camera positions
(map_N.json), taken from a headless run of the game with --trace.

  tools/content/video_footage.py [--game build/asan/rollbound] [--levels 2 3 5]

Elements drawn by skeletons show their setup pose; text, effects and anything
that only appears in play are left out."""
import argparse
import copy
import json
import math
import pathlib
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from ball_icons import flatten  # noqa: E402

repo = pathlib.Path(__file__).resolve().parents[2]
content = repo / "content"
out_dir = content / "Ads" / "Footage"
SECONDS, SKIP, FPS = 8.0, 1.0, 30
SKY = ["#8fd3f4", "#d9f2fb"]


def load(path):
    return json.loads((content / (path + ".json")).read_text())


def instantiate(node):
    if "template" not in node:
        return node
    base = instantiate(copy.deepcopy(load(node["template"])))
    for key in ("name", "position", "rotation", "scale", "active"):
        if key in node:
            base[key] = node[key]
    comps = base.setdefault("components", [])
    for c in node.get("components", []):
        same = next((b for b in comps if b["type"] == c["type"]), None)
        if same:
            same.update(c)
        else:
            comps.append(c)
    base["children"] = base.get("children", []) + node.get("children", [])
    return base


def local_pose(node):
    p = node.get("position", [0, 0, 0])
    r = node.get("rotation", 0)
    r = r[2] if isinstance(r, list) else r
    s = node.get("scale", [1, 1, 1])
    s = [s, s] if isinstance(s, (int, float)) else s
    return (p[0], p[1]), r, (s[0], s[1])


class Affine:
    def __init__(self, a=1, b=0, c=0, d=1, tx=0, ty=0):
        self.m = (a, b, c, d, tx, ty)

    def then(self, other):  # other applied after self
        a, b, c, d, tx, ty = self.m
        A, B, C, D, TX, TY = other.m
        return Affine(A * a + C * b, B * a + D * b, A * c + C * d, B * c + D * d, A * tx + C * ty + TX, B * tx + D * ty + TY)

    @staticmethod
    def pose(at, rot, scale):
        cs, sn = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        return Affine(cs * scale[0], sn * scale[0], -sn * scale[1], cs * scale[1], at[0], at[1])

    def apply(self, p):
        a, b, c, d, tx, ty = self.m
        return [round(a * p[0] + c * p[1] + tx, 3), round(b * p[0] + d * p[1] + ty, 3)]

    def scale(self):
        a, b, c, d, _, _ = self.m
        return math.sqrt(abs(a * d - b * c))

    def angle(self):
        return math.degrees(math.atan2(self.m[1], self.m[0]))


def circle_points(cx, cy, r, n=24):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]


def place(shape, m):
    """A shape in world units; circles and stars keep their kind, boxes become polygons."""
    s = dict(shape)
    k = m.scale()
    if "outline" in s:
        s["outline"] = dict(s["outline"], width=round(s["outline"].get("width", 0) * k, 3))
    kind = s["type"]
    if kind in ("polygon", "line") and isinstance(s.get("points"), list):
        s["points"] = [m.apply(p) for p in s["points"]]
        if kind == "line":
            s["width"] = round(s.get("width", 0.1) * k, 3)
        return s
    off = s.get("offset", [0, 0])
    rot = s.get("rotation", 0)
    if kind == "box":
        w, h = s.get("size", [1, 1])
        local = Affine.pose(off, rot, (1, 1))
        corners = [local.apply(p) for p in ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2))]
        poly = {"type": "polygon", "points": [m.apply(p) for p in corners], "fill": s.get("fill", "#ffffff")}
        if "outline" in s:
            poly["outline"] = s["outline"]
        return poly
    s["offset"] = m.apply(off)
    s["rotation"] = round(rot + m.angle(), 2)
    s["radius"] = round(s.get("radius", 0.5) * k, 3)
    return s


def tinted(shapes, colour):
    if not colour or colour.lower() in ("#ffffff", "#ffffffff"):
        return shapes
    from ball_icons import tint, tint_fill
    out = []
    for s in shapes:
        s = dict(s)
        if "fill" in s:
            s["fill"] = tint_fill(s["fill"], colour)
        if "color" in s:
            s["color"] = tint(s["color"], colour)
        out.append(s)
    return out


def sprite_shapes(comp):
    if "_shapes" in comp:
        shapes = comp["_shapes"]
    elif comp.get("_sprite"):
        path = content / (comp["_sprite"] + ".json")
        if not path.exists():
            return []
        shapes = json.loads(path.read_text()).get("shapes", [])
    else:
        return []
    flip = Affine(-1 if comp.get("_flipX") else 1, 0, 0, -1 if comp.get("_flipY") else 1)
    return [place(s, flip) for s in shapes]


def collect(node, parent, found):
    node = instantiate(node)
    if node.get("active", True) is False:
        return
    at, rot, scale = local_pose(node)
    m = Affine.pose(at, rot, scale).then(parent)
    for comp in node.get("components", []):
        if comp.get("enabled", True) is False:
            continue
        shapes, order = [], comp.get("_sortingOrder", 0)
        if comp["type"] == "SpriteRenderer":
            shapes = tinted(sprite_shapes(comp), comp.get("_color"))
        elif comp["type"] == "SkeletonAnimation" and comp.get("_skeleton"):
            skeleton = load(comp["_skeleton"])
            shapes = flatten(skeleton, skeleton.get("skins", {}).get(comp.get("_skin", ""), {}))
        for s in shapes:
            found.append((order, len(found), place(s, m)))
    for child in node.get("children", []):
        collect(child, m, found)


def extent(shapes):
    xs, ys = [], []
    for s in shapes:
        pts = s["points"] if isinstance(s.get("points"), list) else [[s["offset"][0] + dx * s.get("radius", 0.5), s["offset"][1] + dy * s.get("radius", 0.5)]
                                  for dx, dy in ((-1, -1), (1, 1))]
        xs += [p[0] for p in pts]
        ys += [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def bake(level, game):
    name = "map_%d" % level
    found = []
    collect(load("MyMaps/" + name), Affine(), found)
    shapes = [s for _, _, s in sorted(found, key=lambda t: (t[0], t[1]))]
    x0, y0, x1, y1 = extent(shapes)
    x0, y0, x1, y1 = x0 - 8, y0 - 4, x1 + 8, y1 + 6
    # The sky doubles as the sprite's bounds, so the game maps world units exactly.
    sky = {"type": "polygon", "points": [[x0, y1], [x1, y1], [x1, y0], [x0, y0]],
           "fill": {"gradient": SKY, "direction": "vertical"}}
    (out_dir / (name + "_world.json")).write_text(json.dumps({"shapes": [sky] + shapes}, separators=(",", ":")) + "\n")

    with tempfile.TemporaryDirectory() as scratch:
        trace = pathlib.Path(scratch) / "trace.json"
        run = subprocess.run([game, "--headless", "--data-dir", scratch, "--level", str(level), "--replay",
                              str(repo / "content" / "Solutions" / (name + ".json")), "--trace", str(trace)],
                             capture_output=True, text=True)
        if run.returncode != 0 or not trace.exists():
            sys.exit("the run of level %d failed:\n%s%s" % (level, run.stdout, run.stderr))
        traced = json.loads(trace.read_text())
    step = max(1, round(traced["fps"] / FPS))
    first = int(SKIP * traced["fps"])
    frames = traced["frames"][first:first + int(SECONDS * traced["fps"]):step]
    record = {"world": "Ads/Footage/" + name + "_world", "bounds": [round(v, 3) for v in (x0, y0, x1, y1)],
              "fps": FPS, "frames": [[round(v, 2) for v in f] for f in frames]}
    (out_dir / (name + ".json")).write_text(json.dumps(record, separators=(",", ":")) + "\n")
    print("level %d: %d shapes, %d frames" % (level, len(shapes), len(frames)))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", default=str(repo / "build" / "asan" / "rollbound"))
    ap.add_argument("--levels", type=int, nargs="+", default=[2, 3, 5])
    args = ap.parse_args()
    out_dir.mkdir(parents=True, exist_ok=True)
    for level in args.levels:
        bake(level, args.game)


if __name__ == "__main__":
    main()
