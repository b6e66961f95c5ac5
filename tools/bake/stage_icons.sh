#!/usr/bin/env bash
# Redraws every stage's icon from the stage itself: jiffy-drive enters each stage of the five worlds
# (content/tables/stage_counts.json) as stage select would and takes a picture once the player has
# control; ffmpeg cuts the middle of it and writes content/art/stages/icons/<kind>_<NNN>.png.
# `tools/bake/bake stage-icons [KIND...]` limits it to some kinds.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
drive=${JIFFY_DRIVE:-$root/build/dev/bin/jiffy-drive}
[ -x "$drive" ] || cmake --build "$root/build/dev" -j3 --target jiffy-drive
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
out="$root/content/art/stages/icons"
mkdir -p "$out"

mapfile -t counts < <(python3 - "$root/content/tables/stage_counts.json" "$@" <<'PY'
import json, sys
wanted = set(sys.argv[2:])
for e in json.load(open(sys.argv[1]))["entries"]:
    if not wanted or e["kind"] in wanted:
        print(e["kind"], e["count"])
PY
)
for entry in "${counts[@]}"; do
    read -r kind count <<<"$entry"
    script="$tmp/$kind.txt"
    : >"$script"
    for ((n = 1; n <= count; n++)); do
        printf 'stage %s %d\nwait 0.6\nshot %s/%s_%03d.png\n' "$kind" "$n" "$tmp" "$kind" "$n" >>"$script"
    done
    SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy \
        "$drive" --plain --size 960x540 --seed 1 "$script" >/dev/null
    # The middle of the frame, clear of the stage's captions. A walker stage is a wide strip low in
    # its frame, under the start banner that is still up when the player takes control: its icon is
    # the whole strip, from the hatches to the pits' floor (a low stage is framed lower, down to
    # there), set in the workshop's dark backdrop.
    picture="crop=iw*0.72:ih*0.72:iw*0.14:ih*0.16,scale=208:117:flags=lanczos"
    [ "$kind" = walkers ] &&
        picture="crop=iw:ih*0.62:0:ih*0.285,scale=208:73:flags=lanczos,pad=208:117:0:22:color=0x3A2A20"
    for ((n = 1; n <= count; n++)); do
        name=$(printf '%s_%03d' "$kind" "$n")
        # In a small palette.
        ffmpeg -loglevel error -y -i "$tmp/$name.png" -vf \
            "$picture,split[a][b];[a]palettegen=max_colors=96[p];[b][p]paletteuse=dither=sierra2_4a" \
            "$out/$name.png"
    done
done
du -sh "$out"
