#!/bin/sh
# Runs every benchmark binary in the given directory with the remaining arguments; fails when there
# is none (the benchmarks were not built) or when one of them fails.
dir=${1:?usage: run-benchmarks.sh BENCH_DIR [benchmark arguments]}
shift
found=0
status=0
for b in "$dir"/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  found=1
  echo "== $(basename "$b")"
  "$b" "$@" || status=1
done
if [ "$found" -eq 0 ]; then
  echo "No benchmarks in $dir: is libbenchmark-dev installed and TAVRUNE_BUILD_BENCH on?" >&2
  exit 1
fi
exit $status
