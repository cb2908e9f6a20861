#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ source and header is formatted as .clang-format
# says; names each file that is not and exits 1. Without a folder, the
# project's own tracked files; with one, every source below it.
#
#   scripts/check-format.sh [folder]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
command -v clang-format >/dev/null || {
  echo "check-format.sh: clang-format is not installed (scripts/deps.sh test brings it)" >&2
  exit 2
}

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files() { git ls-files -co --exclude-standard -- '*.cpp' '*.h'; }
else
  files() { find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print; }
fi

# clang-format names each file it would change in its warnings; it fails
# for those, and for anything else it cannot do (no style file, a file it
# cannot read), which is named as it said it.
status=0
out=$(files | xargs -r -d '\n' -n 25 -P "$(nproc)" clang-format --dry-run -Werror 2>&1) || status=$?
bad=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$out" | sort -u)
if [ -n "$bad" ]; then
  echo "$bad"
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "$out" >&2
  exit 2
fi
exit 0
