#!/usr/bin/env python3
"""Writes the three team-deathmatch levels: content/levels/TDMMapForTeams.json,
TDMNeighborhoodLevel.json and TDMBankLevel.json.

Each level is a grid of straight streets of its own, with the city's kinds of buildings on the
blocks between them (content/levels/CMMapForTeams.json, scripts/generate-city.py):

- TDMMapForTeams: two bases at the ends of a wide east-west boulevard, with a park on each
  side of the middle avenue; a ring road around the outer streets.
- TDMNeighborhoodLevel: low houses on narrow streets between a north and a south street where
  the teams start, two parks; one-way traffic on the west and east streets.
- TDMBankLevel: downtown towers around the bank's square, the bank in its middle; the traffic
  circles the square.

The spawn points, crates and medkits of each level's row in the packaged configuration
(content/Resources/Configs/GameConfig_A.json) are checked against the layout, with room for a
team's members standing on a ring of one unit around their point. The layouts are fixed by each
level's seed, so running the script again gives the same files.

Regenerate after a change here with:

    python3 scripts/generate-tdm-levels.py

and commit the script and the JSON files together. The script fails without writing when any
check does not hold.
"""

import importlib.util
import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = os.path.join(HERE, "..", "content", "levels")
CONFIG = os.path.join(HERE, "..", "content", "Resources", "Configs", "GameConfig_A.json")

# The city's script gives the record shapes, the block cuts and the path helpers.
_spec = importlib.util.spec_from_file_location("generate_city", os.path.join(HERE, "generate-city.py"))
city = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(city)

LAYER_DEFAULT = city.LAYER_DEFAULT
LAYER_BUILDING = city.LAYER_BUILDING
GAP = city.GAP
CLEARANCE = city.CLEARANCE
SIDEWALK_INSET = 1.2  # a walking path's distance from its street's edge
# A team member stands up to one unit from its spawn point (the spawner's ring), plus its room.
SPAWN_CLEARANCE = 1.0 + CLEARANCE


class Street:
    """A straight street through the whole level: along z at x = at ("x"), or along x at z = at."""

    def __init__(self, axis, at, half):
        self.axis, self.at, self.half = axis, at, half

    def sidewalk(self, side):
        """The line of its sidewalk on the side of lower (-1) or higher (+1) coordinates."""
        return self.at + side * (self.half - SIDEWALK_INSET)


class Layout:
    def __init__(self, name, seed, extent, xs, zs, parks, heights, styles, splits, fountains=True):
        self.name = name
        self.seed = seed
        self.extent = extent  # (half size in x, half size in z) of the ground
        self.xs = xs  # streets along z, west to east
        self.zs = zs  # streets along x, south to north
        self.parks = parks  # (block column, block row) kept open
        self.heights = heights  # function (rng, block centre) -> building height
        self.styles = styles
        self.splits = splits  # block cut weights for one, halves, strips, quarters, sixths
        self.fountains = fountains  # a park has a fountain and benches in its middle, or only trees


def blocks(layout):
    """Every block between neighbouring streets: (column, row, x0, z0, x1, z1) inside the kerbs."""
    result = []
    for c in range(len(layout.xs) - 1):
        for r in range(len(layout.zs) - 1):
            a, b = layout.xs[c], layout.xs[c + 1]
            d, e = layout.zs[r], layout.zs[r + 1]
            result.append((c, r, a.at + a.half, d.at + d.half, b.at - b.half, e.at - e.half))
    return result


def cuts(rng, weights):
    pattern = rng.choices(["one", "halves", "strips", "quarters", "sixths"], weights)[0]
    third = [0, 1 / 3, 2 / 3, 1]
    if pattern == "one":
        return [(0, 0, 1, 1)]
    if pattern == "halves":
        return [(0, 0, 0.5, 1), (0.5, 0, 1, 1)] if rng.random() < 0.5 else [(0, 0, 1, 0.5), (0, 0.5, 1, 1)]
    if pattern == "strips":
        if rng.random() < 0.5:
            return [(third[i], 0, third[i + 1], 1) for i in range(3)]
        return [(0, third[i], 1, third[i + 1]) for i in range(3)]
    if pattern == "quarters":
        return [(i * 0.5, j * 0.5, i * 0.5 + 0.5, j * 0.5 + 0.5) for i in range(2) for j in range(2)]
    return [(i * 0.5, third[j], i * 0.5 + 0.5, third[j + 1]) for i in range(2) for j in range(3)]


