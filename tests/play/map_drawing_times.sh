#!/usr/bin/env bash
# A fling, the same fling after a rest on its press, and a slow drag move the map as far at a real window's uneven
# drawings (data/drawings/) as at a steady 60 drawings a second: within 5 % when the input bears its times, within
# 10 % when it bears none, as a touch screen's. Without times they also go within 3 % at a steady 60 and within 10 %
# at 30, 20 and 12. Each figure is printed, so that a failed run shows them all.
set -euo pipefail
. "$(dirname "$0")/setup/games.sh" "$1" setup/established.play

# view_x OPTIONS... <GESTURE: how far across the map looks once the gesture has glided out, from a fresh copy of the
# owner.
view_x() {
  { printf 'scene MapScene\nwait 2\nexpect-view x -0.001 0.001\n'; cat; printf 'wait 4\nprint-view\n'; } |
    fresh "$@" | sed -n 's/^view x=\([^ ]*\) .*/\1/p'
}

# The gestures start at the middle of the map and move it left, clear of its edges.
gestures=(
  "fling|press 640,400\nmove-by 300 0 0.15\nrelease"
  "fling after 0.1 s|press 640,400\nwait 0.1\nmove-by 300 0 0.15\nrelease"
  "fling after 1 s|press 640,400\nwait 1\nmove-by 300 0 0.15\nrelease"
  "slow drag|press 640,400\nmove-by 100 0 1\nrelease"
)
failed=0
for gesture in "${gestures[@]}"; do
  IFS='|' read -r name lines <<<"$gesture"
  steady=$(printf '%b\n' "$lines" | view_x)
  # way|within|options
  ways=()
  for drawings in data/drawings/*.txt; do
    ways+=("$(basename "$drawings" .txt)|0.05|--drawing-times $drawings")
    ways+=("$(basename "$drawings" .txt), untimed|0.10|--drawing-times $drawings --untimed")
  done
  for rate in 60 30 20 12; do
    ways+=("$rate a second, untimed|$([ "$rate" = 60 ] && echo 0.03 || echo 0.10)|--frame-rate $rate --untimed")
  done
  for way in "${ways[@]}"; do
    IFS='|' read -r label within options <<<"$way"
    # shellcheck disable=SC2086 # the options are words
    x=$(printf '%b\n' "$lines" | view_x $options)
    verdict=$(awk -v x="$x" -v steady="$steady" -v within="$within" \
      'BEGIN { r = x / steady; printf "%.3f %s", r, (r >= 1 - within && r <= 1 + within) ? "ok" : "FAILS" }')
    echo "$name, $label: x $x against $steady, ratio $verdict"
    [[ $verdict == *ok ]] || failed=1
  done
done
exit $failed
