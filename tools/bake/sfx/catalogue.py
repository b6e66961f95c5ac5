"""Every sound effect of the game: its name, what it is for, its volume in the mix, whether it loops,
and how it is made. The workshop sound: wood blocks, tin clinks, glass jar taps, springs, clockwork
ratchets, soft thumps, and bright bells for rewards.

A recipe returns the raw signal; the baker trims it, fades its ends and matches its loudness. A looping
recipe returns exactly one period that meets itself."""

import math
import random

from sfxlib import (AGOGO, CELESTA, CLAVES, COWBELL, GLOCK, GUIRO_LONG, GUIRO_SHORT, HI_AGOGO, HI_WOOD, KALIMBA,
                    LO_BONGO, LO_WOOD, MARIMBA, MUSIC_BOX, RATE, STEEL, TINKLE, TRI_MUTE, TRI_OPEN, TUBULAR, VIBES,
                    WOODBLOCK, XYLO, crossfade_loop, decay, drums, fold_loop, gain, gm, mix, noise, shape, sox, swell,
                    tone)


class Sound:
    def __init__(self, name, about, volume, loop, max_len, recipe):
        self.name, self.about, self.volume, self.loop, self.max_len, self.recipe = (
            name, about, volume, loop, max_len, recipe)

    @property
    def file(self):
        return self.name.replace(".", "_")


SOUNDS = []


def sound(name, about, volume=0.75, loop=False, max_len=None):
    def add(recipe):
        SOUNDS.append(Sound(name, about, volume, loop, max_len, recipe))
        return recipe
    return add


# ---- shared shapes -------------------------------------------------------------------------------------

def thump(f0=160, f1=55, dur=0.18, tau=0.05):
    """A soft low knock, as of felt on wood."""
    return sox(tone(dur, f0, f1, tau=tau, attack=0.003), "lowpass 900")


def swish(dur, lo, hi, seed, rise=0.5):
    """Air moving: filtered noise that swells and falls."""
    return swell(sox(noise(dur, seed), f"sinc {lo}-{hi}"), rise)


def glass(freq, tau=0.08, level=1.0):
    """A tap on a glass jar: a clear partial with two inharmonic ones above it."""
    ring = tone(0.6, freq, tau=tau, attack=0.0008, harmonics=[(2.76, 0.35), (5.4, 0.15)])
    return gain(ring, -6 + 20 * math.log10(level))


def spring(dur, f0, f1, rate=14, depth=1.0, tau=0.2, wave="triangle"):
    """A coil spring let go: a wobbling glide."""
    return sox(tone(dur, f0, f1, wave=wave, vib=(rate, depth, dur * 0.6), tau=tau, attack=0.004), "lowpass 3500")


def crack(seed, lo=1500, hi=9000, tau=0.012):
    return decay(sox(noise(0.08, seed), f"sinc {lo}-{hi}"), tau, attack=0.0005)


def bubble(freq, dur=0.07, tau=0.02):
    return tone(dur, freq, freq * 1.9, tau=tau, attack=0.002)


def ratchet(times, pitches, program=WOODBLOCK, vel=90):
    """Clockwork teeth: a wooden click on each time, pitched one by one."""
    return gm(program, [(t, p, 0.05, vel) for t, p in zip(times, pitches)])


def scatter(seed, count, start, spread, keys, vel=(35, 70)):
    """Small pieces falling about: a handful of light percussion hits at random times."""
    rng = random.Random(seed)
    return drums([(start + rng.uniform(0, spread), rng.choice(keys), rng.randint(*vel)) for _ in range(count)])


# ---- interface -----------------------------------------------------------------------------------------

@sound("ui.cursor", "The cursor moves to another item of a menu, list, grid or board column.", 0.6, max_len=0.12)
def _():
    return sox(drums([(0, HI_WOOD, 75)]), "highpass 500")


@sound("ui.confirm", "A choice is confirmed in any menu.", 0.7, max_len=0.45)
def _():
    return mix(gm(MARIMBA, [(0, 84, 0.1, 100), (0.07, 91, 0.25, 110)]), (drums([(0, HI_WOOD, 60)]), 0, -8))


@sound("ui.cancel", "Backing out of a menu or screen.", 0.7, max_len=0.4)
def _():
    return sox(gm(MARIMBA, [(0, 79, 0.1, 90), (0.07, 72, 0.25, 90)]), "lowpass 3000")


@sound("ui.locked", "Refusal: a locked plan, stage or item was chosen.", 0.7, max_len=0.35)
def _():
    return mix(drums([(0, LO_WOOD, 95), (0.09, LO_WOOD, 80)]),
               (sox(tone(0.2, 110, 95, wave="square", tau=0.05), "lowpass 600"), 0, -10))


