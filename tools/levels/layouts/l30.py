import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 30: the end of the desert. A teleport door to the top of a tower, a falling bridge
# to a guarded plateau, the long drop into a pit where the goal key lies, a lift zone out of
# it, and the way down past a pond and a waiting enemy to the locked door.
L = Level(30, (-6, -6), (156, 18), style="sand")
L.ground([[-6, 3.0], [-5, 3.0], [-5, 0], [26, 0], [26, 9.0], [44, 9.0]])
L.pit(44, 55, -5.2)
for i in range(5):
    L.drop_platform(45.1 + 2.2 * i, 9.0)
L.ground([[55, 9.0], [66, 9.0], [66, -4.0], [84, -4.0], [84, 7.0], [100, 7.0]] + ramp(100, 7.0, 110, 0)[1:] +
         [[118, 0], [118.4, -2.6], [121.6, -2.6], [122, 0], [156, 0]])
L.water(118, 122, -0.25)
L.block(81, 7.0, 6, 3.0, rounded=0.1, name="Roof")  # over the lift: whatever it lifts lands on top
L.lift(81.5, -3.5)
L.enemy(11, 0, "patrol", 7, 15)
L.teleport(22, 0, 29, 9.0)
L.enemy(61, 9.0, "patrol", 57, 65)
L.goal_key(74, -3.2)
L.enemy(132, 0, "idle")
L.tree(-2.5, 0, 1.0); L.bush(18, 0, 0.8); L.rock(38, 9.0, 0.7); L.bush(72, -4.0, 0.8); L.tree(94, 7.0, 1.0); L.bush(114, 0, 0.8)
L.tree(150, 0, 1.1)
L.checkpoint(1, 0, start=True)
L.checkpoint(32, 9.0)
L.checkpoint(57, 9.0)
L.checkpoint(76, -4.0)
L.checkpoint(88, 7.0)
L.checkpoint(126, 0)
L.coin_line(3, 6, 0.6, 2)
L.coin_arc(8, 14, 1.4, 0.6, 3)
L.coin_line(17, 20, 0.6, 2)
L.coin_line(31, 42, 9.6, 4)
L.coin_line(45, 54, 9.6, 4)
L.coin_line(57, 65, 9.6, 3)
L.coin_line(68, 68, 3.0, 1)
L.coin_line(69, 69, 0.0, 1)
L.coin_line(77, 80, -3.4, 2)
L.coin_line(86, 98, 7.6, 4)
L.coin_ramp(100, 7.0, 110, 0, 4)
L.coin_arc(117, 123, 0.8, 1.2, 3)
L.coin_line(127, 131, 0.6, 2)
L.coin_line(135, 140, 0.6, 2)
L.star(36, 10.7)         # a jump on the tower top
L.star(49.5, 10.7)       # a jump on the falling bridge
L.star(67.2, -3.4)       # back in the pit's far corner
L.door(146, 0, locked=True)
L.endmap(152, 0)
L.write(); print("coins", L.ncoins)
