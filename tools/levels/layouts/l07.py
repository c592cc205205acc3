import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 7: hearts. Spikes take health, hearts give it back: a star in a spiked hollow
# costs a hit, and a heart waits just past it.
L = Level(7, (-6, -4), (136, 12))
top = [[-6, 0], [24, 0], [24.6, -1.0], [29.4, -1.0], [30, 0], [66, 0], [66, 0.9], [74, 0.9], [74, 0], [136, 0]]
L.ground(top)
L.block(34, 1.0, 2.0, 1.0, style="stone", name="Pedestal")
L.block(94, 1.0, 2.6, 0.6, style="stone", name="Stone")
L.block(99, 1.6, 2.6, 0.6, style="stone", name="Stone")
L.block(104, 1.0, 2.6, 0.6, style="stone", name="Stone")
L.tree(2, 0, 1.1); L.bush(10, 0); L.bush(20, 0, 0.8); L.tree(43, 0, 1.0); L.rock(63, 0, 0.8); L.bush(80, 0); L.tree(115, 0, 1.1); L.bush(128, 0)
L.checkpoint(1, 0, start=True)
L.checkpoint(40, 0)
L.checkpoint(84, 0)
L.spikes(14, 0, 2)
L.spikes(25.5, -1.0, 4)          # the hollow's floor
for x in (48, 54.5, 61):         # a spike every stride
    L.spikes(x, 0, 1)
L.spikes(72.5, 0.9, 1)           # at the far edge of the shelf
L.spikes(91, 0, 17)              # spiked floor under the stones
L.heart(34, 1.6)                 # on the pedestal, right after the hollow
L.heart(66, 2.2)
L.heart(99, 2.3)
L.coin_line(4, 10, 0.6, 3)
L.coin_arc(12.5, 16.5, 0.8, 1.2, 3)
L.coin_line(20, 23, 0.6, 2)
L.coin_arc(30.5, 33, 0.9, 0.8, 2)
L.coin_arc(46.5, 49.5, 0.9, 1.2, 3)
L.coin_arc(53, 56, 0.9, 1.2, 3)
L.coin_line(68, 71, 1.5, 3)
L.coin_arc(88.5, 93, 1.2, 1.0, 3)
L.coin_arc(95, 98.5, 2.0, 0.8, 3)
L.coin_arc(100, 104, 2.0, 0.8, 3)
L.coin_arc(105, 109, 1.5, 0.9, 3)
L.coin_line(112, 122, 0.6, 5)
L.star(27, 0.1)        # just over the spiked floor of the hollow: it costs a hit
L.star(61.2, 2.4)      # high over the last spike of the stride
L.star(106.6, 3.1)     # the top of the leap off the last stone
L.goal(128, 0)
L.endmap(132, 0)
L.write(); print("coins", L.ncoins)
