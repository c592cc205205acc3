import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 6: deep water. Ponds to jump, growing wider; stones in the water, a plank bridge.
L = Level(6, (-6, -5), (138, 12))
PONDS = [(14, 17), (26, 30), (40, 50), (62, 66), (70, 80), (90, 104), (116, 120)]
top = [[-6, 0]]
for x0, x1 in PONDS:
    top += [[x0, 0], [x0 + 0.4, -2.6], [x1 - 0.4, -2.6], [x1, 0]]
top += [[138, 0]]
L.ground(top, bottom=-6)
for x0, x1 in PONDS:
    L.water(x0, x1, -0.25)
L.block(45, 0.3, 2.4, 0.8, style="stone", name="Stone")
L.block(94.5, 0.3, 2.4, 0.8, style="stone", name="Stone")
L.block(99.5, 0.8, 2.4, 1.2, style="stone", name="Stone")
L.bridge(70, 80, 0)
L.block(75, 1.1, 2.2, 0.5, style="stone", name="Perch")
L.tree(2, 0, 1.1); L.bush(10, 0); L.rock(22, 0, 0.8); L.tree(35, 0, 1.0); L.bush(56, 0); L.tree(85, 0, 1.1); L.bush(110, 0); L.tree(128, 0, 1.2)
L.checkpoint(1, 0, start=True)
L.checkpoint(54, 0)
L.checkpoint(108, 0)
L.coin_line(4, 10, 0.6, 3)
L.coin_arc(13, 18, 0.8, 1.2, 3)
L.coin_line(20, 24, 0.6, 3)
L.coin_arc(38.5, 44, 1.2, 1.2, 3)
L.coin_arc(46, 51.5, 1.2, 1.2, 3)
L.coin_arc(60.5, 67.5, 0.8, 1.3, 4)
L.coin_line(71, 73, 0.6, 2); L.coin_line(77, 79, 0.6, 2)
L.coin_arc(88.5, 94, 1.2, 1.2, 3)
L.coin_arc(95.5, 99.5, 1.4, 1.0, 3)
L.coin_arc(101, 105.5, 1.8, 0.8, 3)
L.coin_arc(114.5, 121.5, 0.8, 1.3, 4)
L.coin_line(124, 130, 0.6, 4)
L.star(28, 2.2)       # the top of the jump over the second pond
L.star(75, 1.9)       # on the perch over the bridge
L.star(101.6, 2.7)    # the top of the leap off the tall stone
L.goal(132, 0)
L.endmap(135, 0)
L.write(); print("coins", L.ncoins)
