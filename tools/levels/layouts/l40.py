import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
# Level 40: the outpost. Cannons that break when rolled into from behind, a spring up to a
# ledge where a box fills the notch over a plate, a teleport door up the last wall and a
# sliding platform over the chasm on its top.
L = Level(40, (-6, -6), (112, 16))
L.ground([[-6, 0], [22, 0], [22, 1], [42, 1], [42, 5], [49.4, 5], [49.4, 4], [50.7, 4], [50.7, 5], [56, 5], [56, 0], [66, 0], [66, 6], [84, 6]], bottom=-7)
L.pit(84, 95, -4.2)
L.ground([[95, 6], [112, 6]], bottom=-7)
# The notch on the ledge, for the box.
L.tree(-2, 0, 1.1); L.bush(6, 0); L.rock(26, 1, 0.7); L.bush(35, 1); L.tree(45, 5, 1.0); L.tree(59, 0, 1.0)
L.rock(70, 6, 0.7); L.bush(81, 6); L.tree(98, 6, 1.0); L.tree(110, 6, 1.2)
L.checkpoint(1, 0, start=True)
L.checkpoint(24, 1)
L.checkpoint(44, 5)
L.checkpoint(58, 0)
L.checkpoint(80, 6)
L.cannon(14, 0, interval=4, facing="Right", destroyable=True)
L.cannon(31, 1, interval=4, facing="Right", destroyable=True)
L.spring(38, 1)
d = L.slide_door(54, 5)
L.plate(50.05, 4, [d])
L.woodbox(48.7, 5)
# The wall past it is too high to climb: the teleport door leads to its top.
L.teleport(62, 0, 70, 6)
L.spikes(76, 6, 2)
# A platform slides to and fro over the chasm on the wall top: wait for it at the edge.
L.slider(89.5, 5.8, rng=2.0, speed=2.5)
L.coin_line(2, 10, 0.6, 4)
L.coin_line(15.5, 19, 0.6, 2)
L.coin_arc(20.5, 26.5, 1.4, 1.2, 3)
L.coin_line(28, 35, 1.6, 3)
L.coins([[36.5, 2.6], [38, 2.4], [40, 4.4]])
L.coin_line(44.5, 47.5, 5.6, 2)
L.coin_arc(49, 52, 5.8, 0.6, 2)
L.coin_line(55, 57, 5.6, 2)
L.coins([[57.8, 3.6], [58.6, 1.2]])
L.coin_line(60, 61.5, 0.6, 2)
L.coin_line(71, 74, 6.6, 2)
L.coin_arc(74.5, 79.5, 7.0, 1.2, 3)
L.coin_line(80, 83, 6.6, 2)
L.coin_arc(84.5, 94.5, 7.0, 1.2, 4)
L.coin_line(97, 101, 6.6, 2)
L.star(23.7, 2.9)      # on the hop up the step
L.star(42.6, 6.6)      # at the top of the spring's throw
L.star(76.6, 7.9)      # high over the spikes on the wall top
L.door(104, 6)
L.endmap(108, 6)
L.write(); print("coins", L.ncoins)
