#!/usr/bin/env bash
# Switches a monitor off and on again during runs, on a real X server with two monitors side by
# side (Xorg with the dummy driver, under openbox): L 1280 x 1024 at the left, R 1024 x 768 beside
# it. R goes with `xrandr --delmonitor R` and comes back with `xrandr --setmonitor R ...`, as Qt
# sees a monitor switched off and on. The cases:
#
# - "All monitors synchronously", Red: while R is gone exactly one pattern window is shown and L
#   is red edge to edge; once R is back R is red edge to edge again in the same run; escape
#   hides every pattern window;
# - the same with "Perform all tests": L steps alone while R is gone, R comes back with what L
#   shows, and the next step shows the next pattern on both;
# - a run of Red on monitor 2 alone: when R goes the run ends, no pattern window is shown and L
#   shows the main window over the desktop; R coming back brings nothing back.
#
# Each check prints its counts: shown pattern windows (mapped full-screen windows), pixels of the
# pattern's colour in L's and R's areas, and the pixels of each area's outermost ring that are not
# that colour (0: edge to edge). Every screenshot is kept whole and cut into its L and R areas.
#
#   tools/try-monitor-comes-back.sh [build folder] [output folder] [with-two-monitors]
#
# with-two-monitors is the script that runs a command on that X server; it is not part of the
# repository and is looked for beside it, at ../shared/tools/with-two-monitors, unless given.
# It starts Xorg, so the tool runs as root; it installs what it needs first
# (scripts/install-deps.sh --x-tools: Xorg, the dummy driver, xrandr, openbox, xdotool...).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build}")"
out="$(realpath -m "${2:-$root/build/monitor-comes-back}")"
two_monitors="$(realpath -m "${3:-$root/../shared/tools/with-two-monitors}")"

if [ -z "${QUARVEL_ON_TWO_MONITORS:-}" ]; then
  [ "$(id -u)" = 0 ] || { echo "try-monitor-comes-back.sh: Xorg needs root" >&2; exit 2; }
  [ -x "$two_monitors" ] || { echo "try-monitor-comes-back.sh: no $two_monitors (the third argument)" >&2; exit 2; }
  bash "$root/scripts/install-deps.sh" --x-tools
  exec "$two_monitors" env QUARVEL_ON_TWO_MONITORS=1 bash "$0" "$build" "$out" "$two_monitors"
fi

source "$root/tools/xvfb-lib.sh"
display_prepare "$out"

readonly L_area=1280x1024+0+0 R_area=1024x768+1280+0
readonly red=FF0000 white=FFFFFF black=000000

r_goes() {
  xrandr --delmonitor R
  sleep 1.2
}
r_comes_back() {
  xrandr --setmonitor R 1024/271x768/203+1280+0 none
  sleep 1.5
}

# The pattern windows shown now: mapped windows that the window manager keeps full screen.
pattern_windows() {
  local n=0 id
  for id in $(xdotool search --onlyvisible --name '^Untitled$' 2>/dev/null); do
    xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN && n=$((n + 1))
  done
  echo "$n"
}
windows_are() {
  local n
  n="$(pattern_windows)"
  check_equal "$1: $n pattern windows shown" "$n" "$2"
}

# shot_areas NAME: a screenshot, and its L and R areas cut out beside it.
shot_areas() {
  shot "$1" "${2:-0.6}"
  convert "$last" -crop "$L_area" +repage "${last%.png}-L.png"
  convert "$last" -crop "$R_area" +repage "${last%.png}-R.png"
}

# Pixels of the colour in an area of the last screenshot (the whole area, or its inside without
# the outermost ring).
colour_count() {  # area colour [shave]
  # The other pixels go through a colour of their own first, so that black and white count too.
  convert "$last" -precision 12 -crop "$1" +repage ${3:+-shave 1x1} -fill "#123456" +opaque "#$2" \
    -fill white -opaque "#$2" -fill black -opaque "#123456" -format '%[fx:round(mean*w*h)]' info:
}

