#!/usr/bin/env bash
# Remakes the movies from real play. jiffy-drive enters one stage of each world, plays it by its
# recorded solution and writes every frame; ffmpeg encodes each world's looping preview
# (content/movies/world_<kind>.ogv, shown on the world carousel) and the intro
# (content/movies/intro.ogv: two seconds of each world, cross-faded one into the next).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
drive=${JIFFY_DRIVE:-$root/build/dev/bin/jiffy-drive}
[ -x "$drive" ] || cmake --build "$root/build/dev" -j3 --target jiffy-drive
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
out="$root/content/movies"
mkdir -p "$out"

# The stage of each world that shows it best, in world order, and how long its preview runs.
worlds=("walkers 4" "board 12" "blocks 9" "course 6" "amounts 14")
seconds=8
fps=30

for entry in "${worlds[@]}"; do
    read -r kind number <<<"$entry"
    frames="$tmp/$kind"
    printf 'stage %s %s\nrecord %s %s\nsolve\nwait %s\n' "$kind" "$number" "$frames" "$seconds" "$seconds" \
        >"$tmp/$kind.txt"
    SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy \
        "$drive" --plain --fps "$fps" --size 960x540 --seed 1 "$tmp/$kind.txt" >/dev/null
    # The loop passes through a short dip, so its seam never jumps.
    ffmpeg -loglevel error -y -framerate "$fps" -i "$frames/frame_%05d.png" \
        -vf "scale=512:288:flags=lanczos,fade=t=in:st=0:d=0.3,fade=t=out:st=$((seconds - 1)).6:d=0.4,format=yuv420p" \
        -c:v libtheora -q:v 6 -an "$out/world_$kind.ogv"
done

# The intro: seconds 1 to 3.4 of each world, each fading into the next over 0.4 s.
inputs=()
for entry in "${worlds[@]}"; do
    read -r kind _ <<<"$entry"
    inputs+=(-framerate "$fps" -start_number $((fps + 1)) -i "$tmp/$kind/frame_%05d.png")
done
clip=2.4
fade=0.4
graph="[0:v]trim=duration=$clip,setpts=PTS-STARTPTS[v0];"
for i in 1 2 3 4; do graph+="[$i:v]trim=duration=$clip,setpts=PTS-STARTPTS[v$i];"; done
last=v0
for i in 1 2 3 4; do
    offset=$(awk -v i="$i" -v c="$clip" -v f="$fade" 'BEGIN { printf "%.2f", i * (c - f) }')
    graph+="[$last][v$i]xfade=transition=fade:duration=$fade:offset=$offset[x$i];"
    last=x$i
done
total=$(awk -v c="$clip" -v f="$fade" 'BEGIN { printf "%.2f", 5 * c - 4 * f }')
graph+="[$last]fade=t=in:st=0:d=0.4,fade=t=out:st=$(awk -v t="$total" 'BEGIN { printf "%.2f", t - 0.5 }'):d=0.5,format=yuv420p[out]"
ffmpeg -loglevel error -y "${inputs[@]}" -filter_complex "$graph" -map "[out]" \
    -c:v libtheora -q:v 7 -an "$out/intro.ogv"
ls -l "$out"
