#!/usr/bin/env bash
# Installs the Debian 12 packages Zorvane needs that are not installed yet.
#   scripts/install-deps.sh           what building and playing need
#   scripts/install-deps.sh --tests   also what the tests need
# Uses sudo when not run as root.
set -euo pipefail

packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
          libbox2d-dev libsqlite3-dev libcairo2-dev libx11-dev libxrandr-dev fonts-dejavu-core)
for arg in "$@"; do
  case "$arg" in
    --tests) packages+=(libgtest-dev xvfb xauth desktop-file-utils appstream
                       clang libclang-rt-14-dev clang-format) ;;
    *) echo "install-deps.sh: unknown option '$arg'" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$package")
  fi
done
if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps.sh: need root or sudo to install: ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
