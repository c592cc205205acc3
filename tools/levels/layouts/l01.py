import os, sys; sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelgen import *
from hints import hint
# Level 1: roll and jump. A meadow with soft hills, two low steps and a log.
L = Level(1, (-6, -4), (142, 10))
top = [[-6, 0], [14, 0]] + hill(14, 26, 0, 1.2, 12)[1:] + [[34, 0], [34, 0.8], [44, 0.8], [44, 0], [54, 0]] \
      + hill(54, 64, 0, -1.0, 10)[1:] + [[72, 0]] + hill(72, 84, 0, 1.6, 12)[1:] + [[100, 0]] + ramp(100, 2.0, 106, 0)[0:] + [[112, 0]] + hill(112, 120, 0, 0.9, 8)[1:] + hill(120, 128, 0, 0.9, 8)[1:] + [[130, 0], [130, 0.8], [142, 0.8]]
L.ground(top)
L.block(49, 0.7, 1.4, 0.7, name="Log")             # a log to hop over
L.block(92.5, 1.0, 5, 1.0, name="Ledge")          # low shelf
L.block(97.5, 2.0, 5, 1.0, name="Ledge")          # high shelf: a star for the curious
L.bush(8, 0); L.tree(-2, 0, 1.1); L.tree(30, 0, 0.9); L.bush(40, 0.8, 0.8); L.rock(58, -0.5); L.tree(88, 0, 1.2); L.bush(109, 0, 1.1); L.tree(125, 0.9, 1.0)
L.checkpoint(1, 0, start=True)
# coins draw the way: along the ground, over the hill, up the step
L.coin_line(5, 11, 0.6, 4)
L.coin_arc(16, 24, 1.0, 1.4, 5)
L.coin_arc(32, 36, 0.8, 1.3, 3)
L.coin_arc(47, 51, 0.9, 1.6, 3)
L.coin_line(56, 62, -0.2, 3)
L.coin_arc(74, 82, 1.0, 1.8, 5)
L.star(20, 3.0)        # over the first hill: jump at its top
L.star(59, -0.3)       # the hollow: roll down to take it
L.star(98, 3.0)        # on the high shelf
L.coin_arc(112, 120, 0.9, 1.2, 4)
L.coin_arc(120, 128, 0.9, 1.2, 4)
L.coin_line(132, 134, 1.4, 2)
L.goal(137, 0.8)
L.endmap(140, 0.8)
# the hints: roll at the start, jump before the first step
L.extra(hint("HintRoll", 4, 4.2, "ROLL", "roll", "left right"))
L.extra(hint("HintJump", 30, 4.2, "JUMP", "jump", "jump"))
L.extra({"name": "Tutorial", "components": [{"type": "Tutorial_Lv1", "_box_1": "Box1", "_box_2": "Box2", "_obj1": "../HintRoll", "_obj2": "../HintJump"}],
         "children": [
            {"name": "Box1", "position": [3, 2, 0], "components": [{"type": "BoxCollider2D", "size": [6, 4], "isTrigger": True}]},
            {"name": "Box2", "position": [30, 2, 0], "components": [{"type": "BoxCollider2D", "size": [3, 4], "isTrigger": True}]}]})
L.write()
print("coins", L.ncoins)
