"""Things that nobody holds: in an inventory cell, on the ground, or in the air."""

from . import weapons
from .drawing import Drawing, place, shrunk, use

ICON_SIZE = 96
ICON_OUTLINE = 1.8
DROPPED_SCALES = {"helmet": 0.24, "body": 0.26}
MONEY_SCALE = 0.24


def icon(drawing: Drawing, part: str) -> str:
    picture = f'<g transform="translate(1.5 1) scale(.92)">{use(part)}</g>'
    return drawing.svg(
        f'viewBox="0 0 {ICON_SIZE} {ICON_SIZE}"',
        f'<g filter="url(#lifted)" stroke-width="{ICON_OUTLINE}">{picture}</g>',
    )


def dropped_equipment(piece: Drawing, slot: str) -> str:
    if slot == "weapon":
        return piece.world_sprite(place(weapons.lying(piece), turn=40), "glinting", radius=56)
    scale = piece.number("scale") * 0.85 if slot == "shield" else DROPPED_SCALES[slot]
    return piece.world_sprite(place(shrunk("face", scale), turn=-14), "glinting", radius=21)


def dropped_money(money: Drawing, part: str) -> str:
    return money.world_sprite(shrunk(part, MONEY_SCALE), "glinting", radius=21)


def missile(missiles: Drawing, part: str) -> str:
    return missiles.world_sprite(use(part), "layered", radius=35)
