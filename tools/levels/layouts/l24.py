import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 24: keys on the move. A spring throws the ball up to the first key, a falling bridge
# leads to its door, and the key to the chest lies on a crumbling stair over a pit.
L = Level(24, (-6, -5), (132, 14), style="sand")
L.ground([[-6, 0], [16, 0], [16, 3.0], [30, 3.0]])
L.pit(30, 41, -4.2)
for i in range(5):
    L.drop_platform(31.1 + 2.2 * i, 3.0)
L.ground([[41, 3.0], [60, 3.0]] + ramp(60, 3.0, 68, 0)[1:] + [[80, 0]])
L.block(50, 7.6, 6, 2.2, name="Roof")           # over the door: it cannot be jumped
L.pit(80, 92, -4.2)
for x, y in [(83, 1.0), (87.5, 2.0)]:
    L.drop_platform(x, y, crumbling=True)
L.ground([[92, 1.0], [98, 1.0]] + ramp(98, 1.0, 102, 0)[1:] + [[132, 0]])
L.spring(11, 0)
L.key(24, 3.8, 0)
L.door_lock(50, 3.0, 0)
L.key(87.5, 2.9, 1)
L.chest(106, 0, 1, spawn=["Coin", "Coin", "Coin", "Coin"])
L.tree(2, 0, 1.0); L.bush(7, 0, 0.8); L.rock(27, 3.0, 0.7); L.bush(56, 3.0, 0.8); L.tree(74, 0, 1.0); L.bush(110, 0); L.tree(126, 0, 1.1)
L.checkpoint(1, 0, start=True)
L.checkpoint(19, 3.0)
L.checkpoint(44, 3.0)
L.checkpoint(72, 0)
L.checkpoint(100, 0.5)
L.coin_line(3, 7, 0.6, 3)
L.coins([[9, 1.2], [10.5, 2.4]])
L.coin_line(20, 28, 3.6, 3)
L.coin_line(31, 40, 3.6, 4)
L.coin_line(43, 47, 3.6, 2)
L.coin_line(52, 58, 3.6, 3)
L.coin_ramp(60, 3.0, 68, 0, 3)
L.coin_line(70, 78, 0.6, 3)
L.coin_line(83, 83, 1.6, 1)
L.coin_line(95, 97, 1.6, 2)
L.coin_line(109, 116, 0.6, 3)
L.star(15.4, 5.7)        # at the top of the spring's throw
L.star(35.6, 4.7)        # a jump on the falling bridge
L.star(89.9, 3.9)        # from the stair's top step
L.door(120, 0)
L.endmap(126, 0)
L.write(); print("coins", L.ncoins)
