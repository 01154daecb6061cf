"""Models of the things that make a sound. Each returns a signal with a peak of 1."""

import numpy as np

from dsp import (RATE, bandpass, clock, curve, envelope, fade_out, highpass, lowpass, mix,
                 oscillate, resonate, samples, sweep, unit, wander)

# The first four formants of a man's vowels, in hertz.
AH = (760, 1220, 2550, 3400)
UH = (610, 1100, 2400, 3300)
OH = (500, 860, 2450, 3250)
EH = (570, 1650, 2450, 3400)


def noise(rng, seconds):
    return rng.standard_normal(samples(seconds))


def burst(rng, low, high, decay, attack=0.0004):
    """A puff of noise between two frequencies."""
    seconds = 7 * decay + attack
    return unit(bandpass(noise(rng, seconds), low, high) * envelope(seconds, attack, decay))


def modes(rng, pitch, ratios, decay, damping, tilt):
    """A struck body. Higher modes die sooner (`damping`) and start weaker (`tilt`)."""
    t = clock(7 * decay)
    out = np.zeros(len(t))
    for ratio in ratios:
        hertz = pitch * ratio * rng.uniform(0.98, 1.02)
        if hertz < 15000:
            life = decay / ratio**damping * rng.uniform(0.7, 1.1)
            strength = rng.uniform(0.4, 1) * rng.choice((-1, 1)) / ratio**tilt
            out += strength * np.sin(2 * np.pi * hertz * t) * np.exp(-t / life)
    return unit(out)


def bronze(rng, pitch, decay):
    """Hammered plate: a crowd of inharmonic modes in beating pairs."""
    ratios = np.repeat(np.cumsum(np.r_[1, rng.uniform(0.25, 0.85, 22)]), 2)
    return unit(mix((0, 1, modes(rng, pitch, ratios, decay, 0.5, 0.45)),
                    (0, 0.45, burst(rng, 2000, 9000, 0.005))))


def wood(rng, pitch, decay=0.025):
    """A plank or a shaft."""
    ratios = (1, 1.47, 2.09, 2.76, 3.4, 4.3, 5.4, 6.9, 8.9)
    return unit(mix((0, 1, modes(rng, pitch, ratios, decay, 0.7, 0.5)),
                    (0, 0.5, burst(rng, pitch, 6000, decay / 5))))


def coin(rng, decay):
    ratios = (1, 1.02, 1.73, 2.33, 2.36, 3.91, 4.1)
    return unit(mix((0, 1, modes(rng, rng.uniform(2500, 4300), ratios, decay, 0.5, 0.6)),
                    (0, 0.4, burst(rng, 3000, 11000, 0.0015))))


def thud(rng, pitch, decay):
    """Something heavy meeting something soft."""
    t = clock(7 * decay)
    body = np.sin(oscillate(pitch * (1 + 0.6 * np.exp(-t / 0.012)))) * np.exp(-t / decay)
    return unit(mix((0, 0.7, body), (0, 1, burst(rng, pitch, pitch * 5, decay * 0.8, 0.002))))


def grains(rng, low, high, decay, per_second, attack=0.004):
    """Many tiny breaks and collisions: grit, stalks, spray."""
    seconds = 6 * decay + attack
    count = samples(seconds)
    clicks = (rng.random(count) < per_second / RATE) * rng.standard_normal(count)
    return unit(bandpass(clicks * envelope(seconds, attack, decay), low, high))


def rattle(rng, count, seconds):
    """Buckles and scales knocking together."""
    return unit(mix(*[(seconds * rng.random() ** 1.6, rng.uniform(0.2, 1),
                       bronze(rng, rng.uniform(1400, 3000), 0.018)) for _ in range(count)]))


def bubble(hertz):
    """A bubble's note rises as it nears the surface; small ones die sooner."""
    decay = 1 / (0.043 * hertz + 0.0014 * hertz**1.5)
    t = clock(6 * decay)
    return np.sin(oscillate(hertz * (1 + 0.1 * t / decay))) * np.exp(-t / decay)


