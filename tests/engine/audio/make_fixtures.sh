#!/usr/bin/env bash
# Remakes the test sounds: half a second of a 1 kHz tone, mono, 22,050 Hz, Ogg Vorbis; and four
# seconds of 440 Hz at 8,000 Hz, long enough to be decoded beside the game.
set -euo pipefail
cd "$(dirname "$0")"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "sine=frequency=1000:sample_rate=22050:duration=0.5" \
    -ac 1 -c:a libvorbis -q:a 2 tone.ogg
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "sine=frequency=440:sample_rate=8000:duration=4" \
    -ac 1 -c:a libvorbis -q:a 0 long_tone.ogg
