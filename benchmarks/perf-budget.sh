#!/usr/bin/env bash
# The performance budget of the game, measured on the real binary: each
# measure is run three times (--runs) and the median printed with its unit.
#
#   first frame          process start to the first drawn frame (the splash)
#   CPU per second       user + system of the whole process (the renderer's
#                        threads too) over the wall time of the frame loop,
#                        windowed at the game's 60 frames a second, autoplay
#   frame interval       real time between presented frames: median and p99
#   peak RSS             windowed and headless
#   headless speed       300 simulated seconds of autoplay, whole process
#   restart allocations  heap allocations of each restart of the track in a
#                        headless autoplay that dies (the report's
#                        restart_allocations; the same every time, run once)
# then the same pinned to two CPUs (taskset -c 0,1), the windowed play over
# --pinned-seconds. With --profile, a perf profile of a windowed run says
# where the time goes (by thread, by library, by function).
#
# Needs: a build (zorvane), /usr/bin/time (Debian: time), taskset
# (util-linux), Xvfb and xvfb-run (xvfb) when there is no display, perf
# (linux-perf) for --profile. The window is drawn as the game draws it by
# default (--renderer auto): where GL would itself run on the CPU (no GPU,
# as under Xvfb), by the game's own rasteriser; --renderer gl measures SDL's
# GL renderer instead (under Xvfb, Mesa's llvmpipe).
#
#   benchmarks/perf-budget.sh [--build DIR] [--scene N] [--seconds S] [--renderer auto|gl|cpu]
#                             [--pinned-seconds S] [--runs N] [--profile | --profile-only]
set -euo pipefail

build=build
scene=2          # the track scene to play: pass the busiest theme's
seconds=20       # simulated seconds of windowed play per run
pinned_seconds=60
runs=3
profile=0
renderer=auto
args=("$@")
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --scene) scene="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --pinned-seconds) pinned_seconds="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --renderer) renderer="$2"; shift 2 ;;
    --profile) profile=1; shift ;;
    --profile-only) profile=2; shift ;;
    -h|--help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) echo "perf-budget.sh: unknown option '$1' (try --help)" >&2; exit 2 ;;
  esac
done

if [ -z "${DISPLAY:-}" ]; then
  if ! command -v xvfb-run >/dev/null; then
    echo "perf-budget.sh: no display and no xvfb-run (Debian package xvfb)" >&2
    exit 1
  fi
  # -noreset: as a desktop's display server, which other clients keep up,
  # Xvfb then stays as it is between launches; else each launch waits for
  # the reset (a keymap compiled anew, 25-30 ms) that the last one's exit set off.
  exec xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp -noreset" "$0" "${args[@]}"
fi

game="$build/zorvane"
for need in "$game" /usr/bin/time; do
  if [ ! -x "$need" ]; then
    echo "perf-budget.sh: '$need' is missing (build the game; Debian package time)" >&2
    exit 1
  fi
done
command -v taskset >/dev/null || { echo "perf-budget.sh: taskset is missing (util-linux)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
n=0

# A number from a flat JSON report.
field() { sed -n "s/^ *\"$2\": \([-0-9.eE+]*\),\{0,1\}$/\1/p" "$1"; }

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print v[int((NR + 1) / 2)] }'; }

# One launch, fresh saved progress each time: `launch PIN ARGS...` (PIN is
# "" or a CPU list). Leaves $run.json (the report) and $run.time
# (elapsed user system maxrss_kb of the whole process).
launch() {
  local pin="$1"; shift
  n=$((n + 1))
  run="$work/run$n"
  mkdir -p "$run.data"
  local prefix=()
  [ -n "$pin" ] && prefix=(taskset -c "$pin")
  if ! /usr/bin/time -f "%e %U %S %M" -o "$run.time" "${prefix[@]}" "$game" --seed 1 \
      --data-dir "$run.data" --report "$run.json" "$@" >"$run.out" 2>"$run.err"; then
    echo "perf-budget.sh: '$game $*' failed:" >&2
    tail -5 "$run.err" >&2
    exit 1
  fi
}

# Runs a measure $runs times and collects one column per figure into
# $work/<label>.<figure>.
measure() {
  local label="$1" pin="$2"; shift 2
  local mode="$1"; shift
  for _ in $(seq "$runs"); do
    launch "$pin" "$@"
    read -r elapsed user sys maxrss <"$run.time"
    case "$mode" in
      first)
        awk -v v="$(field "$run.json" first_frame_ms)" 'BEGIN { printf "%.1f\n", v }' >>"$work/$label.first" ;;
      window)
        awk -v v="$(field "$run.json" cpu_cores_per_second)" 'BEGIN { printf "%.3f\n", v }' \
          >>"$work/$label.cores"
        awk -v u="$user" -v s="$sys" -v e="$elapsed" 'BEGIN { printf "%.3f\n", (u + s) / e }' \
          >>"$work/$label.whole"
        awk -v v="$(field "$run.json" frame_interval_us_median)" 'BEGIN { printf "%.2f\n", v / 1000 }' \
          >>"$work/$label.median"
        awk -v v="$(field "$run.json" frame_interval_us_p99)" 'BEGIN { printf "%.2f\n", v / 1000 }' \
          >>"$work/$label.p99"
        awk -v f="$(field "$run.json" frames)" -v w="$(field "$run.json" wall_seconds)" \
          'BEGIN { printf "%.1f\n", f / w }' >>"$work/$label.fps"
        awk -v k="$maxrss" 'BEGIN { printf "%.1f\n", k / 1024 }' >>"$work/$label.rss" ;;
      headless)
        echo "$elapsed" >>"$work/$label.elapsed"
        awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f\n", u + s }' >>"$work/$label.cpu"
        awk -v k="$maxrss" 'BEGIN { printf "%.1f\n", k / 1024 }' >>"$work/$label.rss" ;;
    esac
  done
}

