#!/usr/bin/env bash
# Prints each budget of DESIGN.md beside the figure measured on this machine, from the release build.
#   tools/scripts/bench.sh BIN_DIR [--json]
# BIN_DIR holds the release programs (jiffy-drive, render_bench). Frames are drawn at 1280x720 on
# whatever OpenGL the machine has, hidden; on a machine without a GPU that is the software rasteriser,
# whose figures depend on how busy the other cores are: the load average is printed with them.
# Budgets of things the game cannot do yet are listed as "not measured yet".
set -euo pipefail
bin=${1:?usage: bench.sh BIN_DIR [--json]}
json=false
[ "${2:-}" = --json ] && json=true
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
frames=${BENCH_FRAMES:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rows=()  # what|budget|measured|verdict
add() { rows+=("$1|$2|$3|$4"); }
verdict() {  # measured budget -> ok/over
    awk -v m="$1" -v b="$2" 'BEGIN { print (m <= b) ? "ok" : "over" }'
}
field() {  # json-line key -> value
    sed -n "s/.*\"$2\": \([0-9.]*\).*/\1/p" <<<"$1"
}

load=$(cut -d' ' -f1 /proc/loadavg)
cores=$(nproc)

# Whole frames drawn by the renderer, one scene after the other.
for scene in toy blocks canvas; do
    case $scene in
        toy) what="whole frame: workshop and figure" ;;
        blocks) what="whole frame: busy stage (workshop + 360 blocks)" ;;
        canvas) what="whole frame: busy stage under a 12-panel screen" ;;
    esac
    if [ -x "$bin/render_bench" ] && line=$("$bin/render_bench" --scene "$scene" --frames "$frames" 2>/dev/null); then
        p99=$(field "$line" p99_ms)
        mean=$(field "$line" mean_ms)
        add "$what" "16.7 ms p99" "$p99 ms p99 ($mean ms mean)" "$(verdict "$p99" 16.7)"
    else
        add "$what" "16.7 ms p99" "not measured (no render_bench)" "-"
    fi
done

# Start to first picture: the whole program, from exec to a written screenshot.
if [ -x "$bin/jiffy-drive" ]; then
    start=$(date +%s%N)
    if printf 'shot %s/first.png\n' "$work" | "$bin/jiffy-drive" - >/dev/null 2>"$work/drive.log" &&
        [ -s "$work/first.png" ]; then
        ms=$(( ($(date +%s%N) - start) / 1000000 ))
        seconds=$(awk -v ms="$ms" 'BEGIN { printf "%.3f", ms / 1000 }')
        add "start to first picture (jiffy-drive)" "0.5 s" "$seconds s" "$(verdict "$seconds" 0.5)"
    else
        add "start to first picture (jiffy-drive)" "0.5 s" "failed: $(tail -n 1 "$work/drive.log")" "over"
    fi
else
    add "start to first picture (jiffy-drive)" "0.5 s" "not measured (no jiffy-drive)" "-"
fi

# The first screen of the game as the host draws it, through scripted play on a simulated clock.
if [ -x "$bin/jiffy-drive" ] &&
    line=$(printf 'wait 0.5\ntiming\nwait 5\ntiming\n' | "$bin/jiffy-drive" --render - 2>/dev/null | tail -n 1) &&
    [[ $line == *draw_ms* ]]; then
    draw=${line#*\"draw_ms\"}
    p99=$(sed -n 's/.*"p99":\([0-9.]*\).*/\1/p' <<<"$draw")
    mean=$(sed -n 's/.*"mean":\([0-9.]*\).*/\1/p' <<<"$draw")
    add "whole frame: title screen (jiffy-drive --render)" "16.7 ms p99" "$p99 ms p99 ($mean ms mean)" \
        "$(verdict "$p99" 16.7)"
else
    add "whole frame: title screen (jiffy-drive --render)" "16.7 ms p99" "not measured (jiffy-drive failed)" "-"
fi

# The busiest stage of each kind, played by its recorded solution: logic and whole frames.
ms() {  # json-line group key -> value of key in "group":{...}
    local part=${1#*\"$2\"}
    sed -n "s/[^}]*\"$3\":\([0-9.]*\).*/\1/p" <<<"$part"
}
for stage in "walkers 7" "board 100" "blocks 46" "course 50" "amounts 100" "units 10"; do
    kind=${stage% *}
    if [ -x "$bin/jiffy-drive" ] &&
        line=$(printf 'stage %s\ntiming\nsolve\ntiming\n' "$stage" |
            "$bin/jiffy-drive" --render - 2>/dev/null | tail -n 1) && [[ $line == *draw_ms* ]]; then
        lmean=$(ms "$line" logic_ms mean)
        lp99=$(ms "$line" logic_ms p99)
        dmean=$(ms "$line" draw_ms mean)
        dp99=$(ms "$line" draw_ms p99)
        lok=$(awk -v m="$lmean" -v p="$lp99" 'BEGIN { print (m <= 1 && p <= 4) ? "ok" : "over" }')
        add "logic and physics: $kind stage ${stage#* }" "1 ms mean, 4 ms p99" "$lmean ms mean, $lp99 ms p99" "$lok"
        add "whole frame: $kind stage ${stage#* }" "16.7 ms p99" "$dp99 ms p99 ($dmean ms mean)" \
            "$(verdict "$dp99" 16.7)"
    else
        add "whole frame: $kind stage ${stage#* }" "16.7 ms p99" "not measured (jiffy-drive failed)" "-"
    fi
done
add "whole frame: busiest burst stage" "16.7 ms p99" "not measured yet" "-"
add "entering a stage" "50 ms" "not measured yet" "-"
add "memory over 1,000 stage loads" "300 MB peak, flat" "not measured yet" "-"
add "./check from a clean tree" "15 minutes" "not measured yet" "-"

if $json; then
    for row in "${rows[@]}"; do
        IFS='|' read -r what budget measured state <<<"$row"
        printf '{"what": "%s", "budget": "%s", "measured": "%s", "verdict": "%s", "load": %s, "cores": %s}\n' \
            "$what" "$budget" "$measured" "$state" "$load" "$cores"
    done
else
    echo "Budgets on $cores cores, load average $load, 1280x720"
    printf '%-50s  %-20s  %-34s  %s\n' "what" "budget" "measured" "verdict"
    for row in "${rows[@]}"; do
        IFS='|' read -r what budget measured state <<<"$row"
        printf '%-50s  %-20s  %-34s  %s\n' "$what" "$budget" "$measured" "$state"
    done
fi
