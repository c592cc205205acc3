import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
from hints import tutorial
# Level 21: teleport doors. One takes the ball up a cliff, one across a chasm, and one down
# into a sealed room under the far plateau, where the last star waits; the room's door
# leads back up.
L = Level(21, (-6, -6), (124, 16), style="sand")
L.ground([[-6, 0], [20, 0], [20, 8.0], [40, 8.0]])
L.pit(40, 52, -5.2)
# The far plateau is a slab over the sealed room.
L.ground([[52, 8.0], [76, 8.0]] + hill(76, 86, 8.0, 1.0, 8)[1:] + [[92, 8.0]], bottom=4.5)
L.ground([[52, 0], [92, 0]], name="Floor")
L.ground([[92, 8.0]] + ramp(92, 8.0, 102, 0)[1:] + [[124, 0]])
L.block(53, 4.5, 2, 4.5, rounded=0, name="Wall")
L.block(73, 4.5, 2, 4.5, rounded=0, name="Wall")
L.backwall(54, 0, 92, 4.5)
L.teleport(15, 0, 25, 8.0)           # up the cliff
L.teleport(37, 8.0, 56, 8.0)         # over the chasm
L.teleport(62, 8.0, 58, 0)           # down into the room, and back
L.tree(3, 0, 1.0); L.bush(9, 0, 0.8); L.rock(30, 8.0, 0.7); L.bush(66, 8.0, 0.8); L.rock(68, 0, 0.6); L.tree(110, 0, 1.1); L.bush(120, 0)
L.checkpoint(1, 0, start=True)
L.checkpoint(28, 8.0)
L.checkpoint(59, 8.0)
L.coin_line(4, 13, 0.6, 4)
L.coin_line(27, 35, 8.6, 4)
L.coin_line(58.5, 60.5, 8.6, 2)
L.coin_line(60, 70, 0.6, 5)            # the room's treasure
L.coin_line(64, 74, 8.6, 4)
L.coin_arc(77, 85, 9.6, 1.0, 4)
L.coin_ramp(92, 8.0, 102, 0, 4)
L.coin_line(104, 110, 0.6, 3)
L.star(31.5, 9.9)        # a jump on the cliff top
L.star(81, 10.8)         # over the hill: jump from its top
L.star(70.5, 0.6)        # at the back of the sealed room
L.door(114, 0)
L.endmap(120, 0)
tutorial(L, [("HintTeleport", 10, 4.0, "USE", "teleport", (9, 2), (4, 4), "use")])
L.write(); print("coins", L.ncoins)
