#!/usr/bin/env bash
# Random play of the whole game over many seeds, from a new save and from a full one, a few games at
# a time, each seed in the next of the four languages:
#   tools/scripts/soak.sh BIN_FOLDER [SEEDS] [SECONDS_EACH] [JOBS] [FIRST_SEED]
# SOAK_OPTIONS adds options to every game (--stuck 60, --fps 30). Prints a line per game and the simulated time in all; fails if any game crashed, logged an error or
# met a screen it could not leave.
set -uo pipefail
bin=${1:?bin folder}
seeds=${2:-4}
seconds=${3:-600}
jobs=${4:-3}
first=${5:-1}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
out=$(mktemp -d)
languages=(english japanese schinese tchinese)
run() {
    local save=$1 seed=$2 language=$3
    if "$bin/jiffy-soak" --save "$save" --seed "$seed" --language "$language" --seconds "$seconds" --shots "$out" ${SOAK_OPTIONS:-} \
            >"$out/$save-$seed.log" 2>&1; then
        tail -n 1 "$out/$save-$seed.log"
    else
        echo "FAILED soak $save seed $seed (exit $?):"
        grep -v '^\[info\]' "$out/$save-$seed.log" | tail -n 40
        touch "$out/failed"
    fi
}
export -f run
export bin seconds out
for seed in $(seq "$first" $((first + seeds - 1))); do
    language=${languages[$(((seed - 1) % 4))]}
    printf '%s %s %s\n' new "$seed" "$language" full "$seed" "$language"
done | xargs -P "$jobs" -n 3 bash -c 'run "$0" "$1" "$2"'
played=$(cat "$out"/*.log | awk '/ s played/ { for (i = 1; i < NF; ++i) if ($(i + 1) == "s" && $(i + 2) == "played") t += $i } END { print t + 0 }')
echo "soak: ${played:-0} simulated seconds in all over $((seeds * 2)) games"
if [ -e "$out/failed" ]; then
    echo "soak: failures (pictures of stuck screens, if any, are in $out)"
    exit 1
fi
rm -rf "$out"
