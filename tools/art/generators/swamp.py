"""The swamp: sodden moss, black water and thorn thickets."""

from collections.abc import Iterator
from pathlib import Path

from landscape import materials, nature, scatter
from landscape.grounds import common_tiles
from landscape.tiles import SHADED, tile_set

CLIMATE = materials.Climate(
    turf=("#4A6246", "#6C7C50", "#989C5E"),
    blades=("#34482E", "#AEB47A"),
    long_grass=("#34482C", "#52683A", "#7E8C4A", "#ABA866"),
    track=("#625A3E", "#7A704E", "#8E8462", "#ACA47E"),
    mud=("#26241A", "#3E3A28", "#565036", "#706A48"),
    puddle="#587668",
    paving=("#60684A", "#828672", "#9EA088"),
    bank=("#3A4C36", "#484630", "#666240"),
    shallows=("#3A5A52", "#527466", "#7A8C68"),
    depths=("#162A2E", "#25403F"),
    weed="#8CA04C",
    leaf_litter=("#252E20", "#3A442C", "#857A48"),
)


def generate(_: Path) -> Iterator[tuple[str, str]]:
    yield from common_tiles("swamp", CLIMATE)
    yield from tile_set("swamp/wall", materials.thicket, SHADED | {15: 4}, sway=0.2, overhang=28)
    yield from tile_set("swamp/wall_fill", materials.undergrowth, sway=0.2)
    crowns = (nature.ALDER, nature.WILLOW, nature.ALDER, nature.WILLOW)
    petals = ("#E8ECDC", "#D8C050", "#B4623A", "#9A86C4")
    yield from scatter.sprites("swamp", crowns, petals, CLIMATE)
