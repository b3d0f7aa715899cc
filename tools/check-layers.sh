#!/bin/sh
# Fails, naming file and line, when an include runs against the layers. From the bottom up:
#   engine/                              standard C++ only
#   app/logic/ panels/logic/ exchange/logic/   plain logic behind the windows, no Qt
#   controls/                            dialog bases, drawn controls and what several windows share
#   panels/ exchange/ app/               windows and panes; panels/ and exchange/ stand side by side and
#                                        include no other window folder; app/ (the main window) holds them
# A layer includes its own and the ones below it; a lower layer that must reach up takes an interface.
# An include is checked whether it is written with quotes or with angle brackets.
cd "$(dirname "$0")/.." || exit 1
logic='app/logic/|panels/logic/|exchange/logic/'
below_windows="engine/|generated/|$logic|controls/"
status=0

# check DIRS ALLOWED_PATTERN QT_ALLOWED(yes/no) WHAT
check() {
  dirs=$1 allowed=$2 qt=$3 what=$4
  for f in $(find $dirs -maxdepth 1 \( -name '*.cpp' -o -name '*.h' \) | sort); do
    # Quoted includes, and bracketed ones that name a folder of the project.
    bad=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*("|<(engine|generated|app|controls|panels|exchange)/)' "$f" |
      grep -vE "include[[:space:]]*[\"<]($allowed)")
    if [ "$qt" = no ]; then
      qtbad=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$f")
      bad=$(printf '%s\n%s' "$bad" "$qtbad" | grep .)
    fi
    if [ -n "$bad" ]; then
      echo "$bad" | sed "s|^|$f:|;s|\$|   ($what)|"
      status=1
    fi
  done
}

check "engine engine/techniques" "engine/|generated/" no "the engine includes only the engine"
check "app/logic panels/logic exchange/logic" "engine/|generated/|$logic" no "logic includes the engine and logic, no Qt"
check "controls" "$below_windows" yes "controls include no window or pane"
check "panels" "$below_windows|panels/" yes "a pane includes no other window folder"
check "exchange" "$below_windows|exchange/" yes "an exchange window includes no other window folder"

[ "$status" -eq 0 ] && echo "check-layers: no include runs against the layers"
exit $status
