#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of the project's own, never
# the user's ~/.wine: with Mono and Gecko left out so that Wine downloads
# nothing, without Wine's menu builder, so that a Start-menu entry made there
# stays in the prefix instead of reaching the desktop's own menus under
# ~/.local, and without a display, which console programs do not need; with
# VYCHISLON_WINE_GUI=1 on the DISPLAY it is given, which must be a private X
# server of the caller's own (tests/support/run_on_display.py);
# VYCHISLON_WINE_DPI sets the screen's pixels per inch of a prefix made here;
# VYCHISLON_WINE_SHELL=1 (with VYCHISLON_WINE_GUI=1) puts its programs on
# Wine's virtual desktop with the shell's taskbar.
# CTest's emulator for the cross-built programs.
#   wine_run.sh PROGRAM [ARGUMENT...]
#       runs PROGRAM in the prefix that VYCHISLON_WINEPREFIX names (made by
#       --start), or else in a temporary prefix of its own, made before and
#       removed after; exits with PROGRAM's exit code
#   wine_run.sh --boot DIR    boots the prefix DIR for --start to copy, replacing a stale one
#   wine_run.sh --start DIR   makes DIR a prefix ready for programs, replacing a stale one: a copy
#                             of VYCHISLON_WINE_TEMPLATE (booted by --boot) when that is set, else
#                             booted here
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
# A Windows program knows no file size limit (ulimit -f), nor the signal that
# a write past it sends, whose default action would end Wine silently:
# ignored, and so ignored in Wine too, it leaves the write to fail as a write.
trap '' XFSZ
# The private screen's size (tests/support/private_display.py).
shell_desktop_size=1024x768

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

# The server and Wine's own services outlive a program. Started from a
# program's run, they would keep its standard streams open, and whoever waits
# for those to close (CTest, a pipe) would wait until the last run of the
# prefix has ended; started here, they hold no caller's stream. The server
# stays for the runs to come, and ends by itself a minute after the last one
# should nothing stop it.
start_server() {  # prefix
    mkdir -p "$1/tmp"
    in_prefix "$1" wineserver --persistent=60 </dev/null >/dev/null 2>&1
}

# The registry reaches system.reg only when the server ends; the Windows
# directory is there as soon as wineboot is done.
booted() {  # prefix
    [ -f "$1/drive_c/windows/system32/kernel32.dll" ]
}

# A prefix whose server has just started answers once Wine's services are up:
# until then even reg, or the start that runs a program by its file, can fail
# ("ShellExecuteEx failed: Internal error") on a slow or cold machine.
answers_within=60  # seconds
answers() {  # prefix
    local deadline=$((SECONDS + answers_within))
    until in_prefix "$1" timeout 30 wine reg query 'HKCU\Control Panel\Desktop' </dev/null >/dev/null 2>&1 &&
        in_prefix "$1" timeout 30 wine start /wait /b reg query 'HKCU\Control Panel\Desktop' \
            </dev/null >/dev/null 2>&1; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "wine_run.sh: the Wine prefix $1 does not answer within $answers_within s" >&2
            return 1
        fi
        sleep 0.5
    done
}

# One boot of a fresh prefix, its server then ended, so that the registry is
# on disk and the prefix can be copied.
boot_once() {  # prefix
    start_server "$1" || return
    in_prefix "$1" timeout 180 wine wineboot --init </dev/null || return
    booted "$1" || { echo "no kernel32.dll in the prefix after wineboot"; return 1; }
    answers "$1" 2>&1 || return
    in_prefix "$1" wineserver -k && in_prefix "$1" wineserver -w || return
    # The ended server's socket directory, which a copy must not inherit.
    rm -rf "$1/tmp" "$1/wineserver"
}

