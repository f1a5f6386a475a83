#!/usr/bin/env bash
# get_scale_weight through the invoke tool, as the page calls it, against the fake scale named by
# the kiosk configuration file (scalePort, scaleDebug) under a private LOCALAPPDATA.
set -u
tool=$1
fake=$2
work=$(mktemp -d)
fake_pid=
cleanup() {
  [ -n "$fake_pid" ] && kill "$fake_pid" 2>/dev/null && wait "$fake_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

"$fake" 'S 0012.340 kg' >"$work/port" &
fake_pid=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
port=$(head -n1 "$work/port")
[ -n "$port" ] || { echo "FAIL the fake scale did not start"; exit 1; }

mkdir -p "$work/Quorvel"
printf '{"scalePort":"%s","scaleDebug":true,"environment":{"scale":"production"}}' "$port" >"$work/Quorvel/totem.config.json"
export LOCALAPPDATA=$work

# The weighing below finds the fake scale's port only through the configuration file.
config=$("$tool" read_totem_config '{}' 2>&1)
if [[ $config != *"\"scalePort\":\"$port\""* ]]; then
  echo "FAIL the configuration reader did not give the file's scalePort: [$config]"
  exit 1
fi

fail=0
out=$("$tool" get_scale_weight '{"checkRemoved":false}' 2>"$work/err"); status=$?
want_out="Opening scale communication...
Using port specified in config: $port
Successfully opened port: $port
Finished open_scale_communication.
Weight: 12.34
12.34"
if [ "$status" != 0 ] || [ "$out" != "$want_out" ] || [ -s "$work/err" ]; then
  echo "FAIL debug weighing: status=$status"; echo "out=[$out]"; echo "err=[$(cat "$work/err")]"; fail=1
else
  echo "ok debug weighing"
fi

printf '{"scalePort":"%s"}' "$port" >"$work/Quorvel/totem.config.json"
out=$("$tool" get_scale_weight '{}' 2>"$work/err"); status=$?
if [ "$status" != 0 ] || [ "$out" != "Weight: 12.34
12.34" ]; then
  echo "FAIL quiet weighing: status=$status out=[$out] err=[$(cat "$work/err")]"; fail=1
else
  echo "ok quiet weighing"
fi
exit $fail
