#!/usr/bin/env bash
# Takes the display away under the running program, as a logout, a crashed display server or a
# dropped forwarding does, and checks that the program then ends with status 1, never with a
# signal (a crash, an abort) and never hanging. Each case runs several times, each on a fresh
# private display:
#
# - on X (Xvfb under openbox), the X server killed: with the main window shown; with the
#   explanation window shown (ctrl+h); with the About page (the toolbar's Info); during a
#   full-screen run started with the Test button; during an all-tests run ("Perform all tests",
#   then Test); and on two screens during a run on all monitors (Matching switches "All
#   monitors synchronously" on, then Test). Rounds alternate between SIGTERM and SIGKILL;
# - on Wayland (Weston's headless backend, QT_QPA_PLATFORM=wayland), the compositor killed: with
#   the main window shown, and with the explanation window or a full-screen run opened by the
#   test program's child (tests/app/display_gone_test.cpp), since nothing types or clicks there.
#   Where Weston is not installed or does not start, the Wayland cases are reported as skipped.
#
#   tools/try-display-goes.sh [build folder] [output folder] [rounds per case, 5 by default]
#
# Prints ok/FAIL per round and a count per case; exits 1 when a round failed. Each round's
# program log goes to its own folder under the output folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
base="${2:-$root/build/display-goes}"
rounds="${3:-5}"
source "$root/tools/xvfb-lib.sh"
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
rm -rf "$base"
mkdir -p "$base"

# A case's folder name: "X, main window" -> x-main-window.
folder() { echo "${1,,}" | sed 's/[^a-z]\+/-/g; s/-$//'; }

declare -A passed=() tried=()
cases=()
# count CASE STATUS: one round of CASE ended with STATUS.
count() {
  [ -n "${tried[$1]:-}" ] || { cases+=("$1"); tried[$1]=0; passed[$1]=0; }
  tried[$1]=$((tried[$1] + 1))
  if [ "$2" = 1 ]; then
    passed[$1]=$((passed[$1] + 1))
    ok "$1, round ${tried[$1]}: status 1"
  else
    local what="status $2"
    [[ "$2" =~ ^[0-9]+$ ]] && [ "$2" -gt 128 ] && what="status $2 (signal $(kill -l $(($2 - 128))))"
    fail "$1, round ${tried[$1]}: $what, not 1 (log: $app_log)"
  fi
}

# ---------------------------------------------------------------- X

# Visible windows of the program that cover a whole screen (its pattern windows during a run).
full_screen_windows() {
  local id n=0
  for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null || true); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'geometry 1280x1024+0+0' && n=$((n + 1))
  done
  echo "$n"
}
has_full_screen_windows() { [ "$(full_screen_windows)" -ge "$1" ]; }

# Kills the X server with SIGNAL; the window manager goes with it. The program's status in
# `app_status`. A server killed outright leaves its lock and socket, which are cleared here.
kill_x() {
  local number="${DISPLAY#:}"
  kill "-$1" "$xvfb"
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
  [ "$1" = KILL ] && rm -f "/tmp/.X$number-lock" "/tmp/.X11-unix/X$number"
  app_wait
  [ -n "$wm" ] && { wait "$wm" 2>/dev/null || true; wm=""; }
}

# x_round CASE ROUND SETUP...: a fresh display with openbox and the program, SETUP run (it opens
# what the case names, and fails when that did not show), then the server killed.
x_round() {
  local name="$1" round="$2" signal=TERM screens=(-screen 0 1280x1024x24)
  shift 2
  [ $((round % 2)) = 0 ] && signal=KILL
  [ "$name" = "X, run on all monitors" ] && screens+=(-screen 1 1280x1024x24)
  xvfb_start "$base/$(folder "$name")-$round" "${screens[@]}"
  wm_start openbox --sm-disable
  app_start
  if ! "$@"; then
    fail "$name, round $round: what the case needs did not show (screenshots in $out)"
  fi
  shot before
  kill_x "$signal"
  count "$name" "$app_status"
  xvfb_cleanup
}

