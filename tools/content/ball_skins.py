#!/usr/bin/env python3
"""Writes the looks of the twenty ball skins into the face skeleton
(content/Skeletons/ball_face.json, its "skins"), then the icons follow with
ball_icons.py. Each look is vector shapes: the body's "ball" attachment holds
what sits behind the ball (ears, horns, rays) and the ball itself; the
"pattern" part holds what lies on the ball under the face (stripes, patches).
Everything on the ball is clipped to it so the outline stays clean.
Parts, faces and animations stay as authored; rerunning gives the same file."""
import json
import math
import pathlib

root = pathlib.Path(__file__).resolve().parents[2] / "content"
path = root / "Skeletons" / "ball_face.json"

INK = "#2b1d16"
R = 0.5
INNER = 0.482  # inside the ball's outline


def rnd(v):
    return round(v, 4)


def pts(points):
    return [[rnd(x), rnd(y)] for x, y in points]


def circle(r, at=(0, 0), fill="#ffffff", outline=None, segments=None):
    s = {"type": "circle", "radius": rnd(r), "offset": pts([at])[0], "fill": fill}
    if outline:
        s["outline"] = {"width": outline[0], "color": outline[1]}
    if segments:
        s["segments"] = segments
    return s


def poly(points, fill, outline=None):
    s = {"type": "polygon", "points": pts(points), "fill": fill}
    if outline:
        s["outline"] = {"width": outline[0], "color": outline[1]}
    return s


def line(points, width, color, closed=False):
    s = {"type": "line", "points": pts(points), "width": width, "color": color}
    if closed:
        s["closed"] = True
    return s


def star(at, r, fill, points=5, inner=0.45, rotation=0):
    return {"type": "star", "points": points, "radius": rnd(r), "innerRatio": inner,
            "offset": pts([at])[0], "fill": fill, "rotation": rotation}


def ellipse(cx, cy, rx, ry, rot=0, n=28):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def clip(points, radius=INNER, n=72):
    """Sutherland-Hodgman against the ball (a convex polygon close to the circle)."""
    edge = [(radius * math.cos(2 * math.pi * i / n), radius * math.sin(2 * math.pi * i / n)) for i in range(n)]
    out = list(points)
    for i in range(n):
        a, b = edge[i], edge[(i + 1) % n]

        def inside(p):
            return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

        def cross(p, q):
            dx1, dy1 = q[0] - p[0], q[1] - p[1]
            dx2, dy2 = b[0] - a[0], b[1] - a[1]
            den = dx1 * dy2 - dy1 * dx2
            t = ((a[0] - p[0]) * dy2 - (a[1] - p[1]) * dx2) / den
            return (p[0] + t * dx1, p[1] + t * dy1)

        src, out = out, []
        for j in range(len(src)):
            p, q = src[j], src[(j + 1) % len(src)]
            if inside(q):
                if not inside(p):
                    out.append(cross(p, q))
                out.append(q)
            elif inside(p):
                out.append(cross(p, q))
        if not out:
            return []
    return out


def on_ball(points, fill, outline=None):
    clipped = clip(points)
    return [poly(clipped, fill, outline)] if len(clipped) >= 3 else []


def band(y0, y1, fill, wave=0.0, waves=3):
    n = 24
    top = [(-0.6 + 1.2 * i / n, y1 + wave * math.sin(waves * math.pi * i / n)) for i in range(n + 1)]
    bottom = [(0.6 - 1.2 * i / n, y0 + wave * math.sin(waves * math.pi * (n - i) / n)) for i in range(n + 1)]
    return on_ball(top[::-1] + bottom[::-1], fill)


def ball(top, bottom, outline=INK, width=0.035):
    return {"type": "circle", "radius": R, "offset": [0, 0],
            "fill": {"gradient": [top, bottom], "direction": "vertical"},
            "outline": {"width": width, "color": outline}, "segments": 48}


# Each look: behind (drawn before the ball), the ball's two colours and outline,
# on (lies on the ball under the face), ink (the mouth's and brows' line colour on
# dark balls) and eyeInk (the colour of eyes drawn as bare lines: shut, happy, hurt).
LINE_EYES = ("closed", "happy", "x")
def classic():
    return {"ball": ball("#ffd84d", "#f0a81c")}


