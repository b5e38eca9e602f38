#!/usr/bin/env python3
"""Writes the city level, content/levels/CMMapForTeams.json.

The city is a square grid of streets every 20 m (centre lines at -60, -40, ..., 60 on both
axes, 10 m wide), so the team spawn corners (+-40, +-40) and (0, 40), the crates and the
medkits of the packaged configuration fall on streets and crossings. Each 10 m block between
the streets holds one to six buildings, except the block at x -40..-20, z -20..0, a plaza with
a fountain, trees and benches. Walking paths run on the sidewalks, 1.2 m from the building line; vehicle
paths run on the right-hand lane. The layout is fixed by SEED, so running the script again
gives the same file.

Regenerate after a change here with:

    python3 scripts/generate-city.py

and commit the script and the JSON together. The script checks what the game relies on
(paths, spawn points and crates clear of every building and prop) and fails without writing
when any check does not hold.
"""

import json
import math
import os
import random
import sys

SEED = 19
NAME = "CMMapForTeams"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "levels", NAME + ".json")

# Layers of src/Auto-generated/Layers.h.
LAYER_DEFAULT = 0
LAYER_BUILDING = 10

GRID = [-60, -40, -20, 0, 20, 40, 60]
STREET_HALF = 5.0
SIDEWALK = STREET_HALF - 1.2  # a walking path's distance from its street's centre line
LANE = 1.75  # a vehicle path's distance from its street's centre line
EDGE = GRID[-1] + STREET_HALF  # the ground ends here; the limit walls stand just outside
GAP = 0.1  # between neighbouring buildings of one block, so no two faces lie in one plane
WAYPOINT_SPACING = 9.0
LINK_DISTANCE = 3.0
CLEARANCE = 0.6  # a walker's room around a path, a spawn point or a crate

# The open square: the block x -40..-20, z -20..0 (its interior -35..-25, -15..-5).
PLAZA = (-40, -20)

# Positions the packaged configuration's CMMapForTeams row puts on the map.
CONFIG_POINTS = [
    (-40, -40), (-37, -40), (-40, -37), (-37, -37),
    (40, -40), (37, -40), (40, -37), (37, -37),
    (0, 42), (3, 42), (-3, 42), (0, 39),
    (0, -20), (-20, 15), (0, 0), (20, 15), (-25, -10),
    (-30, 0), (30, 0), (0, 30), (0, -30),
]

STYLES = ["Office", "Apartment", "Shop", "Warehouse", "Tower"]


def vec(x, y, z):
    return {"x": round(x, 3), "y": round(y, 3), "z": round(z, 3)}


def box(name, cx, cy, cz, sx, sy, sz, mesh=None):
    record = {"name": name, "position": vec(cx, cy, cz), "size": vec(sx, sy, sz)}
    if mesh:
        record["mesh"] = mesh
    return record


def block_splits(rng):
    """How a 10 m block is cut: a list of (x0, z0, x1, z1) fractions of the block."""
    pattern = rng.choices(["one", "halves", "strips", "quarters", "sixths"], [5, 8, 12, 45, 30])[0]
    if pattern == "one":
        return [(0, 0, 1, 1)]
    if pattern == "halves":
        if rng.random() < 0.5:
            return [(0, 0, 0.5, 1), (0.5, 0, 1, 1)]
        return [(0, 0, 1, 0.5), (0, 0.5, 1, 1)]
    if pattern == "strips":
        cuts = [0, 1 / 3, 2 / 3, 1]
        if rng.random() < 0.5:
            return [(cuts[i], 0, cuts[i + 1], 1) for i in range(3)]
        return [(0, cuts[i], 1, cuts[i + 1]) for i in range(3)]
    if pattern == "quarters":
        return [(i * 0.5, j * 0.5, i * 0.5 + 0.5, j * 0.5 + 0.5) for i in range(2) for j in range(2)]
    cuts = [0, 1 / 3, 2 / 3, 1]
    return [(i * 0.5, cuts[j], i * 0.5 + 0.5, cuts[j + 1]) for i in range(2) for j in range(3)]


