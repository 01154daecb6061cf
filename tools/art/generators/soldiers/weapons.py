"""Weapons at battle size, pointing up, with the grip on the origin."""

import palette

from .drawing import UNIT, Drawing, place, shrunk, stretched

BLADE_GRIP = 16  # how far ahead of the soldier's centre a thrusting hand is
BLADE_SLIMMING = 0.8  # an icon's blade is too broad for a hand
POLE_SCALE = 0.32  # of the point and the butt
POLE_BEHIND_GRIP = 0.16  # of the reach


def is_pole(weapon: Drawing) -> bool:
    return "point" in weapon


def reach(weapon: Drawing) -> float:
    """From the soldier's centre to the tip of the levelled weapon."""
    return weapon.number("reach") * UNIT


def held(weapon: Drawing, grip_ahead: float, levelled: float) -> str:
    """In a hand that is `grip_ahead` of the soldier's centre. A raised weapon looks shorter."""
    if not is_pole(weapon):
        return stretched(_blade(weapon), 1, 0.62 + 0.38 * levelled)
    share = 0.2 + 0.8 * levelled
    behind = reach(weapon) * POLE_BEHIND_GRIP
    return _pole(weapon, (reach(weapon) - grip_ahead) * share, behind * share)


def lying(weapon: Drawing) -> str:
    """On the ground, with its middle on the origin; a little short, to keep the field readable."""
    if not is_pole(weapon):
        return place(_blade(weapon), y=0.4 * (reach(weapon) - BLADE_GRIP))
    return _pole(weapon, 0.4 * reach(weapon), 0.33 * reach(weapon))


def _blade(weapon: Drawing) -> str:
    scale = (reach(weapon) - BLADE_GRIP) / weapon.number("tip")
    return stretched(shrunk("whole", scale, (0, 0)), BLADE_SLIMMING, 1)


def _pole(weapon: Drawing, ahead: float, behind: float) -> str:
    socket = weapon.number("tip") * POLE_SCALE - ahead
    shaft = f'<path d="M0 {socket:.2f}V{behind:.2f}" stroke-linecap="butt"'
    return (
        f'{shaft} stroke="{palette.INK}" stroke-width="2.4"/>'
        f'{shaft} stroke="{weapon.attributes["data-shaft"]}" stroke-width="1.35"/>'
        + place(shrunk("point", POLE_SCALE, (0, 0)), y=socket)
        + place(shrunk("butt", POLE_SCALE * 0.85, (0, 0)), y=behind)
    )