def sunny():
    rays = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        w = 0.16
        rays.append(poly([(0.44 * math.cos(a - w), 0.44 * math.sin(a - w)), (0.68 * math.cos(a), 0.68 * math.sin(a)),
                          (0.44 * math.cos(a + w), 0.44 * math.sin(a + w))], "#ff9800", (0.02, "#e65100")))
    return {"behind": rays, "ball": ball("#fff176", "#ffb300", "#e65100"),
            "on": [circle(0.07, (-0.3, -0.08), "#ff8a6588"), circle(0.07, (0.3, -0.08), "#ff8a6588")]}


def leaf(cx, cy, length, angle, fill):
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    half = [(length * t, 0.28 * length * math.sin(math.pi * t)) for t in [i / 10 for i in range(11)]]
    outline = half + [(x, -y) for x, y in reversed(half[1:-1])]
    body = [(cx + x * c - y * s, cy + x * s + y * c) for x, y in outline]
    vein = [(cx, cy), (cx + length * 0.85 * c, cy + length * 0.85 * s)]
    return [poly(body, fill, (0.018, "#1b5e20")), line(vein, 0.014, "#1b5e20")]


def mint():
    # Peppermint swirls on the cheeks.
    swirls = [line([(cx + 0.012 * a * math.cos(a), cy + 0.012 * a * math.sin(a)) for a in [i * 0.4 for i in range(20)]],
                   0.018, "#ffffffcc") for cx, cy in ((-0.33, -0.16), (0.33, -0.16))]
    return {"ball": ball("#c8fbe3", "#6fdcaa", "#1e7a52"),
            "on": swirls
            + leaf(0.02, 0.44, 0.26, 60, "#43a047") + leaf(-0.02, 0.44, 0.22, 130, "#66bb6a")}


def ocean():
    return {"ball": ball("#64d2ff", "#0277bd", "#01406b"),
            "on": band(-0.6, -0.3, "#01579b", 0.035, 4) + band(-0.6, -0.4, "#003c71", 0.03, 5)
            + [line([(-0.44 + 0.88 * i / 24, -0.3 + 0.035 * math.sin(4 * math.pi * i / 24) + 0.012)
                     for i in range(25)], 0.025, "#e1f5fe")]
            + [circle(0.025, (0.32, 0.28), "#ffffffaa"), circle(0.016, (0.38, 0.2), "#ffffffaa")]}


def panda():
    ears = [circle(0.15, (-0.33, 0.36), "#1b1b1b"), circle(0.15, (0.33, 0.36), "#1b1b1b"),
            circle(0.07, (-0.33, 0.36), "#4a4a4a"), circle(0.07, (0.33, 0.36), "#4a4a4a")]
    patches = [poly(ellipse(-0.18, 0.085, 0.13, 0.1, -25), "#1b1b1b"), poly(ellipse(0.18, 0.085, 0.13, 0.1, 25), "#1b1b1b"),
               poly(ellipse(0, -0.06, 0.045, 0.032), "#1b1b1b")]
    return {"behind": ears, "ball": ball("#ffffff", "#dcdcdc", "#1b1b1b"), "on": patches, "eyeInk": "#ffffff"}


def tiger():
    ears = [circle(0.12, (-0.32, 0.37), "#f57c00", (0.03, INK)), circle(0.12, (0.32, 0.37), "#f57c00", (0.03, INK)),
            circle(0.06, (-0.32, 0.37), "#ffccbc"), circle(0.06, (0.32, 0.37), "#ffccbc")]
    stripes = []
    for side in (-1, 1):
        for y, h in ((0.2, 0.05), (0.0, 0.055), (-0.2, 0.05)):
            stripes += on_ball([(side * 0.6, y + h), (side * 0.3, y + 0.01), (side * 0.6, y - h)], "#1b1b1b")
    for x in (-0.09, 0.0, 0.09):
        stripes += on_ball([(x - 0.03, 0.6), (x, 0.3 if x == 0 else 0.34), (x + 0.03, 0.6)], "#1b1b1b")
    muzzle = [poly(ellipse(0, -0.16, 0.19, 0.11), "#fff3e0")]
    return {"behind": ears, "ball": ball("#ffb74d", "#ef6c00"), "on": stripes + muzzle}


def bubble_gum():
    dots = [(-0.3, 0.28, 0.06), (0.3, 0.3, 0.05), (-0.38, -0.1, 0.045), (0.38, -0.12, 0.05), (0.0, -0.38, 0.05),
            (-0.2, -0.33, 0.035), (0.22, -0.34, 0.035), (0.05, 0.4, 0.04)]
    out = []
    for x, y, r in dots:
        out += [circle(r, (x, y), "#ffd6ee", (0.012, "#ff4fa0")), circle(r * 0.35, (x - r * 0.35, y + r * 0.35), "#ffffff")]
    return {"ball": ball("#ffa6da", "#ff5fa8", "#b0226b"), "on": out}


