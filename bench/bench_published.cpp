// The brute-force search and the board check on published boards: the uniqueness test (mode 3) on
// the 1465 hard boards of top1465 and on minimal boards (the _General runs without the 9x9 bit-board
// search, for the figures before it), and on the 205 published 16x16 boards and the 16x16 boards of
// the tests' data, each board timed alone, with the slowest and the median; then the whole board
// check (Solve the Board: count, proof and rating) on the same 16x16 boards (the _General runs
// without the 16x16 bit-board search); and the logical solve of top1465.
//
//   bench_published --benchmark_filter=16
//
// A 16x16 board is given up after kCapSeconds (the search is stopped through the message pump, as
// the user stops it), so that a slow build still finishes; "capped" counts the boards given up.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/Host.h"
#include "tests/engine/SolverFixture.h"

namespace {

constexpr double kCapSeconds = 3.0;
using Clock = std::chrono::steady_clock;

class CBenchHost : public IEngineHost {
 public:
  int MessageBox(const std::string&, int) override { return IDOK; }
  bool PumpMessages() override {
    ++pumps;
    return Clock::now() < deadline;
  }
  void DebugOutput(const std::string&) override {}
  void ShowMultiSolutions(CBoardSolver&, CBoard&, const std::string&) override {}
  std::unique_ptr<IGenerationProgress> CreateGenerationProgress(IHostWindow*) override { return nullptr; }
  Clock::time_point deadline = Clock::time_point::max();
  long pumps = 0;
};

CBenchHost& BenchHost() {
  static CBenchHost host;
  static IEngineHost* previous = SetEngineHost(&host);
  (void)previous;
  return host;
}

std::vector<std::string> Boards(const char* file) {
  return ReadBoardLines(std::string(TAVRUNE_BENCH_DATA_DIR) + "/" + file);
}

// A set of boards, each set up once; a run puts each grid back before solving it.
struct BoardSet {
  SolverFixture fixture;
  std::vector<int> sizes;
  std::vector<CellGrid> grids;

  explicit BoardSet(const std::vector<std::string>& texts) : grids(texts.size()) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      fixture.Load(texts[i]);
      sizes.push_back(fixture.board->m_nSize);
      std::memcpy(grids[i], fixture.board->m_grid, sizeof(CellGrid));
    }
  }

  void Put(std::size_t i) {
    CBoard& board = *fixture.board;
    board.m_nSize = sizes[i];
    board.m_nBoxSize = sizes[i] == 16 ? 4 : 3;
    std::memcpy(board.m_grid, grids[i], sizeof(CellGrid));
  }

  bool SolveUnique(std::size_t i) {
    Put(i);
    return fixture.solver->SolveByBruteForce(kBruteForceUnique) == kSolveFound && fixture.solver->m_nSolutions == 1;
  }
};

// general: without the bit-board search of 9x9 uniqueness checks, as the check ran before it.
void Rate(benchmark::State& state, const char* file, bool general = false) {
  BenchHost();
  BoardSet set(Boards(file));
  set.fixture.solver->m_bUniqueNineSearch = !general;
  int unique = 0;
  for (auto _ : state) {
    unique = 0;
    for (std::size_t i = 0; i < set.grids.size(); ++i) unique += set.SolveUnique(i);
  }
  state.counters["boards/s"] =
      benchmark::Counter(static_cast<double>(set.grids.size()), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["unique"] = unique;
}

void BM_Top1465_Mode3(benchmark::State& state) { Rate(state, "top1465.txt"); }
void BM_Minimal_Mode3(benchmark::State& state) { Rate(state, "minimal-9x9.txt"); }
void BM_Top1465_Mode3_General(benchmark::State& state) { Rate(state, "top1465.txt", true); }
void BM_Minimal_Mode3_General(benchmark::State& state) { Rate(state, "minimal-9x9.txt", true); }

// The 16x16 boards of the tests' data.
std::vector<std::string> RepositorySixteen() {
  std::vector<std::string> boards;
  for (const char* file : {"16x16-boards.txt", "16x16-published-sample.txt", "16x16-unique-boards.txt"})
    for (const std::string& b : ReadBoardLines(std::string(TAVRUNE_TEST_DATA_DIR) + "/" + file)) boards.push_back(b);
  return boards;
}

// Times each board alone; check runs the whole board check instead of the search alone.
void EachBoard(benchmark::State& state, const std::vector<std::string>& boards, bool check, bool general = false) {
  CBenchHost& host = BenchHost();
  BoardSet set(boards);
  set.fixture.solver->m_bSixteenSearch = !general;
  std::vector<double> seconds;
  int capped = 0, unique = 0;
  host.pumps = 0;
  for (auto _ : state) {
    seconds.clear();
    capped = unique = 0;
    for (std::size_t i = 0; i < set.grids.size(); ++i) {
      const Clock::time_point start = Clock::now();
      host.deadline = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kCapSeconds));
      set.Put(i);
      CBoardSolver& solver = *set.fixture.solver;
      if (check) {
        unique += solver.SolveBoard() == 1;
      } else {
        unique += solver.SolveByBruteForce(kBruteForceUnique) == kSolveFound && solver.m_nSolutions == 1;
      }
      const double took = std::chrono::duration<double>(Clock::now() - start).count();
      capped += took >= kCapSeconds;
      seconds.push_back(took);
    }
  }
  host.deadline = Clock::time_point::max();
  std::sort(seconds.begin(), seconds.end());
  state.counters["median_ms"] = 1000 * seconds[seconds.size() / 2];
  state.counters["max_ms"] = 1000 * seconds.back();
  state.counters["over_1s"] =
      static_cast<double>(seconds.end() - std::upper_bound(seconds.begin(), seconds.end(), 1.0));
  state.counters["capped"] = capped;
  state.counters["unique"] = unique;
  state.counters["pumps"] = static_cast<double>(host.pumps);
}

