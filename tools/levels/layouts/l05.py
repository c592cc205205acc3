import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 5: wood boxes. Push one along, push one to a wall to climb it, drop one into a
# trench to roll over, stand a box on a step to reach a high perch, smash a stack.
L = Level(5, (-6, -5), (132, 12))
top = [[-6, 0], [22, 0], [22, 1.9], [34, 1.9]] + ramp(34, 1.9, 40, 0)[1:] + [[50, 0], [50, -1.0], [51.3, -1.0], [51.3, 0], [62, 0],
       [62, 0.9], [70, 0.9], [70, 2.7], [78, 2.7]] + ramp(78, 2.7, 84, 0)[1:] + [[104, 0]] + hill(104, 112, 0, 0.8, 8)[1:] + [[132, 0]]
L.ground(top)
L.tree(2, 0, 1.1); L.bush(17, 0); L.bush(30, 1.9, 0.8); L.tree(45, 0, 1.0); L.rock(58, 0, 0.8); L.tree(75, 2.7, 0.9)
L.bush(100, 0); L.tree(118, 0, 1.2); L.bush(126, 0, 0.9)
L.checkpoint(1, 0, start=True)
L.checkpoint(42, 0)
L.checkpoint(87, 0)
L.woodbox(8, 0)              # the first box: just push it
L.woodbox(15, 0)             # push this one to the wall and climb on it
L.woodbox(49.3, 0)           # it drops into the trench and fills it
L.woodbox(65, 0.9)           # on the step: push it to the high wall
for i, (bx, by) in enumerate([(94, 0), (95.05, 0), (94.5, 1.0)]):
    L.woodbox(bx, by)        # a stack to roll through
L.coin_line(4, 6.5, 0.6, 3)
L.coin_line(10, 14, 0.6, 3)
L.coins([[18.5, 1.8], [20, 2.4]])
L.coin_line(24, 32, 2.5, 4)
L.coins([[36, 1.9], [38, 1.0]])
L.coin_arc(49, 53, 0.7, 0.8, 3)
L.coin_line(55, 60, 0.6, 3)
L.coins([[66.5, 2.6], [68.5, 3.3]])
L.coin_line(72, 77, 3.3, 3)
L.coins([[80, 2.6], [82, 1.4]])
L.coin_line(98, 102, 0.6, 3)
L.coin_arc(105, 111, 1.3, 0.8, 4)
L.coin_line(114, 120, 0.6, 4)
L.star(28, 3.6)              # over the first wall: jump from its top
L.star(74, 4.3)              # above the high perch
L.star(94.5, 2.3)            # on top of the stack: jump into it
L.goal(124, 0)
L.endmap(128, 0)
L.write(); print("coins", L.ncoins)
