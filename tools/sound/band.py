"""The players and the notation they read. Lengths are counted in eighth notes.

A melody is bars between `|`, each a row of notes: `D4` lasts one eighth, `D4:3` three, `r` rests,
and `~D4` is graced from the note above. A harmony is one root to a bar. A figure is a bar of scale
steps above the root. A rhythm is a bar of sixteenths, in the letters of `STROKES`.
"""

import struct
import subprocess
import tempfile
from collections import defaultdict, namedtuple
from pathlib import Path

import numpy as np

import dsp
from materials import coin, drumhead

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
# All the modes used lie on the natural notes.
NATURALS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
SCALE = [key for key in range(128) if key % 12 in NATURALS.values()]
TAIL_SECONDS = 5

# `decibels` is the player's loudness in the mix; `ring`, how long a plucked string is left to sound.
Player = namedtuple("Player", "program decibels pan ring")
LYRE = Player(program=46, decibels=0, pan=0.15, ring=1.2)
HARP = Player(program=46, decibels=-3.5, pan=-0.4, ring=0.7)
KITHARA = Player(program=24, decibels=-4.5, pan=0.45, ring=0.12)
AULOS = Player(program=69, decibels=-0.5, pan=0.2, ring=0)
SYRINX = Player(program=75, decibels=-1.5, pan=-0.2, ring=0)
DRONE = Player(program=49, decibels=-11, pan=0, ring=0)

Note = namedtuple("Note", "start seconds key force")


def _jingles(rng):
    return dsp.unit(dsp.mix(*[(rng.uniform(0, 0.03), 1, coin(rng, 0.04)) for _ in range(9)]))


STROKES = {
    "B": lambda rng: 1.1 * drumhead(rng, 55, 0.3, 0.05),  # the great drum
    "D": lambda rng: drumhead(rng, 82, 0.17, 0.1),  # open, in the middle
    "d": lambda rng: 0.5 * drumhead(rng, 82, 0.11, 0.2),
    "T": lambda rng: 0.65 * drumhead(rng, 165, 0.06, 0.85),  # on the rim
    "t": lambda rng: 0.27 * drumhead(rng, 165, 0.04, 0.75),
    "j": lambda rng: 0.2 * _jingles(rng),
}


def _key(name):
    return 12 * (int(name[1:]) + 1) + NATURALS[name[0]]


def _above(key, steps):
    return SCALE[SCALE.index(key) + steps]


def _midi(events):
    """A one-track MIDI file of (seconds, message) events, at a thousand ticks to the second."""
    track, now = bytearray(), 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        wait = round(seconds * 1000) - now
        now += wait
        track += bytes(wait >> shift & 127 | 128 for shift in (21, 14, 7) if wait >> shift)
        track += bytes((wait & 127, *message))
    track += b"\x00\xff\x2f\x00"
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def _perform(player, notes, seconds):
    """One player's notes as a dry mono signal."""
    events = [(0, (0xC0 | channel, player.program)) for channel in range(8)]
    for index, note in enumerate(sorted(notes)):
        # Notes take channels in turn, so that each has its own breath and release.
        channel = index % 8
        if player.ring:
            # The string samples weaken towards the top, so the lower ones are held back to match.
            held_back = 0.55 * np.clip(86 - note.key, 0, 17)
            events.append((note.start, (0xB0 | channel, 11, round(127 * 10 ** (-held_back / 40)))))
        else:
            for part in np.linspace(0, 0.95, 20):
                swell = np.sin(np.pi * (0.15 + 0.85 * part)) - 0.5
                breath = round(112 + 18 * min(1, note.seconds / 1.5) * swell)
                events.append((note.start + part * note.seconds, (0xB0 | channel, 11, breath)))
        events.append((note.start, (0x90 | channel, note.key, round(35 + 70 * note.force))))
        events.append((note.start + note.seconds + player.ring, (0x80 | channel, note.key, 0)))
    events.append((seconds + TAIL_SECONDS, (0xB0, 123, 0)))
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        score.write_bytes(_midi(events))
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(dsp.RATE), "-T", "raw",
                        "-O", "float", "-F", take, SOUND_FONT, score], check=True)
        # One side only: the two sides of some samples cancel when summed.
        sound = np.fromfile(take, np.float32)[::2]
    return dsp.lowpass(dsp.highpass(sound[: dsp.samples(seconds + TAIL_SECONDS)], 55), 7000)


