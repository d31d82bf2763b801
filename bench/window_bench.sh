#!/usr/bin/env bash
# The game in a 1080 x 1920 window under Xvfb: launch to window and to the first frame that
# shows something, CPU while nothing moves, resident memory at the title and after every
# view, tap to present. Test pictures are generated for every picture the scenes name
# (SVG by default, --png for PNG), unless --bundled uses the assets' own.
#
#   bench/window_bench.sh [--build DIR] [--png | --bundled] [--idle SECONDS]
#
# DIR (default build-bench) holds vexa and vexa_window_bench, e.g. from
#   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
#   cmake --build build-bench -j4 --target vexa vexa_window_bench
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-bench"
format=svg
idle=20
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build=$(cd "$2" && pwd); shift 2 ;;
        --png) format=png; shift ;;
        --bundled) format=bundled; shift ;;
        --idle) idle=$2; shift 2 ;;
        *) echo "usage: $0 [--build DIR] [--png | --bundled] [--idle SECONDS]" >&2; exit 2 ;;
    esac
done

if ! command -v xvfb-run > /dev/null; then
    echo "$0: needs xvfb-run: apt-get install xvfb" >&2
    exit 1
fi
for program in vexa vexa_window_bench; do
    if [ ! -x "$build/$program" ]; then
        echo "$0: no $build/$program; build it: cmake --build $build --target $program" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$format" = bundled ]; then
    assets="$here/assets"
else
    assets="$work/assets"
    "$build/vexa_window_bench" make-pictures "$here/assets/scenes" "$assets" "$format"
fi

screen="-screen 0 1080x1920x24"
quiet() { grep -v -e '^ALSA lib' -e 'no audio device' || true; }

echo "== from launch, through the boot scene"
xvfb-run -a -s "$screen" sh -c 'exec "$0" run "$1" --start boot --launched-at "$(date +%s%N)"' \
    "$build/vexa_window_bench" "$assets" 2>&1 | quiet

echo "== from launch, straight to the title; then every view, taps, a still view"
xvfb-run -a -s "$screen" sh -c \
    'exec "$0" run "$1" --start vexatitle --idle "$2" --launched-at "$(date +%s%N)"' \
    "$build/vexa_window_bench" "$assets" "$idle" 2>&1 | quiet

# The game itself on its title. Its window is as tall as the design where the screen
# leaves room for it, so the screen is a little larger than the window here.
echo "== vexa --scene vexatitle, idle on the title for $idle s"
pidfile="$work/vexa.pid"
xvfb-run -a -s "-screen 0 1200x2120x24" sh -c 'echo $$ > "$0"; exec "$1" --fresh --data-dir "$2" --assets "$3" --scene vexatitle' \
    "$pidfile" "$build/vexa" "$work/data" "$assets" > "$work/vexa.out" 2>&1 &
runner=$!
sleep 5
pid=$(cat "$pidfile")
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
t0=$(ticks)
start=$(date +%s%N)
sleep "$idle"
t1=$(ticks)
end=$(date +%s%N)
hz=$(getconf CLK_TCK)
awk -v t="$((t1 - t0))" -v hz="$hz" -v ns="$((end - start))" \
    'BEGIN { printf "idle on the title               %.2f %% of one core\n", 100 * t / hz / (ns / 1e9) }'
grep -E '^(VmRSS|VmHWM)' "/proc/$pid/status" | awk '{ printf "%-31s %.0f MB\n", $1, $2 / 1024 }'
grep -o 'window [0-9]* x [0-9]*, .* renderer' "$work/data/vexa.log" | tail -1 || true
kill "$pid" 2> /dev/null || true
wait "$runner" 2> /dev/null || true
