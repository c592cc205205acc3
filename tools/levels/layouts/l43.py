import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 43: the avalanche run. Down the mountain from its top: a slope, icicles under an
# overhang, a cannon to break from behind, a bridge that crumbles, a box to roll into the notch of the
# last door, and spikes on the valley floor.
L = Level(43, (-6, -6), (108, 20))
L.ground([[-6, 14], [10, 14]] + ramp(10, 14, 20, 10)[1:] + [[36, 10]], bottom=-7)
L.pit(36, 46.4, -4.2)
L.ground([[46.4, 10]] + ramp(48, 10, 56, 6)[:] + [[65, 6], [65, 5], [66.3, 5], [66.3, 6], [72, 6]] + ramp(72, 6, 82, 2)[1:]
         + [[108, 2]], bottom=-7)
L.block(27, 13.6, 12, 1.0, name="Overhang")
for x in (23.5, 27, 30.5):
    L.icicle(x, 12.6)
L.cannon(34, 10, interval=4, facing="Right", destroyable=True)
for x in (37.05, 39.15, 41.25, 43.35, 45.45):
    L.drop_platform(x, 10, crumbling=True)
d = L.slide_door(70, 6)
L.plate(65.65, 5, [d])
L.woodbox(64.3, 6)
L.spikes(90, 2, 3)
L.tree(-3, 14, 1.1); L.bush(4, 14); L.rock(18, 10.2, 0.6); L.tree(50, 9.0, 0.9); L.bush(60, 6); L.tree(78, 3.5, 0.9)
L.rock(86, 2, 0.7); L.tree(105, 2, 1.2)
L.checkpoint(1, 14, start=True)
L.checkpoint(20.5, 10)
L.checkpoint(58, 6)
L.checkpoint(84, 2)
L.coin_line(2, 9, 14.6, 3)
L.coins([[12, 14.4], [15, 13.0], [18, 11.4]])
L.coin_line(21, 33, 10.6, 5)
L.coin_arc(35, 47, 10.8, 1.0, 5)
L.coins([[50, 10.0], [53, 7.9], [56, 6.7]])
L.coin_line(59, 63, 6.6, 2)
L.coin_arc(64.5, 67.5, 7.0, 0.5, 2)
L.coin_line(70, 72, 6.6, 2)
L.coins([[75, 6.0], [78, 4.2], [81, 2.8]])
L.coin_line(84, 87, 2.6, 2)
L.coin_arc(88.5, 93.5, 3.0, 1.0, 3)
L.coin_line(95, 98, 2.6, 2)
L.star(27, 11.0)       # under the icicles: keep rolling
L.star(41.5, 12.2)     # a hop on the crumbling bridge
L.star(90.9, 3.9)      # high over the spikes
L.door(100, 2)
L.endmap(104, 2)
L.write(); print("coins", L.ncoins)
