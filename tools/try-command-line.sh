#!/usr/bin/env bash
# Starts the program with Qt's own command-line options and with stray arguments, on a private
# Xvfb display under a real window manager (openbox), and checks that none of them changes
# anything a user could see or the program could store. The program hands Qt none of its
# command line, so every such start must equal a plain one:
#
# - the main window's title is "Quarvel" (WM_NAME and _NET_WM_NAME), whatever -qwindowtitle says;
# - the main window stands at the same place with the same size, and its content (the whole
#   client window: menu bar, toolbar, pages) is pixel for pixel that of the plain start, with
#   -reverse, -style, -stylesheet (a style sheet that paints everything red), -session, a plain
#   word and a file name;
# - `-platform offscreen` still shows the main window on the X display, both with
#   QT_QPA_PLATFORM=xcb and with QT_QPA_PLATFORM unset: the environment chooses the platform;
# - the program writes nothing to stderr but Qt's notes, quits with status 0 by ctrl+q, and the
#   preferences folder holds after each start exactly what it held after the plain start;
# - the main window's WM_CLASS is "quarvel", "Quarvel" whatever the first word of the command line
#   (`exec -a ""`, `exec -a /opt/other/renamed`, 128 KiB long) and with no command line at all.
#
#   tools/try-command-line.sh [build folder] [output folder]
#
# The grabbed windows (plain.png and one per start) and screenshots of the screen go to the
# output folder; where the content differs, a picture of the difference (*-diff.png) too.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$root/build/command-line}"
source "$root/tools/xvfb-lib.sh"

# A Qt left to choose its platform must find no Wayland session, only the private X display.
unset WAYLAND_DISPLAY XDG_SESSION_TYPE

# ---------------------------------------------------------------- readings

