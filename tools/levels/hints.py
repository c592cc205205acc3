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
