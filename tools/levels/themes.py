"""The look of each world: its terrain surface, its props and its camera backdrop.

levelgen.py draws a level's terrain and props in the look of the level's world (levels 1-15 are
world 1, 16-30 world 2, 31-45 world 3). Run this file to rewrite the backdrops the worlds name in
content/Data/Chapter (content/BgCam/bg_cam_N.json):  python3 tools/levels/themes.py
"""
import math, os, random, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fmt import dumps

BG_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "BgCam"))

def world_of(level): return (level - 1) // 15 + 1
def r(v): return round(v, 3)

# ---- terrain ---------------------------------------------------------------------------------
# Same form as levelgen.STYLES: body gradient top->bottom, top band, highlight, outline.
SURFACES = {
    "dune":      (["#e2b878", "#b4824a"], "#f2d49a", "#fff0c8", "#6b4a1e"),
    "canyon":    (["#c4774a", "#7a3d22"], "#dea066", "#f6c88e", "#4a2412"),
    "snowfield": (["#8ea2c8", "#4c5c84"], "#f2f6ff", "#ffffff", "#27304e"),
}
WORLD_SURFACE = {1: "grass", 2: "dune", 3: "snowfield"}
def surface(world): return WORLD_SURFACE.get(world, "grass")

# ---- props -----------------------------------------------------------------------------------
def _circle(rad, x, y, fill): return {"type": "circle", "radius": r(rad), "offset": [r(x), r(y)], "fill": fill}
def _box(w, h, x, y, fill, corner=0):
    b = {"type": "box", "size": [r(w), r(h)], "offset": [r(x), r(y)], "fill": fill}
    if corner: b["cornerRadius"] = corner
    return b
def _poly(pts, fill, outline=None):
    p = {"type": "polygon", "points": [[r(a), r(b)] for a, b in pts], "fill": fill}
    if outline: p["outline"] = {"width": 0.05, "color": outline}
    return p
def _vgrad(top, bottom): return {"gradient": [top, bottom], "direction": "vertical"}

def cactus(s):
    g, d = "#5f9e4a", "#4a8038"
    return [_box(0.42 * s, 2.0 * s, 0, 1.0 * s, g, 0.2 * s),
            _box(0.3 * s, 0.8 * s, -0.42 * s, 1.1 * s, g, 0.14 * s), _box(0.5 * s, 0.22 * s, -0.28 * s, 0.8 * s, g),
            _box(0.3 * s, 0.7 * s, 0.42 * s, 1.45 * s, g, 0.14 * s), _box(0.5 * s, 0.22 * s, 0.28 * s, 1.2 * s, g),
            _box(0.06 * s, 1.6 * s, 0.06 * s, 1.0 * s, d)]
def shrub(s):
    return [_circle(0.38 * s, -0.3 * s, 0.28 * s, "#a08a4e"), _circle(0.48 * s, 0.05 * s, 0.4 * s, "#b59c5a"),
            _circle(0.34 * s, 0.4 * s, 0.26 * s, "#a08a4e")]
def sandstone(s):
    return [_poly([(-0.7 * s, 0), (-0.55 * s, 0.5 * s), (-0.1 * s, 0.62 * s), (0.45 * s, 0.55 * s), (0.7 * s, 0)],
                  _vgrad("#d98f5c", "#a35a35"), "#5a2c16"),
            _poly([(-0.5 * s, 0.36 * s), (0.55 * s, 0.36 * s), (0.6 * s, 0.28 * s), (-0.55 * s, 0.28 * s)], "#b86c42")]
def _sign(s, board, post, cap=None):
    sh = [_box(0.12 * s, 1.1 * s, 0, 0.55 * s, post),
          _poly([(-0.5 * s, 0.85 * s), (0.3 * s, 0.85 * s), (0.55 * s, 1.1 * s), (0.3 * s, 1.35 * s), (-0.5 * s, 1.35 * s)],
                board, "#5d3a1a")]
    if cap: sh.append(_poly([(-0.55 * s, 1.33 * s), (0.32 * s, 1.33 * s), (0.22 * s, 1.46 * s), (-0.45 * s, 1.46 * s)], cap))
    return sh
