#!/usr/bin/env python3
"""Writes the sugar cakes: content/squid/sugar_cake/cakes.models.yaml and cakes.templates.yaml.

Each cake is a disc of sugar with a shape pressed into its middle. The border round the shape is cut into pieces, one
for each even stretch of the outline, and the shape into as many wedges, the cracks that break on a failed stroke.
The needle's path runs along the outline at even steps, so a piece's share of the path is its share of the outline.
"""
import math
import pathlib

RADIUS = 0.74           # of the sugar disc
THICK = 0.07
BOTTOM = 0.005          # above the plate
PIECES_LIFT = 0.4       # the pieces hang from a node this high, so that a broken one comes to rest at -0.4
STEPS = 120             # points of a path
GAP = 0.006             # between neighbouring pieces


def resample(curve, count):
    """Points at even steps along a closed curve, from its first point."""
    loop = curve + [curve[0]]
    lengths = [0.0]
    for a, b in zip(loop, loop[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    total = lengths[-1]
    points, j = [], 0
    for i in range(count):
        d = total * i / count
        while lengths[j + 1] < d:
            j += 1
        t = (d - lengths[j]) / max(lengths[j + 1] - lengths[j], 1e-9)
        a, b = loop[j], loop[j + 1]
        points.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return points


def polygon(corners, each=60):
    out = []
    for a, b in zip(corners, corners[1:] + corners[:1]):
        out += [(a[0] + (b[0] - a[0]) * s / each, a[1] + (b[1] - a[1]) * s / each) for s in range(each)]
    return out


def clockwise_from_top(curve):
    """Starts at the point nearest the top and runs clockwise as seen from above."""
    area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(curve, curve[1:] + curve[:1]))
    if area > 0:
        curve = curve[::-1]
    top = max(range(len(curve)), key=lambda i: (curve[i][1], -abs(curve[i][0])))
    return curve[top:] + curve[:top]


def shapes():
    circle = [(0.42 * math.sin(math.tau * i / 400), 0.42 * math.cos(math.tau * i / 400)) for i in range(400)]
    triangle = polygon([(0.5 * math.sin(math.tau * k / 3), 0.5 * math.cos(math.tau * k / 3) - 0.06) for k in range(3)])
    star = polygon([((0.5 if k % 2 == 0 else 0.21) * math.sin(math.tau * k / 10),
                     (0.5 if k % 2 == 0 else 0.21) * math.cos(math.tau * k / 10) - 0.02) for k in range(10)])
    heart = []
    for i in range(600):
        t = math.tau * i / 600
        heart.append((0.029 * 16 * math.sin(t) ** 3,
                       0.029 * (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)) + 0.03))
    return {"Circle": (circle, 12), "Triangle": (triangle, 12), "Star": (star, 10), "Heart": (heart, 12)}


def shrink(points, by):
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    out = []
    for x, y in points:
        d = math.hypot(x - cx, y - cy)
        f = max(d - by, 0) / d if d else 0
        out.append((cx + (x - cx) * f, cy + (y - cy) * f))
    return out, (cx, cy)


def fmt(v):
    return f"{v:.4f}".rstrip("0").rstrip(".").replace("-0", "-0") if abs(v) > 5e-5 else "0"


def pts(points):
    return "[" + ", ".join(f"[{fmt(x)}, {fmt(y)}]" for x, y in points) + "]"


