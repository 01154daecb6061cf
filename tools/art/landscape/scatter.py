"""What the game strews over a ground's tiles: `<group>/<kind>_<variant>`, four of each kind."""

from collections.abc import Iterator
from math import ceil, hypot
from random import Random

from palette import mix

from . import nature
from .field import Field, noise
from .materials import Climate
from .svg import at, circle, line, path, rect, shadowed, sprite

REEDS = ("#3F5C2A", "#6F8E3A", "#B4BE66")
FERN = ("#2C4A2C", "#4A7240", "#7EA058")


def _crown(rng: Random, radius: float, tones: nature.Foliage) -> str:
    if tones is nature.WILLOW and radius > 30:
        body = nature.willow(rng, radius, tones)
    else:
        body = nature.tree(rng, 0, 0, radius, tones)
    side = 2 * ceil(radius * 1.45 + 6)
    return sprite(side, side, shadowed(body, radius * 0.3, 1.5 + radius * 0.03, 0.42))


def _stones(rng: Random, radius: float, marshy: bool) -> str:
    tone, moss = (-0.22, 0.9) if marshy else (0, 0.3)
    body = "".join(
        nature.rock(rng, x, y, radius * rng.uniform(0.25, 0.55), tone, moss)
        for x, y in nature.ring(rng, 0, 0, radius * 1.3, 5, 0.2)[: rng.randint(2, 3)]
    )
    body += nature.rock(rng, 0, 0, radius, tone, moss)
    side = 2 * ceil(radius * 2.4 + 6)
    return sprite(side, side, shadowed(body, 2 + radius * 0.2, 1.3))


def _flowers(rng: Random, colour: str) -> str:
    body = ""
    for _ in range(34):
        x, y = (max(-42, min(42, rng.gauss(0, spread))) for spread in (20, 13))
        body += circle(x + 0.6, y + 0.9, 1.8, "#3E5428", opacity=0.45)
        body += circle(x, y, rng.uniform(1, 1.8), colour)
    return sprite(92, 92, body)


def _clumps(rng: Random, tones: tuple[str, ...], heads: int) -> str:
    spots = nature.ring(rng, 0, 0, 13, rng.randint(3, 5), 0.6)
    body = "".join(nature.blades(rng, x, y, rng.uniform(12, 19), tones, heads) for x, y in spots)
    return sprite(96, 96, shadowed(body, 3.5, 1.1))


