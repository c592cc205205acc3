def hint(name, x, y, text, arrow):
    """A wooden sign with an arrow pictogram and one word, hidden until its box is entered."""
    sh = [{"type": "box", "size": [3.2, 1.5], "cornerRadius": 0.2, "fill": {"gradient": ["#fff8e1", "#ffe0a3"], "direction": "vertical"},
           "outline": {"width": 0.08, "color": "#8d5a2b"}},
          {"type": "box", "size": [0.14, 1.2], "offset": [0, -1.3], "fill": "#8d5a2b"}]
    if arrow == "roll":
        sh += [{"type": "polygon", "points": [[-1.35, 0.2], [-0.95, 0.5], [-0.95, -0.1]], "fill": "#ef6c00"},
               {"type": "circle", "radius": 0.28, "offset": [-0.55, 0.2], "fill": "#42a5f5", "outline": {"width": 0.04, "color": "#0d47a1"}},
               {"type": "polygon", "points": [[0.25, 0.2], [-0.15, 0.5], [-0.15, -0.1]], "fill": "#ef6c00"}]
    else:
        sh += [{"type": "circle", "radius": 0.24, "offset": [-0.6, -0.05], "fill": "#42a5f5", "outline": {"width": 0.04, "color": "#0d47a1"}},
               {"type": "polygon", "points": [[-0.6, 0.6], [-0.95, 0.25], [-0.25, 0.25]], "fill": "#ef6c00"}]
    return {"name": name, "position": [x, y, 0], "active": False, "children": [
        {"name": "Board", "components": [
            {"type": "SpriteRenderer", "_sortingOrder": 6, "_shapes": sh},
            {"type": "TweenAnimation", "_type": "PunchScale", "_endValue": [0.25, 0.25, 0], "_duration": 0.6,
             "_vibrato": 6, "_elasticity": 0.6, "_autoPlay": False}]},
        {"name": "Word", "position": [0.6, -0.35, 0], "components": [
            {"type": "TextRenderer", "_text": text, "_fontSize": 0.5, "_color": "#5d3a1a", "_sortingOrder": 7}]}]}

def _pictogram(sign, shapes):
    """The sign of hint() with its arrow pictogram swapped for `shapes` (board and post kept)."""
    board = sign["children"][0]["components"][0]
    board["_shapes"] = board["_shapes"][:2] + shapes
    return sign

def lever_hint(name, x, y, text="USE"):
    """A lever with its handle thrown and a press mark: stand at a lever and press use."""
    return _pictogram(hint(name, x, y, text, "lever"), [
        {"type": "box", "size": [0.7, 0.22], "offset": [-0.75, -0.45], "cornerRadius": 0.06, "fill": "#78909c",
         "outline": {"width": 0.04, "color": "#37474f"}},
        {"type": "line", "points": [[-0.75, -0.35], [-0.45, 0.35]], "width": 0.1, "color": "#5d4037"},
        {"type": "circle", "radius": 0.13, "offset": [-0.45, 0.35], "fill": "#e53935"},
        {"type": "polygon", "points": [[-1.25, 0.5], [-0.95, 0.5], [-1.1, 0.2]], "fill": "#ef6c00"}])

def plate_hint(name, x, y, text="BOX"):
    """A box resting on a red plate: a weight on a plate holds its door open."""
    return _pictogram(hint(name, x, y, text, "plate"), [
        {"type": "box", "size": [0.8, 0.16], "offset": [-0.7, -0.5], "fill": "#e53935",
         "outline": {"width": 0.04, "color": "#7f1d1d"}},
        {"type": "box", "size": [0.55, 0.55], "offset": [-0.7, -0.12], "fill": "#c48a4a",
         "outline": {"width": 0.04, "color": "#4e2f14"}},
        {"type": "polygon", "points": [[-0.85, 0.55], [-0.55, 0.55], [-0.7, 0.25]], "fill": "#ef6c00"}])

def cart_hint(name, x, y, text="RIDE"):
    """A ball riding a cart: hop on and let it carry you."""
    return _pictogram(hint(name, x, y, text, "cart"), [
        {"type": "box", "size": [0.9, 0.2], "offset": [-0.7, -0.32], "cornerRadius": 0.04, "fill": "#e2574c",
         "outline": {"width": 0.04, "color": "#5e1a15"}},
        {"type": "circle", "radius": 0.12, "offset": [-1.0, -0.5], "fill": "#3a3f45"},
        {"type": "circle", "radius": 0.12, "offset": [-0.4, -0.5], "fill": "#3a3f45"},
        {"type": "circle", "radius": 0.22, "offset": [-0.7, 0.0], "fill": "#42a5f5", "outline": {"width": 0.04, "color": "#0d47a1"}},
        {"type": "polygon", "points": [[-0.2, 0.0], [-0.2, 0.3], [0.1, 0.15]], "fill": "#ef6c00"}])

def cut_hint(name, x, y, text="CUT"):
    """A box on a rope and a stroke across the rope: drag the mouse or a finger through it."""
    return _pictogram(hint(name, x, y, text, "cut"), [
        {"type": "line", "points": [[-0.7, 0.6], [-0.7, -0.15]], "width": 0.06, "color": "#6d4c41"},
        {"type": "box", "size": [0.45, 0.45], "offset": [-0.7, -0.38], "fill": "#c48a4a",
         "outline": {"width": 0.04, "color": "#4e2f14"}},
        {"type": "line", "points": [[-1.25, 0.05], [-0.15, 0.45]], "width": 0.07, "color": "#ef6c00"},
        {"type": "circle", "radius": 0.09, "offset": [-0.15, 0.45], "fill": "#ef6c00"}])

def tutorial(first, second):
    """The level's hint switcher: each of `first` and `second` is (sign name, box centre, box size);
    entering a box shows its sign."""
    boxes = [{"name": f"Box{i}", "position": [c[0], c[1], 0],
              "components": [{"type": "BoxCollider2D", "size": list(size), "isTrigger": True}]}
             for i, (_, c, size) in enumerate((first, second), 1)]
    return {"name": "Tutorial", "components": [{"type": "Tutorial_Lv1", "_box_1": "Box1", "_box_2": "Box2",
                                                "_obj1": f"../{first[0]}", "_obj2": f"../{second[0]}"}],
            "children": boxes}
