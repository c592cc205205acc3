def r(v): return round(v, 3)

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

# The on-screen buttons' labels (content/Scenes/Main.json), drawn on a sign for touch players.
BUTTON_GLYPHS = {"left": "<", "right": ">", "jump": "^", "use": "E"}

def _button_picture(control, size):
    """The on-screen button of `control` as a small picture, hidden until a touch is seen."""
    rad = r(0.7 * size)
    circle = {"type": "circle", "radius": rad, "fill": "#8d5a2b40", "outline": {"width": 0.05, "color": "#8d5a2b"}}
    if control == "magnet":
        inner = {"name": "Icon", "scale": [r(size), r(size), 1],
                 "components": [{"type": "SpriteRenderer", "_sprite": "Sprites/Items/magnet", "_sortingOrder": 8}]}
    else:
        inner = {"name": "Glyph", "position": [0, r(0.1 * size), 0], "components": [
            {"type": "TextRenderer", "_text": BUTTON_GLYPHS[control], "_fontSize": r(1.1 * size), "_color": "#5d3a1a",
             "_sortingOrder": 8}]}
    return {"name": "Picture", "position": [0, r(0.3 * size), 0], "active": False,
            "components": [{"type": "SpriteRenderer", "_sortingOrder": 7, "_shapes": [circle]}], "children": [inner]}

def _word(name, x, y, text, size, control=None):
    """A line of the sign; naming a control, it shows that control's key (or button, on touch)."""
    # A control's key is a key name in every language; a word follows the player's language.
    label = {"_text": text} if control else {"_key": "hint." + text.lower()}
    o = {"name": name, "position": [r(x), r(y), 0], "components": [
        dict({"type": "TextRenderer"}, **label, _fontSize=size, _color="#5d3a1a", _sortingOrder=7)]}
    if control:
        o["components"].append({"type": "ControlHint", "_control": control})
        o["children"] = [_button_picture(control, size)]
    return o

def tutorial(L, signs):
    """Hint signs, each shown when the ball enters its box: signs are (name, x, y, word, pictogram, box centre, box size)
    and, after them, the control the word names (its key is shown). Two signs at most; a single sign is shown from both boxes."""
    if len(signs) == 1: signs = signs * 2
    names = []
    for name, x, y, text, picto, _, _, *control in signs:
        if name not in names:
            L.extra(hint(name, x, y, text, picto, *control)); names.append(name)
    L.extra(tutorial_boxes(*[(s[0], s[5], s[6]) for s in signs]))

def hint(name, x, y, text, arrow, control=None):
    """A wooden sign with an arrow pictogram and one word, hidden until its box is entered. The word is a
    key of content/Strings ("ROLL" shows hint.roll); `control` ("jump", "use"... or "left right" for two
    lines) shows that control's key instead."""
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
    controls = control.split() if control else [None]
    if len(controls) == 1:
        words = [_word("Word", 0.6, -0.35, text, 0.5, controls[0])]
    else:  # one short line per control, stacked
        words = [_word(f"Word{i + 1}", 0.85, r(0.1 - 0.55 * i), text, 0.36, c) for i, c in enumerate(controls)]
    return {"name": name, "position": [x, y, 0], "active": False, "children": [
        {"name": "Board", "components": [
            {"type": "SpriteRenderer", "_sortingOrder": 6, "_shapes": sh},
            {"type": "TweenAnimation", "_type": "PunchScale", "_endValue": [0.25, 0.25, 0], "_duration": 0.6,
             "_vibrato": 6, "_elasticity": 0.6, "_autoPlay": False}]}] + words}

def _lever():  # a lever with its handle thrown and a press mark: stand at a lever and press use.
    return [
        {"type": "box", "size": [0.7, 0.22], "offset": [-0.75, -0.45], "cornerRadius": 0.06, "fill": "#78909c",
         "outline": {"width": 0.04, "color": "#37474f"}},
        {"type": "line", "points": [[-0.75, -0.35], [-0.45, 0.35]], "width": 0.1, "color": "#5d4037"},
        {"type": "circle", "radius": 0.13, "offset": [-0.45, 0.35], "fill": "#e53935"},
        {"type": "polygon", "points": [[-1.25, 0.5], [-0.95, 0.5], [-1.1, 0.2]], "fill": "#ef6c00"}]
