#!/usr/bin/env bash
# Installs what is missing, builds Zorvane (Release) and starts it.
# Arguments go to the game: ./play.sh --data-dir /tmp/try
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DZORVANE_TESTS=OFF
cmake --build build-release -j"$(nproc)"
exec ./build-release/zorvane "$@"
