import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 14: water, ice and spikes. Ponds and stones again, now with icicle roofs over the
# banks, spikes on the landings and a box on the way.
L = Level(14, (-6, -5), (138, 12), style="stone")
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
for x, icicles in [(34.5, (33, 36)), (85.5, (84, 87))]:
    L.block(x, 3.6, 6, 0.8, style="snow", name="Roof")
    for ix in icicles:
        L.icicle(ix, 2.8)
L.spikes(56, 0, 2)
L.spikes(125, 0, 2)
L.heart(59.6, 1.6)
L.woodbox(109, 0)
L.checkpoint(1, 0, start=True)
L.checkpoint(52.2, 0)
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
L.coin_arc(123.5, 127.5, 0.8, 1.3, 3)
L.coin_line(129, 131, 0.6, 2)
L.star(34.5, 0.6)     # under the icicles: keep rolling
L.star(75, 1.9)       # on the perch over the bridge
L.star(101.6, 2.7)    # the top of the leap off the tall stone
L.goal(132, 0)
L.endmap(135, 0)
L.write(); print("coins", L.ncoins)
