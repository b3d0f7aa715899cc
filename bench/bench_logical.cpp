// How fast the logical solve rates boards with techniques 1 to 26 (singles to naked quads): on the
// top95 boards that those techniques finish, on all of top95 (most of them stall, so every
// technique sweeps the board once more at the end), on easier boards derived from top95 with a
// fixed seed, and on 16x16 boards. Each figure is in boards per second.

#include <benchmark/benchmark.h>

#include <cstring>
#include <numeric>

#include "engine/Technique.h"
#include "tests/engine/SolverFixture.h"

namespace {

std::vector<std::string> Boards(const char* file) {
  return ReadBoardLines(std::string(TAVRUNE_TEST_DATA_DIR) + "/" + file);
}

// A set of boards, each set up once; a run puts each grid back and solves it.
class LogicalSet {
 public:
  // With finishedOnly, the boards that the techniques leave unfinished are dropped.
  LogicalSet(const std::vector<std::string>& boards, bool finishedOnly) {
    for (int i = 0; i < CTechHierarchy::kEntries; ++i)
      m_fixture.solver->m_activeHierarchy.m_techniques[i].SetTechnique(i < kTechNakedQuadInColumn ? i + 1 : 0);
    for (const std::string& text : boards) {
      m_fixture.Load(text);
      Entry entry{m_fixture.board->m_nSize, {}};
      std::memcpy(entry.cells, m_fixture.board->m_grid, sizeof(CellGrid));
      if (finishedOnly && m_fixture.solver->SolveByTechniques(&m_stats) != kSolveFound) continue;
      m_entries.push_back(entry);
    }
  }

  // Solves every board once; returns how many the techniques finished.
  int SolveAll() {
    int finished = 0;
    for (const Entry& entry : m_entries) {
      CBoard& board = *m_fixture.board;
      board.m_nSize = entry.size;
      board.m_nBoxSize = entry.size == 16 ? 4 : 3;
      std::memcpy(board.m_grid, entry.cells, sizeof(CellGrid));
      finished += m_fixture.solver->SolveByTechniques(&m_stats) == kSolveFound;
    }
    return finished;
  }

  std::size_t size() const { return m_entries.size(); }

 private:
  struct Entry {
    int size;
    CellGrid cells;
  };
  SolverFixture m_fixture;
  CSolveStats m_stats;
  std::vector<Entry> m_entries;
};

void Run(benchmark::State& state, LogicalSet& set) {
  int finished = 0;
  for (auto _ : state) finished = set.SolveAll();
  state.counters["boards/s"] =
      benchmark::Counter(static_cast<double>(set.size()), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["boards"] = static_cast<double>(set.size());
  state.counters["finished"] = finished;
}

void BM_Top95Finished(benchmark::State& state) {
  static LogicalSet set(Boards("top95.txt"), true);
  Run(state, set);
}

void BM_Top95All(benchmark::State& state) {
  static LogicalSet set(Boards("top95.txt"), false);
  Run(state, set);
}

void BM_Easier(benchmark::State& state) {
  static LogicalSet set(Boards("top95-easier.txt"), false);
  Run(state, set);
}

void BM_Sixteen(benchmark::State& state) {
  static LogicalSet set(Boards("16x16-boards.txt"), false);
  Run(state, set);
}

}  // namespace

BENCHMARK(BM_Top95Finished)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Top95All)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Easier)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sixteen)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
