import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 9: cannons. A cannon fires every few seconds: jump its bullets, and mind a
# raised cannon when jumping. Off the first plateau, up two steps to a second cannon,
# down a shaft into a low tunnel the third one shoots along, and back up to the last.
# Each cannon's bullets fly on over the drop or into the wall behind it.
L = Level(9, (-6, -5), (136, 14))
top = [[-6, 6], [22, 6], [22, 2.5], [32, 2.5], [32, 4.0], [36, 4.0], [36, 5.5], [54, 5.5], [54, -1], [76, -1]] \
    + ramp(76, -1, 84, 2.0)[1:] + [[96, 2.0], [96, 2.7], [105, 2.7], [105, 2.0], [108, 2.0], [108, 0], [136, 0]]
L.ground(top)
L.block(59, 5.5, 4, 3.5, rounded=0.2, name="Pillar")   # the shaft's far side; the tunnel runs under it
L.cannon(16, 6, interval=5)                    # the first: jump its bullets
L.cannon(48, 5.5, interval=4.5)                  # waits at the top of the steps
L.cannon(70, -1, interval=5)                   # shoots along the tunnel into the shaft
L.cannon(90, 2.0, interval=5)
L.cannon(102, 2.7, interval=4.5)                 # on a step: meet it at its height
L.tree(2, 6, 1.1); L.bush(9, 6); L.rock(27, 2.5, 0.8); L.tree(40, 5.5, 1.0); L.bush(64, -1, 0.8); L.bush(86.5, 2.0, 0.8); L.tree(114, 0, 1.1); L.bush(120, 0); L.tree(135, 0, 1.2)
L.checkpoint(1, 6, start=True)
L.checkpoint(25, 2.5)
L.checkpoint(56, -1)
L.checkpoint(86, 2.0)
L.coin_line(4, 10, 6.6, 3)
L.coin_arc(14.5, 18, 7.2, 1.4, 3)
L.coin_line(26, 30, 3.1, 3)
L.coin_arc(31, 37, 4.8, 1.0, 3)
L.coin_line(40, 45, 6.1, 3)
L.coin_arc(46.5, 50, 6.7, 1.4, 3)
L.coin_line(55.5, 55.5, 3.5, 1); L.coin(55.5, 1.5)  # down the shaft
L.coin_line(60, 66, -0.4, 3)
L.coin_arc(68.5, 72, 0.2, 1.2, 3)
L.coin_ramp(76, -1, 84, 2.0, 3)
L.coin_arc(88.5, 92, 3.2, 1.4, 3)
L.coin_line(110, 126, 0.6, 6)
L.star(24.5, 7.8)      # off the first edge, over a bullet
L.star(59, 6.6)        # on the pillar: a jump across the shaft
L.star(102.2, 5.0)     # high over the cannon on the step
L.goal(131, 0)
L.endmap(134, 0)
L.write(); print("coins", L.ncoins)
