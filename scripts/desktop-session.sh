#!/usr/bin/env bash
# Runs a command on a virtual X desktop with a real window manager (Xvfb and openbox), as the screen tests that
# depend on window frames, placement, mouse focus and the X selection need. Both are started here and ended
# when the command ends, however it ends.
#   scripts/desktop-session.sh ctest --test-dir build -L desktop
set -euo pipefail

if [ $# -eq 0 ]; then
    echo "usage: $0 command [arguments...]" >&2
    exit 2
fi
for tool in Xvfb openbox xdpyinfo xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "desktop-session: $tool is missing; run scripts/install-deps.sh as root" >&2
        exit 1
    fi
done

session=$(mktemp -d /tmp/vorlanx-desktop.XXXXXX)
xvfb_pid=
wm_pid=
end_session() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$session"
}
trap end_session EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display number itself and writes it to the given file descriptor once it listens.
exec {display_fd}>"$session/display"
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$session/xvfb.log" 2>&1 &
xvfb_pid=$!
exec {display_fd}>&-
for _ in $(seq 100); do
    [ -s "$session/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -s "$session/display" ]; then
    echo "desktop-session: Xvfb did not start:" >&2
    cat "$session/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$session/display")"
unset WAYLAND_DISPLAY

openbox --sm-disable >"$session/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is ready once it names itself on the root window.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "desktop-session: openbox did not start on $DISPLAY:" >&2
    cat "$session/openbox.log" >&2
    exit 1
fi

echo "desktop-session: X display $DISPLAY with openbox"
status=0
"$@" || status=$?
exit "$status"