@sound("ui.refuse", "Refusal: an action that cannot be taken now (a choice switched off, a confirm with nothing to do).",
       0.65, max_len=0.3)
def _():
    return mix(sox(gm(MARIMBA, [(0, 62, 0.08, 95), (0.08, 58, 0.16, 85)]), "lowpass 1800"),
               (drums([(0, LO_WOOD, 70)]), 0, -9))


@sound("ui.page", "A page or tab turns: help pages, collection and records tabs.", 0.6, max_len=0.3)
def _():
    return mix(swish(0.2, 1500, 7000, 11, rise=0.3), (drums([(0, CLAVES, 40)]), 0.12, -14))


@sound("ui.popup_open", "A popup or message window opens.", 0.65, max_len=0.5)
def _():
    return mix(gm(KALIMBA, [(0, 76, 0.1, 80), (0.05, 83, 0.1, 85), (0.1, 88, 0.3, 90)]),
               (swish(0.25, 800, 5000, 12, rise=0.8), 0, -10))


@sound("ui.popup_close", "A popup or message window closes.", 0.65, max_len=0.4)
def _():
    return mix(gm(KALIMBA, [(0, 86, 0.1, 80), (0.06, 79, 0.25, 80)]), (swish(0.22, 800, 4000, 13, rise=0.2), 0, -12))


@sound("ui.toggle", "An option is switched on or off.", 0.6, max_len=0.2)
def _():
    return sox(drums([(0, CLAVES, 90), (0.035, HI_WOOD, 55)]), "highpass 300")


@sound("ui.slider_tick", "A volume gauge or slider moves one step.", 0.55, max_len=0.12)
def _():
    return mix(gm(GLOCK, [(0, 100, 0.05, 60)]), (drums([(0, HI_WOOD, 40)]), 0, -12))


@sound("ui.pause", "The game pauses.", 0.7, max_len=0.5)
def _():
    return mix(gm(MUSIC_BOX, [(0, 84, 0.1, 90), (0.09, 79, 0.1, 85), (0.18, 72, 0.3, 85)]),
               (drums([(0.3, CLAVES, 60)]), 0, -6))


@sound("ui.resume", "The game resumes from the pause menu.", 0.7, max_len=0.5)
def _():
    return mix((drums([(0, GUIRO_SHORT, 70)]), 0, -4), gm(MUSIC_BOX, [(0.08, 72, 0.1, 85), (0.16, 79, 0.1, 85),
                                                                     (0.24, 84, 0.3, 90)]))


@sound("ui.start", "The title screen is started: a toy is wound up and sets off.", 0.8, max_len=1.4)
def _():
    winds = ratchet([i * 0.05 for i in range(6)], [67, 69, 71, 72, 74, 76], vel=80)
    chime = gm(CELESTA, [(0.32, 72, 0.1, 90), (0.4, 76, 0.1, 95), (0.48, 79, 0.1, 100), (0.56, 84, 0.6, 110)])
    return mix((winds, 0, -4), chime, (gm(GLOCK, [(0.56, 96, 0.5, 80)]), 0, -8))


@sound("ui.reveal", "A newly opened stage begins to appear on stage select.", 0.75, max_len=0.8)
def _():
    notes = [72, 74, 76, 79, 81, 84, 86, 88]
    return mix(gm(CELESTA, [(i * 0.04, p, 0.1, 70 + 4 * i) for i, p in enumerate(notes)]),
               (swell(tone(0.45, 1200, 2400, attack=0.01, harmonics=[(2, 0.3)]), 0.8), 0, -22))


@sound("ui.reveal_burst", "The revealed stage bursts open on stage select.", 0.8, max_len=0.7)
def _():
    return mix(tone(0.06, 900, 300, tau=0.015), (crack(21, 2000, 9000, 0.01), 0, -10),
               (gm(TINKLE, [(0.02, 96, 0.3, 90)]), 0, -4))


def medal(notes):
    stamp = mix(thump(200, 80, 0.12, 0.03), (drums([(0, LO_WOOD, 60)]), 0, -6))
    bells = mix(gm(GLOCK, [(0.03, p, 0.5, 100) for p in notes]),
                (gm(CELESTA, [(0.03, p, 0.5, 90) for p in notes]), 0, -4))
    return mix((stamp, 0, -6), bells)


@sound("ui.medal_1", "The first medal of a result is stamped.", 0.85, max_len=1.2)
def _():
    return medal([79, 86])


@sound("ui.medal_2", "The second medal of a result is stamped.", 0.85, max_len=1.2)
def _():
    return medal([83, 90])


