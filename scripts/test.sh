#!/usr/bin/env bash
# Builds and runs every test twice: a normal build and one with
# AddressSanitizer + UndefinedBehaviorSanitizer (LeakSanitizer on), after checking
# the formatting. Fails on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

echo "== clang-format"
bash scripts/check-format.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

for preset in default asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs" --no-tests=error
done

echo "== fuzz"
bash scripts/fuzz.sh

echo "All checks passed."
