#!/usr/bin/env bash
# The driver stops with one clear line where it cannot use its drawing times (exit status 2, as for any bad option) or
# the gallery that a script looks at (exit status 1, as for any failed line).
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

# The gallery: a file in its way, an entry that cannot be read or is no picture, none at all; a picture, but no camera.
mkdir "$work/save"
for command in expect-photo-as-view "expect-pictures 600x600"; do
  echo "$command" >"$work/script"
  rm -rf "$work/save/pictures" && touch "$work/save/pictures"
  expect 1 "cannot read the gallery $work/save/pictures" --data "$work/save"
  rm "$work/save/pictures" && mkdir "$work/save/pictures" "$work/save/pictures/photo.png"
  expect 1 "cannot read the picture $work/save/pictures/photo.png" --data "$work/save"
  rmdir "$work/save/pictures/photo.png" && echo "not a picture" >"$work/save/pictures/photo.png"
  expect 1 "$work/save/pictures/photo.png is no picture" --data "$work/save"
done
rm "$work/save/pictures/photo.png"
echo expect-photo-as-view >"$work/script"
expect 1 "the gallery is empty" --data "$work/save"
echo "shot $work/save/pictures/photo.png" >"$work/script"
expect 0 "" --data "$work/save"
echo expect-photo-as-view >"$work/script"
expect 1 "this scene has no main camera" --data "$work/save"
