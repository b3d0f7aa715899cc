// Special generation: attempts per second for a few techniques on both board sizes (each attempt
// generates a board, proves it unique, solves it logically and applies the keep rule), and the
// time the run takes to find 10 boards that need XY chains.
//
//   bench_technique_search --benchmark_filter=Attempts/33/16
//
// Counters: attempts per second, boards kept per second; the longest attempt in milliseconds,
// which bounds how long Stop can take to show.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/BenchMain.h"
#include "bench/BenchMode.h"
#include "engine/Random.h"
#include "engine/TechHierarchy.h"
#include "engine/Technique.h"
#include "exchange/logic/TechniqueBoardSearch.h"

namespace {

CTechHierarchy Standard() {
  CTechHierarchy hierarchy;
  hierarchy.SetStandardHierarchy(1);
  return hierarchy;
}

void BM_Attempts(benchmark::State& state) {
  const int technique = static_cast<int>(state.range(0));
  const int size = static_cast<int>(state.range(1));
  Random::InjectSeed(4711);
  CSpecialGeneration run;
  run.Init(size);
  SpecialCriteria criteria;
  criteria.nTechnique = technique;
  criteria.nAttempts = 10000000;
  criteria.nBoardsWanted = CSpecialGeneration::kMaxBoardsWanted;
  run.Begin(criteria, Standard(), false);
  double longest = 0;
  std::int64_t kept = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    kept += run.RunAttempt() ? 1 : 0;
    longest =
        std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  run.End();
  state.counters["attempts/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["kept/s"] = benchmark::Counter(static_cast<double>(kept), benchmark::Counter::kIsRate);
  state.counters["longest_ms"] = longest;
}

void BM_TenXYChainBoards(benchmark::State& state) {
  Random::InjectSeed(99);
  CSpecialGeneration run;
  run.Init(9);
  SpecialCriteria criteria;
  criteria.nTechnique = kTechXYChains;
  criteria.nAttempts = 10000000;
  criteria.nBoardsWanted = 10;
  std::int64_t attempts = 0;
  for (auto _ : state) {
    run.Begin(criteria, Standard(), false);
    while (run.HasNextAttempt()) run.RunAttempt();
    attempts += run.Attempt();
    run.End();
  }
  state.counters["attempts"] = static_cast<double>(attempts) / static_cast<double>(state.iterations());
}

}  // namespace

// X-Wing, XY chains and forced chains on 9x9 and 16x16.
BENCHMARK(BM_Attempts)->ArgsProduct({{33, 38, 35}, {9}})->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));
BENCHMARK(BM_Attempts)->ArgsProduct({{33, 38, 35}, {16}})->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_TenXYChainBoards)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) { return RunBenchmarksInOwnHome(argc, argv, "tavrune-bench-special"); }
