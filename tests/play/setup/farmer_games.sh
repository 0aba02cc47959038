# Sourced by the plays that start many games from one farmer; "$1" is the folder of the programs. The farmer is made
# once; `game SEED RATE` plays the script on its standard input from a fresh copy of it.
bin=$(realpath "$1")
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin/marl-drive" --data "$work/farmer" setup/farmer.play

game() {
  rm -rf "$work/game" && cp -r "$work/farmer" "$work/game"
  "$bin/marl-drive" --data "$work/game" --seed "$1" --frame-rate "$2" -
}
