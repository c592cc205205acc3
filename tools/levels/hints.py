BALL = {"fill": "#42a5f5", "outline": {"width": 0.04, "color": "#0d47a1"}}
ARROW = "#ef6c00"

def _ball(x, y, rad=0.2): return dict(BALL, type="circle", radius=rad, offset=[x, y])
def _down(x, y): return {"type": "polygon", "points": [[x - 0.17, y + 0.14], [x + 0.17, y + 0.14], [x, y - 0.14]], "fill": ARROW}
def _up(x, y): return {"type": "polygon", "points": [[x - 0.17, y - 0.14], [x + 0.17, y - 0.14], [x, y + 0.14]], "fill": ARROW}
def _right(x, y): return {"type": "polygon", "points": [[x - 0.14, y + 0.17], [x - 0.14, y - 0.17], [x + 0.14, y]], "fill": ARROW}

# The pictograms sit in the left part of the board, the word takes the right.
def _stomp():   # the ball coming down on the enemy's box
    return [_ball(-0.7, 0.45, 0.17), _down(-0.7, 0.13),
            {"type": "box", "size": [0.5, 0.42], "offset": [-0.7, -0.35], "cornerRadius": 0.06, "fill": "#e53935",
             "outline": {"width": 0.04, "color": "#8e1b1b"}},
            {"type": "circle", "radius": 0.06, "offset": [-0.8, -0.3], "fill": "#ffffff"},
            {"type": "circle", "radius": 0.06, "offset": [-0.6, -0.3], "fill": "#ffffff"}]
def _key():     # a key, an arrow, a lock
    return [{"type": "circle", "radius": 0.16, "offset": [-1.15, 0.2], "fill": "#ffca28", "outline": {"width": 0.04, "color": "#8d6e00"}},
            {"type": "box", "size": [0.42, 0.1], "offset": [-0.85, 0.2], "fill": "#ffca28"},
            {"type": "box", "size": [0.08, 0.16], "offset": [-0.7, 0.1], "fill": "#ffca28"},
            _right(-0.45, 0.2),
            {"type": "box", "size": [0.42, 0.36], "offset": [-0.05, 0.08], "cornerRadius": 0.05, "fill": "#a1887f",
             "outline": {"width": 0.04, "color": "#4e342e"}},
            {"type": "circle", "radius": 0.06, "offset": [-0.05, 0.1], "fill": "#3e2723"}]
def _crumble():  # a cracked plank with the ball on it, falling
    return [_ball(-0.7, 0.5, 0.17),
            {"type": "box", "size": [0.42, 0.14], "offset": [-0.95, 0.2], "fill": "#a1887f", "outline": {"width": 0.03, "color": "#4e342e"}},
            {"type": "box", "size": [0.42, 0.14], "offset": [-0.45, 0.12], "fill": "#a1887f", "outline": {"width": 0.03, "color": "#4e342e"}},
            _down(-0.7, -0.25)]
def _goal_key():  # the gold key, an arrow, the goal door
    return [{"type": "circle", "radius": 0.16, "offset": [-1.15, 0.2], "fill": "#ffd54f", "outline": {"width": 0.04, "color": "#8d6e00"}},
            {"type": "box", "size": [0.42, 0.1], "offset": [-0.85, 0.2], "fill": "#ffd54f"},
            {"type": "box", "size": [0.08, 0.16], "offset": [-0.7, 0.1], "fill": "#ffd54f"},
            _right(-0.45, 0.2),
            {"type": "box", "size": [0.4, 0.6], "offset": [-0.05, 0.15], "cornerRadius": 0.12, "fill": "#fff3c4",
             "outline": {"width": 0.05, "color": "#c69214"}}]
def _spring():   # the ball thrown up off a coil
    sh = [{"type": "box", "size": [0.5, 0.08], "offset": [-0.7, -0.5], "fill": "#6d4c41"},
          {"type": "box", "size": [0.5, 0.08], "offset": [-0.7, -0.2], "fill": "#e53935"}]
    for i in range(3):
        sh.append({"type": "line", "points": [[-0.9, -0.46 + 0.08 * i], [-0.5, -0.42 + 0.08 * i]], "width": 0.04, "color": "#9e9e9e"})
    return sh + [_up(-0.7, 0.05), _ball(-0.7, 0.45, 0.17)]