def buildings(layout, rng, extra=()):
    result = list(extra)
    for c, r, x0, z0, x1, z1 in blocks(layout):
        if (c, r) in layout.parks:
            continue
        for fx0, fz0, fx1, fz1 in cuts(rng, layout.splits):
            ax, bx = x0 + fx0 * (x1 - x0) + GAP / 2, x0 + fx1 * (x1 - x0) - GAP / 2
            az, bz = z0 + fz0 * (z1 - z0) + GAP / 2, z0 + fz1 * (z1 - z0) - GAP / 2
            height = round(layout.heights(rng, ((ax + bx) / 2, (az + bz) / 2)), 1)
            style = "Tower" if height > 24 else rng.choice(layout.styles)
            name = "Building_{:03d}".format(len(result))
            mesh = "Building_{}_{:02d}".format(style, rng.randint(1, 6))
            result.append(city.box(name, (ax + bx) / 2, height / 2, (az + bz) / 2, bx - ax, height, bz - az, mesh))
    return result


def park_props(layout):
    """Trees at each park's corners; a fountain in its middle with two benches beside it."""
    props = []
    for index, (c, r, x0, z0, x1, z1) in enumerate(b for b in blocks(layout) if (b[0], b[1]) in layout.parks):
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        dx, dz = (x1 - x0) / 2 - 1.5, (z1 - z0) / 2 - 1.5
        tag = "{:02d}".format(index)
        for t, (sx, sz) in enumerate([(-1, -1), (-1, 1), (1, -1), (1, 1)]):
            props.append(
                city.box("Tree_{}_{}".format(tag, t), cx + sx * dx, 2, cz + sz * dz, 0.6, 4, 0.6, "Prop_Tree_01"))
        if not layout.fountains:
            continue
        props.append(city.box("Fountain_" + tag, cx, 0.5, cz, 3, 1, 3, "Prop_Fountain_01"))
        for t, sz in enumerate([-1, 1]):
            props.append(
                city.box("Bench_{}_{}".format(tag, t), cx - 3.0, 0.25, cz + sz * 1.5, 0.6, 0.5, 1.8, "Prop_Bench_01"))
    return props


def ground(layout):
    ex, ez = layout.extent
    return [city.box("Ground", 0, -0.5, 0, 2 * ex, 1, 2 * ez, "Ground_Asphalt_01")]


def limits(layout):
    ex, ez = layout.extent
    height, thick = 6.0, 2.0
    walls = [
        city.box("Limit_North", 0, height / 2, ez + thick / 2, 2 * ex + 2 * thick, height, thick),
        city.box("Limit_South", 0, height / 2, -ez - thick / 2, 2 * ex + 2 * thick, height, thick),
        city.box("Limit_East", ex + thick / 2, height / 2, 0, thick, height, 2 * ez),
        city.box("Limit_West", -ex - thick / 2, height / 2, 0, thick, height, 2 * ez),
    ]
    dead = [city.box("DeadZone_Below", 0, -15, 0, 4 * ex, 10, 4 * ez)]
    return walls, dead


def inner_loop(west, south, east, north):
    """The loop on the sidewalks facing the inside of the four streets."""
    return city.rect(west.sidewalk(1), south.sidewalk(1), east.sidewalk(-1), north.sidewalk(-1))


def outer_loop(west, south, east, north):
    """The loop on the sidewalks facing away from the inside of the four streets."""
    return city.rect(west.sidewalk(-1), south.sidewalk(-1), east.sidewalk(1), north.sidewalk(1))


def along(street, start, end):
    """Up one sidewalk of a street from start to end and back down the other."""
    lo, hi = street.sidewalk(-1), street.sidewalk(1)
    if street.axis == "x":
        return [(hi, start), (hi, end), (lo, end), (lo, start)]
    return [(start, lo), (end, lo), (end, hi), (start, hi)]


def vehicle_path(name, centre, loop, most):
    return {"name": name, "loop": loop, "maxVehicles": most,
            "keyPoints": [city.vec(x, 0, z) for x, z in city.lane_points(centre, loop)]}


def clear(point, solids, clearance, extent):
    x, z = point
    for x0, z0, x1, z1 in solids:
        if x0 - clearance < x < x1 + clearance and z0 - clearance < z < z1 + clearance:
            return False
    ex, ez = extent
    return -ex + clearance < x < ex - clearance and -ez + clearance < z < ez - clearance


def segment_clear(a, b, solids, clearance, extent):
    steps = max(1, math.ceil(math.dist(a, b) / 0.25))
    return all(
        clear((a[0] + (b[0] - a[0]) * t / steps, a[1] + (b[1] - a[1]) * t / steps), solids, clearance, extent)
        for t in range(steps + 1))


