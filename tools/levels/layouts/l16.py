import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
from hints import tutorial
# Level 16: enemies. One waits to be stomped, one rolls down at the ball, one patrols a
# hollow, and one guards the high ledges before the drop to the goal.
L = Level(16, (-6, -5), (150, 12), style="sand")
top = [[-6, 3.0], [-5, 3.0], [-5, 0], [16, 0], [16, 1.0], [26, 1.0]] + ramp(26, 1.0, 32, -1.5)[1:] + [[46, -1.5]] + ramp(46, -1.5, 52, 0)[1:] + [[58, 0]]
L.ground(top)
# Up three ledges to a high shelf, then down the shaft on its far side.
L.block(61.5, 1.0, 3, 0.6, name="Ledge")
L.block(66.2, 2.0, 3, 0.6, name="Ledge")
L.ground([[70, 3.0], [84, 3.0], [84, 0], [98, 0]] + ramp(98, 0, 106, 2.0)[1:] + [[112, 2.0], [112, 3.0], [124, 3.0]]
         + ramp(124, 3.0, 132, 0)[1:] + [[150, 0]])
L.pit(58, 70, -4.2)
L.bush(6, 0, 0.8); L.tree(21, 1.0, 1.0); L.rock(40, -1.5, 0.8); L.bush(55, 0, 0.9); L.tree(95, 0, 1.1); L.bush(118, 3.0, 0.8); L.tree(138, 0, 1.0); L.bush(146, 0)
L.checkpoint(1, 0, start=True)
L.checkpoint(36, -1.5)
L.checkpoint(54, 0)
L.checkpoint(92, 0)
L.enemy(11, 0, "idle")                   # waits: jump on it
L.enemy(24, 1.0, "free")                 # rolls towards the ball
L.enemy(41, -1.5, "patrol", 35.5, 44.5)  # walks the hollow
L.enemy(79, 3.0, "patrol", 73, 82.5)     # guards the shelf
L.enemy(109, 2.0, "patrol", 106.8, 111.4)  # paces the top of the slope
L.enemy(120, 3.0, "patrol", 114, 123)    # the last guard, on the top step
L.coin_line(4, 8, 0.6, 3)
L.coin_arc(6.4, 7.6, 1.2, 0.4, 2)
L.coin_line(18, 21, 1.6, 2)
L.coin_arc(22.5, 25.5, 2.0, 0.8, 3)
L.coin_ramp(26, 1.0, 32, -1.5, 4)
L.coin_arc(38.5, 44, -0.6, 0.6, 3)
L.coin_arc(58.5, 61, 1.4, 0.6, 3)
L.coin_arc(63.5, 66, 2.4, 0.6, 3)
L.coin_line(71, 76, 3.6, 3)
L.coin_line(86, 86, 2.0, 1)
L.coin_line(90, 97, 0.6, 3)
L.coin_ramp(98, 0, 106, 2.0, 4)
L.coin_arc(107, 111, 2.6, 1.0, 3)
L.coin_ramp(124, 3.0, 132, 0, 3)
L.star(8.8, 2.2)          # on the way up to the waiting enemy
L.star(34.6, 0.5)        # where the patrol turns: jump onto it
L.star(86, 4.6)          # off the end of the shelf
L.door(140, 0)
L.endmap(146, 0)
tutorial(L, [("HintStomp", 6, 4.2, "STOMP", "stomp", (7, 2), (4, 4), "jump")])
L.write(); print("coins", L.ncoins)
