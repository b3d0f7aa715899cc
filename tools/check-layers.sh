#!/bin/sh
# Fails, naming file and line, when an include runs against the layers. From the bottom up:
#   engine/                              standard C++ only
#   app/logic/ panels/logic/ exchange/logic/   plain logic behind the windows, no Qt
#   controls/                            dialog bases and drawn controls
#   app/ panels/ exchange/               windows and panes (a pane never includes the main window)
# A layer includes its own and the ones below it; a lower layer that must reach up takes an interface.
cd "$(dirname "$0")/.." || exit 1
logic='app/logic/|panels/logic/|exchange/logic/'
status=0

# check DIRS ALLOWED_PATTERN QT_ALLOWED(yes/no) WHAT
check() {
  dirs=$1 allowed=$2 qt=$3 what=$4
  for f in $(find $dirs -maxdepth 1 -name '*.cpp' -o -maxdepth 1 -name '*.h' | sort); do
    bad=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$f" | grep -vE "\"($allowed)")
    if [ "$qt" = no ]; then
      bad="$bad$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$f")"
    fi
    if [ -n "$bad" ]; then
      echo "$bad" | sed "s|^|$f:|;s|\$|   ($what)|"
      status=1
    fi
  done
}

check "engine engine/techniques" "engine/|generated/" no "the engine includes only the engine"
check "app/logic panels/logic exchange/logic" "engine/|generated/|$logic" no "logic includes the engine and logic, no Qt"
check "controls" "engine/|generated/|$logic|controls/" yes "controls include no window or pane"
check "panels" "engine/|generated/|$logic|controls/|panels/|app/[A-Za-z]+Dlg\.h|exchange/" yes "a pane includes no main window"
# The main window is a window like the others, but no pane may hold it.
for f in panels/*.cpp panels/*.h; do
  grep -nE '#[[:space:]]*include[[:space:]]*"app/(TavruneDlg|TavruneView)\.h"' "$f" | sed "s|^|$f:|;s|\$|   (a pane holds its owner by an interface)|" | grep . && status=1
done

[ "$status" -eq 0 ] && echo "check-layers: no include runs against the layers"
exit $status
