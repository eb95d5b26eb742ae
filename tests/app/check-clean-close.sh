#!/usr/bin/env bash
# Starts the window on a display of its own, lets it show, asks it to close as a window manager's
# close button does, and expects status 0: in the sanitizer build that means no leak of ours at
# exit (the libraries' own are in scripts/lsan.supp).
#   check-clean-close.sh PROGRAM CLOSE_WINDOW
set -uo pipefail
program="$1"
close_window="$2"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
  echo "Xvfb and xdotool are needed (scripts/setup.sh installs them)"
  exit 1
}
# Xvfb picks a free display and writes its number to the pipe.
work=$(mktemp -d)
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
read -r -t 30 number <"$work/display" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$number"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
"$program" &
app=$!
window=$(timeout 60 xdotool search --sync --pid "$app" 2>/dev/null | head -n 1)
[ -n "$window" ] || { echo "no window appeared"; kill "$app"; exit 1; }
sleep 1
# The top-level window is the one with a title.
for w in $(xdotool search --pid "$app"); do
  [ -n "$(xdotool getwindowname "$w" 2>/dev/null)" ] && window=$w
done
"$close_window" "$window"
for _ in $(seq 60); do kill -0 "$app" 2>/dev/null || break; sleep 0.5; done
if kill -0 "$app" 2>/dev/null; then
  echo "still running after the close"
  kill -9 "$app"
  exit 1
fi
wait "$app"
status=$?
[ "$status" -eq 0 ] || echo "exit status $status after a clean close"
exit "$status"
