"""Height fields over a square tile, and their contour lines as SVG paths."""

import random
from collections.abc import Callable, Iterator
from functools import cache
from math import cos, floor, pi, sin, tau

from .svg import Point, points

STEP = 3.5  # between samples
_GRADIENTS = [(cos(a), sin(a)) for a in (random.Random(i).uniform(0, tau) for i in range(1021))]

# For each set of high corners of a square (1 upper left, 2 upper right, 4 lower right, 8 lower
# left), the sides that the contour joins (0 top, 1 right, 2 bottom, 3 left), high ground to its
# right.
_CROSSINGS = {
    1: [(0, 3)], 2: [(1, 0)], 3: [(1, 3)], 4: [(2, 1)], 5: [(0, 1), (2, 3)], 6: [(2, 0)],
    7: [(2, 3)], 8: [(3, 2)], 9: [(0, 2)], 10: [(3, 0), (1, 2)], 11: [(1, 2)], 12: [(3, 1)],
    13: [(0, 1)], 14: [(3, 0)],
}  # fmt: skip


def ease(t: float) -> float:
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def noise(x: float, y: float, seed: int) -> float:
    """Smooth, about -1 to 1, with bumps about 1 apart."""
    x, y = 0.8 * x - 0.6 * y + seed * 7.31, 0.6 * x + 0.8 * y + seed * 3.17
    i, j = floor(x), floor(y)
    u, v = x - i, y - j
    a = _GRADIENTS[(i * 57 + j * 131) % 1021]
    b = _GRADIENTS[(i * 57 + j * 131 + 57) % 1021]
    c = _GRADIENTS[(i * 57 + j * 131 + 131) % 1021]
    d = _GRADIENTS[(i * 57 + j * 131 + 188) % 1021]
    s, t = u * u * (3 - 2 * u), v * v * (3 - 2 * v)
    top = (a[0] * u + a[1] * v) * (1 - s) + (b[0] * (u - 1) + b[1] * v) * s
    bottom = (c[0] * u + c[1] * (v - 1)) * (1 - s) + (d[0] * (u - 1) + d[1] * (v - 1)) * s
    return 1.8 * (top + (bottom - top) * t)


