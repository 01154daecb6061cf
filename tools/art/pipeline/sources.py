"""Finds every picture, drawn or generated, and reads how it is to be used."""

import importlib
import pkgutil
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

import generators

ART_DIR = Path(__file__).resolve().parents[3] / "assets" / "art"
PIXELS_PER_WORLD_UNIT = 28


class ArtError(Exception):
    """A fault in a picture. The message begins with the picture's key."""


@dataclass(frozen=True)
class Picture:
    """One sprite's SVG. Lengths are in drawing units, from the upper left."""

    key: str
    svg: str
    width: float
    height: float
    unit: float | None
    pivot: tuple[float, ...]
    border: tuple[float, ...] | None

    @property
    def group(self) -> str:
        return self.key.split("/")[0]

    @property
    def pixels(self) -> tuple[int, int]:
        """The size at detail level 1."""
        scale = PIXELS_PER_WORLD_UNIT / self.unit if self.unit else 1
        return max(1, round(self.width * scale)), max(1, round(self.height * scale))


def parse(key: str, svg: str) -> Picture:
    try:
        root = ElementTree.fromstring(svg)
        box = _numbers(root, "viewBox", 4)
        if not box or box[:2] != (0, 0) or min(box[2:]) <= 0:
            raise ValueError('viewBox must be "0 0 width height"')
        unit = _numbers(root, "data-unit", 1)
        pivot = _numbers(root, "data-pivot", 2) or (box[2] / 2, box[3] / 2)
        border = _numbers(root, "data-border", 4)
    except (ElementTree.ParseError, ValueError) as error:
        raise ArtError(f"{key}: {error}") from None
    return Picture(key, svg, box[2], box[3], unit[0] if unit else None, pivot, border)


def collect(art_dir: Path = ART_DIR) -> list[Picture]:
    """All pictures, sorted by key."""
    modules = [module.name for module in pkgutil.iter_modules(generators.__path__)]
    with ProcessPoolExecutor() as pool:
        jobs = [pool.submit(_generated, name, art_dir) for name in modules if name[0] != "_"]
        found = _drawn(art_dir) + [picture for job in jobs for picture in job.result()]
    found.sort(key=lambda picture: picture.key)
    for first, second in zip(found, found[1:]):
        if first.key == second.key:
            raise ArtError(f"{first.key}: two pictures have this key")
    return found


def _drawn(art_dir: Path) -> list[Picture]:
    paths = (path.relative_to(art_dir) for path in art_dir.rglob("*.svg"))
    return [
        parse(path.with_suffix("").as_posix(), (art_dir / path).read_text(encoding="utf-8"))
        for path in paths
        if not any(part.startswith("_") for part in path.parts)
    ]


def _generated(module: str, art_dir: Path) -> list[Picture]:
    generator = importlib.import_module(f"generators.{module}")
    return [parse(key, svg) for key, svg in generator.generate(art_dir)]


def _numbers(root: ElementTree.Element, name: str, count: int) -> tuple[float, ...] | None:
    if name not in root.attrib:
        return None
    numbers = tuple(float(word) for word in root.attrib[name].replace(",", " ").split())
    if len(numbers) != count:
        raise ValueError(f"{name} needs {count} number(s)")
    return numbers
