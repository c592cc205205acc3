import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 8: icicles. They shake, then fall when the ball passes under: keep rolling.
# Roofs of ice to roll beneath, a roof to climb for a star, icicles over a spiked gap.
L = Level(8, (-6, -4), (136, 12), style="snow")
top = [[-6, 0], [30, 0]] + ramp(30, 0, 36, 1.0)[1:] + [[52, 1.0]] + ramp(52, 1.0, 58, 0)[1:] + [[76, 0], [76, 0.9], [80, 0.9], [80, 1.8],
       [84, 1.8], [84, 2.7], [88, 2.7]] + ramp(88, 2.7, 96, 0)[1:] + [[106, 0], [106, -1.0], [110, -1.0], [110, 0], [136, 0]]
L.ground(top)
ROOFS = [(16, 3.6, 9), (44, 4.6, 12), (68, 3.6, 8), (108, 4.8, 8)]
for x, y, w in ROOFS:
    L.block(x, y, w, 0.8, name="Roof")
for x in (13.5, 16, 18.5):
    L.icicle(x, 2.8)
for x in (40, 42.5, 45, 47.5):
    L.icicle(x, 3.8)
for x in (66, 68.5, 71):
    L.icicle(x, 2.8)
for x in (106.5, 108, 109.5):
    L.icicle(x, 4.0)
L.spikes(106.5, -1.0, 4)
L.tree(2, 0, 1.1); L.bush(9, 0); L.rock(27, 0, 0.8); L.tree(55, 0.5, 1.0); L.bush(62, 0); L.tree(100, 0, 1.1); L.bush(120, 0); L.tree(128, 0, 1.2)
L.checkpoint(1, 0, start=True)
L.checkpoint(60, 0)
L.checkpoint(100, 0)
L.coin_line(4, 10, 0.6, 3)
L.coin_line(13, 19, 0.6, 4)
L.coin_line(32, 35, 1.2, 2)
L.coin_line(39, 49, 1.6, 5)
L.coin_line(65, 72, 0.6, 4)
L.coin_arc(75, 85, 1.6, 1.4, 5)
L.coin_line(86, 88, 5.2, 2)
L.coin_line(90, 94, 2.2, 3)
L.coin_arc(104.5, 111.5, 0.8, 1.3, 4)
L.coin_line(114, 124, 0.6, 5)
L.star(16, 0.6)        # right under the first icicles: roll through, do not stop
L.star(87.6, 4.4)      # high over the top step
L.star(108, 1.8)       # over the spiked gap, under the icicles
L.goal(130, 0)
L.endmap(133, 0)
L.write(); print("coins", L.ncoins)
