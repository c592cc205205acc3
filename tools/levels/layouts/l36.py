import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
from hints import roller_hint, tutorial_boxes
# Level 36: up and down. A spring up the first cliff, a lift that rides up and down by
# itself to the top of the mountain, a drop down a deep shaft, crumbling steps up out of it
# and a wheel rolled to slide a bridge over the last gap before the goal.
L = Level(36, (-6, -8), (100, 16))
L.ground([[-6, 0], [12, 0], [12, 4], [29.6, 4]], bottom=-9)
L.pit(29.6, 32.4, -6.2)
L.ground([[32.4, 8.2], [50, 8.2], [50, -4], [62, -4]], bottom=-9)
L.pit(62, 78, -7.2)
L.ground([[78, 0], [81, 0], [81, -0.4], [82.7, -0.4], [82.7, -8]], bottom=-9)
L.pit(82.7, 87.9, -7.2)
L.ground([[87.9, -8], [87.9, 0], [100, 0]], bottom=-9)
L.tree(-2, 0, 1.1); L.bush(4, 0); L.tree(17, 4, 1.0); L.rock(25, 4, 0.7); L.tree(37, 8.2, 1.1); L.bush(45, 8.2)
L.rock(58, -4, 0.8); L.tree(98, 0, 1.1); L.bush(95, 0)
L.checkpoint(1, 0, start=True)
L.checkpoint(16, 4)
L.checkpoint(35, 8.2)
L.checkpoint(56, -4)
L.spring(8, 0)
# The lift rises and sinks by itself: hop on at the bottom and it carries the ball up.
L.slider(31, 6.2, axis="Y", rng=2.0, speed=1.5)
# Steps that crumble soon after the ball lands on them.
for i, (x, y) in enumerate([(65, -3), (69.5, -1.8), (74, -0.6)]):
    L.drop_platform(x, y, crumbling=True)
L.coin_line(2, 5, 0.6, 2)
L.coin_line(17, 28, 4.6, 4)
L.coins([[31, 5.8], [31, 7.4], [33.6, 8.8]])
L.coin_line(37, 48, 8.8, 4)
L.coins([[50.8, 7.4], [51.4, 5.0], [51.8, 2.5], [52.6, -1.0]])
L.coin_line(55, 60, -3.4, 3)
L.coin_arc(63, 67, -2.4, 1.0, 2)
L.coin_arc(67.5, 71.5, -1.2, 1.0, 2)
L.coin_arc(72, 76, 0.0, 1.0, 2)
L.coin_line(84.5, 87.3, 1.8, 3)
L.star(11.2, 5.0)      # at the top of the spring's throw
L.star(52.4, 1.0)      # close under the cliff: let go at its edge and drop
L.star(76.6, 1.2)      # off the last crumbling step, high over the gap
# Pushed against, the wheel in its notch slides the deck out to the far side; then over it.
L.bridge_roller(81.85, -0.4, reach=1.0)
L.door(90, 0)
L.endmap(94, 0)
L.extra(roller_hint("HintRoller", 79.5, 4.2))
L.extra(tutorial_boxes(("HintRoller", (79, 1.5), (3, 3)), ("HintRoller", (81.85, 2.2), (1.6, 1.2))))
L.write(); print("coins", L.ncoins)
