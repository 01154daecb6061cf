"""Recipes for the effects. Each takes a random generator; layers are (start, gain, signal)."""

import numpy as np

from dsp import (bandpass, curve, fade_out, fold, mix, reverb, samples, sweep, unit, wander)
from materials import (AH, EH, OH, UH, bronze, bubble, burst, coin, drumhead, grains, horn, noise,
                       rattle, scrape, thud, voice, whoosh, wood)


def outdoors(rng, *layers):
    return reverb(rng, mix(*layers), 0.45, 0.12)


# Battle


def take_hit(rng, variant):
    """A weapon lands: body, leather, and more or less armour."""
    armour = (0.15, 0.5, 0.25, 0.6, 0.35)[variant]
    return outdoors(
        rng,
        (0, 1.0, thud(rng, rng.uniform(95, 140), 0.04)),
        (0, 0.9, burst(rng, 500, 3200, 0.02)),
        (0.002, armour, bronze(rng, rng.uniform(550, 900), 0.05)),
        (0.012, 0.6, grains(rng, 900, 4500, 0.04, 1800)),
        (0.04, 0.15, rattle(rng, 4, 0.12)),
    )


def grunt(rng, seconds, pitch, vowel):
    contour = pitch * curve(seconds, (0, 0.95), (0.15, 1.15), (0.6, 0.92), (1, 0.62))
    force = curve(seconds, (0, 0), (0.07, 1), (0.35, 0.75), (0.7, 0.2), (1, 0))
    return voice(rng, seconds, contour, vowel, 0.22) * force


def take_damage(rng, variant):
    """The breath knocked out of a man. Heard together with a hit."""
    seconds, pitch, vowel = ((0.22, 128, UH), (0.3, 158, AH), (0.2, 112, OH), (0.26, 146, EH),
                             (0.33, 136, UH))[variant]
    return outdoors(
        rng,
        (0, 0.5, grains(rng, 400, 2400, 0.03, 1200)),
        (0, 0.4, thud(rng, 110, 0.025)),
        (0.025, 1.0, grunt(rng, seconds, pitch, vowel)),
        (seconds * 0.55, 0.1, burst(rng, 600, 2000, 0.05, 0.03)),
    )


def block_hit(rng, variant):
    """From a dull wooden shield to a bright bronze rim."""
    board, plate, ring, metal = ((190, 420, 0.09, 0.5), (240, 610, 0.16, 1.0), (165, 350, 0.13, 0.9),
                                 (275, 760, 0.06, 0.35), (215, 880, 0.18, 1.1))[variant]
    return outdoors(
        rng,
        (0, 0.9, wood(rng, board, 0.045)),
        (0, 0.5, thud(rng, 110, 0.03)),
        (0.001, metal, bronze(rng, plate, ring)),
        (0.01, 0.14, scrape(rng, 0.12, (2310, 3470, 5120), 4200, 2400)),
        (rng.uniform(0.04, 0.07), 0.2, wood(rng, board * 2.3, 0.015)),
    )


def miss_hit(rng, variant):
    seconds, pitch = ((0.26, 1300), (0.34, 850), (0.22, 1750), (0.3, 1050))[variant]
    return outdoors(
        rng,
        (0, 1.0, whoosh(rng, seconds, pitch)),
        (0, 0.35, whoosh(rng, seconds * 1.2, pitch / 3.5)),
        (0, 0.12, grains(rng, 1500, 6000, 0.05, 2500)),
    )


def shout(rng):
    seconds = rng.uniform(1.5, 2.4)
    contour = rng.uniform(150, 270) * curve(seconds, (0, 0.7), (0.12, 1), (0.7, 1.04), (1, 0.75))
    force = curve(seconds, (0, 0), (0.08, 1), (0.6, 0.8), (1, 0))
    return voice(rng, seconds, contour, (AH, AH, EH, UH)[rng.integers(4)], 0.25) * force


def charge(rng):
    """A trumpet call, the war cry and the rush of feet."""
    cry = unit(mix(*[(rng.uniform(0, 0.45), rng.uniform(0.5, 1), shout(rng)) for _ in range(22)]))
    rush = unit(mix(*[(rng.uniform(0, 2.5), rng.uniform(0.4, 1), dirt_step(rng)) for _ in range(70)]))
    return reverb(rng, mix(
        (0, 0.7, drumhead(rng, 68, 0.2, 0.1)),
        (0, 0.85, horn(rng, 0.22, 220)),
        (0.19, 0.95, horn(rng, 0.95, 330)),
        (0.12, 1.0, cry),
        (0.1, 0.55, fade_out(rush, 1.2)),
    ), 1.2, 0.25)


