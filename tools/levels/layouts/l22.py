import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
from hints import tutorial
# Level 22: the lift zone. A shaft at the foot of a cliff lifts the ball over it, a second
# one lifts it to a high ledge, a third up to the goal's mesa. A roof over each shaft catches a ball that comes back down
# straight, so nothing falls into a zone for ever.
L = Level(22, (-6, -6), (120, 18), style="sand")
L.ground([[-6, 0], [14, 0], [14, -3.2], [18, -3.2], [18, 9.0], [34, 9.0]] + ramp(34, 9.0, 44, 3.0)[1:] +
         [[52, 3.0], [52, 0.5], [56, 0.5], [56, 12.0], [68, 12.0]] + ramp(68, 12.0, 80, 0)[1:] +
         [[90, 0], [90, -3.2], [94, -3.2], [94, 8.0], [120, 8.0]])
L.lift(16, -2.5)
L.block(16, 8.0, 4.4, 0.6, name="Roof")
L.lift(54, 1.2)
L.block(54, 11.0, 4.4, 0.6, name="Roof")
L.lift(92, -2.5)
L.block(92, 7.0, 4.4, 0.6, name="Roof")
L.tree(3, 0, 1.0); L.bush(9, 0, 0.8); L.rock(26, 9.0, 0.7); L.bush(48, 3.0, 0.8); L.tree(64, 12.0, 0.9); L.bush(86, 0); L.tree(114, 8.0, 1.1)
L.checkpoint(1, 0, start=True)
L.checkpoint(22, 9.0)
L.checkpoint(47, 3.0)
L.checkpoint(84, 0)
L.coin_line(4, 12, 0.6, 4)
L.coin_line(16, 16, 0.5, 1)
L.coin_line(20, 32, 9.6, 5)
L.coin_ramp(34, 9.0, 44, 3.0, 4)
L.coin_line(45, 50, 3.6, 3)
L.coin_line(54, 54, 4.0, 1)
L.coin_line(58, 66, 12.6, 3)
L.coin_ramp(68, 12.0, 80, 0, 5)
L.coin_line(82, 88, 0.6, 3)
L.coin_line(92, 92, 0.5, 1)
L.coin_line(97, 104, 8.6, 3)
L.star(16.6, 11.0)       # where the first lift lets go
L.star(14.4, 8.7)        # the far end of the roof: roll back for it
L.star(62, 14.0)         # over the high ledge
L.door(108, 8.0)
L.endmap(114, 8.0)
tutorial(L, [("HintLift", 10, 4.0, "DROP", "lift", (9, 2), (4, 4))])
L.write(); print("coins", L.ncoins)
