"""Things that soldiers break: `props/<name>_<wear>`, from 0 (whole) to 2, and `<name>_broken`.

The game turns them freely, so their shadows fall evenly all round.
"""

from collections.abc import Iterator
from pathlib import Path
from random import Random

from landscape import nature
from landscape.svg import at, circle, gradient, line, outline, path, rect, shadowed, sprite
from palette import GLAZE, INK, TERRACOTTA, TERRACOTTA_LIGHT, mix

WOOD, WOOD_LIGHT, WOOD_DARK, CUT_WOOD, ROPE = "#A87840", "#CFA060", "#6E4820", "#F0D8A0", "#E8D4A0"
CLAY = gradient("clay", "#F2AE74", TERRACOTTA, "#7E3618")
BROKEN = 3


def plank(length: float, width: float, snapped: bool = False, colour: str = WOOD) -> str:
    """Along x, around the origin."""
    x, y = length / 2, width / 2
    end = [(x, -y), (x - 4, -y / 3), (x + 1, y / 4), (x - 3, y)] if snapped else [(x, -y), (x, y)]
    body = path(outline([(-x, -y), *end, (-x, y)]), colour, INK, 0.8)
    return body + line(f"M{2 - x} {-y / 3:.1f}H{x - 5}", mix(colour, CUT_WOOD, 0.4), 0.8)


def splinters(rng: Random, count: int, reach_x: float, reach_y: float, longest: float) -> str:
    body = ""
    for _ in range(count):
        x, y = rng.uniform(-reach_x, reach_x), rng.uniform(-reach_y, reach_y)
        colour = mix(WOOD_DARK, WOOD_LIGHT, rng.random())
        piece = plank(round(rng.uniform(0.4, 1) * longest), rng.uniform(2.5, 4.5), True, colour)
        body += at(x, y, piece, rng.uniform(0, 360))
    return body


def stake(bloody: bool) -> str:
    body = path("M-3 14V-11L0-23L3-11V14Z", "#8A5C30", INK, 0.9)
    body += path("M-2.6-11L0-21.5L2.6-11L0-9Z", "#9A2A1A" if bloody else CUT_WOOD)
    return body + line("M-1.1 12V-7", "#BE8E52", 1)


def stakes(rng: Random, wear: int) -> str:
    """Five units of crossed stakes lashed to a beam, their points to the front."""
    if wear == BROKEN:
        stumps = "".join(circle(x, 4, 2.6, CUT_WOOD, INK, 0.8) for x in range(-60, 61, 20))
        return stumps + at(-30, 6, plank(44, 5, True), 9) + splinters(rng, 9, 56, 9, 24)
    body = splinters(rng, wear * 2, 56, 12, 14)
    for i in range(12):
        x, lean = -58 + i // 2 * 23.3, (-26 if i % 2 else 26) + rng.uniform(-5, 5) * (1 + wear)
        if (i * 5 + 2) % 12 < wear * 3:
            body += at(x, 6, plank(18, 5.5, True, "#8A5C30"), lean - 90)
        else:
            body += at(x, 2, stake(wear > 0 and i % 3 == 0), lean, rng.uniform(0.95, 1.12))
    if wear < 2:
        body += at(0, 5, plank(138, 5))
    else:
        body += at(-34, 6, plank(68, 5, True), 3) + at(38, 7, plank(60, 5, True), 175)
    lashings = "".join(f"M{-60 + i * 23.3:.1f} 2l4 6m0-6l-4 6" for i in range(6))
    return body + line(lashings, ROPE, 1.2)


