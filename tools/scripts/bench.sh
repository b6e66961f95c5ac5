#!/usr/bin/env bash
# Prints each budget of DESIGN.md beside the figure measured on this machine, from the release build.
#   tools/scripts/bench.sh BIN_DIR [--json]
# BIN_DIR holds the release programs (jiffy-drive, render_bench). Frames are drawn at 1280x720 on
# whatever OpenGL the machine has, hidden; on a machine without a GPU that is the software rasteriser,
# whose figures depend on how busy the other cores are: the load average is printed with them. The
# budgets hold for 8 cores: on a machine with more, every measured program runs on the first 8.
# A whole frame is the wall clock from one frame's start to the next (logic, drawing and showing the
# picture); stages and screens are met as a player meets them, after the intro and the title (whose
# opening draws the renderer's warm-up) have been shown.
#
# The busiest stage of each kind is found by a measure, not named: every stage that has a recorded
# solution is entered and watched for two seconds without drawing, and the one with the most live
# particles (walkers) or live objects (the other kinds) is then played by its solution, drawn.
#   BENCH_FRAMES=300          frames of each render_bench scene
#   BENCH_STAGES="board 12,course 3"   play these instead of scanning
#   BENCH_LOADS=1000          stage loads of the memory run
#   BENCH_CHECK=1             also time ./check in a fresh clone of HEAD (the whole build)
set -euo pipefail
bin=$(cd "${1:?usage: bench.sh BIN_DIR [--json]}" && pwd)
json=false
[ "${2:-}" = --json ] && json=true
root=$(cd "$(dirname "$0")/../.." && pwd)
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
frames=${BENCH_FRAMES:-300}
loads=${BENCH_LOADS:-1000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
drive=$bin/jiffy-drive
kinds=(walkers board blocks course amounts units)
screens=(main_menu world_select stage_select run_select collection records daily_draw player_card options)

rows=()  # what|budget|measured|verdict
add() { rows+=("$1|$2|$3|$4"); }
verdict() {  # measured budget -> ok/over
    awk -v m="$1" -v b="$2" 'BEGIN { print (m <= b) ? "ok" : "over" }'
}
field() {  # json-line key -> value (the first number after "key":)
    grep -o "\"$2\": *[0-9.]*" <<<"$1" | head -n 1 | sed 's/.*: *//' || true
}
ms() {  # json-line group key -> value of key in "group":{...}
    local part=${1#*\"$2\"}
    sed -n "s/[^}]*\"$3\":\([0-9.]*\).*/\1/p" <<<"$part"
}
top() {  # json-line key -> value of a top-level key that follows the groups
    sed -n "s/.*\"$2\":\([0-9.]*\).*/\1/p" <<<"$1"
}
# Runs a script (standard input) through jiffy-drive; its lines go to $work/out. Fails as it does.
play() {
    "${pin[@]}" "$drive" "$@" - >"$work/out" 2>"$work/err"
}
frame_row() {  # what timing-line [note]
    local fp99 fmean fmax dmean lmean lp99
    fp99=$(ms "$2" frame_ms p99)
    fmean=$(ms "$2" frame_ms mean)
    fmax=$(ms "$2" frame_ms max)
    dmean=$(ms "$2" draw_ms mean)
    lmean=$(ms "$2" logic_ms mean)
    lp99=$(ms "$2" logic_ms p99)
    add "whole frame: $1" "16.7 ms p99" \
        "$fp99 ms p99 ($fmean mean, $fmax max; drawing $dmean, logic $lmean/$lp99)${3:-}" "$(verdict "$fp99" 16.7)"
}

load=$(cut -d' ' -f1 /proc/loadavg)
cores=$(nproc)
# The budgets are for 8 cores: a bigger machine lends the measured programs only 8 of its own.
pin=()
used=$cores
if ((cores > 8)) && command -v taskset >/dev/null; then
    pin=(taskset -c 0-7)
    used=8
fi
# What a player has seen before a screen or stage: the intro, skipped through, and the title once it
# has faded in (its opening finishes the renderer's warm-up).
boot=$'wait 0.3\npress Return\nwait 0.3\npress Return\nwait 0.3\npress Return\nuntil scene 4\nwait 1\n'
started=$(date +%s)

# Whole frames drawn by the renderer, one scene after the other.
for scene in toy blocks canvas; do
    case $scene in
        toy) what="renderer: workshop and figure" ;;
        blocks) what="renderer: busy stage (workshop + 360 blocks)" ;;
        canvas) what="renderer: busy stage under a 12-panel screen" ;;
    esac
    if [ -x "$bin/render_bench" ] && line=$("${pin[@]}" "$bin/render_bench" --scene "$scene" --frames "$frames" 2>/dev/null); then
        p99=$(field "$line" p99_ms)
        mean=$(field "$line" mean_ms)
        add "whole frame: $what" "16.7 ms p99" "$p99 ms p99 ($mean ms mean)" "$(verdict "$p99" 16.7)"
    else
        add "whole frame: $what" "16.7 ms p99" "not measured (no render_bench)" "-"
    fi
