import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 4: spikes. A lone spike first, then rows, spikes on a shelf and in a hollow, a spiked floor under stones.
L = Level(4, (-6, -4), (150, 12))
top = [[-6, 0], [28, 0], [28, 0.8], [42, 0.8], [42, 0], [48, 0], [48, -1.0], [52, -1.0], [52, 0], [64, 0]] \
      + hill(64, 72, 0, 1.2, 8)[1:] + [[80, 0]] + hill(80, 88, 0, 1.2, 8)[1:] \
      + [[96, 0], [96, 0.9], [104, 0.9], [104, 1.8], [114, 1.8]] + ramp(114, 1.8, 120, 0)[1:] + [[150, 0]]
L.ground(top)
L.block(126, 1.2, 3, 0.6, style="stone", name="Ledge")
L.block(131, 2.2, 3, 0.6, style="stone", name="Ledge")
L.tree(2, 0, 1.1); L.bush(9, 0); L.rock(24, 0); L.bush(45, 0, 0.8); L.tree(58, 0, 1.0); L.bush(100, 0.9); L.tree(110, 1.8, 1.1); L.bush(145, 0)
L.checkpoint(1, 0, start=True)
L.checkpoint(56, 0)
L.checkpoint(92, 0)
L.spikes(12, 0, 1)
L.spikes(20, 0, 3)
L.spikes(33, 0.8, 2)
L.spikes(48.5, -1.0, 4)
L.spikes(75.5, 0, 2)      # on the flat between two bumps
L.spikes(123, 0, 13)         # a long row under the stones
L.coin_line(4, 9, 0.6, 3)
L.coin_arc(10.5, 13.5, 0.8, 1.2, 3)
L.coin_arc(18.5, 23.5, 0.8, 1.4, 4)
L.coin_arc(31.5, 35.5, 1.5, 1.2, 3)
L.coin_arc(46.5, 53.5, 0.8, 1.4, 4)
L.coin_arc(66, 70, 1.8, 0.8, 3)
L.coin_arc(74, 78.5, 1.0, 1.4, 3)
L.coin_arc(81, 87, 1.8, 0.8, 3)
L.coin_line(106, 112, 2.4, 4)
L.coins([[126, 1.8], [131, 2.8], [136, 2.0]])
L.star(34, 2.4)      # over the spiked shelf
L.star(22, 2.3)      # at the top of the jump over the long row
L.star(131, 3.0)     # on the high stone
L.goal(144, 0)
L.endmap(147, 0)
L.write(); print("coins", L.ncoins)
