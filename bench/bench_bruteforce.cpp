// How fast the brute-force search answers the uniqueness question (mode 3), finds a first solution
// (mode 1) and lists solutions (mode 2): on the 95 hard boards of top95, the 1465 of top1465 and
// the 17-clue boards of the minimal set (all with one solution), on 9x9 boards with no solution
// and with several, on easy boards of the kind the generator makes, and on 16x16 boards. Each
// figure is in boards per second; the _General runs leave out the 9x9 bit-board search.
//
// These figures follow one build over time; a ratio to another solver needs both timed in one
// process on the same boards, which this benchmark does not do.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <numeric>
#include <random>

#include "bench/BenchMode.h"
#include "tests/engine/SolverFixture.h"

namespace {

// A set of boards, each set up once; a run puts each grid back before solving it.
struct BoardSet {
  SolverFixture fixture;
  std::vector<std::string> texts;
  struct Grid {
    CellGrid cells;
  };
  std::vector<Grid> grids;

  explicit BoardSet(std::vector<std::string> boards) : texts(std::move(boards)) {
    for (const std::string& text : texts) {
      fixture.Load(text);
      grids.emplace_back();
      std::memcpy(grids.back().cells, fixture.board->m_grid, sizeof(CellGrid));
    }
  }

  // Solves every board once; returns how many had exactly one solution.
  int SolveAll(BruteForceMode mode, bool stepByStep = false) {
    int unique = 0;
    for (std::size_t i = 0; i < grids.size(); ++i) {
      CBoard& board = *fixture.board;
      board.m_nSize = texts[i].size() == 256 ? 16 : 9;
      board.m_nBoxSize = board.m_nSize == 16 ? 4 : 3;
      std::memcpy(board.m_grid, grids[i].cells, sizeof(CellGrid));
      const int r = stepByStep ? SolveStepByStep(mode) : fixture.solver->SolveByBruteForce(mode);
      unique += r == kSolveFound && fixture.solver->m_nSolutions == 1;
    }
    return unique;
  }

