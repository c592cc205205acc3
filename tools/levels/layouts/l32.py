import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 32: two-leaf doors and sliders. A lever pulled in passing swings a gate open, a
# platform slides to and fro over a chasm, a box on a plate holds a second gate open, and a
# faster platform carries the ball over a wider chasm to the climb at the end.
L = Level(32, (-6, -6), (118, 12))
L.ground([[-6, 0], [18, 0], [18, 1], [24, 1]], bottom=-7)
L.pit(24, 34, -4.2)
L.ground([[34, 1], [50, 1], [50, 0], [51.3, 0], [51.3, 1], [62, 1]], bottom=-7)
L.pit(62, 78, -4.2)
L.ground([[78, 1], [86, 1], [86, 2], [92, 2], [92, 3], [118, 3]], bottom=-7)
L.tree(2, 0, 1.1); L.bush(9.5, 0); L.rock(39, 1, 0.8); L.tree(45, 1, 1.0); L.bush(81, 1); L.tree(97, 3, 1.1); L.rock(106, 3, 0.7); L.tree(116, 3, 1.2)
L.checkpoint(1, 0, start=True)
L.checkpoint(38, 1)
L.checkpoint(60, 1)
# The gate swings open as the ball rolls past its lever.
g1 = L.leaf_door(13, 0)
L.lever(6, 0, [g1])
L.slider(28, 0.8)
# A box pushed into the notch rests on the plate and keeps the second gate open.
L.woodbox(49.3, 1)
g2 = L.leaf_door(56, 1)
L.plate(50.65, 0, [g2])
L.slider(70, 0.8, rng=4.0, speed=3)
L.coin_line(3, 11, 0.6, 4)
L.coin_arc(16.5, 19.5, 1.4, 1.0, 3)
L.coins([[26.3, 2.6], [28.5, 2.0]])
L.coins([[38, 1.6], [41.8, 2.3], [45.2, 2.3], [47, 1.6]])
L.coin_arc(49, 53, 1.6, 0.8, 3)
L.coin_line(57, 61, 1.6, 3)
L.coins([[64, 2.6], [70, 2.1], [72, 2.1]])
L.coin_arc(84.5, 87.5, 2.4, 1.0, 3)
L.coin_arc(90.5, 93.5, 3.4, 1.0, 3)
L.coin_line(96, 104, 3.6, 4)
L.star(32.0, 2.9)        # high over the first chasm: jump from the sliding platform
L.star(43.5, 2.7)      # a hop on the way to the box
L.star(75.6, 2.9)        # off the fast platform at the far end of its run
L.door(110, 3)
L.endmap(114, 3)
L.write(); print("coins", L.ncoins)
