import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
from hints import tutorial
# Level 18: the goal key. The door is locked; its key lies at the bottom of a dug-out
# hollow, and the way back up is a stair of ledges; a gap and a dune stand before the door.
L = Level(18, (-6, -7), (138, 12), style="sand")
top = [[-6, 0], [20, 0]] + ramp(20, 0, 28, -4.0)[1:] + [[50, -4.0], [50, 0], [72, 0], [72, 1.0], [78, 1.0], [78, 2.0], [84, 2.0], [84, 3.0], [100, 3.0]]
L.ground(top)
L.pit(100, 104, -5.2)
top = [[104, 3.0], [108, 3.0]] + hill(108, 116, 3.0, 1.2, 8)[1:] + [[138, 3.0]]
L.ground(top)
# The stair out of the hollow, a jump apart.
L.block(37, -3.0, 3, 0.6, name="Ledge")
L.block(41.6, -2.0, 3, 0.6, name="Ledge")
L.block(46.2, -1.0, 3, 0.6, name="Ledge")
L.bush(4, 0, 0.8); L.tree(14, 0, 1.0); L.rock(31, -4.0, 0.8); L.bush(50, 0); L.tree(68, 0, 1.1); L.bush(90, 3.0, 0.8); L.bush(106, 3.0, 0.7); L.tree(134, 3.0, 1.0)
L.checkpoint(1, 0, start=True)
L.checkpoint(30, -4.0)
L.checkpoint(53, 0)
L.door(126, 3.0, locked=True)
L.goal_key(33, -3.2)
L.coin_line(4, 8, 0.6, 3)
L.coin_line(16, 19, 0.6, 2)
L.coin_ramp(20, 0, 28, -4.0, 4)
L.coin_line(29, 31, -3.4, 2)
L.coin_line(36.2, 37.8, -2.4, 2)
L.coin_line(40.8, 42.4, -1.4, 2)
L.coin_line(45.4, 47, -0.4, 2)
L.coin_line(52, 57, 0.6, 3)
L.coin_line(74, 76.5, 1.6, 2)
L.coin_line(80, 82.5, 2.6, 2)
L.coin_line(86, 92, 3.6, 3)
L.coin_arc(99, 105, 3.8, 1.2, 3)
L.coin_arc(108.5, 115.5, 4.4, 1.2, 4)
L.coin_line(118, 122, 3.6, 2)
L.star(33.8, -2.0)        # over the key: leap from the hollow floor
L.star(43.4, 0.1)        # between the upper ledges: a full jump
L.star(62, 1.8)          # over the dune beyond the exit
L.ground(hill(58, 66, 0, 1.2, 8), bottom=-1, name="Dune")
L.endmap(132, 3.0)
tutorial(L, [("HintGoalKey", 27.6, -1.6, "KEY", "goalkey", (22, 0), (4, 6))])
L.write(); print("coins", L.ncoins)
