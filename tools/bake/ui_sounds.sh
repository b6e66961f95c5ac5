#!/usr/bin/env bash
# Synthesises the interface sounds (content/audio/ui/*.ogg) with sox: wooden taps, tin chimes and a
# wind-up ratchet, each short, soft at the ends and well under full scale.
set -euo pipefail
out=$(cd "$(dirname "$0")/../.." && pwd)/content/audio/ui
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A tin chime: a sine with a quieter octave, plucked.
chime() {  # file seconds freq
    sox -n -r 44100 -c 1 "$tmp/$1a.wav" synth "$2" sine "$3" fade p 0.005 "$2" "$2" gain -9
    sox -n -r 44100 -c 1 "$tmp/$1b.wav" synth "$2" sine "$(( $3 * 2 ))" fade p 0.005 "$2" "$2" gain -18
    sox -m "$tmp/$1a.wav" "$tmp/$1b.wav" "$tmp/$1.wav"
}
# A wooden tap: filtered noise, very short.
tap() {  # file seconds lowpass
    sox -n -r 44100 -c 1 "$tmp/$1.wav" synth "$2" pinknoise fade p 0.001 "$2" "$2" lowpass "$3" gain -6
}

chime c1 0.14 784
chime c2 0.22 1175
sox "$tmp/c1.wav" "$tmp/c2.wav" "$tmp/confirm.wav"
chime d1 0.14 659
chime d2 0.22 440
sox "$tmp/d1.wav" "$tmp/d2.wav" "$tmp/cancel.wav"
tap cursor 0.05 2200
chime r1 0.12 233
sox "$tmp/r1.wav" "$tmp/r1.wav" "$tmp/refuse.wav"
chime o1 0.09 523
chime o2 0.09 659
chime o3 0.2 784
sox "$tmp/o1.wav" "$tmp/o2.wav" "$tmp/o3.wav" "$tmp/popup_open.wav"
chime x1 0.09 784
chime x2 0.2 523
sox "$tmp/x1.wav" "$tmp/x2.wav" "$tmp/popup_close.wav"
for i in 1 2 3 4 5 6; do tap "k$i" 0.035 3000; sox -n -r 44100 -c 1 "$tmp/g$i.wav" trim 0 0.045; done
chime s1 0.5 1047
sox "$tmp/k1.wav" "$tmp/g1.wav" "$tmp/k2.wav" "$tmp/g2.wav" "$tmp/k3.wav" "$tmp/g3.wav" "$tmp/k4.wav" \
    "$tmp/g4.wav" "$tmp/s1.wav" "$tmp/start.wav"
chime p1 0.12 880
chime p2 0.25 587
sox "$tmp/p1.wav" "$tmp/p2.wav" "$tmp/pause.wav"
sox "$tmp/p2.wav" "$tmp/p1.wav" "$tmp/resume.wav"

for f in confirm cancel cursor refuse popup_open popup_close start pause resume; do
    sox "$tmp/$f.wav" -C 3 "$out/$f.ogg" norm -3
done
echo "wrote $(ls "$out" | wc -l) sounds to $out"
