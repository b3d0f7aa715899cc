#!/bin/sh
# Runs the xcb-labelled tests on the X display that xvfb-run opened, under openbox, so that window
# frames, placement and activation are those a user gets. Run from the build directory.
[ -n "$DISPLAY" ] || { echo "run-xcb-tests: no X display (run me under xvfb-run)" >&2; exit 1; }
openbox >/dev/null 2>&1 &
wm=$!
# The window manager takes a moment to manage the screen; the tests read frames it draws.
sleep 2
QT_QPA_PLATFORM=xcb ctest -L xcb --output-on-failure --timeout 600
rc=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $rc
