import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 29: the long way. A key and a spring up to its door, a falling bridge, a guard, a
# pond that takes a rolling enemy, a lift zone up a cliff to the chest's key, and crumbling
# steps down to the chest and the goal.
L = Level(29, (-6, -6), (176, 16), style="sand")
L.ground([[-6, 3.0], [-5, 3.0], [-5, 0], [20, 0], [20, 3.0], [34, 3.0]])
L.block(30, 7.4, 6, 2.0, name="Roof")             # over the door
L.pit(34, 45, -4.2)
for i in range(5):
    L.drop_platform(35.1 + 2.2 * i, 3.0)
L.ground([[45, 3.0], [60, 3.0]] + ramp(60, 3.0, 68, 0)[1:] + [[74, 0], [74.4, -2.6], [77.6, -2.6], [78, 0], [96, 0],
         [96, -3.2], [100, -3.2], [100, 9.0], [116, 9.0]])
L.water(74, 78, -0.25)
L.lift(98, -2.5)
L.block(98, 8.0, 4.4, 0.6, name="Roof")
L.pit(116, 132, -4.2)
for x, y in [(119.5, 8.0), (124, 7.0), (128.5, 6.0)]:
    L.drop_platform(x, y, crumbling=True)
L.ground([[132, 5.0], [146, 5.0]] + ramp(146, 5.0, 154, 0)[1:] + [[176, 0]])
L.key(7, 1.0, 0)
L.spring(16.5, 0)
L.door_lock(30, 3.0, 0)
L.enemy(53, 3.0, "patrol", 48, 58)
L.enemy(88, 0, "free")                             # rolls into the pond unless met first
L.key(109, 9.8, 1)
L.chest(138, 5.0, 1, spawn=["Coin", "Coin", "Coin", "Coin"])
L.tree(-2.5, 0, 1.0); L.bush(4, 0, 0.8); L.rock(24, 3.0, 0.7); L.bush(56, 3.0, 0.8); L.tree(84, 0, 1.0); L.rock(104, 9.0, 0.7)
L.bush(142, 5.0, 0.8); L.tree(160, 0, 1.1); L.bush(172, 0)
L.checkpoint(1, 0, start=True)
L.checkpoint(23, 3.0)
L.checkpoint(47, 3.0)
L.checkpoint(70, 0)
L.checkpoint(103, 9.0)
L.checkpoint(135, 5.0)
L.coin_line(3, 5, 0.6, 2)
L.coins([[13, 1.2], [14.5, 2.4]])
L.coin_line(24, 27, 3.6, 2)
L.coin_line(33, 44, 3.6, 4)
L.coin_line(46, 58, 3.6, 4)
L.coin_ramp(60, 3.0, 68, 0, 3)
L.coin_arc(73, 79, 0.8, 1.2, 3)
L.coin_line(82, 94, 0.6, 4)
L.coin_line(98, 98, -1.0, 1)
L.coin_line(102, 114, 9.6, 4)
L.coin_line(119.5, 119.5, 8.6, 1)
L.coin_line(124, 124, 7.6, 1)
L.coin_line(128.5, 128.5, 6.6, 1)
L.coin_ramp(146, 5.0, 154, 0, 3)
L.coin_line(156, 162, 0.6, 3)
L.star(20.2, 5.6)        # at the top of the spring's throw
L.star(39.6, 4.7)        # a jump on the falling bridge
L.star(98.6, 11.0)       # where the lift lets go
L.door(166, 0)
L.endmap(172, 0)
L.write(); print("coins", L.ncoins)
