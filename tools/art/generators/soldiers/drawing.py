"""Source drawings as sets of named parts, and sprites put together from those parts."""

import re
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

import palette

# Drawing units in a world unit, for all that is seen in battle. A man is drawn a little wider than
# his place in the ranks, as he is seen at the default zoom: any narrower and his kit does not read.
UNIT = 22
OUTLINE = 0.65  # in those units
SHARED = ("materials", "effects", "common")

_REFERENCE = re.compile(r'(?:href="|url\()#(\w+)')


@dataclass(frozen=True)
class Drawing:
    """The elements of one file that have an id, with those of the shared files."""

    parts: dict[str, str]
    attributes: dict[str, str]

    def __contains__(self, part: str) -> bool:
        return part in self.parts

    def number(self, name: str) -> float:
        return float(self.attributes[f"data-{name}"])

    def numbers(self, name: str) -> list[float]:
        return [float(word) for word in self.attributes[f"data-{name}"].split()]

    def svg(self, root_attributes: str, body: str) -> str:
        """A whole picture, which carries only the parts that `body` needs."""
        needed = list(dict.fromkeys(_REFERENCE.findall(body)))
        for name in needed:  # grows as parts ask for further parts
            for other in _REFERENCE.findall(self.parts[name]):
                if other not in needed:
                    needed.append(other)
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" {root_attributes} stroke="{palette.INK}" '
            'stroke-linejoin="round" stroke-linecap="round">'
            f'<defs>{"".join(self.parts[name] for name in needed)}</defs>{body}</svg>'
        )

    def world_sprite(self, body: str, effect: str = "", radius: int = 42) -> str:
        """A square picture that has the origin of `body` in its centre."""
        side = 2 * radius
        body = f'<g transform="translate({radius} {radius})" stroke-width="{OUTLINE}">{body}</g>'
        if effect:
            body = f'<g filter="url(#{effect})">{body}</g>'
        return self.svg(f'viewBox="0 0 {side} {side}" data-unit="{UNIT}"', body)


def load_drawings(folder: Path) -> dict[str, Drawing]:
    files = {path.stem: _read(path) for path in sorted(folder.glob("*.svg"))}
    shared = {}
    for name in SHARED:
        shared |= files[name].parts
    return {name: Drawing(shared | file.parts, file.attributes) for name, file in files.items()}


def use(part: str) -> str:
    return f'<use href="#{part}"/>'


def place(body: str, x: float = 0, y: float = 0, turn: float = 0) -> str:
    """Turns `body` clockwise, then moves it."""
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.1f})">{body}</g>'


def stretched(body: str, across: float, along: float) -> str:
    return f'<g transform="scale({across:.3f} {along:.3f})">{body}</g>'


def shrunk(part: str, scale: float, centre: tuple[float, float] = (50, 50)) -> str:
    """A part that was drawn at icon size, at battle size, with the outline of battle size."""
    return (
        f'<use href="#{part}" stroke-width="{OUTLINE / scale:.2f}" '
        f'transform="scale({scale:.3f}) translate({-centre[0]} {-centre[1]})"/>'
    )


def _read(path: Path) -> Drawing:
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise ValueError(f"{path.name}: {error}") from None
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    parts = {
        element.attrib["id"]: ElementTree.tostring(element, encoding="unicode").strip()
        for element in root.iterfind(".//*[@id]")
    }
    return Drawing(parts, root.attrib)
