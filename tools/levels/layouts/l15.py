import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 15: the whole world in one run. Hills and a pit, a box, spikes, a pond, icicles,
# a cannon to break, a climb over a chasm on rising ledges, a cannon to jump, a heart,
# stones across water, and a last pit.
L = Level(15, (-6, -6), (196, 12))
top = [[-6, 0], [6, 0]] + hill(6, 14, 0, 1.2, 8)[1:] + [[18, 0]]
L.ground(top, bottom=-7)
L.pit(18, 21, -5.2)
top = [[21, 0], [40, 0], [40.4, -2.6], [43.6, -2.6], [44, 0], [76, 0]]
L.ground(top, bottom=-7)
L.pit(76, 97, -5.2)
# The chasm: up three ledges a jump apart, then down one to the far side.
L.block(79.0, 1.0, 3.4, 0.6, style="stone", name="Ledge")
L.block(84.3, 2.0, 3.4, 0.6, style="stone", name="Ledge")
L.block(89.6, 3.0, 3.4, 0.6, style="stone", name="Ledge")
L.block(94.6, 2.0, 3.0, 0.6, style="stone", name="Ledge")
top = [[97, 0], [102, 0], [102, -1.5], [136, -1.5], [136.4, -4.1], [147.6, -4.1],
       [148, -1.5]] + ramp(150, -1.5, 158, 0)[0:] + [[162, 0]]
L.ground(top, bottom=-7)
L.water(40, 44, -0.25)
L.water(136, 148, -1.75)
L.pit(162, 165, -5.2)
L.ground([[165, 0], [196, 0]], bottom=-7)
L.block(140.5, -1.2, 2.4, 0.8, style="stone", name="Stone")
L.block(145, -0.7, 2.4, 1.2, style="stone", name="Stone")
L.block(52, 3.6, 9, 0.8, style="snow", name="Roof")
for ix in (49.5, 52, 54.5):
    L.icicle(ix, 2.8)
L.woodbox(25.5, 0)
L.spikes(34, 0, 2)
L.spikes(116, -1.5, 1)
L.cannon(70, 0, interval=4, facing="Right", destroyable=True)
L.cannon(126, -1.5, interval=5)
L.heart(111, -0.2)
L.tree(1.5, 0, 1.1); L.bush(16, 0, 0.8); L.rock(30, 0, 0.7); L.tree(60, 0, 1.0); L.tree(100.5, 0, 1.1); L.rock(105, -1.5, 0.8)
L.tree(131, -1.5, 1.0); L.bush(160, 0, 0.8); L.tree(172, 0, 1.1); L.bush(190, 0)
L.checkpoint(1, 0, start=True)
L.checkpoint(62, 0)
L.checkpoint(104, -1.5)
L.checkpoint(153, -0.9)
L.coin_arc(7, 13, 1.6, 0.7, 3)
L.coin_arc(16.5, 22.5, 0.8, 1.4, 3)
L.coin_line(27.5, 30.5, 0.6, 2)
L.coin_arc(32.5, 36.5, 0.8, 1.3, 3)
L.coin_arc(38.5, 45.5, 0.8, 1.3, 4)
L.coin_line(47.5, 56.5, 0.6, 4)
L.coin_line(64, 69, 0.6, 3)
L.coin_arc(76.5, 78.5, 0.8, 1.2, 3)
L.coin_arc(81, 83, 1.8, 1.2, 3)
L.coin_arc(86.3, 88.3, 2.8, 1.2, 3)
L.coin_arc(96.5, 99.5, 2.4, 0.6, 3)
L.coin_line(100, 101.5, 0.6, 2)
L.coin_line(106, 110, -0.9, 2)
L.coin_arc(114.5, 117.5, -0.7, 1.2, 3)
L.coin_arc(124.5, 128, 0, 1.4, 3)
L.coin_arc(134.5, 140, -0.4, 1.1, 3)
L.coin_arc(141.5, 145, 0.1, 0.9, 3)
L.coin_arc(160.5, 166.5, 0.8, 1.4, 3)
L.coin_line(170, 180, 0.6, 5)
L.star(52, 0.6)         # under the icicles: keep rolling
L.star(91.2, 5.1)       # over the top ledge: jump from it
L.star(147.2, 0.9)      # the leap off the tall stone
L.goal(184, 0)
L.endmap(190, 0)
L.write(); print("coins", L.ncoins)
