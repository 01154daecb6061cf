"""Icons of the skill upgrades: an emblem on a tile glazed in the colour of its skill."""

import re
from collections.abc import Iterable
from pathlib import Path

# The lit and the shaded tone of each skill's glaze.
GLAZES = {
    "arrowWalley": ("#5F8F45", "#1C3216"),
    "charge": ("#C8452C", "#48120C"),
    "phalanx_push": ("#3F78BC", "#10264A"),
    "shield_bash": ("#D27A32", "#55250C"),
    "rally_ranks": ("#8C549A", "#2C1436"),
}

# For each skill, the emblem of each of its upgrades.
EMBLEMS = {
    "arrowWalley": {
        "startunlock": "icons/unlock",
        "basedamage_largebow": "_emblems/bow",
        "basedamage_weightarrows": "_emblems/heavy_arrow",
        "armourdamage_sharparrows": "_emblems/sharp_arrow",
        "armourdamage_temperedarrows": "_emblems/tempered_arrow",
        "arrowscount": "icons/arrows",
        "radius": "_emblems/spread",
        "radius_minus": "_emblems/focus",
        "cooldown": "icons/cooldown",
    },
    "charge": {
        "startunlock": "icons/unlock",
        "speed_moretrain": "_emblems/runner",
        "speed_ligthfootwear": "_emblems/winged_sandal",
        "speed_shortranderun": "icons/speed",
        "duration_longrangerun": "icons/duration",
        "acceleration_reinforcefootbase": "_emblems/sandal",
        "acceleration_lowerstart": "_emblems/crouch",
        "intensivtrain": "icons/cooldown",
        "damage_runningpunch": "icons/chargeImpact",
    },
    "phalanx_push": {
        "startunlock": "icons/unlock",
        "basedamage": "icons/baseDamage",
        "cooldown": "icons/cooldown",
        "armourdamage": "icons/armourDamage",
        "speed": "icons/speed",
        "duration": "icons/duration",
    },
    "shield_bash": {
        "startunlock": "icons/unlock",
        "basedamage": "icons/baseDamage",
        "cooldown": "icons/cooldown",
        "armourdamage": "icons/armourDamage",
        "defence": "icons/defence",
        "duration": "icons/duration",
    },
    "rally_ranks": {
        "startunlock": "icons/unlock",
        "cooldown": "icons/cooldown",
        "defence": "icons/defence",
        "chargedeflect": "icons/chargeDeflect",
        "speed": "icons/speed",
        "acceleration": "icons/acceleration",
        "duration": "icons/duration",
    },
}


def generate(art_dir: Path) -> Iterable[tuple[str, str]]:
    tile = (art_dir / "_emblems" / "tile.svg").read_text(encoding="utf-8")
    for skill, upgrades in EMBLEMS.items():
        lit, shaded = GLAZES[skill]
        for upgrade, key in upgrades.items():
            emblem = _contents(art_dir / f"{key}.svg")
            yield f"upgrades/{skill}_{upgrade}", tile.format(lit=lit, shaded=shaded, emblem=emblem)


def _contents(path: Path) -> str:
    """A drawing without its root element."""
    return re.sub(r"</?svg[^>]*>", "", path.read_text(encoding="utf-8"))
