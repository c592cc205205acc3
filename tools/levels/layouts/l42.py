import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 42: the switchback. The way runs right under a shelf to a wall, turns back to a
# spring that throws the ball up onto the shelf, runs left along it to a second spring that
# throws it higher, and a lift at the far end climbs to the crest, which runs right over
# everything below and down at last to the goal in the valley.
L = Level(42, (-10, -6), (100, 20))
L.ground([[-10, 16], [-8, 16], [-8, 0], [34, 0], [34, 11.4], [54, 11.4]] + ramp(54, 11.4, 64, 2)[1:] + [[100, 2]], bottom=-7)
L.block(15, 3.6, 18, 0.8, name="Shelf")
L.block(-0.6, 7.4, 9.2, 0.8, name="Ledge")
L.block(14.4, 11.4, 39.2, 0.8, name="Crest")
L.spring(30, 0)
L.spring(9.5, 3.6)
L.slider(-6.6, 10.0, axis="Y", rng=2.5, speed=1.5)
L.spikes(41, 11.4, 2)
L.tree(-4, 0, 1.0); L.bush(4, 0); L.rock(18, 0, 0.7)
L.bush(2, 7.4, 0.8); L.tree(24, 11.4, 1.0); L.rock(32, 11.4, 0.7); L.tree(48, 11.4, 1.1); L.bush(70, 2); L.tree(90, 2, 1.2)
L.checkpoint(1, 0, start=True)
L.checkpoint(20, 3.6)
L.checkpoint(2.5, 7.4)
L.checkpoint(28, 11.4)
L.checkpoint(68, 2)
L.coin_line(3, 27, 0.6, 6)
L.coins([[28.5, 2.4], [27.5, 4.6]])
L.coin_line(22, 16, 4.2, 3)
L.coins([[12.5, 5.6], [9.5, 7.0], [7.5, 8.8]])
L.coin_line(3, -4, 8.0, 3)
L.coins([[-6.6, 10.0], [-6.6, 12.0]])
L.coin_line(-3, 38, 12.0, 8)
L.coin_arc(39.5, 44.5, 12.4, 1.2, 3)
L.coin_line(46, 53, 12.0, 3)
L.coins([[56, 11.0], [59, 7.8], [62, 4.0]])
L.coin_line(66, 76, 2.6, 4)
L.star(26.2, 5.3)      # the top of the first spring's throw
L.star(6.2, 8.8)       # the top of the second spring's throw
L.star(42.5, 13.9)     # high over the spikes on the crest
L.door(80, 2)
L.endmap(84, 2)
L.write(); print("coins", L.ncoins)
