import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
from hints import tutorial
# Level 20: springs. One throws the ball up a wall, one below a shelf catches the drop and
# throws it up the next wall, a third on the top reaches a ledge in the sky, and two more
# throw the ball out of a trench and up the last wall.
L = Level(20, (-6, -6), (134, 16), style="sand")
top = [[-6, 0], [16, 0], [16, 3.0], [34, 3.0], [34, 0], [44, 0], [44, 4.0], [64, 4.0]] + ramp(64, 4.0, 74, 0)[1:] + [[82, 0], [82, -3.0], [89, -3.0], [89, 1.0], [106, 1.0], [106, 5.0], [134, 5.0]]
L.ground(top)
L.block(56.5, 8.0, 5, 0.6, name="Ledge")       # the sky ledge over the top
L.spring(12, 0)
L.spring(38, 0)
L.spring(52, 4.0)
L.spring(85, -3.0)                           # in the trench: drop onto it
L.tree(3, 0, 1.0); L.bush(24, 3.0, 0.8); L.rock(30, 3.0, 0.7); L.bush(48, 4.0, 0.8); L.tree(62, 4.0, 0.9); L.bush(79, 0, 0.8); L.bush(94, 1.0, 0.8); L.tree(116, 5.0, 1.1); L.bush(130, 5.0, 0.8)
L.checkpoint(1, 0, start=True)
L.checkpoint(21, 3.0)
L.checkpoint(47, 4.0)
L.checkpoint(77, 0)
L.coin_line(4, 8, 0.6, 3)
L.coins([[10, 1.4], [11.6, 2.8], [13, 4.1], [17.4, 4.7], [19.4, 4.0]])
L.coin_line(22, 32, 3.6, 4)
L.coin_arc(35, 38, 2.4, -0.8, 2)
L.coins([[39.4, 3.6], [40.4, 4.8], [43.2, 5.0], [45.2, 4.8]])
L.coin_line(49, 50.5, 4.6, 2)
L.coin_line(55, 58, 8.6, 3)
L.coin_ramp(64, 4.0, 74, 0, 4)
L.coin_arc(82.5, 84.5, -0.5, -1.6, 2)
L.coin_arc(86, 92, 3.2, 1.0, 3)
L.coin_line(92, 96, 1.6, 2)
L.coins([[99.5, 2.6], [101, 4.2], [102.8, 5.7], [107.5, 6.2]])
L.coin_line(110, 120, 5.6, 4)
L.star(15.2, 5.6)        # at the top of the first throw
L.star(41.6, 5.7)        # the top of the second throw
L.star(58.5, 9.2)        # on the sky ledge
L.spring(102, 1.0)                           # the last wall
L.checkpoint(92, 1.0)
L.door(124, 5.0)
L.endmap(130, 5.0)
tutorial(L, [("HintSpring", 8, 4.0, "UP", "spring", (6, 2), (4, 4))])
L.write(); print("coins", L.ncoins)
