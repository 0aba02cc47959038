#!/usr/bin/env bash
# ./play lists the game's options at once: with no tool but the shell's own, so before any set-up or build.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
options() { grep -oE -- '--[a-z-]+' | sort -u; }
for flag in --help -h; do
  listed=$(env -i PATH=/nowhere "$BASH" "$root/play" --size 800x600 "$flag")
  diff <(options <<<"$listed") <("$1/marl" --help | options)
done
