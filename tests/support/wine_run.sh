#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of the project's own, never
# the user's ~/.wine: made afresh, with Mono and Gecko left out so that Wine
# downloads nothing, without Wine's menu builder, so that a Start-menu entry
# made there stays in the prefix instead of reaching the desktop's own menus
# under ~/.local, and without a display, which console programs do not
# need; with VYCHISLON_WINE_GUI=1 on the DISPLAY it is given, which must be
# a private X server of the caller's own (tests/support/run_on_display.py);
# VYCHISLON_WINE_DPI sets the screen's pixels per inch of a prefix made here.
# CTest's emulator for the cross-built programs.
#   wine_run.sh PROGRAM [ARGUMENT...]
#       runs PROGRAM in the prefix that VYCHISLON_WINEPREFIX names (made by
#       --start for a whole test run), or else in a temporary prefix of its
#       own, made before and removed after; exits with PROGRAM's exit code
#   wine_run.sh --start DIR   makes and boots the prefix DIR, replacing a stale one
#   wine_run.sh --stop DIR    ends the Wine processes of DIR alone and removes it
set -euo pipefail

export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine's diagnostics (and Debian's hint about the missing 32-bit Wine) would
# mix with the program's own standard error.
export WINEDEBUG=${WINEDEBUG:--all}
if [ "${VYCHISLON_WINE_GUI:-}" != 1 ]; then
    export DISPLAY=''
fi
export WAYLAND_DISPLAY=''

# Debian's Wine makes a fresh directory for its server's socket under TMPDIR
# each time a server starts, and leaves it behind: inside the prefix, it goes
# with the prefix.
in_prefix() {  # prefix command...
    WINEPREFIX=$1 TMPDIR=$1/tmp "${@:2}"
}

# Marks a prefix as made here: no other directory is ever removed.
made_here=.made-by-wine_run

stop() {  # prefix
    [ -e "$1/$made_here" ] || return 0
    # Only this prefix's server and programs; it fails when none is running.
    if in_prefix "$1" wineserver -k 2>/dev/null; then
        in_prefix "$1" wineserver -w
    fi
    rm -rf "$1"
}

# The registry reaches system.reg only when the server ends; the Windows
# directory is there as soon as wineboot is done.
booted() {  # prefix
    [ -f "$1/drive_c/windows/system32/kernel32.dll" ]
}

start() {  # prefix
    # What a run that was cut short left behind.
    stop "$1"
    mkdir -p "$1/tmp"
    touch "$1/$made_here"
    # The server and Wine's own services outlive a program. Started from a
    # program's run, they would keep its standard streams open, and whoever
    # waits for those to close (CTest, a pipe) would wait until the last run
    # of the prefix has ended; started here, they hold no caller's stream. The
    # server stays for the runs to come, and ends by itself a minute after the
    # last one should nothing stop it.
    in_prefix "$1" wineserver --persistent=60 </dev/null >/dev/null 2>&1
    if ! in_prefix "$1" wine wineboot --init </dev/null >"$1/tmp/wineboot.log" 2>&1 || ! booted "$1"; then
        echo "wine_run.sh: could not make the Wine prefix $1:" >&2
        cat "$1/tmp/wineboot.log" >&2
        stop "$1"
        return 1
    fi
    # A private X server has no window manager: Wine then draws the frames
    # itself, as Windows does, instead of waiting for a manager that never
    # answers each time a window is hidden.
    if [ "${VYCHISLON_WINE_GUI:-}" = 1 ]; then
        in_prefix "$1" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
    fi
    # The screen's pixels per inch, when asked for.
    if [ -n "${VYCHISLON_WINE_DPI:-}" ]; then
        in_prefix "$1" wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$VYCHISLON_WINE_DPI" /f \
            </dev/null >/dev/null 2>&1
    fi
}

case "${1:-}" in
    '') echo "usage: $0 PROGRAM [ARGUMENT...] | --start DIR | --stop DIR" >&2; exit 2 ;;
    --start) start "$2"; exit ;;
    --stop) stop "$2"; exit ;;
esac

if [ -n "${VYCHISLON_WINEPREFIX:-}" ]; then
    if ! booted "$VYCHISLON_WINEPREFIX"; then
        echo "wine_run.sh: $VYCHISLON_WINEPREFIX is no prefix made by --start" >&2
        exit 2
    fi
    in_prefix "$VYCHISLON_WINEPREFIX" exec wine "$@"
fi

prefix=$(mktemp -d "${TMPDIR:-/tmp}/wine-run.XXXXXX")
trap 'stop "$prefix"' EXIT
trap 'exit 129' HUP INT TERM
start "$prefix"
# Waited for in the background, so that a signal ends the run at once and the
# prefix goes with it; standard input is passed on explicitly, since a
# background command would otherwise read /dev/null.
in_prefix "$prefix" wine "$@" <&0 &
status=0
wait $! || status=$?
exit "$status"
