"""Buildings and ruins, which both grounds share."""

from collections.abc import Iterator
from math import tau
from pathlib import Path
from random import Random

from landscape import nature
from landscape.svg import at, blurred, circle, gradient, line, outline, path, points, rect
from landscape.svg import shadowed, sprite
from palette import BRONZE, GLAZE, GLEAM, INK, SHADOW, TERRACOTTA, mix

MORTAR = "#4A3E30"
MARBLE = gradient("marble", "#F4ECD6", "#E0D1AC", "#A8946C")
FRESCO = "#A8562C"


def ashlar(rng: Random, x: float, y: float, w: float, h: float, tone: float) -> str:
    """A dressed block whose bevels catch the sun."""
    light = 0.72 + tone + rng.uniform(-0.07, 0.07)
    body = rect(x, y, w, h, nature.stone_tone(light - 0.42), "#3A2E26", 1.2, rx=2)
    corner = [(x + 1, y + h - 1), (x + 1, y + 1), (x + w - 1, y + 1)]
    body += path(outline(corner), nature.stone_tone(light + 0.22))
    body += rect(x + 2.5, y + 2.5, w - 7, h - 7, nature.stone_tone(light), rx=1.5)
    if rng.random() < 0.3:
        crack = f"M{x + 3:.0f} {y + h * rng.uniform(0.3, 0.6):.0f}l6 2l3-4l7 3"
        body += line(crack, "#6E6250", 0.8)
    return at(0, 0, body, rng.uniform(-1, 1))


def masonry(rng: Random) -> str:
    """One map cell of a ruined wall: a whole course, and what is left of the next two."""
    body = rect(-68, -68, 136, 136, "#3A2E26")
    for course, (rows, kept) in enumerate(((5, 1), (4, 0.62), (3, 0.25))):
        blocks, top, tone = "", -rows * 14, course * 0.11 - 0.14
        for row in range(rows):
            joints = [top + 28 * i + rng.uniform(-7, 7) for i in range(1, rows) if (i + row) % 2]
            cuts = [top, *joints, -top]
            for left, right in zip(cuts, cuts[1:]):
                if rng.random() < kept:
                    blocks += ashlar(rng, left, top + row * 28, right - left, 28, tone)
        body += shadowed(blocks, 6 + course * 0.1, 1.6, 0.5)
    for x, y in nature.ring(rng, 0, 0, 58, 3, 0.15)[: rng.randint(1, 2)]:
        body += nature.tree(rng, x, y, rng.uniform(9, 15), nature.MOSS)
    return body


def broken_face(rng: Random, radius: float) -> list[tuple[float, float]]:
    """The jagged edge where a shaft snapped."""
    return [
        nature.polar(0, 0, i * tau / 11, radius * rng.uniform(0.72, 1.0)) for i in range(11)
    ]


def column(rng: Random, height: float) -> str:
    """The stump of a fluted column on its weathered plinth, snapped off so high."""
    body = ashlar(rng, -18, -18, 36, 36, -0.02)
    for x, y in ((-15, 14), (13, -15), (15, 12))[: rng.randint(1, 3)]:
        chip = [(x, y), (x + rng.uniform(3, 6), y + 1), (x + 2, y + rng.uniform(3, 5))]
        body += path(outline(chip), "#6E6250")
    body += blurred(line(f"M0 0l{height * 0.66} {height * 0.75}", SHADOW, 26, opacity=0.36), 1.5)
    body += path(nature.scallop(rng, 0, 0, 13, 16, 0), "url(#marble)", MORTAR, 1)
    # The break is rough and duller than the polished flutes, and its far lip is in shade.
    body += path(outline(broken_face(rng, 10.5)), "#CDBE98", "#8E7E60", 0.7)
    body += path(outline(broken_face(rng, 6.5)), "#B3A27E")
    body += path("M-8 -3q3 -6 9 -6", "none", "#F2E6C8", 1.2)
    for x, y in nature.ring(rng, 0, 0, 22, 4, 0.2)[: rng.randint(2, 3)]:
        body += line(nature.tuft(rng, x, y, rng.uniform(5, 8)), rng.choice(nature.MOSS[1:4]), 1.4)
    return MARBLE + body


