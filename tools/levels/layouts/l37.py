import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 37: timing. A cart shuttling in a cutting under a bridge runs over the plate of the
# door ahead, which opens each time it passes; icicles hang in a cave; a box on a rope over
# a plate opens the way on; a lift rides up to a ledge where a cannon waits.
L = Level(37, (-6, -6), (108, 16))
L.ground([[-6, 0], [6, 0], [6, -1.5], [18, -1.5], [18, 0], [54, 0], [54, -1], [55.3, -1], [55.3, 0], [64.6, 0]], bottom=-7)
L.pit(64.6, 67.4, -4.2)
L.ground([[67.4, 4.2], [108, 4.2]], bottom=-7)
L.bridge(6, 18, 0)
L.block(37, 3.6, 15, 1.0, name="Roof")
L.tree(-2, 0, 1.1); L.bush(3, 0); L.rock(21, 0, 0.7); L.bush(47, 0); L.tree(61, 0, 1.0); L.tree(72, 4.2, 1.1)
L.rock(79, 4.2, 0.7); L.bush(86, 4.2); L.tree(105, 4.2, 1.2)
L.checkpoint(1, 0, start=True)
L.checkpoint(27, 0)
L.checkpoint(46, 0)
L.checkpoint(70, 4.2)
# Each pass of the cart over the plate opens the door for a moment: wait by it.
L.cart(7.5, -1.5, 7.5, 16.5, speed=400)
d1 = L.slide_door(24, 0, duration=0.6)
L.plate(12, -1.5, [d1])
for x in (32, 35.5, 39, 42.5):
    L.icicle(x, 2.6)
# A box beside the notch, and one on a rope above it.
d2 = L.slide_door(60, 0)
L.plate(54.65, -1, [d2])
L.rope_box(54.65, 8.0)
L.woodbox(53.3, 0)
L.cutter()
L.slider(66, 2.2, axis="Y", rng=2.0, speed=1.5)
L.cannon(92, 4.2, interval=4)
L.coin_line(1.5, 5, 0.6, 2)
L.coin_line(8, 16, 0.6, 4)
L.coin_line(19, 22.5, 0.6, 2)
L.coin_line(26, 29, 0.6, 2)
L.coin_line(31, 43, 0.6, 5)
L.coin_line(46, 52, 0.6, 3)
L.coin_arc(56, 59, 0.8, 0.4, 2)
L.coins([[66, 3.0], [66, 4.6], [68.6, 5.2]])
L.coin_line(74, 84, 4.8, 4)
L.coin_arc(90, 94, 5.0, 1.6, 3)
L.star(37.2, 1.1)      # deep in the cave under the icicles: keep rolling
L.star(68.4, 6.0)      # jump from the lift at the top of its run
L.star(92, 6.1)        # high over the cannon
L.door(100, 4.2)
L.endmap(103, 4.2)
L.write(); print("coins", L.ncoins)