class Piece:
    """A score, written section by section: `section` opens one and the other calls fill it."""

    def __init__(self, rng, eighths_per_bar, eighth_seconds):
        self.rng = rng
        self.eighth = eighth_seconds
        self.bar = eighths_per_bar * eighth_seconds
        self.start = self.end = self.force = 0
        self.roots = []
        self.notes = defaultdict(list)
        self.strokes = []

    def section(self, harmony, force):
        """Opens the next section, played from softly (0) to strongly (1)."""
        self.roots = [_key(name) for name in harmony.split()]
        self.force = force
        self.start = self.end
        self.end += len(self.roots) * self.bar

    def melody(self, player, text, steps=0, force=1):
        """A tune over the whole section, moved by `steps` of the scale (7 to the octave)."""
        bars = text.split("|")
        if len(bars) != len(self.roots):
            raise ValueError(f"{len(bars)} bars of melody over {len(self.roots)} of harmony: {text}")
        for index, bar in enumerate(bars):
            arch = 0.88 + 0.14 * np.sin(np.pi * (index % 4 + 0.5) / 4)
            for start, seconds, name, accent in self._read(index, bar):
                key = _above(_key(name.lstrip("~")), steps)
                if name.startswith("~"):
                    self._play(player, start, 0.06, _above(key, 1), force * 0.7)
                    start, seconds = start + 0.06, seconds - 0.06
                self._play(player, start, seconds * 0.96, key, force * arch * accent)

    def figure(self, player, *figures):
        """An accompaniment on each bar's root, taking the figures in turn. `0+4` is a strum."""
        for index, root in enumerate(self.roots):
            for start, seconds, chord, accent in self._read(index, figures[index % len(figures)]):
                for string, steps in enumerate(chord.split("+")):
                    self._play(player, start + 0.022 * string, seconds, _above(root, int(steps)), accent)

    def drone(self):
        """Bare fifths, held as long as the root stays."""
        first = 0
        for index, root in enumerate(self.roots, 1):
            if self.roots[index : index + 1] != [root]:
                for key in (root, _above(root, 4)):
                    self._play(DRONE, self.start + first * self.bar, (index - first) * self.bar, key, 1)
                first = index

    def drums(self, *rhythms):
        """Takes the rhythms in turn, one to a bar."""
        for index in range(len(self.roots)):
            rhythm = rhythms[index % len(rhythms)]
            self._check_bar(len(rhythm) * self.eighth / 2, rhythm)
            for place, letter in enumerate(rhythm):
                if letter != ".":
                    start = self.start + index * self.bar + place * self.eighth / 2
                    force = self.force * self.rng.uniform(0.8, 1)
                    self.strokes.append((start + self.rng.uniform(0.004, 0.016), force, letter))

    def render(self, drum_decibels, hall_seconds):
        """The stereo mix, with its last notes ringing on past `end`."""
        stems = [(_perform(player, notes, self.end), player.decibels, player.pan)
                 for player, notes in self.notes.items()]
        takes = {letter: [stroke(self.rng) for _ in range(8)] for letter, stroke in STROKES.items()}
        drums = dsp.mix(*[(start, force, takes[letter][self.rng.integers(8)])
                          for start, force, letter in self.strokes])
        stems.append((drums, drum_decibels, -0.08))
        dry = dsp.mix(*[(0, dsp.gain(decibels - dsp.loudness(x)), dsp.pan(x, position))
                        for x, decibels, position in stems])
        return dsp.reverb(self.rng, dry, hall_seconds, 0.42)

    def _check_bar(self, seconds, text):
        if not np.isclose(seconds, self.bar):
            raise ValueError(f"not one bar long: {text}")

    def _read(self, index, bar):
        """Yields the (start, seconds, name, accent) of each note of a bar."""
        offset = 0
        for word in bar.split():
            name, _, eighths = word.partition(":")
            seconds = float(eighths or 1) * self.eighth
            if name != "r":
                yield self.start + index * self.bar + offset, seconds, name, 0.86 if offset else 1
            offset += seconds
        self._check_bar(offset, bar)

    def _play(self, player, start, seconds, key, force):
        force *= self.force * self.rng.uniform(0.92, 1.06)
        self.notes[player].append(Note(start + self.rng.uniform(0, 0.012), seconds, key, force))
