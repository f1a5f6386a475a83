#!/usr/bin/env bash
# Runs inside a virtual display (xvfb-run). Usage: window_session.sh TESTPAGE_KIOSK KIOSK ARTIFACT_DIR
# Opens the kiosk window under a window manager and checks it, the page's answers, local storage
# across two runs and the screenshot; then the window without a window manager.
set -u
testpage_kiosk=$1 kiosk=$2 artifacts=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/quorvel-fullstack.XXXXXX)
mkdir -p "$artifacts" "$work/bin" "$work/data"
status=0
fail() { echo "FAIL: $*"; status=1; }
ok() { echo "ok $*"; }

# The system's handler: records every address it is asked to open.
cat > "$work/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$*" >> "$work/opened.log"
STANDIN
chmod +x "$work/bin/xdg-open"

wait_for() {  # seconds, command...: polls until the command succeeds
  local limit=$(( $1 * 10 )); shift
  for ((i = 0; i < limit; i++)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
window_id() {  # the window whose title is exactly "Quorvel" (xdotool matches without regard to case)
  local w
  for w in $(xdotool search --name '^Quorvel$' 2>/dev/null); do
    xprop -id "$w" WM_NAME 2>/dev/null | grep -qx 'WM_NAME(STRING) = "Quorvel"' && { echo "$w"; return; }
  done
}
has_window() { [ -n "$(window_id)" ]; }
is_fullscreen() { xprop -id "$(window_id)" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
fills_screen() { xwininfo -id "$(window_id)" | grep -q -- '-geometry 1280x800+0+0'; }
page_done() { grep -Eq '^https://results.quorvel.invalid/(finished|top-frame-reloaded|failed)#' "$work/opened.log" 2>/dev/null; }

pid=
start_kiosk() {  # label, binary
  : > "$work/opened.log"
  PATH="$work/bin:$PATH" LOCALAPPDATA="$work/data" "$2" >"$work/$1.out" 2>"$work/$1.err" &
  pid=$!
}
stop_kiosk() {  # label: a stop request ends it like closing the window, with status 0
  kill -TERM "$pid" 2>/dev/null
  wait "$pid"; local code=$?
  [ "$code" = 0 ] && ok "$1 ended cleanly" || fail "$1 ended with status $code: $(tail -5 "$work/$1.err")"
  wait_for 20 bash -c "! xdotool search --name '^Quorvel\$' >/dev/null 2>&1"
}

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
wait_for 30 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "the window manager did not start"

for run in 1 2; do
  # The second run has the update switch on; the built-in release feed cannot be reached from here.
  if [ "$run" = 2 ]; then
    mkdir -p "$work/data/Quorvel"
    printf '{"ostrelEnableUpdate":"TRUE"}' > "$work/data/Quorvel/totem.config.json"
  fi
  start_kiosk "run$run" "$testpage_kiosk"
  wait_for 60 has_window && ok "run $run: window titled Quorvel" || fail "run $run: no window titled Quorvel"
  wait_for 20 is_fullscreen && ok "run $run: full screen" || fail "run $run: not full screen ($(xprop -id "$(window_id)" _NET_WM_STATE))"
  wait_for 20 fills_screen && ok "run $run: fills the monitor" || fail "run $run: $(xwininfo -id "$(window_id)" | grep geometry)"
  if wait_for 120 page_done; then
    expected=null; [ "$run" = 2 ] && expected=1
    node "$here/check_results.mjs" "$work/opened.log" "$expected" || fail "run $run: the page's answers"
  else
    fail "run $run: the page did not finish: $(cat "$work/opened.log" 2>/dev/null; tail -5 "$work/run$run.err")"
  fi
  if [ "$run" = 1 ]; then
    shot="$artifacts/kiosk-window.png"
    import -window root "$shot"
    colours=$(convert "$shot" -format '%k' info: 2>/dev/null || echo 0)
    [ "${colours:-0}" -gt 16 ] && ok "screenshot $shot has $colours colours" || fail "blank screenshot ($colours colours)"
  fi
  stop_kiosk "run $run"
  updates=$(grep -c '^Error during update: ' "$work/run$run.err")
  checks=$(grep -c '^Checking for updates\.\.\.$' "$work/run$run.out")
  if [ "$run" = 1 ]; then
    [ "$updates$checks" = 00 ] && ok "run 1: update switched off, nothing about updates" || fail "run 1: update lines: $updates errors, $checks checks"
  else
    [ "$updates$checks" = 11 ] && ok "run 2: unreachable feed: one check, one line $(grep '^Error during update: ' "$work/run2.err")" ||
      fail "run 2: $updates error lines, $checks checks: $(cat "$work/run2.err")"
  fi
done

# The shipped program opens the same window whatever page its table holds.
start_kiosk kiosk "$kiosk"
wait_for 60 has_window && ok "kiosk: window titled Quorvel" || fail "kiosk: no window titled Quorvel"
wait_for 20 is_fullscreen && ok "kiosk: full screen" || fail "kiosk: not full screen"
stop_kiosk kiosk

# Without a window manager nobody honours full screen: the window sizes itself to the monitor.
kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null
start_kiosk nowm "$testpage_kiosk"
wait_for 60 has_window || fail "no window manager: no window"
wait_for 20 fills_screen && ok "no window manager: fills the monitor" || fail "no window manager: $(xwininfo -id "$(window_id)" | grep geometry)"
stop_kiosk "no window manager"

rm -rf "$work"
exit $status
