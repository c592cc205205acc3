import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 25: doors and keys. A teleport door leads up to a guarded shelf with the key to the
# tunnel, another crosses a wide pit, and a last one reaches a high ledge with the chest's key.
# A guard paces the hill before the goal.
L = Level(25, (-6, -5), (146, 14), style="sand")
L.ground([[-6, 0], [42, 0], [42, 1.0], [60, 1.0]])
L.block(9, 7.0, 14, 1.0, name="Shelf")          # from x 2 to 16
L.block(34, 4.4, 6, 2.0, name="Roof")           # over the tunnel door
L.pit(60, 76, -4.2)
L.ground([[76, 1.0], [118, 1.0]] + hill(118, 126, 1.0, 1.0, 8)[1:] + [[128, 1.0]])
L.pit(128, 131.5, -4.2)
L.ground([[131.5, 1.0], [146, 1.0]])
L.block(96, 6.0, 8, 0.8, name="Ledge")          # the high ledge, from x 92 to 100
L.teleport(11, 0, 3.5, 7.0)
L.teleport(57, 1.0, 79, 1.0)
L.teleport(85, 1.0, 93.5, 6.0)
L.enemy(9, 7.0, "idle")                         # waits on the shelf
L.key(13.5, 7.8, 0)
L.door_lock(34, 0, 0)
L.enemy(50, 1.0, "patrol", 45, 55)
L.key(97, 6.8, 1)
L.chest(109.5, 1.0, 1, spawn=["Coin", "Coin", "Coin", "Coin"])
L.tree(-2, 0, 1.0); L.bush(24, 0, 0.8); L.rock(39, 0, 0.7); L.bush(78.5, 1.0, 0.8); L.tree(90, 1.0, 1.0); L.tree(104, 1.0, 1.1); L.bush(134, 1.0, 0.8)
L.checkpoint(1, 0, start=True)
L.checkpoint(27, 0)
L.checkpoint(44, 1.0)
L.checkpoint(81, 1.0)
L.coin_line(3, 9, 0.6, 3)
L.coin_line(5.5, 7.5, 7.6, 2)
L.coin_line(11, 12, 7.6, 2)
L.coin_line(19, 23, 0.6, 2)
L.coin_line(28, 40, 0.6, 5)
L.coin_line(46, 55, 1.6, 4)
L.coin_line(79, 83, 1.6, 2)
L.coin_line(94, 99, 6.6, 3)
L.coin_line(111.5, 116, 1.6, 3)
L.coin_arc(119, 125, 2.4, 0.8, 3)
L.coin_arc(127, 132.5, 1.8, 1.2, 3)
L.star(15, 8.8)          # off the end of the shelf
L.star(49.5, 3.1)        # over the patrol
L.star(99.4, 7.8)        # at the end of the high ledge
L.enemy(122, 1.0, "patrol", 119.5, 126.5)        # paces the last hill
L.door(139, 1.0)
L.endmap(143, 1.0)
L.write(); print("coins", L.ncoins)
