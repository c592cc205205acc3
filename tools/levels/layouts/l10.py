import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 10: cannons from behind. A light cannon faces away: it breaks when the ball
# rolls into it from behind; the dark one faces the ball and must be jumped. Up a hill,
# down into a hollow, up a slope to the dark cannon, down again and up a last slope to
# the door; the light cannons' shots fly into the rise ahead of them.
L = Level(10, (-6, -4), (136, 14))
top = [[-6, 0], [18, 0]] + ramp(18, 0, 24, 3.0)[1:] + [[40, 3.0], [40, 4.5], [50, 4.5], [50, 1.0], [64, 1.0]] + ramp(64, 1.0, 71, 3.4)[1:] + [
       [96, 3.4], [96, 0.5], [104, 0.5]] + ramp(104, 0.5, 110, 4.0)[1:] + [[136, 4.0]]
L.ground(top)
L.cannon(32, 3.0, interval=4, facing="Right", destroyable=True)
L.cannon(58, 1.0, interval=4, facing="Right", destroyable=True)
L.cannon(80, 3.4, interval=4, facing="Right", destroyable=True)
L.cannon(90, 3.4, interval=5)                     # a dark one: jump it
L.cannon(116, 4.0, interval=4, facing="Right", destroyable=True)
L.cannon(122, 4.0, interval=4, facing="Right", destroyable=True)
L.tree(2, 0, 1.1); L.bush(12, 0); L.rock(27, 3.0, 0.8); L.tree(45, 4.5, 1.0); L.bush(62, 1.0, 0.8); L.bush(74, 3.4); L.rock(100, 0.5, 0.8); L.tree(112, 4.0, 1.1); L.bush(127, 4.0); L.tree(135.5, 4.0, 1.1)
L.checkpoint(1, 0, start=True)
L.checkpoint(43, 4.5)
L.checkpoint(73, 3.4)
L.checkpoint(112.5, 4.0)
L.coin_line(4, 12, 0.6, 4)
L.coin_ramp(18, 0, 24, 3.0, 3)
L.coin_line(26, 31, 3.6, 3)
L.coin_arc(38.5, 41.5, 3.9, 1.2, 3)
L.coin_line(44, 48, 5.1, 3)
L.coin_arc(50.5, 53.5, 3.8, -2.0, 3)        # down into the hollow
L.coin_line(60, 63, 1.6, 2)
L.coin_ramp(64, 1.0, 71, 3.4, 3)
L.coin_line(73, 79, 4.0, 3)
L.coin_arc(88.5, 92, 4.6, 1.4, 3)
L.coin_arc(96.5, 99.5, 3.4, -2.0, 3)        # down to the last slope
L.coin_ramp(104, 0.5, 110, 4.0, 3)
L.coin_line(117, 121, 4.6, 3); L.coin_line(124, 129, 4.6, 3)
L.star(15, 2.2)        # a jump on the flat, early
L.star(58, 2.4)        # where the second light cannon stood: jump as it breaks
L.star(90, 5.7)        # high over the dark cannon
L.door(132, 4.0)
L.endmap(135, 4.0)
L.write(); print("coins", L.ncoins)
