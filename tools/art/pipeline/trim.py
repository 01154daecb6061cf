"""Finds the part of a rasterised picture that is not empty."""

import json
import struct
import zlib
from collections.abc import Iterator
from pathlib import Path
from typing import NamedTuple

from .raster import write_atomically

RGBA = 6  # the PNG colour type; an opaque picture is written without alpha


class Box(NamedTuple):
    """Pixels, from the upper left."""

    x: int
    y: int
    width: int
    height: int

    def scaled(self, factor: int) -> "Box":
        return Box(*(value * factor for value in self))


def content_box(png: Path) -> Box:
    """What is painted, and one clear pixel around it for the filtering to fade into."""
    memo = png.with_suffix(".box")
    if not memo.exists():
        write_atomically(memo, json.dumps(_measure(png.read_bytes())).encode())
    return Box(*json.loads(memo.read_bytes()))


def _measure(png: bytes) -> Box:
    width, height, _, colour_type = struct.unpack_from(">IIBB", png, 16)
    if colour_type != RGBA:
        return Box(0, 0, width, height)
    painted = [(y, row) for y, row in enumerate(_alpha_rows(png, width)) if any(row)]
    if not painted:
        return Box(0, 0, 1, 1)
    left = max(0, min(width - len(row.lstrip(b"\0")) for _, row in painted) - 1)
    right = min(width, max(len(row.rstrip(b"\0")) for _, row in painted) + 1)
    top = max(0, painted[0][0] - 1)
    bottom = min(height, painted[-1][0] + 2)
    return Box(left, top, right - left, bottom - top)


def _alpha_rows(png: bytes, width: int) -> Iterator[bytearray]:
    """PNG filters each channel by itself, so the colours need not be decoded."""
    data = zlib.decompress(b"".join(_image_chunks(png)))
    stride = 1 + 4 * width
    above = bytearray(width)
    for start in range(0, len(data), stride):
        row = bytearray(data[start + 4 : start + stride : 4])
        if data[start]:
            predict = _PREDICTORS[data[start]]
            left = corner = 0
            for x, up in enumerate(above):
                left = row[x] = (row[x] + predict(left, up, corner)) & 255
                corner = up
        yield row
        above = row


def _image_chunks(png: bytes) -> Iterator[bytes]:
    start = 8
    while start < len(png):
        length, kind = struct.unpack_from(">I4s", png, start)
        if kind == b"IDAT":
            yield png[start + 8 : start + 8 + length]
        start += length + 12


def _paeth(left: int, up: int, corner: int) -> int:
    from_left, from_up = abs(up - corner), abs(left - corner)
    from_corner = abs(left + up - 2 * corner)
    if from_left <= from_up and from_left <= from_corner:
        return left
    return up if from_up <= from_corner else corner


_PREDICTORS = {
    1: lambda left, up, corner: left,
    2: lambda left, up, corner: up,
    3: lambda left, up, corner: (left + up) // 2,
    4: _paeth,
}
