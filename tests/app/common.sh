# Shared by the tests of the real programs, which get the build folder as their first argument.
set -euo pipefail
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

game=$(realpath "$1/scrapline")
drive=$(realpath "$1/scrapline-drive")
scratch=$(mktemp -d)
data=$scratch/data
log=$scratch/log

clean_up() {
    jobs -p | xargs --no-run-if-empty kill 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*"
    cat "$log"
    exit 1
}
