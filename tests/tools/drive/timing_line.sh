#!/usr/bin/env bash
# jiffy-drive's `timing` line: the whole frame (`frame_ms`) holds the logic and the drawing of each
# frame, `total_ms` is the sum of the whole frames, and a second line counts only the frames since the
# first.
set -euo pipefail
drive=${1:?usage: timing_line.sh JIFFY_DRIVE}
out=$("$drive" --render - <<<$'wait 0.2\ntiming\nwait 0.1\ntiming')
first=$(sed -n 1p <<<"$out")
second=$(sed -n 2p <<<"$out")
num() {  # line group key -> value
    local part=${1#*\"$2\"}
    sed -n "s/[^}]*\"$3\":\([0-9.]*\).*/\1/p" <<<"$part"
}
frames=$(sed -n 's/.*"frames":\([0-9]*\).*/\1/p' <<<"$first")
total=$(sed -n 's/.*"total_ms":\([0-9.]*\).*/\1/p' <<<"$first")
awk -v frames="$frames" -v frame="$(num "$first" frame_ms mean)" -v fmax="$(num "$first" frame_ms max)" \
    -v fp99="$(num "$first" frame_ms p99)" -v logic="$(num "$first" logic_ms mean)" \
    -v draw="$(num "$first" draw_ms mean)" -v total="$total" \
    -v later="$(sed -n 's/.*"frames":\([0-9]*\).*/\1/p' <<<"$second")" 'BEGIN {
    bad = ""
    if (frames != 12) bad = bad " frames " frames " (12 expected);"
    if (later != 6) bad = bad " second line frames " later " (6 expected);"
    if (draw <= 0) bad = bad " nothing drawn;"
    if (frame + 0.01 < logic + draw) bad = bad " frame_ms " frame " is less than logic " logic " and drawing " draw ";"
    if (fp99 > fmax || frame > fmax) bad = bad " frame_ms mean/p99 over its max;"
    if (total < frame * frames * 0.99 || total > frame * frames * 1.01) bad = bad " total_ms " total " is not the frames summed;"
    if (bad != "") { print "timing line wrong:" bad; exit 1 }
}'
