#!/bin/sh
# Installs the build into a temporary DESTDIR as `make install` does, checks what was put in place
# (program, desktop entry, AppStream metadata, icons, man page) with the desktop's own validators,
# runs the installed program's command line once, then uninstalls and checks that nothing is left.
# Usage: tools/check-install.sh BUILD_DIR
set -u
build=$(cd "${1:?usage: check-install.sh BUILD_DIR}" && pwd) || exit 1
id=com.harlox.tavrune
prefix=/usr
dest=$(mktemp -d "${TMPDIR:-/tmp}/tavrune-install-XXXXXX") || exit 1
# The build folder's install list belongs to the user's own `make install`: it is put back at the end.
manifest=$build/install_manifest.txt
[ -f "$manifest" ] && cp "$manifest" "$dest.manifest"
trap 'rm -rf "$dest"; if [ -f "$dest.manifest" ]; then mv "$dest.manifest" "$manifest"; fi' EXIT
failures=0
fail() {
  echo "check-install: $*" >&2
  failures=$((failures + 1))
}

DESTDIR=$dest cmake --install "$build" --prefix "$prefix" >/dev/null || { fail "cmake --install failed"; exit 1; }
root=$dest$prefix
for f in bin/tavrune share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/man/man6/tavrune.6; do
  [ -s "$root/$f" ] || fail "$prefix/$f was not installed"
done
[ -x "$root/bin/tavrune" ] || fail "$prefix/bin/tavrune is not executable"

desktop-file-validate "$root/share/applications/$id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" || fail "the AppStream metadata is not valid"

# A PNG names its width and height in bytes 16 to 23; each icon must be as large as its folder says.
for size in 48 128 256; do
  png=$root/share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ ! -s "$png" ]; then
    fail "the ${size} px icon was not installed"
    continue
  fi
  set -- $(od -An -tu1 -j16 -N8 "$png")
  width=$(($1 * 16777216 + $2 * 65536 + $3 * 256 + $4))
  height=$(($5 * 16777216 + $6 * 65536 + $7 * 256 + $8))
  [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] || fail "the ${size} px icon is ${width}x${height}"
done
grep -q '<svg ' "$root/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"

# The man page: no roff warning, and every option of the help text in it.
warnings=$(groff -man -ww -z -K utf8 "$root/share/man/man6/tavrune.6" 2>&1)
[ -z "$warnings" ] || fail "the man page gives roff warnings: $warnings"
for option in /NUMBER /LEVEL /OUTPUT_FILE /ERASE_FILE /WORDOKU_USER /FORMAT; do
  grep -q -- "$option" "$root/share/man/man6/tavrune.6" || fail "the man page does not name $option"
done

# The installed program's command line, without a display, twice: /ERASE_FILE lets the second run
# write over the file of the first.
run=$dest/run
mkdir -p "$run/home" "$run/config"
for pass in 1 2; do
  env -u DISPLAY -u WAYLAND_DISPLAY TAVRUNE_HOME="$run/home" XDG_CONFIG_HOME="$run/config" XDG_RUNTIME_DIR="$run" \
    "$root/bin/tavrune" /NUMBER 2 /OUTPUT_FILE "$run/boards.txt" /ERASE_FILE >"$run/out.txt" 2>&1 ||
    { fail "the installed program's command line failed (run $pass):"; cat "$run/out.txt" >&2; }
done
[ "$(grep -c '^Sudoku;9;' "$run/boards.txt" 2>/dev/null)" = 2 ] || fail "the installed program did not write 2 boards"

DESTDIR=$dest sh "$(dirname "$0")/uninstall.sh" "$build" >/dev/null || fail "uninstall failed"
left=$(find "$dest$prefix" -type f)
[ -z "$left" ] || fail "uninstall left: $left"

if [ "$failures" -eq 0 ]; then
  echo "check-install: program, desktop entry, metadata, icons and man page install, validate, run and uninstall"
fi
[ "$failures" -eq 0 ]
