import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
from hints import cut_hint, tutorial_boxes
# Level 34: ropes. A box hangs over the plate that opens the first door: cut its rope, or
# push the box waiting beside the notch into it. A stone in a chasm; past it, a
# box on a rope over a second plate holds the last door open, or the box on the ground
# before it rolled into the notch.
L = Level(34, (-6, -6), (110, 14))
L.ground([[-6, 0], [11, 0], [11, 1], [18, 1], [18, 0], [19.3, 0], [19.3, 1], [26, 1], [26, 0], [30, 0]], bottom=-7)
L.pit(30, 39.5, -4.2)
L.ground([[39.5, 0], [58, 0], [58, -1], [59.3, -1], [59.3, 0], [66, 0], [66, 1], [71, 1], [71, 2], [84, 2]], bottom=-7)
L.pit(84, 92, -4.2)
L.block(88, 2.4, 2.2, 0.6, name="Stone")
L.ground([[92, 2], [110, 2]], bottom=-7)
L.tree(-2, 0, 1.1); L.bush(7, 0); L.rock(14.5, 1, 0.6); L.tree(27, 0, 1.0); L.bush(45, 0); L.tree(52, 0, 1.0); L.rock(69, 1, 0.7)
L.tree(80, 2, 1.1); L.bush(95, 2); L.tree(107, 2, 1.2)
L.checkpoint(1, 0, start=True)
L.checkpoint(27.5, 0)
L.checkpoint(45, 0)
L.checkpoint(74, 2)
L.cutter()
# The first door: a box into the notch holds its plate down, whichever way it gets there.
d1 = L.slide_door(24, 1)
L.plate(18.65, 0, [d1])
L.rope_box(18.65, 8.2)
L.woodbox(17.3, 1)
L.block(34.75, 1.0, 2.2, 0.6, name="Stone")
# The last door: the box over its plate, or the one on the ground before it.
d2 = L.slide_door(64, 0)
L.plate(58.65, -1, [d2])
L.rope_box(58.65, 8.2)
L.woodbox(57.3, 0)
L.coin_line(3, 9, 0.6, 3)
L.coin_arc(9.5, 12.5, 1.4, 1.0, 3)
L.coin_line(14, 16, 1.6, 2)
L.coin_arc(18.5, 22.5, 1.8, 0.6, 3)
L.coin_arc(28.5, 33.5, 0.8, 1.6, 3)
L.coin_arc(36.5, 41.5, 1.4, 1.4, 3)
L.coin_line(46, 53, 0.6, 3)
L.coin_arc(60, 63, 0.8, 0.5, 2)
L.coin_arc(64.5, 67.5, 1.4, 1.0, 3)
L.coin_arc(69.5, 72.5, 2.4, 1.0, 3)
L.coin_line(74, 78, 2.6, 2)
L.coin_arc(82.5, 87, 2.8, 1.4, 3)
L.coin_arc(89, 93.5, 3.0, 1.2, 3)
L.star(12.8, 2.8)      # on the hop up to the ledge
L.star(36.6, 2.9)      # the leap off the stone in the chasm
L.star(91.1, 4.3)      # the leap off the last stone: jump the moment it lands
L.door(100, 2)
L.endmap(104, 2)
L.extra(cut_hint("HintCut", 22, 5.4))
L.extra(tutorial_boxes(("HintCut", (9, 2), (4, 4)), ("HintCut", (21.5, 2), (4, 4))))
L.write(); print("coins", L.ncoins)