done

if [ ! -x "$drive" ]; then
    add "everything played" "-" "not measured (no jiffy-drive)" "-"
else
    # Start to first picture: the whole program, from exec to a written screenshot; the middle of three.
    times=()
    for _ in 1 2 3; do
        rm -f "$work/first.png"
        begin=$(date +%s%N)
        if printf 'shot %s/first.png\n' "$work" | play >/dev/null && [ -s "$work/first.png" ]; then
            times+=("$(( ($(date +%s%N) - begin) / 1000000 ))")
        fi
    done
    if ((${#times[@]} == 3)); then
        middle=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 2p)
        seconds=$(awk -v ms="$middle" 'BEGIN { printf "%.3f", ms / 1000 }')
        add "start to first picture (jiffy-drive)" "0.5 s" "$seconds s (middle of 3)" "$(verdict "$seconds" 0.5)"
    else
        add "start to first picture (jiffy-drive)" "0.5 s" "failed: $(tail -n 1 "$work/err")" "over"
    fi

    # The screens as a player meets them: wait for the fade and the opening animations, then measure.
    screen_row() {  # what script
        if play --render <<<"$2"; then
            frame_row "$1" "$(tail -n 1 "$work/out")"
        elif [ -n "$(tail -n 1 "$work/out")" ]; then
            frame_row "$1" "$(tail -n 1 "$work/out")" ", errors logged"
        else
            add "whole frame: $1" "16.7 ms p99" "failed: $(tail -n 1 "$work/err")" "over"
        fi
    }
    screen_row "title screen" "${boot}timing"$'\nwait 5\ntiming'
    for screen in "${screens[@]}"; do
        screen_row "screen $screen" "$boot$(printf 'screen %s\nwait 1.5\ntiming\nwait 4\ntiming' "$screen")"
    done
    # The results screen is reached by a cleared stage; its first seconds count the rewards up.
    screen_row "screen results (after board 1)" \
        "$boot"$'stage board 1\nsolve\nuntil cleared\nwait 3\npress Return\nuntil scene 10\ntiming\nwait 5\ntiming'

    # The stages that have a recorded solution, per kind.
    candidates() {  # kind -> numbers
        local f
        for f in "$root/tests/solutions/$1"/[0-9][0-9][0-9].txt; do
            [ -e "$f" ] || continue
            f=${f##*/}
            echo $((10#${f%.txt}))
        done
    }
    chosen=()
    if [ -n "${BENCH_STAGES:-}" ]; then
        IFS=',' read -r -a chosen <<<"$BENCH_STAGES"
    else
        for kind in "${kinds[@]}"; do
            mapfile -t numbers < <(candidates "$kind")
            ((${#numbers[@]})) || continue
            script=""
            for n in "${numbers[@]}"; do script+=$(printf 'stage %s %s\nwait 1\ntiming\nwait 1\ntiming\nstate\n' "$kind" "$n"); script+=$'\n'; done
            play <<<"$script" || true
            # Three lines a stage: two timings (particles at 1 s and 2 s) and the state (objects).
            best="" bestScore=-1 i=0
            mapfile -t lines <"$work/out"
            for n in "${numbers[@]}"; do
                ((i + 2 < ${#lines[@]})) || break
                p1=$(top "${lines[i]}" particles) p2=$(top "${lines[i + 1]}" particles)
                objects=$(field "${lines[i + 2]}" objects)
                p1=${p1:-0} p2=${p2:-0} objects=${objects:-0}
                particles=$((p1 > p2 ? p1 : p2))
                if [ "$kind" = walkers ]; then score=$((particles * 100000 + objects)); else score=$((objects * 100000 + particles)); fi
                if ((score > bestScore)); then best=$n bestScore=$score bestLine="$particles particles, $objects objects"; fi
                i=$((i + 3))
            done
            if [ -n "$best" ]; then
                chosen+=("$kind $best")
                echo "bench: busiest $kind stage of $((i / 3)) scanned: $best ($bestLine)" >&2
            fi
        done
    fi

    # The busiest stage of each kind, entered and played by its recorded solution, drawn.
    for stage in "${chosen[@]}"; do
        stage=$(xargs <<<"$stage")
        kind=${stage% *}
        # Lines: the boot (left out), entering the stage (from the request to the player's control,
        # every frame drawn), and its play.
        if printf '%stiming\nstage %s\ntiming\nsolve\ntiming\n' "$boot" "$stage" | play --render &&
            [ "$(wc -l <"$work/out")" -ge 3 ]; then
            enter=$(sed -n 2p "$work/out")
            line=$(sed -n 3p "$work/out")
            lmean=$(ms "$line" logic_ms mean)
            lp99=$(ms "$line" logic_ms p99)
            lok=$(awk -v m="$lmean" -v p="$lp99" 'BEGIN { print (m <= 1 && p <= 4) ? "ok" : "over" }')
            add "logic and physics: $stage" "1 ms mean, 4 ms p99" "$lmean ms mean, $lp99 ms p99" "$lok"
            frame_row "stage $stage" "$line" ", $(top "$line" particles) particles at the end"
            total=$(top "$enter" total_ms)
            add "entering a stage: $stage" "50 ms" "$total ms in $(field "$enter" frames) frames, first drawn" \
                "$(verdict "$total" 50)"
        else
            add "stage $stage" "-" "failed: $(tail -n 1 "$work/err")" "over"
        fi
    done

    # The burst stage has no solution: twenty bursts of ten homing pieces, a quarter second apart.
    script="$boot"$'stage burst 1\ntiming\n'
    for _ in $(seq 20); do script+=$'press pad.south\nwait 0.25\n'; done
    script+=$'wait 1\ntiming'
    if play --render <<<"$script" && [ "$(wc -l <"$work/out")" -ge 2 ]; then
        line=$(sed -n 2p "$work/out")
        lmean=$(ms "$line" logic_ms mean)
        lp99=$(ms "$line" logic_ms p99)
        lok=$(awk -v m="$lmean" -v p="$lp99" 'BEGIN { print (m <= 1 && p <= 4) ? "ok" : "over" }')
        add "logic and physics: burst 1, 20 bursts" "1 ms mean, 4 ms p99" "$lmean ms mean, $lp99 ms p99" "$lok"
        frame_row "stage burst 1, 20 bursts" "$line"
    else
        add "stage burst 1" "-" "failed: $(tail -n 1 "$work/err")" "over"
    fi

    # Memory: stage after stage without drawing, every stage with a solution in turn, read every 50.
    all=()
    for kind in "${kinds[@]}"; do
        while read -r n; do all+=("$kind $n"); done < <(candidates "$kind")
    done
    if ((${#all[@]})); then
        script="timing"$'\n'
        for ((i = 0; i < loads; i++)); do
            script+="stage ${all[i % ${#all[@]}]}"$'\n'
            (((i + 1) % 50 == 0)) && script+="timing"$'\n'
        done
        if play <<<"$script"; then state=ok; else state="errors: $(tail -n 1 "$work/err")"; fi
        mapfile -t lines <"$work/out"
        count=$(( ${#lines[@]} - 1 ))
        if ((count >= 2)); then
            # After one round of every stage the caches hold what they will hold; from there it is flat.
            round=$(( (${#all[@]} + 49) / 50 ))
            ((round < count)) || round=$((count - 1))
            peak=$(top "${lines[count]}" peak_mb)
            first=$(top "${lines[round]}" rss_mb)
            last=$(top "${lines[count]}" rss_mb)
            growth=$(awk -v a="$first" -v b="$last" 'BEGIN { printf "%.1f", b - a }')
            enterMean=$(awk -v t="$(top "${lines[count]}" total_ms)" 'BEGIN { printf "%.1f", t / 50 }')
            flat=$(awk -v g="$growth" -v a="$first" -v p="$peak" 'BEGIN { print (p <= 300 && g <= a * 0.05) ? "ok" : "over" }')
            add "memory: $((count * 50)) stage loads of ${#all[@]} stages" "300 MB peak, flat" \
                "peak $peak MB; $first MB after $((round * 50)) loads, $last MB at the end (${growth} MB)" "$flat"
            add "entering a stage, mean of the last 50 loads" "50 ms" "$enterMean ms (no drawing)" \
                "$(verdict "$enterMean" 50)"
            [ "$state" = ok ] || add "memory run" "no errors" "$state" "over"
        else
            add "memory over $loads stage loads" "300 MB peak, flat" "failed: $(tail -n 1 "$work/err")" "over"
        fi
    fi

    # Memory drawn: every menu screen, then the busiest stage of each kind, in one process with the
    # rasteriser's threads at work; the peak is what a player's machine must hold.
    script=""
    for screen in "${screens[@]}"; do
        script+="screen $screen"$'\nwait 2\n'
    done
    for stage in "${chosen[@]}"; do script+="stage $(xargs <<<"$stage")"$'\nwait 3\n'; done
    script+="timing"
    if play --render <<<"$script" && [ -s "$work/out" ]; then
        line=$(tail -n 1 "$work/out")
        peak=$(top "$line" peak_mb)
        add "memory drawn: ${#screens[@]} screens and ${#chosen[@]} stages" "300 MB peak" \
            "peak $peak MB, $(top "$line" rss_mb) MB at the end" "$(verdict "$peak" 300)"
    else
        add "memory drawn" "300 MB peak" "failed: $(tail -n 1 "$work/err")" "over"
    fi
fi

if [ "${BENCH_CHECK:-0}" = 1 ]; then
    # ./check from a clean tree: a fresh clone of HEAD, with whatever cache the compiler has.
    git -C "$root" clone -q --no-hardlinks "$root" "$work/clean"
    begin=$(date +%s)
    if (cd "$work/clean" && ./check >"$work/check.log" 2>&1); then
        minutes=$(awk -v s="$(($(date +%s) - begin))" 'BEGIN { printf "%.1f", s / 60 }')
        add "./check from a clean tree" "15 minutes" "$minutes minutes" "$(verdict "$minutes" 15)"
    else
        add "./check from a clean tree" "15 minutes" "failed: $(tail -n 1 "$work/check.log")" "over"
    fi
else
    add "./check from a clean tree" "15 minutes" "not measured (BENCH_CHECK=1 times it)" "-"
fi

load_end=$(cut -d' ' -f1 /proc/loadavg)
if $json; then
    for row in "${rows[@]}"; do
        IFS='|' read -r what budget measured state <<<"$row"
        printf '{"what": "%s", "budget": "%s", "measured": "%s", "verdict": "%s", "load": %s, "cores": %s}\n' \
            "$what" "$budget" "$measured" "$state" "$load" "$used"
    done
else
    echo "Budgets on $used of $cores cores at 1280x720; load average $load at the start, $load_end at the end; $(($(date +%s) - started)) s"
    printf '%-48s  %-20s  %-60s  %s\n' "what" "budget" "measured" "verdict"
    for row in "${rows[@]}"; do
        IFS='|' read -r what budget measured state <<<"$row"
        printf '%-48s  %-20s  %-60s  %s\n' "$what" "$budget" "$measured" "$state"
    done
fi