def buildings(rng):
    result = []
    for gx in GRID[:-1]:
        for gz in GRID[:-1]:
            if (gx, gz) == PLAZA:
                continue
            x0, z0 = gx + STREET_HALF, gz + STREET_HALF
            side = 20 - 2 * STREET_HALF
            centre_distance = math.hypot(gx + 10, gz + 10)
            tall = max(0.0, 1.0 - centre_distance / 70.0)
            for fx0, fz0, fx1, fz1 in block_splits(rng):
                ax, bx = x0 + fx0 * side + GAP / 2, x0 + fx1 * side - GAP / 2
                az, bz = z0 + fz0 * side + GAP / 2, z0 + fz1 * side - GAP / 2
                height = round(rng.uniform(6, 14) + tall * rng.uniform(4, 26), 1)
                style = STYLES[4] if height > 24 else rng.choice(STYLES[:4])
                name = "Building_{:03d}".format(len(result))
                mesh = "Building_{}_{:02d}".format(style, rng.randint(1, 6))
                result.append(box(name, (ax + bx) / 2, height / 2, (az + bz) / 2, bx - ax, height, bz - az, mesh))
    return result


def plaza_props():
    cx, cz = PLAZA[0] + 10, PLAZA[1] + 10
    props = [box("Fountain", cx - 0.5, 0.5, cz, 3, 1, 3, "Prop_Fountain_01")]
    for i, (dx, dz) in enumerate([(-3.5, -3.5), (-3.5, 3.5), (2.0, -3.5), (2.0, 3.5)]):
        props.append(box("Tree_{:02d}".format(i), cx + dx, 2, cz + dz, 0.6, 4, 0.6, "Prop_Tree_01"))
    for i, (dx, dz) in enumerate([(-2.5, -1.5), (-2.5, 1.5)]):
        props.append(box("Bench_{:02d}".format(i), cx + dx, 0.25, cz + dz, 0.6, 0.5, 1.8, "Prop_Bench_01"))
    return props


def ground():
    return [box("Ground", 0, -0.5, 0, 2 * EDGE, 1, 2 * EDGE, "Ground_Asphalt_01")]


def limits():
    height, thick = 6.0, 2.0
    walls = []
    for name, cx, cz, sx, sz in [
        ("Limit_North", 0, EDGE + thick / 2, 2 * EDGE + 2 * thick, thick),
        ("Limit_South", 0, -EDGE - thick / 2, 2 * EDGE + 2 * thick, thick),
        ("Limit_East", EDGE + thick / 2, 0, thick, 2 * EDGE),
        ("Limit_West", -EDGE - thick / 2, 0, thick, 2 * EDGE),
    ]:
        walls.append(box(name, cx, height / 2, cz, sx, height, sz))
    # Below the ground: whatever falls through it, or off a roof edge glitch, dies there.
    dead = [box("DeadZone_Below", 0, -15, 0, 4 * EDGE, 10, 4 * EDGE)]
    return walls, dead


def loop_points(corners, spacing):
    """Waypoints around a closed polygon: every corner, and points no farther apart than spacing."""
    points = []
    for i, a in enumerate(corners):
        b = corners[(i + 1) % len(corners)]
        length = math.dist(a, b)
        steps = max(1, math.ceil(length / spacing))
        for s in range(steps):
            t = s / steps
            points.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return points


def rect(x0, z0, x1, z1):
    return [(x0, z0), (x1, z0), (x1, z1), (x0, z1)]


