#!/usr/bin/env bash
# Remakes content/movies/intro.ogv: the engine draws the workshop's frames (jiffy-movie-frames, built
# with the dev preset), ffmpeg encodes them as Theora with a soft fade at both ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
frames_tool=${JIFFY_MOVIE_FRAMES:-$root/build/dev/bin/jiffy-movie-frames}
[ -x "$frames_tool" ] || cmake --build "$root/build/dev" -j3 --target jiffy-movie-frames
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} "$frames_tool" "$tmp" 6
mkdir -p "$root/content/movies"
ffmpeg -loglevel error -y -framerate 30 -i "$tmp/frame_%04d.png" \
    -vf "fade=t=in:st=0:d=0.4,fade=t=out:st=5.5:d=0.5,format=yuv420p" \
    -c:v libtheora -q:v 7 -an "$root/content/movies/intro.ogv"
ls -l "$root/content/movies/intro.ogv"
