#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix, as `make install PREFIX=...`
# does, and checks the layout: the stripped executable and its words in
# lib/hangman (with the categories' lists), bin/tricky-hangman a relative link to it, hangman-dict, a valid menu
# entry, the icons, the AppStream entry, the completion and (when scdoc
# built them) the manual pages. Then uninstalls and finds the prefix as it
# was. Then once more staged under DESTDIR, as a package build does.
#
#   check_install.sh <cmake> <build dir> <excluded-words.txt> <man|noman>
set -euo pipefail
cmake=$1
build=$2
excluded=$3
man=$4
uninstall=$(dirname "$0")/../../cmake/Uninstall.cmake

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

check_layout() {  # <root of the installed tree> <prefix as installed>
  local root=$1 prefix=$2
  local app=$root$prefix/lib/hangman/tricky-hangman
  local link=$root$prefix/bin/tricky-hangman
  local tool=$root$prefix/bin/hangman-dict
  local words=$root$prefix/lib/hangman/HangmanWords.txt
  local share=$root$prefix/share
  local desktop=$share/applications/hangman.desktop
  local icon=$share/icons/hicolor/scalable/apps/hangman.svg
  local png=$share/icons/hicolor/48x48/apps/hangman.png

  [ -f "$app" ] && [ ! -L "$app" ] && [ -x "$app" ] || fail "no executable at $app"
  [ -L "$link" ] || fail "$link is not a link"
  case $(readlink "$link") in /*) fail "$link points to an absolute path" ;; esac
  [ "$(readlink -f "$link")" = "$(readlink -f "$app")" ] || fail "$link does not lead to $app"
  [ -f "$tool" ] && [ -x "$tool" ] || fail "no hangman-dict at $tool"
  # bsdgames installs these two; a second package may not.
  for taken in bin/hangman share/man/man6/hangman.6; do
    [ ! -e "$root$prefix/$taken" ] && [ ! -L "$root$prefix/$taken" ] || fail "installs $taken, which is bsdgames' own"
  done
  for binary in "$app" "$tool"; do
    if readelf -S "$binary" | grep -q '\.debug_info'; then fail "$binary is not stripped"; fi
  done

  [ -s "$words" ] || fail "no HangmanWords.txt beside the executable"
  if grep -qvE '^[a-z]{3,10}$' "$words"; then
    fail "HangmanWords.txt has a line that is not 3 to 10 letters a-z: $(grep -vE '^[a-z]{3,10}$' "$words" | head -1)"
  fi
  if grep -v '^#' "$excluded" | grep -qxFf - "$words"; then
    fail "HangmanWords.txt holds an excluded word"
  fi

  # The WordNet categories' lists beside the game, made when WordNet was
  # there to build them: everyday.txt and the twelve kinds, words a-z.
  if [ -e /usr/share/wordnet/cntlist.rev ]; then
    local lists=$root$prefix/lib/hangman/categories
    [ "$(find "$lists" -name '*.txt' -size +0 2>/dev/null | wc -l)" -eq 13 ] ||
      fail "no 13 category lists in $lists"
    if tail -q -n +2 "$lists"/*.txt | grep -qvE '^[a-z]{3,10}$'; then
      fail "a category list has a line that is not 3 to 10 letters a-z"
    fi
  fi

  # Each language's list beside the game, its translation in the share folder.
  for language in fr de es it pt_BR nl; do
    local list=$root$prefix/lib/hangman/HangmanWords-$language.txt
    [ -s "$list" ] || fail "no HangmanWords-$language.txt beside the executable"
    if grep -qvE '^[a-z]{3,10}$' "$list"; then fail "HangmanWords-$language.txt has a line that is not 3 to 10 letters a-z"; fi
    [ -s "$share/hangman/translations/hangman_$language.qm" ] || fail "no translation hangman_$language.qm"
    if [ "$man" = man ]; then
      [ -s "$share/man/$language/man6/tricky-hangman.6" ] || fail "no tricky-hangman(6) in $language"
    fi
    # The menu entry and each of its three actions named in the language.
    [ "$(grep -c "^Name\[$language\]=" "$desktop")" -eq 4 ] || fail "the menu entry lacks names in $language"
    grep -q "^Comment\[$language\]=" "$desktop" || fail "the menu entry lacks a comment in $language"
    grep -q "<summary xml:lang=\"$language\">" "$share/metainfo/hangman.metainfo.xml" ||
      fail "the AppStream entry lacks a summary in $language"
  done

  desktop-file-validate "$desktop" || fail "$desktop is not valid"
  grep -qx 'Exec=tricky-hangman' "$desktop" || fail "the menu entry does not run tricky-hangman"
  # Its actions too: a bare "hangman" would start bsdgames' game.
  if grep '^Exec=' "$desktop" | grep -qv '^Exec=tricky-hangman\( \|$\)'; then
    fail "an Exec line of the menu entry runs another command: $(grep '^Exec=' "$desktop" | grep -v '^Exec=tricky-hangman')"
  fi
  grep -qx 'Icon=hangman' "$desktop" || fail "the menu entry does not name the icon"
  grep -q '<svg' "$icon" || fail "no SVG icon at $icon"
  # A PNG signature, then the IHDR chunk's width and height: 48 and 48.
  [ "$(od -An -tx1 -j0 -N8 "$png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
  [ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" = 0000003000000030 ] || fail "$png is not 48x48"
  grep -q '<id>hangman</id>' "$share/metainfo/hangman.metainfo.xml" || fail "no AppStream entry"
  grep -q 'complete .*hangman-dict' "$share/bash-completion/completions/hangman-dict" ||
    fail "no completion for hangman-dict"
  if [ "$man" = man ]; then
    [ -s "$share/man/man6/tricky-hangman.6" ] || fail "no tricky-hangman(6)"
    [ -s "$share/man/man1/hangman-dict.1" ] || fail "no hangman-dict(1)"
  fi
}

# Every path under a folder, with the link targets, one a line.
snapshot() { (cd "$1" && find . -printf '%p %y %l\n' | sort); }

# The prefix holds someone else's files and an empty folder of its own; the
# install and the uninstall must leave them exactly as they are.
prefix=$work/prefix
mkdir -p "$prefix/share/applications" "$prefix/share/man/man1" "$prefix/bin"
echo other >"$prefix/share/applications/other.desktop"
echo other >"$prefix/bin/other"
before=$(snapshot "$prefix")

"$cmake" --install "$build" --strip --prefix "$prefix" >/dev/null
check_layout "" "$prefix"
"$cmake" -DBUILD_DIR="$build" -P "$uninstall" >/dev/null
after=$(snapshot "$prefix")
[ "$before" = "$after" ] || fail "uninstalling left the prefix changed: $(diff <(echo "$before") <(echo "$after") || true)"

DESTDIR=$work/stage "$cmake" --install "$build" --strip --prefix /usr >/dev/null
check_layout "$work/stage" /usr
DESTDIR=$work/stage "$cmake" -DBUILD_DIR="$build" -P "$uninstall" >/dev/null
[ ! -e "$work/stage" ] || fail "uninstalling left in the stage: $(cd "$work/stage" && find . | head -5)"
echo "installed layout is complete, and uninstalling leaves nothing behind"
