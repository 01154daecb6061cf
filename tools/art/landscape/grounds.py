"""The tile sets that every ground has."""

from collections.abc import Iterator
from functools import partial

from . import materials
from .svg import sprite
from .tiles import SHADED, SIZE, Tile, tile_set


def common_tiles(group: str, climate: materials.Climate) -> Iterator[tuple[str, str]]:
    for mask in range(16):
        body = materials.turf(Tile(mask, 0, 0.3, 2 * SIZE), climate)
        yield f"{group}/turf_{mask}_0", sprite(2 * SIZE, 2 * SIZE, body)
    for name, paint, sway in (
        ("road", materials.road, 0.2),
        ("paving", materials.paving, 0.13),
        ("mud", materials.mud, 0.42),
        ("shallows", materials.shallows, 0.4),
        ("depths", materials.depths, 0.4),
        ("long_grass", materials.long_grass, 0.3),
        ("forest_floor", materials.forest_floor, 0.3),
    ):
        yield from tile_set(f"{group}/{name}", partial(paint, climate=climate), sway=sway)
    slope = partial(materials.hill, climate=climate)
    yield from tile_set(f"{group}/hill", slope, SHADED | {15: 1}, sway=0.2)
    yield from tile_set(f"{group}/shade", materials.shade, sway=0.15)
