#!/bin/sh
# Fails, naming the files, when a C++ file of the tree is not formatted with the project's .clang-format.
# Run from anywhere; `clang-format -i FILE` mends a file it names.
cd "$(dirname "$0")/.." || exit 1
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed" >&2; exit 1; }
bad=0
for f in $(git ls-files '*.cpp' '*.h'); do
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "not formatted: $f"
    bad=1
  fi
done
[ "$bad" -eq 0 ] && echo "check-format: every C++ file is formatted"
exit $bad