main_window() { sleep 0.5; }
explanation_window() {
  xdotool key ctrl+h
  wait_until 5 test -n "$(help_window)"
}
about_page() {
  xdotool mousemove "$((left + 332))" "$((content_top - 26))" click 1  # the toolbar's Info
  wait_until 5 test -n "$(visible_windows '^About Quarvel$')"
}
test_button() { click_content 320 328; }
test_run() {
  test_button
  wait_until 5 has_full_screen_windows 1 && sleep 0.5
}
all_tests_run() {
  click_content 40 175  # "Perform all tests"
  test_run
}
all_monitors_run() {
  xdotool key ctrl+3  # Matching: "All monitors synchronously" goes on with two screens
  sleep 0.3
  test_button
  wait_until 5 has_full_screen_windows 2 && sleep 0.5
}

for round in $(seq "$rounds"); do
  x_round "X, main window" "$round" main_window
  x_round "X, explanation window" "$round" explanation_window
  x_round "X, About page" "$round" about_page
  x_round "X, full-screen run (Test button)" "$round" test_run
  x_round "X, all-tests run" "$round" all_tests_run
  x_round "X, run on all monitors" "$round" all_monitors_run
done

# ---------------------------------------------------------------- Wayland

weston_pid=""
wayland_dir=""
end_weston() {
  [ -n "$weston_pid" ] && { kill "$weston_pid" 2>/dev/null || true; wait "$weston_pid" 2>/dev/null || true; }
  weston_pid=""
}
trap 'xvfb_cleanup; end_weston; [ -z "$wayland_dir" ] || rm -rf "$wayland_dir"' EXIT

# Starts a headless Weston on a socket of its own; false when it does not come up.
weston_start() {
  wayland_dir="$(mktemp -d)"
  chmod 700 "$wayland_dir"
  export XDG_RUNTIME_DIR="$wayland_dir" WAYLAND_DISPLAY=quarvel-wayland QT_QPA_PLATFORM=wayland
  export XDG_CONFIG_HOME="$wayland_dir/config"
  mkdir -p "$XDG_CONFIG_HOME"
  weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 \
    --idle-time=0 >"$out/weston.log" 2>&1 &
  weston_pid=$!
  wait_until 5 test -S "$wayland_dir/$WAYLAND_DISPLAY"
}

# wayland_round CASE ROUND: the program (the main window) or the test program's child opening
# what the case names, then the compositor killed.
wayland_round() {
  local name="$1" round="$2" ready
  out="$base/$(folder "$name")-$round"
  mkdir -p "$out"
  if ! weston_start; then
    fail "$name, round $round: Weston did not start (log: $out/weston.log)"
    end_weston
    return
  fi
  app_log="$out/app.log"
  ready="$out/ready"
  case "$name" in
    *"main window") "$build/quarvel" >"$app_log" 2>&1 & ;;
    *)
      local shown="main and explanation window"
      [[ "$name" == *run* ]] && shown="full-screen run"
      (cd "$root/tests" && QUARVEL_SCREEN_HARNESS=1 QUARVEL_SHOWN="$shown" QUARVEL_READY_FILE="$ready" \
        QUARVEL_CHILD_CONFIG="$XDG_CONFIG_HOME" exec "$build/tests/test_app" --gtest_also_run_disabled_tests \
        --gtest_filter=DisplayGoneTest.DISABLED_RunsUntilTheDisplayGoes) >"$app_log" 2>&1 &
      ;;
  esac
  app=$!
  if [[ "$name" == *"main window" ]]; then sleep 2; else wait_until 10 test -e "$ready" || true; fi
  kill -0 "$app" 2>/dev/null || fail "$name, round $round: ended before the compositor went (log: $app_log)"
  end_weston
  app_wait
  count "$name" "$app_status"
  rm -rf "$wayland_dir"
  wayland_dir=""
}

if ! command -v weston >/dev/null; then
  echo "skip Wayland: Weston is not installed (apt-get install weston qt6-wayland)"
elif [ ! -e "$(dpkg -L qt6-wayland 2>/dev/null | grep -m1 'libqwayland-generic.so' || true)" ]; then
  echo "skip Wayland: Qt's Wayland platform (qt6-wayland) is not installed"
else
  for round in $(seq "$rounds"); do
    wayland_round "Wayland, main window" "$round"
    wayland_round "Wayland, explanation window" "$round"
    wayland_round "Wayland, full-screen run" "$round"
  done
fi

echo
for name in "${cases[@]}"; do
  printf '%-40s %d of %d rounds ended with status 1\n' "$name" "${passed[$name]}" "${tried[$name]}"
done
echo "$failures checks failed"
[ "$failures" -eq 0 ]