def config_points(scene):
    """The level row's spawn points (with the deathmatch row's other teams), crates and medkits."""
    with open(CONFIG, encoding="utf-8") as source:
        config = json.load(source)
    rows = [row for row in config["levels"].values() if row["scene"] == scene]
    if len(rows) != 1:
        raise SystemExit("{}: expected one level row for the scene, found {}".format(scene, len(rows)))
    row = rows[0]
    spawns = [p for team in json.loads(row["playerSpawnPosition"]) for p in team]
    for match in config["teamDeathMatch"].values():
        if match["levelId"] == row["id"]:
            spawns += [p for team in json.loads(match["spawnPositionOtherTeams"]) for p in team]
    items = [crate[1] for crate in json.loads(row["weaponCrates"])] + json.loads(row["medkits"])
    return [(p[0], p[2]) for p in spawns], [(p[0], p[2]) for p in items]


def check(layout, solids, walking, carriers, vehicles):
    problems = []
    for name, points in walking + carriers:
        for i, a in enumerate(points):
            b = points[(i + 1) % len(points)]
            if not segment_clear(a, b, solids, CLEARANCE, layout.extent):
                problems.append("{} from waypoint {} to the next crosses a building or prop".format(name, i))
    for path in vehicles:
        keys = [(k["x"], k["z"]) for k in path["keyPoints"]]
        pairs = list(zip(keys, keys[1:] + keys[:1])) if path["loop"] else list(zip(keys, keys[1:]))
        for a, b in pairs:
            if not segment_clear(a, b, solids, 1.0, layout.extent):
                problems.append("{} runs into a building".format(path["name"]))
    spawns, items = config_points(layout.name)
    for point in spawns:
        if not clear(point, solids, SPAWN_CLEARANCE, layout.extent):
            problems.append("the spawn point {} has no room for its team in a street".format(point))
    for point in items:
        if not clear(point, solids, CLEARANCE, layout.extent):
            problems.append("the configuration's point {} is not in a street".format(point))
    return problems


def write(layout, extra_buildings, walking, carriers, vehicles):
    rng = random.Random(layout.seed)
    level_buildings = buildings(layout, rng, extra_buildings)
    props = park_props(layout)
    walls, dead = limits(layout)
    solids = [city.footprint(b) for b in level_buildings + props]
    problems = check(layout, solids, walking, carriers, vehicles)
    if problems:
        print("\n".join("{}: {}".format(layout.name, p) for p in problems), file=sys.stderr)
        return False
    level = {
        "name": layout.name,
        "children": [
            {"name": "Lighting", "layer": LAYER_DEFAULT},
            {"name": "Road", "layer": LAYER_DEFAULT, "boxes": ground(layout)},
            {"name": "WalkablePaths", "layer": LAYER_DEFAULT, "walkableAreas": city.add_links(walking)},
            {
                "name": "BriefCaseCarrierPaths",
                "layer": LAYER_DEFAULT,
                "walkableAreas": [
                    {"name": name, "waypoints": [{"position": city.vec(x, 0, z)} for x, z in points]}
                    for name, points in carriers
                ],
            },
            {"name": "Buildings", "layer": LAYER_BUILDING, "boxes": level_buildings},
            {"name": "Vehicles", "layer": LAYER_DEFAULT, "vehiclePaths": vehicles},
            {"name": "Props", "layer": LAYER_DEFAULT, "boxes": props},
            {"name": "Limits", "layer": LAYER_DEFAULT, "boxes": walls, "deadZones": dead},
        ],
    }
    out = os.path.join(LEVELS, layout.name + ".json")
    with open(out, "w", encoding="utf-8") as target:
        target.write(city.compact(level) + "\n")
    print("{}: {} buildings, {} walking paths, {} carrier paths, {} vehicle paths".format(
        os.path.relpath(out), len(level_buildings), len(walking), len(carriers), len(vehicles)))
    return True


def named(prefix, loops, spacing):
    return [("{}_{}".format(prefix, i), city.loop_points(corners, spacing)) for i, corners in enumerate(loops)]