# covered WHAT AREA COLOUR: the area shows the colour edge to edge: every pixel of its outermost
# ring has it. Prints how many pixels of the area have it, for the record.
covered() {
  local what="$1" area="$2" colour="$3" w h all inner ring off
  w="${area%%x*}" h="${area#*x}" h="${h%%+*}"
  all="$(colour_count "$area" "$colour")"
  inner="$(colour_count "$area" "$colour" shave)"
  ring=$((2 * w + 2 * h - 4))
  off=$((ring - (all - inner)))
  echo "     $what: $all of $((w * h)) pixels #$colour, $off of the $ring edge pixels not"
  check_equal "$what: #$colour edge to edge" "$off" 0
}

# The main window shown, and the pixels of a colour on L (none but the main window's preview).
main_shown() { check "$1: the main window is shown" test -n "$(visible_windows '^Quarvel$')"; }

app_start
shot_areas start 0.8

# ---------------------------------------------------------------- all monitors, Red
click_content 40 240  # "All monitors synchronously"
click_content 215 75  # "Red"
park_mouse
shot_areas sync-chosen
box_is "\"All monitors synchronously\" on" 22 231 1
box_is "\"Perform all tests\" off" 22 165 0
click_content 320 328  # "Test"
sleep 0.5
shot_areas sync-both
windows_are "sync run" 2
covered "sync run: L" "$L_area" $red
covered "sync run: R" "$R_area" $red

r_goes
shot_areas sync-r-gone
windows_are "sync run, R gone" 1
covered "sync run, R gone: L" "$L_area" $red

r_comes_back
shot_areas sync-r-back
windows_are "sync run, R back" 2
covered "sync run, R back: L" "$L_area" $red
covered "sync run, R back: R" "$R_area" $red

xdotool key Escape
sleep 0.5
shot_areas sync-escaped
windows_are "sync run, escape" 0
main_shown "sync run, escape"

# ---------------------------------------------------------------- all monitors, all tests
click_content 40 175  # "Perform all tests"
park_mouse
shot_areas all-tests-chosen
box_is "\"Perform all tests\" on" 22 165 1
click_content 320 328
sleep 0.5
shot_areas all-white
windows_are "all tests" 2
covered "all tests: L" "$L_area" $white
covered "all tests: R" "$R_area" $white

r_goes
click_screen 200 200  # a click on L's pattern: the next one, black
shot_areas all-r-gone-black
windows_are "all tests, R gone" 1
covered "all tests, R gone, one step: L" "$L_area" $black

r_comes_back
shot_areas all-r-back-black
windows_are "all tests, R back" 2
covered "all tests, R back: L" "$L_area" $black
covered "all tests, R back: R shows what L shows" "$R_area" $black

click_screen 1480 200  # a click on R's pattern: the next one on both
shot_areas all-step-red
windows_are "all tests, the step after R came back" 2
covered "all tests, next step: L" "$L_area" $red
covered "all tests, next step: R" "$R_area" $red

xdotool key Escape
sleep 0.5
shot_areas all-escaped
windows_are "all tests, escape" 0

# ---------------------------------------------------------------- monitor 2 alone, Red
click_content 40 240  # "All monitors synchronously" off
click_content 40 175  # "Perform all tests" off
click_content 150 267  # the monitor pop-up, opened on "1"
sleep 0.4
xdotool key Down Return
park_mouse
shot_areas monitor-2-chosen
box_is "\"All monitors synchronously\" off" 22 231 0
box_is "\"Perform all tests\" off" 22 165 0
click_content 320 328
sleep 0.5
shot_areas monitor-2-red
windows_are "monitor 2" 1
covered "monitor 2: R" "$R_area" $red
main_shown "monitor 2: on L"

r_goes
shot_areas monitor-2-r-gone
windows_are "monitor 2, R gone: the run ended" 0
main_shown "monitor 2, R gone"
echo "     monitor 2, R gone: $(colour_count "$L_area" $red) pixels #$red on L (the preview's at most $((121 * 97)))"
check "monitor 2, R gone: no red field on L" test "$(colour_count "$L_area" $red)" -le $((121 * 97))

r_comes_back
shot_areas monitor-2-r-back
windows_are "monitor 2, R back: nothing comes back" 0
main_shown "monitor 2, R back"

check "the program still runs" kill -0 "$app"
xdotool windowactivate --sync "$main" 2>/dev/null || true
app_quit_key
xvfb_finish
