#!/usr/bin/env bash
# Builds and runs every test three times: a normal (debug) build, one with
# AddressSanitizer + UndefinedBehaviorSanitizer (LeakSanitizer on) and a
# Release build (-O3 -Werror catches what -O0 cannot), after checking the
# formatting, the layering and the source lists. Then installs the Release
# build and builds and runs a host program against the installed package.
# Fails on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

echo "== clang-format"
bash scripts/check-format.sh

echo "== layers and source lists"
bash scripts/check-layering.sh
bash scripts/check-layering.sh --self-test
bash scripts/check-source-lists.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

for preset in default asan release; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs" --no-tests=error
done

echo "== install and embed"
bash scripts/check-install.sh build/release

echo "== fuzz"
bash scripts/fuzz.sh

echo "All checks passed."
