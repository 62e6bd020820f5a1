#!/usr/bin/env bash
# Saves the preferences from two running copies of the program at once, with real X input on a
# private Xvfb display under openbox. Every option change saves the file `Quarvel` at once: a new
# file `.Quarvel.saving-XXXXXX` beside it, renamed over it, then the clean-up of leftovers of that
# name. A save holds its new file locked until the rename; the clean-up must leave such a file
# alone, or the other copy's rename fails and its save is lost without a word.
#
# 1. One copy, with three files planted beside the preferences file: a leftover that nobody holds
#    (removed by the first save), a save in progress held with `flock -x` by another process (still
#    there byte for byte after a save; removed by the next save once it is let go) and a user's
#    `Quarvel.backup` (never touched).
# 2. Two copies on the same preferences folder, side by side, each under strace: a click on
#    "Perform all tests" in copy A and at once one in copy B, 200 rounds, so that saves overlap.
#    Every click is one save, so every copy must show 200 renames onto the preferences file that
#    succeeded and none that failed. Then the file is whole, as the copy that renamed last wrote
#    it, a third start shows its options, and no `.Quarvel.saving-*` file is left.
#
#   tools/try-two-copies.sh [build folder] [output folder]
#
# Prints the counts per copy (and the clicks that were dropped on the way and sent again); the
# strace logs, the copies' logs and the screenshots go to the output folder. Needs
# Xvfb, openbox, xdotool, ImageMagick, strace and flock (scripts/install-deps.sh --x-tools).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$root/build/two-copies}"
source "$root/tools/xvfb-lib.sh"

readonly rounds=200
# "Perform all tests": where a click toggles it and where its box stands, in the content area.
readonly all_tests_click="40 175" all_tests_box="22 165" show_help_box="22 145"


# ---------------------------------------------------------------- the copies, by hand

# app_start knows one program; the two copies run under strace and are found by their pids.
declare -A tracer=() pid=() copy_left=() copy_top=()
# copy_start NAME X: starts a copy under strace and moves its main window's frame to X, 80.
copy_start() {
  local name="$1" w=""
  strace -f -ttt -e trace=rename,renameat,renameat2 -o "$out/copy-$name.strace" \
    "$build/quarvel" >"$out/copy-$name.log" 2>&1 &
  tracer[$name]=$!
  for _ in $(seq 100); do
    # The program is strace's child, and its windows carry its pid (_NET_WM_PID).
    pid[$name]="$(ps -o pid= --ppid "${tracer[$name]}" | tr -d ' ' | head -1 || true)"
    [ -n "${pid[$name]}" ] && w="$(xdotool search --all --onlyvisible --pid "${pid[$name]}" --name '^Quarvel$' 2>/dev/null | head -1 || true)"
    [ -n "$w" ] && break
    sleep 0.1
  done
  [ -n "$w" ] || { fail "copy $name: the main window did not appear (log: $out/copy-$name.log)"; exit 1; }
  xdotool windowmove "$w" "$2" 80
  sleep 0.6
  main="$w"
  main_place
  copy_left[$name]=$left copy_top[$name]=$content_top
  echo "copy $name: pid ${pid[$name]}, main window at $left; content from y $content_top"
}
# Ends a copy by its pid; strace ends with it.
copy_end() {
  [ -n "${pid[$1]:-}" ] || return 0
  kill "${pid[$1]}" 2>/dev/null || true
  wait "${tracer[$1]}" 2>/dev/null || true
  pid[$1]=""
}
# The renames onto the preferences file in a copy's strace log: all of them, or those that
# returned RESULT (0 or -1).
renames() {
  awk -v target="\"$(prefs_file)\"" -v want="${2:-any}" '
    index($0, ", " target ")") || index($0, ", " target ", ") {
      result = $0; sub(/.*\) = /, "", result); split(result, word, " ")
      if (want == "any" || word[1] == want) count++
    }
    END { print count + 0 }' "$out/copy-$1.strace"
}
# When a copy's last successful rename onto the preferences file returned (seconds, from -ttt).
last_rename_time() {
  awk -v target="\"$(prefs_file)\"" 'index($0, ", " target) && / = 0$/ { time = $2 } END { print time }' "$out/copy-$1.strace"
}
# click_copy NAME [HOLD]: the xdotool commands of a click on "Perform all tests" in a copy, the
# press held HOLD seconds (0.01 unless given). Press and release by hand: `click` sleeps about
# 100 ms after the release, which would let every save end before the other copy's begins.
click_copy() {
  read -r x y <<<"$all_tests_click"
  echo mousemove "$((copy_left[$1] + x))" "$((copy_top[$1] + y))" mousedown 1 sleep "${2:-0.01}" mouseup 1
}
# A copy's "Perform all tests" box now, from a screenshot that is not kept.
copy_box() {
  last="$work/peek.png"
  import -window root "$last"
  left=${copy_left[$1]} content_top=${copy_top[$1]}
  box_state $all_tests_box
}

# ---------------------------------------------------------------- 1. one copy, planted files