class Field:
    """Samples over a square of side `size` around (0, 0). Arithmetic works sample by sample."""

    def __init__(self, size: float, values: list[float]):
        self.size = size
        self.side = round(size / STEP) + 1
        self.values = values

    @staticmethod
    def of(size: float, height: Callable[[float, float], float]) -> "Field":
        """Samples `height`, whose arguments run from 0 to 1 across the square."""
        last = round(size / STEP)
        ticks = [i / last for i in range(last + 1)]
        return Field(size, [height(u, v) for v in ticks for u in ticks])

    def map(self, function: Callable[..., float], *others: "Field") -> "Field":
        return Field(self.size, list(map(function, self.values, *(o.values for o in others))))

    def plus(self, other: "Field", weight: float = 1) -> "Field":
        return self.map(lambda a, b: a + b * weight, other)

    def at(self, x: float, y: float) -> float:
        i, j = (max(0, min(self.side - 1, round((c + self.size / 2) / STEP))) for c in (x, y))
        return self.values[j * self.side + i]

    def uphill(self, x: float, y: float) -> Point:
        dx = self.at(x + STEP, y) - self.at(x - STEP, y)
        dy = self.at(x, y + STEP) - self.at(x, y - STEP)
        length = (dx * dx + dy * dy) ** 0.5 or 1
        return dx / length, dy / length

    def slope_towards(self, dx: float, dy: float) -> "Field":
        """How much of the climb at each sample goes in the given direction: -1 to 1."""

        def share(u: float, v: float) -> float:
            up = self.uphill((u - 0.5) * self.size, (v - 0.5) * self.size)
            # On the rim only the climb along it counts: the next tile agrees about that alone.
            across, down = ease(min(u, 1 - u) * 2.4), ease(min(v, 1 - v) * 2.4)
            x, y = up[0] * across, up[1] * down
            return (x * dx + y * dy) / max(0.75, (x * x + y * y) ** 0.5)

        return Field.of(self.size, share)

    def above(self, level: float) -> str:
        """The ground above `level`, as a path that runs on a little beyond the square."""
        d = ""
        for loop in self._loops(level):
            middles = [((a + c) / 2, (b + e) / 2) for (a, b), (c, e) in zip(loop, loop[1:] + loop)]
            curve = [point for pair in zip(loop, middles) for point in pair]
            d += f"M{points(middles[-1:])}Q{points(curve)}Z"
        return d

    def _loops(self, level: float) -> Iterator[list[Point]]:
        # Two rings repeat the rim, and a third lies below the level so that every line closes.
        rows = [self.values[j * self.side : (j + 1) * self.side] for j in range(self.side)]
        rows = [[-9, row[0], row[0], *row, row[-1], row[-1], -9] for row in rows]
        low = [-9] * len(rows[0])
        rows = [low, rows[0], rows[0], *rows, rows[-1], rows[-1], low]
        high = [[value > level for value in row] for row in rows]

        following = {}
        for j, (upper, lower) in enumerate(zip(high, high[1:])):
            for i, (a, b, c, d) in enumerate(zip(upper, upper[1:], lower[1:], lower)):
                if not a == b == c == d:
                    sides = ((i, j, 1, 0), (i + 1, j, 0, 1), (i, j + 1, 1, 0), (i, j, 0, 1))
                    for start, end in _CROSSINGS[a + 2 * b + 4 * c + 8 * d]:
                        following[sides[start]] = sides[end]

        origin = -self.size / 2 - 3 * STEP
        while following:
            side, loop = next(iter(following)), []
            while side in following:
                i, j, di, dj = side
                t = (level - rows[j][i]) / (rows[j + dj][i + di] - rows[j][i])
                loop.append((origin + (i + di * t) * STEP, origin + (j + dj * t) * STEP))
                side = following.pop(side)
            yield loop


def _rough_noise(x: float, y: float, seed: int) -> float:
    return noise(x, y, seed) + 0.5 * noise(x * 2.1, y * 2.1, seed + 1)


@cache
def _rim(size: float, wavelength: float) -> Field:
    """Noise that is the same however the tile is turned or mirrored."""

    def folded(u: float, v: float) -> float:
        near, far = sorted((min(u, 1 - u), min(v, 1 - v)))
        return 0.5 * _rough_noise(near * size / wavelength, far * size / wavelength, 5)

    return Field.of(size, folded)


@cache
def inland(size: float, margin: float) -> Field:
    """0 on the tile's rim, rising to 1 at `margin` from it."""
    k = size / margin
    return Field.of(size, lambda u, v: ease(min(u, 1 - u) * k) * ease(min(v, 1 - v) * k))


@cache
def _free(size: float, wavelength: float, seed: int) -> Field:
    k = size / wavelength
    return Field.of(size, lambda u, v: _rough_noise(u * k, v * k, seed))


@cache
def mottle(size: float, wavelength: float, seed: int) -> Field:
    """Noise that differs with the seed, yet meets any other tile's along every side."""
    weight = inland(size, min(wavelength * 0.45, size / 2))
    free = _free(size, wavelength, seed)
    return _rim(size, wavelength).map(lambda a, b, w: a + (b - a) * w, free, weight)


@cache
def swell(size: float, seed: int) -> Field:
    """One or two slow bulges that die away at the tile's rim."""
    return Field.of(size, lambda u, v: noise(u * 1.3, v * 1.3, seed) * sin(u * pi) * sin(v * pi))


@cache
def wobble(size: float, wavelength: float, seed: int) -> Field:
    """Noise that dies away at the tile's rim."""
    weight = inland(size, min(wavelength * 0.45, size / 2))
    return _free(size, wavelength, seed).map(lambda a, w: a * w, weight)