@sound("ui.medal_3", "The third medal of a result is stamped.", 0.85, max_len=1.4)
def _():
    return mix(medal([84, 91, 96]), (gm(TINKLE, [(0.1, 103, 0.4, 80)]), 0, -8))


@sound("ui.count_tick", "A counter on a result or card counts up one step.", 0.45, max_len=0.08)
def _():
    return sox(gm(GLOCK, [(0, 96, 0.03, 55)]), "highpass 1500")


@sound("ui.points", "Points are awarded.", 0.75, max_len=0.5)
def _():
    return mix(gm(GLOCK, [(0, 95, 0.05, 90), (0.06, 100, 0.3, 100)]), (drums([(0.06, TRI_MUTE, 60)]), 0, -10))


@sound("ui.draw_roll", "The daily draw spins before it stops (loops).", 0.5, loop=True)
def _():
    step = 0.0625
    hits = [(i * step, CLAVES if i % 2 else HI_WOOD, 90 if i == 0 else 60) for i in range(8)]
    return fold_loop(sox(drums(hits, length=1.5), "highpass 300"), 8 * step)


@sound("ui.prize", "The daily draw reveals its prize.", 0.85, max_len=1.6)
def _():
    return mix(gm(GLOCK, [(0, 84, 0.1, 90), (0.08, 88, 0.1, 95), (0.16, 91, 0.1, 100), (0.24, 96, 0.6, 110)]),
               (gm(CELESTA, [(0.32, p, 0.8, 90) for p in (84, 88, 91)]), 0, -4),
               (drums([(0.32, TRI_OPEN, 70)]), 0, -10), (gm(TINKLE, [(0.4, 103, 0.4, 70)]), 0, -10))


@sound("banner.clear_swish", "The stage-clear banner sweeps in (plays with banner.clear_bells).", 0.7, max_len=0.45)
def _():
    return mix(swish(0.38, 600, 6000, 31, rise=0.85), (swell(tone(0.38, 300, 1200), 0.85), 0, -20))


@sound("banner.clear_bells", "The stage-clear banner rings (plays with banner.clear_swish).", 0.85, max_len=1.5)
def _():
    return mix(gm(GLOCK, [(0, p, 0.6, 100) for p in (84, 88, 91)] + [(0.12, 96, 0.7, 110)]),
               (gm(CELESTA, [(0, p, 0.6, 90) for p in (72, 76, 79)]), 0, -6))


@sound("banner.fail", "The stage-failed banner: a spring sags and a block drops.", 0.75, max_len=0.9)
def _():
    return mix(spring(0.6, 420, 110, rate=11, depth=1.2, tau=0.35), (drums([(0, LO_WOOD, 90)]), 0.5, -4))


# ---- board stage ---------------------------------------------------------------------------------------

@sound("board.leap", "The piece leaps from its cell toward the chosen one.", 0.7, max_len=0.35)
def _():
    return mix(spring(0.28, 180, 520, rate=16, tau=0.15), (swish(0.25, 1000, 5000, 41, rise=0.6), 0, -14))


@sound("board.land", "The piece lands on a cell.", 0.7, max_len=0.25)
def _():
    return mix(thump(), (drums([(0, LO_WOOD, 60)]), 0, -6))


@sound("board.step", "The piece steps back and returns to its place.", 0.55, max_len=0.15)
def _():
    return mix(drums([(0, HI_WOOD, 50)]), (thump(220, 90, 0.1, 0.03), 0, -6))


@sound("board.fight", "The piece strikes a weaker opponent.", 0.75, max_len=0.35)
def _():
    return mix(drums([(0, CLAVES, 110), (0.05, LO_WOOD, 100)]), (gm(AGOGO, [(0, 70, 0.1, 90)]), 0, -8),
               (crack(51, 1000, 6000, 0.01), 0, -12))


@sound("board.hurt", "The piece is struck by an opponent at least as strong.", 0.75, max_len=0.45)
def _():
    return mix(sox(gm(STEEL, [(0, 55, 0.3, 100)]), "bend 0.02,-400,0.3"), (tone(0.3, 300, 180, tau=0.1), 0, -8))


@sound("board.threat", "A stronger opponent threatens the piece.", 0.65, max_len=0.5)
def _():
    return mix(sox(drums([(0, GUIRO_LONG, 90)]), "pitch -500"),
               (sox(tone(0.4, 90, 80, wave="square", tau=0.2), "lowpass 400"), 0, -8))


@sound("board.absorb", "The piece takes in the power of a defeated opponent.", 0.75, max_len=0.5)
def _():
    return mix((swell(tone(0.35, 300, 1200, harmonics=[(2, 0.2)]), 0.85), 0, -6),
               gm(CELESTA, [(0.2, 84, 0.1, 80), (0.25, 88, 0.1, 85), (0.3, 91, 0.3, 90)]))


