#!/bin/sh
# Removes what the last `make install` of the build folder put in place, as CMake listed it in
# install_manifest.txt; folders are left, since others may share them. The list names the files
# without the DESTDIR of the install, so an install into a DESTDIR is removed with the same DESTDIR.
# Usage: [DESTDIR=...] tools/uninstall.sh BUILD_DIR
build=${1:?usage: uninstall.sh BUILD_DIR}
manifest=$build/install_manifest.txt
if [ ! -f "$manifest" ]; then
  echo "uninstall: $manifest is missing: nothing was installed from $build (make install writes it)" >&2
  exit 1
fi
status=0
while IFS= read -r file || [ -n "$file" ]; do
  [ -n "$file" ] || continue
  file=${DESTDIR:-}$file
  if [ -e "$file" ] || [ -L "$file" ]; then
    rm -f "$file" && echo "removed $file" || { echo "uninstall: cannot remove $file" >&2; status=1; }
  fi
done <"$manifest"
[ "$status" -eq 0 ] && rm -f "$manifest"
exit $status