def desert_sign(s): return _sign(s, "#c99a5e", "#7a5636")
def snow_sign(s): return _sign(s, "#c7935a", "#5e4330", "#f4f8ff")
def pine(s):
    sh = [_box(0.26 * s, 0.7 * s, 0, 0.35 * s, "#5a4030")]
    for i, (w, y) in enumerate(((1.5, 0.55), (1.15, 1.3), (0.8, 2.0))):
        sh.append(_poly([(-w / 2 * s, y * s), (w / 2 * s, y * s), (0, (y + 1.0) * s)], "#2f6b4f"))
        sh.append(_poly([(-w / 4 * s, (y + 0.5) * s), (w / 4 * s, (y + 0.5) * s), (0, (y + 1.0) * s)], "#eef4ff"))
    return sh
def snow_bush(s):
    return [_circle(0.42 * s, -0.35 * s, 0.28 * s, "#3f7a5e"), _circle(0.55 * s, 0, 0.42 * s, "#4a8a6a"),
            _circle(0.4 * s, 0.42 * s, 0.26 * s, "#3f7a5e"), _box(1.2 * s, 0.18 * s, 0, 0.82 * s, "#f2f6ff", 0.09 * s)]
def snow_rock(s):
    return [_poly([(-0.6 * s, 0), (-0.4 * s, 0.45 * s), (0.1 * s, 0.6 * s), (0.55 * s, 0.3 * s), (0.65 * s, 0)],
                  _vgrad("#a6b2c4", "#6f7a8e"), "#3c4658"),
            _poly([(-0.42 * s, 0.42 * s), (0.1 * s, 0.6 * s), (0.52 * s, 0.32 * s), (0.2 * s, 0.36 * s)], "#f4f8ff")]

PROPS = {"cactus": (cactus, -4), "shrub": (shrub, -3), "sandstone": (sandstone, -3), "desert_sign": (desert_sign, -2),
         "pine": (pine, -4), "snow_bush": (snow_bush, -3), "snow_rock": (snow_rock, -3), "snow_sign": (snow_sign, -2)}
# What stands in for levelgen's tree, bush, rock and arrow in each world (world 1 keeps levelgen's own).
STAND_INS = {2: {"tree": "cactus", "bush": "shrub", "rock": "sandstone", "arrow": "desert_sign"},
             3: {"tree": "pine", "bush": "snow_bush", "rock": "snow_rock", "arrow": "snow_sign"}}
def stand_in(world, kind): return STAND_INS.get(world, {}).get(kind)
def prop(kind, s=1.0):
    """(shapes, sorting order) of a named prop at scale s, standing on its origin."""
    if kind not in PROPS: raise KeyError(f"no prop {kind!r}; props are {', '.join(sorted(PROPS))}")
    draw, order = PROPS[kind]
    return draw(s), order

# ---- backdrops -------------------------------------------------------------------------------
# The backdrop rides with the camera; parallax layers drift back by a fraction of the camera's
# moves, so they reach far enough right to cover the widest level (190 units) at their factor.
LEFT, RIGHT, BOTTOM, LEVEL_SPAN = -28.0, 28.0, -6.6, 190.0  # the camera shows 6 up and down

def _layer(name, order, shapes, parallax=None, extra=None, position=None):
    comps = [{"type": "SpriteRenderer", "_sortingOrder": order, "_shapes": shapes}]
    if parallax: comps.append({"type": "ParallaxBackground", "_parallaxEffectMultiplier": [parallax, 0]})
    comps += extra or []
    o = {"name": name}
    if position: o["position"] = [r(position[0]), r(position[1]), 0]
    o["components"] = comps
    return o

def _land(pts, top, bottom, rim=None):
    """A skyline closed down to BOTTOM, drawn as one gradient body under thin columns of the top
    colour: a software renderer pays for the box round every triangle, and a single polygon
    would fan long slivers over the whole layer."""
    sky = pts[1:-1]
    floor = min(y for _, y in sky)
    x0, x1 = sky[0][0], sky[-1][0]
    shapes = [_box(x1 - x0, floor + 0.02 - BOTTOM, (x0 + x1) / 2, (floor + 0.02 + BOTTOM) / 2, _vgrad(top, bottom))]
    for (ax, ay), (bx, by) in zip(sky, sky[1:]):
        if bx > ax: shapes.append(_poly([(ax, floor), (ax, ay), (bx, by), (bx, floor)], top))
    if rim: shapes.append({"type": "line", "points": [[r(x), r(y)] for x, y in sky], "width": 0.06, "color": rim})
    return shapes

