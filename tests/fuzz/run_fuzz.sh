#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a build for SECONDS each, starting from its seed
# corpus in tests/corpus/<target>/ (copied, so the seeds stay as they are).
# Fails when any target finds a crash, a leak, a timeout or a failed check;
# the input that did it is kept in BUILD/fuzz-findings/.
# Usage: run_fuzz.sh BUILD [SECONDS]
set -uo pipefail

build=${1:?usage: run_fuzz.sh BUILD [SECONDS]}
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
corpora="$here/../corpus"
build=$(cd "$build" && pwd)
findings="$build/fuzz-findings"
# Corpora and the targets' own files in memory when /dev/shm is there; a
# target that crashes leaves its files here, and they go too.
shm=/dev/shm
[ -d "$shm" ] && [ -w "$shm" ] || shm=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$shm/hangman-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/files"
export TMPDIR="$scratch/files"
mkdir -p "$findings"

targets=("$build"/tests/fuzz/fuzz_*)
if [ ! -x "${targets[0]}" ]; then
  echo "run_fuzz.sh: no fuzz targets in $build/tests/fuzz" >&2
  exit 2
fi

failed=()
printf '%-16s %12s %8s  %s\n' target executions corpus result
for exe in "${targets[@]}"; do
  [ -x "$exe" ] || continue
  name=$(basename "$exe")
  corpus="$scratch/$name"
  mkdir -p "$corpus"
  if [ -d "$corpora/$name" ]; then cp -r "$corpora/$name/." "$corpus/"; fi
  log="$build/$name.log"
  rm -f "$findings/$name"-*
  # A single input taking more than 10 s counts as a hang.
  "$exe" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/$name-" >"$log" 2>&1
  status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  size=$(find "$corpus" -type f | wc -l)
  result=ok
  if [ "$status" -ne 0 ] || compgen -G "$findings/$name-*" >/dev/null; then
    result="FAILED (exit $status, see $log)"
    failed+=("$name")
  fi
  printf '%-16s %12s %8s  %s\n' "$name" "${runs:-?}" "$size" "$result"
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]}; inputs kept in $findings" >&2
  for name in "${failed[@]}"; do
    grep -E 'ERROR|check failed|SUMMARY' "$build/$name.log" | head -n 5 >&2
  done
  exit 1
fi
