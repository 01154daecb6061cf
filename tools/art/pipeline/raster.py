"""Runs rsvg-convert, and keeps each result in a cache under the hash of what was asked."""

import hashlib
import os
import subprocess
import tempfile
from pathlib import Path

from .sources import ArtError, Picture

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache").resolve() / "lochos/art"


def write_atomically(path: Path, data: bytes) -> None:
    """Readers, and other runs that write the same file, never see a part of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, suffix=".tmp", delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


def render(picture: Picture, level: int) -> Path:
    """The picture as a PNG, `level` times its size at detail level 1."""
    width, height = picture.pixels
    return rasterise(picture.key, picture.svg, width * level, height * level)


def rasterise(name: str, svg: str, width: int, height: int) -> Path:
    """The SVG as a PNG in the cache. It may show other cached PNGs, by their bare file names."""
    digest = hashlib.sha256(f"{width}x{height} {svg}".encode()).hexdigest()[:32]
    result = CACHE / f"{digest}.png"
    if result.exists():
        return result
    CACHE.mkdir(parents=True, exist_ok=True)
    # rsvg-convert only loads images that lie beside its input.
    with tempfile.NamedTemporaryFile(dir=CACHE, suffix=".svg") as source:
        source.write(svg.encode())
        source.flush()
        run = subprocess.run(
            ["rsvg-convert", f"--width={width}", f"--height={height}", source.name],
            capture_output=True,
            check=False,
            env={**os.environ, "RAYON_NUM_THREADS": "1"},  # we already run one for each core
        )
    if run.returncode != 0:
        raise ArtError(f"{name}: {run.stderr.decode(errors='replace').strip()}")
    write_atomically(result, run.stdout)
    return result
