import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 41: the mine. Down a slope into a low tunnel: icicles, a gate swung open in passing,
# a cart over a bed of spikes under the roof, a box dropped on a plate (pushed in, or cut
# down) to open the way out, and a spring up the shaft to daylight.
L = Level(41, (-6, -6), (104, 14))
L.ground([[-6, 4], [14, 4]] + ramp(14, 4, 20, 0)[1:] + [[65, 0], [65, -1], [66.3, -1], [66.3, 0], [77, 0], [77, 4], [104, 4]],
         bottom=-7)
L.block(47.5, 3.4, 47, 1.0, name="MineRoof")
L.tree(-2, 4, 1.1); L.bush(6, 4); L.rock(11, 4, 0.7); L.rock(22, 0, 0.7); L.tree(82, 4, 1.0); L.bush(92, 4); L.tree(101, 4, 1.2)
L.checkpoint(1, 4, start=True)
L.checkpoint(21, 0)
L.checkpoint(45, 0)
L.checkpoint(63, 0)
for x in (27, 30.5, 34):
    L.icicle(x, 2.4)
g = L.leaf_door(42, 0)
L.lever(38, 0, [g])
L.spikes(52, 0, 8)
L.cart(55.5, 0, 50, 60.5, speed=600)
d = L.slide_door(69, 0)
L.plate(65.65, -1, [d])
L.woodbox(64.3, 0)
L.rope_box(65.65, 7.6)
L.cutter()
L.spring(74, 0)
L.coin_line(2, 10, 4.6, 4)
L.coin_arc(14, 20, 5.0, 0.8, 3)
L.coin_line(22, 36, 0.6, 6)
L.coin_line(39, 41, 0.6, 2)
L.coin_line(43, 48, 0.6, 3)
L.coin_line(52.5, 59.5, 1.7, 3)
L.coin_arc(66, 68, 0.8, 0.4, 2)
L.coin_line(70, 72, 0.6, 2)
L.coins([[75.5, 3.2], [77.5, 5.2]])
L.coin_line(81, 90, 4.6, 4)
L.star(17.2, 5.9)      # a leap into the mine from the slope's top
L.star(56, 1.6)        # on the cart, over the spikes
L.star(78.8, 5.6)      # at the top of the spring's throw out of the shaft
L.door(94, 4)
L.endmap(98, 4)
L.write(); print("coins", L.ncoins)
