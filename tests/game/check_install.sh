#!/usr/bin/env bash
# Installs the build into a temporary prefix, as `make install PREFIX=...`
# does, and checks the layout: the executable and its words in lib/hangman,
# bin/hangman a relative link to it, a valid menu entry and the icon. Then
# once more staged under DESTDIR, as a package build does.
#
#   check_install.sh <cmake> <build dir> <excluded-words.txt>
set -euo pipefail
cmake=$1
build=$2
excluded=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

check_layout() {  # <root of the installed tree> <prefix as installed>
  local root=$1 prefix=$2
  local app=$root$prefix/lib/hangman/hangman
  local link=$root$prefix/bin/hangman
  local words=$root$prefix/lib/hangman/HangmanWords.txt
  local desktop=$root$prefix/share/applications/hangman.desktop
  local icon=$root$prefix/share/icons/hicolor/scalable/apps/hangman.svg

  [ -f "$app" ] && [ ! -L "$app" ] && [ -x "$app" ] || fail "no executable at $app"
  [ -L "$link" ] || fail "$link is not a link"
  case $(readlink "$link") in /*) fail "$link points to an absolute path" ;; esac
  [ "$(readlink -f "$link")" = "$(readlink -f "$app")" ] || fail "$link does not lead to $app"

  [ -s "$words" ] || fail "no HangmanWords.txt beside the executable"
  if grep -qvE '^[a-z]{3,10}$' "$words"; then
    fail "HangmanWords.txt has a line that is not 3 to 10 letters a-z: $(grep -vE '^[a-z]{3,10}$' "$words" | head -1)"
  fi
  if grep -v '^#' "$excluded" | grep -qxFf - "$words"; then
    fail "HangmanWords.txt holds an excluded word"
  fi

  desktop-file-validate "$desktop" || fail "$desktop is not valid"
  grep -qx 'Exec=hangman' "$desktop" || fail "the menu entry does not run hangman"
  grep -qx 'Icon=hangman' "$desktop" || fail "the menu entry does not name the icon"
  grep -q '<svg' "$icon" || fail "no SVG icon at $icon"
}

"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
check_layout "" "$work/prefix"

DESTDIR=$work/stage "$cmake" --install "$build" --prefix /usr >/dev/null
check_layout "$work/stage" /usr
echo "installed layout is complete"
