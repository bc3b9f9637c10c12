#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (coverage, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each in turn, starting from the committed seeds in tests/fuzz/corpus.
#   scripts/fuzz.sh [SECONDS]    each target for SECONDS (default 180)
#   scripts/fuzz.sh --runs N     each target for N executions (the short run of scripts/test.sh)
# What a run finds new goes to build/fuzz/corpus/<target> (kept for the next run); an input that
# fails a target is written to build/fuzz/findings/<target>/ and the script fails. Prints the
# number of executions of each target.
set -uo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

usage="Usage: scripts/fuzz.sh [SECONDS] | --runs N
Builds the libFuzzer targets with clang in build/fuzz and runs each of them in turn:
  SECONDS   for SECONDS each (default 180: about 10 minutes in all with the build)
  --runs N  for N inputs each (scripts/test.sh runs 10 000, under a minute)
Writes what it finds new to build/fuzz/corpus/, an input that fails to build/fuzz/findings/
(and then fails), and each target's log to build/fuzz/."
script_help "$usage" "$@"
if [ "${1:-}" = "--runs" ]; then
  [ $# -eq 2 ] && [[ "$2" =~ ^[0-9]+$ ]] || bad_usage "$usage" "--runs needs a number"
  limit=(-runs="$2")
else
  [ $# -le 1 ] && [[ "${1:-180}" =~ ^[0-9]+$ ]] || bad_usage "$usage" "unknown argument: $1"
  limit=(-max_total_time="${1:-180}")
fi
cd "$root" || exit 1

build_preset fuzz -j "$(nproc)" --target vornix_fuzz || exit 1
build=$build/fuzz

failed=()
for target in command_line option_grammar stored_settings dismiss_arithmetic fraction web_settings shape_file; do
  corpus=$build/corpus/$target
  findings=$build/findings/$target
  mkdir -p "$corpus" "$findings"
  log=$build/fuzz_$target.log
  # New inputs go to the first folder only; the committed seeds are read, never written.
  "$build/tests/fuzz/fuzz_$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "tests/fuzz/corpus/$target" >"$log" 2>&1
  status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz $target: ${runs:-?} executions, exit status $status"
  if [ $status -ne 0 ]; then
    grep -E "ERROR|SUMMARY|runtime error|Test unit written" "$log" | head -5
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz findings in: ${failed[*]} (see $build/findings)"
  exit 1
fi
