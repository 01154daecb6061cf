"""The scores, in the notation of band.py."""

from band import AULOS, HARP, KITHARA, LYRE, SYRINX, Piece
from dsp import fold


def watchfires(rng):
    """The main menu: a slow song in three, in the Dorian mode on D."""
    song = """D4:2 A4:3 G4 | G4:2 E4 F4 G4:2 | ~F4:3 E4 D4:2 | A3:3 r C4:2 |
              D4:2 A4:3 B4 | B4:2 D5:2 B4 G4 | ~A4:3 G4 E4 G4 | A4:5 r |
              C5:2 A4:3 C5 | ~D5:3 C5 B4:2 | C5 B4 A4:2 E4:2 | G4:3 r E4 G4 |
              A4:3 G4 F4:2 | G4:2 E4:2 C4:2 | ~E4:3 F4 E4 C4 | D4:5 r"""
    song_harmony = "D3 C3 D3 A2 D3 G2 A2 A2  F2 G2 A2 C3 F2 C3 A2 D3"
    echoes = """r:6 | r:6 | r:6 | r E5 C5 D5 E5:2 | F5:6 | G5:6 | E5:6 | r A5 G5 E5 D5 E5 |
                F5:4 A5:2 | G5:6 | E5:6 | r C5 E5 G5 C6:2 | C6:4 A5:2 | G5:6 | A5:4 E5:2 |
                r A5 F5 E5 D5:2"""
    stars = """A5:4 G5 F5 | G5:4 E5:2 | F5:2 E5 D5 E5 F5 | E5:4 r:2 |
               F5:2 G5:2 A5:2 | ~B5:3 A5 G5:2 | A5:2 E5:2 G5:2 | A5:4 r:2"""
    answer = """A4:2 C5:3 A4 | ~G4:3 A4 G4 E4 | F4:2 A4:2 D5:2 | ~C5:3 B4 A4 r |
                C5:2 D5 C5 A4:2 | B4:2 G4:2 D4:2 | E4:3 G4 ~E4:2 | E4:4 r:2"""
    stars_harmony = "F2 C3 D3 A2 F2 G2 A2 A2"
    piece = Piece(rng, eighths_per_bar=6, eighth_seconds=0.41)

    piece.section("D3 C3", force=0.6)
    piece.figure(HARP, "0+4+7:2 8 9 7 4", "0 4 7 8 7 4")
    piece.drums("B...........", "........d...")
    piece.drone()

    piece.section(song_harmony, force=0.62)
    piece.melody(LYRE, song, steps=7)
    piece.figure(HARP, "0:2 4:2 7:2", "0:2 4:2 9:2", "0:2 4:2 7:2", "0 4 7 9 7:2")

    piece.section(stars_harmony, force=0.66)
    piece.melody(SYRINX, stars)
    piece.figure(HARP, "0 4 7 9 7 4")
    piece.drums("D...........", "d.......t...")
    piece.drone()

    piece.section(stars_harmony, force=0.72)
    piece.melody(AULOS, answer)
    piece.figure(HARP, "0 4 7 9 11 9", "0 4 7 11 9 7")
    piece.drums("D.......t...", "D.....t.d...")
    piece.drone()

    piece.section(song_harmony, force=0.85)
    piece.melody(AULOS, song)
    piece.melody(LYRE, echoes, force=0.65)
    piece.figure(HARP, "0 4 7 4 9 4", "0 4 7 9 7 4")
    piece.drums("B.....t.T...", "D...t...d.t.", "D.....t.T...", "D...t.t.d.d.")
    piece.drone()

    piece.section("F2 G2 D3 D3", force=0.52)
    piece.melody(LYRE, "C6:2 A5:3 C6 | D6:3 C6 B5:2 | A5:3 F5 E5:2 | D5:6")
    piece.figure(HARP, "0+4+9:4 7:2", "0+4+9:4 7:2", "0:2 4:2 7:2", "0+4:4 4:2")
    return fold(piece.render(drum_decibels=-9, hall_seconds=2.8), piece.end)


