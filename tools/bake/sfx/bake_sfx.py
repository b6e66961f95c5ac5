#!/usr/bin/env python3
"""Remakes the game's sound effects: every sound of catalogue.py becomes content/audio/sfx/FILE.ogg,
and the list of them is written as content/audio/sfx/sounds.json.

Each effect is trimmed, faded at both ends so that it starts and stops without a click, and brought to
the same loudness: the loudest 400 ms window of a one-shot, or the whole of a loop, measures TARGET_LUFS
(K-weighted, as EBU R128). A sound too peaky to reach it stays quieter rather than being limited; no
sample comes within 1 dB of full scale. The encoded files are decoded again and measured, and the
figures are written to content/audio/sfx/levels.txt.

    tools/bake/sfx/bake_sfx.py [NAME...]     remake all sounds, or only those named"""

import array
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalogue  # noqa: E402
import sfxlib  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
OUT = os.path.join(ROOT, "content", "audio", "sfx")
CLIP_FOLDER = "audio/sfx"
RATE = sfxlib.RATE
TARGET_LUFS = -20.0
PEAK_CEILING_DB = -1.5  # before encoding; the encoder may overshoot a little
PEAK_LIMIT_DB = -1.0  # after decoding
EDGE_SAMPLES = 4
KNEE_TOLERANCE_DB = 1.0  # a sound may fall this far short of the target before its transient is rounded off


def loudness(sig, loop):
    """Integrated loudness of a loop (over four turns), or the loudest momentary window of a one-shot."""
    raw = os.path.join(sfxlib.WORK, f"measure-{id(sig)}.f32")
    array.array("f", sig * 4 if loop else sig).tofile(open(raw, "wb"))
    chain = "ebur128" if loop else "apad=pad_dur=0.5,ebur128"
    err = subprocess.run(["ffmpeg", "-hide_banner", "-nostats", "-f", "f32le", "-ar", str(RATE), "-ac", "1", "-i", raw,
                          "-af", chain, "-f", "null", "-"], capture_output=True, text=True).stderr
    os.remove(raw)
    if loop:
        return float(re.findall(r"I:\s+(-?[\d.]+) LUFS", err)[-1])
    values = [float(m) for m in re.findall(r"M:\s*(-?[\d.]+)", err)]
    return max(values)


def encode(sig, decibels, ogg):
    g = 10 ** (decibels / 20)
    pcm = array.array("h", (max(-32767, min(32767, round(v * g * 32767))) for v in sig))
    wav = ogg[:-4] + ".wav"
    with wave.open(wav, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-i", wav, "-map_metadata", "-1",
                    "-fflags", "+bitexact", "-flags:a", "+bitexact", "-c:a", "libvorbis", "-q:a", "4", ogg], check=True)
    os.remove(wav)


def decode(ogg):
    out = subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-i", ogg, "-f", "f32le", "-ac", "1", "-"],
                         check=True, capture_output=True).stdout
    a = array.array("f")
    a.frombytes(out)
    return list(a)


def bake(s):
    sig = s.recipe()
    if not s.loop:
        sig = sfxlib.one_shot(sig, s.max_len)
    decibels = 0.0
    for _ in range(3):
        level = loudness(sig, s.loop)
        decibels = TARGET_LUFS - level
        headroom = PEAK_CEILING_DB - sfxlib.db(sfxlib.peak(sig))
        if decibels <= headroom + KNEE_TOLERANCE_DB or s.loop:
            break
        # Too peaky to reach the target: round off the transient at its present gain and measure again.
        sig = sfxlib.gain(sfxlib.soft_knee(sfxlib.gain(sig, decibels)), -decibels)
    decibels = min(decibels, PEAK_CEILING_DB - sfxlib.db(sfxlib.peak(sig)))
    ogg = os.path.join(OUT, s.file + ".ogg")
    for _ in range(4):
        encode(sig, decibels, ogg)
        over = sfxlib.db(sfxlib.peak(decode(ogg))) - PEAK_LIMIT_DB
        if over < 0:
            break
        decibels -= over + 0.2
    return s.name


def figures(s):
    """Duration, peak, loudness and the level at the edges (one-shots: the first and last samples;
    loops: the step across the seam against the steps inside the loop)."""
    sig = decode(os.path.join(OUT, s.file + ".ogg"))
    edge = EDGE_SAMPLES
    row = dict(name=s.name, seconds=len(sig) / RATE, peak=sfxlib.db(sfxlib.peak(sig)), lufs=loudness(sig, s.loop))
    if s.loop:
        steps = sorted(abs(sig[i + 1] - sig[i]) for i in range(len(sig) - 1))
        row["edges"] = f"seam step {abs(sig[0] - sig[-1]):.4f} (body p99.9 {steps[int(len(steps) * 0.999)]:.4f})"
    else:
        row["edges"] = (f"start {sfxlib.db(sfxlib.peak(sig[:edge])):6.1f} dBFS, "
                        f"end {sfxlib.db(sfxlib.peak(sig[-edge:])):6.1f} dBFS")
    return row


def write_list():
    entries = [dict(name=s.name, about=s.about, clip=f"{CLIP_FOLDER}/{s.file}", volume=s.volume, loop=s.loop)
               for s in catalogue.SOUNDS]
    with open(os.path.join(OUT, "sounds.json"), "w") as f:
        f.write('{\n    "sounds": [\n')
        f.write(",\n".join("        " + json.dumps(e, ensure_ascii=False) for e in entries))
        f.write("\n    ]\n}\n")


def write_levels(rows):
    lines = [f"Sound effects as baked: {len(rows)} files, loudness target {TARGET_LUFS:.0f} LUFS "
             "(loops: integrated; one-shots: loudest 400 ms), peaks below -1 dBFS.",
             "", f"{'name':24} {'seconds':>7} {'peak dBFS':>9} {'LUFS':>6}  edges"]
    for r in rows:
        lines.append(f"{r['name']:24} {r['seconds']:7.3f} {r['peak']:9.1f} {r['lufs']:6.1f}  {r['edges']}")
    total = sum(os.path.getsize(os.path.join(OUT, f)) for f in os.listdir(OUT) if f.endswith(".ogg"))
    lines += ["", f"total size of the .ogg files: {total / 1024:.0f} KiB"]
    with open(os.path.join(OUT, "levels.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    print("\n".join(lines))


def main(names):
    known = {s.name: s for s in catalogue.SOUNDS}
    assert len(known) == len(catalogue.SOUNDS), "two sounds share a name"
    unknown = [n for n in names if n not in known]
    if unknown:
        sys.exit(f"unknown sounds: {' '.join(unknown)}")
    os.makedirs(OUT, exist_ok=True)
    wanted = [known[n] for n in names] if names else catalogue.SOUNDS
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
            for name in pool.map(bake, wanted):
                print("baked", name)
            present = [s for s in catalogue.SOUNDS if os.path.exists(os.path.join(OUT, s.file + ".ogg"))]
            rows = list(pool.map(figures, present))
    finally:
        shutil.rmtree(sfxlib.WORK, ignore_errors=True)
    if not names:
        files = {s.file + ".ogg" for s in catalogue.SOUNDS}
        for old in os.listdir(OUT):
            if old.endswith(".ogg") and old not in files:
                os.remove(os.path.join(OUT, old))
    write_list()
    write_levels(rows)


if __name__ == "__main__":
    main(sys.argv[1:])
