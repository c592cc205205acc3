import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 12: icicles and cannons on frozen terraces. Roll under the icicles without
# stopping, break the light cannons from behind, jump the dark ones and their shots.
# The way steps down, so the dark cannons' bullets fly on inside the terrace behind.
L = Level(12, (-6, -4), (140, 14), style="snow")
top = [[-6, 7.5], [20, 7.5], [20, 6.0], [46, 6.0], [46, 4.5], [62, 4.5], [62, 3.0], [92, 3.0], [92, 1.5], [112, 1.5], [112, 0], [140, 0]]
L.ground(top)
for x, ground, w, icicles in [(30, 6.0, 8, (27.5, 30, 32.5)), (54, 4.5, 9, (50.5, 53, 55.5, 58)),
                              (67, 3.0, 6, (65.5, 68.5)), (104, 1.5, 8, (101.5, 104, 106.5))]:
    L.block(x, ground + 3.6, w, 0.8, name="Roof")
    for ix in icicles:
        L.icicle(ix, ground + 2.8)
L.cannon(12, 7.5, interval=4, facing="Right", destroyable=True)
L.cannon(42, 6.0, interval=7)
L.cannon(78, 3.0, interval=5)
L.cannon(88, 3.0, interval=5)
L.cannon(96, 1.5, interval=4, facing="Right", destroyable=True)
L.tree(1.5, 7.5, 1.0); L.rock(17, 7.5, 0.7); L.bush(23, 6.0, 0.8); L.tree(38, 6.0, 0.9); L.rock(60, 4.5, 0.7); L.tree(73, 3.0, 1.0)
L.bush(109, 1.5, 0.8); L.tree(120, 0, 1.1); L.tree(136, 0, 1.2)
L.checkpoint(1, 7.5, start=True)
L.checkpoint(24, 6.0)
L.checkpoint(64, 3.0)
L.checkpoint(114, 0)
L.coin_line(4, 10, 8.1, 3)
L.coin_line(14, 19, 8.1, 3)
L.coin_line(26, 34, 6.6, 4)
L.coin_arc(40.5, 44, 7.2, 1.4, 3)
L.coin_line(49, 59, 5.1, 5)
L.coin_line(65, 70, 3.6, 3)
L.coin_arc(76.5, 80, 4.2, 1.4, 3)
L.coin_arc(86.5, 90, 4.2, 1.4, 3)
L.coin_line(98, 110, 2.1, 5)
L.coin_line(116, 128, 0.6, 5)
L.star(53, 5.1)        # under the longest row of icicles: keep rolling
L.star(42.4, 8.2)      # high over the first dark cannon
L.star(88.4, 5.2)      # high over the last dark cannon
L.goal(132, 0)
L.endmap(136, 0)
L.write(); print("coins", L.ncoins)
