#!/usr/bin/env python3
"""Rasterises every picture, packs the atlas pages into OUT and writes OUT/atlas.json."""

import argparse
import hashlib
import json
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from pipeline import atlas
from pipeline.raster import write_atomically
from pipeline.sources import ART_DIR, ArtError, collect


def fingerprint(art_dir: Path) -> bytes:
    """Changes when any drawing or any of these tools does."""
    digest = hashlib.sha256()
    for folder, pattern in ((art_dir, "*"), (Path(__file__).parent, "*.py")):
        for path in sorted(folder.rglob(pattern)):
            if path.is_file():
                digest.update(bytes(path.relative_to(folder)) + b"\0" + path.read_bytes())
    return digest.hexdigest().encode()


def build(art_dir: Path, out: Path) -> None:
    index_file, stamp = out / "atlas.json", out / ".inputs"
    inputs = fingerprint(art_dir)
    if index_file.exists() and stamp.exists() and stamp.read_bytes() == inputs:
        index_file.touch()
        return

    pictures = collect(art_dir)
    with ProcessPoolExecutor() as pool:
        index, pages = atlas.build(pictures, pool)

    stamp.unlink(missing_ok=True)
    for name, png in pages.items():
        write_atomically(out / name, png.read_bytes())
    for page in out.glob("*.[0-9]*.png"):
        if page.name not in pages:
            page.unlink()
    write_atomically(index_file, json.dumps(index, separators=(",", ":")).encode())
    write_atomically(stamp, inputs)
    print(f"art: {len(pictures)} sprites on {len(pages)} pages")


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", metavar="OUT", type=Path)
    parser.add_argument("--art", type=Path, default=ART_DIR, help="the folder of drawings")
    options = parser.parse_args()
    try:
        build(options.art, options.out)
    except ArtError as error:
        sys.exit(f"art: {error}")


if __name__ == "__main__":
    main()