def _tussocks(rng: Random, tones: tuple[str, ...]) -> str:
    """Long grass, bent by the wind."""
    spots = [nature.polar(0, 8, i * 2.4 + rng.random(), 10.5 * i**0.5) for i in range(15)]
    body = ""
    for x, y in sorted(spots, key=lambda spot: spot[1]):
        body += circle(x + 3, y, 6, tones[0], opacity=0.3)
        for i in range(10):
            lean, height = rng.uniform(-8, 13), rng.uniform(11, 21) - i * 0.4
            blade = f"q{lean * 0.1:.1f} {-height * 0.7:.1f} {lean:.1f} {-height:.1f}"
            body += line(f"M{x + lean * 0.3:.1f} {y:.1f}{blade}", tones[i * 4 // 10], 1.2)
    return sprite(116, 116, body)


def _blot(variant: int) -> Field:
    """A patch that is 1 in its middle and ragged at 0."""

    def height(u: float, v: float) -> float:
        return 1 - hypot(u - 0.5, (v - 0.5) * 1.3) * 3.6 + noise(u * 4, v * 4, variant) * 0.3

    return Field.of(126, height)


def _wash(variant: int, colour: str, opacity: float) -> str:
    blot = _blot(variant)
    return "".join(path(blot.above(i * 0.14 - 0.25), colour, opacity=opacity) for i in range(6))


def _puddle(rng: Random, variant: int, climate: Climate) -> str:
    blot, (wet, dark, _, _) = _blot(variant), climate.mud
    body = "".join(path(blot.above(level), dark, opacity=0.25) for level in (-0.25, -0.1, 0.05))
    body += path(blot.above(0.25), mix(climate.puddle, wet, 0.45), wet, 1)
    body += at(1, 1.5, path(blot.above(0.34), climate.puddle))
    body += line("M-9-2h13M-2 3h10", "#E6FFF2", 1, opacity=0.25)
    for x, y in nature.ring(rng, 0, 0, 24, 5, 0.15)[:3]:
        body += nature.blades(rng, x, y * 0.8, 9, REEDS)
    return sprite(126, 126, body)


def _bare_earth(rng: Random, variant: int, climate: Climate) -> str:
    body = _wash(variant + 4, mix(climate.track[2], climate.turf[1], 0.35), 0.15)
    for x, y in nature.ring(rng, 0, 0, 14, 9, 0.9):
        body += nature.pebble(x, y, rng.uniform(0.8, 2.2), climate.track[3])
    return sprite(126, 126, body)


def _weeds(rng: Random, variant: int, climate: Climate) -> str:
    spots = nature.ring(rng, 0, 0, 16, 14, 0.9)
    tufts = "".join(nature.tuft(rng, x, y, rng.uniform(4, 7)) for x, y in spots)
    body = _wash(variant, climate.turf[1], 0.13) + line(tufts, climate.blades[0], 0.9)
    return sprite(126, 126, body)


def _lilies(rng: Random, petals: str) -> str:
    body = ""
    for i in range(rng.randint(4, 8)):
        x, y = nature.polar(0, 0, i * 2.4, 12 * i**0.5)
        body += nature.lily(rng, x, y, rng.uniform(5, 8.5), petals if i == 2 else None)
    return sprite(88, 88, body)


def _trunk(rng: Random) -> str:
    """What is seen of a tree where the canopy is cut away."""
    roots = nature.branches(rng, 0, 0, 17, 4.5, 5, "#5A4630")
    bark = path(nature.scallop(rng, 0, 0, 8, 9), "#6A563C", "#1C1610", 1.2)
    return sprite(64, 64, shadowed(roots + bark + circle(-1, -1, 5, "#86704E"), 3, 1.3))


def _log(rng: Random) -> str:
    length = rng.uniform(24, 36)
    body = line("M6 0l9 -13", "#1C1610", 5) + line("M6 0l9 -13", "#6A563C", 3.2)
    body += rect(-length, -6, 2 * length, 12, "#6A563C", "#1C1610", 1.1, rx=4)
    body += line(f"M{6 - length:.0f} -2h22m6 -1h14M-14 3h30", "#40321F", 0.9)
    body += rect(length - 4, -5.5, 4, 11, "#C0A474", "#1C1610", 0.7, rx=2)
    body += path(nature.scallop(rng, -length * 0.4, -1, 5, 7, 0.3), "#7E9048")
    return sprite(92, 92, shadowed(at(0, 0, body, rng.uniform(0, 360)), 4, 1.3))


def sprites(
    group: str, crowns: tuple[nature.Foliage, ...], petals: tuple[str, ...], climate: Climate
) -> Iterator[tuple[str, str]]:
    marshy = climate.weed is not None
    for variant, (tones, colour) in enumerate(zip(crowns, petals)):
        rng = Random(f"{group} {variant}")
        snag = nature.branches(rng, 0, 0, 54, 6.5, 5) + circle(0, 0, 5, "#9A8C70", "#1C1610")
        shoal = climate.shallows[2 if variant % 2 else 0]
        kinds = {
            "tree_large": _crown(rng, 84, tones),
            "tree": _crown(rng, 50, tones),
            "bush": _crown(rng, 13 + variant * 3, tones),
            "snag": sprite(168, 168, shadowed(snag, 12, 1.8, 0.4)),
            "boulder": _stones(rng, 17 + variant * 2, marshy),
            "stones": _stones(rng, 6 + variant * 1.5, marshy),
            "flowers": _flowers(rng, colour),
            "reeds": _clumps(rng, REEDS, 3),
            "tussocks": _tussocks(rng, climate.long_grass),
            "puddle": _puddle(rng, variant, climate),
            "bare_earth": _bare_earth(rng, variant, climate),
            "shoal": sprite(252, 252, at(0, 0, _wash(variant, shoal, 0.065), variant * 50, 2)),
            "weeds": _weeds(rng, variant, climate),
            "fern": _clumps(rng, FERN, 0),
            "lilies": _lilies(rng, "#F6C8D4" if marshy else "#FFF0EA"),
            "trunk": _trunk(rng),
            "log": _log(rng),
        }
        for kind, svg in kinds.items():
            yield f"{group}/{kind}_{variant}", svg
