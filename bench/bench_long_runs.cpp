// The four long runs at one thread and at all of the machine's: batch solving of top1465, the
// off-line run of 9x9 Medium boards, special generation of X-Wing boards and multi-board pages.
// Compare the wall times of /threads:1 and /threads:N of one run for its speed-up; the machine's
// other load shows in the figures, so measure on a quiet machine.
//
//   bench_long_runs --benchmark_filter=Batch
//
// Counters: boards (or attempts) per second of wall time, and the thread count.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/BenchMode.h"
#include "engine/Board.h"
#include "engine/FileSystem.h"
#include "engine/Random.h"
#include "engine/TechHierarchy.h"
#include "engine/WorkerPool.h"
#include "exchange/logic/BatchRun.h"
#include "exchange/logic/ImportScanner.h"
#include "exchange/logic/MultiBoardGenerator.h"
#include "exchange/logic/OffLineGenerator.h"
#include "exchange/logic/TechniqueBoardSearch.h"

namespace {

bool Quick() { return std::getenv("TAVRUNE_BENCH_QUICK") != nullptr; }

CTechHierarchy Standard() {
  CTechHierarchy hierarchy;
  hierarchy.SetStandardHierarchy(1);
  return hierarchy;
}

std::string ScratchFile(const char* name) {
  const auto dir = std::filesystem::temp_directory_path() / "tavrune-bench-long-runs";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

void Rate(benchmark::State& state, double items, int threads) {
  state.counters["items/s"] = benchmark::Counter(items, benchmark::Counter::kIsRate);
  state.counters["threads"] = threads;
}

void BM_Batch(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  std::string text;
  FileSystem::ReadWholeFile(std::string(TAVRUNE_BENCH_DATA_DIR) + "/top1465.txt", text);
  std::vector<CImportedBoard> boards = CImportScanner::ScanText(text).boards;
  if (Quick()) boards.resize(100);
  std::vector<const CImportedBoard*> pointers;
  for (const CImportedBoard& board : boards) pointers.push_back(&board);
  double solved = 0;
  for (auto _ : state) {
    CBatchRun run(Standard());
    run.SetThreads(threads);
    std::string error;
    run.Run(pointers, ScratchFile(CBatchRun::kFileName), nullptr, &error);
    solved += run.Solved();
  }
  Rate(state, solved, threads);
}

void BM_OffLine(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  const int count = Quick() ? 20 : 400;
  double written = 0;
  Random::InjectSeed(77);
  for (auto _ : state) {
    COffLineGenerator generator;
    generator.Init(0, 9, 3, 1, count, 6, ScratchFile("offline.txt"), 1, 0, 0, 1, "", "");
    generator.SetThreads(threads);
    generator.Run();
    written += generator.GetWrittenCount();
  }
  Rate(state, written, threads);
}

void BM_Special(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  SpecialCriteria criteria;
  criteria.nTechnique = 33;  // X-Wing
  criteria.nAttempts = Quick() ? 100 : 3000;
  criteria.nBoardsWanted = CSpecialGeneration::kMaxBoardsWanted;
  double attempts = 0;
  Random::InjectSeed(4711);
  for (auto _ : state) {
    CSpecialGeneration run;
    run.Init(9);
    run.Begin(criteria, Standard(), false);
    run.SetThreads(threads);
    run.Run(nullptr, nullptr);
    attempts += run.Attempt();
    run.End();
  }
  Rate(state, attempts, threads);
}

class CNoStop : public IMultiBoardProgress {
 public:
  bool OnAttempt(int, int, int) override { return true; }
};

void BM_MultiBoard(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  auto main = std::make_unique<CBoard>();
  // Easy then Medium on pages of six.
  const MultiBoardSettings settings = MultiBoardSettings::Clamped(6, 12, Quick() ? 1 : 50, 7, 1);
  double made = 0;
  Random::InjectSeed(5);
  for (auto _ : state) {
    std::vector<std::unique_ptr<CBoard>> boards;
    CMultiBoardGenerator generator(*main, Standard(), settings, "Bench #%d");
    generator.SetThreads(threads);
    CNoStop progress;
    made += generator.Run(boards, progress).nMade;
  }
  Rate(state, made, threads);
}

void OneAndAllThreads(benchmark::internal::Benchmark* b) {
  b->ArgName("threads")->Arg(1);
  if (WorkerThreadCount() > 1) b->Arg(WorkerThreadCount());
  b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(2.0));
}

BENCHMARK(BM_Batch)->Apply(OneAndAllThreads);
BENCHMARK(BM_OffLine)->Apply(OneAndAllThreads);
BENCHMARK(BM_Special)->Apply(OneAndAllThreads);
BENCHMARK(BM_MultiBoard)->Apply(OneAndAllThreads);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksInOwnHome(argc, argv, "tavrune-bench-long-runs"); }
