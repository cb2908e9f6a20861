#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/deps.sh by purpose: playing brings none of the test, benchmark,
# fuzzing or packaging packages; each purpose adds its own; and on a system
# without apt-get (here: a PATH holding only what the script needs, and a
# dpkg-query that knows no package) it names the packages and stops. Then,
# with stubs of apt-get, sudo and id that only record how they were called:
# a user without root and sudo is told the command and nothing runs, and apt
# is always told to wait for its lock; the package manager's output goes to
# a log, named only when something failed, and the script prints one line a
# purpose. The stubs are scripts and copies of the test's own, never links
# to the system's programs, so that nothing here can change those.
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
for pair in deb:build-essential test:libgtest-dev test:acl test:attr bench:libbenchmark-dev fuzz:clang deb:debhelper \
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

# Every build dependency of the package comes with the deb purpose
# (debhelper-compat is debhelper's).
control=$(dirname "$deps")/../debian/control
[ -f "$control" ] || fail "no $control"
build_depends=$(awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
  on && /^[ \t]/ { print; next } { on = 0 }' "$control" | tr ',' '\n' |
  sed 's/(.*)//; s/\[.*\]//; s/[[:space:]]//g; s/^debhelper-compat$/debhelper/' | grep .)
[ -n "$build_depends" ] || fail "no Build-Depends read from $control"
for p in $build_depends; do
  case $deb in *" $p "*) ;; *) fail "make deb would not install the build dependency $p" ;; esac
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# The few programs deps.sh runs besides those stubbed, as copies.
own_tools() {  # <folder>
  for tool in grep awk sleep mktemp rm; do cp "$(command -v "$tool")" "$1/$tool"; done
}
own_tools "$work/bin"
printf '#!%s\n[ "$1" = -u ] && echo 0\n' "$(command -v bash)" >"$work/bin/id"
printf '#!%s\nexit 1\n' "$(command -v bash)" >"$work/bin/dpkg-query"
chmod +x "$work/bin/dpkg-query" "$work/bin/id"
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
  own_tools "$dir"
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
      # apt-get as chatty as dpkg, failing its install when told to.
      apt-get-noisy:*)
        printf '#!%s\necho "apt-get $*" >>"%s"\n' "$(command -v bash)" "$work/calls" >"$dir/apt-get"
        printf 'for i in $(seq 200); do echo "Unpacking package $i ..."; done
          [ "$3" = install ] && [ "%s" = fail ] && { echo "E: Unable to locate package qt6-base-dev" >&2; exit 100; }
        exit 0\n' "${stub#*:}" >>"$dir/apt-get"
        cp "$(command -v seq)" "$dir/seq"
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
  mkdir -p "$work/tmp/$name"
  FAKE_UID=$uid DEPS_LOCK_TIMEOUT=${timeout:-7} TMPDIR=$work/tmp/$name PATH=$dir \
    "$(command -v bash)" "$deps" run >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq "$expected" ] || fail "$name: exit status $status, not $expected: $(cat "$work/err")"
  got=$(paste -sd'|' "$work/calls" 2>/dev/null || true)
  [ "$got" = "$calls" ] || fail "$name: the calls were '$got', not '$calls'"
  [ -z "$text" ] || grep -qF -- "$text" "$work/err" || fail "$name: stderr lacks '$text': $(cat "$work/err")"
  # What reaches the terminal: at most the one line of the purpose, and a
  # log only when something failed, named on standard error.
  [ "$(wc -l <"$work/out")" -le 1 ] || fail "$name: more than one line: $(head -3 "$work/out")"
  if grep -q Unpacking "$work/out" "$work/err"; then fail "$name: the package manager's output was shown"; fi
  logs=$(find "$work/tmp/$name" -name 'hangman-deps.*.log')
  if [ "$expected" -eq 0 ] || [ "$expected" -eq 3 ]; then
    [ -z "$logs" ] || fail "$name: a log was left: $logs"
  else
    [ "$(wc -w <<<"$logs")" -eq 1 ] || fail "$name: not one log left: '$logs'"
    grep -qF "$logs" "$work/err" || fail "$name: the log $logs is not named: $(cat "$work/err")"
  fi
done <<CASES
NoRootNoSudoGivesTheCommand;1000;apt-get;3;;  apt-get install --no-install-recommends $packages
NoRootNoSudoSaysRoot;1000;apt-get;3;;run this as root
NoRootWithSudo;1000;apt-get sudo;0;sudo $update|sudo $install;
Root;0;apt-get sudo;0;$update|$install;
ListsLockedTwice;0;apt-get-locked:2;0;$update|$update|$update|$install;another program is using the package manager
ListsLockedTooLong;0;apt-get-locked:9;1;$update2|$update2|$update2;held by process 42;2
OtherUpdateFailure;0;apt-get-offline;1;$update;apt-get update failed
NoisyInstall;0;apt-get-noisy:ok;0;$update|$install;
NoisyInstallFails;0;apt-get-noisy:fail;1;$update|$install;E: Unable to locate package qt6-base-dev
CASES

# Two purposes: one apt-get install and one line each, in the order given,
# and the log, with all that apt said, kept when the second fails.
dir=$work/two
stubs "$dir" apt-get-noisy:fail
rm -f "$work/calls"
mkdir -p "$work/tmp/two"
status=0
FAKE_UID=0 TMPDIR=$work/tmp/two PATH=$dir "$(command -v bash)" "$deps" test run \
  >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "two purposes: exit status $status, not 1"
[ "$(grep -c install "$work/calls")" -eq 1 ] || fail "two purposes: went on after a failed install"
grep -qx "deps.sh: run: installing $packages" "$work/out" ||
  fail "two purposes: run's line is not '$packages': $(cat "$work/out")"
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "two purposes: not one line: $(cat "$work/out")"
log=$(find "$work/tmp/two" -name 'hangman-deps.*.log')
[ "$(grep -c Unpacking "$log")" -eq 400 ] || fail "two purposes: the log lacks apt's output"
stubs "$dir" apt-get-noisy:ok
rm -f "$work/calls"
FAKE_UID=0 TMPDIR=$work/tmp/two PATH=$dir "$(command -v bash)" "$deps" test run >"$work/out"
[ "$(wc -l <"$work/out")" -eq 2 ] || fail "two purposes: not one line each: $(cat "$work/out")"
grep -q '^deps.sh: test: installing libgtest-dev ' "$work/out" ||
  fail "two purposes: no line for test: $(cat "$work/out")"
[ "$(grep -c install "$work/calls")" -eq 2 ] || fail "two purposes: not one install each"
echo "deps.sh installs by purpose"
