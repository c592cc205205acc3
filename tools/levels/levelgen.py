"""Expands a compact hand-written level layout (layouts/lNN.py) into a map template (content/MyMaps/map_N.json)."""
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fmt import dumps
import themes

# content/MyMaps of this checkout; a layout run with --out DIR writes there instead.
MAPS_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "MyMaps"))

STYLES = {
    # body gradient top->bottom, top band colour, highlight, outline
    "grass": (["#9b6a3f", "#5e3b20"], "#6cc04a", "#a6e27a", "#3e2614"),
    "stone": (["#9ea7ad", "#5f6a72"], "#7fae5a", "#b7dc8e", "#37414a"),
    "snow":  (["#8aa4c0", "#4d6580"], "#f4fbff", "#ffffff", "#2c3e55"),
    "sand":  (["#e0b872", "#b08442"], "#8fc25a", "#c1e58f", "#6b4a1e"),
}
STYLES.update(themes.SURFACES)

def r(v): return round(v, 3)

class Level:
    def __init__(self, n, bl, tr, style=None, world=None):
        self.world = world or themes.world_of(n)  # its look: terrain surface and props (themes.py)
        self.n, self.bl, self.tr, self.style = n, bl, tr, style or themes.surface(self.world)
        self.children, self.counts = [], {}
        self.stars = 0; self.ncoins = 0
    def _name(self, base):
        self.counts[base] = self.counts.get(base, 0) + 1
        return f"{base}{self.counts[base]}"
    def add(self, o): self.children.append(o); return o

    # ---- terrain -------------------------------------------------------------
    def ground(self, top, bottom=None, style=None, band=0.32, friction=0.6, name="Ground"):
        """Solid terrain: `top` is the surface profile left to right; the body goes down to `bottom`."""
        style = style or self.style
        if bottom is None: bottom = self.bl[1] - 1
        body, bandc, hi, outline = STYLES[style]
        pts = [list(p) for p in top] + [[top[-1][0], bottom], [top[0][0], bottom]]
        self._solid(name, pts, top, body, bandc, hi, outline, band, friction)
    def block(self, x, y, w, h, style=None, band=0.28, friction=0.6, name="Ledge", rounded=0.25):
        """Floating platform, (x, y) = centre of its top edge."""
        style = style or self.style
        body, bandc, hi, outline = STYLES[style]
        c = min(rounded, h / 2)
        x0, x1 = x - w / 2, x + w / 2
        top = [[r(x0), r(y)], [r(x1), r(y)]]
        pts = [[x0, y], [x1, y], [x1, y - h + c], [x1 - c, y - h], [x0 + c, y - h], [x0, y - h + c]]
        self._solid(name, [[r(a), r(b)] for a, b in pts], top, body, bandc, hi, outline, band, friction)
    def _solid(self, base, pts, top, body, bandc, hi, outline, band, friction):
        bandpts = [list(p) for p in top] + [[p[0], r(p[1] - band)] for p in reversed(top)]
        shapes = [
            {"type": "polygon", "points": pts, "fill": {"gradient": body, "direction": "vertical"},
             "outline": {"width": 0.08, "color": outline}},
            {"type": "polygon", "points": bandpts, "fill": bandc},
            {"type": "line", "points": [list(p) for p in top], "width": 0.08, "color": hi},
        ]
        self.add({"name": self._name(base), "components": [
            {"type": "PolygonCollider2D", "points": pts, "friction": friction},
            {"type": "SpriteRenderer", "_sortingOrder": 1, "_shapes": shapes}]})
    def bridge(self, x0, x1, y, name="Bridge"):
        """A thin wooden plank bridge (solid)."""
        w = x1 - x0
        shapes = [{"type": "box", "size": [r(w), 0.3], "offset": [0, -0.15], "cornerRadius": 0.05,
                   "fill": {"gradient": ["#c48a4a", "#8a5a2b"], "direction": "vertical"},
                   "outline": {"width": 0.05, "color": "#4e2f14"}}]
        k = int(w / 0.8)
        for i in range(1, k):
            xx = r(-w / 2 + i * w / k)
            shapes.append({"type": "line", "points": [[xx, -0.02], [xx, -0.28]], "width": 0.04, "color": "#5d3a1a"})
        for px in (-w / 2 + 0.1, w / 2 - 0.1):
            shapes.append({"type": "box", "size": [0.14, 1.0], "offset": [r(px), -0.5], "fill": "#5d3a1a"})
        self.add({"name": self._name(name), "position": [r((x0 + x1) / 2), r(y), 0], "components": [
            {"type": "BoxCollider2D", "size": [r(w), 0.3], "offset": [0, -0.15], "friction": 0.6},
            {"type": "SpriteRenderer", "_sortingOrder": 1, "_shapes": shapes}]})

    # ---- decoration --------------------------------------------------------------
    def bush(self, x, y, s=1.0):
        if themes.stand_in(self.world, "bush"): return self.prop(themes.stand_in(self.world, "bush"), x, y, s)
        sh = [{"type": "circle", "radius": r(0.45 * s), "offset": [r(-0.4 * s), r(0.3 * s)], "fill": "#4f9a3a"},
              {"type": "circle", "radius": r(0.6 * s), "offset": [0, r(0.45 * s)], "fill": "#5fb045"},
              {"type": "circle", "radius": r(0.42 * s), "offset": [r(0.45 * s), r(0.28 * s)], "fill": "#4f9a3a"}]
        self.add({"name": self._name("Bush"), "position": [r(x), r(y), 0],
                  "components": [{"type": "SpriteRenderer", "_sortingOrder": -3, "_shapes": sh}]})
    def tree(self, x, y, s=1.0):
        if themes.stand_in(self.world, "tree"): return self.prop(themes.stand_in(self.world, "tree"), x, y, s)
        sh = [{"type": "box", "size": [r(0.3 * s), r(2.2 * s)], "offset": [0, r(1.1 * s)], "fill": "#6d4c2f"},
              {"type": "circle", "radius": r(1.0 * s), "offset": [0, r(2.6 * s)], "fill": "#3f8f3a"},
              {"type": "circle", "radius": r(0.75 * s), "offset": [r(-0.6 * s), r(2.1 * s)], "fill": "#4aa043"},
              {"type": "circle", "radius": r(0.7 * s), "offset": [r(0.65 * s), r(2.2 * s)], "fill": "#4aa043"}]
        self.add({"name": self._name("Tree"), "position": [r(x), r(y), 0],
                  "components": [{"type": "SpriteRenderer", "_sortingOrder": -4, "_shapes": sh}]})
    def rock(self, x, y, s=1.0):
        if themes.stand_in(self.world, "rock"): return self.prop(themes.stand_in(self.world, "rock"), x, y, s)
        sh = [{"type": "polygon", "points": [[r(-0.6 * s), 0], [r(-0.4 * s), r(0.45 * s)], [r(0.1 * s), r(0.6 * s)],
                                            [r(0.55 * s), r(0.3 * s)], [r(0.65 * s), 0]],
               "fill": {"gradient": ["#b0b8bf", "#7d868d"], "direction": "vertical"},
               "outline": {"width": 0.05, "color": "#4a5258"}}]
        self.add({"name": self._name("Rock"), "position": [r(x), r(y), 0],
                  "components": [{"type": "SpriteRenderer", "_sortingOrder": -3, "_shapes": sh}]})
    def backwall(self, x0, y0, x1, y1, style=None):
        """The dim rock face behind a closed room, so its inside does not show the sky."""
        body = STYLES[style or self.style][0]
        sh = [{"type": "box", "size": [r(x1 - x0), r(y1 - y0)], "fill": {"gradient": body, "direction": "vertical"}},
              {"type": "box", "size": [r(x1 - x0), r(y1 - y0)], "fill": "#00000055"}]
        self.add({"name": self._name("BackWall"), "position": [r((x0 + x1) / 2), r((y0 + y1) / 2), 0],
                  "components": [{"type": "SpriteRenderer", "_sortingOrder": -5, "_shapes": sh}]})
    def arrow(self, x, y):
        """A wooden arrow sign pointing right: no words needed."""
        if themes.stand_in(self.world, "arrow"): return self.prop(themes.stand_in(self.world, "arrow"), x, y)
        sh = [{"type": "box", "size": [0.12, 1.1], "offset": [0, 0.55], "fill": "#6d4c41"},
              {"type": "polygon", "points": [[-0.5, 0.85], [0.3, 0.85], [0.55, 1.1], [0.3, 1.35], [-0.5, 1.35]],
               "fill": "#d7a15b", "outline": {"width": 0.05, "color": "#5d3a1a"}}]
        self.add({"name": self._name("Arrow"), "position": [r(x), r(y), 0],
                  "components": [{"type": "SpriteRenderer", "_sortingOrder": -2, "_shapes": sh}]})

    def prop(self, kind, x, y, s=1.0):
        """A prop standing at (x, y) in any world: cactus, shrub, sandstone, pine, snow_rock... (themes.PROPS)."""
        shapes, order = themes.prop(kind, s)
        self.add({"name": self._name("".join(w.capitalize() for w in kind.split("_"))), "position": [r(x), r(y), 0],
                  "components": [{"type": "SpriteRenderer", "_sortingOrder": order, "_shapes": shapes}]})

    # ---- flow ------------------------------------------------------------------
    def checkpoint(self, x, y, start=False):
        o = {"template": "Maps/CheckPoint", "name": ("CheckPointStart" if start else self._name("CheckPoint")),
             "position": [r(x), r(y), 0]}
        if start:
            o["components"] = [{"type": "CheckPoint", "_startPoint": True}]
            o["children"] = [{"name": "StartMap", "active": True}]
        return self.add(o)
    def goal(self, x, y):
        self.goal_pos = (x, y)
        # The goal's trigger is 2 high and centred: stand it 1 above the ground.
        self.add({"template": "Elements/WinPoint", "name": "Goal", "position": [r(x), r(y + 1), 0]})
    def door(self, x, y, locked=False):
        """A goal door standing on the ground at (x, y); a locked one opens only with the goal key."""
        self.goal_pos = (x, y)
        o = {"template": "Elements/WinDoor", "name": "Goal", "position": [r(x), r(y + 1), 0]}
        if locked: o["components"] = [{"type": "WinDoor", "_lock": True}]
        self.add(o)
    def endmap(self, x, y):
        self.add({"name": "EndMap", "position": [r(x), r(y), 0]})

    # ---- pickups -----------------------------------------------------------------
    def star(self, x, y):
        self.stars += 1
        self.add({"template": "Elements/Star", "name": f"Star{self.stars}", "position": [r(x), r(y), 0]})
    def coin(self, x, y):
        self.ncoins += 1
        self.add({"template": "Elements/Coin", "name": self._name("Coin"), "position": [r(x), r(y), 0]})
    def coins(self, pts):
        for p in pts: self.coin(*p)
    def coin_line(self, x0, x1, y, n):
        for i in range(n): self.coin(x0 + (x1 - x0) * i / max(1, n - 1), y)
    def coin_arc(self, x0, x1, y, h, n):
        for i in range(n):
            t = i / max(1, n - 1)
            self.coin(x0 + (x1 - x0) * t, y + 4 * h * t * (1 - t))
    def coin_ramp(self, x0, y0, x1, y1, n, lift=0.6):
        """n coins just above a ramp(x0, y0, x1, y1) surface, clear of its ends."""
        for i in range(n):
            t = (i + 0.5) / n
            self.coin(x0 + (x1 - x0) * t, y0 + (y1 - y0) * (1 - math.cos(math.pi * t)) / 2 + lift)
    def heart(self, x, y):
        self.add({"template": "Maps/Heart", "name": self._name("Heart"), "position": [r(x), r(y), 0]})

    # ---- hazards -----------------------------------------------------------------
    def spikes(self, x0, y, n, rot=0):
        """n spikes side by side starting at x0, standing on y (rot 180: hanging from a ceiling)."""
        for i in range(n):
            yy = y + 0.2 if rot == 0 else y - 0.2
            o = {"template": "Elements/Spike", "name": self._name("Spike"), "position": [r(x0 + i), r(yy), 0]}
            if rot: o["rotation"] = [0, 0, rot]
            self.add(o)
    def pit(self, x0, x1, y):
        w = x1 - x0
        self.add({"template": "Elements/DeathBox", "name": self._name("Pit"), "position": [r((x0 + x1) / 2), r(y), 0],
                  "components": [{"type": "BoxCollider2D", "size": [r(w), 1]},
                                 {"type": "SpriteRenderer", "_size": [r(w), 1]}]})
    def water(self, x0, x1, ysurf):
        """Deep water between x0 and x1; the surface at ysurf (the basin floor must lie below)."""
        w = x1 - x0
        self.add({"template": "Elements/BottomWater", "name": self._name("Water"),
                  "position": [r((x0 + x1) / 2), r(ysurf - 1), 0],
                  "components": [{"type": "BoxCollider2D", "size": [r(w), 1.6]},
                                 {"type": "SpriteRenderer", "_size": [r(w), 2]}],
                  "children": [{"name": "Surface", "components": [
                      {"type": "BoxCollider2D", "size": [r(w), 0.2]}, {"type": "SpriteRenderer", "_size": [r(w), 0.16]}]}]})
    def icicle(self, x, yceil):
        self.add({"template": "Elements/IceDrop", "name": self._name("Icicle"), "position": [r(x), r(yceil - 0.55), 0]})
    def cannon(self, x, y, facing="Left", interval=3, destroyable=False):
        o = {"template": "Elements/Cannon", "name": self._name("Cannon"), "position": [r(x), r(y + 0.55), 0]}
        comps = []
        if interval != 3 or destroyable:
            comps.append({"type": "Cannon", "_interval": interval, "_canDestroy": destroyable})
        children = []
        anim = {"name": "Anim"}
        if facing == "Right":
            comps.append({"type": "BoxCollider2D", "offset": [0.1, -0.1]})
            children.append({"name": "Muzzle", "position": [1.15, 0.05, 0],
                             "components": [{"type": "DirectionTrans", "_dir": "Right"}]})
            anim["scale"] = [-1, 1, 1]
        if destroyable:
            anim["components"] = [{"type": "SkeletonAnimation", "_skin": "gun_01"}, {"type": "AnimCannon", "_skin": "gun_01"}]
        if len(anim) > 1: children.append(anim)
        if comps: o["components"] = comps
        if children: o["children"] = children
        self.add(o)
    def spring(self, x, y):
        # y is the ground top; the spring's base sits on it.
        self.add({"template": "Elements/Spring", "name": self._name("Spring"), "position": [r(x), r(y + 0.47), 0]})
    def teleport(self, x1, y1, x2, y2):
        # Two doors standing on the ground tops y1 and y2; the ball arrives in the far door.
        self.add({"template": "Elements/TeleportDoor", "name": self._name("TeleportDoor"), "position": [r(x1), r(y1 + 0.8), 0],
                  "children": [{"name": "Door2", "position": [r(x2 - x1), r(y2 - y1), 0]}]})
    def lift(self, x, y):
        # Anything falling into the zone at (x, y) comes out 12 units higher: leave room above it.
        self.add({"template": "Elements/PlatfromTeleport", "name": self._name("Lift"), "position": [r(x), r(y), 0]})
    def drop_platform(self, x, y, crumbling=False):
        # y is the platform's top; it is 2.1 wide and 0.4 thick, and falls (or crumbles) under the ball.
        t = "DropPlatfrom_2" if crumbling else "DropPlatfrom"
        self.add({"template": f"Elements/{t}", "name": self._name(t), "position": [r(x), r(y - 0.2), 0]})
    def bridge_roller(self, x, y, reach=6, speed=None, moveback=None):
        # y is the ground top under the wheel (hinged 0.8 up, radius 0.75 so it turns clear of the
        # ground instead of grinding on it). The 4-wide deck starts 1 right of the wheel, level
        # with its top, and slides out up to `reach` units as
        # the ball rolls the wheel to the right. `moveback` (degrees per second) keeps the wheel
        # turning on its own, so the deck creeps back when negative.
        o = {"template": "Elements/BridgeRoller", "name": self._name("BridgeRoller"), "position": [r(x), r(y + 0.8), 0]}
        comp = {}
        if speed is not None: comp["_speed"] = speed
        if moveback is not None: comp.update({"_autoMoveback": True, "_speedMoveBack": moveback})
        if comp: o["components"] = [dict(type="BridgeRoller", **comp)]
        if reach != 6:
            o["children"] = [{"name": "Deck", "components": [{"type": "SliderJoint2D", "limits": {"min": 0, "max": r(reach)}}]}]
        self.add(o)
    def key(self, x, y, key_id=0):
        # A key of key_id floating at (x, y), for the lock of the same id.
        self.add({"template": "Elements/KeyBox", "name": self._name("Key"), "position": [r(x), r(y), 0],
                  "components": [{"type": "KeyBox", "_keyId": key_id}]})
    def goal_key(self, x, y):
        # The key the locked goal door asks for.
        self.add({"template": "Elements/KeyGoal", "name": self._name("GoalKey"), "position": [r(x), r(y), 0]})
    def box_lock(self, x, y, key_id=0, spawn=None):
        # A 1x1 locked box standing on the ground top y; spawn overrides what it releases.
        self._lock("BoxLock", x, y + 0.5, key_id, spawn)
    def chest(self, x, y, key_id=0, spawn=None):
        # A locked chest standing on the ground top y; it releases two coins and a star unless told.
        self._lock("ChestKey", x, y + 0.5, key_id, spawn)
    def door_lock(self, x, y, key_id=0):
        # A locked door 2.4 high standing on the ground top y: give it a ceiling so it cannot be jumped.
        self._lock("DoorLock", x, y + 1.2, key_id, None)
    def _lock(self, t, x, y, key_id, spawn):
        comp = {"type": t, "_keyId": key_id}
        if spawn is not None: comp["_spawn"] = [f"Elements/{s}" for s in spawn]
        self.add({"template": f"Elements/{t}", "name": self._name(t), "position": [r(x), r(y), 0], "components": [comp]})
    def enemy(self, x, y, mode="free", x0=None, x1=None):
        # An enemy standing on the ground top y: "idle" waits, "free" rolls left until turned,
        # "patrol" rolls between x0 and x1.
        state = {"idle": "OnlyIdle", "free": "MoveFree", "patrol": "MoveRage"}[mode]
        comp = {"type": "Enemy", "_startState": state}
        if mode == "patrol":
            comp["_pos1RangeMove"] = [r(x0), r(y + 0.4)]
            comp["_pos2RangeMove"] = [r(x1), r(y + 0.4)]
        self.add({"template": "Elements/Enemy", "name": self._name("Enemy"), "position": [r(x), r(y + 0.4), 0],
                  "components": [comp]})
    def woodbox(self, x, y, s=1.0):
        o = {"template": "Maps/WoodBox", "name": self._name("WoodBox"), "position": [r(x), r(y + s / 2), 0]}
        if s != 1.0: o["scale"] = [s, s, 1]
        self.add(o)

    def cart(self, x, y, x1, x2, speed=100):
        # y is the ground top; the cart drives its wheels and turns round once past x1 or x2.
        self.add({"template": "Elements/WheelCart", "name": self._name("WheelCart"), "position": [r(x), r(y + 0.62), 0],
                  "components": [{"type": "WheelJoint2dController", "_pos1": [r(x1), r(y)], "_pos2": [r(x2), r(y)],
                                  "_motorSpeed": speed}]})
    def hinge_gate(self, x, y, crank_motor=None):
        # (x, y) is the crank's pivot; the gate hangs 2.4 to its right and opens as the crank turns clockwise.
        o = {"template": "Elements/HingeGate", "name": self._name("HingeGate"), "position": [r(x), r(y), 0]}
        if crank_motor is not None:
            o["children"] = [{"name": "Crank", "components": [
                {"type": "HingeJoint2D", "useMotor": True, "motor": {"motorSpeed": crank_motor, "maxMotorTorque": 1000}}]}]
        self.add(o)
    def rope(self, x, y, length=3.0):
        # A rope hanging free from a hook at (x, y).
        self.add({"template": "Elements/Rope", "name": self._name("Rope"), "position": [r(x), r(y), 0],
                  "components": [{"type": "Chain", "_length": length}]})
    def rope_box(self, x, y, length=2.8):
        # A wooden box hung `length` below a hook at (x, y); cut the rope to drop it.
        self.add({"template": "Elements/RopeBox", "name": self._name("RopeBox"), "position": [r(x), r(y), 0],
                  "children": [{"name": "Box", "position": [0, r(-length - 0.5), 0]}]})
    def rope_platform(self, x, y, length=2.8):
        # A plank on two ropes from hooks 2.8 apart at height y; cut both to drop it.
        self.add({"template": "Elements/RopePlatform", "name": self._name("RopePlatform"), "position": [r(x), r(y), 0],
                  "children": [{"name": "Platform", "position": [0, r(-length - 0.18), 0]}]})
    def cutter(self):
        # Lets the player cut ropes with a drag of the mouse or a finger.
        self.add({"template": "Elements/CutMouse", "name": "CutMouse"})
    # ---- switches and the devices they drive ----------------------------------------
    # Devices are named on placing; switches take those names. A lever's first use and
    # a plate's press send State1: a sliding door rises, leaves open, a slider runs right.
    def lever(self, x, y, devices, state="State1"):
        """A lever standing on the ground at (x, y), driving the named devices."""
        name = self._name("Lever")
        self.add({"template": "Elements/Remote", "name": name, "position": [r(x), r(y), 0],
                  "components": [{"type": "Remote", "_state": state, "_objectRemoteds": [f"../{d}" for d in devices]}]})
        return name
    def plate(self, x, y, devices, state="State1"):
        """A pressure plate on the ground at (x, y): anything heavy on it sends `state`."""
        name = self._name("Plate")
        self.add({"template": "Elements/RemoteButton", "name": name, "position": [r(x), r(y + 0.15), 0],
                  "components": [{"type": "RemoteButton", "_stateDefault": state,
                                  "_objectRemoteds": [f"../{d}" for d in devices]}]})
        return name
    def slide_door(self, x, y, rise=3.1, duration=1.5, auto=False, loop=0):
        """A door 3 high standing on y at x that slides up by `rise` to open (or by itself with auto)."""
        name = self._name("SlideDoor")
        p1, p2 = [r(x), r(y + 1.5)], [r(x), r(y + 1.5 + rise)]
        c = {"type": "DoorRemoted", "_pos1": p1, "_pos2": p2, "_duration": duration}
        if auto: c.update({"_ignoreRemote": True, "_loop": loop})
        self.add({"template": "Elements/DoorRemoted", "name": name, "position": p1 + [0], "components": [c]})
        return name
    def leaf_door(self, x, y):
        """A gate of two leaves 2.2 high standing on y at x; both swing left to open."""
        name = self._name("LeafDoor")
        self.add({"template": "Elements/DoorRemoted_3", "name": name, "position": [r(x), r(y), 0]})
        return name
    def slider(self, x, y, axis="X", rng=2.2, speed=2, remote=False):
        """A platform centred at (x, y) on a motorised slider, travelling `rng` either way.
        Self-driven it turns 0.1 short of its limits, where the joint still lets it reach."""
        name = self._name("Slider")
        ends = (rng - 0.1)
        d = [ends, 0] if axis == "X" else [0, ends]
        c = {"type": "SliderJoint2dController", "_axisMove": axis, "_motorSpeed": speed, "_range": rng,
             "_limitDown": -rng, "_limitUp": rng, "_isRemoting": remote,
             "_pos1": [r(x + d[0]), r(y + d[1])], "_pos2": [r(x - d[0]), r(y - d[1])]}
        # The joint's motor runs the other way round from the driver's speed.
        j = {"type": "SliderJoint2D", "angle": 0 if axis == "X" else 90,
             "motor": {"motorSpeed": -speed, "maxMotorTorque": 10000}, "limits": {"min": -rng, "max": rng}}
        self.add({"template": "Elements/SliderJoint2dController", "name": name, "position": [r(x), r(y), 0],
                  "components": [j, c]})
        return name
    def label(self, x, y, title, line=None, size=0.4):
        """Words for designers: one line, or a name with a smaller line under it, centred on x."""
        if line is None:
            self.add({"name": self._name("Label"), "position": [r(x), r(y), 0],
                      "components": [{"type": "TextRenderer", "_text": title, "_fontSize": size, "_color": "#263238",
                                      "_sortingOrder": 8}]})
            return
        self.add({"name": self._name("Label"), "position": [r(x), r(y), 0], "children": [
            {"name": "Title", "components": [{"type": "TextRenderer", "_text": title, "_fontSize": 0.55,
                                              "_color": "#3e2614", "_sortingOrder": 8}]},
            {"name": "Line", "position": [0, -0.6, 0], "components": [
                {"type": "TextRenderer", "_text": line, "_fontSize": 0.3, "_color": "#3e2614", "_sortingOrder": 8}]}]})

    def extra(self, o): self.add(o)

    def write(self, root=None, file=None):
        """Writes map_<n>.json into root, or the map template `file` when given."""
        if root is None:
            root = sys.argv[sys.argv.index("--out") + 1] if "--out" in sys.argv else MAPS_DIR
        doc = {"name": f"Map{self.n}", "components": [
            {"type": "MapManager", "_anchorBottomLeft": list(self.bl), "_anchorTopRight": list(self.tr)}],
            "children": self.children}
        with open(file or f"{root}/map_{self.n}.json", "w") as f:
            f.write(dumps(doc) + "\n")

def hill(x0, x1, y0, h, n=10):
    """Points of a smooth bump from (x0, y0) to (x1, y0), h high (negative: a dip)."""
    return [[r(x0 + (x1 - x0) * i / n), r(y0 + h * (1 - math.cos(2 * math.pi * i / n)) / 2)] for i in range(n + 1)]
def pond(x0, x1, depth=2.6):
    """Points of a basin dug into flat ground at y 0 from x0 to x1, for water() to fill."""
    return [[x0, 0], [r(x0 + 0.4), -depth], [r(x1 - 0.4), -depth], [x1, 0]]
def ramp(x0, y0, x1, y1, n=8):
    """A smooth S-curve slope from (x0, y0) to (x1, y1)."""
    return [[r(x0 + (x1 - x0) * i / n), r(y0 + (y1 - y0) * (1 - math.cos(math.pi * i / n)) / 2)] for i in range(n + 1)]
