import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 23: enemies meet boxes and water. A box pushed off a ledge crushes the enemy below,
# one rolls into a pond and sinks, a guard paces the top step under a ledge, and the last
# one walks beside a box before the goal.
L = Level(23, (-6, -5), (150, 14), style="sand")
top = [[-6, 0], [12, 0], [12, 2.0], [24, 2.0], [24, 0], [44, 0], [44.4, -2.6], [47.6, -2.6], [48, 0], [66, 0]] \
    + ramp(66, 0, 74, 2.0)[1:] + [[86, 2.0], [86, 3.0], [104, 3.0]] + ramp(104, 3.0, 112, 0)[1:] + [[150, 0]]
L.ground(top)
L.water(44, 48, -0.25)
L.tree(2, 0, 1.0); L.bush(16, 2.0, 0.8); L.rock(36, 0, 0.7); L.bush(60, 0); L.tree(80, 2.0, 1.0); L.bush(116, 0, 0.8); L.tree(140, 0, 1.1)
L.checkpoint(1, 0, start=True)
L.checkpoint(28, 0)
L.checkpoint(62, 0)
L.checkpoint(114, 0)
L.woodbox(21.5, 2.0)                 # push it off the edge...
L.enemy(24.7, 0, "idle")             # ...onto the one waiting below
L.enemy(57, 0, "free")               # rolls into the pond
L.enemy(97, 3.0, "patrol", 90, 102)
L.woodbox(124, 0)                    # a last box to play with
L.enemy(132, 0, "patrol", 128, 136)
L.coin_line(4, 10, 0.6, 3)
L.coin_line(13, 15, 2.6, 2)
L.coin_line(27, 40, 0.6, 5)
L.coin_arc(43, 49, 0.8, 1.2, 3)
L.coin_line(52, 64, 0.6, 4)
L.coin_ramp(66, 0, 74, 2.0, 3)
L.coin_line(76, 84, 2.6, 4)
L.coin_line(88, 102, 3.6, 5)
L.coin_ramp(104, 3.0, 112, 0, 3)
L.coin_line(118, 138, 0.6, 6)
L.star(17.4, 3.7)        # a jump on the box ledge
L.star(46, 2.0)          # over the pond
L.star(96, 5.0)          # over the guard on the top step
L.door(144, 0)
L.endmap(148, 0)
L.write(); print("coins", L.ncoins)
