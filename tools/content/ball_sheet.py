#!/usr/bin/env python3
"""Writes a contact sheet of the twenty ball skins: each ball as it looks in
play (the face skeleton, idle) above its shop icon and its shop name.

  tools/content/ball_sheet.py OUT.png [--game build/asan/rollbound] [--animation idle]

It copies the content folder to a scratch folder, adds a scene that lays the
skins out in a grid, and has the game render that scene headless."""
import argparse
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile

repo = pathlib.Path(__file__).resolve().parents[2]
content = repo / "content"


def text(name, x, y, value, size, colour="#1f2a44"):
    return {"name": name, "position": [x, y, 0],
            "components": [{"type": "TextRenderer", "_text": value, "_fontSize": size, "_color": colour,
                            "_sortingOrder": 30}]}


def scene(animation):
    records = sorted((json.loads(p.read_text()) for p in (content / "Data" / "Ball").glob("*.json")),
                     key=lambda r: r["_id"])
    children = [{"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
                 "components": [{"type": "Camera", "orthographicSize": 6.2, "backgroundColor": "#dfe9f3"}]},
                text("Title", 0, 5.6, "Ball skins", 0.55)]
    columns, dx, dy = 5, 4.2, 2.85
    for i, r in enumerate(records):
        x = (i % columns - (columns - 1) / 2) * dx
        y = 3.9 - (i // columns) * dy
        skin = r["_skin"]
        children.append({"name": skin, "position": [x - 0.7, y, 0], "scale": [1.5, 1.5, 1],
                         "components": [{"type": "SkeletonAnimation", "_skeleton": "Skeletons/ball_face", "_skin": skin,
                                         "_animation": skin + "_" + animation, "_loop": True, "_sortingOrder": 10}]})
        children.append({"name": skin + "Icon", "position": [x + 0.9, y + 0.15, 0], "scale": [0.9, 0.9, 1],
                         "components": [{"type": "SpriteRenderer", "_sprite": r["icon"], "_sortingOrder": 10}]})
        label = "%s  %s" % (r["newName"], "free" if r["isDefault"] else "%d coins" % r["price"] if r["price"] > 0
                            else "%d videos" % r["amountAds"])
        children.append(text(skin + "Name", x, y - 1.2, label, 0.32))
    return {"name": "BallSheet", "children": children}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("out")
    ap.add_argument("--game", default=str(repo / "build" / "asan" / "rollbound"))
    ap.add_argument("--animation", default="idle", help="idle, laugh, fear, carefull, hurt, happy, water or sad")
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        root = pathlib.Path(scratch) / "content"
        shutil.copytree(content, root)
        (root / "Scenes" / "BallSheet.json").write_text(json.dumps(scene(args.animation), indent=1))
        data = pathlib.Path(scratch) / "data"
        data.mkdir()
        run = subprocess.run([args.game, "--headless", "--content", str(root), "--data-dir", str(data),
                              "--scene", "Scenes/BallSheet", "--frames", "20", "--screenshot",
                              str(pathlib.Path(args.out).resolve())], capture_output=True, text=True)
        if run.returncode != 0:
            sys.stderr.write(run.stdout + run.stderr)
            return run.returncode
    print("wrote", args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
