"""How each kind of ground is painted on a tile."""

from dataclasses import dataclass
from math import atan2, hypot

import palette
from palette import mix

from . import nature
from .field import mottle, wobble
from .nature import polar, sunlit
from .svg import Point, circle, grain, line, outline, path, points, shadowed
from .tiles import Tile


@dataclass(frozen=True)
class Climate:
    """The colours that make one ground unlike the other. Ramps run from dark to light."""

    turf: tuple[str, str, str]
    blades: tuple[str, str]
    long_grass: tuple[str, str, str, str]
    track: tuple[str, str, str, str]
    mud: tuple[str, str, str, str]
    puddle: str
    paving: tuple[str, str, str]
    bank: tuple[str, str, str]
    shallows: tuple[str, str, str]
    depths: tuple[str, str]
    weed: str | None
    leaf_litter: tuple[str, str, str]


def turf(tile: Tile, climate: Climate) -> str:
    """The opaque base. Here a corner is not in or out, but sunny or shady."""
    dark, middle, light = climate.turf
    whole = tile.depth.above(-1)
    tone = tile.depth.plus(mottle(tile.size, 110, tile.seed), 0.3)
    body = path(whole, middle)
    for step in range(6):
        rough = tone.plus(mottle(tile.size, 30, tile.seed + step % 2), 0.09)
        body += path(rough.above(0.56 + step * 0.1), light, opacity=0.15)
        body += path(rough.map(lambda t: 1 - t).above(0.6 + step * 0.1), dark, opacity=0.12)
    body += path(tile.patches(34, 0.42), light, opacity=0.2)
    body += path(tile.patches(34, 0.42, sign=-1), dark, opacity=0.2)
    body += grain(whole, tile.seed, 0.17)
    rng, clumps, tufts = tile.rng, wobble(tile.size, 110, tile.seed + 1), ["", ""]
    for x, y in tile.spots(460, -1, margin=3):
        if clumps.at(x, y) > rng.uniform(-0.25, 0.8):
            tufts[0] += nature.tuft(rng, x, y + 3, rng.uniform(3.5, 6.5))
        elif rng.random() < 0.22:
            tufts[1] += nature.tuft(rng, x, y + 3, rng.uniform(3, 5.5))
    return body + "".join(line(d, c, 0.85, opacity=0.55) for d, c in zip(tufts, climate.blades))


def _verge(tile: Tile, climate: Climate, low: float, high: float) -> str:
    """Grass that straggles over an edge."""
    tones = (climate.blades[0], climate.turf[0])
    spots = tile.spots(110, low, high, 5)
    return "".join(nature.blades(tile.rng, x, y, tile.rng.uniform(3, 6), tones) for x, y in spots)


def _pebbles(tile: Tile, count: int, inside: float, colour: str) -> str:
    rng = tile.rng
    return "".join(
        nature.pebble(x, y, rng.uniform(0.7, 2), mix(colour, "#F0E2BE", rng.uniform(0, 0.6)))
        for x, y in tile.spots(count, inside)
    )


def _dashes(tile: Tile, spots: list[Point], length: float) -> str:
    """Path data of a short stroke from each spot, in any direction."""
    return "".join(f"M{points([p, polar(*p, tile.rng.uniform(0, 6.3), length)])}" for p in spots)


def road(tile: Tile, climate: Climate) -> str:
    rut, rim, surface, dust = climate.track
    body = tile.fade(mix(climate.turf[2], surface, 0.4), 0.3, 0.5, 0.6)
    body += path(tile.edge(0.53), rim, mix(rut, climate.blades[0], 0.6), 2)
    body += path(tile.edge(0.57, seed=1), surface)
    for cut in (0.15, 0.45):
        body += path(tile.patches(40, cut, 0.56), dust, opacity=0.22)
        body += path(tile.patches(40, cut, 0.56, -1), rut, opacity=0.14)
    for level in (0.7, 0.87):
        body += line(tile.edge(level, 0.008), rut, 4, opacity=0.42, stroke_dasharray="96 9 50 14")
        body += line(tile.edge(level + 0.025, 0.008), dust, 1.4, opacity=0.6)
    body += grain(tile.edge(0.53), tile.seed, 0.15)
    body += _pebbles(tile, 36, 0.56, rim) + _verge(tile, climate, 0.77, 0.79)
    return body + _verge(tile, climate, 0.46, 0.58)