def death(rng):
    """A groan, the fall, and the shield after it."""
    return outdoors(
        rng,
        (0, 0.8, grunt(rng, 0.55, 135, AH)),
        (0.36, 0.6, thud(rng, 95, 0.04)),
        (0.52, 1.0, thud(rng, 70, 0.07)),
        (0.52, 0.3, rattle(rng, 9, 0.25)),
        (0.6, 0.45, bronze(rng, 380, 0.11)),
        (0.74, 0.3, wood(rng, 230, 0.03)),
    )


def death_screen(rng):
    """A great drum and a gong, then a far trumpet falling; the wind rises under its end."""
    air = wind(rng)[-samples(4.5):] * curve(4.5, (0, 0), (0.7, 1), (0.97, 1), (1, 0))
    knell = reverb(rng, mix(
        (0, 1.0, drumhead(rng, 55, 0.45, 0.1)),
        (0, 0.8, bronze(rng, 110, 1.5)),
        (0.9, 0.15, horn(rng, 0.9, 220)),
        (1.7, 0.14, horn(rng, 0.7, 174.6)),
        (2.3, 0.14, horn(rng, 1.8, 164.8)),
        (2.3, 0.5, drumhead(rng, 55, 0.4, 0.1)),
    ), 3, 0.5)
    return mix((0, 1, fade_out(unit(knell)[: samples(6.5)], 2.5)), (2, 0.16, air))


# Feet


def grass_step(rng):
    return mix(
        (0, 0.45, thud(rng, rng.uniform(70, 100), 0.022)),
        (0, 0.5, grains(rng, 1400, rng.uniform(4500, 6500), 0.04, 5000, 0.012)),
        (rng.uniform(0.05, 0.08), 0.22, burst(rng, 700, 3800, 0.045, 0.03)),
    )


def dirt_step(rng):
    toe = rng.uniform(0.04, 0.07)
    return mix(
        (0, 0.65, thud(rng, rng.uniform(90, 130), 0.02)),
        (0, 0.8, grains(rng, 500, rng.uniform(2800, 4200), 0.03, 1800)),
        (toe, 0.3, burst(rng, 250, 1400, 0.015, 0.002)),
        (toe, 0.35, grains(rng, 1200, 6000, 0.04, 700)),
    )


def water_step(rng):
    bubbles = [(0.02 + rng.gamma(2, 0.055), rng.uniform(0.03, 0.2), bubble(350 * 10 ** rng.random()))
               for _ in range(45)]
    return mix(
        (0, 0.6, burst(rng, 600, 5000, 0.04, 0.006)),
        (0.01, 0.14, bubble(rng.uniform(170, 280))),
        (0.03, 0.35, whoosh(rng, 0.33, rng.uniform(600, 1000))),
        (0.07, 0.3, grains(rng, 2000, 8000, 0.08, 900, 0.03)),
        *bubbles,
    )


def walk(step, stride):
    """A loop of twelve paces. Each variant has its own pace, so that a squad never falls in step."""

    def recipe(rng, variant):
        pace = stride * (0.91, 0.97, 1.04, 1.11)[variant]
        layers = []
        for index in range(12):
            start = index * pace + (rng.uniform(-0.015, 0.015) if index else 0)
            layers.append((start, rng.uniform(0.8, 1) * (0.85 if index % 2 else 1), unit(step(rng))))
            if rng.random() < 0.55:
                layers.append((start + 0.05, rng.uniform(0.04, 0.1), rattle(rng, 3, 0.08)))
        return fold(mix(*layers), 12 * pace)

    return recipe


# Ambience


def endless(rng, seconds, colour):
    """A loop of noise passed through `colour`, which is given three turns; the middle one is kept."""
    count = samples(seconds)
    return unit(colour(np.tile(noise(rng, seconds), 3))[count : 2 * count])


def bonfire(rng):
    """The flutter of flames, hissing sap, crackles in flurries, and logs that split."""
    seconds = 20
    flames = endless(rng, seconds, lambda x: bandpass(x, 60, 380))
    sap = endless(rng, seconds, lambda x: bandpass(x, 1500, 6500))
    layers = [(0, 0.2, flames * np.exp(0.22 * wander(rng, seconds, 5))),
              (0, 0.03, sap * np.exp(0.45 * wander(rng, seconds, 2)))]
    for flurry in rng.uniform(0, seconds, 130):
        for _ in range(rng.integers(1, 8)):
            low = rng.uniform(700, 3500)
            layers.append((flurry + rng.exponential(0.08), 0.06 + 0.7 * rng.random() ** 4,
                           burst(rng, low, low * 3, rng.uniform(0.0006, 0.003), 0.0001)))
    for split in rng.uniform(0, seconds, 13):
        layers.append((split, rng.uniform(0.4, 0.9), wood(rng, rng.uniform(550, 1300), 0.008)))
        layers.append((split, 0.2, grains(rng, 2000, 8000, 0.1, 250)))
    return fold(mix(*layers), seconds)


