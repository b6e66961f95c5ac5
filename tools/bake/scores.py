"""The game's music as scores: each piece is a key, a tempo, a chord progression per section and an
instrument per role (melody, harmony, bass, percussion). The composer turns them into MIDI with a
melody built from a motif that returns and varies, chords voiced near each other, a walking bass
and a light percussion pattern. Every loop is 32 bars, so it is long and returns to its start."""

import random

import midi

MODES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
}

# General MIDI programs used by the workshop sound.
CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = 8, 9, 10, 11, 12, 13
HARPSICHORD, ACOUSTIC_BASS, PIZZICATO, HARP, STRINGS = 6, 32, 45, 46, 48
TUBA, MUTED_TRUMPET, BASSOON, CLARINET, FLUTE, PICCOLO, OCARINA = 58, 59, 70, 71, 73, 72, 79
BANJO, KALIMBA, NYLON_GUITAR, CELLO, ACCORDION = 105, 108, 24, 42, 21

# Percussion keys on channel 10.
KICK, SIDE_STICK, SNARE_SOFT, CLOSED_HAT, TAMBOURINE, TRIANGLE, SHAKER = 35, 37, 38, 42, 54, 81, 70
WOOD_HI, WOOD_LO, CLAVES = 76, 77, 75

PIECES = {
    # name: key root, mode, tempo, melody, harmony, bass, style, seed, progression (degrees, 8 bars per section)
    "title": dict(root=60, mode="major", bpm=104, lead=MUSIC_BOX, harm=CELESTA, bass=BASSOON, style="waltz",
                  seed=11, sections=["A", "A", "B", "A"],
                  prog={"A": [1, 5, 6, 4, 1, 4, 5, 1], "B": [4, 1, 2, 5, 6, 4, 2, 5]}),
    "menu": dict(root=65, mode="major", bpm=96, lead=MARIMBA, harm=VIBRAPHONE, bass=ACOUSTIC_BASS, style="swing",
                 seed=23, sections=["A", "B", "A", "B"],
                 prog={"A": [1, 6, 2, 5, 1, 6, 4, 5], "B": [4, 3, 6, 2, 4, 1, 2, 5]}),
    "world_walkers": dict(root=67, mode="major", bpm=122, lead=CLARINET, harm=PIZZICATO, bass=TUBA, style="march",
                          seed=31, sections=["A", "A", "B", "A"],
                          prog={"A": [1, 1, 4, 5, 1, 4, 5, 1], "B": [6, 3, 4, 1, 2, 5, 1, 5]}),
    "world_board": dict(root=62, mode="dorian", bpm=100, lead=XYLOPHONE, harm=HARPSICHORD, bass=ACOUSTIC_BASS,
                        style="straight", seed=43, sections=["A", "B", "A", "B"],
                        prog={"A": [1, 4, 1, 7, 1, 4, 7, 1], "B": [3, 4, 5, 4, 3, 2, 7, 5]}),
    "world_blocks": dict(root=57, mode="minor", bpm=92, lead=CELESTA, harm=STRINGS, bass=CELLO, style="gentle",
                         seed=53, sections=["A", "A", "B", "A"],
                         prog={"A": [1, 6, 3, 7, 1, 6, 4, 5], "B": [4, 5, 3, 6, 2, 5, 1, 5]}),
    "world_course": dict(root=64, mode="mixolydian", bpm=138, lead=MUTED_TRUMPET, harm=BANJO, bass=TUBA,
                         style="gallop", seed=61, sections=["A", "B", "A", "B"],
                         prog={"A": [1, 7, 4, 1, 1, 7, 4, 5], "B": [4, 4, 1, 1, 7, 4, 5, 5]}),
    "world_sort": dict(root=58, mode="major", bpm=88, lead=GLOCKENSPIEL, harm=HARP, bass=ACOUSTIC_BASS,
                       style="gentle", seed=71, sections=["A", "B", "A", "B"],
                       prog={"A": [1, 3, 4, 5, 1, 3, 2, 5], "B": [6, 4, 1, 5, 6, 4, 2, 5]}),
    "results": dict(root=63, mode="major", bpm=112, lead=VIBRAPHONE, harm=PIZZICATO, bass=ACOUSTIC_BASS,
                    style="swing", seed=83, sections=["A", "B", "A", "B"],
                    prog={"A": [1, 4, 2, 5, 1, 4, 5, 1], "B": [6, 2, 5, 1, 4, 3, 2, 5]}),
    "runs": dict(root=69, mode="minor", bpm=118, lead=KALIMBA, harm=NYLON_GUITAR, bass=ACOUSTIC_BASS,
                 style="straight", seed=97, sections=["A", "A", "B", "A"],
                 prog={"A": [1, 7, 6, 7, 1, 7, 6, 5], "B": [4, 5, 3, 6, 4, 5, 6, 5]}),
    "workshop": dict(root=62, mode="major", bpm=90, lead=OCARINA, harm=ACCORDION, bass=ACOUSTIC_BASS,
                     style="waltz", seed=101, sections=["A", "B", "A", "B"],
                     prog={"A": [1, 5, 4, 1, 6, 2, 5, 1], "B": [4, 1, 5, 6, 4, 1, 2, 5]}),
}

