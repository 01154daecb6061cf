"""The grassland: sunny turf, clear water and pale cliffs."""

from collections.abc import Iterator
from pathlib import Path

import palette
from landscape import materials, nature, scatter
from landscape.grounds import common_tiles
from landscape.tiles import SHADED, tile_set

CLIMATE = materials.Climate(
    turf=(palette.GRASS_SHADE, palette.GRASS, palette.GRASS_SUNLIT),
    blades=("#55702F", "#E0DC92"),
    long_grass=("#5E6C2C", "#8E9440", "#C4B85C", "#EADC8C"),
    track=("#9A7A48", "#B99A62", palette.ROAD, "#EAD4A0"),
    mud=("#4A3C26", "#685638", "#86724A", "#A49062"),
    puddle="#7C9284",
    paving=("#9E9470", "#BAAE90", "#D8CCAC"),
    bank=("#5F7F3E", "#A8945E", "#D6C38C"),
    shallows=(palette.WATER, "#69A698", "#A5C9A4"),
    depths=("#245562", "#346F78"),
    weed=None,
    leaf_litter=("#3E4A26", "#586434", "#A89650"),
)


def generate(_: Path) -> Iterator[tuple[str, str]]:
    yield from common_tiles("grassland", CLIMATE)
    yield from tile_set("grassland/wall", materials.cliff, SHADED, sway=0.2, overhang=28)
    # Its boulders are lit by the sun, so the fill is not turned either.
    yield from tile_set(
        "grassland/wall_fill", materials.plateau, SHADED | {15: 4}, sway=0.2, overhang=20
    )
    crowns = (nature.OAK, nature.PINE, nature.OAK, nature.OLIVE)
    petals = ("#FFF6DC", "#F4D65A", "#C9502E", "#B49AD0")
    yield from scatter.sprites("grassland", crowns, petals, CLIMATE)
