import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 27: the key on the way down. From a high start over a falling bridge and down a
# crumbling stair; a spring reaches the ledge with the goal key before the drop, and a guard
# and a pond stand before the locked door. A teleport door by the goal leads back up to the
# key for a ball that missed it.
L = Level(27, (-6, -5), (132, 16), style="sand")
L.ground([[-6, 11.0], [-5, 11.0], [-5, 8.0], [10, 8.0]])
L.pit(10, 21, -4.2)
for i in range(5):
    L.drop_platform(11.1 + 2.2 * i, 8.0)
L.ground([[21, 8.0], [30, 8.0]])
L.pit(30, 44, -4.2)
for x, y in [(33, 7.0), (37.5, 6.0), (42, 5.0)]:
    L.drop_platform(x, y, crumbling=True)
L.ground([[44, 4.0], [53, 4.0]])
L.block(58.5, 7.5, 7, 0.6, name="Ledge")           # the key's ledge, from x 55 to 62
L.ground([[53, 0], [96, 0], [96.4, -2.6], [99.6, -2.6], [100, 0], [132, 0]], name="Floor")
L.water(96, 100, -0.25)
L.spring(50.5, 4.0)
L.goal_key(60.5, 8.3)
L.teleport(110, 0, 56.5, 7.5)                       # back up to the key
L.tree(-1, 8.0, 1.0); L.bush(5, 8.0, 0.8); L.rock(26, 8.0, 0.7); L.bush(47, 4.0, 0.8); L.tree(70, 0, 1.0); L.bush(92, 0); L.tree(104, 0, 1.1); L.bush(126, 0, 0.8)
L.checkpoint(1, 8.0, start=True)
L.checkpoint(24, 8.0)
L.checkpoint(46, 4.0)
L.checkpoint(68, 0)
L.enemy(84, 0, "patrol", 77, 90)
L.coin_line(3, 9, 8.6, 3)
L.coin_line(11.5, 20, 8.6, 4)
L.coin_line(22, 28, 8.6, 3)
L.coin_line(33, 33, 7.6, 1)
L.coin_line(37.5, 37.5, 6.6, 1)
L.coin_line(42, 42, 5.6, 1)
L.coin_line(45, 49, 4.6, 3)
L.coin_line(56.5, 59, 8.1, 2)
L.coin_arc(63, 67, 6.0, -3.0, 3)
L.coin_line(72, 76, 0.6, 2)
L.coin_arc(82, 87, 1.2, 1.0, 3)
L.coin_arc(95, 101, 0.8, 1.2, 3)
L.coin_line(104, 108, 0.6, 2)
L.coin_line(113, 117, 0.6, 2)
L.star(16.2, 9.7)        # a jump on the falling bridge
L.star(39.8, 7.4)        # a leap between the crumbling steps
L.star(53, 9.3)          # at the top of the spring's throw
L.door(121, 0, locked=True)
L.endmap(128, 0)
L.write(); print("coins", L.ncoins)
