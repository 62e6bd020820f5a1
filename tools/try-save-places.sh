#!/usr/bin/env bash
# Saves the preferences where a user's setup makes it harder, with real X input on a private Xvfb
# display under openbox. Every click on "Show help" saves the file at once.
#
# 1. A file system that gives no locks (a network folder without its lock service): a preloaded
#    flock (tools/refuse-flock.c) that always fails with ENOLCK, then with EOPNOTSUPP. A first
#    start in an empty folder, a leftover `.Quarvel.saving-*` planted beforehand with a time two
#    minutes old, and a fresh one planted just before three clicks on "Show help". Each click
#    must write the file (there after the first, changed by each), the file must end with "Show
#    help" off, the old leftover must be gone and the fresh one the only one left.
# 2. The preferences file as a link that leads nowhere yet: an absolute link to an absent file, a
#    relative link `../dots/q.prefs`, and a chain of two links. After a start and a click on
#    "Show help", every link must be the same link and the file at its end must read back, in a
#    second start, with the option as clicked. Then a link that loops (`Quarvel -> Quarvel`):
#    the program must start, take the click, quit normally, and leave the link as it was.
#
#   tools/try-save-places.sh [build folder] [output folder]
#
# Needs a C compiler, Xvfb, openbox, xdotool and ImageMagick (scripts/install-deps.sh --x-tools).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$root/build/save-places}"
source "$root/tools/xvfb-lib.sh"

# "Show help": where a click toggles it and where its box stands, in the content area.
readonly show_help_click="40 155" show_help_box="22 145"

xvfb_start "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"; xvfb_cleanup' EXIT
wm_start
cc -shared -fPIC -O2 -o "$work/refuse-flock.so" "$root/tools/refuse-flock.c"

click_show_help() {
  read -r x y <<<"$show_help_click"
  click_content "$x" "$y"
}
# The "Show help" box in a fresh screenshot, the mouse away.
show_help_now() {
  park_mouse
  shot "$1" 0.4
  box_state $show_help_box
}

# ---------------------------------------------------------------- 1. no locks

for refusal in ENOLCK EOPNOTSUPP; do
  folder="$work/no-locks-$refusal"
  mkdir -p "$folder"
  export XDG_CONFIG_HOME="$folder"
  stale="$folder/.Quarvel.saving-Old123" fresh="$folder/.Quarvel.saving-New456"
  printf 'left by a save killed two minutes ago' >"$stale"
  touch -d '2 minutes ago' "$stale"
  LD_PRELOAD="$work/refuse-flock.so" REFUSE_FLOCK_WITH="$refusal" app_start
  check "$refusal: locks are refused in the program" grep -q refuse-flock "/proc/$app/maps"
  printf 'a save in progress, just made' >"$fresh"
  cp "$folder/Quarvel" "$work/before" 2>/dev/null || : >"$work/before"
  for click in 1 2 3; do
    cp "$work/before" "$work/previous"
    click_show_help
    check "$refusal: click $click writes the preferences file" wait_until 5 file_differs "$folder/Quarvel" "$work/previous"
    sleep 0.2
    check_equal "$refusal: after click $click the only leftover is the fresh one" "$(save_leftovers "$folder")" ".Quarvel.saving-New456 "
    cp "$folder/Quarvel" "$work/before" 2>/dev/null || : >"$work/before"
  done
  check_equal "$refusal: \"Show help\" off after three clicks" "$(show_help_now "no-locks-$refusal")" 0
  check "$refusal: the leftover two minutes old is gone" test ! -e "$stale"
  app_quit_key
  check "$refusal: the fresh leftover is still there, byte for byte" \
    test "$(cat "$fresh")" = 'a save in progress, just made'
  app_start
  check_equal "$refusal: a start with working locks reads \"Show help\" off" "$(show_help_now "no-locks-$refusal-read")" 0
  app_quit_key
done

# ---------------------------------------------------------------- 2. links

home="$work/home"
mkdir -p "$home/.config" "$home/dots" "$home/elsewhere"
export XDG_CONFIG_HOME="$home/.config"
link="$XDG_CONFIG_HOME/Quarvel"

# try_links NAME END LINK=TEXT...: the links made (nothing at END), a start, a click, a quit, and a
# second start that must read the option back.
try_links() {
  local name="$1" end="$2" made
  shift 2
  rm -f "$end"
  for made in "$@"; do
    rm -f "${made%%=*}"
    ln -s "${made#*=}" "${made%%=*}"
  done
  app_start
  check_equal "$name: \"Show help\" on at the first start" "$(show_help_now "$name-first")" 1
  click_show_help
  check "$name: the click makes the file at the end of the links" wait_until 5 test -f "$end"
  app_quit_key
  for made in "$@"; do
    check_equal "$name: ${made%%=*} is still the link to ${made#*=}" "$(readlink "${made%%=*}")" "${made#*=}"
  done
  check_equal "$name: nothing else beside the file" "$(ls -A "$(dirname "$end")" | tr '\n' ' ')" "$(basename "$end") "
  app_start
  check_equal "$name: a second start reads \"Show help\" off" "$(show_help_now "$name-second")" 0
  app_quit_key
}

try_links absolute "$home/dots/q.prefs" "$link=$home/dots/q.prefs"
try_links relative "$home/dots/q.prefs" "$link=../dots/q.prefs"
try_links chain "$home/dots/q.prefs" "$link=../elsewhere/step" "$home/elsewhere/step=../dots/q.prefs"

rm -f "$link" "$home/elsewhere/step"
ln -s Quarvel "$link"
app_start
click_show_help
check_equal "loop: the click is taken for the session" "$(show_help_now loop)" 0
app_quit_key
check_equal "loop: the link stays as it was" "$(readlink "$link")" Quarvel
check_equal "loop: nothing was written beside it" "$(ls -A "$XDG_CONFIG_HOME" | tr '\n' ' ')" "Quarvel "

xvfb_finish
