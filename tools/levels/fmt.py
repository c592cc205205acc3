import json
def dumps(o, ind=0):
    """JSON with short arrays and small objects on one line, so maps stay readable."""
    flat = json.dumps(o, separators=(", ", ": "))
    if len(flat) + ind <= 110:
        return flat
    pad = " " * (ind + 2)
    if isinstance(o, dict):
        items = [pad + json.dumps(k) + ": " + dumps(v, ind + 2) for k, v in o.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * ind + "}"
    if isinstance(o, list):
        if all(isinstance(x, (int, float)) or (isinstance(x, list) and all(isinstance(y, (int, float)) for y in x)) for x in o):
            # wrap number lists / point lists
            lines, cur = [], ""
            for x in o:
                s = json.dumps(x, separators=(", ", ": "))
                if cur and len(cur) + len(s) + ind > 100:
                    lines.append(cur.rstrip()); cur = ""
                cur += s + ", "
            if cur: lines.append(cur.rstrip(", "))
            lines = [l.rstrip(",") for l in lines]
            return "[\n" + ",\n".join(pad + l for l in lines) + "\n" + " " * ind + "]"
        items = [pad + dumps(v, ind + 2) for v in o]
        return "[\n" + ",\n".join(items) + "\n" + " " * ind + "]"
    return flat