m() { median <"$work/$1"; }

# The list of a report's field, as "a, b, c".
list_field() { sed -n "s/^ *\"$2\": \[\(.*\)\],\{0,1\}$/\1/p" "$1"; }

restarts() {
  # A clumsy autoplay dies within seconds and restarts from the end panel.
  launch "" --headless --scene "$scene" --autoplay --autoplay-skill 0.3 --seconds 60
  local counts
  counts="$(list_field "$run.json" restart_allocations)"
  printf '  restart allocations         %8s each restart, in order (headless, scene %s)\n' \
    "[${counts:-no restart}]" "$scene"
}

report() {
  local label="$1" title="$2" play="$3"
  echo "$title"
  printf '  first frame                 %8s ms\n' "$(m "$label-first.first")"
  printf '  CPU per second of play      %8s cores (frame loop; whole process with start-up: %s)\n' \
    "$(m "$label-window.cores")" "$(m "$label-window.whole")"
  printf '  frame interval              %8s ms median, %s ms p99 (%s frames/s, %s s of play)\n' \
    "$(m "$label-window.median")" "$(m "$label-window.p99")" "$(m "$label-window.fps")" "$play"
  printf '  peak RSS windowed           %8s MB\n' "$(m "$label-window.rss")"
  printf '  peak RSS headless           %8s MB\n' "$(m "$label-headless.rss")"
  printf '  headless 300 s of autoplay  %8s s wall, %s s CPU\n' \
    "$(m "$label-headless.elapsed")" "$(m "$label-headless.cpu")"
}

run_all() {
  local label="$1" pin="$2" play="$3"
  measure "$label-first" "$pin" first --seconds 0.5 --renderer "$renderer"
  measure "$label-window" "$pin" window --scene "$scene" --autoplay --seconds "$play" --renderer "$renderer"
  measure "$label-headless" "$pin" headless --headless --scene "$scene" --autoplay --seconds 300
}

profile_run() {
  if ! command -v perf >/dev/null; then
    echo "perf-budget.sh: --profile needs perf (Debian package linux-perf)" >&2
    return
  fi
  # Each table keeps its first lines; the rest of a report is cut short.
  set +o pipefail
  local data="$work/perf.data"
  mkdir -p "$work/profile.data"
  perf record -q -F 2000 -g -o "$data" -- "$game" --seed 1 --data-dir "$work/profile.data" \
    --scene "$scene" --autoplay --seconds "$seconds" --renderer "$renderer" >/dev/null 2>&1
  echo
  echo "Where the time goes (perf, windowed, scene $scene, $seconds s of play; share of all samples)"
  echo "  by thread (llvmpipe-N: Mesa's rasteriser threads, summed):"
  perf report -i "$data" --stdio --no-children --sort comm 2>/dev/null |
    awk '/^ *[0-9.]+%/ { share = $1 + 0; name = $2; sub(/-[0-9]+$/, "-N", name); sum[name] += share }
         END { for (name in sum) printf "    %6.2f%%  %s\n", sum[name], name }' | sort -rn | head -6
  echo "  by library ([JIT]: the rasteriser's compiled shaders, filling pixels):"
  perf report -i "$data" --stdio --no-children --sort dso 2>/dev/null |
    awk '/^ *[0-9.]+%/ { share = $1 + 0; name = $2; if (name ~ /^\[JIT\]/) name = "[JIT]"; sum[name] += share }
         END { for (name in sum) printf "    %6.2f%%  %s\n", sum[name], name }' | sort -rn | head -10
  echo "  the main thread (zorvane) by library:"
  perf report -i "$data" --stdio --no-children --sort comm,dso 2>/dev/null |
    awk '/^ *[0-9.]+%/ && $2 == "zorvane" { printf "    %s  %s\n", $1, $3 }' | head -8
  echo "  by function, the JIT code left out:"
  perf report -i "$data" --stdio --no-children --sort dso,sym -g none 2>/dev/null |
    awk '/^ *[0-9.]+%/ && !/\[JIT\]/ { printf "    %s\n", $0 }' | head -20
  if [ -x "$build/zorvane_bench" ]; then
    # With the rasteriser on the main thread, that thread's CPU is the
    # whole cost of a frame: the game, the drawing and the presenting.
    for drawn in cpu gl; do
      echo "  one frame of scene $scene drawn by $drawn, on the main thread (zorvane_bench, LP_NUM_THREADS=0):"
      LP_NUM_THREADS=0 "$build/zorvane_bench" --frames 600 --scene "$scene" --crowd off --renderer "$drawn" \
        2>/dev/null | grep -E '^(fill|main-thread|start-up)' | sed 's/^/    /'
      echo "  the same with every layer drawn whole (--plan off: no cells left out as hidden or clear):"
      LP_NUM_THREADS=0 "$build/zorvane_bench" --frames 600 --scene "$scene" --crowd off --renderer "$drawn" \
        --plan off 2>/dev/null | grep -E '^(fill|main-thread)' | sed 's/^/    /'
    done
  fi
}

echo "zorvane performance budget: $(git -C "$(dirname "$0")" describe --always --dirty 2>/dev/null || echo '?')," \
  "scene $scene, renderer $renderer, median of $runs runs"
echo "machine: $(nproc) CPUs, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
if [ "$profile" != 2 ]; then
  run_all free "" "$seconds"
  run_all pinned 0,1 "$pinned_seconds"
  report free "Unpinned" "$seconds"
  report pinned "Pinned to two CPUs (taskset -c 0,1)" "$pinned_seconds"
  echo "A restart of the track"
  restarts
  echo "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
fi
[ "$profile" != 0 ] && profile_run
exit 0
