#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages one job needs, only those that are missing;
# does nothing when all are there. Each purpose adds to what building and
# playing need:
#
#   scripts/deps.sh [run|install|test|bench|fuzz|deb|package-test|hardened]...
#                                       (default: run)
#   scripts/deps.sh --list PURPOSE...   prints the packages and installs nothing
#
# It waits for the package manager's lock (a desktop that just started may be
# updating itself) up to DEPS_LOCK_TIMEOUT seconds, 600 unless set. Without
# apt-get it names the packages to install and exits with 1; as a user who is
# not root and has no sudo, it names them and the command to run as root, and
# exits with 3. Either way nothing was installed.
#
# The package manager's own output goes to a log; the script prints one line
# for each purpose it installs for, and on a failure the log's name and
# apt's error lines. A log is kept only when something failed.
set -euo pipefail

# Building and playing: the compiler, CMake, Ninja, Qt, the word list the game
# is made with, the desktop's event sounds, and the fonts its text falls back
# to (Liberation Sans, then the system sans-serif); a save copies a file's
# access control list and extended attributes with libacl and libattr. Qt's
# CMake files look for libxkbcommon, and say so at every look when it is missing.
# The translations: Qt's lrelease compiles them (qt6-l10n-tools, the lightest
# package that has it: lrelease, lupdate and lconvert, with the Clang and QML
# libraries lupdate links), qt6-translations-l10n has Qt's own (the buttons of
# the message boxes), and the word lists of the six languages.
run=(g++ make cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libcanberra-dev
  libacl1-dev libattr1-dev sound-theme-freedesktop wamerican fonts-liberation2 fonts-dejavu-core
  libxkbcommon-dev qt6-l10n-tools qt6-translations-l10n wfrench wngerman wspanish witalian
  wbrazilian wdutch)
# `make install` also builds the manual pages.
install=(scdoc)
# The tests, the install test, the format check and the README's screenshot;
# setfacl and setfattr give the save tests' files their lists and attributes;
# mkfs.ext4, chattr and mount give them a small ext4 disk and inode flags.
# The categories, hints and meanings are tested on Debian's own vocabulary
# files and WordNet; the game plays without them.
test=(libgtest-dev libgmock-dev scdoc desktop-file-utils xvfb xauth imagemagick clang-format acl
  attr e2fsprogs mount kdeedu-kvtml-data wordnet-base)
# The benchmarks, the large word lists they measure and WordNet's meanings.
bench=(libbenchmark-dev wamerican-large wamerican-insane python3 wordnet-base)
# libFuzzer comes with clang's run-time library.
fuzz=(clang libclang-rt-dev)
# The package's build dependencies (debian/control) beyond those of run, and
# build-essential, which dpkg-buildpackage checks for although no package
# names it (a minbase system lacks it), and WordNet, which the categories'
# lists beside the game are made from.
deb=(build-essential debhelper dpkg-dev fakeroot scdoc wordnet-base)
# What the package's test runs on the package built.
package_test=(lintian appstream desktop-file-utils man-db)
# dpkg-buildflags, for the build with the package's compiler flags.
hardened=(dpkg-dev)

list_only=0
if [ "${1:-}" = "--list" ]; then
  list_only=1
  shift
fi
[ $# -eq 0 ] && set -- run

# Each purpose's packages, run's first, each package under the first purpose
# that names it.
purposes=(run)
for purpose in "$@"; do
  case $purpose in
    run | install | test | bench | fuzz | deb | package-test | hardened)
      case " ${purposes[*]} " in *" $purpose "*) ;; *) purposes+=("$purpose") ;; esac
      ;;
    *)
      echo "deps.sh: unknown purpose '$purpose'" \
        "(run, install, test, bench, fuzz, deb, package-test or hardened)" >&2
      exit 2
      ;;
  esac
done
declare -A purpose_of=()
packages=()
for purpose in "${purposes[@]}"; do
  declare -n list=${purpose//-/_}
  for p in "${list[@]}"; do
    [ -n "${purpose_of[$p]:-}" ] && continue
    purpose_of[$p]=$purpose
    packages+=("$p")
  done
  unset -n list
done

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

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "deps.sh: these packages are missing, and installing them needs root: ${missing[*]}" >&2
    echo "deps.sh: run this as root (su -), then run make again:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 3
  fi
  sudo=(sudo)
fi

log=$(mktemp "${TMPDIR:-/tmp}/hangman-deps.XXXXXX.log")
# Names the log and shows apt's own error lines, then stops.
failed() {  # <what failed>
  echo "deps.sh: $1; nothing more was installed" >&2
  grep -E '^(E|Err):' "$log" >&2 || true
  echo "deps.sh: the package manager's output is in $log" >&2
  exit 1
}

timeout=${DEPS_LOCK_TIMEOUT:-600}
# apt-get install waits for dpkg's lock itself; apt-get update does not wait
# for the lock of the package lists, so it is tried again each second.
lock=(-o "DPkg::Lock::Timeout=$timeout")
export DEBIAN_FRONTEND=noninteractive
waited=0
while ! "${sudo[@]}" apt-get "${lock[@]}" update -qq >>"$log" 2>&1; do
  if ! grep -q 'Could not get lock' "$log" || [ "$waited" -ge "$timeout" ]; then
    failed "apt-get update failed"
  fi
  if [ "$waited" -eq 0 ]; then
    echo "deps.sh: another program is using the package manager; waiting up to $timeout seconds" >&2
  fi
  : >"$log"
  sleep 1
  waited=$((waited + 1))
done

for purpose in "${purposes[@]}"; do
  wanted=()
  for p in "${missing[@]}"; do
    [ "${purpose_of[$p]}" = "$purpose" ] && wanted+=("$p")
  done
  [ ${#wanted[@]} -eq 0 ] && continue
  echo "deps.sh: $purpose: installing ${wanted[*]}"
  "${sudo[@]}" apt-get "${lock[@]}" install -y -qq --no-install-recommends "${wanted[@]}" \
    >>"$log" 2>&1 || failed "installing for $purpose failed"
done
rm -f "$log"