def whoosh(rng, seconds, pitch):
    """Something passing through the air."""
    crest = rng.uniform(0.3, 0.42)
    speed = curve(seconds, (0, 0.3), (crest, 1), (0.7, 0.3), (1, 0))
    centres = pitch * (0.35 + 0.65 * speed)
    air = sweep(noise(rng, seconds), centres, 1.7)
    whistle = sweep(noise(rng, seconds), centres * 1.6, 0.25)
    return unit((air + 0.9 * whistle) * speed**2.5)


def scrape(rng, seconds, ringing, start, end):
    """Stone or metal drawn along a blade that rings at the frequencies `ringing`."""
    rough = noise(rng, seconds) * np.exp(0.4 * wander(rng, seconds, 90))
    rough = sweep(rough, curve(seconds, (0, start), (1, end)), 1.7)
    rough *= curve(seconds, (0, 0), (0.12, 0.8), (0.65, 1), (1, 0))
    rough = np.pad(rough, (0, samples(0.5)))
    blade = sum(resonate(rough, hertz, hertz / 5) for hertz in ringing)
    return unit(unit(rough) + 0.45 * unit(blade))


def voice(rng, seconds, pitch, vowel, breath):
    """A strained throat, following `pitch` (hertz at each sample), through a vowel's formants."""
    phase = oscillate(pitch * (1 + 0.025 * wander(rng, seconds, 60) + 0.015 * wander(rng, seconds, 6)))
    folds = unit(sum(np.sin(k * phase) / k for k in range(1, 36)))
    folds *= 1 + 0.3 * np.sin(phase / 2) + 0.2 * wander(rng, seconds, 45)
    source = folds + breath * lowpass(noise(rng, seconds), 4000) * (1 + 0.6 * np.cos(phase))
    throat = rng.uniform(0.92, 1.07)
    shaped = sum(amount * resonate(source, hertz * throat, quality) for hertz, amount, quality
                 in zip(vowel, (1, -0.8, 0.45, -0.25), (6, 9, 14, 16)))
    return unit(lowpass(shaped, 4500))


def horn(rng, seconds, pitch):
    """A bronze war trumpet: the harder it is blown, the brighter it is."""
    breath = curve(seconds, (0, 0), (0.04 / seconds, 0.8), (0.65, 1), (0.85, 0.8), (1, 0))
    lip = 1 - 0.07 * np.exp(-clock(seconds) / 0.035) + 0.003 * wander(rng, seconds, 25)
    phase = oscillate(pitch * lip)
    tone = sum(np.sin(k * phase) * breath ** (1 + k / 4) * np.exp(-k / 6) for k in range(1, 28))
    air = 0.12 * breath * bandpass(noise(rng, seconds), 600, 3500)
    return unit(tone + 1.5 * resonate(tone, 1250, 2) + air)


def drumhead(rng, pitch, decay, slap):
    """A frame drum. `slap` moves the hand from the middle (0) to the rim (1)."""
    t = clock(7 * decay)
    phase = oscillate(pitch * (1 + 0.12 * np.exp(-t / 0.03)))
    ratios = (1, 1.59, 2.14, 2.3, 2.65, 2.92, 3.16, 3.5, 3.6, 4.06, 4.6, 5.13, 5.9, 6.7)
    skin = sum(rng.uniform(0.6, 1) * rng.choice((-1, 1)) * ratio ** (2 * slap - 1.5)
               * np.sin(ratio * phase) * np.exp(-t * ratio**0.7 / decay) for ratio in ratios)
    hand = burst(rng, 300 + 600 * slap, 1800 + 4000 * slap, 0.011)
    return unit(fade_out(highpass(mix((0, 1, unit(skin)), (0, 0.25 + 0.6 * slap, hand)), 45), decay))
