#!/usr/bin/env bash
# Installs what is missing, checks that includes point down the layers and
# that the sources are formatted with the project's .clang-format, builds
# with AddressSanitizer and UndefinedBehaviorSanitizer and as play.sh
# builds (Release), checks the headless
# front door and the installed game, runs every test and fuzzes each input
# surface briefly. Needs no display: one is made up with Xvfb when there is
# none.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh --tests
scripts/check-layers.sh
scripts/check-format.sh
build="build-test"
jobs="$(nproc)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZORVANE_SANITIZE=ON
cmake --build "$build" -j"$jobs"
# The game as play.sh builds it: the optimiser warns of things that a Debug
# build never sees, and warnings are errors.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DZORVANE_TESTS=OFF
cmake --build build-release -j"$jobs"

# The command the README promises: five simulated seconds, report on stdout.
smoke_data="$(mktemp -d)"
trap 'rm -rf "$smoke_data"' EXIT
"$build/zorvane" --headless --seconds 5 --report - --data-dir "$smoke_data" >"$build/smoke-report.json"
if ! grep -q '"frames": 300' "$build/smoke-report.json"; then
  echo "test.sh: the headless run did not report 300 frames:" >&2
  cat "$build/smoke-report.json" >&2
  exit 1
fi

# Installed as a desktop would install it, then started from elsewhere.
scripts/check-install.sh "$build"

display=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  display=(xvfb-run -a)
fi
"${display[@]}" ctest --test-dir "$build" --output-on-failure -j"$jobs"

# A few seconds of each fuzz target, from the seeds and the earlier findings.
FUZZ_BUILD="$build-fuzz" scripts/fuzz.sh 15 >"$build/fuzz.log" 2>&1 || {
  tail -n 40 "$build/fuzz.log" >&2
  exit 1
}
