"""Rocks and plants, seen from above. Each takes the random source that makes it unlike the rest."""

from math import cos, degrees, hypot, sin, tau
from random import Random

from palette import mix

from .svg import SUN, Point, at, circle, line, outline, path, points

# Foliage, from its outline to its brightest leaf.
Foliage = tuple[str, str, str, str, str]
OAK = ("#1E3018", "#2F5029", "#4A7232", "#76993F", "#B4C75E")
OLIVE = ("#26331F", "#44593A", "#657D50", "#8FA470", "#CAD4A0")
PINE = ("#15261A", "#23422C", "#356038", "#548244", "#8FB05A")
ALDER = ("#15241C", "#26422F", "#3B6042", "#5E8650", "#9DB872")
WILLOW = ("#1F2C1C", "#3A5234", "#587444", "#849C58", "#C2CC84")
BRAMBLE = ("#101713", "#1F2D24", "#304230", "#4A5C3A", "#788252")
RUSSET = ("#14110E", "#27271D", "#3E3C28", "#5C5634", "#8C8050")
MOSS = ("#44582A", "#5E7C38", "#7A9444", "#98AA56", "#C5C677")


def polar(x: float, y: float, angle: float, distance: float) -> Point:
    return x + cos(angle) * distance, y + sin(angle) * distance


def sunlit(dx: float, dy: float) -> float:
    """1 for a direction towards the sun, -1 for one away from it."""
    return (dx * SUN[0] + dy * SUN[1]) / (hypot(dx, dy) or 1)


def ring(rng: Random, x, y, radius: float, count: int, jitter: float) -> list[Point]:
    start = rng.uniform(0, tau)
    return [
        polar(x, y, start + i * tau / count, radius * rng.uniform(1 - jitter, 1 + jitter))
        for i in range(count)
    ]


def scallop(rng: Random, x, y, radius: float, lobes: int, jitter: float = 0.13) -> str:
    corners = ring(rng, x, y, radius, lobes, jitter)
    d = f"M{points(corners[:1])}"
    for a, b in zip(corners, corners[1:] + corners):
        bulge = hypot(a[0] - b[0], a[1] - b[1]) * 0.6
        d += f"A{bulge:.1f} {bulge:.1f} 0 0 1 {points([b])}"
    return d + "Z"


def tuft(rng: Random, x: float, y: float, size: float) -> str:
    """Three blades of grass, as path data."""
    return "".join(
        f"M{x + i * size * 0.22:.1f} {y:.1f}q{i * size * 0.08:.1f} {-size * 0.5:.1f} "
        f"{(i * 0.36 + 0.18) * size:.1f} {-size * rng.uniform(0.65, 1.1):.1f}"
        for i in (-1, 0, 1)
    )


def tree(rng: Random, x: float, y: float, radius: float, tones: Foliage) -> str:
    """A crown of scalloped clumps, each lit by where it sits."""
    if radius > 56:
        tiers = [(0.76, 15, 0.24), (0.54, 10, 0.26), (0.3, 6, 0.27), (0.06, 1, 0.28)]
    elif radius > 24:
        tiers = [(0.68, 10, 0.33), (0.4, 6, 0.34), (0.1, 2, 0.34)]
    else:
        tiers = [(0.5, 5, 0.5), (0.05, 1, 0.55)]
    clumps = [
        (cx, cy, radius * size * rng.uniform(0.85, 1.15), out)
        for out, count, size in tiers
        for cx, cy in ring(rng, x, y, radius * out, count, 0.14)
    ]
    shapes = [scallop(rng, cx, cy, size, 11 if radius > 24 else 8) for cx, cy, size, _ in clumps]
    body = path("".join(shapes), tones[1], tones[0], 2.4) + circle(x, y, radius * 0.7, tones[1])
    for (cx, cy, size, out), shape in zip(clumps, shapes):
        light = 0.5 + ((cx - x) * SUN[0] + (cy - y) * SUN[1]) / radius * 0.62 + (0.68 - out) * 0.42
        if out < 0.6:
            body += at(size * 0.1, size * 0.14, path(shape, tones[0], opacity=0.3))
        body += path(shape, mix(tones[1], tones[2], light))
        body += _clump_light(rng, cx, cy, size, light, tones)
    return body


