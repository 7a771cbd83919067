#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a given time.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# SECONDS defaults to 60; TARGET is a name under fuzz/corpus (command_line,
# replay, stored_values), all of them by default. Each run starts from the seeds in
# fuzz/corpus/TARGET and keeps what it finds in BUILD/corpus/TARGET;
# crashing inputs land in BUILD/findings/TARGET. BUILD is $FUZZ_BUILD, else
# build-fuzz. Extra libFuzzer flags come from FUZZ_FLAGS (e.g. FUZZ_FLAGS="-fork=1
# -ignore_crashes=1" to go on after a finding). Exits 1 when a target found a
# fault.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  targets=()
  for seeds in fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi

# The store target writes a database per input: a memory-backed folder
# makes that several times faster.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

build="${FUZZ_BUILD:-build-fuzz}"
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZORVANE_FUZZ=ON -DZORVANE_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

# The database file seeds are a little over 8 KiB.
declare -A maxLength=([stored_values]=16384 [command_line]=1024)

failed=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  echo "fuzz.sh: $target for ${seconds}s"
  # shellcheck disable=SC2086  # FUZZ_FLAGS is a list of flags
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
      -max_len="${maxLength[$target]:-4096}" -artifact_prefix="$findings/" -print_final_stats=1 \
      ${FUZZ_FLAGS:-} "$corpus" "fuzz/corpus/$target"; then
    echo "fuzz.sh: $target found a fault; the input is in $findings" >&2
    failed=1
  fi
done
exit "$failed"
