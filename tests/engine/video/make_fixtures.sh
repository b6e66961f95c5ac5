#!/usr/bin/env bash
# Remakes the test movie: 12 frames at 12 a second, 40x24 (coded as 48x32), Ogg Theora, each frame
# grey with frame n at luma 40 + 12n, the left half red-tinted, the bottom four rows black.
set -euo pipefail
cd "$(dirname "$0")"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "color=black:s=40x24:r=12:d=1,format=yuv420p" \
    -vf "geq=lum='if(gt(Y,19),16,40+12*N)':cb=128:cr='if(lt(X,W/2),190,128)'" -c:v libtheora -q:v 10 -g 4 steps.ogv
