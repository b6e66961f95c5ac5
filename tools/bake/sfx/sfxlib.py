"""Building blocks of the game's sound effects: signals are lists of floats, mono, 44.1 kHz, full scale 1.0.

Tones, glides, springs and bubbles are computed here; filters, reverb and pitch come from sox; toy
percussion and bells are rendered from General MIDI through FluidSynth. Noise comes from a seeded
generator and sox runs in its repeatable mode, so every bake gives the same samples."""

import array
import itertools
import math
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import midi  # noqa: E402

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
WORK = tempfile.mkdtemp(prefix="jiffy-sfx-")

# General MIDI programs.
CELESTA, GLOCK, MUSIC_BOX, VIBES, MARIMBA, XYLO, TUBULAR = 8, 9, 10, 11, 12, 13, 14
PIZZ, HARP, TIMPANI, KALIMBA, TINKLE, AGOGO, STEEL, WOODBLOCK = 45, 46, 47, 108, 112, 113, 114, 115
# Percussion keys (channel 10).
KICK, SIDE_STICK, CLAP, SNARE, TAMB, COWBELL, VIBRASLAP = 36, 37, 39, 38, 54, 56, 58
HI_BONGO, LO_BONGO, HI_AGOGO, LO_AGOGO, CABASA, MARACAS = 60, 61, 67, 68, 69, 70
GUIRO_SHORT, GUIRO_LONG, CLAVES, HI_WOOD, LO_WOOD, TRI_MUTE, TRI_OPEN = 73, 74, 75, 76, 77, 80, 81

LEAD_IN, LEAD_OUT = 0.006, 0.008  # seconds of silence around a one-shot

_names = itertools.count()


def _temp(ext):
    return os.path.join(WORK, f"{next(_names)}.{ext}")


def seconds(sig):
    return len(sig) / RATE


def zeros(dur):
    return [0.0] * int(round(dur * RATE))


def db(x):
    return 20 * math.log10(x) if x > 0 else -200.0


def peak(sig):
    return max((abs(v) for v in sig), default=0.0)


def gain(sig, decibels):
    g = 10 ** (decibels / 20)
    return [v * g for v in sig]


def mix(*layers):
    """Each layer is a signal or (signal, start seconds[, gain dB])."""
    parts = []
    for layer in layers:
        if isinstance(layer, tuple):
            sig, at = layer[0], layer[1]
            g = 10 ** ((layer[2] if len(layer) > 2 else 0) / 20)
        else:
            sig, at, g = layer, 0.0, 1.0
        parts.append((sig, int(round(at * RATE)), g))
    out = [0.0] * max((len(s) + o for s, o, _ in parts), default=0)
    for sig, off, g in parts:
        for i, v in enumerate(sig):
            out[off + i] += v * g
    return out


def tone(dur, f0, f1=None, wave="sine", attack=0.002, tau=None, vib=None, harmonics=None, curve="exp"):
    """A tone gliding from f0 to f1 (exponentially), with an attack, an exponential decay of time
    constant `tau` (or a flat body), an optional vibrato (rate Hz, depth semitones, decay seconds) and
    extra harmonics [(multiple, level)]."""
    n = int(round(dur * RATE))
    f1 = f0 if f1 is None else f1
    harmonics = harmonics or []
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        x = t / dur
        f = f0 * (f1 / f0) ** x if curve == "exp" else f0 + (f1 - f0) * x
        if vib:
            rate, depth, vdecay = vib
            f *= 2 ** (depth * math.exp(-t / vdecay) * math.sin(2 * math.pi * rate * t) / 12)
        phase += 2 * math.pi * f / RATE
        if wave == "sine":
            v = math.sin(phase)
        elif wave == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:  # soft square: a few odd harmonics
            v = math.sin(phase) + math.sin(3 * phase) / 3 + math.sin(5 * phase) / 5
        for mult, level in harmonics:
            v += level * math.sin(mult * phase)
        a = min(1.0, t / attack) if attack > 0 else 1.0
        if tau:
            a *= math.exp(-t / tau)
        out[i] = v * a
    return release(out)


def noise(dur, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(int(round(dur * RATE)))]


def shape(sig, attack, release, hold=None):
    """Linear attack and a raised-cosine release; `hold` seconds of body before the release (default:
    whatever is left)."""
    n = len(sig)
    a = int(attack * RATE)
    r = int(release * RATE)
    start_release = n - r if hold is None else min(n - r, a + int(hold * RATE))
    out = list(sig)
    for i in range(n):
        g = 1.0
        if a and i < a:
            g = i / a
        if i >= start_release:
            k = (i - start_release) / max(1, r)
            g *= 0.5 + 0.5 * math.cos(math.pi * min(1.0, k))
        out[i] *= g
    return out[: start_release + r]


def swell(sig, rise_fraction=0.5):
    """A smooth rise and fall over the whole signal, peaking at `rise_fraction` of its length."""
    n = len(sig)
    top = max(1, int(n * rise_fraction))
    out = []
    for i, v in enumerate(sig):
        if i < top:
            g = 0.5 - 0.5 * math.cos(math.pi * i / top)
        else:
            g = 0.5 + 0.5 * math.cos(math.pi * (i - top) / max(1, n - top))
        out.append(v * g)
    return out


def decay(sig, tau, attack=0.001):
    return release([v * min(1.0, (i / RATE) / attack) * math.exp(-(i / RATE) / tau) for i, v in enumerate(sig)])


