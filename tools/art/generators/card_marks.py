"""Marks of the minimap at the size of a training card's picture: `icons/minimap_<name>`.

A card that asks for a press on a mark shows that very drawing, which the minimap draws a few
pixels across: enlarged from those pixels it would be a blur, so the card has its own copy, drawn
in canvas units. The game tints it as the minimap does.
"""

import re
from collections.abc import Iterable
from pathlib import Path

MARKS = ("dot",)
# The largest figure on a card's disc, in canvas units.
CARD_FIGURE = 112


def generate(art_dir: Path) -> Iterable[tuple[str, str]]:
    for name in MARKS:
        svg = (art_dir / "markers" / f"minimap_{name}.svg").read_text(encoding="utf-8")
        yield f"icons/minimap_{name}", enlarged(svg, CARD_FIGURE)


def enlarged(svg: str, side: float) -> str:
    """An interface picture of a world one: the same drawing, `side` canvas units high."""
    root = re.search(r"<svg\b[^>]*>", svg)
    box = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', root.group(0)) if root else None
    if not box:
        raise ValueError("a mark needs a viewBox")
    width, height = float(box.group(1)), float(box.group(2))
    scale = side / height
    head = re.sub(r'\s+data-unit="[^"]*"', "", root.group(0))
    head = head.replace(box.group(0), f'viewBox="0 0 {width * scale:g} {side:g}"')
    body = svg[root.end() : svg.rindex("</svg>")]
    return f'{head}<g transform="scale({scale:g})">{body}</g></svg>'
