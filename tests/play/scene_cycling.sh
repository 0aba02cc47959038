#!/usr/bin/env bash
# Twenty passes of the automatic scene cycling leave neither objects nor memory behind.
set -euo pipefail
bin=$(realpath "$1")
cd "$(dirname "$0")"

# Freed blocks that the C library keeps for each thread would count as used.
GLIBC_TUNABLES=glibc.malloc.tcache_count=0 "$bin/marl-drive" - <<'PLAY'
include setup/established.play
scene DebugScene
tap Btn_Cycling
tap AutoChange/Cycling
tap Passes
type "20"
tap Btn_SavePasses
tap Btn_StartCycling
repeat-without-growth 20 steps/cycle_scenes.play
tap Start_Button
expect AutoChangeStatus "End20"
wait-scene MapScene
PLAY