@sound("board.vanish", "A defeated opponent vanishes in a puff.", 0.7, max_len=0.5)
def _():
    return mix(decay(sox(noise(0.3, 61), "sinc 1000-8000"), 0.07, attack=0.004),
               (gm(CELESTA, [(0.02, 96, 0.1, 80), (0.07, 91, 0.1, 75), (0.12, 88, 0.3, 70)]), 0, -6))


@sound("board.remove", "A visited cell is taken off the board.", 0.65, max_len=0.3)
def _():
    return mix(drums([(0, LO_WOOD, 80)]), (swish(0.15, 300, 3000, 62, rise=0.2), 0, -6))


@sound("board.gain", "The piece's power rises (an add or multiply cell).", 0.75, max_len=0.5)
def _():
    return mix(gm(XYLO, [(0, 79, 0.1, 90), (0.06, 84, 0.1, 95), (0.12, 88, 0.3, 100)]),
               (swell(tone(0.3, 400, 900), 0.8), 0, -16))


@sound("board.loss", "The piece's power falls (a subtract or divide cell).", 0.75, max_len=0.5)
def _():
    return mix(gm(XYLO, [(0, 84, 0.1, 90), (0.07, 79, 0.1, 90), (0.14, 72, 0.3, 90)]),
               (swell(tone(0.3, 600, 250), 0.3), 0, -16))


@sound("board.op_add", "An add cell changes the piece's number.", 0.7, max_len=0.5)
def _():
    return gm(GLOCK, [(0, 88, 0.2, 90), (0.06, 91, 0.3, 100)])


@sound("board.op_sub", "A subtract cell changes the piece's number.", 0.7, max_len=0.5)
def _():
    return sox(gm(GLOCK, [(0, 88, 0.2, 90), (0.06, 84, 0.3, 90)]), "lowpass 5000")


@sound("board.op_mul", "A multiply cell changes the piece's number.", 0.7, max_len=0.5)
def _():
    return mix(gm(GLOCK, [(i * 0.05, p, 0.2, 90 + 5 * i) for i, p in enumerate((84, 88, 91, 96))]),
               (drums([(0.15, TRI_MUTE, 60)]), 0, -10))


@sound("board.op_div", "A divide cell changes the piece's number.", 0.7, max_len=0.5)
def _():
    return mix(sox(gm(GLOCK, [(0, 91, 0.2, 90), (0.05, 86, 0.2, 90), (0.1, 79, 0.3, 90)]), "lowpass 5000"),
               (drums([(0, CLAVES, 60)]), 0, -10))


# ---- sorting stages (paint jars) -----------------------------------------------------------------------

@sound("sort.lift", "A jar is chosen and lifted as the source.", 0.7, max_len=0.4)
def _():
    return mix(glass(2300), (swish(0.1, 2000, 6000, 71, rise=0.3), 0, -16))


@sound("sort.tilt", "The target jar is confirmed and the source tilts over it.", 0.7, max_len=0.35)
def _():
    return mix(glass(1800, tau=0.06, level=0.7), (swish(0.22, 1000, 4000, 72, rise=0.6), 0, -10))


@sound("sort.put_back", "The chosen jar is put back without pouring.", 0.65, max_len=0.3)
def _():
    return mix(drums([(0, LO_WOOD, 55)]), (glass(1500, tau=0.04), 0, -4))


@sound("sort.pour", "Paint streams from one jar into another (loops while it pours).", 0.55, loop=True)
def _():
    rng = random.Random(73)
    length, overlap = 2.0, 0.3
    body = sox(noise(length + overlap, 74), "sinc 250-3000", "lowpass 2200")
    # The stream wavers a little, as a thin pour does.
    phases = [rng.uniform(0, 2 * math.pi) for _ in range(3)]
    body = [v * (0.75 + 0.1 * sum(math.sin(2 * math.pi * f * i / RATE + p) for f, p in zip((2.5, 4.0, 7.0), phases)))
            for i, v in enumerate(body)]
    drops = [(bubble(rng.uniform(350, 900), 0.06, 0.015), rng.uniform(0, length + overlap - 0.1), rng.uniform(-14, -6))
             for _ in range(26)]
    sig = mix((body, 0, -4), *drops)
    return crossfade_loop(sig, length, overlap)


@sound("sort.pour_end", "The pour stops: the last drips fall.", 0.65, max_len=0.35)
def _():
    return mix(bubble(600, 0.08), (bubble(900, 0.06), 0.12, -6))