xvfb_start "$out"
work="$(mktemp -d)"
holder=""
trap 'copy_end A; copy_end B; [ -z "$holder" ] || kill "$holder" 2>/dev/null || true; rm -rf "$work"; xvfb_cleanup' EXIT
rm -f "$out"/*.strace
wm_start

# A first start writes the defaults; with a file there, a start itself saves nothing.
app_start
app_quit_key
cp "$(prefs_file)" "$work/defaults"

unheld="$XDG_CONFIG_HOME/.Quarvel.saving-Ab12Cd"
held="$XDG_CONFIG_HOME/.Quarvel.saving-Lk9Lk9"
backup="$XDG_CONFIG_HOME/Quarvel.backup"
printf 'left by a save that was killed' >"$unheld"
head -c 100 /dev/urandom >"$held"
cp "$held" "$work/held"
cp "$(prefs_file)" "$backup"
cp "$backup" "$work/backup"
# The holder stands for another copy in the middle of its save: the lock on its open file.
(
  exec {fd}>>"$held"
  flock -x "$fd"
  exec sleep 600
) &
holder=$!
held_is_locked() { ! flock -xn "$held" true; }
check "the planted save in progress is locked by its holder" wait_until 5 held_is_locked

app_start
read -r x y <<<"$all_tests_click"
click_content "$x" "$y"
check "a click on \"Perform all tests\" saves the file" wait_until 5 file_differs "$(prefs_file)" "$work/defaults"
sleep 0.3
shot one-copy-saved
box_is "\"Perform all tests\" on" $all_tests_box 1
check "the unheld leftover is removed by the save" test ! -e "$unheld"
check "the held save in progress is still there, byte for byte" cmp -s "$held" "$work/held"
check "the user's Quarvel.backup is untouched" cmp -s "$backup" "$work/backup"

kill "$holder"
wait "$holder" 2>/dev/null || true
holder=""
cp "$(prefs_file)" "$work/all-tests-on"
click_content "$x" "$y"
check "the next click saves the file again" wait_until 5 file_differs "$(prefs_file)" "$work/all-tests-on"
sleep 0.3
check "once let go, the former save in progress is removed by that save" test ! -e "$held"
check "the user's Quarvel.backup is still untouched" cmp -s "$backup" "$work/backup"
check_equal "no .Quarvel.saving-* file is left" "$(save_leftovers)" ""
check "two clicks write the defaults again, byte for byte" cmp -s "$(prefs_file)" "$work/defaults"
app_quit_key

# ---------------------------------------------------------------- 2. two copies, overlapping saves

# Copy A loads the defaults, copy B a file with "Perform all tests" on; an even count of clicks
# brings each back there, so the final file says which copy saved last.
copy_start A 40
cp "$work/all-tests-on" "$(prefs_file)"
copy_start B 640
shot two-copies-started 0.4
left=${copy_left[A]} content_top=${copy_top[A]}
box_is "copy A: \"Perform all tests\" off at the start" $all_tests_box 0
left=${copy_left[B]} content_top=${copy_top[B]}
box_is "copy B: \"Perform all tests\" on at the start" $all_tests_box 1
check_equal "the starts saved nothing (renames in both strace logs)" "$(($(renames A) + $(renames B)))" 0

# A click in each copy, back to back in one xdotool call, so that the two saves overlap; then
# the next round once both have tried their rename. Copy A's press is held a little: released at
# once, most of them came to nothing under openbox. Copy B's is released at once, so that its
# save starts right after A's. Now and then (once in some hundred rounds) a round's two clicks
# come to nothing: the box then tells a dropped click (not toggled: sent again) from a save that
# made no rename (a fault).
declare -A clicks=([A]=0 [B]=0) first_state=([A]=0 [B]=1)
resent=0
tried_since_last_click() { [ "$(renames "$1")" -gt "${clicks[$1]}" ]; }
for ((round = 1; round <= rounds; round++)); do
  xdotool $(click_copy A) $(click_copy B 0)
  for name in A B; do
    until wait_until 1 tried_since_last_click "$name"; do
      if [ "$(copy_box "$name")" != $(((first_state[$name] + clicks[$name]) % 2)) ]; then
        fail "copy $name, round $round: the box toggled, but no rename followed"
        break
      fi
      resent=$((resent + 1))
      [ "$resent" -le 20 ] || { fail "more than 20 clicks dropped; the rest is not worth trying"; exit 1; }
      xdotool $(click_copy "$name")
    done
    clicks[$name]=$((clicks[$name] + 1))
  done
done
echo "clicks dropped and sent again: $resent"
sleep 0.5
shot two-copies-saved
copy_end A
copy_end B

for name in A B; do
  renamed=$(renames "$name" 0) failed=$(renames "$name" -1) attempted=$(renames "$name")
  echo "copy $name: ${clicks[$name]} saves, $renamed renamed, $failed failed"
  check_equal "copy $name: renames that succeeded" "$renamed" "$rounds"
  check_equal "copy $name: renames that failed" "$failed" 0
  check_equal "copy $name: renames tried, one for each click" "$attempted" "$rounds"
done

check_equal "the file's header: a length byte, then the text of a finished save" \
  "$(head -c 1 "$(prefs_file)" | od -An -tu1 | tr -d ' ') $(head -c 14 "$(prefs_file)" | tail -c 13)" "13 QVL. finished"
check_equal "after the two copies, no .Quarvel.saving-* file is left" "$(save_leftovers)" ""
check "the user's Quarvel.backup is still untouched after the two copies" cmp -s "$backup" "$work/backup"

# The copy whose last successful rename came last wrote the file that stays.
a_time="$(last_rename_time A)" b_time="$(last_rename_time B)"
# Both are seconds with six decimals, so they compare as text.
if [[ "$a_time" > "$b_time" ]]; then
  last_copy=A expected="$work/defaults" on=0
else
  last_copy=B expected="$work/all-tests-on" on=1
fi
echo "the last save was copy $last_copy's"
check "the file is copy $last_copy's last save, byte for byte" cmp -s "$(prefs_file)" "$expected"
app_start
park_mouse
shot third-start 0.6
box_is "a third start: \"Perform all tests\" as copy $last_copy left it" $all_tests_box $on
box_is "a third start: \"Show help\" on, as both copies kept it" $show_help_box 1
app_quit_key

xvfb_finish
