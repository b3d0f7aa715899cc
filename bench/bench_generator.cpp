// Board generation: the bare generator (a grid and its clue removal), and the generation for a
// level, which rates every try with the logical solve and keeps the first board in the window.
//
//   bench_generator --benchmark_filter=ForLevel/9
//
// Counters: boards per second, tries per board (generation for a level only) and the boards that
// 250 tries did not give.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchMain.h"
#include "bench/BenchMode.h"
#include "engine/Board.h"
#include "engine/BoardGenerator.h"
#include "engine/BoardSolver.h"
#include "engine/Host.h"
#include "engine/Random.h"

namespace {

// Counts the tries through the progress reports: the dialog is opened before the generation
// starts, so every try that misses the level reports itself.
class CCountingProgress : public IGenerationProgress {
 public:
  explicit CCountingProgress(int& lastAttempt) : m_lastAttempt(lastAttempt) {}
  void SetRange(int, int) override {}
  void Update(int attempt, int) override { m_lastAttempt = attempt; }
  bool IsAborted() const override { return false; }

 private:
  int& m_lastAttempt;
};

class CBenchHost : public IEngineHost {
 public:
  int MessageBox(const std::string&, int) override { return IDOK; }
  bool PumpMessages() override { return true; }
  void DebugOutput(const std::string&) override {}
  void ShowMultiSolutions(CBoardSolver&, CBoard&, const std::string&) override {}
  std::unique_ptr<IGenerationProgress> CreateGenerationProgress(IHostWindow*) override {
    return std::make_unique<CCountingProgress>(lastAttempt);
  }
  int lastAttempt = 0;
};

void BM_Generate(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int style = static_cast<int>(state.range(1));
  Random::InjectSeed(4242);
  CBoardGenerator generator;
  generator.Init(n);
  std::int64_t clues = 0;
  for (auto _ : state) {
    generator.Generate(n, style, 3);
    clues += generator.GetCountedClues();
  }
  Random::ClearInjectedSeed();
  state.counters["boards/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["clues"] = static_cast<double>(clues) / static_cast<double>(state.iterations());
}

void BM_GenerateForLevel(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int level = static_cast<int>(state.range(1));
  const int style = static_cast<int>(state.range(2));
  CBenchHost host;
  IEngineHost* previous = SetEngineHost(&host);
  Random::InjectSeed(2024);
  CBoard board;
  CBoardSolver solver;
  solver.m_pBoard = &board;
  std::int64_t tries = 0;
  std::int64_t misses = 0;
  for (auto _ : state) {
    host.lastAttempt = 0;
    solver.OpenProgressDialog(nullptr);
    if (solver.GenerateBoardForLevel(n, level, style, false, nullptr)) {
      tries += host.lastAttempt + 1;
    } else {
      tries += host.lastAttempt;
      ++misses;
    }
  }
  Random::ClearInjectedSeed();
  SetEngineHost(previous);
  state.counters["boards/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["tries/board"] = static_cast<double>(tries) / static_cast<double>(state.iterations());
  state.counters["misses"] = static_cast<double>(misses);
}

}  // namespace

BENCHMARK(BM_Generate)
    ->ArgNames({"N", "style"})
    ->ArgsProduct({{9, 16}, {kStylePlain, kStyleSymmetric}})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_GenerateForLevel)
    ->ArgNames({"N", "level", "style"})
    ->ArgsProduct({{9}, {0, 1, 2, 3, 4, 5, 6}, {kStylePlain, kStyleSymmetric}})
    ->ArgsProduct({{16}, {1, 6}, {kStylePlain, kStyleSymmetric}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(BenchMinTime(1.0));

int main(int argc, char** argv) { return RunBenchmarksInOwnHome(argc, argv, "tavrune-bench-generator"); }
