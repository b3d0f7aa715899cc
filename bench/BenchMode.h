#pragma once
// `make bench-quick` sets TAVRUNE_BENCH_QUICK: every benchmark then runs for a moment only, enough to see
// that it works and roughly how fast, not enough to compare two builds.

#include <cstdlib>

// The minimum time of a benchmark that asks for one of its own (full), shortened in the quick mode.
inline double BenchMinTime(double full) { return std::getenv("TAVRUNE_BENCH_QUICK") != nullptr ? 0.01 : full; }
