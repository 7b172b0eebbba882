# What render.sh and perform.sh share.
export LC_ALL=C OMP_NUM_THREADS=1
recipe=$1
output=$2
rate=44100
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# FILE, then the effects that make its sound. -R seeds the noise alike in every build.
generate() { sox -R -r $rate -n -c 1 "$@"; }
