#!/usr/bin/env python3
"""Remakes the game's music: each score of scores.py becomes content/audio/music/NAME.mid and NAME.ogg.

Loops are rendered twice through the General MIDI sound font and the second pass is kept, so that the
reverb and ringing notes at its start are those of its own end: the file loops without a seam. Every
file is brought to the same integrated loudness and limited below full scale."""

import os
import re
import subprocess
import sys

import midi
import scores

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "audio", "music")
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
TARGET_LUFS = -18.0


def run(args, capture=False):
    return subprocess.run(args, check=True, capture_output=capture, text=True)


def render(mid, wav):
    run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", str(RATE), "-F", wav, SOUND_FONT, mid])


def loudness(wav, trim):
    out = subprocess.run(["ffmpeg", "-hide_banner", "-nostats", "-i", wav, "-af", trim + "ebur128", "-f", "null", "-"],
                         capture_output=True, text=True).stderr
    found = re.findall(r"I:\s+(-?[\d.]+) LUFS", out)
    return float(found[-1])


def encode(wav, ogg, trim, gain, fade_out=None):
    chain = trim + f"asetpts=PTS-STARTPTS,volume={gain:.2f}dB,alimiter=limit=0.89:level=false"
    if fade_out:
        chain += f",afade=t=out:st={fade_out[0]:.3f}:d={fade_out[1]:.3f}"
    run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-i", wav, "-af", chain, "-c:a", "libvorbis",
         "-q:a", "3", ogg])


def bake_loop(name, spec):
    composer = scores.Composer(spec)
    tracks, beats = composer.compose(repeats=2)
    mid = os.path.join(OUT, name + ".mid")
    wav = os.path.join("/tmp", "jiffy-bake-" + name + ".wav")
    midi.write(mid, tracks, spec["bpm"])
    render(mid, wav)
    loop_samples = round(beats / 2 * 60 / spec["bpm"] * RATE)
    trim = f"atrim=start_sample={loop_samples}:end_sample={2 * loop_samples},"
    gain = TARGET_LUFS - loudness(wav, trim)
    encode(wav, os.path.join(OUT, name + ".ogg"), trim, gain)
    os.remove(wav)
    print(f"{name}: loop of {loop_samples / RATE:.1f} s, gain {gain:+.1f} dB")


def bake_jingle(name, spec):
    composer = scores.Composer(dict(spec, seed=0, style="straight"))
    tracks, beats = composer.compose_jingle()
    mid = os.path.join(OUT, name + ".mid")
    wav = os.path.join("/tmp", "jiffy-bake-" + name + ".wav")
    midi.write(mid, tracks, spec["bpm"])
    render(mid, wav)
    seconds = beats * 60 / spec["bpm"] + 1.2
    trim = f"atrim=end={seconds:.3f},"
    gain = TARGET_LUFS + 2 - loudness(wav, trim)
    encode(wav, os.path.join(OUT, name + ".ogg"), trim, gain, fade_out=(seconds - 0.8, 0.8))
    os.remove(wav)
    print(f"{name}: {seconds:.1f} s, gain {gain:+.1f} dB")


def main(names):
    os.makedirs(OUT, exist_ok=True)
    for name, spec in scores.PIECES.items():
        if not names or name in names:
            bake_loop(name, spec)
    for name, spec in scores.JINGLES.items():
        if not names or name in names:
            bake_jingle(name, spec)


if __name__ == "__main__":
    main(sys.argv[1:])
