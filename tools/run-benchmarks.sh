#!/bin/sh
# Runs every benchmark binary in the given directory with the remaining arguments; fails when there
# is none (the benchmarks were not built), when one of them fails, or when one of its benchmarks
# reports an error (a benchmark that calls SkipWithError still exits 0, so each run also writes
# its results as JSON and the errors are read from there).
dir=${1:?usage: run-benchmarks.sh BENCH_DIR [benchmark arguments]}
shift
found=0
status=0
results=$(mktemp -d "${TMPDIR:-/tmp}/tavrune-bench-XXXXXX") || exit 1
trap 'rm -rf "$results"' EXIT
for b in "$dir"/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  found=1
  name=$(basename "$b")
  echo "== $name"
  out="$results/$name.json"
  if ! "$b" "$@" --benchmark_out="$out" --benchmark_out_format=json; then
    echo "run-benchmarks: $name failed" >&2
    status=1
  elif grep -q '"error_occurred": *true' "$out"; then
    # The name of each benchmark that failed, and its message.
    echo "run-benchmarks: $name reported errors:" >&2
    grep -E '"(name|error_message)":' "$out" | grep -B1 '"error_message":' | grep -v '^--$' |
      sed 's/^ */  /' >&2
    status=1
  fi
done
if [ "$found" -eq 0 ]; then
  echo "No benchmarks in $dir: is libbenchmark-dev installed and TAVRUNE_BUILD_BENCH on?" >&2
  exit 1
fi
exit $status