  // The search as the board's own steps give it, for comparison.
  int SolveStepByStep(BruteForceMode mode) {
    CBoardSolver& s = *fixture.solver;
    s.RecomputeCandidates();
    s.m_nSolutionLimit = mode == kBruteForceUnique ? 2 : kMaxSolutions;
    s.m_bRunning = 1;
    s.m_nSolutions = 0;
    int r = s.PropagateNakedSingles();
    if (r == kSolveNoSolution) r = s.Backtrack(-1, -1);
    s.m_bRunning = 0;
    return s.m_nSolutions > 0 ? kSolveFound : r;
  }
};

std::vector<std::string> Top95() { return ReadBoardLines(std::string(TAVRUNE_TEST_DATA_DIR) + "/top95.txt"); }
std::vector<std::string> Published(const char* file) {
  return ReadBoardLines(std::string(TAVRUNE_BENCH_DATA_DIR) + "/" + file);
}
std::vector<std::string> Hard16() { return ReadBoardLines(std::string(TAVRUNE_TEST_DATA_DIR) + "/16x16-boards.txt"); }

// Boards the way the generator makes them: a full grid loses clues in random order for as long as
// the solution stays unique, down to `clues`.
std::vector<std::string> Generated(const std::vector<std::string>& sources, int clues, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::string> boards;
  SolverFixture f;
  for (const std::string& source : sources) {
    f.Load(source);
    if (f.solver->SolveByBruteForce(kBruteForceUnique) != kSolveFound) continue;
    std::string board = f.Text(f.board->m_reference);
    std::vector<int> order(board.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    int left = static_cast<int>(board.size());
    for (int cell : order) {
      if (left <= clues) break;
      const char kept = board[cell];
      board[cell] = '.';
      f.Load(board);
      if (f.solver->SolveByBruteForce(kBruteForceUnique) == kSolveFound && f.solver->m_nSolutions == 1)
        --left;
      else
        board[cell] = kept;
    }
    boards.push_back(board);
  }
  return boards;
}

void Report(benchmark::State& state, std::size_t boards, int unique) {
  state.counters["boards/s"] =
      benchmark::Counter(static_cast<double>(boards), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["unique"] = unique;
}

void RunSet(benchmark::State& state, BoardSet& set, BruteForceMode mode, bool stepByStep = false) {
  int unique = 0;
  for (auto _ : state) unique = set.SolveAll(mode, stepByStep);
  Report(state, set.grids.size(), unique);
}

// A published set in one mode; general: without the 9x9 bit-board search.
void RunPublished(benchmark::State& state, const char* file, BruteForceMode mode, bool general = false) {
  static std::map<std::string, std::unique_ptr<BoardSet>> sets;
  std::unique_ptr<BoardSet>& set = sets[file];
  if (!set) set = std::make_unique<BoardSet>(Published(file));
  set->fixture.solver->m_bUniqueNineSearch = !general;
  RunSet(state, *set, mode);
  set->fixture.solver->m_bUniqueNineSearch = true;
}

void BM_Top1465_Mode3(benchmark::State& state) { RunPublished(state, "top1465.txt", kBruteForceUnique); }
void BM_Minimal_Mode3(benchmark::State& state) { RunPublished(state, "minimal-9x9.txt", kBruteForceUnique); }
void BM_NoSolution_Mode3(benchmark::State& state) { RunPublished(state, "nosolution-9x9.txt", kBruteForceUnique); }
void BM_Several_Mode3(benchmark::State& state) { RunPublished(state, "multi-9x9.txt", kBruteForceUnique); }
void BM_Several_Mode1(benchmark::State& state) { RunPublished(state, "multi-9x9.txt", kBruteForceFirst); }
void BM_Several_Mode2(benchmark::State& state) { RunPublished(state, "multi-9x9.txt", kBruteForceList); }
void BM_NoSolution_Mode3_General(benchmark::State& state) {
  RunPublished(state, "nosolution-9x9.txt", kBruteForceUnique, true);
}
void BM_Several_Mode3_General(benchmark::State& state) {
  RunPublished(state, "multi-9x9.txt", kBruteForceUnique, true);
}
void BM_Several_Mode2_General(benchmark::State& state) { RunPublished(state, "multi-9x9.txt", kBruteForceList, true); }

void BM_Top95_Mode3(benchmark::State& state) {
  static BoardSet set(Top95());
  RunSet(state, set, kBruteForceUnique);
}

void BM_Top95_Mode2(benchmark::State& state) {
  static BoardSet set(Top95());
  RunSet(state, set, kBruteForceList);
}

void BM_Easy_Mode3(benchmark::State& state) {
  static BoardSet set(Generated(Top95(), 32, 7));
  RunSet(state, set, kBruteForceUnique);
}

void BM_Easy_Mode2(benchmark::State& state) {
  static BoardSet set(Generated(Top95(), 32, 7));
  RunSet(state, set, kBruteForceList);
}

// The plain search of naked singles and the first open cell, on the same easy boards.
void BM_Easy_Mode3_StepByStep(benchmark::State& state) {
  static BoardSet set(Generated(Top95(), 32, 7));
  RunSet(state, set, kBruteForceUnique, true);
}

void BM_Top95_Mode3_StepByStep(benchmark::State& state) {
  static BoardSet set(Top95());
  RunSet(state, set, kBruteForceUnique, true);
}

void BM_Hard16_Mode3(benchmark::State& state) {
  static BoardSet set(Hard16());
  RunSet(state, set, kBruteForceUnique);
}

void BM_Generated16_Mode3(benchmark::State& state) {
  // Sixteen-cell boards as the generator leaves them, from the solutions of the hard ones.
  static BoardSet set([] {
    std::vector<std::string> boards;
    for (std::uint32_t seed = 1; seed <= 3; ++seed)
      for (const std::string& b : Generated(Hard16(), 120, seed)) boards.push_back(b);
    return boards;
  }());
  RunSet(state, set, kBruteForceUnique);
}

}  // namespace

BENCHMARK(BM_Top95_Mode3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Top1465_Mode3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Minimal_Mode3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoSolution_Mode3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Several_Mode3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Several_Mode1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Several_Mode2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoSolution_Mode3_General)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Several_Mode3_General)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Several_Mode2_General)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Top95_Mode2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Easy_Mode3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Easy_Mode2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Easy_Mode3_StepByStep)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));
BENCHMARK(BM_Top95_Mode3_StepByStep)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Hard16_Mode3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generated16_Mode3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
