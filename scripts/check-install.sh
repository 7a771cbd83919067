#!/usr/bin/env bash
# Installs a built tree into a temporary prefix as `cmake --install` would
# for a desktop, validates the menu entry and the AppStream metainfo, and
# starts the installed game headless from an unrelated folder with a home of
# its own: it must find its fonts (a screenshot has text) and write nothing
# but its save under the XDG data folder.
#   scripts/check-install.sh BUILD_DIR
set -euo pipefail
build="$(realpath "${1:?usage: check-install.sh BUILD_DIR}")"
id="com.zorvane.Zorvane"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "check-install.sh: $*" >&2; exit 1; }
expected=(bin/zorvane "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
          share/man/man6/zorvane.6)
for size in 16 22 24 32 48 64 128 256 512; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for file in "${expected[@]}"; do [ -s "$prefix/$file" ] || fail "the install lacks $file"; done

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" >&2 ||
  fail "the metainfo does not validate"
grep -q -F -- '\-\-data\-dir' "$prefix/share/man/man6/zorvane.6" || fail "the man page does not list the options"

home="$scratch/home"
elsewhere="$scratch/elsewhere"
mkdir -p "$home" "$elsewhere"
(cd "$elsewhere" && env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/.local/share" \
  SDL_AUDIODRIVER=dummy "$prefix/bin/zorvane" --headless --seconds 2 --autoplay \
  --screenshot "$scratch/shot.png" --at 1) || fail "the installed game failed"
[ -s "$scratch/shot.png" ] || fail "the installed game drew no screenshot"
[ -z "$(ls -A "$elsewhere")" ] || fail "the game wrote into its working folder: $(ls -A "$elsewhere")"
strays="$(cd "$home" && find . -mindepth 1 ! -path ./.local ! -path ./.local/share \
  ! -path './.local/share/zorvane' ! -path './.local/share/zorvane/*')"
[ -z "$strays" ] || fail "the game wrote outside its data folder: $strays"
[ -s "$home/.local/share/zorvane/prefs.sqlite3" ] || fail "the game kept no save in its data folder"
echo "check-install.sh: installed, validated and started from $elsewhere"
