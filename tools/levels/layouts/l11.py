import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 11: spikes by the water. Ponds with spiked banks, a box to climb a wall, a spiked
# hollow, and a long pond crossed on stones.
L = Level(11, (-6, -5), (138, 12), style="sand")
PONDS = [(12, 15.5), (50, 58), (80, 84), (98, 111)]
top = [[-6, 0]]
for x0, x1 in PONDS[:1]:
    top += [[x0, 0], [x0 + 0.4, -2.6], [x1 - 0.4, -2.6], [x1, 0]]
top += [[32, 0], [32, 1.9], [40, 1.9]] + ramp(40, 1.9, 46, 0)[1:]
for x0, x1 in PONDS[1:2]:
    top += [[x0, 0], [x0 + 0.4, -2.6], [x1 - 0.4, -2.6], [x1, 0]]
top += [[68, 0], [68, -1.0], [72, -1.0], [72, 0]]
for x0, x1 in PONDS[2:]:
    top += [[x0, 0], [x0 + 0.4, -2.6], [x1 - 0.4, -2.6], [x1, 0]]
top += [[138, 0]]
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
L.spikes(117, 0, 2)
L.tree(2, 0, 1.1); L.bush(8, 0); L.rock(44, 0.3, 0.7); L.tree(62, 0, 1.0); L.bush(76, 0); L.tree(94, 0, 1.1); L.bush(124, 0); L.tree(133, 0, 1.2)
L.checkpoint(1, 0, start=True)
L.checkpoint(62, 0)
L.checkpoint(93, 0)
L.coin_line(4, 9, 0.6, 3)
L.coin_arc(11, 16.5, 0.8, 1.2, 3)
L.coin_arc(19.5, 23.5, 0.8, 1.3, 3)
L.coin_line(33, 39, 2.5, 3)
L.coin_arc(48.5, 53.5, 1.0, 1.1, 3)
L.coin_arc(55, 59.5, 1.0, 1.1, 3)
L.coin_arc(66.5, 73.5, 0.8, 1.3, 4)
L.coin_arc(78.5, 85.5, 0.8, 1.5, 4)
L.coin_arc(88, 91, 0.8, 1.2, 3)
L.coin_arc(96.5, 102, 1.1, 1.2, 3)
L.coin_arc(103.5, 107, 1.6, 0.9, 3)
L.coin_arc(115.5, 119.5, 0.8, 1.3, 3)
L.coin_line(122, 128, 0.6, 3)
L.star(36, 3.6)        # over the wall: climb it with the box, jump from its top
L.star(82, 2.2)        # the top of the jump over the spiked pond
L.star(109.5, 2.6)     # the leap off the tall stone
L.goal(130, 0)
L.endmap(134, 0)
L.write(); print("coins", L.ncoins)
