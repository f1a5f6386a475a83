#!/usr/bin/env bash
# Usage: startup_figure.sh BENCHPAGE_KIOSK BARE_WEBVIEW [ROUNDS]
# Start-up figure: milliseconds from process start to the page's first message to the native side,
# for the kiosk (its bridge) and for a bare WebKitGTK window loading the same static page, measured
# alternately in one run under one virtual display. Prints both medians and their ratio.
set -u
if [ -z "${QUORVEL_BENCH_INNER:-}" ]; then
  QUORVEL_BENCH_INNER=1 exec xvfb-run -a -s '-screen 0 1280x800x24 -nolisten tcp' bash "$0" "$@"
fi
kiosk=$1 bare=$2 rounds=${3:-7}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/quorvel-bench.XXXXXX)
mkdir -p "$work/bin"
mkfifo "$work/ready"
# The kiosk's opener hands the page's first message to this stand-in, which writes the moment.
cat > "$work/bin/xdg-open" <<STANDIN
#!/bin/sh
echo "BENCH-READY \$(date +%s%N)" > "$work/ready"
STANDIN
chmod +x "$work/bin/xdg-open"

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1

now() { date +%s%N; }
measure_kiosk() {
  rm -rf "$work/data"
  local start; start=$(now)
  PATH="$work/bin:$PATH" LOCALAPPDATA="$work/data" "$kiosk" >/dev/null 2>&1 &
  local pid=$! line
  read -r -t 60 line < "$work/ready"
  echo $(( (${line#BENCH-READY } - start) / 1000000 ))
  kill -TERM "$pid"; wait "$pid" 2>/dev/null
}
measure_bare() {
  rm -rf "$work/xdg"
  local start; start=$(now)
  XDG_DATA_HOME="$work/xdg" XDG_CACHE_HOME="$work/xdg-cache" "$bare" "$here/page/index.html" "$work/ready" >/dev/null 2>&1 &
  local pid=$! line
  read -r -t 60 line < "$work/ready"
  echo $(( (${line#BENCH-READY } - start) / 1000000 ))
  kill -TERM "$pid"; wait "$pid" 2>/dev/null
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

measure_kiosk >/dev/null; measure_bare >/dev/null  # warm the caches of both alike
kiosk_ms=() bare_ms=()
for ((i = 0; i < rounds; i++)); do
  kiosk_ms+=("$(measure_kiosk)")
  bare_ms+=("$(measure_bare)")
done
k=$(printf '%s\n' "${kiosk_ms[@]}" | median)
b=$(printf '%s\n' "${bare_ms[@]}" | median)
echo "kiosk start-up to first bridge message (ms): ${kiosk_ms[*]} -> median $k"
echo "bare web view start-up to first message (ms): ${bare_ms[*]} -> median $b"
awk -v k="$k" -v b="$b" 'BEGIN { printf "start-up ratio kiosk/bare: %.2f\n", k / b }'
kill "$wm" 2>/dev/null
rm -rf "$work"
[ "$k" -gt 0 ] && [ "$b" -gt 0 ]
