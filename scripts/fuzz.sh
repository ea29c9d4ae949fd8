#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, "fuzz" preset) and runs each from its
# seed corpus for a bounded number of runs and time. Fails on any finding.
#   FUZZ_RUNS (default 1000000), FUZZ_SECONDS per target (default 120)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${FUZZ_RUNS:-1000000}
seconds=${FUZZ_SECONDS:-120}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

for target in instruction_tags gtd_record scenario_reader; do
  echo "== fuzz $target ($runs runs, at most ${seconds}s)"
  work=$(mktemp -d)
  cp fuzz/corpus/"$target"/* "$work"/
  build/fuzz/fuzz/"${target}_fuzz" -runs="$runs" -max_total_time="$seconds" \
    -print_final_stats=0 "$work" 2>&1 | tail -n 3
  rc=${PIPESTATUS[0]}
  rm -rf "$work"
  [ "$rc" -eq 0 ] || { echo "fuzz $target: finding (exit $rc)"; exit "$rc"; }
done