# Booting can fail on a cold or busy machine ("could not load kernel32.dll,
# status c0000135"): it is tried a few times, and Wine's own messages of
# every try are shown when none succeeds.
boot_tries=3
boot() {  # prefix
    local log try
    log=$(mktemp)
    for try in $(seq "$boot_tries"); do
        # What a run that was cut short, or the try before, left behind.
        stop "$1"
        mkdir -p "$1"
        touch "$1/$made_here"
        echo "== try $try of $boot_tries" >>"$log"
        # Wine's errors belong in the log; its fixme lines only bury them.
        if WINEDEBUG=fixme-all boot_once "$1" >>"$log" 2>&1; then
            rm -f "$log"
            return 0
        fi
        echo "wine_run.sh: booting the Wine prefix $1 failed (try $try of $boot_tries)" >&2
    done
    echo "wine_run.sh: could not boot the Wine prefix $1; what Wine said:" >&2
    cat "$log" >&2
    rm -f "$log"
    stop "$1"
    return 1
}

# A copy of a booted prefix, made in a moment: Wine's programs and libraries,
# nearly all of the prefix's 700 MB, are hard links to the template's, as Wine
# writes them only when it updates a prefix to another Wine; everything else,
# the registry, the .ini files and whatever Wine rewrites in place, is a copy
# of the prefix's own. Across file systems it is a full copy.
shared='.*\.(dll|exe|drv|sys|ocx|cpl|acm|tlb|nls|msstyles)'
copy() {  # template prefix
    if ! [ -e "$1/$made_here" ] || ! booted "$1"; then
        echo "wine_run.sh: $1 is no prefix booted by --boot" >&2
        return 1
    fi
    stop "$2"
    mkdir -p "$2"
    if cp -a --link "$1/." "$2" 2>/dev/null; then
        find "$2" -regextype posix-extended -type f ! -regex "$shared" -exec sh -c \
            'for file; do cp -p "$file" "$file.own" && mv -f "$file.own" "$file"; done' sh {} +
    else
        rm -rf "$2"
        mkdir -p "$2"
        cp -a "$1/." "$2"
    fi
}

start() {  # prefix
    if [ -n "${VYCHISLON_WINE_TEMPLATE:-}" ]; then
        copy "$VYCHISLON_WINE_TEMPLATE" "$1"
    else
        boot "$1"
    fi
    start_server "$1"
    answers "$1"
    # The screen's pixels per inch, when asked for.
    if [ -n "${VYCHISLON_WINE_DPI:-}" ]; then
        in_prefix "$1" wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$VYCHISLON_WINE_DPI" /f \
            </dev/null >/dev/null
    fi
    if [ "${VYCHISLON_WINE_GUI:-}" = 1 ]; then
        # A private X server has no window manager: Wine then draws the
        # frames itself, as Windows does, instead of waiting for a manager
        # that never answers each time a window is hidden.
        in_prefix "$1" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null
        # With VYCHISLON_WINE_SHELL=1 every program of the prefix runs on
        # Wine's virtual desktop "shell", as large as the private screen,
        # with its shell: the taskbar along its bottom edge.
        if [ "${VYCHISLON_WINE_SHELL:-}" = 1 ]; then
            in_prefix "$1" wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d shell /f </dev/null >/dev/null
            in_prefix "$1" wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v shell /d "$shell_desktop_size" /f \
                </dev/null >/dev/null
            in_prefix "$1" wine reg add 'HKCU\Software\Wine\Explorer\Desktops\shell' /v EnableShell /t REG_DWORD \
                /d 1 /f </dev/null >/dev/null
        fi
        # The session's desktop (explorer.exe /desktop) starts with the first
        # program that makes a window and keeps that program's standard
        # streams open, so whoever reads them would wait for the desktop to
        # end: it is started here, by rundll32, which makes a hidden window
        # before it calls the entry named, here one that only reads the
        # desktop window's handle.
        in_prefix "$1" wine rundll32 user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1
    fi
}

case "${1:-}" in
    '') echo "usage: $0 PROGRAM [ARGUMENT...] | --boot DIR | --start DIR | --stop DIR" >&2; exit 2 ;;
    --boot) boot "$2"; exit ;;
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
# mktemp made the directory, not this script: it is marked before anything
# can fail, so that the trap removes it.
touch "$prefix/$made_here"
start "$prefix"
# Waited for in the background, so that a signal ends the run at once and the
# prefix goes with it; standard input is passed on explicitly, since a
# background command would otherwise read /dev/null.
in_prefix "$prefix" wine "$@" <&0 &
status=0
wait $! || status=$?
exit "$status"