def walking_paths():
    s = SIDEWALK
    loops = [
        # Downtown: the inner sidewalks of the streets at +-20.
        rect(-20 + s, -20 + s, 20 - s, 20 - s),
        # The ring: the inner sidewalks of the streets at +-40.
        rect(-40 + s, -40 + s, 40 - s, 40 - s),
        # The avenue at x = 0, up its east sidewalk and down its west one.
        [(s, -60 + s), (s, 60 - s), (-s, 60 - s), (-s, -60 + s)],
        # The boulevard at z = 0.
        [(-60 + s, -s), (60 - s, -s), (60 - s, s), (-60 + s, s)],
        # Around the south-west block by the first team's corner.
        rect(-40 + s, -40 + s, -20 - s, -20 - s),
        # Around the north-east block.
        rect(20 + s, 20 + s, 40 - s, 40 - s),
        # Around the plaza, on the street side of its edge.
        rect(PLAZA[0] + s, PLAZA[1] + s, PLAZA[0] + 20 - s, PLAZA[1] + 20 - s),
    ]
    return [("WalkableArea_{}".format(i), loop_points(corners, WAYPOINT_SPACING)) for i, corners in enumerate(loops)]


def carrier_paths():
    s = SIDEWALK
    loops = [
        # The outer sidewalks of the streets at x = +-20 and z = +-40.
        rect(-20 - s, -40 - s, 20 + s, 40 + s),
        # The outer sidewalks of the streets at x = +-40 and z = +-20.
        rect(-40 - s, -20 - s, 40 + s, 20 + s),
        # The inner sidewalks of the outermost streets.
        rect(-60 + s, -60 + s, 60 - s, 60 - s),
    ]
    return [("CarrierPath_{}".format(i), loop_points(corners, 12.0)) for i, corners in enumerate(loops)]


def right_of(direction):
    dx, dz = direction
    return (dz, -dx)


def lane_points(centre, loop):
    """The right-hand lane of a drive through the centre-line points."""
    points = []
    n = len(centre)
    for i, p in enumerate(centre):
        incoming = outgoing = None
        if loop or i > 0:
            q = centre[i - 1]
            incoming = ((p[0] - q[0]) / math.dist(p, q), (p[1] - q[1]) / math.dist(p, q))
        if loop or i < n - 1:
            q = centre[(i + 1) % n]
            outgoing = ((q[0] - p[0]) / math.dist(p, q), (q[1] - p[1]) / math.dist(p, q))
        offset = [0.0, 0.0]
        for d in (incoming, outgoing):
            if d is not None:
                r = right_of(d)
                offset[0] += r[0]
                offset[1] += r[1]
        if incoming is not None and outgoing is not None:
            # A corner: both streets' right-hand offsets apply; a straight point: one of them.
            if abs(incoming[0] * outgoing[0] + incoming[1] * outgoing[1]) > 0.99:
                offset = [offset[0] / 2, offset[1] / 2]
        points.append((p[0] + offset[0] * LANE, p[1] + offset[1] * LANE))
    return points


def vehicle_paths():
    paths = [
        ("VehiclePath_Ring", lane_points(rect(-40, -40, 40, 40), True), True, 2),
        ("VehiclePath_Downtown", lane_points(rect(-20, -20, 20, 20), True), True, 1),
        ("VehiclePath_Avenue", lane_points([(0, -EDGE + 4), (0, 0), (0, EDGE - 4)], False), False, 1),
        ("VehiclePath_Boulevard", lane_points([(EDGE - 4, 0), (0, 0), (-EDGE + 4, 0)], False), False, 1),
    ]
    return [
        {"name": name, "loop": loop, "maxVehicles": most, "keyPoints": [vec(x, 0, z) for x, z in points]}
        for name, points, loop, most in paths
    ]


def add_links(paths):
    """Links each waypoint to the nearby waypoints of the other paths it can walk to in a line."""
    areas = []
    for name, points in paths:
        areas.append({"name": name, "waypoints": [{"position": vec(x, 0, z)} for x, z in points]})
    for i, (_, points) in enumerate(paths):
        for w, p in enumerate(points):
            links = []
            for j, (other_name, other_points) in enumerate(paths):
                if j == i:
                    continue
                near = [(math.dist(p, q), k) for k, q in enumerate(other_points) if math.dist(p, q) <= LINK_DISTANCE]
                if near:
                    links.append({"path": other_name, "waypoint": min(near)[1]})
            if links:
                areas[i]["waypoints"][w]["links"] = links
    return areas


