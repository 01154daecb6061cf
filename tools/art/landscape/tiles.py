"""Ground tiles.

A tile lies between the centres of four map cells, one at each of its corners. Its mask says which
of them hold the material: 1 lower left, 2 lower right, 4 upper left, 8 upper right. Whatever the
variant, a tile's sides depend on their two corners alone, so any two neighbours join.
"""

from collections.abc import Callable, Iterator
from math import hypot
from random import Random

from .field import Field, mottle, swell, wobble
from .svg import UNIT, Point, path, sprite

SIZE = 5 * UNIT

# Variants of each mask. A flat material needs few masks, because the game turns and mirrors them.
# One that the sun shades cannot be turned.
FLAT = {1: 4, 3: 6, 7: 4, 9: 1, 15: 4}
SHADED = dict.fromkeys(range(1, 15), 2) | dict.fromkeys((3, 5, 10, 12), 3) | {6: 1, 9: 1}


def corner_blend(mask: int, u: float, v: float) -> float:
    lower = (mask & 1) * (1 - u) + (mask >> 1 & 1) * u
    upper = (mask >> 2 & 1) * (1 - u) + (mask >> 3 & 1) * u
    return upper + (lower - upper) * v


class Tile:
    """One tile to paint. `depth` is 0 outside the material, 0.5 on its edge and 1 well inside."""

    def __init__(self, mask: int, variant: int, sway: float, size: float = SIZE):
        self.mask, self.size = mask, size
        self.seed = mask * 16 + variant * 2
        self.rng = Random(self.seed)
        even = Field.of(size, lambda u, v: corner_blend(mask, u, v))
        sway_field = swell(size, self.seed).plus(wobble(size, 46, self.seed), 0.12)
        self.depth = even.map(lambda d, n: d + 4 * d * (1 - d) * n * sway, sway_field)

    def edge(self, level: float, roughness: float = 0.03, seed: int = 0) -> str:
        """Path data of all that lies deeper than `level`."""
        return self.depth.plus(wobble(self.size, 24, self.seed + seed), roughness).above(level)

    def fade(self, colour: str, start: float, end: float, opacity: float, steps: int = 5) -> str:
        """A wash that sets in at depth `start` and is at full strength from `end` on."""
        each = 1 - (1 - opacity) ** (1 / steps)
        levels = (start + (end - start) * i / (steps - 1) for i in range(steps))
        shapes = (self.edge(level, 0.045, i % 2) for i, level in enumerate(levels))
        return "".join(path(shape, colour, opacity=f"{each:.3f}") for shape in shapes)

    def patches(self, wavelength: float, cut: float, inside: float = -1, sign: int = 1) -> str:
        """Path data of blotches deeper than `inside`; the higher the `cut`, the fewer."""
        blotches = mottle(self.size, wavelength, self.seed)
        return blotches.map(lambda n, d: min(n * sign - cut, (d - inside) * 6), self.depth).above(0)

    def spots(self, count: int, low: float, high: float = 2, margin: float = 4) -> list[Point]:
        """Those of `count` random points whose depth is between `low` and `high`."""
        reach = self.size / 2 - margin
        tries = [[self.rng.uniform(-reach, reach) for _ in "xy"] for _ in range(count)]
        return [(x, y) for x, y in tries if low <= self.depth.at(x, y) <= high]

    def spread(self, gap: float, low: float, high: float = 2) -> list[Point]:
        """Points about `gap` apart that fill the band from depth `low` to `high`."""
        taken: list[Point] = []
        for x, y in self.spots(1500, low, high, gap * 0.3):
            if all(hypot(x - a, y - b) > gap for a, b in taken):
                taken.append((x, y))
        return taken


def tile_set(
    name: str,
    paint: Callable[[Tile], str],
    variants: dict[int, int] = FLAT,
    sway: float = 0.26,
    overhang: int = 0,
) -> Iterator[tuple[str, str]]:
    """The sprites `<name>_<mask>_<variant>`. `sway` is how far the edge wanders."""
    side = SIZE + 2 * overhang
    for mask, count in variants.items():
        for variant in range(count):
            yield f"{name}_{mask}_{variant}", sprite(side, side, paint(Tile(mask, variant, sway)))