// The logical solve with the standard hierarchy on top1465, each board timed alone, its solution
// known as the board check leaves it (the Brute Force Guess reads it).
void BM_Top1465_Logical(benchmark::State& state) {
  BenchHost();
  BoardSet set(Boards("top1465.txt"));
  std::vector<CellGrid> solutions(set.grids.size());
  CBoardSolver& solver = *set.fixture.solver;
  solver.m_activeHierarchy.SetStandardHierarchy(1);
  solver.m_bAllowBruteForceTech = 1;
  for (std::size_t i = 0; i < set.grids.size(); ++i) {
    set.SolveUnique(i);
    std::memcpy(solutions[i], set.fixture.board->m_reference, sizeof(CellGrid));
  }
  CSolveStats stats;
  std::vector<double> seconds;
  int finished = 0;
  for (auto _ : state) {
    seconds.clear();
    finished = 0;
    for (std::size_t i = 0; i < set.grids.size(); ++i) {
      set.Put(i);
      std::memcpy(set.fixture.board->m_reference, solutions[i], sizeof(CellGrid));
      solver.m_bSolutionKnown = 1;
      const Clock::time_point start = Clock::now();
      finished += solver.SolveByTechniques(&stats) == kSolveFound;
      seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
  }
  std::sort(seconds.begin(), seconds.end());
  state.counters["median_ms"] = 1000 * seconds[seconds.size() / 2];
  state.counters["max_ms"] = 1000 * seconds.back();
  state.counters["finished"] = finished;
  state.counters["boards/s"] =
      benchmark::Counter(static_cast<double>(set.grids.size()), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Published16_Mode3(benchmark::State& state) { EachBoard(state, Boards("16x16-published.txt"), false); }
void BM_Published16_Check(benchmark::State& state) { EachBoard(state, Boards("16x16-published.txt"), true); }
void BM_Published16_Mode3_General(benchmark::State& state) {
  EachBoard(state, Boards("16x16-published.txt"), false, true);
}
void BM_Published16_Check_General(benchmark::State& state) {
  EachBoard(state, Boards("16x16-published.txt"), true, true);
}
void BM_Repository16_Mode3(benchmark::State& state) { EachBoard(state, RepositorySixteen(), false); }
void BM_Repository16_Check(benchmark::State& state) { EachBoard(state, RepositorySixteen(), true); }
void BM_Repository16_Mode3_General(benchmark::State& state) { EachBoard(state, RepositorySixteen(), false, true); }
void BM_Repository16_Check_General(benchmark::State& state) { EachBoard(state, RepositorySixteen(), true, true); }

}  // namespace

BENCHMARK(BM_Top1465_Mode3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Minimal_Mode3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Top1465_Mode3_General)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Minimal_Mode3_General)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Top1465_Logical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Published16_Mode3)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Published16_Check)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Published16_Mode3_General)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Published16_Check_General)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Repository16_Mode3)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Repository16_Check)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Repository16_Mode3_General)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Repository16_Check_General)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
