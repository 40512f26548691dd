#!/usr/bin/env bash
# Takes docs/screenshot.png: the calculator at 96 dpi under Xvfb after one
# logged division. Needs Xvfb, xdotool and ImageMagick (not part of the set-up).
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/src/app/vychislon}")
work=$(mktemp -d)
exec 3>"$work/display"
# A display of its own, whichever number is free.
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill $server; rm -rf "$work"' EXIT
until [ -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
"$program" >/dev/null 2>&1 &
window=$(xdotool search --sync --name 'Вычислон' | head -n 1)
menu=19  # the menu bar's height at 96 dpi; controls stand below it
click() { xdotool mousemove --window "$window" "$1" $(($2 + menu)) click 1; sleep 0.2; }
click 60 34; xdotool type 1
click 60 58; xdotool type 3
click 150 80    # Разделить
click 22 216    # Вести лог
click 40 84     # Посчитать
click 40 84
sleep 0.5
# The window alone: without a window manager it has no frame.
import -window "$window" +repage -strip docs/screenshot.png
kill %2
