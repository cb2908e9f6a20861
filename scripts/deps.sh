#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages one job needs, only those that are missing;
# does nothing when all are there. Each purpose adds to what building and
# playing need:
#
#   scripts/deps.sh [run|install|test|bench|fuzz|deb]...   (default: run)
#   scripts/deps.sh --list PURPOSE...   prints the packages and installs nothing
#
# Without apt-get it names the packages to install and stops.
set -euo pipefail

# Building and playing: the compiler, CMake, Ninja, Qt, the word list the game
# is made with, the desktop's event sounds, and the fonts its text falls back
# to (Liberation Sans, then the system sans-serif); a save copies a file's
# access control list and extended attributes with libacl and libattr.
run=(g++ make cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libcanberra-dev
  libacl1-dev libattr1-dev sound-theme-freedesktop wamerican fonts-liberation2 fonts-dejavu-core)
# `make install` also builds the manual pages.
install=(scdoc)
# The tests, the install test, the format check and the README's screenshot;
# setfacl and setfattr give the save tests' files their lists and attributes.
test=(libgtest-dev libgmock-dev scdoc desktop-file-utils xvfb xauth imagemagick clang-format acl
  attr)
# The benchmarks and the large word lists they measure.
bench=(libbenchmark-dev wamerican-large wamerican-insane python3)
# libFuzzer comes with clang's run-time library.
fuzz=(clang libclang-rt-dev)
# The package's build dependencies (debian/control) and what its test runs.
deb=(debhelper dpkg-dev fakeroot scdoc lintian appstream desktop-file-utils man-db)

list_only=0
if [ "${1:-}" = "--list" ]; then
  list_only=1
  shift
fi
[ $# -eq 0 ] && set -- run

packages=("${run[@]}")
for purpose in "$@"; do
  case $purpose in
    run) ;;
    install) packages+=("${install[@]}") ;;
    test) packages+=("${test[@]}") ;;
    bench) packages+=("${bench[@]}") ;;
    fuzz) packages+=("${fuzz[@]}") ;;
    deb) packages+=("${deb[@]}") ;;
    *)
      echo "deps.sh: unknown purpose '$purpose' (run, install, test, bench, fuzz or deb)" >&2
      exit 2
      ;;
  esac
done
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | awk '!seen[$0]++')

if [ $list_only -eq 1 ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "deps.sh: no apt-get here. Install these packages (Debian's names) or their" >&2
  echo "equivalents, then run make again: ${missing[*]}" >&2
  exit 1
fi

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
