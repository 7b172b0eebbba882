#!/bin/bash
# Usage: perform.sh SCORE OUTPUT.wav
# Plays a score on the instruments below and joins its end to its start.
set -euo pipefail
source "$(dirname "$0")/studio.sh"

# Each instrument takes a note and its length in samples, and sets the effects that make it.
twang() { sound=(synth "$2" pluck "$1" 0 0 35 60 gain -8 overdrive 9 0 lowpass 2600 highpass 110); }
whistle() { sound=(synth "$2" sine "$1" gain -8 tremolo 5.5 30 fade h 0.05); }
reed() { sound=(synth "$2" square "$1" 0 0 30 gain -14 highpass 300 lowpass 1300 lowpass 2000 tremolo 5 25 fade h 0.07); }
bass() { sound=(synth "$2" triangle "$1" gain -6 lowpass 500 fade t 0 "$2" "$2"); }

strum() {
    local strings string
    read -ra strings <<<"${chords[$1]}"
    sound=(synth "$2")
    for string in "${strings[@]}"; do
        sound+=(pluck "$string")
    done
    sound+=(delay 0 0.011 0.022 0.033 remix - gain -4 trim 0 "$2" lowpass 1900 highpass 140 fade q 0 "$2" "$2")
}

drums() {
    case $1 in
        boom) sound=(synth "$2" sine 110/42 gain -4) ;;
        brush) sound=(synth "$2" pinknoise gain -5 highpass 700 lowpass 5000) ;;
        tick) sound=(synth "$2" whitenoise gain -20 bandpass 5500 1.2q fade l 0 "$2" "$2") ;;
        clip) sound=(synth "$2" sine 830/700 gain -14 fade l 0 "$2" "$2") ;;
        clop) sound=(synth "$2" sine 620/500 gain -14 fade l 0 "$2" "$2") ;;
    esac
    sound+=(fade t 0 "$2" "$2" fade t 0 "$2" "$2" fade t 0 "$2" "$2")
}

declare -A chords tracks positions
mixdown=()
sectionStart=0
songEnd=0

tempo() { eighth=$((rate * 30 / $1)); }
chord() { chords[$1]=${*:2}; }
section() { sectionStart=$songEnd; }

# INSTRUMENT NOTE EIGHTHS. A note is rendered once, however often it is played.
append() {
    local file=$work/$1-$2-$3.sox length=$(($3 * eighth))s sound=()
    if [[ ! -e $file ]]; then
        if [[ $2 == . ]]; then
            generate "$file" trim 0 "$length"
        else
            "$1" "$2" "$length"
            generate "$file" "${sound[@]}" fade h 0.003 "$length" 0.04
        fi
    fi
    tracks[$1]+=$file$'\n'
    positions[$1]=$((${positions[$1]:-0} + $3))
    songEnd=$((positions[$1] > songEnd ? positions[$1] : songEnd))
}

# INSTRUMENT BARS: a word to the eighth note. "-" holds the note before it, "." rests, "|" is only for the eye.
play() {
    local words word note=. eighths=$((sectionStart - ${positions[$1]:-0}))
    read -ra words <<<"${2//|/}"
    for word in "${words[@]}" end; do
        if [[ $word != - ]]; then
            if ((eighths > 0)); then
                append "$1" "$note" $eighths
            fi
            note=$word
            eighths=0
        fi
        eighths=$((eighths + 1))
    done
}

# INSTRUMENT LEFT RIGHT, then effects for its whole track.
seat() {
    local notes
    mapfile -t notes < <(printf %s "${tracks[$1]}")
    sox -R "${notes[@]}" "$work/$1.sox" "${@:4}" remix "1v$2" "1v$3"
    mixdown+=(-v 1 "$work/$1.sox")
}

# What rings on after the last bar is laid over the first, so the loop has no seam.
looped() {
    local length=$((songEnd * eighth))s
    sox -R -m "${mixdown[@]}" "$work/song.sox" pad 0 3 highpass 35 reverb 55 60 80 80 20 -6
    sox -R "$work/song.sox" "$work/tail.sox" trim "$length"
    sox -R -D -m "$work/song.sox" "$work/tail.sox" -b 16 "$output" trim 0 "$length" gain -n "$1"
}

source "$recipe"
