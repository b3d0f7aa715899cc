// Import and batch solving: the scanner over a whole file, and the batch run that solves, times and
// reports every board of it, on the top 95 and on 10,000 generated boards.
//
//   bench_import --benchmark_filter=Batch
//
// Counter: boards per second.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/BenchMode.h"
#include "engine/BoardGenerator.h"
#include "engine/FileSystem.h"
#include "engine/Random.h"
#include "engine/TechHierarchy.h"
#include "exchange/logic/BatchRun.h"
#include "exchange/logic/ImportScanner.h"

namespace {

constexpr int kGeneratedBoards = 10000;

const std::string& Top95Text() {
  static const std::string text = [] {
    std::string data;
    FileSystem::ReadWholeFile(std::string(TAVRUNE_TEST_DATA_DIR) + "/top95.txt", data);
    return data;
  }();
  return text;
}

// 10,000 lines of generated boards of the medium level, the same on every run.
const std::string& GeneratedText() {
  static const std::string text = [] {
    Random::InjectSeed(1717);
    CBoardGenerator generator;
    generator.Init(9);
    std::string data;
    for (int i = 0; i < kGeneratedBoards; ++i) {
      generator.Generate(9, i % 2, 3);
      data += generator.GetClueText() + "\r\n";
    }
    return data;
  }();
  return text;
}

const std::string& Source(int which) { return which == 0 ? Top95Text() : GeneratedText(); }

void BM_Scan(benchmark::State& state) {
  const std::string& text = Source(static_cast<int>(state.range(0)));
  std::size_t boards = 0;
  for (auto _ : state) {
    CImportScan scan = CImportScanner::ScanText(text);
    boards += scan.boards.size();
    benchmark::DoNotOptimize(scan);
  }
  state.counters["boards/s"] = benchmark::Counter(static_cast<double>(boards), benchmark::Counter::kIsRate);
}

void BM_Batch(benchmark::State& state) {
  const CImportScan scan = CImportScanner::ScanText(Source(static_cast<int>(state.range(0))));
  std::vector<const CImportedBoard*> boards;
  for (const CImportedBoard& board : scan.boards) boards.push_back(&board);
  CTechHierarchy hierarchy;
  hierarchy.SetStandardHierarchy(1);
  const std::string path = FileSystem::ProgramFile(CBatchRun::kFileName);
  std::size_t solved = 0, done = 0;
  for (auto _ : state) {
    CBatchRun run(hierarchy);
    std::string error;
    if (!run.Run(boards, path, nullptr, &error)) state.SkipWithError(error.c_str());
    solved += static_cast<std::size_t>(run.Solved());
    done += boards.size();
  }
  state.counters["boards/s"] = benchmark::Counter(static_cast<double>(done), benchmark::Counter::kIsRate);
  state.counters["solved"] = static_cast<double>(solved) / static_cast<double>(state.iterations());
}

}  // namespace

// 0: the top 95; 1: the 10,000 generated boards.
BENCHMARK(BM_Scan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));
BENCHMARK(BM_Batch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) { return RunBenchmarksInOwnHome(argc, argv, "tavrune-bench-import"); }
