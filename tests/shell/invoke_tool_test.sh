#!/usr/bin/env bash
# The invoke tool runs one command as the page would and reports like the bridge.
set -u
tool=$1
fail=0
check() {  # label, expected status, expected stdout, expected stderr, args...
  local label=$1 want_status=$2 want_out=$3 want_err=$4; shift 4
  local out err status
  out=$("$tool" "$@" 2>/tmp/invoke_err.$$); status=$?; err=$(cat /tmp/invoke_err.$$)
  if [ "$status" != "$want_status" ] || [ "$out" != "$want_out" ] || [ "$err" != "$want_err" ]; then
    echo "FAIL $label: status=$status out=[$out] err=[$err]"; fail=1
  else
    echo "ok $label"
  fi
}
check greet 0 '"Hello, Ana! You'"'"'ve been greeted from C++!"' '' greet '{"name":"Ana"}'
check unknown 1 '' 'Command nope not found' nope '{}'
check missing_key 1 '' 'invalid args `name` for command `greet`: command greet missing required key name' greet '{}'
rm -f /tmp/invoke_err.$$
exit $fail