def footprint(record):
    p, s = record["position"], record["size"]
    return (p["x"] - s["x"] / 2, p["z"] - s["z"] / 2, p["x"] + s["x"] / 2, p["z"] + s["z"] / 2)


def point_clear(point, solids, clearance):
    x, z = point
    for x0, z0, x1, z1 in solids:
        if x0 - clearance < x < x1 + clearance and z0 - clearance < z < z1 + clearance:
            return False
    return -EDGE + clearance < x < EDGE - clearance and -EDGE + clearance < z < EDGE - clearance


def segment_clear(a, b, solids, clearance):
    steps = max(1, math.ceil(math.dist(a, b) / 0.25))
    return all(
        point_clear((a[0] + (b[0] - a[0]) * t / steps, a[1] + (b[1] - a[1]) * t / steps), solids, clearance)
        for t in range(steps + 1)
    )


def check(solids, walking, carriers, vehicles):
    problems = []
    for name, points in walking + carriers:
        for i, a in enumerate(points):
            b = points[(i + 1) % len(points)]
            if not segment_clear(a, b, solids, CLEARANCE):
                problems.append("{} from waypoint {} to the next crosses a building or prop".format(name, i))
    for path in vehicles:
        keys = [(k["x"], k["z"]) for k in path["keyPoints"]]
        pairs = list(zip(keys, keys[1:] + keys[:1])) if path["loop"] else list(zip(keys, keys[1:]))
        for a, b in pairs:
            if not segment_clear(a, b, solids, 1.0):
                problems.append("{} runs into a building".format(path["name"]))
    for point in CONFIG_POINTS:
        if not point_clear(point, solids, CLEARANCE):
            problems.append("the configuration's point {} is not in a street".format(point))
    return problems


def compact(value, indent=0):
    """JSON with every object or list that fits on a line kept on one line."""
    flat = json.dumps(value, separators=(", ", ": "))
    if len(flat) + indent <= 110 or not isinstance(value, (dict, list)):
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = ["{}{}: {}".format(pad, json.dumps(k), compact(v, indent + 2)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + compact(v, indent + 2) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def main():
    rng = random.Random(SEED)
    city_buildings = buildings(rng)
    props = plaza_props()
    walls, dead = limits()
    walking = walking_paths()
    carriers = carrier_paths()
    vehicles = vehicle_paths()
    solids = [footprint(b) for b in city_buildings + props]

    problems = check(solids, walking, carriers, vehicles)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1

    level = {
        "name": NAME,
        "children": [
            {"name": "Lighting", "layer": LAYER_DEFAULT},
            {"name": "Road", "layer": LAYER_DEFAULT, "boxes": ground()},
            {"name": "WalkablePaths", "layer": LAYER_DEFAULT, "walkableAreas": add_links(walking)},
            {
                "name": "BriefCaseCarrierPaths",
                "layer": LAYER_DEFAULT,
                "walkableAreas": [
                    {"name": name, "waypoints": [{"position": vec(x, 0, z)} for x, z in points]}
                    for name, points in carriers
                ],
            },
            {"name": "Buildings", "layer": LAYER_BUILDING, "boxes": city_buildings},
            {"name": "Vehicles", "layer": LAYER_DEFAULT, "vehiclePaths": vehicles},
            {"name": "Props", "layer": LAYER_DEFAULT, "boxes": props},
            {"name": "Limits", "layer": LAYER_DEFAULT, "boxes": walls, "deadZones": dead},
        ],
    }
    with open(OUT, "w", encoding="utf-8") as out:
        out.write(compact(level) + "\n")
    waypoints = sum(len(points) for _, points in walking)
    print("{}: {} buildings, {} walking paths ({} waypoints), {} carrier paths, {} vehicle paths".format(
        os.path.relpath(OUT), len(city_buildings), len(walking), waypoints, len(carriers), len(vehicles)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