def agora(rng):
    """The market: a round dance in seven (3 + 2 + 2), in the Mixolydian mode on G."""
    dance = """G4:2 B4 D5:2 D5:2 | ~E5:2 D5 C5:2 E5:2 | D5:2 B4 C5 B4 A4 B4 | G4:3 D4:2 r:2 |
               F4:2 A4 C5:2 C5:2 | ~D5:2 C5 A4:2 F4:2 | A4 B4 C5 A4:2 F4 A4 | G4:5 r:2"""
    dance_harmony = "G2 C3 G2 G2 F2 D3 F2 G2"
    turned = """G4 A4 B4 D5 B4 D5 F5 | E5 G5 E5 C5 D5 E5 C5 | D5 B4 G4 C5 B4 A4 B4 | G4:2 B4 D5:2 G5:2 |
                F5 E5 F5 C5:2 A4 C5 | D5 F5 D5 A4:2 F4 G4 | A4 C5 A4 F4 G4 A4 F4 | G4:3 G5:2 r:2"""
    haggle = """G5:3 E5:2 G5:2 | ~F5:2 E5 C5:2 r:2 | F5:3 D5:2 F5:2 | ~D5:2 C5 B4:2 r:2 |
                E5:2 F5 G5:2 E5:2 | A5:2 G5 F5:2 C5:2 | D5 E5 F5 E5 D5 C5 A4 | D5:5 r:2"""
    retort = """r:7 | r:3 A4 C5 F5 C5 | r:7 | r:3 G4 B4 D5 B4 | C5:3 E5:2 C5:2 | F5:3 C5:2 A4:2 |
                F4:3 A4:2 F4:2 | B4 A4 G4 B4 D5 G5:2"""
    haggle_harmony = "C3 F2 D3 G2 C3 F2 D3 G2"
    shade = """A4:5 F4:2 | E4:3 A4:2 C5:2 | ~C5:3 A4:4 | G4:5 r:2 |
               F4:3 A4:2 D5:2 | ~C5:3 B4:2 A4:2 | A4:3 G4:2 F4:2 | D4:5 r:2"""
    shade_harmony = "D3 A2 F2 C3 D3 A2 F2 G2"
    step, ripple, strum = "0:3 4+7:2 4+9:2", "0 4 7 9 7 11 7", "r:2 7 7+9+11:2 7+9+11:2"
    light = ("D.....T...t...", "D...t.T...T.t.")
    full = ("D.j.t.T.j.T.j.", "D.j.d.T.j.T.tt", "D.j.t.T.j.T.j.", "D.ttd.T.ttT.Tt")
    piece = Piece(rng, eighths_per_bar=7, eighth_seconds=0.245)

    piece.section("G2 G2 F2 G2", force=0.72)
    piece.figure(HARP, step, ripple)
    piece.drums(*light)

    piece.section(dance_harmony, force=0.72)
    piece.melody(LYRE, dance)
    piece.figure(HARP, step)
    piece.drums(*light)

    for player, tune, harmony, force in ((AULOS, dance, dance_harmony, 0.76),
                                         (SYRINX, haggle, haggle_harmony, 0.8),
                                         (LYRE, turned, dance_harmony, 0.8)):
        piece.section(harmony, force)
        piece.melody(player, tune)
        piece.figure(HARP, "0:3 4:2 7:2")
        piece.figure(KITHARA, strum)
        piece.drums(*full)

    piece.section(shade_harmony, force=0.55)
    piece.melody(AULOS, shade)
    piece.figure(HARP, ripple)
    piece.drone()

    piece.section(shade_harmony, force=0.62)
    piece.melody(SYRINX, shade, steps=7)
    piece.figure(KITHARA, "7:2 9 11:2 9:2")
    piece.figure(HARP, "0+4:7")
    piece.drums("d.........t...", "d.....t...t...")
    piece.drone()

    piece.section(haggle_harmony, force=0.78)
    piece.melody(LYRE, haggle)
    piece.melody(AULOS, retort, force=0.75)
    piece.figure(HARP, step)
    piece.drums(*light)

    piece.section(dance_harmony, force=0.9)
    piece.melody(AULOS, dance)
    piece.melody(SYRINX, dance, steps=7, force=0.55)
    piece.figure(HARP, ripple)
    piece.figure(KITHARA, strum)
    piece.drums(*full)

    piece.section(dance_harmony, force=0.8)
    piece.melody(SYRINX, turned)
    piece.figure(HARP, step)
    piece.drums(*full)
    return fold(piece.render(drum_decibels=-5.5, hall_seconds=1.6), piece.end)


