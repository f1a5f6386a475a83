#!/usr/bin/env bash
# Usage: window_test.sh TESTPAGE_KIOSK KIOSK ARTIFACT_DIR
# Without a display the kiosk fails to run as a run failure does; with one, see window_session.sh.
set -u
testpage_kiosk=$1 kiosk=$2 artifacts=$3
here=$(cd "$(dirname "$0")" && pwd)
status=0

err=$(mktemp)
env -u DISPLAY -u WAYLAND_DISPLAY "$kiosk" >/dev/null 2>"$err"
code=$?
if [ "$code" = 101 ] && head -1 "$err" | grep -q '^error while running ostrel application: '; then
  echo "ok without a display: status 101, $(head -1 "$err")"
else
  echo "FAIL without a display: status $code, stderr: $(cat "$err")"; status=1
fi
rm -f "$err"

xvfb-run -a -s '-screen 0 1280x800x24 -nolisten tcp' bash "$here/window_session.sh" "$testpage_kiosk" "$kiosk" "$artifacts" || status=1
exit $status
