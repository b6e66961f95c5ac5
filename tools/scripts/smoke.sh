#!/usr/bin/env bash
# Starts the release programs once without a display: the game must keep running until stopped, a
# short script must boot it, take a picture and clear a stage by its recorded solution, and the game
# installed under a fresh prefix must start from any folder.
set -euo pipefail
bin=$(cd "$1" && pwd)
build=$(cd "$bin/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

expect_running() {
    set +e
    (cd / && timeout 5 "$1")
    local code=$?
    set -e
    if [ "$code" -ne 124 ]; then
        echo "smoke: $1 exited with $code before it was stopped" >&2
        exit 1
    fi
}

expect_running "$bin/jiffy"
printf 'wait 1\nstate\nshot %s/boot.png\n' "$out" | "$bin/jiffy-drive" -
test -s "$out/boot.png"
printf 'stage board 1\nsolve\nuntil cleared\nstate\n' | "$bin/jiffy-drive" - | tail -1
echo "smoke: the release starts, draws and plays"

cmake --install "$build" --prefix "$out/prefix" >/dev/null
test -f "$out/prefix/share/applications/jiffy-trials.desktop"
test -f "$out/prefix/share/jiffy/content/scenes/first.json"
expect_running "$out/prefix/bin/jiffy"
echo "smoke: the installed game starts from any folder"
