#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package's test: builds it with `make deb`, runs lintian, extracts
# it into a temporary folder (nothing is installed) and uses what it holds:
# the game is started offscreen until its first paint, the tool converts a
# word list, both manual pages are rendered, the menu entry and the
# AppStream entry are validated.
#
#   tests/install/test-package.sh     (from anywhere; run by .ci/run)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

make deb 2>&1 | tee "$work/build.log"
bash scripts/deps.sh package-test
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
deb=dist/hangman_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
[ -f "$deb" ] || fail "make deb left no $deb"

echo "== lintian"
status=0
report=$(lintian --fail-on error "$deb" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || fail "lintian reports an error"
# Down to the pedantic and informational tags, nothing but what
# debian/hangman.lintian-overrides explains.
pedantic=$(lintian -I --pedantic "$deb" 2>&1 | grep -v '^running with root privileges' || true)
[ -z "$pedantic" ] || fail "lintian -I --pedantic reports: $pedantic"

echo "== the compiler's flags are dpkg-buildflags' own"
# Every compiler line of the package build carries the optimisation and
# hardening flags dpkg-buildflags gives (CPPFLAGS too) and no other -O.
flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)
flags+=" $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS)"
compiles=$(grep -E '/c\+\+ .* -c ' "$work/build.log" || true)
[ -n "$compiles" ] || fail "the package build showed no compiler line"
while read -r line; do
  for flag in $flags; do
    case $flag in -ffile-prefix-map=*) continue ;; esac  # names the build's own folder
    case " $line " in *" $flag "*) ;; *) fail "a compiler line lacks $flag: $line" ;; esac
  done
  others=$(tr ' ' '\n' <<<"$line" | grep -E '^-O' | grep -vxF -- "$(tr ' ' '\n' <<<"$flags" | grep -E '^-O')" || true)
  [ -z "$others" ] || fail "a compiler line has $others beside dpkg-buildflags' flags: $line"
done <<<"$compiles"
echo "$(wc -l <<<"$compiles") compiler lines, each with: $flags"

tree=$work/tree
dpkg-deb -x "$deb" "$tree"

echo "== the layout"
game=$tree/usr/lib/games/hangman/tricky-hangman
[ -x "$game" ] || fail "no game in /usr/lib/games/hangman"
[ -s "$tree/usr/lib/games/hangman/HangmanWords.txt" ] || fail "no words beside the game"
[ -s "$tree/usr/lib/games/hangman/categories/everyday.txt" ] ||
  fail "no categories' lists beside the game (wordnet-base at the build)"
for language in fr de es it pt_BR nl; do
  [ -s "$tree/usr/lib/games/hangman/HangmanWords-$language.txt" ] || fail "no $language words beside the game"
  [ -s "$tree/usr/share/hangman/translations/hangman_$language.qm" ] || fail "no $language translation"
done
[ -L "$tree/usr/games/tricky-hangman" ] || fail "/usr/games/tricky-hangman is not a link"
[ "$(readlink "$tree/usr/games/tricky-hangman")" = ../lib/games/hangman/tricky-hangman ] ||
  fail "/usr/games/tricky-hangman is not the relative link to the game"
# bsdgames ships these two, and dpkg refuses a second package's copy.
for taken in usr/games/hangman usr/share/man/man6/hangman.6.gz; do
  if [ -e "$tree/$taken" ] || [ -L "$tree/$taken" ]; then fail "the package ships /$taken, bsdgames' own"; fi
done
[ -x "$tree/usr/bin/hangman-dict" ] || fail "no /usr/bin/hangman-dict"
for f in usr/share/icons/hicolor/scalable/apps/hangman.svg \
  usr/share/icons/hicolor/48x48/apps/hangman.png \
  usr/share/bash-completion/completions/hangman-dict usr/share/doc/hangman/copyright; do
  [ -s "$tree/$f" ] || fail "no /$f"
done
bash -n "$tree/usr/share/bash-completion/completions/hangman-dict" || fail "the completion is not valid bash"