@sound("sort.fill", "A jar's paint level rises; also a jar emptied by a transfer.", 0.65, max_len=0.3)
def _():
    return mix(tone(0.15, 500, 900, tau=0.05), (glass(2000, tau=0.04), 0.01, -8))


@sound("sort.settle", "The source jar is set back down on the shelf after pouring.", 0.65, max_len=0.3)
def _():
    return mix(drums([(0, LO_WOOD, 70)]), (glass(2000, tau=0.03), 0, -8))


@sound("sort.jar_full", "A jar holds a single colour to the top.", 0.8, max_len=1.0)
def _():
    return mix(glass(1568, 0.2), (glass(1976, 0.2), 0.05), (glass(2349, 0.25), 0.1),
               (gm(CELESTA, [(0.05, p, 0.5, 80) for p in (79, 83, 86)]), 0, -6))


@sound("sort.wrong", "That jar cannot take the pour.", 0.65, max_len=0.35)
def _():
    knock = sox(glass(700, tau=0.03), "lowpass 2000")
    return mix(knock, (knock, 0.1, -2))


@sound("sort.transfer", "Beads start moving from one jar to another.", 0.65, max_len=0.3)
def _():
    return sox(drums([(0, CLAVES, 90), (0.04, CLAVES, 75), (0.08, CLAVES, 60)]), "pitch 400")


# ---- walker stages ---------------------------------------------------------------------------------------

@sound("walkers.step_a", "A walker's footstep (left foot).", 0.4, max_len=0.1)
def _():
    return sox(drums([(0, LO_WOOD, 45)]), "lowpass 2500")


@sound("walkers.step_b", "A walker's footstep (right foot).", 0.4, max_len=0.1)
def _():
    return sox(drums([(0, HI_WOOD, 40)]), "lowpass 2500")


@sound("walkers.land", "A walker lands on the ground.", 0.7, max_len=0.25)
def _():
    return mix(thump(140, 50), (drums([(0, LO_BONGO, 60)]), 0, -6))


@sound("walkers.select", "The target marker moves to another target.", 0.6, max_len=0.25)
def _():
    return mix(gm(GLOCK, [(0, 93, 0.1, 70)]), (drums([(0, HI_WOOD, 50)]), 0, -6))


@sound("walkers.success", "A target is triggered at the right moment.", 0.8, max_len=0.7)
def _():
    return mix(gm(MARIMBA, [(0, 84, 0.1, 100), (0.06, 88, 0.1, 100), (0.12, 91, 0.4, 110)]),
               (drums([(0.12, TRI_OPEN, 60)]), 0, -10))


@sound("walkers.fail", "A target is triggered at the wrong moment.", 0.75, max_len=0.5)
def _():
    return mix(drums([(0, LO_WOOD, 80)]), sox(gm(MARIMBA, [(0, 72, 0.1, 90), (0.08, 66, 0.3, 90)]), "lowpass 2000"))


@sound("walkers.trigger", "A walker presses a trigger plate.", 0.7, max_len=0.3)
def _():
    return mix(drums([(0, CLAVES, 80)]), (thump(180, 90, 0.12, 0.03), 0.02, -6),
               (gm(GLOCK, [(0.03, 88, 0.1, 60)]), 0, -12))


@sound("walkers.target_open", "A gate or door swings open.", 0.7, max_len=0.5)
def _():
    return mix(ratchet([i * 0.035 for i in range(5)], [72, 74, 76, 79, 84]), (thump(160, 70), 0.18, -4))


@sound("walkers.target_close", "A gate or door swings shut.", 0.7, max_len=0.5)
def _():
    return mix(ratchet([i * 0.035 for i in range(5)], [84, 79, 76, 74, 72]), (thump(130, 50), 0.18, -2))


@sound("walkers.blocked", "A walker bumps into something and startles.", 0.7, max_len=0.3)
def _():
    return mix(spring(0.2, 500, 350, rate=20, depth=1.5, tau=0.1), (drums([(0, HI_WOOD, 60)]), 0, -6))


@sound("walkers.recover", "A startled walker gathers itself and walks on.", 0.65, max_len=0.35)
def _():
    return spring(0.3, 250, 600, rate=14, tau=0.2)


@sound("walkers.hazard_b", "A walker touches the saw-toothed tin hazard (plays once at a time).", 0.75, max_len=0.4)
def _():
    buzz = sox(tone(0.35, 160, 150, wave="square", vib=(30, 0.8, 1.0), tau=0.15), "overdrive 8", "lowpass 3000",
               "tremolo 28 70")
    return mix((buzz, 0, -4), gm(AGOGO, [(0, 72, 0.2, 90)]))


