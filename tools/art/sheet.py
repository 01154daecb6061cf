#!/usr/bin/env python3
"""Makes a contact sheet, for example: sheet.py /tmp/sheet.png items 'soldier/*/rnk_idle'"""

import argparse
import shutil
import sys
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatch
from pathlib import Path

import palette
from pipeline.raster import rasterise
from pipeline.sources import ArtError, Picture, collect

GAP = 8
LABEL_HEIGHT = 14
LETTER_WIDTH = 6


def contact_sheet(pictures: list[Picture], zoom: float, width: int, background: str) -> Path:
    def cell(picture: Picture) -> tuple[Path, int, int]:
        scale = min(zoom, (width - 2 * GAP) / picture.pixels[0])
        size = [max(1, round(side * scale)) for side in picture.pixels]
        return rasterise(picture.key, picture.svg, *size), *size

    with ThreadPoolExecutor(4) as pool:
        cells = list(pool.map(cell, pictures))

    body = []
    x = y = bottom = GAP
    for picture, (png, png_width, png_height) in zip(pictures, cells):
        label = picture.key.partition("/")[2]
        room = max(png_width, round(len(label) * LETTER_WIDTH))
        if x + room > width:
            x, y = GAP, bottom
        body.append(
            f'<image href="{png.name}" x="{x}" y="{y}" width="{png_width}" height="{png_height}"/>'
            f'<text x="{x}" y="{y + png_height + LABEL_HEIGHT - 3}">{label}</text>'
        )
        x += room + GAP
        bottom = max(bottom, y + png_height + LABEL_HEIGHT + GAP)
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {bottom}" fill="#FFF" '
        f'font-family="sans-serif" font-size="10">'
        f'<rect width="100%" height="100%" fill="{background}"/>{"".join(body)}</svg>'
    )
    return rasterise("the sheet", svg, width, bottom)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", metavar="OUT.png", type=Path)
    parser.add_argument("patterns", metavar="KEY", nargs="+", help="a key, a group or a wildcard")
    parser.add_argument("--zoom", type=float, default=2, help="1 is the size at 1280 by 720")
    parser.add_argument("--width", type=int, default=1600)
    parser.add_argument("--background", default=palette.MUD)
    options = parser.parse_args()
    patterns = options.patterns + [f"{pattern}/*" for pattern in options.patterns]
    try:
        pictures = [each for each in collect() if any(fnmatch(each.key, p) for p in patterns)]
        if not pictures:
            sys.exit("art: no picture has such a key")
        sheet = contact_sheet(pictures, options.zoom, options.width, options.background)
    except ArtError as error:
        sys.exit(f"art: {error}")
    shutil.copyfile(sheet, options.out)


if __name__ == "__main__":
    main()
