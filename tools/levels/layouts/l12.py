import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 12: icicles and cannons on frozen terraces. Roll under the icicles without
# stopping, break the light cannons from behind, jump the dark ones and their shots.
# Down off the first terrace, down again into an icy hollow, up a slope to the dark
# cannons' terrace and down once more; the dark cannons' bullets fly on over the drops.
L = Level(12, (-6, -4), (140, 14), style="snow")
top = [[-6, 7.5], [20, 7.5], [20, 6.0], [46, 6.0], [46, 2.0], [60, 2.0]] + ramp(60, 2.0, 66, 4.0)[1:] \
    + [[92, 4.0], [92, 1.5], [112, 1.5], [112, 0], [140, 0]]
L.ground(top)
for x, ground, w, icicles in [(30, 6.0, 8, (27.5, 30, 32.5)), (57, 2.0, 9, (53.5, 56, 58.5, 61)),
                              (104, 1.5, 8, (101.5, 104, 106.5)), (122, 0, 6, (120.5, 123.5))]:
    L.block(x, ground + 3.6, w, 0.8, name="Roof")
    for ix in icicles:
        L.icicle(ix, ground + 2.8)
L.cannon(12, 7.5, interval=4, facing="Right", destroyable=True)
L.cannon(42, 6.0, interval=7)
L.cannon(82, 4.0, interval=5)
L.cannon(89, 4.0, interval=5)
L.cannon(97, 1.5, interval=4, facing="Right", destroyable=True)
L.tree(1.5, 7.5, 1.0); L.rock(17, 7.5, 0.7); L.bush(23, 6.0, 0.8); L.tree(38, 6.0, 0.9); L.rock(47.5, 2.0, 0.7); L.tree(79, 4.0, 1.0)
L.bush(109, 1.5, 0.8); L.tree(128, 0, 1.0); L.tree(138.5, 0, 1.1)
L.checkpoint(1, 7.5, start=True)
L.checkpoint(24, 6.0)
L.checkpoint(47, 2.0)
L.checkpoint(70.3, 4.0)
L.checkpoint(114, 0)
L.coin_line(4, 10, 8.1, 3)
L.coin_line(14, 19, 8.1, 3)
L.coin_line(26, 34, 6.6, 4)
L.coin_arc(40.5, 44, 7.2, 1.4, 3)
L.coin_line(46.6, 46.6, 4.5, 1)             # down the drop
L.coin_line(50, 62, 2.6, 5)
L.coin_ramp(64, 2.0, 70, 4.0, 3)
L.coin_arc(80.5, 84, 5.2, 1.4, 3)
L.coin_arc(87.5, 91, 5.2, 1.4, 3)
L.coin_line(98, 110, 2.1, 5)
L.coin_line(116, 128, 0.6, 6)
L.star(57, 2.6)        # under the longest row of icicles: keep rolling
L.star(42.4, 8.2)      # high over the first dark cannon
L.star(89.4, 6.2)      # high over the last dark cannon
L.goal(133.5, 0)
L.endmap(137, 0)
L.write(); print("coins", L.ncoins)
