#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the source, script and build files whose first lines lack the line
# "SPDX-License-Identifier: GPL-3.0-or-later"; exits 1 when there is any.
#
#   scripts/check-spdx.sh [folder]     (default: the project's root)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files() { git ls-files; }
else
  files() { find . -path ./.git -prune -o -path './build*' -prune -o -type f -print | sed 's|^\./||'; }
fi

# Files that carry no comment: the licence itself, data, generated and
# binary files, and debian files whose format has no room for one.
wanted() {
  case $1 in
    # Build files first: their name would otherwise fall under *.txt below.
    CMakeLists.txt | */CMakeLists.txt) return 0 ;;
    LICENSE | *.md | *.png | *.txt | tests/corpus/*) return 1 ;;
    debian/compat | debian/source/format | debian/copyright | debian/changelog) return 1 ;;
    Makefile | .ci/run | debian/rules | debian/control | debian/*.install | debian/*.links) return 0 ;;
    debian/*.lintian-overrides) return 0 ;;
    *.cpp | *.h | *.sh | *.py | *.cmake | *.scd | *.xml | *.bash | *.svg | *.desktop) return 0 ;;
    .clang-format | .gitignore) return 0 ;;
  esac
  return 1
}

missing=0
while IFS= read -r file; do
  wanted "$file" || continue
  if ! head -n 5 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
    echo "$file"
    missing=1
  fi
done < <(files)
exit $missing
