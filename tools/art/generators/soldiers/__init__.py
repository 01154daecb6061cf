"""Soldiers in every pose, and the icons and ground pictures of all that they carry.

The drawings are in `assets/art/_soldier`; the README there says what each must hold.
"""

from collections.abc import Iterator
from pathlib import Path

from . import items, layers
from .drawing import load_drawings
from .poses import POSES

EQUIPMENT_LAYERS = {
    "helmet": layers.helmet,
    "body": layers.body,
    "shield": layers.shield,
    "weapon": layers.weapon,
}
# The layers whose rims make the outline of a standing man. His weapon and legs reach out of the
# figure, and would only thicken it.
TRACED = {"helmet", "body", "shield", "arms"}
OUTLINE = "_outline"  # after the pose, in the key of a layer's share of the outline


def generate(art_dir: Path) -> Iterator[tuple[str, str]]:
    drawings = load_drawings(art_dir / "_soldier")

    for name, drawing in drawings.items():
        slot = name.partition("_")[0]
        if slot not in EQUIPMENT_LAYERS:
            continue
        piece = f"equipment_{name}"
        for pose_name, pose in POSES.items():
            key = f"soldier/{piece}/{pose_name}"
            yield key, EQUIPMENT_LAYERS[slot](drawing, pose)
            if slot in TRACED and not pose.lying:
                yield key + OUTLINE, EQUIPMENT_LAYERS[slot](drawing, pose, traced=True)
        yield f"items/{piece}", items.icon(drawing, "icon" if "icon" in drawing else "face")
        if not name.endswith("_none"):
            yield f"loot/{piece}", items.dropped_equipment(drawing, slot)

    common = drawings["common"]
    for pose_name, pose in POSES.items():
        yield f"soldier/legs/{pose_name}", layers.legs(common, pose)
        for held in ("sword", "spear", "pike"):
            key = f"soldier/arms_with_{held}/{pose_name}"
            yield key, layers.arms(common, pose, held)
            if not pose.lying:
                yield key + OUTLINE, layers.arms(common, pose, held, traced=True)

    for kind in ("", "_light", "_heavy", "_perfect"):
        name = f"consumable_pilums{kind}"
        yield f"items/{name}", items.icon(drawings["pilums"], name)
    for name in ("silver_coins", "silver_purse", "gold_coins", "gold_purse"):
        yield f"items/{name}", items.icon(drawings["money"], name)
        yield f"loot/{name}", items.dropped_money(drawings["money"], name)
    for name in ("arrow", "arrow_stuck", "pilum", "pilum_stuck"):
        yield f"missiles/{name}", items.missile(drawings["missiles"], name)
