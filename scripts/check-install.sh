#!/usr/bin/env bash
# Proves the installed package complete and relocatable: installs a build
# into a temporary prefix, checks the SDK library (SONAME, run path, no
# QtTest, no build path inside, only its API exported), then builds a tiny
# host program out of tree with find_package(orderdesk) and runs it with the
# build tree moved away.
#
#   scripts/check-install.sh [BUILD_DIR]    (default: build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build/release}
tmp=$(mktemp -d)
away="$build.away-$$"
cleanup() {
  [ -d "$away" ] && mv "$away" "$build"
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "check-install: $*"
  exit 1
}

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
sdk=$(find "$prefix" -name 'liborderdesk_sdk.so.*.*.*' | head -n1)
plugin=$(find "$prefix" -name 'liborderdesk.so' | head -n1)
[ -n "$sdk" ] || fail "no versioned SDK library installed"
[ -n "$plugin" ] || fail "no plug-in installed"
[ -f "$prefix/share/orderdesk/lang/en.ini" ] || fail "no texts installed"
[ -f "$(find "$prefix" -name orderdeskConfig.cmake | head -n1)" ] || fail "no package config"

soname=$(readelf -d "$sdk" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[[ "$soname" == liborderdesk_sdk.so.* ]] || fail "SDK without SONAME"
for lib in "$sdk" "$plugin"; do
  runpath=$(readelf -d "$lib" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
  [ -z "$runpath" ] || [[ "$runpath" == '$ORIGIN'* ]] || fail "$lib: run path $runpath"
  ! grep -qF "$root" "$lib" || fail "$lib: contains the build path $root"
done
! ldd "$sdk" | grep -q Qt6Test || fail "the SDK links QtTest"
# Exported: the SDK's own API (C++ names in its namespaces and classes) and
# what the C++ library instantiates for it; no helper of its sources.
exported=$(nm -D --defined-only -C "$sdk" | awk '{ $1 = ""; $2 = ""; print substr($0, 3) }')
! grep -q '(anonymous namespace)' <<<"$exported" || fail "the SDK exports internals"
echo "check-install: $(wc -l <<<"$exported") symbols exported by $(basename "$sdk") ($soname)"

cmake -S tests/consumer -B "$tmp/consumer" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$tmp/consumer" >/dev/null

mv "$build" "$away"
QT_QPA_PLATFORM=offscreen "$tmp/consumer/consumer_host" || fail "the consumer host failed"
echo "check-install: the out-of-tree host built and ran against the installed package"
