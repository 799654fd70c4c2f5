#!/usr/bin/env bash
# Sets up, builds and runs every test: the headless ones on Qt's offscreen platform and
# the display ones (label x11) under Xvfb with the Composite extension and xcompmgr.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh || exit 1
scripts/build.sh || exit 1
BUILD_DIR=${QV_BUILD_DIR:-build}

status=0
(cd "$BUILD_DIR" && QT_QPA_PLATFORM=offscreen ctest -LE x11 --output-on-failure -j "$(nproc)") || status=1

# A private X server for the display tests, on a free display unless one is given.
LOGS=$(mktemp -d)
if [[ -n "${QV_TEST_DISPLAY:-}" ]]; then
  DISPLAY_NUM=$QV_TEST_DISPLAY
  Xvfb "$DISPLAY_NUM" -screen 0 1440x900x24 +extension Composite -nolisten tcp >"$LOGS/xvfb.log" 2>&1 &
  XVFB_PID=$!
else
  exec 3<> "$LOGS/displayfd"
  Xvfb -displayfd 3 -screen 0 1440x900x24 +extension Composite -nolisten tcp >"$LOGS/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do [[ -s "$LOGS/displayfd" ]] && break; sleep 0.1; done
  DISPLAY_NUM=":$(head -n1 "$LOGS/displayfd" | tr -dc 0-9)"
fi
XCOMP_PID=""
trap 'kill $XCOMP_PID $XVFB_PID 2>/dev/null; rm -rf "$LOGS"' EXIT
for _ in $(seq 100); do DISPLAY="$DISPLAY_NUM" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY="$DISPLAY_NUM" xcompmgr >"$LOGS/xcompmgr.log" 2>&1 &
XCOMP_PID=$!
sleep 1
if ! kill -0 "$XCOMP_PID" 2>/dev/null; then
  echo "The compositing manager did not start on $DISPLAY_NUM:"; cat "$LOGS/xcompmgr.log" "$LOGS/xvfb.log"
  status=1
fi
(cd "$BUILD_DIR" && DISPLAY="$DISPLAY_NUM" QT_QPA_PLATFORM=xcb ctest -L x11 --output-on-failure) || status=1

if [[ $status -eq 0 ]]; then echo "ALL TESTS PASSED"; else echo "SOME TESTS FAILED"; fi
exit $status