def whetstone(rng):
    """Bouts of long strokes along one blade, with rests to try the edge."""
    blade = (1180, 1935, 2870, 3990, 5310, 6820)
    layers = []
    for start, strokes in ((0, 4), (9.5, 3), (17, 5)):
        for _ in range(strokes):
            length = rng.uniform(0.45, 0.6)
            force = rng.uniform(0.7, 1)
            layers += [(start, 0.25, bronze(rng, blade[0], 0.025)),
                       (start, force, scrape(rng, length, blade, 1900, rng.uniform(3400, 4300))),
                       (start + length + 0.12, force * 0.35, scrape(rng, 0.3, blade, 2900, 1700))]
            start += length + rng.uniform(0.7, 0.85)
    return fold(reverb(rng, mix(*layers), 0.9, 0.25), 28)


def wind(rng):
    """Gusts over an empty field: the stronger, the higher they moan."""
    seconds = 18
    gust = wander(rng, seconds, 0.3) + 0.2 * wander(rng, seconds, 1.8)

    def band(hertz, octaves):
        centres = np.tile(hertz * 2 ** (0.28 * gust), 3)
        return endless(rng, seconds, lambda x: sweep(x, centres, octaves))

    air = band(280, 2.4) + 0.4 * band(560, 0.25) + 0.14 * band(930, 0.2) + 0.1 * band(2200, 2)
    return unit(air * np.exp(0.28 * gust))


# Interface


def button_click(rng):
    """A counter set down on a wooden board."""
    return mix((0, 1, wood(rng, 520, 0.018)), (0, 0.4, thud(rng, 170, 0.014)),
               (0.002, 0.12, bronze(rng, 1500, 0.03)), (0.035, 0.25, wood(rng, 790, 0.01)))


def slider_tick(rng):
    return mix((0, 1, wood(rng, 1050, 0.008)), (0, 0.3, grains(rng, 1500, 5000, 0.01, 3000)))


def papyrus(rng, seconds, start, end):
    """A scroll that slides and crinkles."""
    sheet = sweep(noise(rng, seconds), curve(seconds, (0, start), (1, end)), 2.2)
    sheet *= np.exp(0.5 * wander(rng, seconds, 45)) * curve(seconds, (0, 0.3), (0.4, 1), (1, 0))
    return mix((0, 1, unit(sheet)), (0, 0.6, grains(rng, 1800, 8000, seconds / 4, 500, 0.03)))


def window_open(rng):
    return outdoors(rng, (0, 0.45, wood(rng, 330, 0.016)), (0, 0.8, papyrus(rng, 0.3, 900, 3000)),
                    (0.22, 0.3, wood(rng, 560, 0.02)))


def window_closed(rng):
    return outdoors(rng, (0, 0.6, papyrus(rng, 0.19, 2600, 800)), (0.14, 0.8, wood(rng, 260, 0.025)),
                    (0.14, 0.4, thud(rng, 120, 0.02)))


def tab_changed(rng):
    return mix((0, 0.7, papyrus(rng, 0.12, 1500, 2800)), (0.06, 0.7, wood(rng, 660, 0.013)))


def coins(rng):
    """A few coins dropped on others in a leather purse."""
    falls = ((0, 1), (0.045, 0.6), (0.085, 0.9), (0.15, 0.55), (0.19, 0.35), (0.26, 0.4), (0.3, 0.15))
    return outdoors(rng, (0, 0.3, thud(rng, 190, 0.018)), (0.02, 0.2, rattle(rng, 8, 0.2)),
                    *[(start, force, coin(rng, rng.uniform(0.04, 0.1))) for start, force in falls])


def equip(rng):
    """Kit set down, its strap pulled and its buckle closed."""
    return outdoors(rng, (0, 0.9, thud(rng, 125, 0.03)), (0.004, 0.45, bronze(rng, 520, 0.06)),
                    (0.02, 0.3, rattle(rng, 6, 0.14)), (0.06, 0.4, grains(rng, 400, 2200, 0.04, 900, 0.03)),
                    (0.18, 0.4, bronze(rng, 1350, 0.03)))