def map_for_teams():
    xs = [Street("x", x, 5.0) for x in (-40, -20, 0, 20, 40)]
    zs = [Street("z", -30, 5.0), Street("z", 0, 6.5), Street("z", 30, 5.0)]
    west, east, south, north = xs[0], xs[-1], zs[0], zs[-1]

    def heights(rng, centre):
        # Warehouses low by the bases, offices taller toward the middle.
        return rng.uniform(6, 12) + max(0.0, 1.0 - abs(centre[0]) / 35.0) * rng.uniform(2, 12)

    layout = Layout("TDMMapForTeams", 31, (45.0, 35.0), xs, zs, parks={(1, 1), (2, 0)}, heights=heights,
                    styles=["Warehouse", "Office", "Shop"], splits=[10, 15, 20, 35, 20])
    walking = named("WalkableArea", [
        inner_loop(xs[1], south, xs[3], north),
        along(zs[1], west.at, east.at),
        inner_loop(west, south, east, north),
    ], 9.0)
    carriers = named("CarrierPath", [outer_loop(xs[1], south, xs[3], north)], 12.0)
    # The traffic keeps to the outer streets: the boulevard is the bases' way out and the fight's.
    vehicles = [
        vehicle_path("VehiclePath_Ring", city.rect(west.at, south.at, east.at, north.at), True, 2),
    ]
    return write(layout, [], walking, carriers, vehicles)


def neighborhood():
    # The west and east streets carry traffic, so they are as wide as the city's: a lane each way
    # and the sidewalks clear of it.
    xs = [Street("x", -35, 5.0), Street("x", -15, 4.0), Street("x", 0, 4.0), Street("x", 15, 4.0),
          Street("x", 35, 5.0)]
    zs = [Street("z", -38, 5.0), Street("z", -15, 4.0), Street("z", 0, 5.0), Street("z", 15, 4.0),
          Street("z", 38, 5.0)]
    west, east, south, north = xs[0], xs[-1], zs[0], zs[-1]

    def heights(rng, centre):
        return rng.uniform(4, 8) + (rng.uniform(2, 5) if abs(centre[1]) < 15 else 0.0)

    layout = Layout("TDMNeighborhoodLevel", 23, (40.0, 43.0), xs, zs, parks={(0, 3), (3, 0)}, heights=heights,
                    styles=["Apartment", "Shop"], splits=[5, 20, 25, 30, 20])
    walking = named("WalkableArea", [
        inner_loop(xs[1], zs[1], xs[3], zs[3]),
        inner_loop(west, south, east, north),
        inner_loop(west, zs[1], xs[1], zs[3]),
        inner_loop(xs[3], zs[1], east, zs[3]),
    ], 9.0)
    carriers = named("CarrierPath", [outer_loop(xs[1], zs[1], xs[3], zs[3])], 12.0)
    # The traffic drives up the west street and down the east one, away from the middle streets
    # the teams cross to meet and from the north and south streets where they start.
    vehicles = [
        vehicle_path("VehiclePath_West", [(west.at, south.at - 2), (west.at, 0), (west.at, north.at + 2)], False, 2),
        vehicle_path("VehiclePath_East", [(east.at, north.at + 2), (east.at, 0), (east.at, south.at - 2)], False, 2),
    ]
    return write(layout, [], walking, carriers, vehicles)


def bank():
    # The streets round the bank's square carry the traffic and are the wide ones.
    xs = [Street("x", -40, 5.0), Street("x", -18, 5.0), Street("x", 18, 5.0), Street("x", 40, 5.0)]
    zs = [Street("z", -30, 5.0), Street("z", -12, 5.0), Street("z", 12, 5.0), Street("z", 30, 5.0)]
    west, east, south, north = xs[0], xs[-1], zs[0], zs[-1]

    def heights(rng, centre):
        return rng.uniform(12, 20) + max(0.0, 1.0 - math.hypot(*centre) / 45.0) * rng.uniform(10, 30)

    # The square in the middle keeps the bank, with room for crates and medkits around it inside the
    # traffic's ring.
    bank_building = city.box("Bank", 0, 7, 0, 12, 14, 6, "Building_Office_01")
    layout = Layout("TDMBankLevel", 7, (45.0, 35.0), xs, zs, parks={(1, 1)}, heights=heights,
                    styles=["Office", "Apartment", "Shop"], splits=[15, 20, 15, 35, 15], fountains=False)
    walking = named("WalkableArea", [
        inner_loop(xs[1], zs[1], xs[2], zs[2]),
        inner_loop(west, south, east, north),
    ], 9.0)
    carriers = named("CarrierPath", [outer_loop(xs[1], zs[1], xs[2], zs[2])], 12.0)
    vehicles = [
        vehicle_path("VehiclePath_BankSquare", city.rect(xs[1].at, zs[1].at, xs[2].at, zs[2].at), True, 2),
    ]
    return write(layout, [bank_building], walking, carriers, vehicles)


def main():
    ok = all([map_for_teams(), neighborhood(), bank()])
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