# Short cues that play once.
JINGLES = {
    "jingle_clear": dict(root=72, mode="major", bpm=132, lead=GLOCKENSPIEL, harm=CELESTA, bass=PIZZICATO,
                         notes=[(0, 0.5, 0), (0.5, 0.5, 2), (1, 0.5, 4), (1.5, 1.5, 7), (3, 2, 9)], chord=[1, 4, 5, 1]),
    "jingle_fail": dict(root=60, mode="minor", bpm=90, lead=BASSOON, harm=PIZZICATO, bass=TUBA,
                        notes=[(0, 1, 4), (1, 1, 3), (2, 1, 1), (3, 2.5, 0)], chord=[1, 7, 6, 1]),
    "jingle_medal": dict(root=76, mode="major", bpm=140, lead=MUSIC_BOX, harm=CELESTA, bass=HARP,
                         notes=[(0, 0.25, 0), (0.25, 0.25, 4), (0.5, 0.25, 7), (0.75, 1.5, 11)], chord=[1, 1]),
}


class Composer:
    def __init__(self, spec):
        self.s = spec
        self.rng = random.Random(spec["seed"])
        self.scale = MODES[spec["mode"]]
        self.meter = 3 if spec["style"] == "waltz" else 4

    def pitch(self, degree, octave=0):
        """Scale degree (0-based, may exceed 6 or go negative) to a MIDI key."""
        d, o = degree % 7, degree // 7
        return self.s["root"] + self.scale[d] + 12 * (o + octave)

    def chord_degrees(self, chord):
        base = chord - 1
        return [base, base + 2, base + 4]

    def motif(self, section):
        """A two-bar rhythm with scale steps; it returns across the section, moved onto the chords."""
        m = self.meter
        if self.s["style"] in ("march", "gallop"):
            rhythms = [[(0, 0.5), (0.5, 0.5), (1, 1), (2, 0.5), (2.5, 0.5), (3, 1)],
                       [(0, 0.75), (0.75, 0.25), (1, 1), (2, 1), (3, 1)]]
        elif m == 3:
            rhythms = [[(0, 1), (1, 0.5), (1.5, 0.5), (2, 1)], [(0, 2), (2, 1)], [(0, 1), (1, 1), (2, 1)]]
        else:
            rhythms = [[(0, 1), (1, 0.5), (1.5, 0.5), (2, 1.5), (3.5, 0.5)],
                       [(0, 0.5), (0.5, 0.5), (1, 1), (2, 2)],
                       [(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)]]
        bar1 = self.rng.choice(rhythms)
        bar2 = self.rng.choice(rhythms)
        steps = [self.rng.choice([-1, -1, 1, 1, 2, -2]) for _ in range(len(bar1) + len(bar2))]
        return bar1, bar2, steps

    def compose(self, repeats=1):
        s = self.s
        lead = midi.Track(0, s["lead"], volume=100, pan=58, reverb=50)
        harm = midi.Track(1, s["harm"], volume=72, pan=80, reverb=60)
        bass = midi.Track(2, s["bass"], volume=92, pan=64, reverb=25)
        drums = midi.Track(9, None, volume=70, pan=64, reverb=30)
        m = self.meter
        motifs = {name: self.motif(name) for name in s["prog"]}
        bar = 0
        for _ in range(repeats):
            for si, section in enumerate(s["sections"]):
                bar1, bar2, steps = motifs[section]
                prog = s["prog"][section]
                lift = 2 if section == "B" else 0
                for i, chord in enumerate(prog):
                    beat0 = bar * m
                    tones = self.chord_degrees(chord)
                    last_bar = i == len(prog) - 1
                    # Melody: the motif on odd pairs of bars, an answer on the others; phrase ends held.
                    rhythm = bar1 if i % 2 == 0 else bar2
                    if last_bar:
                        rhythm = [(0, 1), (1, m - 1)] if m == 4 else [(0, 1), (1, 2)]
                    if i == 0:
                        deg = tones[0] + 7 * (lift > 0)
                    for k, (at, length) in enumerate(rhythm):
                        step = steps[(k + i) % len(steps)]
                        strong = at == 0 or (m == 4 and at == 2)
                        if strong or last_bar:
                            # Land on the chord tone nearest to where the line is heading.
                            aim = deg + (1 if step > 0 else -1)
                            cands = [t + 7 * o for t in tones for o in (-1, 0, 1, 2)]
                            if not last_bar and k > 0:
                                cands = [c for c in cands if c != deg]
                            deg = min(cands, key=lambda c: (abs(c - aim), c))
                        else:
                            deg += step
                        low, high = lift, 9 + lift
                        while deg < low:
                            deg += 2
                        while deg > high:
                            deg -= 2
                        vel = 96 if at == 0 else 80 + self.rng.randint(-6, 6)
                        lead.note(beat0 + at, length * 0.92, self.pitch(deg, 0), vel)
                    # Harmony: voiced close to the middle of the keyboard, rhythm by style.
                    voicing = [self.pitch(t, -1 if t > 4 else 0) for t in tones]
                    if s["style"] in ("waltz",):
                        harm.note(beat0, 0.9, voicing[0] - 12, 62)
                        for b in (1, 2):
                            for p in voicing:
                                harm.note(beat0 + b, 0.7, p, 56)
                    elif s["style"] in ("gentle",):
                        for b in range(m * 2):
                            harm.note(beat0 + b * 0.5, 0.5, voicing[[0, 1, 2, 1][b % 4]] + 12 * (b % 4 == 2), 54)
                    else:
                        for b in range(m):
                            if b % 2 == 1 or s["style"] == "gallop":
                                for p in voicing:
                                    harm.note(beat0 + b + (0.5 if s["style"] == "swing" else 0), 0.4, p, 58)
                    # Bass: root and fifth, walking into the next chord at the end of the bar.
                    root = self.pitch(chord - 1, -2)
                    fifth = self.pitch(chord + 3, -2)
                    nxt = prog[(i + 1) % len(prog)]
                    approach = self.pitch(nxt - 2, -2)
                    if m == 3:
                        bass.note(beat0, 1.8, root, 90)
                        bass.note(beat0 + 2, 0.9, fifth, 76)
                    else:
                        bass.note(beat0, 1.4, root, 92)
                        bass.note(beat0 + 2, 0.9, fifth, 80)
                        bass.note(beat0 + 3, 0.9, approach, 72)
                    # Percussion: toy kit, quieter in section A's first pass.
                    soft = 0.8 if si == 0 else 1.0
                    for b in range(m):
                        if b == 0:
                            drums.note(beat0, 0.2, KICK, 70 * soft)
                        if s["style"] == "march":
                            drums.note(beat0 + b, 0.1, SNARE_SOFT if b % 2 else WOOD_LO, 56 * soft)
                            drums.note(beat0 + b + 0.5, 0.1, WOOD_HI, 38 * soft)
                        elif s["style"] == "gallop":
                            drums.note(beat0 + b, 0.1, CLOSED_HAT, 52 * soft)
                            drums.note(beat0 + b + 0.5, 0.1, CLOSED_HAT, 40 * soft)
                            drums.note(beat0 + b + 0.75, 0.1, CLOSED_HAT, 34 * soft)
                            if b % 2:
                                drums.note(beat0 + b, 0.1, SNARE_SOFT, 60 * soft)
                        elif s["style"] == "waltz":
                            drums.note(beat0 + b, 0.1, WOOD_HI if b else WOOD_LO, (50 if b else 58) * soft)
                        else:
                            drums.note(beat0 + b + 0.5, 0.1, SHAKER, 40 * soft)
                            if b % 2:
                                drums.note(beat0 + b, 0.1, SIDE_STICK, 52 * soft)
                    if last_bar and si == len(s["sections"]) - 1:
                        drums.note(beat0 + m - 1, 0.3, TRIANGLE, 50)
                    bar += 1
        return [lead, harm, bass, drums], bar * m

    def compose_jingle(self):
        s = self.s
        lead = midi.Track(0, s["lead"], volume=110, reverb=60)
        harm = midi.Track(1, s["harm"], volume=80, reverb=60)
        bass = midi.Track(2, s["bass"], volume=90, reverb=40)
        for at, length, deg in s["notes"]:
            lead.note(at, length, self.s["root"] + deg if deg > 6 else self.pitch(deg), 100)
        end = max(a + l for a, l, _ in s["notes"])
        step = end / len(s["chord"])
        for i, c in enumerate(s["chord"]):
            for t in self.chord_degrees(c):
                harm.note(i * step, step, self.pitch(t, -1), 64)
            bass.note(i * step, step, self.pitch(c - 1, -2), 84)
        return [lead, harm, bass], end
