#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the game as a blind player would and prints what the screen reader
# said for every key: the game runs on a virtual X screen with a window
# manager, Orca reads it through AT-SPI in a D-Bus session of its own, and
# keys are typed with xdotool. Two games at level 3: one won, one lost, the
# second partly on the letter keys under the game (the 1280 x 1024 screen
# holds them).
#
#   scripts/orca-check.sh [build dir]        (default: build)
#
# Needs the Debian packages orca, at-spi2-core, python3-pyatspi, openbox,
# xdotool, dbus, dbus-x11, speech-dispatcher, xvfb, procps and python3.
# Nothing is written outside a temporary folder but Orca's whole debug log,
# left in the build folder: Orca, Speech Dispatcher and the game get a home
# of their own there, and speech goes to Speech Dispatcher's dummy output.
# A copy of the game is played, beside a word list of one word.
set -euo pipefail

if [ "${1:-}" != --inside ]; then
  root=$(cd "$(dirname "$0")/.." && pwd)
  build=$(cd "${1:-$root/build}" && pwd)
  for tool in orca Xvfb openbox xdotool dbus-run-session dbus-send speech-dispatcher pgrep python3; do
    command -v "$tool" >/dev/null || { echo "orca-check: $tool is missing" >&2; exit 2; }
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "orca-check: at-spi-bus-launcher is missing" >&2; exit 2; }
  cmake --build "$build" --target hangman >/dev/null

  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # A copy of the game beside a word list of one word: at level 3 every
  # game is played on COW.
  mkdir -p "$work/game" "$work/home/.config/speech-dispatcher" "$work/run"
  chmod 700 "$work/run"
  cp "$(cat "$build/hangman-path.txt")" "$work/game/hangman"
  echo cow >"$work/game/HangmanWords.txt"
  cat >"$work/home/.config/speech-dispatcher/speechd.conf" <<'EOF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
EOF
  env -i PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache" \
    XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8 \
    dbus-run-session -- bash "$0" --inside "$work" || status=$?
  # Orca's whole debug log, for a closer look.
  cp "$work/orca.log" "$build/orca-check.log" 2>/dev/null || true
  exit "${status:-0}"
fi

# Inside the D-Bus session.
work=$2
log=$work/orca.log
pids=()
stop() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -s "$work/speechd.pid" ] && kill "$(cat "$work/speechd.pid")" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap stop EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "orca-check: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
  sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:true >/dev/null

speech-dispatcher --run-daemon --pid-file "$work/speechd.pid" >"$work/speechd.log" 2>&1 || true

# Orca runs once per user: its --replace would end every other Orca this
# user runs on the machine, so another one running is reported instead.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "orca-check: another Orca of this user is running; Orca allows only one" >&2
  exit 1
fi
orca --user-prefs "$work/orca-prefs" --debug-file "$log" >"$work/orca.out" 2>&1 &
orca_pid=$!
pids+=($orca_pid)
for _ in $(seq 150); do grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break; sleep 0.2; done
grep -q "SPEECH OUTPUT" "$log" 2>/dev/null || { echo "orca-check: Orca never spoke" >&2; tail -20 "$work/orca.out" >&2; exit 1; }

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$work/game/hangman" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)
xdotool search --sync --onlyvisible --name Hangman >/dev/null

# Each step: what it stands for, then keys for xdotool. Orca's log is
# written in blocks, so what it said is sorted under the steps at the end,
# by the time of each utterance.
steps=$work/steps
step() {
  local what=$1
  shift
  echo "$(date +%H:%M:%S.%6N) $what" >>"$steps"
  [ $# -gt 0 ] && xdotool key --delay 150 "$@"
  sleep 1.5
}

step "the window opens"
step "Tab, Tab: to the level trackbar" Tab Tab
step "Home: level 3" Home
step "Tab: the credit line" Tab
step "Shift+Tab three times: back to New Game" shift+Tab shift+Tab shift+Tab
step "Space: New Game (the word is COW)" space
step "c: a hit" c
step "5: not a letter" 5
step "c again: already guessed" c
step "z: a miss" z
step "o: a hit" o
step "w: the word complete, a win" w
step "q: a letter after the end" q
step "Tab: to the letter keys, A" Tab
step "Tab: to New Game" Tab
step "Space: New Game" space
step "Tab: from the letter box to the letter keys, A" Tab
step "Right: B" Right
step "Space: B pressed, a miss" space
step "Down: O" Down
step "Space: O pressed, a hit" space
for key in a d e f g h i j k l; do step "$key: a miss" "$key"; done
step "m: the twelfth miss, the figure complete, a loss" m
step "Return: close the message box" Return
step "x: a letter after the end" x
# Orca writes the rest of its log as it stops.
kill "$game_pid" 2>/dev/null || true
kill "$orca_pid" 2>/dev/null || true
wait "$orca_pid" 2>/dev/null || true

python3 - "$log" "$steps" <<'PY'
import re, sys
log = open(sys.argv[1], encoding="utf-8", errors="replace").read()
said = [(time, " ".join(text.split()))
        for time, text in re.findall(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?\{",
                                     log, re.S | re.M)]
steps = [line.rstrip("\n").split(" ", 1) for line in open(sys.argv[2])]
for i, (start, what) in enumerate(steps):
    end = steps[i + 1][0] if i + 1 < len(steps) else "99"
    print("== " + what)
    for time, text in said:
        if (i == 0 or start <= time) and time < end:
            print("   " + text)
PY
