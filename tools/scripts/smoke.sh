#!/usr/bin/env bash
# Starts the release programs once without a display: the game must keep running until stopped, and a
# short script must boot it and take a picture.
set -euo pipefail
bin=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
set +e
timeout 5 "$bin/jiffy"
code=$?
set -e
if [ "$code" -ne 124 ]; then
    echo "smoke: jiffy exited with $code before it was stopped" >&2
    exit 1
fi
printf 'wait 1\nstate\nshot %s/boot.png\n' "$out" | "$bin/jiffy-drive" -
test -s "$out/boot.png"
echo "smoke: the release starts and draws"