def _clump_light(rng: Random, x, y, size: float, light: float, tones: Foliage) -> str:
    if light < 0.33:
        middle = mix(tones[1], tones[2], light * 3)
    else:
        middle = mix(tones[2], tones[3], (light - 0.33) * 1.4)
    body = path(scallop(rng, x - size * 0.14, y - size * 0.17, size * 0.74, 9, 0.18), middle)
    if light > 0.4:
        top = scallop(rng, x - size * 0.3, y - size * 0.34, size * 0.4, 7, 0.25)
        body += path(top, mix(tones[3], tones[4], (light - 0.55) * 1.2), opacity=min(1.0, light))
    leaves = ["", ""]
    for _ in range(int(size * 0.8)):
        angle = rng.uniform(0, tau)
        start = polar(x, y, angle, size * rng.uniform(0.2, 0.9))
        end = polar(*start, angle + rng.uniform(-0.5, 0.5), 2.2)
        leaves[sunlit(cos(angle), sin(angle)) > -0.1] += f"M{points([start, end])}"
    bright = mix(tones[2], tones[4], light + 0.1)
    return body + line(leaves[0], tones[1], 1.7, opacity=0.8) + line(leaves[1], bright, 1.7)


def willow(rng: Random, radius: float, tones: Foliage) -> str:
    """A crown whose fronds hang out over its rim."""
    body = ""
    for count, start, end, lift in ((90, 0.6, 1.0, 0), (70, 0.45, 0.84, 0.2)):
        for i in range(count):
            angle = i * 2.4
            root = polar(0, 0, angle, radius * start)
            lean = angle + rng.uniform(-0.1, 0.1)
            tip = polar(0, 0, lean, radius * end * rng.uniform(0.86, 1.06))
            sides = [polar(0, 0, angle + turn, radius * end * 0.82) for turn in (0.13, -0.13)]
            light = 0.38 + 0.36 * sunlit(*root) + lift + rng.uniform(-0.12, 0.12)
            frond = f"M{points([root])}Q{points([sides[0], tip, sides[1], root])}"
            body += path(frond, mix(tones[1], tones[3], light), tones[0], 0.7)
    return circle(0, 0, radius * 0.75, tones[1]) + body + tree(rng, 0, 0, radius * 0.62, tones)


def branches(rng: Random, x, y, reach: float, width: float, limbs: int, colour="#625A4A") -> str:
    """A dead tree, or with thin limbs a thorn bush."""
    twigs: list[tuple[str, float]] = []

    def grow(start: Point, angle: float, length: float, thickness: float, forks: int) -> None:
        bend = polar(*start, angle + rng.uniform(-0.5, 0.5), length / 2)
        end = polar(*start, angle, length)
        twigs.append((f"M{points([start])}Q{points([bend, end])}", thickness))
        for turn in (-0.5, 0.45) if forks else ():
            lean = angle + turn * rng.uniform(0.4, 1.4)
            grow(end, lean, length * rng.uniform(0.5, 0.75), thickness * 0.6, forks - 1)

    first = rng.uniform(0, tau)
    for i in range(limbs):
        angle = first + i * tau / limbs + rng.uniform(-0.3, 0.3)
        grow((x, y), angle, reach * rng.uniform(0.35, 0.5), width, 2)
    gleam = "".join(line(d, mix(colour, "#F0E2BE", 0.45), w * 0.3) for d, w in twigs)
    return (
        "".join(line(d, "#1C1610", w + 1.4) for d, w in twigs)
        + "".join(line(d, colour, w) for d, w in twigs)
        + at(-width * 0.1, -width * 0.12, gleam)
    )


def stone_tone(light: float) -> str:
    if light < 0.5:
        return mix("#54505A", "#A3967F", light * 2)
    return mix("#A3967F", "#F0E2BE", light * 2 - 1)