def _teleport():  # the ball in one door, an arrow, the other door
    door = lambda x: {"type": "box", "size": [0.36, 0.6], "offset": [x, 0.1], "cornerRadius": 0.16, "fill": "#7e57c2",
                      "outline": {"width": 0.04, "color": "#311b92"}}
    return [door(-1.1), _ball(-1.1, 0.0, 0.14), _right(-0.7, 0.1), door(-0.3)]
def _lift():      # the ball drops into the zone and comes out high above it
    return [{"type": "box", "size": [0.5, 0.16], "offset": [-0.7, -0.5], "cornerRadius": 0.05, "fill": "#4dd0e1",
             "outline": {"width": 0.04, "color": "#00838f"}},
            _ball(-1.05, -0.1, 0.14), _down(-1.05, -0.38), _up(-0.45, 0.1), _ball(-0.45, 0.45, 0.14)]
PICTOGRAMS = {"lift": _lift, "teleport": _teleport, "spring": _spring, "stomp": _stomp, "key": _key, "goalkey": _goal_key, "crumble": _crumble}

def tutorial(L, signs):
    """Hint signs, each shown when the ball enters its box: signs are (name, x, y, word, pictogram, box centre, box size).
    Two signs at most; a single sign is shown from both boxes."""
    if len(signs) == 1: signs = signs * 2
    names = []
    for name, x, y, text, picto, _, _ in signs:
        if name not in names:
            L.extra(hint(name, x, y, text, picto)); names.append(name)
    L.extra({"name": "Tutorial", "components": [{"type": "Tutorial_Lv1", "_box_1": "Box1", "_box_2": "Box2",
                                                 "_obj1": "../" + signs[0][0], "_obj2": "../" + signs[1][0]}],
             "children": [{"name": f"Box{i + 1}", "position": [s[5][0], s[5][1], 0],
                           "components": [{"type": "BoxCollider2D", "size": list(s[6]), "isTrigger": True}]}
                          for i, s in enumerate(signs)]})

def hint(name, x, y, text, arrow):
    """A wooden sign with an arrow pictogram and one word, hidden until its box is entered.
    The word is a key of content/Strings ("ROLL" shows hint.roll), so the sign speaks the player's language."""
    sh = [{"type": "box", "size": [3.2, 1.5], "cornerRadius": 0.2, "fill": {"gradient": ["#fff8e1", "#ffe0a3"], "direction": "vertical"},
           "outline": {"width": 0.08, "color": "#8d5a2b"}},
          {"type": "box", "size": [0.14, 1.2], "offset": [0, -1.3], "fill": "#8d5a2b"}]
    if arrow == "roll":
        sh += [{"type": "polygon", "points": [[-1.35, 0.2], [-0.95, 0.5], [-0.95, -0.1]], "fill": "#ef6c00"},
               {"type": "circle", "radius": 0.28, "offset": [-0.55, 0.2], "fill": "#42a5f5", "outline": {"width": 0.04, "color": "#0d47a1"}},
               {"type": "polygon", "points": [[0.25, 0.2], [-0.15, 0.5], [-0.15, -0.1]], "fill": "#ef6c00"}]
    elif arrow in PICTOGRAMS:
        sh += PICTOGRAMS[arrow]()
    else:
        sh += [{"type": "circle", "radius": 0.24, "offset": [-0.6, -0.05], "fill": "#42a5f5", "outline": {"width": 0.04, "color": "#0d47a1"}},
               {"type": "polygon", "points": [[-0.6, 0.6], [-0.95, 0.25], [-0.25, 0.25]], "fill": "#ef6c00"}]
    return {"name": name, "position": [x, y, 0], "active": False, "children": [
        {"name": "Board", "components": [
            {"type": "SpriteRenderer", "_sortingOrder": 6, "_shapes": sh},
            {"type": "TweenAnimation", "_type": "PunchScale", "_endValue": [0.25, 0.25, 0], "_duration": 0.6,
             "_vibrato": 6, "_elasticity": 0.6, "_autoPlay": False}]},
        {"name": "Word", "position": [0.6, -0.35, 0], "components": [
            {"type": "TextRenderer", "_key": "hint." + text.lower(), "_fontSize": 0.5, "_color": "#5d3a1a", "_sortingOrder": 7}]}]}
