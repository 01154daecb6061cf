"""Packs rasterised pictures on atlas pages."""

from collections.abc import Iterable
from dataclasses import dataclass, field
from pathlib import Path
from typing import NamedTuple

from .raster import rasterise
from .trim import Box

PAGE_SIDE = 2048


class Frame(NamedTuple):
    """The part `crop` of a cached PNG whose whole size is `size`."""

    png: Path
    size: tuple[int, int]
    crop: Box


@dataclass
class Page:
    """Frames on shelves, each with a rim of one pixel that repeats its edge."""

    places: dict[Frame, Box] = field(default_factory=dict)
    shelves: list[Box] = field(default_factory=list)  # the room that is left on each
    width: int = 0
    height: int = 0

    def add(self, frame: Frame) -> bool:
        """Finds room for the frame, or says that there is none."""
        width, height = frame.crop.width + 2, frame.crop.height + 2
        fitting = [room for room in self.shelves if width <= room.width and height <= room.height]
        if fitting:
            room = min(fitting, key=lambda room: room.height)
            self.shelves.remove(room)
        elif self.height + height <= PAGE_SIDE:
            room = Box(0, self.height, PAGE_SIDE, height)
            self.height += height
        else:
            return False
        self.shelves.append(Box(room.x + width, room.y, room.width - width, room.height))
        self.width = max(self.width, room.x + width)
        self.places[frame] = Box(room.x + 1, room.y + 1, width - 2, height - 2)
        return True

    def render(self, name: str) -> Path:
        body = "".join(_with_rim(frame, place) for frame, place in self.places.items())
        svg = (
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {self.width} {self.height}">'
            f"{body}</svg>"
        )
        return rasterise(name, svg, self.width, self.height)


def pack(frames: Iterable[Frame]) -> list[Page]:
    """Equal frames share one place."""
    pages: list[Page] = []
    for frame in sorted(dict.fromkeys(frames), key=lambda frame: -frame.crop.height):
        if not any(page.add(frame) for page in pages):
            pages.append(Page())
            pages[-1].add(frame)
    return pages


def _with_rim(frame: Frame, place: Box) -> str:
    crop = frame.crop
    image = f'<image href="{frame.png.name}" width="{frame.size[0]}" height="{frame.size[1]}"/>'
    return "".join(
        f'<svg x="{x}" y="{y}" width="{width}" height="{height}" '
        f'viewBox="{from_x} {from_y} {width} {height}">{image}</svg>'
        for from_x, x, width in _spans(crop.x, place.x, crop.width, frame.size[0])
        for from_y, y, height in _spans(crop.y, place.y, crop.height, frame.size[1])
    )


def _spans(source: int, target: int, length: int, whole: int) -> list[tuple[int, int, int]]:
    """(from, to, length) of the copies along one axis. A trimmed edge is clear and needs no rim."""
    spans = [(source, target, length)]
    if source == 0:
        spans.append((0, target - 1, 1))
    if source + length == whole:
        spans.append((whole - 1, target + length, 1))
    return spans