def mud(tile: Tile, climate: Climate) -> str:
    wet, dark, surface, crust = climate.mud
    body = tile.fade(mix(climate.turf[0], surface, 0.6), 0.22, 0.48, 0.7)
    body += path(tile.edge(0.48, 0.07), mix(surface, crust, 0.5))
    body += path(tile.edge(0.56, 0.08, 1), surface)
    for cut in (0.1, 0.4):
        body += path(tile.patches(36, cut, 0.55), crust, opacity=0.2)
        body += path(tile.patches(36, cut, 0.55, -1), dark, opacity=0.2)
    body += grain(tile.edge(0.5), tile.seed, 0.25)
    prints = _dashes(tile, tile.spots(30, 0.6), 3)
    return body + line(prints, wet, 2.2, opacity=0.35) + _verge(tile, climate, 0.4, 0.56)


def _cell(site: Point, others: list[Point], joint: float) -> list[Point]:
    """The ground that is nearer to `site` than to any other, less a joint."""
    x, y = site
    shape = [(x - 30, y - 30), (x + 30, y - 30), (x + 30, y + 30), (x - 30, y + 30)]
    for ox, oy in others:
        apart = hypot(ox - x, oy - y)
        if 0 < apart < 60:
            over = [
                ((px - x) * (ox - x) + (py - y) * (oy - y)) / apart - apart / 2 + joint
                for px, py in shape
            ]
            kept = []
            for i, (point, out) in enumerate(zip(shape, over)):
                if (out > 0) != (over[i - 1] > 0):
                    t = out / (out - over[i - 1])
                    kept.append(tuple(a + (b - a) * t for a, b in zip(point, shape[i - 1])))
                if out <= 0:
                    kept.append(point)
            shape = kept
    return shape


def paving(tile: Tile, climate: Climate) -> str:
    """Polygonal flags. Those on the tile's rim are the same in every tile, which shows half."""
    joint, dark, light = climate.paving
    rng, half = tile.rng, tile.size / 2
    ticks = (-half, -47, -27, 0, 27, 47, half)
    sites = [(x, y) for x in ticks for y in ticks if half in (abs(x), abs(y))]
    for spot in tile.spots(400, -1, margin=14):
        if all(hypot(spot[0] - x, spot[1] - y) > 16.5 for x, y in sites):
            sites.append(spot)
    body = tile.fade(climate.track[1], 0.28, 0.46, 0.7) + path(tile.edge(0.52), joint)
    for site in sites:
        shared = half in map(abs, site)
        if tile.depth.at(*site) < 0.5 or (not shared and rng.random() < 0.004):
            continue
        shade = (0.75, 0.3, 0.55, 0.45)[int(min(map(abs, site)) / 20)] if shared else rng.random()
        flag = outline(_cell(site, sites, 2.4))
        # Kept close in tone, so that a wide pavement stays quieter than the men on it.
        colour = mix(dark, light, 0.3 + shade * 0.55)
        body += line(flag, mix(joint, palette.INK, 0.2), 4, opacity=0.2)
        body += path(flag, colour, mix(colour, dark, 0.6), 3) + path(flag, colour, colour, 0.8)
    body += path(tile.patches(44, 0.3, 0.5), climate.track[2], opacity=0.3)
    body += path(tile.patches(44, 0.5, 0.5, -1), climate.turf[0], opacity=0.3)
    return body + grain(tile.edge(0.5), tile.seed, 0.16) + _verge(tile, climate, 0.4, 0.52)