def _plate():  # a box resting on a red plate: a weight on a plate holds its door open.
    return [
        {"type": "box", "size": [0.8, 0.16], "offset": [-0.7, -0.5], "fill": "#e53935",
         "outline": {"width": 0.04, "color": "#7f1d1d"}},
        {"type": "box", "size": [0.55, 0.55], "offset": [-0.7, -0.12], "fill": "#c48a4a",
         "outline": {"width": 0.04, "color": "#4e2f14"}},
        {"type": "polygon", "points": [[-0.85, 0.55], [-0.55, 0.55], [-0.7, 0.25]], "fill": "#ef6c00"}]
def _cart():  # a ball riding a cart: hop on and let it carry you.
    return [
        {"type": "box", "size": [0.9, 0.2], "offset": [-0.7, -0.32], "cornerRadius": 0.04, "fill": "#e2574c",
         "outline": {"width": 0.04, "color": "#5e1a15"}},
        {"type": "circle", "radius": 0.12, "offset": [-1.0, -0.5], "fill": "#3a3f45"},
        {"type": "circle", "radius": 0.12, "offset": [-0.4, -0.5], "fill": "#3a3f45"},
        {"type": "circle", "radius": 0.22, "offset": [-0.7, 0.0], "fill": "#42a5f5", "outline": {"width": 0.04, "color": "#0d47a1"}},
        {"type": "polygon", "points": [[-0.2, 0.0], [-0.2, 0.3], [0.1, 0.15]], "fill": "#ef6c00"}]
def _cut():  # a box on a rope and a stroke across the rope: drag the mouse or a finger through it.
    return [
        {"type": "line", "points": [[-0.7, 0.6], [-0.7, -0.15]], "width": 0.06, "color": "#6d4c41"},
        {"type": "box", "size": [0.45, 0.45], "offset": [-0.7, -0.38], "fill": "#c48a4a",
         "outline": {"width": 0.04, "color": "#4e2f14"}},
        {"type": "line", "points": [[-1.25, 0.05], [-0.15, 0.45]], "width": 0.07, "color": "#ef6c00"},
        {"type": "circle", "radius": 0.09, "offset": [-0.15, 0.45], "fill": "#ef6c00"}]
def _roller():  # the ball against a wheel, the plank beside it pushed out: roll the wheel to slide the bridge.
    return [
        {"type": "circle", "radius": 0.18, "offset": [-1.2, -0.2], "fill": "#42a5f5", "outline": {"width": 0.04, "color": "#0d47a1"}},
        {"type": "circle", "radius": 0.3, "offset": [-0.72, -0.08], "fill": "#8d6e63", "outline": {"width": 0.04, "color": "#3e2723"}},
        {"type": "line", "points": [[-0.55, 0.3], [-0.2, 0.3]], "width": 0.1, "color": "#6d4c41"},
        {"type": "polygon", "points": [[-0.15, 0.42], [-0.15, 0.18], [0.05, 0.3]], "fill": "#ef6c00"}]
PICTOGRAMS.update({"lever": _lever, "plate": _plate, "cart": _cart, "cut": _cut, "roller": _roller})

def lever_hint(name, x, y, text="USE"): return hint(name, x, y, text, "lever", "use")
def plate_hint(name, x, y, text="BOX"): return hint(name, x, y, text, "plate")
def cart_hint(name, x, y, text="RIDE"): return hint(name, x, y, text, "cart")
def cut_hint(name, x, y, text="CUT"): return hint(name, x, y, text, "cut")
def roller_hint(name, x, y, text="PUSH"): return hint(name, x, y, text, "roller")

def tutorial_boxes(first, second):
    """The level's hint switcher: each of `first` and `second` is (sign name, box centre, box size);
    entering a box shows its sign."""
    boxes = [{"name": f"Box{i}", "position": [c[0], c[1], 0],
              "components": [{"type": "BoxCollider2D", "size": list(size), "isTrigger": True}]}
             for i, (_, c, size) in enumerate((first, second), 1)]
    return {"name": "Tutorial", "components": [{"type": "Tutorial_Lv1", "_box_1": "Box1", "_box_2": "Box2",
                                                "_obj1": f"../{first[0]}", "_obj2": f"../{second[0]}"}],
            "children": boxes}
