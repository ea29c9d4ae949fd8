#!/usr/bin/env bash
# Builds the plug-in and the replay tool, then plays a scenario (by default
# the bundled demo) and prints its transcript. Extra arguments go to the
# replay tool (for example --shots DIR).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh >&2

export QT_QPA_PLATFORM=offscreen
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target orderdesk_replay orderdesk_plugin >&2

scenario="scenarios/demo.json"
if [ $# -gt 0 ] && [[ "$1" != --* ]]; then
  scenario="$1"
  shift
fi
exec build/default/tools/replay/replay --plugin build/default/plugin/liborderdesk.so "$scenario" "$@"
