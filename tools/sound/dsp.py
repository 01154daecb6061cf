"""Signal building blocks. A signal is an array of samples; a stereo one has two columns."""

import zlib

import numpy as np
from scipy import ndimage, signal

RATE = 44100


def seeded(name):
    """A random generator that depends on the name alone."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def level(ratio):
    return 20 * np.log10(max(ratio, 1e-9))


def unit(x):
    """The signal scaled to a peak of 1."""
    return x / np.abs(x).max()


def _butterworth(x, hertz, kind):
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), x, axis=0)


def lowpass(x, hertz):
    return _butterworth(x, hertz, "lowpass")


def highpass(x, hertz):
    return _butterworth(x, hertz, "highpass")


def bandpass(x, low, high):
    return _butterworth(x, (low, high), "bandpass")


def resonate(x, hertz, quality):
    return signal.lfilter(*signal.iirpeak(hertz, quality, fs=RATE), x)


def sweep(x, centres, octaves):
    """A band filter, `octaves` wide, whose centre follows `centres` (hertz at each sample)."""
    hertz, times, spectrum = signal.stft(x, RATE, nperseg=512, noverlap=384)
    centre = np.interp(times * RATE, np.arange(len(x)), centres)
    spectrum *= np.exp(-2 * (np.log2((hertz[:, None] + 1) / centre) / octaves) ** 2)
    return signal.istft(spectrum, RATE, nperseg=512, noverlap=384)[1][: len(x)]


def curve(seconds, *points):
    """A line through (fraction of the length, value) points."""
    return np.interp(clock(seconds) / seconds, *zip(*points))


def envelope(seconds, attack, decay):
    t = clock(seconds)
    return (1 - np.exp(-t / attack)) * np.exp(-t / decay)


def wander(rng, seconds, hertz):
    """A smooth random drift of deviation 1 whose end meets its start."""
    count = samples(seconds)
    drift = signal.resample(rng.standard_normal(max(4, int(seconds * hertz * 2))), count)
    return (drift - drift.mean()) / drift.std()


def oscillate(hertz):
    """The phase, in radians, of a tone whose pitch is given at each sample."""
    return 2 * np.pi * np.cumsum(hertz) / RATE


def mix(*layers):
    """Sums (start in seconds, gain, signal) layers."""
    length = max(samples(start) + len(x) for start, _, x in layers)
    out = np.zeros((length,) + layers[0][2].shape[1:])
    for start, amount, x in layers:
        out[samples(start) : samples(start) + len(x)] += amount * x
    return out


def fold(x, seconds):
    """Makes a loop: whatever sounds past the end is added to the start."""
    length = samples(seconds)
    out = np.zeros((length,) + x.shape[1:])
    for start in range(0, len(x), length):
        piece = x[start : start + length]
        out[: len(piece)] += piece
    return out


def fade_out(x, seconds):
    ramp = np.minimum(1, np.arange(len(x))[::-1] / samples(seconds))
    return (x.T * np.sin(ramp * np.pi / 2) ** 2).T


def trim(x):
    """Cuts the silence from both ends."""
    size = np.abs(unit(x)).reshape(len(x), -1).max(axis=1)
    first = max(0, np.argmax(size > gain(-36)) - 32)
    x = x[first : len(x) - np.argmax(size[::-1] > gain(-56))]
    return fade_out(fade_out(x[::-1], 0.0007)[::-1], 0.03)


def pan(x, position):
    """Places a mono signal between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return np.outer(x, (np.cos(angle), np.sin(angle)))


def reverb(rng, x, seconds, wet):
    """Adds a space that takes `seconds` to die away, the highs sooner."""
    if x.ndim == 2:
        return np.stack([reverb(rng, side, seconds, wet) for side in x.T], axis=1)
    t = clock(seconds)
    bands = ((140, 700, 1.0), (700, 2500, 0.8), (2500, 7000, 0.45))
    response = (1 - np.exp(-t / 0.02)) * sum(
        bandpass(rng.standard_normal(len(t)), low, high) * gain(-60 * t / (seconds * life))
        for low, high, life in bands
    )
    return mix((0, 1, x), (0.012, wet / np.linalg.norm(response), signal.fftconvolve(x, response)))


def _heard_power(x):
    """The power of each sample, weighted as broadcast loudness meters do."""
    x = signal.lfilter((1.530841, -2.650980, 1.169079), (1, -1.663655, 0.712595), x, axis=0)
    x = signal.lfilter((1, -2, 1), (1, -1.989170, 0.989199), x, axis=0)
    return (x**2).reshape(len(x), -1).sum(axis=1)


def _block_powers(x, seconds):
    size = samples(seconds)
    energy = np.cumsum(np.pad(_heard_power(x), (1, size)))
    return (energy[size:] - energy[:-size])[:: samples(0.01)] / size


def loudness(x):
    """The loudness in LUFS of a long signal, its quiet stretches left out."""
    powers = _block_powers(x, 0.4)
    return 10 * np.log10(powers[powers > powers.mean() / 10].mean()) - 0.691


def impact_loudness(x):
    """The loudness in LUFS of the loudest fifth of a second."""
    return 10 * np.log10(_block_powers(x, 0.2).max()) - 0.691


def limit(x, ceiling, looped):
    """Ducks the signal for a few milliseconds around each peak above the ceiling."""
    edge = "wrap" if looped else "nearest"
    size = np.abs(x).reshape(len(x), -1).max(axis=1)
    duck = ndimage.minimum_filter1d(ceiling / np.maximum(size, ceiling), 161, mode=edge)
    return (x.T * ndimage.uniform_filter1d(duck, 161, mode=edge)).T
