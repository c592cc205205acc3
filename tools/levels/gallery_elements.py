"""The element gallery for level designers: every level element in a row of labelled bays,
played from start to goal (content/Galleries/Elements.json; `rollbound --map Galleries/Elements`)."""
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelgen import *

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Galleries", "Elements.json"))
SIGN = 3.2  # labels float this high over the ground of their bay, under the HUD

L = Level(0, (-6, -6), (184, 13))
L.checkpoint(1, 0, start=True)
L.label(0, SIGN + 1.4, "Element gallery", "every element, left to right")

# Coins and a star on the way.
L.label(8.5, SIGN, "Coin, Star", "picked up on touch")
L.coin_line(5, 8, 0.6, 4)
L.star(10, 0.6)

# Spikes: jump them.
L.label(17, SIGN, "Spike", "hurts the ball and enemies")
L.spikes(17, 0, 2)

# A pond: water sinks the ball.
L.label(26, SIGN, "Water", "sinks the ball; jump over it")
L.water(24, 28, -0.25)

# Enemies in a pen under a bridge, so they can be watched at work.
L.label(38, SIGN, "Enemy", "idle, free, patrolling; crush from above")
L.enemy(33.5, -3, "idle")
L.enemy(37, -3, "free")
L.enemy(41, -3, "patrol", 39.5, 42.5)
L.bridge(32, 44, 0)

# Keys of two ids, each opening its own box lock.
L.label(52, SIGN, "Key, BoxLock", "a key opens a lock of its id")
L.key(48, 0.6, 1)
L.key(50, 0.6, 2)
L.box_lock(54, 0, 1)
L.box_lock(57, 0, 2)

# A chest and its key: land on it to open it.
L.label(64, SIGN, "ChestKey", "its key opens it: coins and a star")
L.key(61, 0.6, 3)
L.chest(65, 0, 3)

# A locked door across the path, too tall to jump.
L.label(73, SIGN, "DoorLock", "its key slides it down and away")
L.key(70, 0.6, 0)
L.door_lock(75, 0, 0)

L.checkpoint(78, 0)
# Falling and crumbling platforms over a pit: keep rolling.
L.label(82, SIGN, "DropPlatfrom, _2", "fall or crumble after a touch")
L.drop_platform(81.05, 0)
L.drop_platform(83.15, 0, crumbling=True)
L.pit(80, 84.2, -5.2)

# A spring up onto a high shelf.
L.label(92, SIGN + 3, "Spring", "throws the ball high")
L.spring(92, 0)

# A pair of teleport doors through a wall too tall to jump.
L.label(104, SIGN + 3, "TeleportDoor", "use in one, out of the other")
L.teleport(101, 3, 108, 3)

# The lift zone at the foot of a shaft: anything falling in comes out 12 higher, onto
# the shelf over it, so nothing falls back in.
L.label(117.5, 10.6, "PlatfromTeleport", "falls in, comes out 12 higher")
L.lift(115, -3)
L.star(124.5, 9.6)

# The cannon fires over the ball's head from its shelf, away from the ramp down.
L.label(142.5, SIGN, "Cannon", "fires a bullet every 3 s")
L.block(148, 3.4, 3, 0.6, style="stone", name="CannonShelf")
L.cannon(147.4, 3.4, facing="Right")

# A wheel in a notch at the edge of a pit: rolling against it turns it and its deck slides
# out to meet the far side; then up onto the wheel and over to the deck.
L.label(156, SIGN + 1, "BridgeRoller", "roll the wheel: the deck slides out")
L.bridge_roller(152.25, -0.4, reach=1.0)
L.pit(153.1, 158.3, -5.2)

L.label(167, SIGN, "KeyGoal, locked WinDoor", "the door needs the goal key")
L.goal_key(164, 0.6)
L.door(172, 0, locked=True)
L.endmap(177, 0)

# Terrain, left to right: start, pond, pen, keys, the pit under the platforms, the shelf
# reached by the spring, the teleport wall, the lift shaft, the shelf over it, the way down to
# the wheel's notch and the far side of its pit.
L.ground([[-6, 0], [24, 0], [24.4, -2.6], [27.6, -2.6], [28, 0], [32, 0], [32, -3], [44, -3], [44, 0], [80, 0]], bottom=-7)
L.ground([[84.2, 0], [94.5, 0], [94.5, 3], [104, 3], [104, 12], [105, 12], [105, 3], [112, 3], [112, 0],
          [113.9, 0], [113.9, -3.5], [116.1, -3.5], [116.1, 7.3], [130, 7.3]] + ramp(130, 7.3, 142, 0)[1:] +
         [[151.4, 0], [151.4, -0.4], [153.1, -0.4], [153.1, -6]], bottom=-7)
L.ground([[158.3, -6], [158.3, 0], [184, 0]], bottom=-7)
# The shelf over the lift shaft, its top 12 above the zone less a little.
L.block(121.5, 8.3, 17, 1.0, style="stone", name="LiftShelf")
L.write(file=OUT); print("coins", L.ncoins)
