#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/deps.sh by purpose: playing brings none of the test, benchmark,
# fuzzing or packaging packages; each purpose adds its own; and on a system
# without apt-get (here: a PATH holding only what the script needs, and a
# dpkg-query that knows no package) it names the packages and stops.
#
#   check_deps.sh <scripts/deps.sh>
set -euo pipefail
deps=$1
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
list() { bash "$deps" --list "$@" | tr '\n' ' '; }

run=" $(list run)"
for p in libgtest-dev libgmock-dev libbenchmark-dev wamerican-large wamerican-insane clang \
  libclang-rt-dev xvfb imagemagick debhelper lintian scdoc; do
  case $run in *" $p "*) fail "make run would install $p" ;; esac
done
for p in g++ cmake ninja-build qt6-base-dev libacl1-dev libattr1-dev wamerican fonts-liberation2; do
  case $run in *" $p "*) ;; *) fail "make run would not install $p" ;; esac
done
for pair in test:libgtest-dev test:acl test:attr bench:libbenchmark-dev fuzz:clang deb:debhelper deb:lintian \
  install:scdoc; do
  purpose=${pair%%:*} package=${pair#*:}
  case " $(list "$purpose") " in *" $package "*) ;; *) fail "$purpose does not bring $package" ;; esac
done
if bash "$deps" --list nonsense >/dev/null 2>&1; then fail "an unknown purpose is accepted"; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
for tool in grep awk id; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
printf '#!%s\nexit 1\n' "$(command -v bash)" >"$work/bin/dpkg-query"
chmod +x "$work/bin/dpkg-query"
status=0
PATH=$work/bin "$(command -v bash)" "$deps" run 2>"$work/err" >/dev/null || status=$?
[ $status -eq 1 ] || fail "without apt-get the script ends with $status, not 1"
grep -q 'qt6-base-dev' "$work/err" || fail "without apt-get the packages are not named: $(cat "$work/err")"
if grep -q 'libgtest-dev' "$work/err"; then fail "make run names a test package"; fi
echo "deps.sh installs by purpose"