def main():
    folder = pathlib.Path(__file__).resolve().parent.parent / "content/squid/sugar_cake"
    models = ["# Written by tools/cake_shapes.py; change that and run it again.",
              "# Each piece lies flat with its lowest face at its origin; x and z are the cake's own."]
    templates = ["# Written by tools/cake_shapes.py; change that and run it again.",
                 "# A cake on its plate. Its path runs just above the sugar, along the pressed outline."]
    for name, (curve, count) in shapes().items():
        outline = resample(clockwise_from_top(curve), STEPS)
        per = STEPS // count
        centre = (sum(p[0] for p in outline) / STEPS, sum(p[1] for p in outline) / STEPS)
        rests, crack_rests = [], []
        for k in range(count):
            inner = [outline[(k * per + s) % STEPS] for s in range(per + 1)]
            first = math.atan2(inner[0][0], inner[0][1])
            last = math.atan2(inner[-1][0], inner[-1][1])
            if last < first:
                last += math.tau
            arc = [(RADIUS * math.sin(a), RADIUS * math.cos(a))
                   for a in (last - (last - first) * s / 8 for s in range(9))]
            border, middle = shrink(inner + arc, GAP)
            wedge, wedge_middle = shrink([centre] + inner, GAP / 4)
            lean = math.hypot(*middle)
            rests.append((middle[0] / lean * 0.16, middle[1] / lean * 0.16))
            wl = math.hypot(wedge_middle[0] - centre[0], wedge_middle[1] - centre[1]) or 1
            crack_rests.append(((wedge_middle[0] - centre[0]) / wl * 0.07, (wedge_middle[1] - centre[1]) / wl * 0.07))
            for kind, shape in (("piece", border), ("crack", wedge)):
                models.append(f"{name.lower()}_{kind}{k}:")
                models.append(f"  extrude: {pts(shape)}")
                models.append(f"  depth: {THICK}")
                models.append(f"  round: {0.012 if kind == 'piece' else 0.003}")
                models.append(f"  rotation: [90, 0, 0]")
                models.append(f"  position: [0, {THICK / 2}, 0]")
                models.append(f"  color: \"{'#E9A94B' if kind == 'piece' else '#EEB75E'}\"")
        # The shape on its own, upright, as a winner holds it up.
        models.append(f"engrave_{name.lower()}:")
        models.append(f"  extrude: {pts([(x, y - centre[1]) for x, y in outline])}")
        models.append(f"  depth: {THICK}")
        models.append("  round: 0.012")
        models.append('  color: "#F7CB78"')
        models.append(f"{name.lower()}_groove:")
        loop = outline + [outline[0]]
        models.append("  sweep: [" + ", ".join(f"[{fmt(x)}, {fmt(BOTTOM + THICK)}, {fmt(y)}]" for x, y in loop[::2] + [loop[-1]]) + "]")
        models.append("  radius: 0.009")
        models.append("  detail: 0.5")
        models.append('  color: "#A8652A"')

        templates.append(f"Engrave_{name}:")
        templates.append(f"  resource: squid_assetbundle/ZR/Level_02Prefab/Engrave_{name}")
        templates.append(f"  MeshRenderer: {{mesh: engrave_{name.lower()}, material: sugar}}")
        templates.append(f"{name}:")
        templates.append("  SugarCakeMainController:")
        templates.append("    m_PerList: [" + ", ".join(fmt((k + 0.5) / count) for k in range(count)) + "]")
        templates.append("    m_FragmentObjList: [" + ", ".join(f'"@piece{k}"' for k in range(count)) + "]")
        templates.append("  children:")
        templates.append("    - {name: plate, MeshRenderer: {mesh: plate, material: metal, castShadows: false}}")
        templates.append(f"    - {{name: groove, MeshRenderer: {{mesh: {name.lower()}_groove, material: sugar, castShadows: false}}}}")
        templates.append(f"    - name: pieces")
        templates.append(f"      position: [0, {PIECES_LIFT}, 0]")
        templates.append("      children:")
        for k in range(count):
            rx, rz = rests[k]
            cx, cz = crack_rests[k]
            templates.append(f"        - name: piece{k}")
            templates.append(f"          position: [0, {fmt(BOTTOM - PIECES_LIFT)}, 0]")
            templates.append(f"          MeshRenderer: {{mesh: {name.lower()}_piece{k}, material: sugar, castShadows: false}}")
            templates.append(f"          SugerCakeSmallController: {{m_SeparatePosition: [{fmt(rx)}, 0, {fmt(rz)}], m_BabyFragmentObj: \"@crack{k}\"}}")
            templates.append(f"        - name: crack{k}")
            templates.append(f"          position: [0, {fmt(BOTTOM - PIECES_LIFT)}, 0]")
            templates.append(f"          MeshRenderer: {{mesh: {name.lower()}_crack{k}, material: sugar, castShadows: false}}")
            templates.append(f"          SugerCakeSmallController: {{m_SeparatePosition: [{fmt(cx)}, 0, {fmt(cz)}]}}")
        templates.append(f"    - name: Spline_{name}")
        templates.append("      SplinePath:")
        templates.append("        points: [" + ", ".join(f"[{fmt(x)}, {fmt(BOTTOM + THICK + 0.005)}, {fmt(y)}]" for x, y in outline) + "]")
    (folder / "cakes.models.yaml").write_text("\n".join(models) + "\n")
    (folder / "cakes.templates.yaml").write_text("\n".join(templates) + "\n")


main()
