#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/screenshot.png: the game's real window during a game, on a
# virtual X screen. A helper opens the window filling the screen, starts a
# seeded game on the built word list and types a few letters; the screen is
# then photographed with ImageMagick's import.
#
#   scripts/screenshot.sh [build dir]     (default: build, configured with the tests)
#
# SHOT_OUT, SHOT_SCREEN (1280x800), SHOT_SEED, SHOT_LEVEL and SHOT_LETTERS
# change the picture, its screen and the game; SHOT_CLICK=1 clicks the
# letters on the window's letter keys instead of typing them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${SHOT_OUT:-$root/docs/screenshot.png}
screen=${SHOT_SCREEN:-1280x800}
# A game at level 7 on the word BELIEF, six misses in.
seed=${SHOT_SEED:-3}
level=${SHOT_LEVEL:-7}
letters=${SHOT_LETTERS:-etaoinsrl}

cmake --build "$build" --target hangman hangman-screenshot >/dev/null

xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
  set -euo pipefail
  helper=$1 words=$2 out=$3
  shift 3
  ready=$(mktemp)
  trap "rm -f \"$ready\"" EXIT
  "$helper" "$words" "$@" >"$ready" &
  pid=$!
  for _ in $(seq 100); do
    grep -q ready "$ready" && break
    kill -0 "$pid" 2>/dev/null || { echo "the helper stopped early" >&2; exit 1; }
    sleep 0.1
  done
  grep -q ready "$ready" || { echo "the window never came up" >&2; kill "$pid"; exit 1; }
  import -window root "$out"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
' _ "$build/scripts/hangman-screenshot" "$build/app/HangmanWords.txt" "$out" \
  "$seed" "$level" "$letters"
echo "wrote $out"
