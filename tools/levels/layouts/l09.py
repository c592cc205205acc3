import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 9: cannons. A cannon fires every few seconds: jump its bullets, and mind a
# raised cannon when jumping. The way steps down in terraces, so each cannon's
# bullets fly on inside the terrace behind it.
L = Level(9, (-6, -4), (136, 14))
top = [[-6, 6], [24, 6], [24, 4.5], [48, 4.5], [48, 3.0], [78, 3.0], [78, 1.5], [95, 1.5], [95, 2.2], [101, 2.2], [101, 1.5], [104, 1.5], [104, 0], [136, 0]]
L.ground(top)
L.cannon(18, 6, interval=5)                    # the first: jump its bullets
L.cannon(40, 4.5, interval=5)
L.cannon(62, 3.0, interval=5)
L.cannon(74, 3.0, interval=5)
L.cannon(100, 2.2, interval=3)                   # on a step: meet it at its height
L.tree(2, 6, 1.1); L.bush(9, 6); L.rock(30, 4.5, 0.8); L.tree(52, 3.0, 1.0); L.bush(82, 1.5); L.tree(110, 0, 1.1); L.bush(118, 0); L.tree(131, 0, 1.2)
L.checkpoint(1, 6, start=True)
L.checkpoint(27, 4.5)
L.checkpoint(51, 3.0)
L.checkpoint(81, 1.5)
L.coin_line(4, 10, 6.6, 3)
L.coin_arc(16.5, 20, 7.2, 1.4, 3)
L.coin_line(28, 32, 5.1, 3)
L.coin_line(37, 43, 5.1, 4)
L.coin_line(54, 59, 3.6, 3)
L.coin_arc(60.5, 64, 4.2, 1.4, 3)
L.coin_arc(72.5, 76, 4.2, 1.4, 3)
L.coin_line(84, 96, 2.1, 5)
L.coin_line(108, 122, 0.6, 5)
L.star(26, 8.0)        # off the first edge, over a bullet
L.star(62.5, 5.3)      # high over the third cannon
L.star(100.2, 4.4)     # high over the cannon on the step
L.goal(128, 0)
L.endmap(132, 0)
L.write(); print("coins", L.ncoins)
