#!/usr/bin/env bash
# Generation speed beside qqwing's, measured in one run on this machine: our 9x9 boards of every
# level (plain and symmetric) against `qqwing --generate N --difficulty expert` (no symmetry, and
# rotate180 for the symmetric boards), with the ratio of boards per second.
#
#   bench/compare_qqwing.sh [build directory] [N]      (defaults: build, 200)
set -euo pipefail

build=${1:-build}
count=${2:-200}
bench="$build/bench/bench_generator"
qqwing=$(command -v qqwing || true)
[ -z "$qqwing" ] && [ -x /usr/games/qqwing ] && qqwing=/usr/games/qqwing
if [ ! -x "$bench" ]; then
  echo "compare_qqwing: $bench not found; build the benchmarks first" >&2
  exit 1
fi
if [ -z "$qqwing" ]; then
  echo "compare_qqwing: qqwing not found (Debian package qqwing)" >&2
  exit 1
fi

json=$(mktemp)
log=$(mktemp)
trap 'rm -f "$json" "$log"' EXIT

# Boards per second of qqwing for one symmetry, from the wall time of a run of $count boards.
qqwing_rate() {
  local start end
  start=$(date +%s.%N)
  "$qqwing" --generate "$count" --difficulty expert --symmetry "$1" --one-line >/dev/null
  end=$(date +%s.%N)
  awk -v n="$count" -v s="$start" -v e="$end" 'BEGIN { printf "%.2f", n / (e - s) }'
}

echo "qqwing: $count expert boards, no symmetry and rotate180 ..."
plain=$(qqwing_rate none)
symmetric=$(qqwing_rate rotate180)
echo "ours: 9x9 generation for every level ..."
if ! "$bench" --benchmark_filter='BM_GenerateForLevel/N:9/' --benchmark_out="$json" --benchmark_out_format=json \
  >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi

printf '\n%-6s %-10s %12s %12s %12s %8s\n' level style tries/board ours/s qqwing/s ratio
awk -v plain="$plain" -v symmetric="$symmetric" '
  /"name":/ && /BM_GenerateForLevel/ {
    match($0, /level:[0-9]+/); level = substr($0, RSTART + 6, RLENGTH - 6)
    match($0, /style:[0-9]+/); style = substr($0, RSTART + 6, RLENGTH - 6)
  }
  # The counters come in name order: boards/s, misses, tries/board.
  /"boards\/s":/ { gsub(/[",]/, "", $2); rate = $2 }
  /"tries\/board":/ {
    gsub(/[",]/, "", $2)
    theirs = style == 0 ? plain : symmetric
    printf "%-6s %-10s %12.2f %12.2f %12.2f %8.2f\n", level, style == 0 ? "plain" : "symmetric", $2, rate, theirs, rate / theirs
  }
' "$json"