def _span(parallax): return LEFT, RIGHT + abs(parallax or 0) * LEVEL_SPAN

def _ridge(parallax, base, amp, step, seed, sharp=False):
    """A skyline from the layer's left to its right end, closed down to the bottom."""
    x0, x1 = _span(parallax)
    rnd = random.Random(seed)
    waves = [(rnd.uniform(0.08, 0.16), rnd.uniform(0, 6.3)), (rnd.uniform(0.25, 0.4), rnd.uniform(0, 6.3))]
    pts, x = [[x0, BOTTOM]], x0
    while x <= x1 + step:
        y = base + amp * (0.65 * math.sin(waves[0][0] * x + waves[0][1]) + 0.35 * math.sin(waves[1][0] * x + waves[1][1]))
        if sharp: y += rnd.uniform(-0.25, 0.25) * amp
        pts.append([r(min(x, x1)), r(y)]); x += step
    pts.append([x1, BOTTOM])
    return pts

def _peaks(parallax, base, height, width, seed):
    """Mountains: (outline, snow caps) of peaks side by side."""
    x0, x1 = _span(parallax)
    rnd = random.Random(seed)
    pts, caps, x = [[x0, BOTTOM], [x0, base]], [], x0
    while x < x1:
        w = width * rnd.uniform(0.7, 1.3)
        h = height * rnd.uniform(0.55, 1.0)
        px, py = x + w / 2, base + h
        pts += [[r(px), r(py)], [r(x + w), r(base + rnd.uniform(-0.3, 0.3))]]
        d = 0.3 * h  # the cap covers the top third, with a ragged hem
        cl, cr = (px - w / 2 * 0.3, py - d), (px + w / 2 * 0.3, py - d)
        caps.append([[r(cl[0]), r(cl[1])], [r(px), r(py)], [r(cr[0]), r(cr[1])],
                     [r(px + w * 0.05), r(py - d * 0.7)], [r(px - w * 0.02), r(py - d * 1.05)],
                     [r(px - w * 0.08), r(py - d * 0.75)]])
        x += w
    pts.append([x1, BOTTOM])
    return pts, caps

def _mesas(parallax, base, height, seed):
    """Flat-topped buttes with sloping sides, a low plain between them."""
    x0, x1 = _span(parallax)
    rnd = random.Random(seed)
    pts, x = [[x0, BOTTOM], [x0, base]], x0
    while x < x1:
        gap, top, h = rnd.uniform(1.5, 5), rnd.uniform(2.5, 6), height * rnd.uniform(0.6, 1.0)
        pts += [[r(x + gap), r(base)], [r(x + gap + 0.7), r(base + h)], [r(x + gap + 0.7 + top), r(base + h)],
                [r(x + gap + 1.5 + top), r(base)]]
        x += gap + 1.5 + top
    pts.append([x1, BOTTOM])
    return pts

def _clouds(colour, seed, puffs=4):
    """One tile of the scrolling cloud strip: a few clouds spread unevenly over a 26 x 4 tile."""
    rnd = random.Random(seed)
    sh = [_box(26, 4, 0, 0, "#ffffff00")]  # the tile's extent, so clouds keep their spacing
    for i in range(puffs):
        cx, cy, s = -10 + i * 6.5 + rnd.uniform(-1.5, 1.5), rnd.uniform(-1.3, 1.3), rnd.uniform(0.45, 1.0)
        sh += [_circle(0.5 * s, cx - 0.7 * s, cy, colour), _circle(0.7 * s, cx, cy + 0.25 * s, colour),
               _circle(0.5 * s, cx + 0.75 * s, cy, colour), _circle(0.55 * s, cx, cy - 0.15 * s, colour)]
    return sh

def _sun(at, disc, glow, rays, turn_seconds, radius=1.1):
    """The sun with its glow, and rays turning slowly round it."""
    sun = _layer("Sun", -98, [_circle(radius * 2.2, 0, 0, glow + "22"), _circle(radius * 1.6, 0, 0, glow + "40"),
                              _circle(radius * 1.15, 0, 0, glow + "80"), _circle(radius, 0, 0, disc)], position=at)
    rays = _layer("Rays", -99, [{"type": "star", "points": 12, "radius": r(radius * 4), "innerRatio": 0.12,
                                 "fill": rays}],
                  extra=[{"type": "RotateEffect", "_duration": turn_seconds}], position=at)
    return [rays, sun]

