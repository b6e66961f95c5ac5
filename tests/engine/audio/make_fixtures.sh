#!/usr/bin/env bash
# Remakes the test sound: half a second of a 1 kHz tone, mono, 22,050 Hz, Ogg Vorbis.
set -euo pipefail
cd "$(dirname "$0")"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "sine=frequency=1000:sample_rate=22050:duration=0.5" \
    -ac 1 -c:a libvorbis -q:a 2 tone.ogg
