"""The colours that all pictures share: Greek painted pottery on a sunlit map."""

GLAZE = "#17110E"
INK = "#2A1A10"  # every outline
TERRACOTTA = "#C4622D"
TERRACOTTA_LIGHT = "#E8975A"
BRONZE = "#C8963E"
BRONZE_DARK = "#7A5220"
GLEAM = "#F6DC8E"
PAPER = "#F0E0B8"

OWN_SIDE = "#2F9BF5"
ENEMY = "#E5352B"

GRASS = "#98A456"
GRASS_SUNLIT = "#C9C272"
GRASS_SHADE = "#6C8642"
CANOPY = "#4A7232"
ROAD = "#CDB07A"
ROCK = "#A3967F"
WATER = "#478A88"
SWAMP = "#5A6240"
BOG = "#34473F"
MUD = "#5E4E34"
SHADOW = "#1A2421"  # what the sun casts on the ground


def mix(first: str, second: str, amount: float) -> str:
    """The colour `amount` (0 to 1) of the way from `first` to `second`."""
    amount = max(0.0, min(1.0, amount))
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in channels)
