import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 14: water, ice and spikes. Icicle roofs over the banks, spikes before the ponds,
# a box step up a wall and one more above it, a slope down to a long pond crossed on
# stones, a climb to an icy bank and a drop to the last pond; the goal stands up a slope.
L = Level(14, (-6, -5), (138, 12))
PONDS = [(10, 13.5), (38, 42), (74, 86), (112, 116)]
top = [[-6, 0]] + pond(*PONDS[0]) + pond(*PONDS[1]) + [[56, 0], [56, 1.9], [60, 1.9], [60, 3.4], [65, 3.4]] \
    + ramp(65, 3.4, 71, 0)[1:] + pond(*PONDS[2]) + [[88, 0]] + ramp(88, 0, 93, 2.0)[1:] + [[106, 2.0], [106, 0]] \
    + pond(*PONDS[3]) + [[119, 0]] + ramp(119, 0, 125, 2.5)[1:] + [[138, 2.5]]
L.ground(top, bottom=-6)
for x0, x1 in PONDS:
    L.water(x0, x1, -0.25)
L.block(78.5, 0.3, 2.4, 0.8, style="stone", name="Stone")
L.block(83, 0.8, 2.4, 1.2, style="stone", name="Stone")
for x, ground, w, icicles in [(22, 0, 8, (19.5, 22, 24.5)), (98, 2.0, 8, (95.5, 98, 100.5))]:
    L.block(x, ground + 3.6, w, 0.8, style="snow", name="Roof")
    for ix in icicles:
        L.icicle(ix, ground + 2.8)
L.woodbox(55.4, 0)               # a step up to the wall
L.spikes(30.5, 0, 2)
L.spikes(104.5, 2.0, 1)
L.heart(108.5, 1.2)
L.tree(1, 0, 1.1); L.bush(7, 0); L.rock(33, 0, 0.7); L.tree(48, 0, 1.0); L.bush(62.5, 3.4, 0.8); L.tree(94, 2.0, 0.9); L.bush(128, 2.5); L.tree(137, 2.5, 1.1)
L.checkpoint(0, 0, start=True)
L.checkpoint(46, 0)
L.checkpoint(87.5, 0)
L.coin_line(3, 7, 0.6, 3)
L.coin_arc(8.5, 15, 0.8, 1.3, 3)
L.coin_line(17, 27, 0.6, 5)
L.coin_arc(29, 33.5, 0.8, 1.3, 3)
L.coin_arc(36.5, 43.5, 0.8, 1.3, 4)
L.coin_line(49, 53, 0.6, 3)
L.coin_line(57, 59, 2.5, 2); L.coin_line(61, 64, 4.0, 2); L.coin_ramp(65, 3.4, 71, 0, 3)
L.coin_arc(72.5, 78, 1.2, 1.2, 3)
L.coin_arc(79.5, 83.5, 1.4, 1.0, 3)
L.coin_ramp(88, 0, 93, 2.0, 2); L.coin_line(94, 102, 2.6, 4)
L.coin_arc(103, 106.5, 2.8, 1.2, 3)
L.coin_arc(110.5, 117.5, 0.8, 1.3, 4)
L.coin_ramp(119, 0, 125, 2.5, 3); L.coin_line(127, 130, 3.1, 3)
L.star(22, 0.6)        # under the icicles: keep rolling
L.star(85.6, 2.7)      # the leap off the tall stone
L.star(114, 2.2)       # the top of the jump over the last pond
L.goal(133, 2.5)
L.endmap(136, 2.5)
L.write(); print("coins", L.ncoins)
