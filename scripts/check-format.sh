#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ file differs from what
# clang-format makes of it with the project's .clang-format. Fix with
#   clang-format -i <file>...
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "check-format.sh: clang-format is not installed (scripts/install-deps.sh --tests)" >&2
  exit 1
fi
# clang-format names each file it would change in its warnings.
unformatted="$(git ls-files -z -- '*.cpp' '*.h' |
  xargs -0 -n 16 -P 8 clang-format --style=file --dry-run 2>&1 |
  sed -nE 's#^([^:]+):[0-9]+:[0-9]+: (warning|error): code should be clang-formatted.*#\1#p' | sort -u)"
if [ -n "$unformatted" ]; then
  echo "check-format.sh: not formatted with the project's .clang-format:" >&2
  sed 's/^/  /' <<<"$unformatted" >&2
  echo "fix with: clang-format -i $(tr '\n' ' ' <<<"$unformatted")" >&2
  exit 1
fi
