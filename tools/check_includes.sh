#!/usr/bin/env bash
# Fails when a folder includes one that is not below it (docs/architecture.md).
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A level=([engine]=0 [datastore]=1 [gamestate]=2 [content]=3 [ui]=4 [pigs]=5 [progress]=6 [trade]=7
  [farm]=8 [square]=8 [map]=8 [hunt]=8 [startup]=9 [server]=9 [app]=10)
status=0
while IFS=: read -r file line text; do
  header=${text#*\"}
  to=${header%%/*}
  [ -n "${level[$to]:-}" ] || continue
  if [[ $file == server/* ]]; then
    [[ $header == server/* || $header == engine/base/* ]] && continue
  else
    from=${file#src/}
    from=${from%%/*}
    [[ $from == "$to" || ${level[$to]} -lt ${level[$from]} ]] && continue
  fi
  echo "$file:$line: upward include: $text" >&2
  status=1
done < <(grep -rnE '^#include "[a-z]+/' src server)
exit $status