@sound("walkers.hazard_e", "A walker or runner hits the heavy fatal hazard: a tin clang and a twang.", 0.8, max_len=0.9)
def _():
    return mix(gm(TUBULAR, [(0, 50, 0.6, 110)]), (drums([(0, COWBELL, 90)]), 0, -6), thump(120, 40, 0.2),
               (spring(0.5, 90, 70, rate=9, depth=3, tau=0.3), 0.02, -8))


@sound("walkers.defeat", "A walker is knocked out: its clockwork runs down.", 0.75, max_len=0.75)
def _():
    times = [0, 0.05, 0.11, 0.18, 0.27, 0.38, 0.52]
    return mix(ratchet(times, [79, 77, 76, 74, 72, 71, 67], vel=90),
               (spring(0.5, 400, 150, tau=0.3, depth=0.6), 0, -10))


@sound("walkers.approacher_die", "The approaching figure falls apart in a clatter of tin.", 0.75, max_len=0.7)
def _():
    return mix(scatter(81, 9, 0, 0.35, [COWBELL, TRI_MUTE, HI_AGOGO, CLAVES], (40, 90)), thump(150, 50, 0.2))



@sound("walkers.break", "A wooden prop breaks apart.", 0.75, max_len=0.6)
def _():
    return mix(crack(91), (drums([(0, LO_WOOD, 120)]), 0, -2),
               (scatter(92, 6, 0.05, 0.3, [HI_WOOD, LO_WOOD, CLAVES]), 0, -8))


@sound("walkers.piece_break", "A painted spawner piece cracks and breaks.", 0.7, max_len=0.45)
def _():
    return mix(crack(93, 2000, 8000, 0.01), (glass(1200, tau=0.04), 0, -6),
               (scatter(94, 4, 0.03, 0.2, [HI_WOOD, CLAVES]), 0, -10))


@sound("walkers.spawn", "A spawner pops out a new hazard.", 0.7, max_len=0.3)
def _():
    return mix(tone(0.05, 700, 250, tau=0.012), (crack(95, 800, 4000, 0.006), 0, -6),
               (swish(0.15, 800, 3000, 96, rise=0.2), 0.02, -14))


@sound("walkers.drift_hit", "A drifting object bumps into something.", 0.65, max_len=0.25)
def _():
    return mix(tone(0.15, 330, 260, tau=0.05, harmonics=[(2.1, 0.3)]), (drums([(0, LO_BONGO, 60)]), 0, -4))


@sound("walkers.pickup", "A walker picks something up.", 0.75, max_len=0.5)
def _():
    return gm(GLOCK, [(0, 91, 0.1, 90), (0.05, 98, 0.3, 100)])


@sound("walkers.goal", "A walker reaches its goal.", 0.8, max_len=1.0)
def _():
    return mix(gm(MUSIC_BOX, [(i * 0.08, p, 0.3, 95) for i, p in enumerate((84, 88, 91, 96))]),
               (drums([(0.24, TRI_OPEN, 60)]), 0, -10))


@sound("walkers.fall", "A walker falls off the edge.", 0.7, max_len=0.65)
def _():
    whistle = tone(0.6, 1400, 350, vib=(6, 0.4, 1.0), attack=0.02)
    breath = sox(noise(0.6, 97), "sinc 800-3000")
    return shape(mix(whistle, (breath, 0, -24)), 0.01, 0.1)


@sound("burst.touch_break", "A brittle piece breaks at a touch.", 0.7, max_len=0.25)
def _():
    return mix(crack(101, 3000, 10000, 0.008), (glass(2600, tau=0.03), 0, -4))


@sound("burst.pop", "A burst piece pops (plays once at a time).", 0.7, max_len=0.4)
def _():
    return mix(tone(0.07, 500, 120, tau=0.02), (crack(102, 500, 3000, 0.01), 0, -6),
               (gm(TINKLE, [(0.01, 100, 0.2, 70)]), 0, -12))


# ---- pushable block stages -----------------------------------------------------------------------------

@sound("blocks.select", "Another block is selected.", 0.6, max_len=0.2)
def _():
    return mix(drums([(0, HI_WOOD, 70)]), (gm(GLOCK, [(0, 86, 0.1, 60)]), 0, -10))


@sound("blocks.grab", "The selected block is taken hold of.", 0.6, max_len=0.2)
def _():
    return mix(drums([(0, LO_WOOD, 90)]), (drums([(0.03, CLAVES, 60)]), 0, -6))


@sound("blocks.slide", "A block is pushed and slides across the floor.", 0.65, max_len=0.45)
def _():
    scrape = swell(sox(noise(0.42, 111), "sinc 200-1800", "tremolo 35 40"), 0.15)
    return mix(scrape, (thump(150, 80, 0.1, 0.03), 0, -6))