def rock(rng: Random, x, y, radius: float, tone: float = 0, moss: float = 0.3) -> str:
    """A boulder with a flat top, each facet shaded by its angle to the sun."""
    count, start = rng.choice([6, 7, 7, 8]), rng.uniform(0, tau)
    angles = [start + (i + rng.uniform(-0.28, 0.28)) * tau / count for i in range(count)]
    foot = [polar(x, y, angle, radius * rng.uniform(0.82, 1.12)) for angle in angles]
    top = []
    for px, py in foot:
        k = 0.66 * rng.uniform(0.82, 1.1)
        top.append((x + (px - x) * k - radius * 0.07, y + (py - y) * k - radius * 0.1))
    body = path(outline(foot), "#8C826F", "#3A2E26", min(2.2, 0.9 + radius * 0.09))
    for i in range(count):
        a, b = foot[i - 1], foot[i]
        facet = stone_tone(0.5 + 0.46 * sunlit(b[1] - a[1], a[0] - b[0]) + tone)
        body += path(outline([a, b, top[i], top[i - 1]]), facet, facet, 0.3)
    flat = stone_tone(0.72 + tone + rng.uniform(-0.05, 0.05))
    body += path(outline(top), flat, stone_tone(0.95 + tone), 0.6)
    if radius > 13:
        end = rng.choice(top)
        knee = ((end[0] + x) / 2 + rng.uniform(-3, 3), (end[1] + y) / 2 + rng.uniform(-3, 3))
        body += line(f"M{points([end, knee, (x, y)])}", "#5E5346", 0.8, opacity=0.6)
    if radius > 7 and rng.random() < moss:
        spot = polar(x, y, rng.uniform(0, tau), radius * 0.25)
        patch = scallop(rng, *spot, radius * (0.1 + 0.35 * moss), 7, 0.35)
        body += path(patch, "#7E9048", opacity=0.75)
    return body


def pebble(x: float, y: float, radius: float, colour: str) -> str:
    return circle(x, y, radius + 0.6, "#3A2E26", opacity=0.35) + circle(x, y, radius, colour)


def blades(rng: Random, x, y, size: float, tones: tuple[str, ...], heads: int = 0) -> str:
    """A clump of reeds or long grass, the last `heads` of them with a bulrush's head."""
    body, count = "", 5 * len(tones)
    for i in range(count):
        angle, length = rng.uniform(0, tau), size * rng.uniform(0.55, 1.1)
        tip = polar(x, y, angle, length)
        bows = [polar(x, y, angle + turn, length * 0.55) for turn in (0.32, -0.05)]
        blade = f"M{x:.1f} {y:.1f}Q{points([bows[0], tip, bows[1], (x, y)])}"
        body += path(blade, tones[i // 5], tones[0], 0.35)
        if i >= count - heads:
            body += line(f"M{points([tip, polar(*tip, angle, -3.5)])}", "#5E3618", 2.3)
    return body


def lily(rng: Random, x: float, y: float, radius: float, petals: str | None) -> str:
    notch = [(radius * 0.95, -radius * 0.3), (radius * 0.95, radius * 0.3)]
    pad = f"M0 0L{points(notch[:1])}A{radius:.1f} {radius:.1f} 0 1 0 {points(notch[1:])}Z"
    veins = "".join(f"M0 0L{points([polar(0, 0, a, radius * 0.7)])}" for a in (1.8, 3.1, 4.4))
    leaf = path(pad, mix("#6C9644", "#94B456", rng.random()), "#2C4A26", 0.7)
    body = circle(x + 1.5, y + 2, radius, "#123A40", opacity=0.3)
    body += at(x, y, leaf + line(veins, "#C0D888", 0.5, opacity=0.6), degrees(rng.uniform(0, tau)))
    if petals:
        body += path(scallop(rng, x, y, 3, 6, 0), petals, "#A86A6A", 0.4)
        body += circle(x, y, 1.2, "#F0B83E")
    return body
