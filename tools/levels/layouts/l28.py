import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 28: the climb. Past a guard to a lift zone up a cliff, a box to push off onto the
# enemy waiting below, a spring to a ledge in the sky, and a teleport door over a pit.
L = Level(28, (-6, -6), (136, 16), style="sand")
L.ground([[-6, 3.0], [-5, 3.0], [-5, 0], [20, 0], [20, -3.2], [24, -3.2], [24, 9.0], [40, 9.0], [40, 4.0], [70, 4.0]])
L.lift(22, -2.5)
L.block(22, 8.0, 4.4, 0.6, name="Roof")
L.block(56, 8.0, 6, 0.6, name="Ledge")            # the sky ledge, from x 53 to 59
L.pit(70, 84, -4.2)
L.ground([[84, 4.0], [104, 4.0]] + ramp(104, 4.0, 112, 0)[1:] + [[136, 0]])
L.enemy(14, 0, "patrol", 10, 18)
L.woodbox(39.2, 9.0)
L.enemy(41.7, 4.0, "idle")
L.spring(50, 4.0)
L.teleport(67.5, 4.0, 87, 4.0)
L.enemy(98, 4.0, "patrol", 92, 103)
L.tree(-2.5, 0, 1.0); L.bush(4, 0, 0.8); L.rock(30, 9.0, 0.7); L.bush(44, 4.0, 0.8); L.bush(63, 4.0, 0.8); L.tree(90, 4.0, 1.0); L.bush(118, 0); L.tree(132, 0, 1.1)
L.checkpoint(1, 0, start=True)
L.checkpoint(27, 9.0)
L.checkpoint(43, 4.0)
L.checkpoint(89, 4.0)
L.coin_line(3, 6, 0.6, 2)
L.coin_line(17, 19, 0.6, 2)
L.coin_line(22, 22, -1.0, 1)
L.coin_line(26, 34, 9.6, 3)
L.coin_line(43, 47, 4.6, 2)
L.coin_line(54, 58, 8.6, 3)
L.coin_line(61, 65, 4.6, 2)
L.coin_line(88, 103, 4.6, 5)
L.coin_ramp(104, 4.0, 112, 0, 3)
L.coin_line(114, 122, 0.6, 3)
L.star(11, 2.0)          # over the guard's walk
L.star(22.6, 11.0)       # where the lift lets go
L.star(58, 9.4)          # on the sky ledge
L.door(126, 0)
L.endmap(132, 0)
L.write(); print("coins", L.ncoins)
