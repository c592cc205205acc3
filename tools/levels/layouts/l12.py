import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 12: icicles and cannons on frozen terraces. Roll under the icicles without
# stopping; jump the cannons and their bullets where the roofs leave room.
L = Level(12, (-6, -4), (136, 14), style="snow")
top = [[-6, 6], [24, 6], [24, 4.5], [48, 4.5], [48, 3.0], [78, 3.0], [78, 1.5], [95, 1.5], [95, 2.2], [101, 2.2], [101, 1.5], [104, 1.5], [104, 0], [136, 0]]
L.ground(top)
for x, ground, w, icicles in [(8, 6, 8, (5.5, 8, 10.5)), (33, 4.5, 6, (31.5, 34.5)), (66, 3.0, 5, (65, 67)),
                              (85, 1.5, 10, (81, 83.5, 86, 88.5)), (116, 0, 10, (112, 114.5, 117, 119.5))]:
    L.block(x, ground + 3.6, w, 0.8, name="Roof")
    for ix in icicles:
        L.icicle(ix, ground + 2.8)
L.cannon(18, 6, interval=5)                    # the first: jump its bullets
L.cannon(40, 4.5, interval=5)
L.cannon(62, 3.0, interval=5)
L.cannon(74, 3.0, interval=5)
L.cannon(100, 2.2, interval=3)                   # on a step: meet it at its height
L.tree(1.5, 6, 1.0); L.rock(20, 6, 0.7); L.bush(28, 4.5, 0.8); L.tree(52, 3.0, 1.0); L.rock(75, 3.0, 0.7); L.tree(106, 0, 1.1); L.tree(131, 0, 1.2)
L.checkpoint(1, 6, start=True)
L.checkpoint(27, 4.5)
L.checkpoint(51, 3.0)
L.checkpoint(81, 1.5)
L.coin_line(4, 10, 6.6, 3)
L.coin_arc(16.5, 20, 7.2, 1.4, 3)
L.coin_line(28, 32, 5.1, 3)
L.coin_line(37, 43, 5.1, 4)
L.coin_line(54, 59, 3.6, 3)
L.coin_arc(60.5, 64, 4.2, 1.4, 3)
L.coin_arc(72.5, 76, 4.2, 1.4, 3)
L.coin_line(84, 96, 2.1, 5)
L.coin_line(108, 122, 0.6, 5)
L.star(26, 8.0)        # off the first edge, over a bullet
L.star(8, 6.7)         # right under the first icicles: keep rolling
L.star(100.2, 4.4)     # high over the cannon on the step
L.goal(128, 0)
L.endmap(132, 0)
L.write(); print("coins", L.ncoins)
