#include "exchange/logic/BatchRun.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>

#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/Language.h"
#include "engine/Symbols.h"
#include "engine/TextFile.h"
#include "engine/WorkerPool.h"
#include "exchange/logic/ImportScanner.h"

namespace {

// The techniques of the report in their order: the chains follow the quads, the two unused
// rectangle types stay in place with their zero.
constexpr std::array<int, 38> kReportOrder = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                              14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                              37, 38, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};

// "1" to "9", "A" to "G", "." for an empty cell; a letters board is reported with its values too.
std::string Symbol(int value) {
  if (value <= 0) return ".";
  return std::string(1, Symbols::DigitSymbol(value));
}

template <typename... Args>
std::string Format(const char* format, Args... args) {
  // Text longer than 511 characters is cut here, since snprintf stops at the buffer size and still
  // ends the text with a null. Strings must be passed as c_str(), because the arguments go through
  // a C variadic call.
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

unsigned SteadyTicks() {
  using namespace std::chrono;
  // The cast keeps only the low bits of the count, so a single value means nothing; only the
  // difference of two readings does.
  return static_cast<unsigned>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The work board is set up afresh for every board, as a new board is: both grids, the level and
// the rating, and the solver's flags of what it knows about the solution. A board left over from
// the one before would hand "Brute Force Guess" the previous board's solution.
void PrepareWorkBoard(CBoardSolver& solver, CBoard& work, const CImportedBoard& source) {
  const int N = source.nSize;
  solver.SetupBoard(N, 0, std::string(), std::string(), nullptr, false, false);
  for (int y = 0; y < N; ++y) {
    for (int x = 0; x < N; ++x) {
      const int value = source.values[y * N + x];
      work.m_grid[x][y].value = value > 0 ? value : -1;
      work.m_grid[x][y].state = value > 0 ? kStateClue : kStateOpenSetup;
    }
  }
  solver.RecomputeCandidates();
}

// The message of a report that could not be written: the file, then the reason when one is known.
std::string CreateFailure(const std::string& path, const std::string& reason) {
  std::string text = Format(LoadText(str::kUnableToCreateTheFile).c_str(), path.c_str());
  if (!reason.empty()) text += "\n" + reason;
  return text;
}

// A file that is written line by line and replaces the target only when closed complete.
class CReportFile {
 public:
  bool Create(const std::string& path) { return m_file.OpenForWrite(path); }
  void Write(const std::vector<std::string>& lines) {
    // WriteLine stands before m_ok so that it is still called after an earlier failure, while one
    // failed line keeps m_ok false to the end.
    for (const std::string& line : lines) m_ok = m_file.WriteLine(line) && m_ok;
  }
  bool Finish() {
    if (!m_ok) {
      m_file.Abandon();
      return false;
    }
    return m_file.Close();
  }
  // Covers the ways out of Run that never reach Finish, such as an exception while a board is
  // being solved.
  ~CReportFile() { m_file.Abandon(); }
  // Why the file could not be created or completed, naming it; empty when nothing failed.
  const std::string& Reason() const { return m_file.GetWriteError(); }

 private:
  CTextFile m_file;
  bool m_ok = true;
};

}  // namespace

CBatchRun::CBatchRun(const CTechHierarchy& hierarchy) : m_hierarchy(hierarchy), m_ticks(SteadyTicks) {}

std::string CBatchRun::PadTo(const std::string& text, int width) {
  std::string out = text;
  if (static_cast<int>(out.size()) < width) out.append(static_cast<std::size_t>(width) - out.size(), ' ');
  return out;
}

std::vector<std::string> CBatchRun::GridLines(const CBoard& board) {
  std::vector<std::string> lines;
  const int N = board.m_nSize;
  for (int y = 0; y < N; ++y) {
    std::string givens, solved;
    for (int x = 0; x < N; ++x) {
      const CBoardCell& cell = board.m_grid[x][y];
      // A cell filled by the solver has a value but not the clue state, so it shows as a dot on
      // the left and as its symbol on the right.
      givens += cell.value > 0 && cell.state == kStateClue ? Symbol(cell.value) : ".";
      solved += Symbol(cell.value);
    }
    lines.push_back(PadTo(givens, kColumnWidth) + solved);
  }
  return lines;
}

std::vector<std::string> CBatchRun::GlobalLines(int solved, int boards, unsigned totalMs, unsigned sumMs,
                                                unsigned minMs, unsigned maxMs) {
  std::vector<std::string> lines = {"", LoadText(str::kGlobalStatistics), ""};
  lines.push_back(Format("%d %s %d %s ", solved, LoadText(str::kOf).c_str(), boards,
                         LoadText(boards > 1 ? str::kSolvedBoards : str::kSolvedBoard).c_str()));
  lines.push_back(Format("%s: %d msec ", LoadText(str::kTotalSolvingTime).c_str(), static_cast<int>(totalMs)));
  const std::array<std::pair<unsigned, unsigned>, 3> figures = {
      {{str::kMeanSolvingTime, solved > 1 ? sumMs / solved : 0},
       {str::kMinimumSolvingTime, minMs},
       {str::kMaximumSolvingTime, maxMs}}};
  for (const auto& [textId, value] : figures) {
    // Mean, minimum and maximum are given as figures only from two solved boards on; otherwise the
    // text for unknown stands in their place. The same test above keeps the mean from dividing by
    // zero. The division drops the fraction: 250 ms over 3 boards gives 83.
    if (solved > 1)
      lines.push_back(Format("%s: %d msec ", LoadText(textId).c_str(), static_cast<int>(value)));
    else
      lines.push_back(Format("%s: %s ", LoadText(textId).c_str(), LoadText(str::kUnknown).c_str()));
  }
  return lines;
}

std::vector<std::string> CBatchRun::TechniqueLines(const CSolveStats& totals) {
  std::vector<std::string> lines = {"", LoadText(str::kGlobalSolvingTechniquesStatistics)};
  for (int id : kReportOrder) {
    const int count = totals.CountOf(id);
    // Counts of 0 and 1 both take the singular "call"; the plural starts at 2.
    lines.push_back(
        Format("%s: %d call%s ", LoadText(kStrTechniqueNameBase + id).c_str(), count, count > 1 ? "s " : " "));
  }
  return lines;
}

namespace {

constexpr std::int64_t kBoardsAheadPerWorker = 256;

// What solving one board gives, to be written in the board's turn.
struct BoardOutcome {
  bool solved = false;
  unsigned elapsed = 0;
  int level = 0;
  int rating = 0;
  std::vector<std::string> grid;
  // The technique counters of the board's last solve.
  decltype(CSolveStats::m_nCounters) counters{};
};

// A worker's own board and solver.
struct WorkBench {
  std::unique_ptr<CBoard> board = std::make_unique<CBoard>();
  std::unique_ptr<CBoardSolver> solver = std::make_unique<CBoardSolver>();
  std::unique_ptr<CSolveStats> stats = std::make_unique<CSolveStats>();
};

}  // namespace

bool CBatchRun::Run(const std::vector<const CImportedBoard*>& boards, const std::string& path, const Progress& progress,
                    std::string* error) {
  m_nSolved = 0;
  m_totals.Reset();
  const int n = static_cast<int>(boards.size());
  const int workers = WorkersForRun(m_nThreads, n);
  // Boards and solvers read the settings as they are made: that happens here, not on the workers.
  std::vector<WorkBench> benches(static_cast<std::size_t>(workers));
  for (WorkBench& bench : benches) {
    bench.solver->m_pBoard = bench.board.get();
    bench.solver->m_activeHierarchy = m_hierarchy;
  }
  // The workers read the clock too; a clock of a test need not be safe for that.
  std::mutex tickMutex;
  const auto ticks = [&] {
    std::lock_guard lock(tickMutex);
    return m_ticks();
  };

  const unsigned start = ticks();
  CReportFile file;
  if (!file.Create(path)) {
    if (error) *error = CreateFailure(path, file.Reason());
    return false;
  }

  const auto solve = [&](int worker, std::int64_t k) {
    CBoardSolver& solver = *benches[static_cast<std::size_t>(worker)].solver;
    CBoard& work = *benches[static_cast<std::size_t>(worker)].board;
    CSolveStats& stats = *benches[static_cast<std::size_t>(worker)].stats;
    PrepareWorkBoard(solver, work, *boards[static_cast<std::size_t>(k - 1)]);
    BoardOutcome outcome;
    stats.Reset();
    const unsigned t0 = ticks();
    int result = solver.SolveByTechniques(&stats);
    if (result != kSolveFound) {
      solver.ResetSolvedCells();
      if (solver.SolveByBruteForce(kBruteForceUnique) == kSolveFound) {
        stats.Reset();
        result = solver.SolveByTechniques(&stats);
      }
    }
    outcome.counters = stats.m_nCounters;
    outcome.solved = result == kSolveFound;
    if (outcome.solved) {
      outcome.elapsed = ticks() - t0;
      outcome.level = solver.SetLevelFromRating();
      outcome.rating = work.m_nRating;
    }
    outcome.grid = GridLines(work);
    return outcome;
  };

  unsigned sum = 0, largest = 0, smallest = kMinTimeStart;
  const auto write = [&](std::int64_t k, BoardOutcome& outcome) {
    std::vector<std::string> lines = {Format("%s #%d", LoadText(str::kBoard).c_str(), static_cast<int>(k))};
    if (outcome.solved) {
      ++m_nSolved;
      sum += outcome.elapsed;
      largest = std::max(largest, outcome.elapsed);
      smallest = std::min(smallest, outcome.elapsed);
      lines.push_back(Format("%s: %s   %s: %d", LoadText(str::kDifficultyLevel).c_str(),
                             LoadText(kStrLevelNameBase + static_cast<unsigned>(outcome.level)).c_str(),
                             LoadText(str::kBoardScore).c_str(), outcome.rating));
      lines.push_back(Format("%s: %ld ms", LoadText(str::kSolvingTime).c_str(), static_cast<long>(outcome.elapsed)));
    }
    lines.push_back(PadTo(LoadText(str::kOriginalBoard), kColumnWidth) +
                    LoadText(outcome.solved ? str::kSolvedBoard : str::kUnSolvedBoard));
    for (std::size_t c = 0; c < outcome.counters.size(); ++c) m_totals.m_nCounters[c] += outcome.counters[c];
    for (std::string& line : outcome.grid) lines.push_back(std::move(line));
    lines.emplace_back();
    file.Write(lines);
    if (progress) progress(static_cast<int>(k));
    return true;
  };

  // A board's outcome is small: the workers may run far ahead of a hard board.
  CWorkerPool<BoardOutcome> pool(workers, kBoardsAheadPerWorker);
  pool.Run(n, solve, write, [this] {
    if (m_idle) m_idle();
    return true;
  });

  const unsigned total = ticks() - start;
  file.Write(GlobalLines(m_nSolved, n, total, sum, smallest, largest));
  file.Write(TechniqueLines(m_totals));
  if (!file.Finish()) {
    if (error) *error = CreateFailure(path, file.Reason());
    return false;
  }
  return true;
}
