#!/usr/bin/env bash
# Boards per second of the off-line run from the command line at each level, side by side with
# qqwing generating the same number of boards at its nearest difficulty, in the same run.
#   bench/offline_vs_qqwing.sh [path/to/tavrune] [boards per level]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
tavrune="${1:-$here/../build/tavrune}"
count="${2:-1000}"
[ -x "$tavrune" ] || { echo "no program at $tavrune (build it first, or pass its path)" >&2; exit 1; }
command -v qqwing >/dev/null || { echo "qqwing is not installed (Debian package qqwing)" >&2; exit 1; }

# A settings file and program folder of the bench's own, and no display: the run reports on the
# terminal instead of opening its window.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export TAVRUNE_HOME="$work/home" XDG_CONFIG_HOME="$work/config"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

now() { date +%s.%N; }
rate() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%.1f", (s > 0 ? n / s : 0) }'; }

# Our six levels and the qqwing difficulty nearest to each (qqwing has four).
levels=(VERY_EASY EASY MEDIUM HARD VERY_HARD FIENDISH)
qqwing_levels=(simple easy intermediate expert expert expert)

printf '%-10s %10s %12s   %-13s %10s %12s\n' "level" "tavrune s" "boards/s" "qqwing" "qqwing s" "boards/s"
for i in "${!levels[@]}"; do
  level="${levels[$i]}"
  qq="${qqwing_levels[$i]}"
  out="$work/$level.txt"

  start="$(now)"
  "$tavrune" /NUMBER "$count" /LEVEL "$level" /OUTPUT_FILE "$out" /ERASE_FILE 2>/dev/null
  ours="$(awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }')"
  written="$(grep -c '^Sudoku;9;' "$out" || true)"
  [ "$written" -eq "$count" ] || echo "warning: $level wrote $written of $count boards" >&2

  start="$(now)"
  qqwing --generate "$count" --difficulty "$qq" --one-line >"$work/qqwing.txt"
  theirs="$(awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }')"

  printf '%-10s %10.2f %12s   %-13s %10.2f %12s\n' "$level" "$ours" "$(rate "$count" "$ours")" "$qq" "$theirs" \
    "$(rate "$count" "$theirs")"
done