def release(sig, dur=0.012):
    """Closes a signal with a short raised-cosine fade, so that a layer which ends before it has died
    away does not end with a click in the middle of a sound."""
    n = min(len(sig), int(dur * RATE))
    out = list(sig)
    for k in range(n):
        out[len(sig) - n + k] *= 0.5 + 0.5 * math.cos(math.pi * (k + 1) / n)
    return out


def _write_raw(sig, path):
    array.array("f", sig).tofile(open(path, "wb"))


def _read_raw(path):
    a = array.array("f")
    with open(path, "rb") as f:
        a.frombytes(f.read())
    return list(a)


RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]


def sox(sig, *effects):
    """Runs sox effects over a signal ("lowpass 2000", "reverb 30", "pitch 300", ...)."""
    src, dst = _temp("f32"), _temp("f32")
    _write_raw(sig, src)
    args = []
    for e in effects:
        args += e.split()
    subprocess.run(["sox", "-R", "-D", *RAW, src, *RAW, dst, *args], check=True, capture_output=True)
    out = _read_raw(dst)
    os.remove(src)
    os.remove(dst)
    return out


def _render(tracks, length):
    mid, wav, raw = _temp("mid"), _temp("wav"), _temp("f32")
    midi.write(mid, tracks, 60)  # at 60 beats a minute, a beat is a second
    subprocess.run(["fluidsynth", "-ni", "-q", "-R", "0", "-C", "0", "-g", "0.6", "-r", str(RATE), "-F", wav,
                    SOUND_FONT, mid], check=True, capture_output=True)
    subprocess.run(["sox", "-R", "-D", wav, *RAW, raw, "remix", "-", "trim", "0", f"{length:.4f}"], check=True,
                   capture_output=True)
    out = _read_raw(raw)
    for p in (mid, wav, raw):
        os.remove(p)
    return release(out, 0.05)


def gm(program, notes, length=None):
    """Notes of one General MIDI instrument: (start s, pitch, length s, velocity)."""
    track = midi.Track(0, program, volume=110, reverb=0)
    for at, pitch, dur, vel in notes:
        track.note(at, dur, pitch, vel)
    end = max(at + dur for at, _, dur, _ in notes)
    return _render([track], length or end + 1.5)


def drums(notes, length=None):
    """Percussion hits: (start s, key, velocity)."""
    track = midi.Track(9, None, volume=110, reverb=0)
    for at, key, vel in notes:
        track.note(at, 0.1, key, vel)
    end = max(at for at, _, _ in notes)
    return _render([track], length or end + 1.0)


def trim_start(sig, threshold_db=-50):
    limit = 10 ** (threshold_db / 20) * max(peak(sig), 1e-9)
    for i, v in enumerate(sig):
        if abs(v) > limit:
            return sig[max(0, i - 16):]
    return sig


def trim_end(sig, threshold_db=-60):
    limit = 10 ** (threshold_db / 20) * max(peak(sig), 1e-9)
    for i in range(len(sig) - 1, -1, -1):
        if abs(sig[i]) > limit:
            return sig[: i + 1]
    return sig


def one_shot(sig, max_len=None, fade_in=0.0015, fade_out=0.03):
    """A finished effect: no silence before it, its tail cut where it has died away, and short fades at
    both ends so that it neither starts nor stops with a click."""
    sig = trim_end(trim_start(sig))
    if max_len and seconds(sig) > max_len:
        # Cut while it still rings: let it die away over the last quarter instead.
        sig = sig[: int(max_len * RATE)]
        fade_out = max(fade_out, min(0.25, seconds(sig) / 4))
    fade_out = min(fade_out, seconds(sig) / 3)
    # A few milliseconds of silence on either side keep the encoder's spread of a sharp attack (or of
    # the last ripple) inside the file, so the first and last samples stay near zero.
    return zeros(LEAD_IN) + shape(sig, fade_in, fade_out) + zeros(LEAD_OUT)


def fold_loop(sig, length):
    """Wraps everything past `length` seconds back onto the start: a rhythmic loop whose last notes ring
    on into its first beat, as they would when it repeats."""
    n = int(round(length * RATE))
    out = [0.0] * n
    for i, v in enumerate(sig):
        out[i % n] += v
    return out


def crossfade_loop(sig, length, overlap):
    """A steady texture made to loop: the `overlap` seconds after the loop's end are faded in under its
    start with equal power, so the end runs on into the start without a seam."""
    n, x = int(round(length * RATE)), int(round(overlap * RATE))
    assert len(sig) >= n + x, "the texture must be longer than the loop and its overlap"
    out = list(sig[x: x + n])
    for i in range(x):
        k = (i + 0.5) / x
        out[n - x + i] = sig[n + i] * math.cos(k * math.pi / 2) + sig[i] * math.sin(k * math.pi / 2)
    return out


def soft_knee(sig, knee_db=-6.0):
    """Rounds off the few samples above the knee so that a sharp transient leaves room for the body of
    the sound; everything below the knee is untouched and the output never reaches 1.0."""
    k = 10 ** (knee_db / 20)
    room = 1.0 - k
    out = []
    for v in sig:
        a = abs(v)
        if a > k:
            a = k + room * math.tanh((a - k) / room)
            v = math.copysign(a, v)
        out.append(v)
    return out
