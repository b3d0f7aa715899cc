// How fast the whole standard hierarchy, brute-force guess allowed, solves boards: all of top95 and
// the 16x16 boards with one solution, in boards per second. Then the chain searches on their own
// (forced chains, remote pairs, XY chains), tried at every state of those solves where the
// techniques of ids 1 to 26 found nothing: on 16x16 boards the chains must stay cheap.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/Technique.h"
#include "tests/engine/SolverFixture.h"

namespace {

std::vector<std::string> Boards(const std::vector<std::string>& paths) {
  std::vector<std::string> boards;
  for (const std::string& path : paths) {
    const auto some = ReadBoardLines(path);
    boards.insert(boards.end(), some.begin(), some.end());
  }
  return boards;
}

const std::vector<std::string> kTop95 = {std::string(TAVRUNE_TEST_DATA_DIR) + "/top95.txt"};
const std::vector<std::string> kSixteen = {std::string(TAVRUNE_TEST_DATA_DIR) + "/16x16-unique-boards.txt",
                                           std::string(TAVRUNE_TEST_DATA_DIR) + "/16x16-boards.txt"};

// A board set up once with its solution in the reference grid, as the board check leaves it.
struct Entry {
  int size = 9;
  CellGrid clues{};
  CellGrid solution{};
};

class FullHierarchySet {
 public:
  explicit FullHierarchySet(const std::vector<std::string>& boards) {
    m_fixture.solver->m_bAllowBruteForceTech = 1;
    for (const std::string& text : boards) {
      m_fixture.Load(text);
      Entry entry;
      entry.size = m_fixture.board->m_nSize;
      std::memcpy(entry.clues, m_fixture.board->m_grid, sizeof(CellGrid));
      if (m_fixture.solver->SolveByBruteForce(kBruteForceUnique) != kSolveFound || m_fixture.solver->m_nSolutions != 1)
        continue;
      std::memcpy(entry.solution, m_fixture.board->m_reference, sizeof(CellGrid));
      m_entries.push_back(entry);
    }
  }

  void Restore(const Entry& entry) {
    CBoard& board = *m_fixture.board;
    board.m_nSize = entry.size;
    board.m_nBoxSize = entry.size == 16 ? 4 : 3;
    std::memcpy(board.m_grid, entry.clues, sizeof(CellGrid));
    std::memcpy(board.m_reference, entry.solution, sizeof(CellGrid));
    m_fixture.solver->m_bSolutionKnown = 1;
  }

  // Solves every board once; returns how many were finished.
  int SolveAll() {
    int finished = 0;
    for (const Entry& entry : m_entries) {
      Restore(entry);
      finished += m_fixture.solver->SolveByTechniques(&m_stats) == kSolveFound;
    }
    return finished;
  }

  // The slowest single solve of the set, in milliseconds.
  double SlowestSolveMs() {
    double slowest = 0;
    for (const Entry& entry : m_entries) {
      Restore(entry);
      const auto start = std::chrono::steady_clock::now();
      m_fixture.solver->SolveByTechniques(&m_stats);
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      slowest = std::max(slowest, took.count());
    }
    return slowest;
  }

  // The states of the solves at which the hierarchy reached past the naked quads.
  std::vector<Entry> AdvancedStates() {
    std::vector<Entry> states;
    for (const Entry& entry : m_entries) {
      Restore(entry);
      m_fixture.solver->ResetSolvedCells();
      CSolveStep step;
      for (int id = 0;;) {
        Entry state = entry;
        std::memcpy(state.clues, m_fixture.board->m_grid, sizeof(CellGrid));
        if (!m_fixture.solver->FindNextStep(&step, &id)) break;
        if (id > kTechNakedQuadInColumn) states.push_back(state);
      }
    }
    return states;
  }

  CBoardSolver& solver() { return *m_fixture.solver; }
  std::size_t size() const { return m_entries.size(); }

 private:
  SolverFixture m_fixture;
  CSolveStats m_stats;
  std::vector<Entry> m_entries;
};

void SolveSet(benchmark::State& state, const std::vector<std::string>& files) {
  FullHierarchySet set(Boards(files));
  int finished = 0;
  for (auto _ : state) finished = set.SolveAll();
  state.counters["boards"] = static_cast<double>(set.size());
  state.counters["finished"] = finished;
  state.counters["boards/s"] =
      benchmark::Counter(static_cast<double>(set.size()), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["slowest ms"] = set.SlowestSolveMs();
}

void ChainSearches(benchmark::State& state, const std::vector<std::string>& files) {
  FullHierarchySet set(Boards(files));
  const std::vector<Entry> states = set.AdvancedStates();
  auto step = std::make_unique<CSolveStep>();
  CBoardSolver& solver = set.solver();
  using Search = bool (CBoardSolver::*)(CSolveStep&);
  const Search searches[] = {&CBoardSolver::FindForcedChain, &CBoardSolver::FindRemotePairs,
                             &CBoardSolver::FindXYChain};
  for (auto _ : state)
    for (const Entry& entry : states)
      for (const Search search : searches) {
        set.Restore(entry);
        benchmark::DoNotOptimize((solver.*search)(*step));
      }
  state.counters["states"] = static_cast<double>(states.size());
  state.counters["searches/s"] = benchmark::Counter(static_cast<double>(states.size() * std::size(searches)),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK_CAPTURE(SolveSet, top95, kTop95)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveSet, sixteen, kSixteen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChainSearches, top95, kTop95)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChainSearches, sixteen, kSixteen)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