def _sky(top, bottom, extra=None):
    return _layer("Sky", -100, [_box(2 * RIGHT, 26, 0, 0, _vgrad(top, bottom))] + (extra or []))

def _cloud_strip(colour, seed, y, speed, parallax):
    return {"name": "Clouds", "position": [0, y, 0], "components": [
        {"type": "SpriteRenderer", "_sortingOrder": -97, "_drawMode": "Tiled", "_size": [52, 4],
         "_shapes": _clouds(colour, seed)},
        {"type": "ScrollBg", "_speed": speed},
        {"type": "ParallaxBackground", "_parallaxEffectMultiplier": [parallax, 0]}]}

def meadow():
    return [_sky("#7ec8f0", "#d9f1fb"),
            *_sun((6.5, 3.6), "#fff2a8", "#fff8d6", "#fff8d61c", 80),
            _cloud_strip("#ffffffdd", 11, 3.6, 0.012, -0.02),
            _layer("FarHills", -96, _land(_ridge(-0.04, 0.9, 1.8, 1.5, 1), "#a9cfe0", "#c7e3ec"), -0.04),
            _layer("MidHills", -95, _land(_ridge(-0.08, -0.6, 1.1, 1.0, 2), "#8cc29a", "#b5dcb4", "#a2d2a8"), -0.08),
            _layer("NearHills", -94, _land(_ridge(-0.13, -1.7, 0.6, 1.0, 3), "#5f9f62", "#7fba74", "#79b877"), -0.13)]

def desert():
    stripe = _ridge(-0.07, -0.6, 0.15, 2.0, 9)
    return [_sky("#f0a861", "#fde6b8"),
            *_sun((7.0, 3.9), "#fff6dc", "#fff1c4", "#fff4d030", 60, radius=1.3),
            _cloud_strip("#fff4e6aa", 12, 4.2, 0.008, -0.02),
            _layer("FarMesas", -96, _land(_mesas(-0.04, -0.2, 3.2, 4), "#d9a07e", "#ecc7a6"), -0.04),
            _layer("Canyon", -95, _land(_mesas(-0.07, -1.6, 3.0, 5), "#c98a66", "#dca47e", "#dfa582") + [
                                   _poly([[p[0], p[1] - 0.9] for p in stripe[1:-1]] +
                                         [[p[0], p[1] - 1.2] for p in reversed(stripe[1:-1])], "#b8704a50")], -0.07),
            _layer("Dunes", -94, _land(_ridge(-0.13, -3.0, 0.55, 1.2, 6), "#e4b56e", "#efcd92"), -0.13)]

def snowy_dusk():
    rnd = random.Random(7)
    stars = [_circle(rnd.uniform(0.03, 0.07), rnd.uniform(-RIGHT, RIGHT), rnd.uniform(2.5, 6.5), "#fff8e8cc")
             for _ in range(26)]
    far, far_caps = _peaks(-0.03, -0.5, 4.6, 6.0, 21)
    mid, mid_caps = _peaks(-0.07, -2.0, 3.4, 4.5, 22)
    return [_sky("#2f2f66", "#f0a07c", stars),
            *_sun((-6.0, 0.2), "#ffd3a0", "#ffc08a", "#ffc89a18", 100, radius=1.2),
            _cloud_strip("#c8a0c888", 13, 2.6, 0.006, -0.02),
            _layer("FarPeaks", -96, _land(far, "#7a78ae", "#9c8fb8") +
                   [_poly(c, "#e6e4f6") for c in far_caps], -0.03),
            _layer("MidPeaks", -95, _land(mid, "#525a8e", "#6e74a4") +
                   [_poly(c, "#dfe4f8") for c in mid_caps], -0.07),
            _layer("NearSnow", -94, _land(_ridge(-0.13, -3.1, 0.5, 1.0, 23), "#aab6d8", "#c6cfe6", "#d4dcef"), -0.13)]

BACKDROPS = {1: meadow, 2: desert, 3: snowy_dusk}

def backdrop(world):
    return {"name": f"bg_cam_{world}", "children": BACKDROPS[world]()}

if __name__ == "__main__":
    for w in BACKDROPS:
        with open(os.path.join(BG_DIR, f"bg_cam_{w}.json"), "w") as f:
            f.write(dumps(backdrop(w)) + "\n")
