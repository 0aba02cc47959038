# For the shell plays: a marl-server with content of its own in $work/content, and `play FOLDER` for a script on the
# standard input. Each play is a new start of the game.
set -euo pipefail
bin=$(realpath "$1")
cd "$(dirname "${BASH_SOURCE[0]}")/.."
work=$(mktemp -d)
cp -r "$bin/../share/marl/server" "$work/content"

start_server() {
  exec {output}< <(exec "$bin/marl-server" --data "$work/server" --content "$work/content" --listen 127.0.0.1:0 "$@")
  server=$!
  read -r _ _ url <&"$output"
}
stop_server() {
  kill "$server"
  wait "$server" || true
}
play() { "$bin/marl-drive" --data "$work/$1" --server "$url" --now "${now:-$(date -u '+%F %T')}" -; }
# Starts the server again, with its clock held at this moment for it and for later plays. Further options are passed on.
travel_to() {
  now=$1
  stop_server
  start_server --now "$@"
}

trap 'stop_server; rm -rf "$work"' EXIT
start_server
