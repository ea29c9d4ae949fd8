#!/usr/bin/env bash
# Source lists are explicit (no globbing): fails when a C++ file is not named
# in the CMakeLists.txt of its folder or of the nearest folder above it that
# has one, so that a new file cannot silently stay out of the build.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=0
while read -r file; do
  dir=$(dirname "$file")
  while [ ! -f "$dir/CMakeLists.txt" ] && [ "$dir" != . ]; do dir=$(dirname "$dir"); done
  [ "$dir" = . ] && continue
  name=${file#"$dir"/}
  if ! grep -qE "(^|[[:space:]])$name([[:space:]]|\)|$)" "$dir/CMakeLists.txt"; then
    echo "$file: not listed in $dir/CMakeLists.txt"
    missing=$((missing + 1))
  fi
done < <(find platform host hostsim confirm shell work maintenance plugin tools tests bench \
  -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | LC_ALL=C sort)

if [ $missing -gt 0 ]; then
  echo "check-source-lists: $missing file(s) not in the build (one file per line, sorted)"
  exit 1
fi
echo "check-source-lists: every file listed"