def fallen_column(rng: Random) -> str:
    body, x = "", -48.0
    for length in (42, 24, 18):
        drum = rect(0, -12, length, 24, "#E4D8BA", MORTAR, 1, rx=2)
        drum += rect(0.5, 4, length - 1, 7.5, "#7A6C58", opacity=0.35)
        drum += line("".join(f"M1 {y}h{length - 2}" for y in (-8.5, -4, 1, 5.5, 9)), "#A89878", 0.8)
        body += at(x, rng.uniform(-5, 5), drum, rng.uniform(-18, 18))
        x += length + 7
    return shadowed(at(0, 0, body, rng.uniform(-50, 50)), 5, 1.4)


def key_ring(radius: float, height: float, colour: str, width: float) -> str:
    """A ring of the Greek key pattern."""
    keys, d = round(tau * radius / (height * 1.2)), ""
    spiral = [(1.5, 9.5), (1.5, 0.5), (10.5, 0.5), (10.5, 6.5), (4.5, 6.5), (4.5, 3.5), (7.5, 3.5)]
    for i in range(keys):
        bent = [
            nature.polar(0, 0, (i + u / 12) * tau / keys, radius + height * (0.5 - v / 10))
            for u, v in spiral
        ]
        d += f"M{points(bent)}"
    return line(d, colour, width) + circle(0, 0, radius - height * 0.45, "none", colour, width)


def star(radius: float, colour: str) -> str:
    lengths = (1, 0.25, 0.7, 0.25) * 8
    rays = [nature.polar(0, 0, i * tau / 32, radius * length) for i, length in enumerate(lengths)]
    return path(outline(rays), colour) + circle(0, 0, radius * 0.2, GLEAM, colour, 1)


def temple_floor(rng: Random) -> str:
    """Flagstones around a mosaic, 12 units by 8, with grass where some are gone."""
    body = ""
    for i in range(12):
        for j in range(8):
            rim = i in (0, 11) or j in (0, 7)
            if rng.random() > (0.25 if rim else 0.05):
                colour = mix("#B8AC8E", "#DED2B2", rng.random())
                flag = rect(-13.5, -13.5, 27, 27, colour, "#776E52", 1, rx=2)
                if rng.random() < 0.25:
                    flag += line(f"M-13 {rng.randint(-8, 8)}l9 3l5-6l11 4", "#776E52", 0.7)
                body += at(-154 + i * 28, -98 + j * 28, flag, rng.uniform(-2, 2) * (1 + rim))
    body = shadowed(body, 0, 1.5, 0.6) + circle(0, 0, 58, "#D9C9A2", "#8A7A58", 1)
    body += key_ring(48, 11, FRESCO, 1.4) + star(36, FRESCO)
    for x, y in ((-160, 80), (-140, 100), (150, -96), (40, 104)):
        body += nature.tree(rng, x, y, rng.uniform(8, 13), nature.MOSS)
    return body


def tent(stripe: str) -> str:
    """A ridge tent whose door is at the front."""
    roof = "M-32-24Q0-21 32-24L35 0L32 24Q0 21-32 24L-35 0Z"
    ropes = "M-30-22L-40-31M30-22L40-31M-30 22L-40 31M30 22L40 31M-34 0H-46M34 0H46"
    cloth = path(roof, "#EADBB4")
    cloth += line("M-17-22Q-19 0-17 22M0-22V22M17-22Q19 0 17 22", "#8A7450", 0.5)
    cloth += line("M-33-2L-24-14M33-2L25-13M-32 2L-24 13M32 2L24 14", "#8A7450", 1.4, opacity=0.3)
    cloth += line("M-31-19Q0-16 31-19M-31 19Q0 16 31 19", stripe, 3, stroke_linecap="butt")
    cloth += path("M-32 24Q0 21 32 24L35 0H-35Z", "#3A2A30", opacity=0.27)
    cloth += line(roof, INK, 0.8) + line("M-36 0H36", "#5A3A1C", 1.6)
    return line(ropes, "#5A4226", 0.7) + cloth


