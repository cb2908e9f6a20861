#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/deps.sh by purpose: playing brings none of the test, benchmark,
# fuzzing or packaging packages; each purpose adds its own; and on a system
# without apt-get (here: a PATH holding only what the script needs, and a
# dpkg-query that knows no package) it names the packages and stops. Then,
# with stubs of apt-get, sudo and id that only record how they were called:
# a user without root and sudo is told the command and nothing runs, and apt
# is always told to wait for its lock.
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
for p in g++ cmake ninja-build qt6-base-dev libacl1-dev libattr1-dev wamerican fonts-liberation2 \
  qt6-l10n-tools qt6-translations-l10n wfrench wngerman wspanish witalian wbrazilian wdutch; do
  case $run in *" $p "*) ;; *) fail "make run would not install $p" ;; esac
done
for pair in test:libgtest-dev test:acl test:attr bench:libbenchmark-dev fuzz:clang deb:debhelper \
  package-test:lintian package-test:appstream package-test:man-db hardened:dpkg-dev \
  install:scdoc run:libxkbcommon-dev; do
  purpose=${pair%%:*} package=${pair#*:}
  case " $(list "$purpose") " in *" $package "*) ;; *) fail "$purpose does not bring $package" ;; esac
done
if bash "$deps" --list nonsense >/dev/null 2>&1; then fail "an unknown purpose is accepted"; fi
# Building the package needs no checker: those come with the package test.
deb=" $(list deb)"
for p in lintian appstream man-db; do
  case $deb in *" $p "*) fail "make deb would install $p" ;; esac
done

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

# A PATH with stubs: id -u says $FAKE_UID; each other stub appends its name
# and arguments, one call a line, to $work/calls and succeeds.
stubs() {  # <folder> <stub>...
  local dir=$1
  shift
  mkdir -p "$dir"
  for tool in grep awk sleep; do ln -sf "$(command -v "$tool")" "$dir/$tool"; done
  cp "$work/bin/dpkg-query" "$dir/dpkg-query"
  printf '#!%s\n[ "$1" = -u ] && echo "$FAKE_UID"\n' "$(command -v bash)" >"$dir/id"
  for stub in "$@"; do
    case $stub in
      # apt-get whose first N updates find the package lists locked.
      apt-get-locked:*)
        printf '#!%s\necho "apt-get $*" >>"%s"\n' "$(command -v bash)" "$work/calls" >"$dir/apt-get"
        printf '[ "$3" = update ] && [ "$(grep -c update "%s")" -le %s ] &&
          { echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 42 (apt-get)" >&2; exit 100; }
        exit 0\n' "$work/calls" "${stub#*:}" >>"$dir/apt-get"
        ;;
      # apt-get whose update fails for another reason.
      apt-get-offline)
        printf '#!%s\necho "apt-get $*" >>"%s"\n' "$(command -v bash)" "$work/calls" >"$dir/apt-get"
        printf '[ "$3" = update ] && { echo "E: Failed to fetch" >&2; exit 100; }\nexit 0\n' >>"$dir/apt-get"
        ;;
      *) printf '#!%s\necho "%s $*" >>"%s"\n' "$(command -v bash)" "$stub" "$work/calls" >"$dir/$stub" ;;
    esac
  done
  chmod +x "$dir"/*
}

packages="g++ make cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libcanberra-dev libacl1-dev"
packages+=" libattr1-dev sound-theme-freedesktop wamerican fonts-liberation2 fonts-dejavu-core libxkbcommon-dev"
packages+=" qt6-l10n-tools qt6-translations-l10n wfrench wngerman wspanish witalian wbrazilian wdutch"
update="apt-get -o DPkg::Lock::Timeout=7 update -qq"
update2=${update/=7/=2}
install="apt-get -o DPkg::Lock::Timeout=7 install -y -qq --no-install-recommends $packages"

# name; uid; stubs; status; the calls, joined by |; a text stderr holds;
# DEPS_LOCK_TIMEOUT if not 7
while IFS=';' read -r name uid tools expected calls text timeout; do
  dir=$work/$name
  # shellcheck disable=SC2086 # the stubs are a list
  stubs "$dir" $tools
  rm -f "$work/calls"
  status=0
  FAKE_UID=$uid DEPS_LOCK_TIMEOUT=${timeout:-7} PATH=$dir "$(command -v bash)" "$deps" run \
    >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq "$expected" ] || fail "$name: exit status $status, not $expected: $(cat "$work/err")"
  got=$(paste -sd'|' "$work/calls" 2>/dev/null || true)
  [ "$got" = "$calls" ] || fail "$name: the calls were '$got', not '$calls'"
  [ -z "$text" ] || grep -qF -- "$text" "$work/err" || fail "$name: stderr lacks '$text': $(cat "$work/err")"
done <<CASES
NoRootNoSudoGivesTheCommand;1000;apt-get;3;;  apt-get install --no-install-recommends $packages
NoRootNoSudoSaysRoot;1000;apt-get;3;;run this as root
NoRootWithSudo;1000;apt-get sudo;0;sudo $update|sudo $install;
Root;0;apt-get sudo;0;$update|$install;
ListsLockedTwice;0;apt-get-locked:2;0;$update|$update|$update|$install;another program is using the package manager
ListsLockedTooLong;0;apt-get-locked:9;1;$update2|$update2|$update2;held by process 42;2
OtherUpdateFailure;0;apt-get-offline;1;$update;nothing was installed
CASES
echo "deps.sh installs by purpose"
