import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
from hints import cart_hint, tutorial_boxes
# Level 33: carts on wheels. A cart shuttles over a bed of spikes: ride it across. A second
# cart lifts the ball to a wall it could not jump alone; a third crosses a long valley of
# spikes, and the way out climbs to the goal.
L = Level(33, (-6, -6), (108, 12))
D = 4  # where the second cart's stretch begins, past the first
L.ground([[-6, 0], [36 + D, 0], [36 + D, 1.8], [50 + D, 1.8], [50 + D, -1], [74 + D, -1], [74 + D, 0], [79 + D, 0], [79 + D, 1],
          [85 + D, 1], [85 + D, 2], [104 + D, 2]], bottom=-7)
L.tree(-2, 0, 1.1); L.bush(22, 0); L.rock(41 + D, 1.8, 0.8); L.tree(46 + D, 1.8, 1.0); L.rock(76 + D, 0, 0.7); L.tree(90 + D, 2, 1.1)
L.bush(101 + D, 2)
L.checkpoint(1, 0, start=True)
L.checkpoint(20 + D, 0)
L.checkpoint(40 + D, 1.8)
L.checkpoint(82 + D, 1)
# Wait at the spikes' edge for the cart, hop aboard and ride it over.
L.spikes(9, 0, 7)
L.cart(17.8, 0, 7, 17.5, speed=600)
# This cart's deck is the step up to the wall.
L.cart(33 + D, 0, 26 + D, 33 + D, speed=600)
# The valley: a safe spot to land on either side of a long bed of spikes.
L.spikes(61 + D, -1, 10)
L.cart(62 + D, -1, 59 + D, 69 + D, speed=700)
L.coin_line(2, 4, 0.6, 2)
L.coin_line(8, 14, 1.9, 3)
L.coin_line(23 + D, 29 + D, 0.6, 3)
L.coins([[31 + D, 2.0], [33 + D, 1.6], [35 + D, 1.6]])
L.coin_line(43 + D, 48 + D, 2.4, 3)
L.coins([[51 + D, 1.2], [52.5 + D, 0.2]])
L.coin_line(62 + D, 64.5 + D, 0.9, 2)
L.coin_line(67.5 + D, 70 + D, 0.9, 2)
L.coin_arc(72.5 + D, 75.5 + D, 0.4, 1.0, 3)
L.coin_arc(77.5 + D, 80.5 + D, 1.4, 1.0, 3)
L.coin_arc(83.5 + D, 86.5 + D, 2.4, 1.0, 3)
L.star(21.6, 2.2)      # a hop once over the first spikes
L.star(38.6 + D, 3.0)      # from the cart to the wall: leap late, near the end of its run
L.star(66 + D, 1.6)        # over the valley's spikes: jump from the moving cart and land on it again
L.door(95 + D, 2)
L.endmap(99 + D, 2)
L.extra(cart_hint("HintCart", 3.5, 4.2))
L.extra(tutorial_boxes(("HintCart", (3, 2), (6, 4)), ("HintCart", (6.5, 2), (2, 4))))
L.write(); print("coins", L.ncoins)
