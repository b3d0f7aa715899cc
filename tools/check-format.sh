#!/bin/sh
# Fails, naming the files, when a C++ file of the tree is not formatted with the project's .clang-format.
# Run from anywhere; `clang-format -i FILE` mends a file it names. The files are those that git
# tracks, so it needs a git checkout: outside one it says so and fails rather than check nothing.
cd "$(dirname "$0")/.." || exit 1
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed" >&2; exit 1; }
command -v git >/dev/null || { echo "check-format: git is not installed; it lists the files to check" >&2; exit 1; }
if ! files=$(git ls-files '*.cpp' '*.h' 2>/dev/null) ||
  [ "$(git rev-parse --show-toplevel 2>/dev/null)" != "$(pwd -P)" ]; then
  echo "check-format: $(pwd -P) is not a git checkout of the project, so no file list to check;" \
    "run it in a clone" >&2
  exit 1
fi
if [ -z "$files" ]; then
  echo "check-format: git lists no C++ file in $(pwd -P); nothing was checked" >&2
  exit 1
fi
bad=0
for f in $files; do
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "not formatted: $f"
    bad=1
  fi
done
[ "$bad" -eq 0 ] && echo "check-format: every C++ file is formatted"
exit $bad