@sound("blocks.stop", "A sliding block stops against something.", 0.65, max_len=0.2)
def _():
    return mix(drums([(0, LO_WOOD, 70)]), thump(120, 60, 0.12, 0.04))


@sound("blocks.bump", "A block knocks into another block.", 0.7, max_len=0.25)
def _():
    return mix(drums([(0, LO_WOOD, 100), (0.005, HI_WOOD, 80)]), (thump(), 0, -4))


@sound("blocks.bump_wall", "A block knocks into a wall.", 0.7, max_len=0.3)
def _():
    return mix(thump(100, 45, 0.2, 0.06), (sox(drums([(0, LO_BONGO, 80)]), "lowpass 1500"), 0, -4))


@sound("blocks.deliver", "A block arrives in its zone.", 0.8, max_len=0.9)
def _():
    return mix(drums([(0, LO_WOOD, 80)]), gm(VIBES, [(0.04, 79, 0.3, 90), (0.1, 86, 0.5, 100)]),
               (drums([(0.1, TRI_OPEN, 50)]), 0, -12))


@sound("blocks.gate", "A gate opens once the blocks are in place.", 0.75, max_len=0.6)
def _():
    teeth = ratchet([i * 0.04 for i in range(6)], [60, 62, 64, 65, 67, 72], vel=95)
    return mix(teeth, (drums([(0.26, CLAVES, 90)]), 0, -4), (thump(140, 60), 0.26, -4))


@sound("blocks.hazard", "A block runs into the hazard and is crunched.", 0.75, max_len=0.5)
def _():
    crunch = decay(sox(noise(0.2, 112), "sinc 500-4000", "overdrive 6"), 0.05, attack=0.002)
    return mix(crunch, (drums([(0, COWBELL, 80)]), 0, -8), thump(130, 45, 0.2))


# ---- course stages -------------------------------------------------------------------------------------

@sound("course.run", "The wind-up runner trots along: clockwork and footfalls (loops; the pause holds it).", 0.45,
       loop=True)
def _():
    period = 0.5
    feet = drums([(0, LO_WOOD, 70), (0.25, LO_WOOD, 62)], length=1.5)
    ticks = drums([(0.125, CLAVES, 35), (0.375, CLAVES, 35)], length=1.5)
    # The whirr repeats a whole number of times in the period, so it meets itself.
    whirr = [0.5 * math.sin(2 * math.pi * 90 * i / RATE) * (0.6 + 0.4 * math.sin(2 * math.pi * 16 * i / RATE))
             for i in range(int(period * RATE))]
    body = mix(sox(feet, "lowpass 2500"), (sox(ticks, "highpass 800"), 0, -6))
    return mix(fold_loop(body, period), (sox_periodic(whirr), 0, -20))


def sox_periodic(sig):
    """A filtered copy of a whole-period signal that still meets itself: filter three periods, keep
    the middle one."""
    n = len(sig)
    return sox(sig * 3, "lowpass 400")[n: 2 * n]


@sound("course.jump", "The runner spends some of its amount to jump.", 0.7, max_len=0.3)
def _():
    return mix(spring(0.25, 250, 700, rate=18, tau=0.15), (swish(0.2, 1000, 5000, 121, rise=0.5), 0, -14))


@sound("course.hop", "The runner hops on its way to the goal.", 0.6, max_len=0.2)
def _():
    return spring(0.15, 400, 800, rate=20, depth=0.8, tau=0.08)


@sound("course.land", "The runner lands.", 0.7, max_len=0.25)
def _():
    return mix(thump(150, 55), (drums([(0, LO_WOOD, 60)]), 0, -8))


@sound("course.gain", "The runner picks up amount.", 0.7, max_len=0.45)
def _():
    return gm(GLOCK, [(0, 88, 0.1, 90), (0.05, 95, 0.3, 100)])


@sound("course.loss", "The runner loses amount.", 0.7, max_len=0.45)
def _():
    return mix(sox(gm(GLOCK, [(0, 88, 0.1, 90), (0.06, 81, 0.3, 90)]), "lowpass 5000"),
               (tone(0.2, 500, 300, tau=0.08), 0, -14))


@sound("course.gamble_win", "A gamble pays off.", 0.8, max_len=0.8)
def _():
    return mix(gm(GLOCK, [(i * 0.05, p, 0.3, 95 + 5 * i) for i, p in enumerate((84, 88, 91, 96))]),
               (gm(TINKLE, [(0.15, 103, 0.3, 70)]), 0, -10), (drums([(0.15, TRI_OPEN, 60)]), 0, -10))