def long_march(rng):
    """The levels: a march in the Phrygian mode on E, with quiet stretches that leave room for battle."""
    march = """E4:3 E4 ~F4:2 E4:2 | G4:2 A4 G4 E4:3 r | F4:3 G4 A4:2 F4 D4 | E4:6 r:2 |
               E4:3 G4 B4:2 B4:2 | ~C5:3 B4 A4:3 r | A4 G4 F4:2 D4:2 F4:2 | E4:6 r:2"""
    march_harmony = "E2 E2 D2 E2 E2 A2 D2 E2"
    doubled = """E5 B4 E5 E5 F5 E5 D5 E5 | G5 E5 A5 G5 E5:2 B4:2 | F5 D5 F5 G5 A5 G5 F5 D5 | E5:2 B4 D5 E5:4 |
                 E5 D5 E5 G5 B5:2 G5 B5 | C6 B5 A5 E5 A5:2 C6 B5 | A5 G5 F5 E5 D5 E5 F5 D5 | E5:8"""
    ridge = """A4:3 B4 C5:2 E5:2 | ~D5:3 C5 B4:2 G4:2 | A4:2 C5:2 ~A4:2 G4 F4 | G4:3 A4 B4:3 r |
               C5:3 D5 E5:2 C5:2 | ~D5:3 C5 A4:3 r | C5 B4 A4:2 ~G4:2 F4:2 | E4:6 r:2"""
    ridge_harmony = "A2 G2 F2 E2 C3 D3 F2 E2"
    home = """E5:6 G5:2 | ~D5:6 r:2 | C5:3 D5 E5:2 A5:2 | G5:6 r:2 |
              A5:4 G5:2 F5:2 | ~F5:3 E5 D5:3 r | C5:2 D5:2 F5:3 E5 | E5:6 r:2"""
    home_harmony = "C3 G2 A2 E2 F2 D2 F2 E2"
    scouts = """r:4 B4 C5 B4:2 | E5:8 | r:4 A4 C5 F5:2 | E5:3 B4:5 |
                r:4 D5 E5 F5:2 | A5:3 F5 D5:4 | r:2 C5:2 A4:2 F4:2 | B4:8"""
    scouts_harmony = "E2 E2 F2 E2 D2 D2 F2 E2"
    tread, flow = "0:2 7 7 4:2 7 4", "0 4 7 9 11 9 7 4"
    pluck = ("7+11:3 7+11:3 7 11", "7+11:3 7+11:3 11 7")
    far = ("B...............", "d.......d...t...")
    pace = ("D...t.t.D...T...", "D...t.t.d.d.T...", "D...t.t.D...T...", "D...t.t.D.ttT.t.")
    press = ("B..tT.t.D.d.T.t.", "D..tT.t.D.d.T.tt", "B..tT.t.D.d.T.j.", "D.ttT.ttD.D.TtTt")
    piece = Piece(rng, eighths_per_bar=8, eighth_seconds=0.3)

    def section(harmony, force, figure, rhythms):
        piece.section(harmony, force)
        piece.figure(HARP, figure)
        piece.drums(*rhythms)
        piece.drone()

    section("E2 E2 F2 E2", 0.68, tread, pace)

    section(march_harmony, 0.68, tread, pace)
    piece.melody(LYRE, march, steps=7)

    section(march_harmony, 0.74, tread, pace)
    piece.melody(AULOS, march)

    section(ridge_harmony, 0.82, flow, press)
    piece.melody(AULOS, ridge)

    section(scouts_harmony, 0.56, "0+4+7:6 4:2", far)
    piece.melody(LYRE, scouts)

    section(home_harmony, 0.6, flow, far)
    piece.melody(SYRINX, home)

    section(march_harmony, 0.76, "0:4 4:2 7:2", pace)
    piece.melody(LYRE, doubled)
    piece.figure(KITHARA, *pluck)

    section(ridge_harmony, 0.82, tread, press)
    piece.melody(SYRINX, ridge)
    piece.figure(KITHARA, *pluck)

    section(march_harmony, 0.92, tread, press)
    piece.melody(AULOS, march)
    piece.melody(LYRE, doubled, force=0.6)
    piece.figure(KITHARA, *pluck)

    section(home_harmony, 0.7, flow, pace)
    piece.melody(AULOS, home, steps=-7)

    section(scouts_harmony, 0.56, "0:3 4:3 7:2", far)
    piece.melody(SYRINX, scouts)
    return fold(piece.render(drum_decibels=-4, hall_seconds=2.2), piece.end)


def epitaph(rng):
    """Game over: the march's opening, slowed to a lament."""
    piece = Piece(rng, eighths_per_bar=6, eighth_seconds=0.46)
    piece.section("E2 A2 D2 F2 E2", force=0.7)
    piece.melody(AULOS, "E4:2 G4 B4:3 | ~C5:3 B4 A4:2 | A4 G4 F4:2 D4:2 | ~F4:5 E4 | E4:6")
    piece.figure(HARP, *["0+4+7:2 9:2 7:2"] * 4, "0+4+7+11+14:6")
    piece.drums("B...........", "D.........d.")
    piece.drone()
    return piece.render(drum_decibels=-6, hall_seconds=3.2)