def snowflake(cx, cy, r, color):
    out = []
    for i in range(3):
        a = math.pi * i / 3
        out.append(line([(cx - r * math.cos(a), cy - r * math.sin(a)), (cx + r * math.cos(a), cy + r * math.sin(a))], 0.014, color))
    return out


def frost():
    cap = []
    n = 20
    edge = [(-0.6 + 1.2 * i / n, 0.3 - (0.06 if i % 4 == 2 else 0) - 0.02 * math.sin(i)) for i in range(n + 1)]
    cap += on_ball(edge + [(0.6, 0.6), (-0.6, 0.6)], "#ffffff")
    return {"ball": ball("#e8f7ff", "#81c7f5", "#2f78b0"),
            "on": cap + snowflake(-0.34, -0.16, 0.07, "#ffffff") + snowflake(0.33, -0.2, 0.06, "#ffffff")
            + snowflake(0.0, -0.38, 0.045, "#ffffff")}


def lava():
    cracks = [[(-0.46, 0.1), (-0.33, 0.05), (-0.3, -0.1), (-0.36, -0.26)], [(-0.33, 0.05), (-0.26, 0.22), (-0.12, 0.32)],
              [(0.45, 0.14), (0.32, 0.0), (0.34, -0.18), (0.22, -0.36)], [(0.32, 0.0), (0.2, 0.3)],
              [(-0.18, -0.44), (-0.05, -0.33), (0.08, -0.42)], [(0.02, 0.46), (0.06, 0.36), (-0.02, 0.3)]]
    out = [line(c, 0.05, "#ff6d00") for c in cracks] + [line(c, 0.02, "#ffea00") for c in cracks]
    return {"ball": ball("#6d1f0f", "#2a0904", "#140402"), "on": out, "ink": "#ffd180", "eyeInk": "#ffd180"}


def ninja():
    opening = band(0.0, 0.2, "#ffe0bd")
    headband = band(0.22, 0.3, "#e53935")
    tails = [poly([(0.42, 0.3), (0.74, 0.42), (0.7, 0.34), (0.45, 0.24)], "#e53935", (0.02, "#8e0000")),
             poly([(0.42, 0.26), (0.7, 0.18), (0.64, 0.13), (0.42, 0.22)], "#c62828", (0.02, "#8e0000"))]
    return {"behind": tails, "ball": ball("#3d4a55", "#151b20", "#0b0f12"), "on": opening + headband,
            "ink": "#e8eef2", "inkParts": ["mouth"]}


def pumpkin():
    ribs = []
    for k in (0.2, 0.38):
        for side in (-1, 1):
            ribs.append(line([(side * k * math.sin(math.pi * t), 0.46 * math.cos(math.pi * t)) for t in
                              [0.05 + 0.9 * i / 14 for i in range(15)]], 0.03, "#c45000"))
    stem = [poly([(-0.05, 0.42), (-0.04, 0.62), (0.06, 0.66), (0.06, 0.42)], "#5d7f2a", (0.02, "#33501a"))]
    return {"behind": stem + leaf(0.05, 0.47, 0.2, 20, "#689f38"), "ball": ball("#ffab40", "#e65100", "#7a2e00"),
            "on": ribs}


def robot():
    antenna = [line([(0, 0.45), (0, 0.64)], 0.03, "#455a64"), circle(0.055, (0, 0.66), "#ff5252", (0.015, "#b71c1c"))]
    bolts = [{"type": "box", "size": [0.12, 0.22], "offset": [s * 0.5, 0.0], "fill": "#607d8b", "cornerRadius": 0.03,
              "outline": {"width": 0.02, "color": "#37474f"}} for s in (-1, 1)]
    seams = band(0.3, 0.315, "#607d8b") + band(-0.315, -0.3, "#607d8b")
    rivets = [circle(0.022, (x, y), "#78909c", (0.01, "#455a64")) for x, y in
              ((-0.3, 0.36), (0.3, 0.36), (-0.36, -0.34), (0.36, -0.34), (0, 0.4))]
    return {"behind": antenna + bolts, "ball": ball("#eceff1", "#90a4ae", "#37474f"), "on": seams + rivets}


