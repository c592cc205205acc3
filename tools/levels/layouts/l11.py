import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 11: spikes by the water. Ponds with spiked banks, a box to climb a wall and a
# step above it, a slope down to a pond with a stone, a spiked hollow, a climb to a high
# bank, and a long pond crossed on stones from above; the goal waits on a last ledge.
L = Level(11, (-6, -5), (138, 12), style="sand")
PONDS = [(12, 15.5), (50, 58), (80, 84), (98, 111)]
top = [[-6, 0]] + pond(*PONDS[0]) + [[32, 0], [32, 1.9], [37, 1.9], [37, 3.4], [42, 3.4]] + ramp(42, 3.4, 47, 0)[1:] \
    + pond(*PONDS[1]) + [[68, 0], [68, -1.0], [72, -1.0], [72, 0]] + pond(*PONDS[2]) + [[90.5, 0]] + ramp(90.5, 0, 95, 3.0)[1:] \
    + [[98, 3.0]] + pond(*PONDS[3]) + [[122, 0], [122, 1.5], [138, 1.5]]
L.ground(top, bottom=-6)
for x0, x1 in PONDS:
    L.water(x0, x1, -0.25)
L.block(54, 0.3, 2.4, 0.8, style="stone", name="Stone")
L.block(102.5, 0.4, 2.4, 0.8, style="stone", name="Stone")
L.block(107, 0.9, 2.4, 1.2, style="stone", name="Stone")
L.woodbox(31.4, 0)             # a step up to the wall
L.spikes(21, 0, 2)
L.spikes(68.5, -1.0, 4)
L.spikes(89.5, 0, 1)              # just past the pond: land, then jump again
L.spikes(116.5, 0, 2)
L.tree(2, 0, 1.1); L.bush(8, 0); L.rock(39.5, 3.4, 0.7); L.tree(62, 0, 1.0); L.bush(76, 0); L.tree(96.5, 3.0, 0.9); L.bush(125, 1.5); L.tree(136.5, 1.5, 1.1)
L.checkpoint(1, 0, start=True)
L.checkpoint(62, 0)
L.checkpoint(91.0, 0.05)
L.coin_line(4, 9, 0.6, 3)
L.coin_arc(11, 16.5, 0.8, 1.2, 3)
L.coin_arc(19.5, 23.5, 0.8, 1.3, 3)
L.coin_line(32.8, 35.6, 2.5, 2); L.coin_line(38.5, 41.5, 4.0, 2)
L.coin_ramp(42, 3.4, 47, 0, 3); L.coin_arc(48.5, 53.5, 1.0, 1.1, 3)
L.coin_arc(55, 59.5, 1.0, 1.1, 3)
L.coin_arc(66.5, 73.5, 0.8, 1.3, 4)
L.coin_arc(78.5, 85.5, 0.8, 1.5, 4)
L.coin_arc(88, 91, 0.8, 1.2, 3); L.coin_ramp(90.5, 0, 95, 3.0, 2)
L.coin_arc(97, 102, 3.4, -2.0, 3)
L.coin_arc(103.5, 107, 1.6, 0.9, 3)
L.coin_arc(115, 119, 0.8, 1.3, 3)
L.coin_arc(120, 123.5, 1.0, 1.4, 3); L.coin_line(125.5, 129, 2.1, 3)
L.star(37.5, 4.6)      # over the step above the wall: climbed with the box
L.star(82, 2.2)        # the top of the jump over the spiked pond
L.star(109.5, 2.6)     # the leap off the tall stone
L.goal(132, 1.5)
L.endmap(135.5, 1.5)
L.write(); print("coins", L.ncoins)