echo "== what the package asks for"
# A sound server is the user's choice: libcanberra-pulse needs PulseAudio or
# PipeWire's server, so it is only suggested.
recommends=$(dpkg-deb -f "$deb" Recommends)
case $recommends in *pulse* | *pipewire*) fail "Recommends pulls a sound server: $recommends" ;; esac
dpkg-deb -f "$deb" Suggests | grep -q libcanberra-pulse || fail "libcanberra-pulse is not suggested"

echo "== the game, started from the extracted link"
mkdir -m 700 "$work/runtime"
# A home of its own, so that no list of the player's takes the package's place.
shown=$(cd "$work" && HOME=$work XDG_DATA_HOME= XDG_RUNTIME_DIR=$work/runtime \
  QT_QPA_PLATFORM=offscreen HANGMAN_EXIT_WHEN_SHOWN=1 \
  timeout 120 "$tree/usr/games/tricky-hangman") || fail "the game did not start and quit"
echo "$shown"
[[ $shown =~ ^shown\ with\ [1-9][0-9]*\ words$ ]] || fail "the game showed no words: $shown"

echo "== the tool converts a word list and makes a game list"
tool=$tree/usr/bin/hangman-dict
printf 'Zebra, apple! the cat\r\nCat dog-house\n' >"$work/in.txt"
"$tool" convert "$work/in.txt" "$work/words.dic"
"$tool" convert "$work/words.dic" "$work/words.ext"
printf 'apple\r\ncat\r\ndog\r\nhouse\r\nthe\r\nzebra\r\n' >"$work/expected.ext"
cmp "$work/words.ext" "$work/expected.ext" || fail "the converted list differs"
"$tool" --version | head -1 | grep -qx "hangman-dict (Hangman) $version" ||
  fail "hangman-dict --version does not say $version"
printf 'Paris caf\xc3\xa9 cat xii lbs\ndog\n' >"$work/source.txt"
"$tool" words "$work/source.txt" "$work/game.txt" >/dev/null
# Accented letters are written in a-z: café is kept as cafe.
printf 'cafe\ncat\ndog\n' | cmp - "$work/game.txt" || fail "hangman-dict words kept other words"

echo "== the manual pages"
for page in usr/share/man/man6/tricky-hangman.6.gz usr/share/man/man1/hangman-dict.1.gz \
  usr/share/man/{fr,de,es,it,pt_BR,nl}/man6/tricky-hangman.6.gz; do
  [ -s "$tree/$page" ] || fail "no /$page"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$tree/$page" >"$work/page.txt" \
    2>"$work/page.err" || fail "man could not render $page"
  [ ! -s "$work/page.err" ] || fail "man warns about $page: $(cat "$work/page.err")"
  [ -s "$work/page.txt" ] || fail "$page renders empty"
done

echo "== the menu entry and the AppStream entry"
desktop-file-validate "$tree/usr/share/applications/hangman.desktop" ||
  fail "the menu entry is not valid"
metainfo=$tree/usr/share/metainfo/hangman.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$work/appstream.txt" 2>&1 || true
# One warning is accepted: the id "hangman" is not in reverse-DNS form. The id
# is the desktop file's name, which the game gives the desktop at start-up,
# and a reverse-DNS name would need a domain of the project's own; it has
# none. Any other error or warning fails.
accepted='^W: hangman:[0-9]+: cid-desktopapp-is-not-rdns hangman$'
others=$(grep -E '^[EW]:' "$work/appstream.txt" | grep -vE "$accepted" || true)
[ -z "$others" ] || fail "appstreamcli validate reports: $others"
if grep -qE "$accepted" "$work/appstream.txt"; then
  echo "AppStream entry valid but for the accepted warning cid-desktopapp-is-not-rdns" \
    "(the id is the desktop file's name, and the project has no domain of its own)"
else
  echo "AppStream entry valid"
fi
grep -q '<release version="'"$version"'"' "$metainfo" || fail "the AppStream entry lacks release $version"

echo "the package passes"
