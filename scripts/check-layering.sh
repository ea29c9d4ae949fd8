#!/usr/bin/env bash
# Fails on an #include across a forbidden pair of folders:
#   - the module (confirm/ shell/ work/ maintenance/ plugin/) uses only the
#     SDK (host/, platform/), its own folders and the standard library: never
#     hostsim/ or tools/;
#   - confirm/, work/ and maintenance/ never reach the view object in shell/;
#   - platform/ is the bottom of the SDK: no host/ or anything above it;
#     host/ builds on platform/ only, and its contracts (host/*.h) name no
#     toolkit type but by forward declaration;
#   - Qt only in the toolkit layer (platform/ui) and the host programs and
#     their support (hostsim/, tools/, tests/, bench/);
#   - the toolkit's Qt bridge (platform/ui/QtSupport.h) only inside
#     platform/ui; the robot (platform/ui/Robot.h) only in tests, tools and
#     benches.
#
#   scripts/check-layering.sh [ROOT]     check the tree at ROOT (default: this one)
#   scripts/check-layering.sh --self-test
set -euo pipefail

if [ "${1:-}" = "--self-test" ]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  mkdir -p "$tmp"/{confirm,shell,work,maintenance,plugin,host,platform/ui,hostsim,tests}
  # One file that breaks each rule, and the words the report must show.
  printf '#include "hostsim/Host.h"\n' >"$tmp/confirm/A.cpp"
  printf '#include "tools/replay/Json.h"\n' >"$tmp/plugin/B.cpp"
  printf '#include "shell/ChangeOrderView.h"\n' >"$tmp/work/C.cpp"
  printf '#include <QWidget>\n' >"$tmp/maintenance/D.cpp"
  printf '#include "host/Order.h"\n' >"$tmp/platform/E.cpp"
  printf '#include "platform/ui/Form.h"\n' >"$tmp/host/F.h"
  printf '#include <QtCore/QString>\n' >"$tmp/host/G.cpp"
  printf '#include "platform/ui/QtSupport.h"\n' >"$tmp/shell/H.cpp"
  printf '#include "platform/ui/Robot.h"\n' >"$tmp/shell/I.cpp"
  # And what is allowed.
  printf '#include "confirm/ChangeOrderFrame.h"\n#include "host/Order.h"\n#include <string>\n' >"$tmp/shell/J.cpp"
  printf '#include <QWidget>\n#include "platform/ui/QtSupport.h"\n' >"$tmp/platform/ui/K.cpp"
  printf '#include <QTest>\n#include "platform/ui/Robot.h"\n#include "hostsim/Host.h"\n' >"$tmp/tests/L.cpp"
  printf '#include "platform/ui/Form.h"\n' >"$tmp/host/M.cpp"
  if out=$(bash "$0" "$tmp" 2>&1); then
    echo "check-layering self-test: the bad tree passed"
    exit 1
  fi
  status=0
  for expected in "confirm/A.cpp:1" "plugin/B.cpp:1" "work/C.cpp:1" "maintenance/D.cpp:1" \
    "platform/E.cpp:1" "host/F.h:1" "host/G.cpp:1" "shell/H.cpp:1" "shell/I.cpp:1"; do
    grep -q "^$expected: " <<<"$out" || {
      echo "check-layering self-test: $expected not reported"
      status=1
    }
  done
  for allowed in shell/J.cpp platform/ui/K.cpp tests/L.cpp host/M.cpp; do
    if grep -q "^$allowed:" <<<"$out"; then
      echo "check-layering self-test: $allowed reported"
      status=1
    fi
  done
  [ $status -eq 0 ] && echo "check-layering self-test passed"
  exit $status
fi

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

failures=0
report() {
  echo "$1: $2"
  failures=$((failures + 1))
}

# Every #include of every C++ file, as "file:line:target" (target keeps its
# quotes or angle brackets).
includes() {
  find . \( -path ./build -o -path './build-*' -o -path ./.git \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print |
    sed 's|^\./||' | LC_ALL=C sort |
    while read -r file; do
      grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$file" |
        sed -E "s|^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<\"][^>\"]*[>\"]).*|$file:\1:\2|" || true
    done
}

is_qt() { [[ "$1" =~ ^\<Q[A-Za-z]*(/|\>|$) ]] || [[ "$1" =~ ^\<Qt ]]; }

while IFS=: read -r file line target; do
  where="$file:$line"
  path=${target:1:${#target}-2}
  folder=${file%%/*}
  case "$folder" in
    confirm | shell | work | maintenance | plugin)
      case "$path" in
        hostsim/* | tools/*) report "$where" "the module includes $path: it uses only the SDK" ;;
      esac
      if [[ "$folder" =~ ^(confirm|work|maintenance)$ && "$path" == shell/* ]]; then
        report "$where" "$folder/ includes $path: only shell/ reaches the view object"
      fi
      ;;
    platform)
      case "$path" in
        host/* | hostsim/* | tools/* | confirm/* | shell/* | work/* | maintenance/* | plugin/*)
          report "$where" "platform/ includes $path: platform/ is the bottom of the SDK"
          ;;
      esac
      ;;
    host)
      case "$path" in
        hostsim/* | tools/* | confirm/* | shell/* | work/* | maintenance/* | plugin/*)
          report "$where" "host/ includes $path: host/ builds on platform/ only"
          ;;
        platform/ui/*)
          [[ "$file" == *.h ]] &&
            report "$where" "host/ contract includes $path: declare the toolkit class instead"
          ;;
      esac
      ;;
  esac
  if is_qt "$target"; then
    case "$file" in
      platform/ui/* | hostsim/* | tools/* | tests/* | bench/*) ;;
      *) report "$where" "Qt include $target outside platform/ui and the host programs" ;;
    esac
  fi
  if [ "$path" = platform/ui/QtSupport.h ] && [[ "$file" != platform/ui/* ]]; then
    report "$where" "includes the toolkit's Qt bridge outside platform/ui"
  fi
  if [ "$path" = platform/ui/Robot.h ]; then
    case "$file" in
      platform/ui/Robot.* | tools/* | tests/* | bench/*) ;;
      *) report "$where" "includes the robot (test support) in production code" ;;
    esac
  fi
done < <(includes)

if [ $failures -gt 0 ]; then
  echo "check-layering: $failures forbidden include(s)"
  exit 1
fi
echo "check-layering: layers kept"
