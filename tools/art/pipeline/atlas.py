"""Turns pictures into atlas pages and the index that describes them."""

from collections import defaultdict
from concurrent.futures import Executor
from pathlib import Path

from .pages import PAGE_SIDE, Frame, Page, pack
from .raster import rasterise, render
from .sources import Picture
from .trim import Box, content_box

LEVELS = (1, 2, 3)
LARGEST_SIDE = 4096
LARGEST_PACKED_AREA = 400 * 400  # at level 1


def build(pictures: list[Picture], pool: Executor) -> tuple[dict, dict[str, Path]]:
    """The index, and the cached PNG of each page by the page's name."""
    large = [picture for picture in pictures if _is_large(picture)]
    small = [picture for picture in pictures if not _is_large(picture)]
    sprites = {}
    jobs = {}

    for picture in large:
        sprite = sprites[picture.key] = _describe(picture, Box(0, 0, *picture.pixels))
        for level in LEVELS:
            scale = min(level, LARGEST_SIDE / max(picture.pixels))
            size = [max(1, round(side * scale)) for side in picture.pixels]
            name = f"{picture.key.replace('/', '.')}.{level}.png"
            jobs[name] = pool.submit(rasterise, picture.key, picture.svg, *size)
            sprite["frames"].append({"page": name, "rect": [0, 0, *size]})

    batches: dict[tuple[int, str], dict[str, Frame]] = defaultdict(dict)
    for picture, frames in zip(small, pool.map(_frames, small, chunksize=4)):
        sprites[picture.key] = _describe(picture, frames[0].crop)
        for level, frame in zip(LEVELS, frames):
            batches[level, picture.group][picture.key] = frame

    for (level, group), frames in sorted(batches.items()):
        placed = {}
        for number, page in enumerate(pack(frames.values())):
            name = f"{group}.{level}.{number}.png"
            jobs[name] = pool.submit(Page.render, page, name)
            placed |= {frame: {"page": name, "rect": at} for frame, at in page.places.items()}
        for key, frame in frames.items():
            sprites[key]["frames"].append(placed[frame])

    index = {"levels": LEVELS, "sprites": dict(sorted(sprites.items()))}
    return index, {name: job.result() for name, job in jobs.items()}


def _is_large(picture: Picture) -> bool:
    width, height = picture.pixels
    return width * height > LARGEST_PACKED_AREA or max(width, height) * LEVELS[-1] + 2 > PAGE_SIDE


def _frames(picture: Picture) -> list[Frame]:
    """One for each level. All are cut on level 1's pixel grid, so they show the same part."""
    width, height = picture.pixels
    crop = Box(0, 0, width, height) if picture.border else content_box(render(picture, 1))
    return [
        Frame(render(picture, level), (width * level, height * level), crop.scaled(level))
        for level in LEVELS
    ]


def _describe(picture: Picture, crop: Box) -> dict:
    unit = picture.unit or 1
    width, height = picture.pixels
    left, right = crop.x / width, (crop.x + crop.width) / width
    top, bottom = crop.y / height, (crop.y + crop.height) / height
    fields = {
        "size": (picture.width / unit, picture.height / unit),
        "pivot": (picture.pivot[0] / picture.width, 1 - picture.pivot[1] / picture.height),
        "content": (left, 1 - bottom, right, 1 - top),
    }
    if picture.border:
        left, top, right, bottom = (edge / unit for edge in picture.border)
        fields["border"] = (left, bottom, right, top)
    rounded = {name: [round(value, 6) for value in values] for name, values in fields.items()}
    return rounded | {"frames": []}