# Place and size of the main window's content, as the window manager gave them.
geometry_of_main() { xwininfo -id "$main" | awk '/Absolute upper-left|Width:|Height:/ {printf "%s ", $NF}'; }
net_wm_name() { xprop -id "$main" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"$/\1/p'; }

# The main window, whatever its title: the visible window of the program's process
# (_NET_WM_PID). A start that shows another title is then still looked at, not given up on.
# Waits about ten seconds; false when none shows on the X display.
wait_main() {
  main=""
  for _ in $(seq 100); do
    main="$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -1 || true)"
    [ -n "$main" ] && return 0
    kill -0 "$app" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# grab NAME: the whole client window (without the window manager's frame) into NAME.png, once
# the pointer is away and the window has settled.
grab() {
  park_mouse
  sleep 1
  import -window "$main" "$out/$1.png"
}
# The number of pixels in which two grabs differ; never 0 where their sizes differ (a count of
# the overlap or ImageMagick's complaint).
differing_pixels() { compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1 || true; }

# What is stored: every file of the preferences folder with its checksum.
stored() { (cd "$XDG_CONFIG_HOME" && find . -type f -print0 | sort -z | xargs -0r md5sum); }

# Ends a start that shows no window: there is nothing to send ctrl+q to.
app_kill() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
}

# ---------------------------------------------------------------- a plain start

# xvfb_start makes a fresh preferences folder: the plain start is a first start.
xvfb_start "$out"
wm_start openbox --sm-disable
rm -f "$out"/stored-* "$out"/red.qss

app_start
plain_geometry="$(geometry_of_main)"
check_equal "plain start: the title (_NET_WM_NAME)" "$(net_wm_name)" Quarvel
grab plain
shot plain-screen
# A window that changes by itself would make every comparison below meaningless.
grab plain-again
check_equal "plain start: the window is steady (pixels differing between two grabs)" "$(differing_pixels plain plain-again)" 0
xdotool windowactivate --sync "$main"
app_quit_key
check "plain start: nothing written to stderr but Qt's notes" test -z "$(grep -v '^QStandardPaths' "$app_log" || true)"
stored >"$out/stored-plain"
check "plain start: the preferences file written" test -s "$(prefs_file)"

# ---------------------------------------------------------------- starts with arguments

# try_start NAME WHAT ARGS...: starts the program with ARGS and compares it with the plain start.
try_start() {
  local name="$1" what="$2" diff
  shift 2
  echo "start $((app_runs + 1)): quarvel $*"
  app_launch "$@"
  if ! wait_main; then
    fail "$what: the main window shows on the X display (log: $app_log)"
    app_kill
  else
    main_place
    check_equal "$what: the title (WM_NAME)" "$(xdotool getwindowname "$main")" Quarvel
    check_equal "$what: the title (_NET_WM_NAME)" "$(net_wm_name)" Quarvel
    check_equal "$what: the main window's place and size" "$(geometry_of_main)" "$plain_geometry"
    grab "$name"
    shot "$name-screen"
    diff="$(differing_pixels "$name" plain)"
    check_equal "$what: pixels differing from the plain start" "$diff" 0
    [ "$diff" = 0 ] || compare "$out/$name.png" "$out/plain.png" "$out/$name-diff.png" 2>/dev/null || true
    xdotool windowactivate --sync "$main"
    app_quit_key
    check "$what: nothing written to stderr but Qt's notes" test -z "$(grep -v '^QStandardPaths' "$app_log" || true)"
  fi
  stored >"$out/stored-$name"
  check "$what: the preferences folder holds what the plain start left" cmp -s "$out/stored-$name" "$out/stored-plain"
}

try_start reverse "-reverse -qwindowtitle Hello -style Windows" -reverse -qwindowtitle Hello -style Windows
# A style sheet that Qt would apply to every widget of the application.
printf '* { background: red; color: red; border: 2px solid red; }\n' >"$out/red.qss"
try_start stylesheet "-stylesheet (everything red)" -stylesheet "$out/red.qss"
try_start stylesheet-joined "-stylesheet=FILE" "-stylesheet=$out/red.qss"
try_start session "-session abc" -session abc
try_start word "a plain word" hello
try_start file "a file name" "$out/plain.png"

# The platform comes from the environment, never from the command line: with QT_QPA_PLATFORM=xcb
# as xvfb_start exports it, and with nothing set, where Qt takes its default (xcb on this display).
try_start offscreen-xcb "-platform offscreen, QT_QPA_PLATFORM=xcb" -platform offscreen
unset QT_QPA_PLATFORM
try_start offscreen-unset "-platform offscreen, QT_QPA_PLATFORM unset" -platform offscreen
export QT_QPA_PLATFORM=xcb

# ---------------------------------------------------------------- the first word

# Qt names the windows after the first word of the command line it gets (on X11 the instance part
# of WM_CLASS, by which the desktop matches a window to the desktop entry, its icon and group).
# The program gives Qt its own name, whatever the first word was, and with no command line at all.
wm_class() { xprop -id "$main" WM_CLASS | sed 's/^WM_CLASS(STRING) = //'; }

# first_word WHAT COMMAND...: the program started by COMMAND, which execs it (the window's
# process is the one started), and the main window's WM_CLASS.
first_word() {
  local what="$1"
  shift
  app_runs=$((app_runs + 1))
  app_log="$(printf '%s/app-%d.log' "$out" "$app_runs")"
  echo "start $app_runs: $what"
  "$@" >"$app_log" 2>&1 &
  app=$!
  if wait_main; then
    check_equal "$what: WM_CLASS" "$(wm_class)" '"quarvel", "Quarvel"'
    xdotool windowactivate --sync "$main"
    app_quit_key
  else
    fail "$what: the main window shows on the X display (log: $app_log)"
    app_kill
  fi
}

# execve with an empty argument list; Python's own os.execve refuses one.
no_command_line() {
  exec python3 -c '
import ctypes, os, sys
libc = ctypes.CDLL(None, use_errno=True)
env = [f"{k}={v}".encode() for k, v in os.environ.items()]
libc.execve(sys.argv[1].encode(), (ctypes.c_char_p * 1)(None), (ctypes.c_char_p * (len(env) + 1))(*env, None))
sys.exit("execve: " + os.strerror(ctypes.get_errno()))' "$build/quarvel"
}

first_word "exec -a \"\"" bash -c 'exec -a "" "$0"' "$build/quarvel"
first_word "exec -a /opt/other/renamed" bash -c 'exec -a /opt/other/renamed "$0"' "$build/quarvel"
first_word "a first word of 128 KiB" bash -c 'exec -a "$(head -c 131071 /dev/zero | tr "\0" q)" "$0"' "$build/quarvel"
first_word "no command line (execve with an empty argument list)" no_command_line

xvfb_finish
