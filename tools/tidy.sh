#!/usr/bin/env bash
# Runs clang-tidy on the game, the server and the tools, or on the named files and folders.
# Usage: [JOBS=N] tools/tidy.sh [PATH...]
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- src server tools

tools/setup.sh
[ -f build/dev/build.ninja ] || cmake --preset dev
# The compile commands name the precompiled headers, so those must exist.
cmake --build --preset dev --target marl_pch marl_pch_optimised >/dev/null

find "$@" -name '*.cpp' -print0 | sort -z |
  xargs -0 -n 4 -P "${JOBS:-$(nproc)}" clang-tidy-19 -p build/dev --quiet --extra-arg=-fno-caret-diagnostics
