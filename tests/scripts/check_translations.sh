#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text the sources give tr() has a translation in every language:
# lupdate brings copies of the .ts files up to date with the sources, and a
# text it had to add (unfinished) or found gone (vanished) fails the check.
#
#   check_translations.sh <source root> <lupdate>
set -euo pipefail
root=$1 lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/*.ts "$work"/
(cd "$root" && "$lupdate" -silent -locations none game dialogs play dictionary/form app ui desktop lexicon \
  -ts "$work"/*.ts)
status=0
for ts in "$work"/*.ts; do
  if grep -q 'type="\(unfinished\|vanished\|obsolete\)"' "$ts"; then
    echo "FAIL: $(basename "$ts") lacks translations or holds stale ones:" >&2
    grep -B3 'type="\(unfinished\|vanished\|obsolete\)"' "$ts" | grep '<source>' | head -5 >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "every text has its translation in $(ls "$work"/*.ts | wc -l) languages"
exit $status
