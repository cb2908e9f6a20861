#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/check-format.sh on a tree of its own, with the project's
# .clang-format: a formatted source passes, and one badly formatted source
# among formatted ones fails the check, named by it; a style file that
# clang-format cannot read fails it too, whatever the sources.
#
#   check_format_test.sh <scripts/check-format.sh> <.clang-format>
set -euo pipefail
checker=$1
style=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cp "$style" "$tree/.clang-format"
mkdir -p "$tree/game"
printf 'int Answer() { return 42; }\n' >"$tree/game/good.cpp"
printf '#pragma once\n\nint Answer();\n' >"$tree/game/good.h"
bash "$checker" "$tree" >/dev/null || fail "a formatted tree was refused"

printf 'int  Answer( ) {return 42;}\n' >"$tree/game/bad.cpp"
set +e
out=$(bash "$checker" "$tree")
status=$?
set -e
[ "$status" = 1 ] || fail "a badly formatted source passed (exit $status)"
[ "$out" = ./game/bad.cpp ] || fail "the checker named '$out', not ./game/bad.cpp"
rm "$tree/game/bad.cpp"
printf 'BasedOnStyle: NoSuchStyle\n' >"$tree/.clang-format"
set +e
bash "$checker" "$tree" >/dev/null 2>&1
status=$?
set -e
[ "$status" = 2 ] || fail "an unreadable style file passed (exit $status)"
echo "check-format.sh: a formatted tree passes, a misformatted source or style file fails"
