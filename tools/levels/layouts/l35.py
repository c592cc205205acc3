import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 35: the switches and the older tricks together. A spring throws the ball up a cliff,
# a lever swings a gate open on the top, falling platforms cross a chasm, a box rolled into
# a notch holds the next door open, and a teleport door reaches a ledge no jump can.
L = Level(35, (-6, -6), (116, 16))
L.ground([[-6, 0], [14, 0], [14, 4], [40, 4]], bottom=-7)
L.pit(40, 52.6, -4.2)
L.ground([[52.6, 4], [62, 4]] + ramp(62, 4, 70, 0)[1:] + [[74, 0], [74, -1], [75.3, -1], [75.3, 0], [92, 0], [92, 6], [116, 6]],
         bottom=-7)
L.tree(-2, 0, 1.1); L.bush(6, 0); L.rock(12, 0, 0.7); L.tree(17, 4, 1.0); L.bush(33, 4); L.rock(58, 4, 0.7)
L.tree(71, 0, 1.0); L.bush(86, 0); L.tree(99, 6, 1.1); L.rock(110, 6, 0.8); L.tree(114, 6, 1.2)
L.checkpoint(1, 0, start=True)
L.checkpoint(18, 4)
L.checkpoint(36, 4)
L.checkpoint(66, 2)
# Come down on the spring: it throws the ball up the cliff.
L.spring(10, 0)
g = L.leaf_door(27, 4)
L.lever(22, 4, [g])
# A bridge of platforms that fall soon after the ball reaches them: keep rolling.
for x in (41.05, 43.15, 45.25, 47.35, 49.45, 51.55):
    L.drop_platform(x, 4)
d = L.slide_door(80, 0)
L.plate(74.65, -1, [d])
L.woodbox(73.3, 0)
# A second spring off the way, for the star above it.
L.spring(84, 0)
L.teleport(88.5, 0, 95, 6)
L.coin_line(2, 5, 0.6, 2)
L.coins([[7.5, 1.6], [9.2, 1.9], [11.5, 3.4], [13, 4.6]])
L.coin_line(19, 25, 4.6, 3)
L.coin_line(29, 38, 4.6, 4)
L.coin_line(42, 51, 4.6, 4)
L.coin_arc(54, 58, 4.8, 0.6, 2)
L.coins([[63.5, 4.5], [65.5, 3.2], [67.5, 1.8], [69.5, 0.7]])
L.coin_arc(75, 78, 0.9, 0.5, 2)
L.coin_line(81, 83, 0.6, 2)
L.coin_line(97, 103, 6.6, 3)
L.star(15.2, 5.6)      # at the top of the spring's throw
L.star(48.2, 5.9)      # a jump from the crumbling bridge without losing it
L.star(88.3, 5.3)      # on the second spring's throw
L.door(106, 6)
L.endmap(110, 6)
L.write(); print("coins", L.ncoins)
