#!/usr/bin/env bash
# The driver stops with one clear line where it cannot use its drawing times, with exit status 2.
set -euo pipefail
bin=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect STATUS "PART OF THE LINE" ARGUMENTS...: runs the driver on the script in $work/script.
expect() {
  local status=$1 line=$2 got=0
  shift 2
  "$bin/marl-drive" "$@" "$work/script" >"$work/out" 2>&1 || got=$?
  if [ "$got" != "$status" ] || { [ -n "$line" ] && ! grep -qF -- "$line" "$work/out"; }; then
    echo "marl-drive $* exited $got, not $status with \"$line\":" >&2
    cat "$work/out" >&2
    exit 1
  fi
}

echo 'wait 0.1' >"$work/script"
printf '# lengths\n16.7\n\n33.4\n' >"$work/good.txt"
expect 0 "" --drawing-times "$work/good.txt" --untimed
expect 2 "cannot read $work/missing.txt" --drawing-times "$work/missing.txt"
printf '# nothing but a comment\n' >"$work/empty.txt"
expect 2 "gives no drawing" --drawing-times "$work/empty.txt"
for bad in 16.7ms 0 -5 nan inf; do
  printf '16.7\n%s\n' "$bad" >"$work/bad.txt"
  expect 2 "bad.txt:2: \"$bad\" is not a length in milliseconds" --drawing-times "$work/bad.txt"
done
expect 2 "excludes" --drawing-times "$work/good.txt" --frame-rate 12
