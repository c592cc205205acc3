import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
from hints import tutorial
# Level 17: keys and locks. A key opens a box of coins, the next a chest on the far side of
# a plateau, and the last, up on a ledge, the door of a low tunnel.
L = Level(17, (-6, -5), (130, 12), style="sand")
top = [[-6, 0], [22, 0], [22, 1.0], [38, 1.0]] + ramp(38, 1.0, 44, 0)[1:] + [[84, 0], [84, 1.0], [89, 1.0], [89, 2.0], [104, 2.0]] + ramp(104, 2.0, 112, 0)[1:] + [[130, 0]]
L.ground(top)
L.block(55, 1.0, 3, 0.6, name="Ledge")
L.block(59.5, 2.0, 3, 0.6, name="Ledge")
L.block(72, 4.6, 9, 2.2, name="Roof")   # the tunnel: the lock stands under it
L.bush(4, 0, 0.8); L.tree(17, 0, 1.0); L.rock(30, 1.0, 0.7); L.bush(48, 0); L.tree(100, 2.0, 1.1); L.bush(124, 0, 0.8)
L.checkpoint(1, 0, start=True)
L.checkpoint(46, 0)
L.checkpoint(66, 0)
L.key(8, 1.0, 0)
L.box_lock(13, 0, 0)
L.key(30, 2.0, 1)
L.chest(50, 0, 1, spawn=["Coin", "Coin", "Coin"])
L.key(62.5, 2.8, 2)
L.door_lock(70, 0, 2)
L.key(93.5, 3.5, 3)                       # up on the steps: a jump for it
L.box_lock(98, 2.0, 3)
L.coin_line(4, 6, 0.6, 2)
L.coin_arc(11, 15, 1.6, 0.8, 3)
L.coin_line(17, 20, 0.6, 2)
L.coin_line(24, 28, 1.6, 3)
L.coin_line(32, 36, 1.6, 3)
L.coin_ramp(38, 1.0, 44, 0, 3)
L.coin_arc(53.5, 56.5, 1.8, 0.6, 3)
L.coin_line(68, 68, 0.6, 1)
L.coin_line(73, 77, 0.6, 3)
L.coin_line(80, 83, 0.6, 2)
L.coin_line(85.5, 88, 1.6, 2)
L.coin_arc(107, 112, 2.0, 0.6, 3)
L.coin_line(114, 117, 0.6, 2)
L.star(13, 2.6)          # jump from the box's top
L.star(34, 2.9)          # a high jump on the plateau
L.star(63.5, 4.0)        # off the top ledge, past the key
L.door(120, 0)
L.endmap(126, 0)
tutorial(L, [("HintKey", 5, 4.2, "KEY", "key", (6, 2), (4, 4))])
L.write(); print("coins", L.ncoins)
