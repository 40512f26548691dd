#!/usr/bin/env bash
# Takes docs/screenshots/scale-S-THEME.png: both windows under openbox at the
# scale factors 1, 1.5 and 2, with the light default palette and with a dark
# system palette (qt6ct's "darker" scheme), under Russian settings, driven by
# the keyboard alone. Needs Xvfb, openbox, xdotool, qt6ct and ImageMagick
# (not part of the set-up).
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/src/app/vychislon}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/qt6ct" "$work/runtime" docs/screenshots
chmod 700 "$work/runtime"
cat >"$work/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF

shoot() {  # scale theme
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp >/dev/null 2>&1 &
    local server=$!
    until [ -s "$work/display" ]; do sleep 0.1; done
    export DISPLAY=:$(cat "$work/display")
    openbox >/dev/null 2>&1 &
    local manager=$!
    sleep 0.5
    local theme=()
    [ "$2" = dark ] && theme=(XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORMTHEME=qt6ct)
    env "${theme[@]}" XDG_RUNTIME_DIR="$work/runtime" QT_SCALE_FACTOR="$1" LC_ALL=ru_RU.UTF-8 \
        dbus-run-session -- "$program" >/dev/null 2>&1 &
    local calculator=$!
    xdotool search --sync --classname vychislon >/dev/null
    sleep 1
    xdotool type 1; xdotool key Tab; xdotool type 3
    xdotool key Tab Tab Down Down Down   # Разделить
    xdotool key shift+Tab Return         # Посчитать
    xdotool key F10 Right Return Return  # Помощь, О программе
    sleep 1
    import -window root -trim +repage -strip "docs/screenshots/scale-$1-$2.png"
    # Its children, the program and its session bus: killing
    # dbus-run-session itself would leave the bus running.
    pkill -TERM -P "$calculator" || true
    kill "$manager" "$server"
    wait 2>/dev/null || true
    : >"$work/display"
}

for scale in 1 1.5 2; do
    for theme in light dark; do shoot "$scale" "$theme"; done
done
