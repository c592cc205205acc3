import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
from hints import lever_hint, plate_hint, tutorial_boxes
# Level 31: levers and plates. A lever beside the first door, a box pushed into a trench onto a
# plate that holds the next door open, a drop down a shaft, a lever pulled in passing to open a
# door further on, then a climb to the goal over spikes.
L = Level(31, (-6, -6), (130, 12))
top = [[-6, 0], [24, 0], [24, 1], [30, 1], [30, 2], [36, 2], [36, 3], [50, 3], [50, 2], [51.3, 2], [51.3, 3],
       [61, 3], [61, -2], [84, -2], [84, -1], [90, -1], [90, 0], [96, 0], [96, 1], [102, 1], [102, 2], [130, 2]]
L.ground(top, bottom=-7)
L.tree(2, 0, 1.1)
L.bush(10, 0); L.tree(33, 2, 0.9); L.rock(44, 3, 0.8); L.tree(58.5, 3, 1.0); L.bush(66, -2); L.rock(93, 0, 0.7)
L.tree(106, 2, 1.1); L.bush(116, 2); L.tree(127, 2, 1.2)
L.checkpoint(1, 0, start=True)
L.checkpoint(40, 3)
L.checkpoint(64, -2)
# The first door: roll up to it and pull the lever standing beside it.
d1 = L.slide_door(18, 0)
L.lever(17.1, 0, [d1])
# The box fills the trench and rests on the plate; the door beyond stays open while it does.
L.woodbox(49.3, 3)
d2 = L.slide_door(56, 3)
L.plate(50.65, 2, [d2])
# Pulled on the way past, the lever opens the door at the foot of the climb.
d3 = L.slide_door(80, -2, duration=1.2)
L.lever(72, -2, [d3])
L.spikes(110, 2, 2)
L.coin_line(4, 13, 0.6, 4)
L.coin_arc(22.5, 25.5, 1.4, 1.0, 3)
L.coin_arc(28.5, 31.5, 2.4, 1.0, 3)
L.coin_arc(34.5, 37.5, 3.4, 1.0, 3)
L.coins([[40.5, 3.6], [42.2, 4.2], [45.8, 4.2], [47.5, 3.6]])
L.coin_arc(49, 53, 3.6, 0.8, 3)
L.coin_line(58, 60, 3.6, 2)
L.coins([[62.5, 1.5], [63, -0.2]])
L.coin_line(69, 78, -1.4, 4)
L.coin_arc(82.5, 85.5, -0.6, 1.0, 3)
L.coin_arc(88.5, 91.5, 0.4, 1.0, 3)
L.coin_arc(94.5, 97.5, 1.4, 1.0, 3)
L.coin_arc(100.5, 103.5, 2.4, 1.0, 3)
L.coin_arc(108, 113, 2.8, 1.4, 3)
L.star(44.0, 4.6)      # off the top step: jump as it levels out
L.star(62.6, 4.5)      # leap off the plateau's edge instead of rolling over it
L.star(111.4, 3.6)       # over the spikes at the top of the jump
L.door(122, 2)
L.endmap(126, 2)
# The hints: the lever by the first door, the plate by the trench.
L.extra(lever_hint("HintLever", 13.5, 4.2))
L.extra(plate_hint("HintPlate", 47.5, 7.2))
L.extra(tutorial_boxes(("HintLever", (14, 2), (6, 4)), ("HintPlate", (41, 5), (4, 4))))
L.write(); print("coins", L.ncoins)
