"""The six layers of a soldier, each as a whole picture in one pose."""

import math

import palette

from . import weapons
from .drawing import OUTLINE, Drawing, place, shrunk, stretched, use
from .poses import Limb, Point, Pose

SKIN = "#D99C68"
SKIN_LIT = "#F2C290"
SLEEVE = "#B89A68"
LEATHER = "#6B3F1E"
WRIST_GUARDS = {"sword": LEATHER, "spear": palette.BRONZE, "pike": palette.PAPER}

STANDING_HEAD_SCALE = 1.08
LYING_BODY_SCALE = 0.25
LYING_HEAD_SCALE = 0.2
HEAD_CENTRE = (50, 52)  # in a helmet's side view
PIKE_HAND_SPACING = 6


def helmet(piece: Drawing, pose: Pose, traced: bool = False) -> str:
    if not pose.lying:
        top = stretched(use("top"), STANDING_HEAD_SCALE, STANDING_HEAD_SCALE)
        return piece.world_sprite(place(top, *pose.head), "traced" if traced else "raised")
    head = "".join(shrunk(part, LYING_HEAD_SCALE, HEAD_CENTRE) for part in ("head", "face"))
    return _sprite(piece, pose, place(head if pose.dead else head + use("daze"), *pose.head))


def body(piece: Drawing, pose: Pose, traced: bool = False) -> str:
    if not pose.lying:
        return _sprite(piece, pose, place(use("top"), *pose.body), traced)
    return _sprite(piece, pose, place(shrunk("face", LYING_BODY_SCALE), *pose.body))


def shield(piece: Drawing, pose: Pose, traced: bool = False) -> str:
    if "face" not in piece:
        return piece.world_sprite("", radius=1)
    scale = piece.number("scale") * (0.85 if pose.lying else 1)
    face = shrunk("face", scale)
    if not pose.shield_flat:
        face = stretched(face, *piece.numbers("held"))
    return _sprite(piece, pose, place(face, *pose.shield), traced)


def weapon(piece: Drawing, pose: Pose) -> str:
    if pose.dropped_weapon:
        picture = place(weapons.lying(piece), *pose.dropped_weapon)
    else:
        x, y = pose.right_arm[-1]
        # The fist is drawn again here, so that it closes over the grip.
        gripped = weapons.held(piece, -y, pose.levelled) + use("fist")
        picture = place(gripped, x, y, pose.weapon_turn)
    return _sprite(piece, pose, picture, radius=math.ceil(weapons.reach(piece)) + 8)


def arms(common: Drawing, pose: Pose, held: str, traced: bool = False) -> str:
    left = _reaching_for_pike(pose) if held == "pike" and not pose.lying else pose.left_arm
    picture = ""
    for arm in (left, pose.right_arm):
        shoulder, elbow, hand = arm
        picture += (
            _limb(arm, 3.4)
            + _band(shoulder, elbow, 0, 0.5, 4.2, SLEEVE)
            + _band(elbow, hand, 0.3, 0.7, 3.5, WRIST_GUARDS[held])
            + place(use("fist"), *hand, _heading(elbow, hand))
        )
    return _sprite(common, pose, picture, traced)


def legs(common: Drawing, pose: Pose) -> str:
    picture = place(use("blood"), -1, -3, pose.body.turn * 5) if pose.dead else ""
    for leg, outwards in zip(pose.legs, (-1, 1)):
        _, knee, ankle = leg
        turn = _heading(knee, ankle)
        if pose.lying:
            turn += outwards * (-40 if pose.dead else 30)
        on_tiptoe = ankle[1] > 0 and not pose.lying
        picture += (
            place(stretched(use("foot"), 1, 0.6 if on_tiptoe else 1), *ankle, turn)
            + _limb((leg[0], knee, _between(knee, ankle, 0.8)), 3.9)
            + _band(knee, ankle, 0.45, 0.65, 3.7, LEATHER)
        )
    return _sprite(common, pose, picture)


def _sprite(
    drawing: Drawing, pose: Pose, picture: str, traced: bool = False, radius: int = 42
) -> str:
    """`traced`: the layer's share of the side's outline in place of the layer."""
    effect = "traced" if traced else "lifeless" if pose.dead else "layered"
    return drawing.world_sprite(picture, effect, radius)


def _reaching_for_pike(pose: Pose) -> Limb:
    """The left arm, across the chest to the shaft ahead of the right hand."""
    shoulder, (x, y) = pose.left_arm[0], pose.right_arm[-1]
    turn = math.radians(pose.weapon_turn)
    spacing = PIKE_HAND_SPACING if y > -12 else -PIKE_HAND_SPACING  # a thrust leaves it behind
    hand = (x + spacing * math.sin(turn) - 1, y - spacing * math.cos(turn))
    return shoulder, (-4, min(-8, hand[1] + 4)), hand


def _limb(joints: Limb, width: float) -> str:
    lit = _stroke(joints, width * 0.4, SKIN_LIT)
    return _stroke(joints, width + 2 * OUTLINE, palette.INK) + _stroke(joints, width, SKIN) + lit


def _band(start: Point, end: Point, first: float, last: float, width: float, colour: str) -> str:
    """A cuff around a bone, between two fractions of its length."""
    length = math.dist(start, end)
    cuff = (
        f'<rect x="{-width / 2 - OUTLINE / 2:.2f}" y="{-last * length:.2f}" rx=".6" '
        f'width="{width + OUTLINE:.2f}" height="{(last - first) * length:.2f}" fill="{colour}"/>'
    )
    return place(cuff, *start, _heading(start, end))


def _stroke(points: Limb, width: float, colour: str) -> str:
    path = " ".join(f"{x:.2f} {y:.2f}" for x, y in points)
    return f'<path d="M{path}" fill="none" stroke="{colour}" stroke-width="{width:.2f}"/>'


def _between(start: Point, end: Point, share: float) -> Point:
    return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share


def _heading(start: Point, end: Point) -> float:
    return math.degrees(math.atan2(end[0] - start[0], start[1] - end[1]))
