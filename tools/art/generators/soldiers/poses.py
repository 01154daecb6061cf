"""Where each part of a soldier is in each pose.

All layers read this one table, which is why any kit lines up. The soldier stands on the origin and
faces up (negative y); there are `drawing.UNIT` units to a world unit, and turns are clockwise
degrees.
"""

from dataclasses import dataclass, replace
from typing import NamedTuple

Point = tuple[float, float]
Limb = tuple[Point, Point, Point]  # shoulder, elbow, hand; or hip, knee, ankle


class Spot(NamedTuple):
    x: float
    y: float
    turn: float = 0


@dataclass(frozen=True)
class Pose:
    body: Spot
    head: Spot
    shield: Spot
    left_arm: Limb
    right_arm: Limb
    legs: tuple[Limb, Limb]
    weapon_turn: float = 0
    levelled: float = 1  # 1: the weapon is at full reach; less: its point is raised
    shield_flat: bool = False  # over the head or on the ground, so that its whole face shows
    lying: bool = False
    dropped_weapon: Spot | None = None  # the weapon's middle, once the hand has let it go

    @property
    def dead(self) -> bool:
        return self.dropped_weapon is not None


_STANDING = (((-3.5, 1), (-4, -2), (-4.6, -5.5)), ((3.5, 1), (4, -2), (4.6, -5.5)))
_STRIDING = (((-3.5, 1), (-3.8, 7), (-3.8, 13)), ((3.5, 0), (3.8, -6), (3.8, -11)))
_BRACED = (((-3.5, 0), (-4.5, -4), (-4.5, -7)), ((3.5, 1), (4.6, 6), (5.6, 10.5)))
_STEPPING = (((-3.5, 1), (-4, 7), (-4, 13.5)), ((3.5, 0), (4.4, -6), (4.4, -12)))

_RANKS = Pose(
    body=Spot(0, 0),
    head=Spot(0, -0.3),
    shield=Spot(-7.5, -7.5, -38),
    left_arm=((-8.5, 0), (-11.5, -2), (-8, -7)),
    right_arm=((8.5, 0), (12, 0), (11, -6)),
    legs=_STANDING,
    weapon_turn=7,
    levelled=0.3,
)
_PHALANX = Pose(
    body=Spot(0, 0.5, 10),
    head=Spot(0, 0),
    shield=Spot(-1.5, -10.5, -3),
    left_arm=((-8.3, -1), (-9.5, -6), (-3, -9.5)),
    right_arm=((8.3, 2), (12, 1), (10, -8)),
    legs=_BRACED,
)
_SHIELDS = Pose(
    body=Spot(0, 2),
    head=Spot(0, 2),
    shield=Spot(-1, -2.5),
    left_arm=((-8.5, 2), (-10, -4), (-3, -6)),
    right_arm=((8.5, 2), (12.5, 2), (12.5, -4)),
    legs=_BRACED,
    weapon_turn=2,
    levelled=0.4,
    shield_flat=True,
)

POSES = {
    "rnk_idle": _RANKS,
    "rnk_run": replace(
        _RANKS,
        body=Spot(0, 0, 9),
        head=Spot(0, -1.2),
        shield=Spot(-7.5, -8.5, -32),
        left_arm=((-8.4, -1.3), (-11, -4), (-7, -8.5)),
        right_arm=((8.4, 1.3), (12, 4), (11.5, -2.5)),
        legs=_STRIDING,
        weapon_turn=3,
        levelled=0.5,
    ),
    "rnk_fight": Pose(
        body=Spot(0, -1, -22),
        head=Spot(0, -2, -6),
        shield=Spot(-8.5, -7.5, -42),
        left_arm=((-8, 2), (-12, -1), (-9, -6)),
        right_arm=((8, -4), (10, -10), (8, -16)),
        legs=(((-3.5, 1), (-4.5, 7), (-6, 12)), ((3.5, -1), (3.5, -7), (3, -10))),
        weapon_turn=-5,
    ),
    "phx_idle": _PHALANX,
    "phx_run": replace(_PHALANX, body=Spot(0, 0, 4), head=Spot(0, -0.6), legs=_STEPPING),
    "shl_idle": _SHIELDS,
    "shl_run": replace(_SHIELDS, shield=Spot(-1, -3.5, 3), legs=_STEPPING),
    "death_1": Pose(
        body=Spot(0, 0, -4),
        head=Spot(-1, -12.5, -14),
        shield=Spot(-17, 7, 24),
        left_arm=((-6.5, -6), (-12, -1), (-15, 5)),
        right_arm=((6, -7), (12.5, -9), (14, -16)),
        legs=(((-2.5, 6), (-4.5, 13), (-4.5, 19.5)), ((3.5, 6), (7.5, 12), (9, 18.5))),
        shield_flat=True,
        lying=True,
        dropped_weapon=Spot(20, -2, 12),
    ),
    "death_2": Pose(
        body=Spot(0, 0, 24),
        head=Spot(6, -11, 52),
        shield=Spot(-14, -12, -58),
        left_arm=((-3, -8.5), (-9, -10), (-12, -15)),
        right_arm=((8, -3.5), (11, 3), (16.5, 5)),
        legs=(((-5, 4.5), (-9, 11), (-14, 15)), ((0, 7), (3.5, 13), (-1.5, 18))),
        shield_flat=True,
        lying=True,
        dropped_weapon=Spot(17, 11, -152),
    ),
    "fallen": Pose(
        body=Spot(0, 1, 174),
        head=Spot(1, 12.5, 180),
        shield=Spot(-14, 1, -76),
        left_arm=((-6, 8), (-12, 7), (-14, 1)),
        right_arm=((7, 7), (13, 6), (14, -1)),
        legs=(((-3.5, -5), (-7.5, -11), (-5, -16)), ((2.5, -5), (5, -12), (7, -17))),
        weapon_turn=22,
        levelled=0.4,
        lying=True,
    ),
}
