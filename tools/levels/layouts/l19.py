import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
from hints import tutorial
# Level 19: platforms that give way. A bridge that falls behind the rolling ball, a stair of
# crumbling ledges over a pit, and a drop under an overhang for the last star.
L = Level(19, (-6, -8), (132, 12), style="sand")
L.ground([[-6, 3.0], [14, 3.0]])
L.ground([[25, 3.0], [36, 3.0]] + ramp(36, 3.0, 44, 0)[1:] + [[52, 0]])
L.pit(14, 25, -6.2)
for i in range(5):
    L.drop_platform(15.1 + 2.2 * i, 3.0)           # keep rolling: each falls soon after the ball lands
L.pit(52, 77, -6.2)
for x, y in [(55, 1.0), (59.5, 2.0), (64, 3.0), (70, 2.0), (75, 1.0)]:
    L.drop_platform(x, y, crumbling=True)          # it holds while touched, then crumbles away
L.block(88.5, 0, 23, 2.0, rounded=0.1, name="Overhang")
L.ground([[77, -5.0], [132, -5.0]], bottom=-9)
L.tree(2, 3.0, 1.0); L.bush(30, 3.0, 0.8); L.rock(48, 0, 0.7); L.bush(92, 0, 0.9); L.rock(110, -5.0, 0.8); L.tree(128, -5.0, 1.1)
L.checkpoint(1, 3.0, start=True)
L.checkpoint(28, 3.0)
L.checkpoint(46, 0)
L.checkpoint(81, 0)
L.coin_line(6, 12, 3.6, 3)
L.coin_line(15.5, 24, 3.6, 4)
L.coin_line(27, 34, 3.6, 3)
L.coin_ramp(36, 3.0, 44, 0, 4)
L.coin_arc(52, 55, 1.0, 0.8, 2)
L.coin_line(59.5, 59.5, 2.6, 1)
L.coin_line(64, 64, 3.6, 1)
L.coin_line(70, 70, 2.6, 1)
L.coin_line(75, 75, 1.6, 1)
L.coin_line(83, 96, 0.6, 4)
L.coin_line(101, 101, -1.0, 1)
L.coin_line(84, 98, -4.4, 5)                       # under the overhang, back to the star
L.coin_line(106, 120, -4.4, 4)
L.star(20.2, 4.6)        # above the falling bridge: jump while it drops
L.star(66, 4.6)          # between the crumbling ledges: the high way
L.star(79.5, -4.4)       # deep under the overhang
L.door(124, -5.0)
L.endmap(128, -5.0)
tutorial(L, [("HintCrumble", 9, 6.6, "FALL", "crumble", (8, 4.5), (4, 4))])
L.write(); print("coins", L.ncoins)