@sound("course.gamble_lose", "A gamble is lost.", 0.75, max_len=0.7)
def _():
    wah = sox(tone(0.5, 330, 220, wave="square", vib=(6, 0.5, 1.0), tau=0.3), "lowpass 1500")
    return mix(wah, (drums([(0, LO_WOOD, 70)]), 0, -4))


@sound("course.boost", "The runner is wound up for a boost.", 0.75, max_len=0.6)
def _():
    return mix(ratchet([i * 0.04 for i in range(4)], [72, 74, 76, 77]),
               (swell(tone(0.35, 300, 1500, harmonics=[(2, 0.2)]), 0.9), 0.12, -10),
               (gm(GLOCK, [(0.42, 96, 0.3, 90)]), 0, -4))


@sound("course.hazard", "The runner splashes through a hazard of paint.", 0.7, max_len=0.35)
def _():
    splat = decay(sox(noise(0.25, 131), "sinc 150-2500"), 0.06, attack=0.002)
    return mix(splat, (thump(90, 50, 0.15), 0, -4), (bubble(400), 0.05, -8))


@sound("course.hit_a", "The runner hits an obstacle: the knock.", 0.75, max_len=0.3)
def _():
    return mix(drums([(0, LO_WOOD, 120)]), thump(150, 50))


@sound("course.hit_b", "The runner hits an obstacle: its tin rattles (plays with course.hit_a).", 0.7, max_len=0.4)
def _():
    return mix(gm(AGOGO, [(0, 60, 0.1, 80)]), scatter(132, 5, 0.02, 0.2, [TRI_MUTE, COWBELL, CLAVES], (30, 60)))


@sound("course.fatal_zone", "The runner falls into a pit of paint.", 0.75, max_len=0.8)
def _():
    splash = swell(sox(noise(0.5, 133), "sinc 100-2000"), 0.1)
    rng = random.Random(134)
    drops = [(bubble(rng.uniform(250, 600), 0.08, 0.02), 0.1 + 0.06 * i, -4 - i) for i in range(6)]
    return mix(splash, (tone(0.4, 600, 150, tau=0.2), 0, -10), *drops)


@sound("course.fail", "The runner's spring snaps and it tumbles.", 0.75, max_len=0.55)
def _():
    return mix(spring(0.4, 300, 80, rate=12, depth=2, tau=0.2, wave="square"), (drums([(0, LO_WOOD, 90)]), 0, -4))


@sound("course.fail_end", "The tumbled runner's clockwork winds down.", 0.7, max_len=0.6)
def _():
    return ratchet([0, 0.06, 0.13, 0.22, 0.34, 0.48], [72, 71, 69, 67, 65, 64], vel=80)


@sound("course.finish", "The runner crosses the finish line.", 0.8, max_len=1.0)
def _():
    return mix(drums([(0, TRI_OPEN, 70)]), gm(GLOCK, [(0, p, 0.6, 100) for p in (84, 88, 91)]),
               (swish(0.3, 800, 6000, 135, rise=0.3), 0, -12))


@sound("course.goal", "The runner arrives at the goal.", 0.75, max_len=0.7)
def _():
    return mix(drums([(0, LO_WOOD, 70)]), gm(VIBES, [(0.02, 79, 0.3, 90), (0.1, 84, 0.4, 100)]))


@sound("course.launch", "The runner is launched toward the goal by a big spring.", 0.75, max_len=0.6)
def _():
    return mix(spring(0.5, 120, 900, rate=10, depth=1.5, tau=0.35), (swish(0.45, 600, 5000, 136, rise=0.4), 0, -10))


@sound("course.goal_a", "The goal's reaction for the lowest tier.", 0.75, max_len=0.8)
def _():
    return gm(MUSIC_BOX, [(0, 84, 0.2, 85), (0.12, 79, 0.4, 85)])


@sound("course.goal_b", "The goal's reaction for the middle tiers.", 0.8, max_len=1.0)
def _():
    return gm(GLOCK, [(0, 84, 0.2, 95), (0.08, 88, 0.2, 100), (0.16, 91, 0.5, 105)])


@sound("course.goal_c", "The goal's reaction for the top tiers.", 0.85, max_len=1.4)
def _():
    return mix(gm(GLOCK, [(i * 0.07, p, 0.5, 95 + 4 * i) for i, p in enumerate((84, 88, 91, 96, 100))]),
               (gm(CELESTA, [(0.28, p, 0.7, 90) for p in (84, 88, 91)]), 0, -6),
               (gm(TINKLE, [(0.3, 103, 0.4, 70)]), 0, -10), (drums([(0.28, TRI_OPEN, 60)]), 0, -10))