def melon():
    stripes = []
    for x in (-0.38, -0.13, 0.13, 0.38):
        zig = [(x + (0.035 if i % 2 else -0.035) * (1 - abs(x)), 0.55 - 1.1 * i / 12) for i in range(13)]
        stripes += on_ball([(px - 0.045, py) for px, py in zig] + [(px + 0.045, py) for px, py in reversed(zig)], "#2e6b1f")
    return {"ball": ball("#a5d86a", "#5a9e32", "#1e4d14"), "on": stripes}


def galaxy():
    out = [poly(clip(ellipse(-0.18, -0.22, 0.3, 0.14, 20)), "#8e44ff66"),
           poly(clip(ellipse(0.22, 0.28, 0.26, 0.12, -25)), "#ff4fa355"),
           poly(clip(ellipse(0.25, -0.3, 0.18, 0.09, 10)), "#4fc3f744")]
    for x, y, r in ((-0.32, 0.3, 0.05), (0.36, 0.02, 0.04), (-0.05, -0.4, 0.035), (0.05, 0.4, 0.03), (-0.4, -0.08, 0.03)):
        out.append(star((x, y), r, "#ffffff", 4, 0.35))
    for x, y in ((-0.2, 0.38), (0.3, -0.12), (0.15, -0.42), (-0.3, -0.3), (0.42, 0.2), (-0.42, 0.12)):
        out.append(circle(0.012, (x, y), "#ffffffcc"))
    return {"ball": ball("#3b1f7a", "#0d0826", "#05030f"), "on": out, "ink": "#e9dcff", "eyeInk": "#e9dcff"}


def gold():
    out = [line([(0.44 * math.cos(2 * math.pi * i / 48), 0.44 * math.sin(2 * math.pi * i / 48)) for i in range(48)],
                0.028, "#b8860b", True),
           poly(clip(ellipse(-0.1, 0.3, 0.28, 0.08, 15)), "#fffbe0aa"),
           star((0.33, 0.3), 0.08, "#ffffff", 4, 0.25), star((-0.36, -0.22), 0.06, "#ffffff", 4, 0.25),
           star((0.3, -0.32), 0.045, "#fff8c4", 4, 0.25)]
    return {"ball": ball("#fff6a8", "#c28a00", "#7a5200", 0.045), "on": out}


def ghost():
    n = 5
    skirt = [(0.46, -0.1)]
    for i in range(n * 2 + 1):
        x = 0.46 - 0.92 * i / (n * 2)
        skirt.append((x, -0.66 if i % 2 == 0 else -0.5))
    skirt.append((-0.46, -0.1))
    return {"behind": [poly(skirt, "#f3f6ffb0", (0.03, "#9aa8c8aa"))],
            "ball": ball("#ffffffc0", "#dfe6ffa8", "#9aa8c8b0"),
            "on": [poly(clip(ellipse(-0.28, -0.08, 0.06, 0.04)), "#c7cff099"),
                   poly(clip(ellipse(0.28, -0.08, 0.06, 0.04)), "#c7cff099")]}


def dragon():
    horns = [poly([(-0.3, 0.34), (-0.38, 0.62), (-0.16, 0.42)], "#fff3c4", (0.025, "#8d6e3f")),
             poly([(0.3, 0.34), (0.38, 0.62), (0.16, 0.42)], "#fff3c4", (0.025, "#8d6e3f"))]
    ridge = [poly([(-0.08 + 0.08 * k, 0.47), (-0.04 + 0.08 * k, 0.58), (0.0 + 0.08 * k, 0.47)], "#ff7043", (0.015, "#8d2b0b"))
             for k in range(0, 3)]
    scales = []
    for row, y in enumerate((0.38, 0.3)):
        for i in range(-3, 4):
            x = i * 0.1 + (0.05 if row else 0)
            if abs(x) > 0.34 - row * 0.03 or abs(x) < 0.08 and row == 0:
                continue
            scales.append(line([(x - 0.05 + 0.1 * t / 6, y - 0.035 * math.sin(math.pi * t / 6)) for t in range(7)],
                               0.016, "#1b5e20"))
    for side in (-1, 1):
        for y in (0.05, -0.1, -0.25):
            x = side * 0.4
            scales.append(line([(x - 0.045 + 0.09 * t / 6, y - 0.032 * math.sin(math.pi * t / 6)) for t in range(7)],
                               0.016, "#1b5e20"))
    belly = on_ball(ellipse(0, -0.42, 0.3, 0.2), "#d4e7a0")
    return {"behind": horns + ridge, "ball": ball("#5ccf63", "#1f7a2e", "#0f3d17"), "on": belly + scales}


