#!/bin/sh
# Installs the Debian packages that the build needs and that are missing.
# As root it runs apt-get itself; otherwise it prints the exact command to run and stops.
missing=""
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq --no-install-recommends $missing
  exit $?
fi
echo "These packages are missing:$missing"
echo "Install them with:"
echo "  sudo apt-get install$missing"
exit 1
