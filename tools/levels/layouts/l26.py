import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 26: up and down. A spring up to a shelf with a rolling enemy, a shaft whose lift zone throws the
# ball onto a high plateau, and crumbling steps down the far side.
L = Level(26, (-6, -6), (116, 16), style="sand")
L.ground([[-6, 3.0], [-5, 3.0], [-5, 0], [15, 0], [15, 3.0], [34, 3.0], [34, -4.0], [38, -4.0], [38, 8.0], [56, 8.0]])
L.lift(36, -3.0)
L.block(36, 7.0, 4.4, 0.6, name="Roof")          # catches a ball that comes back down straight
L.pit(56, 72, -4.2)
for x, y in [(59.5, 7.0), (64, 6.0), (68.5, 5.0)]:
    L.drop_platform(x, y, crumbling=True)
L.ground([[72, 4.0], [88, 4.0]] + ramp(88, 4.0, 96, 0)[1:] + [[116, 0]])
L.spring(11.5, 0)
L.enemy(31, 3.0, "free")                     # rolls along the shelf at the ball
L.tree(-2.5, 0, 1.0); L.bush(6, 0, 0.8); L.rock(44, 8.0, 0.7); L.bush(52, 8.0, 0.8); L.tree(80, 4.0, 1.0); L.bush(102, 0); L.tree(112, 0, 1.1)
L.checkpoint(1, 0, start=True)
L.checkpoint(18, 3.0)
L.checkpoint(42, 8.0)
L.checkpoint(75, 4.0)
L.coin_line(3, 8, 0.6, 3)
L.coins([[9, 1.2], [10.5, 2.4]])
L.coin_line(19, 21, 3.6, 2)
L.coin_line(28, 32, 3.6, 3)
L.coin_line(36, 36, -2.0, 1)
L.coin_line(40, 54, 8.6, 5)
L.coin_line(59.5, 59.5, 7.6, 1)
L.coin_line(64, 64, 6.6, 1)
L.coin_line(68.5, 68.5, 5.6, 1)
L.coin_ramp(88, 4.0, 96, 0, 3)
L.coin_line(98, 104, 0.6, 3)
L.star(15.2, 5.6)        # at the top of the spring's throw
L.star(24.2, 4.9)        # a leap at the rolling enemy
L.star(36.8, 10.9)       # where the lift lets go
L.door(108, 0)
L.endmap(113, 0)
L.write(); print("coins", L.ncoins)
