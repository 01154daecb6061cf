#!/usr/bin/python3
"""Makes the clips in assets/audio (all, or those named) and measures each one as encoded."""

import subprocess
import sys
from collections import namedtuple
from pathlib import Path

import numpy as np

import dsp
import effects
import music

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "audio"
CEILING = dsp.gain(-2.5)

# The game plays music and interface clips at full volume, and the others at a fifth or less:
# the loudness of each (in LUFS) allows for that.
Clip = namedtuple("Clip", "recipe loudness looped variants", defaults=(False, 0))
CLIPS = {
    "musicMainMenu": Clip(music.watchfires, -23, looped=True),
    "musicMarket": Clip(music.agora, -23, looped=True),
    "musicLevel": Clip(music.long_march, -25, looped=True),
    "musicGameOver": Clip(music.epitaph, -23),
    "bonfireMainMenu": Clip(effects.bonfire, -21, looped=True),
    "sharpingSwordMainMenu": Clip(effects.whetstone, -23, looped=True),
    "takeDamage": Clip(effects.take_damage, -16, variants=5),
    "takeHit": Clip(effects.take_hit, -16, variants=5),
    "blockHit": Clip(effects.block_hit, -15, variants=5),
    "missHit": Clip(effects.miss_hit, -17, variants=4),
    "charge": Clip(effects.charge, -13),
    "death": Clip(effects.death, -16),
    "walkGrass": Clip(effects.walk(effects.grass_step, 0.36), -20, looped=True, variants=4),
    "walkDirt": Clip(effects.walk(effects.dirt_step, 0.35), -20, looped=True, variants=4),
    "walkWater": Clip(effects.walk(effects.water_step, 0.46), -20, looped=True, variants=4),
    "deathScreen": Clip(effects.death_screen, -15),
    "deathScreenWind": Clip(effects.wind, -30, looped=True),
    "buttonClick": Clip(effects.button_click, -26),
    "sliderValChanged": Clip(effects.slider_tick, -32),
    "windowOpen": Clip(effects.window_open, -25),
    "windowClosed": Clip(effects.window_closed, -25),
    "tabChanged": Clip(effects.tab_changed, -26),
    "coins": Clip(effects.coins, -24),
    "equipmant": Clip(effects.equip, -24),
}


def measure(x, clip):
    is_long = clip.looped or len(x) > dsp.samples(10)
    return dsp.loudness(x) if is_long else dsp.impact_loudness(x)


def master(x, clip):
    """Brings a clip to its loudness with its peaks under the ceiling."""
    if not clip.looped:
        x = dsp.trim(dsp.highpass(x, 30))
    drive = dsp.gain(clip.loudness - measure(x, clip))
    for _ in range(10):
        out = dsp.limit(x * drive, CEILING, clip.looped)
        missing = clip.loudness - measure(out, clip)
        if abs(missing) < 0.1:
            break
        drive *= dsp.gain(missing)
    return out


def encode(x, path):
    """Writes the clip and returns what a player will decode from it."""
    channels = x.ndim
    subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan", str(channels), "--serial", "1",
                    "--quality", "4" if channels == 2 else "5", "--output", path, "-"],
                   input=np.round(x * 32767).astype("<i2").tobytes(), check=True)
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "--output", "-", path],
                         stdout=subprocess.PIPE, check=True).stdout
    return (np.frombuffer(raw, "<i2") / 32768).reshape(x.shape)


def report(name, x, clip):
    """Prints a clip's figures and returns whether they are sound."""
    frames = x.reshape(len(x), -1)
    loudness, peak = measure(x, clip), dsp.level(np.abs(x).max())
    lead = np.argmax(np.abs(frames).max(axis=1) > dsp.gain(peak - 40)) / dsp.RATE
    # A click is a step across the loop point larger than the steps on either side of it.
    steps = np.abs(np.diff(np.r_[frames[-400:], frames[:400]], axis=0)).max(axis=1)
    seam = steps[399] / max(np.delete(steps, 399).max(), 1e-4) if clip.looped else 0
    good = abs(loudness - clip.loudness) < 1 and peak < -1 and lead < 0.02 and seam <= 1
    print(f"{name:22} {len(x) / dsp.RATE:7.2f} s {loudness:6.1f} LUFS  peak {peak:5.1f} dB  "
          f"lead {lead * 1000:4.1f} ms  seam {seam:4.2f}{'' if good else '  FAULTY'}")
    return good


def make(name):
    """Makes a clip or all its variants, and returns whether they are sound."""
    clip = CLIPS[name]
    takes = {f"{name}_{index + 1}": (index,) for index in range(clip.variants)} or {name: ()}
    good = True
    for take, arguments in takes.items():
        x = master(clip.recipe(dsp.seeded(take), *arguments), clip)
        good &= report(take, encode(x, FOLDER / f"{take}.ogg"), clip)
    return good


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    sys.exit(0 if all([make(name) for name in sys.argv[1:] or CLIPS]) else 1)
