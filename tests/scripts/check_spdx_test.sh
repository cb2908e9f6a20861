#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/check-spdx.sh on a tree of its own: for each row, a temporary
# folder holding one file, with or without the licence line, and the exit
# status the checker must give (1: it names the file, 0: nothing to say).
#
#   check_spdx_test.sh <scripts/check-spdx.sh>
set -euo pipefail
checker=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

line='SPDX-License-Identifier: GPL-3.0-or-later'
failed=0
# path | carries the line | expected exit status
while IFS='|' read -r path carries expected; do
  [ -n "$path" ] || continue
  tree=$tmp/tree
  rm -rf "$tree"
  mkdir -p "$tree/$(dirname "$path")"
  if [ "$carries" = yes ]; then
    printf '# %s\nbody\n' "$line" >"$tree/$path"
  else
    printf 'body\n' >"$tree/$path"
  fi
  set +e
  out=$(bash "$checker" "$tree")
  status=$?
  set -e
  if [ "$status" != "$expected" ]; then
    echo "FAIL: $path (line: $carries): exit $status, expected $expected" >&2
    failed=1
  elif [ "$expected" = 1 ] && [ "$out" != "$path" ]; then
    echo "FAIL: $path: the checker named '$out'" >&2
    failed=1
  fi
done <<'ROWS'
CMakeLists.txt|no|1
CMakeLists.txt|yes|0
game/rules/CMakeLists.txt|no|1
game/rules/CMakeLists.txt|yes|0
game/form1.cpp|no|1
game/form1.h|no|1
scripts/deps.sh|no|1
data/make-words.cmake|no|1
data/hangman.6.scd|no|1
data/hangman.desktop|no|1
data/hangman.metainfo.xml|no|1
data/hangman.svg|no|1
data/hangman-dict.bash|no|1
bench/run_bench.py|no|1
Makefile|no|1
.ci/run|no|1
debian/rules|no|1
debian/control|no|1
.clang-format|no|1
.clang-format|yes|0
data/excluded-words.txt|no|0
README.md|no|0
LICENSE|no|0
docs/screenshot.png|no|0
tests/corpus/fuzz_load_dic/seed|no|0
debian/changelog|no|0
debian/copyright|no|0
debian/source/format|no|0
ROWS
[ "$failed" = 0 ] && echo "check-spdx.sh: every row as expected"
exit "$failed"
