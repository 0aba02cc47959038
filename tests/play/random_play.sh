#!/usr/bin/env bash
# The short round of random play: from every scene, and from the middle of the opening's lessons.
set -euo pipefail
random=$(dirname "$0")/random
seed=0
for start in $(<"$random/scenes") opening.play opening.play opening.play opening.play; do
  "$random/game" "$1" "$start" $((++seed)) 100
done
