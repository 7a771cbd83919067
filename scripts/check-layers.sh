#!/usr/bin/env bash
# Checks that every include in src/ points down the layers:
#   platform < game (ground floor game/, then the subsystem folders) < content < app.
# Fails with one line per include that runs upward or that reaches a library
# outside its layer. With --pairs, also lists the game folders that include
# each other (allowed: the linker sees one game library).
set -euo pipefail
cd "$(dirname "$0")/../src"

subsystems="core player track hud progression menu services"
content="scenes art sound"
failures=0

# The folder named by every quoted include of the files under $1, as
# "file:line:folder".
includes_of() {
  [ -d "$1" ] || return 0
  grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' "$1" |
    sed -E 's#^([^:]+:[0-9]+):[^"]*"([^"/]+)/.*#\1:\2#' || true
}

# Fails on every include under folder $1 of a header in one of folders $2...
forbid() {
  local from="$1"
  shift
  local line folder
  while IFS= read -r line; do
    folder="${line##*:}"
    for banned in "$@"; do
      if [ "$folder" = "$banned" ]; then
        echo "check-layers: ${line%:*} includes a $banned/ header from $from/" >&2
        failures=$((failures + 1))
      fi
    done
  done < <(includes_of "$from")
}

# Fails on every include of a system header matching $2 outside folders $1.
forbid_system() {
  local allowed="$1" pattern="$2" file
  while IFS= read -r file; do
    local top="${file%%/*}"
    case " $allowed " in *" $top "*) continue ;; esac
    echo "check-layers: $file includes $pattern, which belongs to ${allowed// /, }/" >&2
    failures=$((failures + 1))
  done < <(grep -rlE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*<($pattern)" . |
    sed 's#^\./##' || true)
}

forbid platform game $subsystems $content app
forbid game $subsystems $content app
for folder in $subsystems; do forbid "$folder" $content app; done
for folder in $content; do forbid "$folder" app; done

forbid_system "platform" "SDL|box2d/|sqlite3|X11/"
forbid_system "platform art" "cairo"

if [ "${1:-}" = "--pairs" ]; then
  for a in $subsystems; do
    for b in $subsystems; do
      [[ "$a" < "$b" ]] || continue
      if includes_of "$a" | grep -q ":$b\$" && includes_of "$b" | grep -q ":$a\$"; then
        echo "$a <-> $b"
      fi
    done
  done
fi

if [ "$failures" -gt 0 ]; then
  echo "check-layers: $failures include(s) run against the layers" >&2
  exit 1
fi