def crystal():
    ring = [(0.6 * math.cos(2 * math.pi * i / 8 + 0.3), 0.6 * math.sin(2 * math.pi * i / 8 + 0.3)) for i in range(8)]
    inner = [(0.22 * math.cos(2 * math.pi * i / 8 + 0.7), 0.22 * math.sin(2 * math.pi * i / 8 + 0.7)) for i in range(8)]
    shades = ["#d9f4ff", "#9fdcfb", "#c2b5f5", "#e8f9ff", "#8fcff5", "#b9e6ff", "#d5c9ff", "#a9e0fb"]
    out = []
    for i in range(8):
        j = (i + 1) % 8
        out += on_ball([ring[i], ring[j], inner[j], inner[i]], shades[i] + "e0")
    out += on_ball(inner, "#effbffe0")
    for i in range(8):
        out.append(line([inner[i], (ring[i][0] * 0.8, ring[i][1] * 0.8)], 0.012, "#ffffff"))
    out.append(line(inner, 0.012, "#ffffff", True))
    return {"ball": ball("#e6f8ff", "#8ccff5", "#3f6fb5"), "on": out}


def king():
    crown = [poly([(-0.26, 0.32), (-0.3, 0.62), (-0.15, 0.48), (0, 0.68), (0.15, 0.48), (0.3, 0.62), (0.26, 0.32)],
                  "#ffca28", (0.025, "#9c6b00")),
             circle(0.035, (-0.3, 0.63), "#ffe082", (0.012, "#9c6b00")), circle(0.035, (0, 0.69), "#ffe082", (0.012, "#9c6b00")),
             circle(0.035, (0.3, 0.63), "#ffe082", (0.012, "#9c6b00")),
             circle(0.04, (0, 0.4), "#e53935", (0.012, "#7f0000")), circle(0.03, (-0.15, 0.38), "#1e88e5"),
             circle(0.03, (0.15, 0.38), "#1e88e5")]
    moustache = [poly(ellipse(-0.08, -0.1, 0.09, 0.035, 15), "#5d4037"), poly(ellipse(0.08, -0.1, 0.09, 0.035, -15), "#5d4037")]
    return {"ball": ball("#ffd2a6", "#f2a66b", "#7a3e12"), "on": band(-0.6, -0.36, "#b71c1c") + moustache + crown}


def rainbow():
    colours = ["#ff4d4d", "#ff9f1a", "#ffe14d", "#5ed35e", "#4da6ff", "#9b5cff"]
    out = []
    for i, c in enumerate(colours):
        y1 = 0.5 - i * (1.0 / 6)
        out += band(y1 - 1.0 / 6 - 0.002, y1, c)
    return {"ball": ball("#ffffff", "#ffffff"), "on": out}


LOOKS = [classic, sunny, mint, ocean, panda, tiger, bubble_gum, frost, lava, ninja,
         pumpkin, robot, melon, galaxy, gold, ghost, dragon, crystal, king, rainbow]


def recolour(shapes, ink):
    text = json.dumps(shapes).replace('"' + INK + '"', '"' + ink + '"')
    return json.loads(text)


def main():
    data = json.loads(path.read_text())
    parts = {p["name"]: p for p in data["parts"]}
    for number, look in enumerate(LOOKS, start=1):
        name = "Main_ball_%02d" % number
        drawn = look()
        skin = data["skins"].setdefault(name, {})
        # Earlier per-skin eye colours are kept; the body and pattern are rewritten.
        skin["body"] = {"color": "#ffffff", "attachments": {"ball": drawn.get("behind", []) + [drawn["ball"]]}}
        on = drawn.get("on", [])
        skin["pattern"] = {"attachment": "look", "attachments": {"look": on}} if on else {"attachment": "none"}
        for part in ("mouth", "browL", "browR"):
            skin.pop(part, None)
        if "ink" in drawn:
            for part in drawn.get("inkParts", ["mouth", "browL", "browR"]):
                skin[part] = {"attachments": recolour(parts[part]["attachments"], drawn["ink"])}
        for eye in ("eyeL", "eyeR"):
            # The skin's own eye colours stay; only the bare-line eyes are inked.
            own = skin.setdefault(eye, {}).setdefault("attachments", {})
            for name in LINE_EYES:
                if "eyeInk" in drawn:
                    own[name] = recolour(parts[eye]["attachments"][name], drawn["eyeInk"])
                else:
                    own.pop(name, None)
    path.write_text(json.dumps(data, separators=(",", ":")))
    print("wrote", len(LOOKS), "skins to", path)


if __name__ == "__main__":
    main()
