import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 10: cannons that break. The light cannons face away and fall apart when the ball
# rolls into them from behind; the dark one faces the ball and must be jumped. The way
# climbs, so shots fly into the next step. A door is the goal.
L = Level(10, (-6, -4), (136, 14))
top = [[-6, 0], [22, 0], [22, 1.0], [44, 1.0], [44, 2.0], [68, 2.0], [68, 3.0], [96, 3.0], [96, 4.0], [136, 4.0]]
L.ground(top)
L.cannon(32, 1.0, interval=4, facing="Right", destroyable=True)
L.cannon(56, 2.0, interval=4, facing="Right", destroyable=True)
L.cannon(80, 3.0, interval=4, facing="Right", destroyable=True)
L.cannon(90, 3.0, interval=5)                     # a dark one: jump it
L.cannon(112, 4.0, interval=4, facing="Right", destroyable=True)
L.cannon(120, 4.0, interval=4, facing="Right", destroyable=True)
L.tree(2, 0, 1.1); L.bush(12, 0); L.rock(27, 1.0, 0.8); L.tree(50, 2.0, 1.0); L.bush(74, 3.0); L.tree(102, 4.0, 1.1); L.bush(126, 4.0); L.tree(133, 4.0, 1.2)
L.checkpoint(1, 0, start=True)
L.checkpoint(47, 2.0)
L.checkpoint(99, 4.0)
L.coin_line(4, 12, 0.6, 4)
L.coin_arc(20.5, 23.5, 1.4, 1.2, 3)
L.coin_line(26, 31, 1.6, 3)
L.coin_arc(42.5, 45.5, 2.4, 1.2, 3)
L.coin_line(50, 55, 2.6, 3)
L.coin_arc(66.5, 69.5, 3.4, 1.2, 3)
L.coin_line(73, 79, 3.6, 3)
L.coin_arc(88.5, 92, 4.2, 1.4, 3)
L.coin_arc(94.5, 97.5, 4.4, 1.2, 3)
L.coin_line(106, 111, 4.6, 3)
L.coin_line(114, 119, 4.6, 3)
L.star(15, 2.2)        # a jump on the flat, early
L.star(56, 3.4)        # where the second light cannon stood: jump as it breaks
L.star(90, 5.3)        # high over the dark cannon
L.door(129, 4.0)
L.endmap(133, 4.0)
L.write(); print("coins", L.ncoins)
