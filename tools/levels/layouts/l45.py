import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 45: the summit, the last climb of the game. Every trick of the mountain once more on
# the way up: a lever by a door, a spring up a cliff, a bridge that crumbles, a box for a
# plate (rolled in or cut down), a teleport door up a wall, a sliding platform over a chasm,
# a lift to the summit and a cannon to break before the last door.
L = Level(45, (-6, -6), (166, 20))
L.ground([[-6, 0], [34, 0], [34, 4], [48, 4]], bottom=-7)
L.pit(48, 60.6, -4.2)
L.ground([[60.6, 4], [70, 4]] + ramp(70, 4, 78, 0)[1:] + [[86, 0], [86, -1], [87.3, -1], [87.3, 0], [98, 0], [98, 6], [112, 6]],
         bottom=-7)
L.pit(112, 123, -4.2)
L.ground([[123, 6], [134, 6]], bottom=-7)
L.pit(134, 136.8, -4.2)
L.ground([[136.8, 10.2], [166, 10.2]], bottom=-7)
d1 = L.slide_door(18, 0)
L.lever(17.1, 0, [d1])
L.spring(30, 0)
for x in (49.05, 51.15, 53.25, 55.35, 57.45, 59.55):
    L.drop_platform(x, 4, crumbling=True)
d2 = L.slide_door(92, 0)
L.plate(86.65, -1, [d2])
L.woodbox(85.3, 0)
L.rope_box(86.65, 8.0)
L.cutter()
L.teleport(95, 0, 101.5, 6)
L.slider(117.5, 5.8, rng=2.0, speed=2.5)
L.slider(135.4, 8.2, axis="Y", rng=2.0, speed=1.5)
L.cannon(146, 10.2, interval=4, facing="Right", destroyable=True)
L.tree(-2, 0, 1.1); L.bush(6, 0); L.rock(23, 0, 0.7); L.tree(39, 4, 1.0); L.bush(45, 4); L.rock(64, 4, 0.7); L.tree(82, 0, 1.0)
L.bush(104, 6); L.tree(108, 6, 1.0); L.rock(127, 6, 0.7); L.tree(131, 6, 0.9)
for x, s in ((140, 1.1), (156, 1.3), (160, 1.0), (163, 1.4)):
    L.tree(x, 10.2, s)
L.arrow(142.5, 10.2)
L.checkpoint(1, 0, start=True)
L.checkpoint(22, 0)
L.checkpoint(38, 4)
L.checkpoint(64, 4)
L.checkpoint(81, 0)
L.checkpoint(105, 6)
L.checkpoint(126, 6)
L.checkpoint(139, 10.2)
L.coin_line(3, 15, 0.6, 5)
L.coin_line(20, 25, 0.6, 3)
L.coins([[27.5, 1.6], [29.2, 1.9], [31.5, 3.4], [33, 4.6]])
L.coin_line(38, 46, 4.6, 4)
L.coin_line(50, 59, 4.6, 4)
L.coin_arc(61, 68, 4.8, 0.6, 3)
L.coins([[71.5, 4.5], [73.5, 3.2], [75.5, 1.8], [77.5, 0.7]])
L.coin_line(79, 84, 0.6, 3)
L.coin_arc(86, 89, 0.8, 0.5, 2)
L.coin_line(90, 94, 0.6, 2)
L.coin_line(102.5, 109, 6.6, 3)
L.coin_arc(111.5, 116, 6.8, 1.2, 3)
L.coin_arc(118.5, 123, 6.8, 1.0, 2)
L.coin_line(124.5, 132, 6.6, 3)
L.coins([[135.4, 8.4], [135.4, 10.2], [137.8, 11.0]])
L.coin_line(140.5, 144.5, 10.8, 3)
L.coin_line(148, 151, 10.8, 2)
L.coin_arc(152, 156, 11.0, 2.0, 5)
L.star(35.2, 5.6)      # at the top of the spring's throw
L.star(56.2, 5.9)      # a hop on the crumbling bridge
L.star(114.2, 8.0)     # the leap onto the sliding platform
# The flag on the summit, beside the game's last door.
L.extra({"name": "SummitFlag", "position": [153.5, 10.2, 0], "components": [{"type": "SpriteRenderer", "_sortingOrder": -2, "_shapes": [
    {"type": "box", "size": [0.16, 4.2], "offset": [0, 2.1], "fill": "#5e4330"},
    {"type": "polygon", "points": [[0.08, 4.1], [1.9, 3.55], [0.08, 3.0]], "fill": "#e53935",
     "outline": {"width": 0.05, "color": "#7f1d1d"}},
    {"type": "circle", "radius": 0.14, "offset": [0, 4.25], "fill": "#ffd54f"},
    {"type": "polygon", "points": [[-0.7, 0], [0.7, 0], [0.4, 0.45], [-0.4, 0.45]], "fill": "#a6b2c4",
     "outline": {"width": 0.05, "color": "#3c4658"}}]}]})
L.door(157, 10.2)
L.endmap(161, 10.2)
L.write(); print("coins", L.ncoins)
