#!/bin/bash
# Usage: render.sh RECIPE OUTPUT.wav
# Renders one sound effect. A recipe is a list of calls to the functions below; README.md explains them.
set -euo pipefail
source "$(dirname "$0")/studio.sh"

layers=()
reverb=()

# START LENGTH DB, the arguments of SoX's synth as one word, then effects.
layer() {
    local start=$1 length=$2 db=$3 synth file=$work/${#layers[@]}.sox
    read -ra synth <<<"$4"
    shift 4
    # SoX's smooth sweep (/) goes dead on the way down for every wave but the sine; its stepped sweep (-) does not.
    if [[ ${synth[0]} != sine ]]; then
        synth=("${synth[@]/\//-}")
    fi
    generate "$file" synth "$length" "${synth[@]}" gain -18 "$@" gain -n $((db - 15)) pad "$start"
    layers+=(-v 1 "$file")
}

struck() { layer "$@" fade h 0.003 fade t 0 "$2" "$2" fade t 0 "$2" "$2" fade t 0 "$2" "$2"; }
swelling() { layer "$@" fade q "$2" fade q 0 "$2" "$2"; }
held() { layer "$@" fade h 0.02 fade q 0 "$2" "$2"; }

tone() { struck "$1" "$2" "$3" "sine $4" "${@:5}"; }
zap() { struck "$1" "$2" "$3" "sawtooth $4" lowpass "$5" "${@:6}"; }
burst() { struck "$1" "$2" "$3" pinknoise highpass "$4" lowpass "$5" lowpass "$5" "${@:6}"; }
whoosh() { swelling "$1" "$2" "$3" pinknoise highpass "$4" lowpass "$5" lowpass "$5" "${@:6}"; }
glide() { swelling "$1" "$2" "$3" "triangle $4" lowpass 3000 "${@:5}"; }
pluck() { held "$1" "$2" "$3" "pluck $4" lowpass 2800 "${@:5}"; }
horn() { held "$1" "$2" "$3" "sawtooth $4" lowpass 1400 lowpass 2200 tremolo 6 20 "${@:5}"; }
chime() { struck "$1" "$2" "$3" "triangle $4" lowpass 5000 "${@:5}"; }

# Partials that are no multiples of one another ring like sheet metal.
clank() {
    struck "$1" "$2" "$3" "sine $4 sine $(($4 * 159 / 100)) sine $(($4 * 276 / 100)) sine $(($4 * 407 / 100))" \
        remix 1v0.4,2v0.3,3v0.2,4v0.1 "${@:5}"
}

# A buzz at PITCH, coloured by a MOUTH resonance and roughened by a RATTLE of so many beats a second.
voice() {
    held "$1" "$2" "$3" "sawtooth $4" bandpass "$5" 1.5q equalizer $(($5 * 2)) 3q 8 lowpass 3000 tremolo "$6" 70 "${@:7}"
}

# INSTRUMENT START STEP LENGTH DB NOTE...: the notes one after another, STEP milliseconds apart.
run() {
    local instrument=$1 step=$3 length=$4 db=$5 note at start
    printf -v at %.0f "${2}e3"
    for note in "${@:6}"; do
        printf -v start %.3f "${at}e-3"
        "$instrument" "$start" "$length" "$db" "$note"
        at=$((at + step))
    done
}

room() { reverb=(pad 0 "$1" reverb 45 60 55 0 8 -4); }

mix() { sox -R -D -m "${layers[@]}" -b 16 "$output" highpass 30 "$@"; }

# A recipe ends in one of these two, with the peak level in dB.
once() { mix "${reverb[@]}" lowpass 9000 fade h 0.001 -0 0.03 gain -n "$1"; }
looped() { mix trim 1 1 gain -n "$1"; }

source "$recipe"
