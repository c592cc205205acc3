import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 2: slopes and curves. Rolling downhill carries you up the next rise; coins trace the line.
L = Level(2, (-6, -4), (162, 14))
top = [[-6, 0], [8, 0]] + ramp(8, 0, 20, 3.0)[1:] + [[26, 3.0]] + ramp(26, 3.0, 36, -1.0)[1:] + hill(36, 44, -1.0, -0.8, 8)[1:] \
      + ramp(44, -1.0, 56, 4.0, 10)[1:] + [[60, 4.0]] + ramp(60, 4.0, 66, 2.0)[1:] + hill(66, 80, 2.0, 1.4, 12)[1:] \
      + ramp(80, 2.0, 92, 0.0)[1:] + [[98, 0]] + hill(98, 106, 0, 1.0, 8)[1:] + hill(106, 114, 0, 1.0, 8)[1:] \
      + ramp(114, 0, 126, 5.0, 10)[1:] + [[130, 5.0]] + ramp(130, 5.0, 142, 0.5)[1:] + [[162, 0.5]]
L.ground(top)
L.block(62.6, 5.0, 3, 0.6, style="stone", name="Perch")   # past the crest: jump off its edge
L.block(132.6, 6.0, 3, 0.6, style="stone", name="Perch")
L.tree(2, 0, 1.1); L.bush(23, 3.0); L.rock(40, -1.6, 0.9); L.tree(63, 3.0, 0.9); L.bush(73, 3.3, 0.9)
L.bush(95, 0); L.tree(118, 1.6, 1.0); L.rock(146, 0.5); L.tree(152, 0.5, 1.2)
L.checkpoint(1, 0, start=True)
L.checkpoint(96, 0)
L.coin_line(4, 7, 0.6, 3)
L.coins([[12, 1.4], [15, 2.3], [18, 3.2]])
L.coins([[29, 3.4], [32, 1.8], [35, 0.1]])
L.coin_line(38, 42, -1.3, 3)
L.coins([[47, -0.1], [50, 1.3], [53, 2.9]])
L.coin_arc(68, 78, 2.7, 1.6, 5)
L.coins([[84, 1.7], [88, 0.9]])
L.coin_arc(99, 105, 0.7, 1.2, 3); L.coin_arc(107, 113, 0.7, 1.2, 3)
L.coins([[118, 1.6], [121, 3.0], [124, 4.4]])
L.coin_line(134, 140, 3.0, 3)
L.star(40, -1.2)     # the bottom of the valley
L.star(63.2, 5.8)        # on the first perch
L.star(133.2, 6.8)       # on the high perch
L.goal(156, 0.5)
L.endmap(159, 0.5)
L.write(); print("coins", L.ncoins)