def _ripples(tile: Tile, inside: float, opacity: float) -> str:
    rng, body = tile.rng, ""
    for x, y in tile.spots(3, inside + 0.15, margin=26):
        start, radius = rng.uniform(0, 6.3), rng.uniform(7, 15)
        for ring, sweep in enumerate((5, 3.5)):
            arc = [polar(x, y, start + i * sweep / 16, radius + ring * 8) for i in range(17)]
            body += line(f"M{points(arc)}", "#E6FFF2", 1, opacity=opacity / (1 + ring))
    return body + line(_dashes(tile, tile.spots(14, inside), 1.5), "#E6FFF2", 1.2, opacity=opacity)


def shallows(tile: Tile, climate: Climate) -> str:
    damp, wet, dry = climate.bank
    deepest, water, clear = climate.shallows
    body = tile.fade(damp, 0.1, 0.34, 0.6)
    body += path(tile.edge(0.37, 0.04), dry, mix(damp, palette.INK, 0.15), 1.5)
    body += path(tile.edge(0.45, 0.02, 1), wet)
    body += path(tile.edge(0.5, 0.01), clear, mix(deepest, palette.INK, 0.5), 1.2)
    body += tile.fade(water, 0.54, 0.85, 0.92, 6)
    for cut in (0.1, 0.45):
        body += path(tile.patches(28, cut, 0.6), clear, opacity=0.07)
        body += path(tile.patches(28, cut, 0.6, -1), deepest, opacity=0.09)
    for x, y in tile.spots(16, 0.55):
        body += circle(x, y, tile.rng.uniform(1, 3), deepest, opacity=0.4)
    body += _ripples(tile, 0.58, 0.22)
    for level, opacity, dashes in ((0.55, 0.6, "60 9 24 14"), (0.66, 0.25, "34 26 50 40")):
        wave = tile.edge(level, 0.015, 1)
        strength = opacity * (0.5 if climate.weed else 1)
        body += line(wave, "#F2FBEA", 1.2, opacity=strength, stroke_dasharray=dashes)
    if climate.weed:
        weed = wobble(tile.size, 62, tile.seed + 1).plus(wobble(tile.size, 12, 0), 0.3)
        weed = weed.map(lambda n, d: min(n - 0.1 - (d - 0.5) * 1.7, (d - 0.51) * 6), tile.depth)
        body += path(weed.above(0), climate.weed, opacity=0.7)
    return body


def depths(tile: Tile, climate: Climate) -> str:
    """Always drawn over shallows."""
    dark, water = climate.depths
    body = tile.fade(climate.shallows[0], 0.15, 0.42, 0.7) + tile.fade(water, 0.44, 0.56, 0.9, 3)
    body += path(tile.edge(0.62), water) + tile.fade(dark, 0.66, 0.92, 0.55)
    return body + path(tile.patches(28, 0.2, 0.7), dark, opacity=0.2) + _ripples(tile, 0.5, 0.1)


def long_grass(tile: Tile, climate: Climate) -> str:
    """Only the stubble: the game plants tussocks on it."""
    rng, tones = tile.rng, climate.long_grass
    body = tile.fade(mix(tones[1], tones[2], 0.4), 0.25, 0.6, 0.6)
    for x, y in tile.spots(50, 0.35, margin=8):
        body += nature.blades(rng, x, y, rng.uniform(5, 8), tones[:3])
    return body


def forest_floor(tile: Tile, climate: Climate) -> str:
    dark, soil, leaf = climate.leaf_litter
    body = tile.fade(soil, 0.15, 0.7, 0.75, 7) + path(tile.patches(40, 0.2, 0.5), dark, opacity=0.3)
    body += path(tile.patches(40, 0.45, 0.6, -1), climate.turf[2], opacity=0.25)
    for colour in (dark, leaf, leaf):
        body += line(_dashes(tile, tile.spots(30, 0.3), 2), colour, 1.8, opacity=0.6)
    return body