def fence(rng: Random, wear: int) -> str:
    """Five units of split rails between posts."""
    posts = (-66, -22, 22, 66)
    body = splinters(rng, 8 if wear == BROKEN else wear * 2, 54, 9, 30 if wear == BROKEN else 12)
    for i in range(0 if wear == BROKEN else 6):
        x, y = -44 + i // 2 * 44, 3 if i % 2 else -3
        colour = mix(WOOD, WOOD_LIGHT, rng.random())
        if (i * 5 + 3) % 6 < wear * 1.5:
            body += at(x - 8, y * 2, plank(28, 4.2, True, colour), y * 5)
        else:
            body += at(x, y, plank(48, 4.2, False, colour), rng.uniform(-2.5, 2.5))
    for x in posts:
        body += circle(x, 0, 4.6, WOOD_DARK, INK, 0.9) + circle(x, 0, 2.8, CUT_WOOD, WOOD, 0.7)
    return body


def crate(rng: Random, wear: int) -> str:
    if wear == BROKEN:
        straw = nature.blades(rng, 0, 0, 15, ("#8A7436", "#C8AE58", "#E8D488"))
        return straw + splinters(rng, 8, 11, 11, 24)
    body = rect(-15, -15, 30, 30, WOOD, INK, 1.1, rx=1)
    body += line("M-6-13V13M0-13V13M6-13V13", WOOD_DARK, 0.8)
    if wear > 0:
        body += path("M-6-11H0V-3L-2-5L-4-1L-6-4Z", GLAZE)
    if wear > 1:
        body += path("M0 11V2L3 4L6-1L8 3L11 0V11Z", GLAZE)
    body += at(0, 0, plank(31 - wear * 7, 5, wear > 0, WOOD_LIGHT), -45 + wear * 7)
    body += path("M-15-15H15V15H-15ZM-10.5-10.5V10.5H10.5V-10.5Z", "#C89858", INK, 0.8)
    body += line("M-12.5-12.5h.1M12.5-12.5h.1M-12.5 12.5h.1M12.5 12.5h.1", INK, 1.8)
    return body + (line("M-15 3l3 1l2-2M4-15l1 3l-2 2", INK, 0.9) if wear else "")


def amphora(rng: Random, wear: int) -> str:
    if wear == BROKEN:
        body = path(nature.scallop(rng, 1, 2, 11, 8, 0.3), "#4A1A22", opacity=0.55)
        for x, y in nature.ring(rng, 0, 0, 10, 8, 0.6):
            shard = outline(nature.ring(rng, x, y, rng.uniform(3, 6), rng.randint(3, 4), 0.3))
            body += path(shard, rng.choice(["url(#clay)"] * 3 + [GLAZE]), INK, 0.7)
        return CLAY + body
    handles = "M-2-10C-9-12-8-6-5.5-4" + ("M2-10C9-12 8-6 5.5-4" if wear < 2 else "")
    belly = "M-3.6-13H3.6L2.4-11V-7C10-4 7 6 1.5 12L2 14H-2L-1.5 12C-7 6-10-4-2.4-7V-11Z"
    body = line(handles, INK, 2.3) + line(handles, TERRACOTTA, 1.1)
    body += path(belly, "url(#clay)", INK, 0.8) + path("M-6.5-2H6.5L6 2.5H-6Z", GLAZE)
    body += line("M-4.5 .2H5", TERRACOTTA_LIGHT, 1.2, stroke_dasharray=".1 2.2")
    if wear > 0:
        body += line("M-2-7l2 3l-1 2M-4 4l3 1l1 3l2 1", INK, 0.6)
    if wear > 1:
        body += path("M1 3l4 0l-1 4l-2 1l-2-2Z", GLAZE, TERRACOTTA_LIGHT, 0.4)
    return CLAY + at(0, 0, body, scale=1.4)


def generate(_: Path) -> Iterator[tuple[str, str]]:
    sizes = {stakes: (154, 64), fence: (154, 56), crate: (56, 56), amphora: (52, 52)}
    for draw, size in sizes.items():
        for wear in range(BROKEN + 1):
            body = draw(Random(draw.__name__), wear)
            stage = "broken" if wear == BROKEN else wear
            shadow = shadowed(body, 0, 1 if wear == BROKEN else 2.2, 0.7)
            yield f"props/{draw.__name__}_{stage}", sprite(*size, shadow)
