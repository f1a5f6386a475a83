#!/usr/bin/env bash
# quorvel-invoke --get serves the embedded page folder PAGE_DIR byte-exact through the window's
# resolver: every file under its percent-encoded key, the page at the root and for any route; the
# build's own records under /.vite/ are not served.
set -u
tool=$1 page=$2
fail=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

encode() {  # percent-encodes every byte but [A-Za-z0-9/._-]
  local LC_ALL=C s=$1 out= c i
  for ((i = 0; i < ${#s}; i++)); do
    c=${s:i:1}
    case $c in [A-Za-z0-9/._-]) out+=$c ;; *) out+=$(printf '%%%02X' "'$c") ;; esac
  done
  printf '%s' "$out"
}

expect() {  # label, request, expected file, expected status line
  local label=$1 request=$2 file=$3 want_err=$4 err
  "$tool" --get "$request" >"$tmp/out" 2>"$tmp/err"
  err=$(cat "$tmp/err")
  if ! cmp -s "$tmp/out" "$file" || [ "$err" != "$want_err" ]; then
    echo "FAIL $label: request [$request] status [$err], body $(wc -c <"$tmp/out") bytes, wanted [$want_err] and $file"
    fail=1
  fi
}

expect root / "$page/index.html" "200 text/html"
expect page /index.html "$page/index.html" "200 text/html"
expect route /home/anything "$page/index.html" "200 text/html"
expect capitals /INDEX.HTML "$page/index.html" "200 text/html"

count=0
while IFS= read -r -d '' file; do
  key=${file#"$page"}
  status=$("$tool" --get "$(encode "$key")" 2>&1 >"$tmp/out" | head -n1)
  if [ "${status%% *}" != 200 ] || ! cmp -s "$tmp/out" "$file"; then
    echo "FAIL $key: [$status]"; fail=1
  fi
  case $key in
    *.js) [ "$status" = "200 text/javascript" ] || { echo "FAIL $key is served as [$status]"; fail=1; } ;;
  esac
  count=$((count + 1))
done < <(find "$page" -path "$page/.vite" -prune -o -type f -print0)
echo "served $count files of $page"

# The page build's own manifest is not a file of the page: the request falls through to the page.
if [ -f "$page/.vite/manifest.json" ]; then
  expect build_manifest /.vite/manifest.json "$page/index.html" "200 text/html"
fi

"$tool" --get >/dev/null 2>&1
[ $? = 2 ] || { echo "FAIL --get without a path is not a usage error"; fail=1; }
exit $fail