def campfire(rng: Random) -> str:
    body = blurred(circle(0, 0, 36, "#FFB050", opacity=0.35), 8) + circle(0, 0, 16, "#3A2A22")
    body += "".join(nature.rock(rng, x, y, 5) for x, y in nature.ring(rng, 0, 0, 17, 10, 0.05))
    body += line("M-10-7L10 7M10-7L-10 7M0-11V11", "#6E4420", 4)
    for radius, colour in ((8, "#E0561E"), (5.5, "#F8A030"), (2.8, "#FFE9A0")):
        body += path(outline(nature.ring(rng, 0, 0, radius, 12, 0.45)), colour)
    return body + blurred(line("M4-2q16 0 22 12t20 18", "#F6F0E4", 9, opacity=0.45), 5)


def exit_gate(rng: Random) -> str:
    """Two towers with banners, 27 units apart, and a threshold whose arrows point out."""
    body = rect(-360, -34, 720, 68, "#C4B898", MORTAR, 1.4) + rect(-360, -25, 720, 50, "#EADFC2")
    keys = "".join(f"M{-360 + i * 24} 19h24m-21 0v-18h18v12h-12v-6h6" for i in range(30))
    body += at(0, -10, line(keys, FRESCO, 2.6, stroke_linejoin="miter"))
    body += circle(0, 0, 56, GLAZE, BRONZE, 4) + key_ring(44, 10, TERRACOTTA, 1.6) + star(34, GLEAM)
    for x in (-200, 0, 200):
        for y, opacity in ((100, 0.95), (132, 0.7), (164, 0.45)):
            arrow = path("M0-20L38 6V22L0-3L-38 22V6Z", GLEAM, "#7A5220", 1.6, opacity=opacity)
            body += at(x, y, arrow)
    towers = ""
    for side in (-1, 1):
        tower = ashlar(rng, -46, -46, 92, 92, -0.05) + ashlar(rng, -35, -35, 70, 70, 0.12)
        tower += circle(0, 0, 22, BRONZE, INK, 1.4) + circle(0, 0, 16, "#3A2A22")
        for radius, colour in ((14, "#E0561E"), (9, "#F8A030"), (4.5, "#FFE9A0")):
            tower += path(outline(nature.ring(rng, 0, 0, radius, 14, 0.4)), colour)
        cloth = "M-24 0H24Q30 36 22 66T26 122L2 102L-22 124Q-30 92-22 62T-24 0Z"
        banner = path(cloth, TERRACOTTA, INK, 1.4) + at(1, 46, star(19, GLEAM))
        banner += line("M-22 12H24M-23 84H20", GLAZE, 4, stroke_linecap="butt")
        banner += rect(-32, -3, 64, 6, BRONZE, INK, 1, rx=3)
        towers += at(side * 378, 0, tower + at(0, 46, banner))
    return body + shadowed(towers, 0, 5, 0.8)


def generate(_: Path) -> Iterator[tuple[str, str]]:
    rng = Random("scenery")
    for variant in range(4):
        stripe = ("#A8321F", "#2F4A6A", "#A8321F", "#8A6A20")[variant]
        pitched = at(0, 0, tent(stripe), (-12, 24, -66, -38)[variant], 1.7)
        yield f"scenery/tent_{variant}", sprite(196, 196, shadowed(pitched, 11, 2.4))
        yield f"scenery/masonry_{variant}", sprite(168, 168, masonry(rng))
        yield f"scenery/column_{variant}", sprite(120, 120, column(rng, 14 + variant * 13))
        yield f"scenery/fallen_column_{variant}", sprite(136, 136, fallen_column(rng))
    shade = blurred(rect(-70, -70, 140, 140, SHADOW, opacity=0.4), 3)
    yield "scenery/masonry_shade", sprite(168, 168, shade)
    yield "scenery/temple_floor", sprite(364, 252, temple_floor(rng))
    yield "scenery/campfire", sprite(124, 124, campfire(rng))
    yield "scenery/exit", sprite(880, 392, exit_gate(rng))
