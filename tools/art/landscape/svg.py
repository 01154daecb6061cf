"""SVG elements as strings, and the sun that lights them."""

from collections.abc import Iterable

import palette

Point = tuple[float, float]

UNIT = 28  # drawing units in a world unit
SUN = (-0.66, -0.75)  # towards the sun; y points down


def points(line: Iterable[Point]) -> str:
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in line)


def outline(line: Iterable[Point]) -> str:
    return f"M{points(line)}Z"


def element(tag: str, fill: str, stroke: str | None, width: float, /, **attributes) -> str:
    if stroke:
        attributes |= {"stroke": stroke, "stroke_width": width}
    text = "".join(
        f' {name.replace("_", "-")}="{round(value, 2) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
    )
    return f'<{tag} fill="{fill}"{text}/>'


def path(d: str, fill: str = "none", stroke: str | None = None, width: float = 1, **more) -> str:
    return element("path", fill, stroke, width, d=d, **more) if d else ""


def line(d: str, colour: str, width: float, **more) -> str:
    return path(d, "none", colour, width, **more)


def circle(x, y, r, fill="none", stroke=None, width=1.0, **more) -> str:
    return element("circle", fill, stroke, width, cx=x, cy=y, r=r, **more)


def rect(x, y, w, h, fill="none", stroke=None, line_width=1.0, **more) -> str:
    return element("rect", fill, stroke, line_width, x=x, y=y, width=w, height=h, **more)


def at(x: float, y: float, body: str, turn: float = 0, scale: float = 1) -> str:
    move = f"translate({x:.1f} {y:.1f}) rotate({turn:.0f}) scale({scale:.2f})"
    return f'<g transform="{move}">{body}</g>'


def _filter(name: str, body: str) -> str:
    return (
        f'<filter id="{name}" filterUnits="userSpaceOnUse" x="-400" y="-400" width="800" '
        f'height="800" color-interpolation-filters="sRGB">{body}</filter>'
    )


def shadowed(body: str, reach: float, blur: float, opacity: float = 0.45) -> str:
    """The body over the shadow that it casts. A reach of 0 suits things that the game turns."""
    name = f"shadow-{reach:.1f}-{blur:.1f}"
    effect = _filter(
        name,
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur:.1f}"/>'
        f'<feOffset dx="{-SUN[0] * reach:.1f}" dy="{-SUN[1] * reach:.1f}" result="shape"/>'
        f'<feFlood flood-color="{palette.SHADOW}" flood-opacity="{opacity}"/>'
        '<feComposite in2="shape" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>',
    )
    return f'{effect}<g filter="url(#{name})">{body}</g>'


def blurred(body: str, blur: float) -> str:
    effect = _filter(f"blur-{blur}", f'<feGaussianBlur stdDeviation="{blur}"/>')
    return f'{effect}<g filter="url(#blur-{blur})">{body}</g>'


def grain(shape: str, seed: int, opacity: float) -> str:
    """A fine dark speckle inside the path `shape`: too fine to show where two tiles meet."""
    effect = _filter(
        "grain",
        f'<feTurbulence type="fractalNoise" baseFrequency=".3" numOctaves="2" seed="{seed}"/>'
        '<feColorMatrix values="0 0 0 0 .22 0 0 0 0 .24 0 0 0 0 .12 2.4 0 0 0 -1.15"/>'
        '<feComposite in2="SourceAlpha" operator="in"/>',
    )
    return effect + path(shape, "#000", filter="url(#grain)", opacity=opacity)


def gradient(name: str, *colours: str) -> str:
    """A rounded thing's shading, lightest towards the sun."""
    last = len(colours) - 1
    stops = "".join(f'<stop offset="{i / last}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return f'<radialGradient id="{name}" cx=".36" cy=".3" r=".8">{stops}</radialGradient>'


def sprite(width: float, height: float, body: str) -> str:
    """A whole picture whose body is drawn around (0, 0), its pivot."""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" '
        f'data-unit="{UNIT}" stroke-linejoin="round" stroke-linecap="round">'
        f"{at(width / 2, height / 2, body)}</svg>"
    )
