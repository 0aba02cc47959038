# Sourced by the plays that start many games from one owner; "$1" is the folder of the programs, "$2" the play that
# makes the owner (setup/farmer.play if none). The owner is made once; `fresh OPTIONS...` plays the script on its
# standard input from a fresh copy of it, `game SEED RATE` does so at that seed and frame rate, and
# `at_both_rates SEED WHAT` at 60 and at 12: at the first that fails it says that WHAT failed, and at what rate.
bin=$(realpath "$1")
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin/marl-drive" --data "$work/owner" "${2:-setup/farmer.play}"

fresh() {
  rm -rf "$work/game" && cp -r "$work/owner" "$work/game"
  "$bin/marl-drive" --data "$work/game" "$@" -
}

game() { fresh --seed "$1" --frame-rate "$2"; }

at_both_rates() {
  local script
  script=$(cat)
  for rate in 60 12; do
    game "$1" "$rate" <<<"$script" || { echo "failed: $2, $rate a second" && return 1; }
  done
}