def hill(tile: Tile, climate: Climate) -> str:
    """One terrace: a slope hatched as on a map, and a paler top."""
    crest = mix(climate.turf[2], "#F0E0A0", 0.45)
    body = tile.fade(crest, 0.55, 0.8, 0.22, 3)
    if tile.mask == 15:
        return body
    rng, depth = tile.rng, tile.depth
    # Lit from nearly straight ahead, or a diagonal slope would flicker from tile to tile.
    facing = depth.slope_towards(-0.3, -0.95)
    for step in range(7):
        band = depth.map(lambda d: 0.3 - step * 0.035 - abs(d - 0.46 - step * 0.028))
        shady = band.map(lambda b, f: min(b, (f + 0.95 - step * 0.22) * 0.3), facing)
        sunny = band.map(lambda b, f: min(b, (-f - 0.2 - step * 0.08) * 0.3), facing)
        body += path(shady.above(0), "#1E3020", opacity=0.055)
        body += path(sunny.above(0), "#FFF4B8", opacity=0.06)
    body += line(tile.edge(0.74, 0.012), crest, 2, opacity=0.55, stroke_dasharray="44 7 20 9")
    for x, y in tile.spread(7, 0.64, 0.71):
        dx, dy = depth.uphill(x, y)
        foot = polar(x, y, atan2(-dy, -dx), rng.uniform(12, 34))
        if max(map(abs, foot)) < tile.size / 2:
            stroke = [polar(x, y, atan2(dx, -dy), side) for side in (-1.2, 1.2)]
            opacity = 0.36 - 0.1 * sunlit(-dx, -dy)
            body += path(outline([*stroke, foot]), climate.blades[0], opacity=opacity)
    return body


def shade(tile: Tile) -> str:
    """What a cliff or a thicket casts on the ground. The game shifts it away from the sun."""
    return tile.fade(palette.SHADOW, 0.36, 0.5, 0.42)


def cliff(tile: Tile) -> str:
    """Scree and three courses of boulders, which hang over the tile's rim."""
    rng, body = tile.rng, ""
    for x, y in tile.spread(17, 0.14, 0.36):
        if rng.random() < 0.4:
            body += nature.rock(rng, x, y, rng.uniform(2, 8), -0.06)
    body = shadowed(body, 3, 1.1)
    for level, radius, tone in ((0.47, 16, -0.22), (0.59, 20, -0.12), (0.73, 24, 0)):
        course = "".join(
            nature.rock(rng, x, y, radius * rng.uniform(0.85, 1.2), tone, 0.4)
            for x, y in tile.spread(radius * 0.95, level - 0.025, level + 0.025)
        )
        body += shadowed(course, radius * 0.3, 2, 0.5)
    return body


def plateau(tile: Tile) -> str:
    """The top of a cliff: boulders heaped on boulders, which no one could walk over."""
    # Nothing flat: the boulders hang over the tile's square onto its neighbours, and a flat wash
    # drawn after them would cut them off along the square. What shows between them is the ground.
    rng = tile.rng
    heap = "".join(
        nature.rock(rng, x, y, rng.uniform(10, 16), rng.uniform(-0.2, 0), 0.35)
        for x, y in tile.spread(17, 0.82)
    )
    return shadowed(heap, 3, 1.6, 0.6)


def undergrowth(tile: Tile) -> str:
    """The darkness between a thicket's bushes."""
    return tile.fade("#2A2A1C", 0.25, 0.5, 0.6) + path(tile.edge(0.56), nature.BRAMBLE[1])


def thicket(tile: Tile) -> str:
    """Brambles and thorns, which hang over the tile's rim."""
    rng = tile.rng
    thorns = "".join(
        nature.branches(rng, x, y, 26, 1.8, 4, "#6A5A42") for x, y in tile.spread(24, 0.52, 0.6)
    )
    bushes = ""
    for x, y in tile.spread(31, 0.6):
        tones = nature.RUSSET if rng.random() < 0.12 else nature.BRAMBLE
        bushes += nature.tree(rng, x, y, rng.uniform(19, 33), tones)
    for x, y in tile.spots(3, 0.6):
        bushes += nature.branches(rng, x, y, 24, 1.6, 3, "#6A5A42")
    return shadowed(thorns + bushes, 4, 2, 0.5)
