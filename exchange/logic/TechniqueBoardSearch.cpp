/*
 * Looks for boards that need a chosen solving technique: it generates candidates, solves each one
 * twice and keeps those that pass the criteria. BoundsOf turns the user's choices into numbers,
 * Keep compares a solved board's statistics with them, and each kept board becomes a row that can
 * be sorted or loaded back into a board. A run goes Init, Begin, then RunAttempt or Run, then End,
 * while Stop may cut it short. Attempts share only the bounds, the hierarchy and the run seed,
 * which they read without changing, so workers can compute them side by side. Results and counters
 * are changed on the calling thread alone, in attempt order.
 */
#include "exchange/logic/TechniqueBoardSearch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/Board.h"
#include "engine/BoardGenerator.h"
#include "engine/BoardSolver.h"
#include "engine/Language.h"
#include "engine/Random.h"
#include "engine/Rating.h"
#include "engine/SolveStats.h"
#include "engine/Symbols.h"
#include "engine/WorkerPool.h"

namespace {

constexpr const char* kRunName = "SpcGen";
// An attempt's result is a few bytes: the workers may run far ahead of a slow attempt.
constexpr std::int64_t kAttemptsAheadPerWorker = 256;
// The cells argument of CBoard::FormatAsText that writes the clues and leaves every other cell empty.
constexpr int kCluesOnly = 0;

// The column whose number each sort key orders by.
constexpr std::array<int, 4> kSortColumns = {SpecialResult::kIndex, SpecialResult::kOccurrences, SpecialResult::kRating,
                                             SpecialResult::kClues};

// Pins a level to the range of the window table, so an out-of-range choice can't index outside it.
int ClampLevel(int level) { return std::clamp(level, 0, kMaxLevel); }

// The value of a board symbol: 1..16, -1 for an empty cell, 0 for a character that is neither.
int SymbolValue(char c) {
  // The empty marks are tested first, so an X is never looked up as a digit or letter.
  if (c == '.' || c == 'X' || c == 'x') return -1;
  const int value = Symbols::DigitValue(c);
  return value >= 1 && value <= 16 ? value : 0;
}

}  // namespace

// The order must match the Column enum, because sorting and loading pick texts by that index. The
// level isn't stored in the row: its name is derived from the rating at each call.
std::array<std::string, SpecialResult::kColumns> SpecialResult::Columns() const {
  return {std::to_string(nIndex),
          std::to_string(nAttempt),
          std::to_string(nClues),
          std::to_string(nOccurrences),
          LoadText(kStrLevelNameBase + static_cast<unsigned>(CSpecialGeneration::LevelFromRating(nRating))),
          std::to_string(nRating),
          strBoard};
}

// ---------------------------------------------------------------------------------------------
// Criteria and the keep rule

const std::vector<int>& CSpecialGeneration::AttemptChoices() {
  static const std::vector<int> choices = {1000,   2000,    3000,    4000,    5000,    10000,  15000,  20000,
                                           25000,  30000,   40000,   50000,   60000,   70000,  80000,  90000,
                                           100000, 200000,  300000,  400000,  500000,  600000, 700000, 800000,
                                           900000, 1000000, 2000000, 5000000, 10000000};
  return choices;
}

// Entry i of this list must equal MinChainLength(technique, i), since only the index is kept in
// the criteria. Remote Pairs give 4, 6 up to 18, and XY chains give 3, 4 up to 24.
std::vector<int> CSpecialGeneration::ChainLengths(int technique) {
  std::vector<int> lengths;
  if (technique == kTechRemotePairs)
    for (int length = 4; length <= 18; length += 2) lengths.push_back(length);
  if (technique == kTechXYChains)
    for (int length = 3; length <= 24; ++length) lengths.push_back(length);
  return lengths;
}

// Computes the length from the index without building the list: index 2 means 8 for Remote Pairs
// and 5 for XY chains. The 4 returned for other techniques is never compared, as Keep returns
// before its chain test.
int CSpecialGeneration::MinChainLength(int technique, int chainIndex) {
  if (technique == kTechRemotePairs) return 4 + 2 * chainIndex;
  if (technique == kTechXYChains) return 3 + chainIndex;
  return 4;
}

SpecialBounds CSpecialGeneration::BoundsOf(const SpecialCriteria& criteria) {
  SpecialBounds bounds;
  bounds.nTechnique = criteria.nTechnique;
  // The window of the level chosen as the minimum, and of the one chosen as the maximum;
  // "Unspecified" opens the window on its side.
  bounds.nMinRating = kLevelWindows[static_cast<std::size_t>(ClampLevel(criteria.nMinLevel))].lo;
  bounds.nMaxRating = kLevelWindows[static_cast<std::size_t>(ClampLevel(criteria.nMaxLevel))].hi;
  bounds.nMinOccurrence = criteria.nMinOccurrence;
  bounds.nMinChainLength = MinChainLength(criteria.nTechnique, criteria.nChainIndex);
  return bounds;
}

int CSpecialGeneration::LevelFromRating(int rating) { return LevelOfRating(rating); }

int CSpecialGeneration::Occurrences(const CSolveStats& stats, int technique) { return stats.CountOf(technique); }

// Cheap tests come first and the step records are searched only for the two chain techniques. The
// technique must occur at least once even if the wanted minimum is 0. One long enough chain is
// sufficient: with minimum occurrence 3 and length 8, chains of 4, 4 and 8 pass.
bool CSpecialGeneration::Keep(const CSolveStats& stats, int rating, const SpecialBounds& bounds) {
  const int occurrences = Occurrences(stats, bounds.nTechnique);
  if (occurrences <= 0 || occurrences < bounds.nMinOccurrence) return false;
  if (rating < bounds.nMinRating || rating >= bounds.nMaxRating) return false;
  if (bounds.nTechnique != kTechRemotePairs && bounds.nTechnique != kTechXYChains) return true;
  // The step count can be larger than the record array, so the search stops at the array's
  // capacity.
  const int records = std::min(stats.m_nSteps, CSolveStats::kMaxRecords);
  for (int i = 0; i < records; ++i) {
    const CStepRecord& record = stats.m_records[static_cast<std::size_t>(i)];
    if (record.techniqueId == bounds.nTechnique && record.chainLength >= bounds.nMinChainLength) return true;
  }
  return false;
}

std::string CSpecialGeneration::BoardText(const CBoard& board) {
  // Digits and letters even on a Wordoku board: FillBoardFromText reads the row back.
  std::string text;
  board.FormatAsText(false, &text, kLayoutWebFriendly, kCluesOnly, false);
  return text;
}

// ---------------------------------------------------------------------------------------------
// Sorting and loading a result

int CSpecialGeneration::SortColumn(int sortKey) {
  // A key outside the combo is pinned to the nearest end: -1 sorts by index, 9 by clues.
  return kSortColumns[static_cast<std::size_t>(std::clamp(sortKey, 0, static_cast<int>(kSortColumns.size()) - 1))];
}

// Keys are read back as numbers from the column texts, so 9 comes before 10. Descending order uses
// its own strict comparison instead of reversing the list, so rows with equal keys keep their
// earlier order in both directions.
void CSpecialGeneration::SortResults(std::vector<SpecialResult>& rows, int sortKey, bool ascending) {
  const int column = SortColumn(sortKey);
  const auto key = [column](const SpecialResult& row) {
    return std::atoi(row.Columns()[static_cast<std::size_t>(column)].c_str());
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const SpecialResult& a, const SpecialResult& b) {
    return ascending ? key(a) < key(b) : key(a) > key(b);
  });
}

// Length and symbols are checked before the first write, which is what leaves the board unchanged
// on refusal. A symbol worth more than N is refused, for example a 12 on a 9 x 9 board. A
// character with value 0 passes and leaves its cell as it was.
bool CSpecialGeneration::FillBoardFromText(CBoard& board, const std::string& text) {
  const int N = board.m_nSize;
  if (static_cast<int>(text.size()) != N * N) return false;
  if (std::any_of(text.begin(), text.end(), [N](char c) { return SymbolValue(c) > N; })) return false;
  for (int i = 0; i < N * N; ++i) {
    const int value = SymbolValue(text[static_cast<std::size_t>(i)]);
    // The text runs row by row, while the grid is indexed column first: with N = 9, position 11 is
    // m_grid[2][1].
    CBoardCell& cell = board.m_grid[i % N][i / N];
    if (value > 0) {
      cell.value = value;
      cell.state = kStateClue;
      cell.candidates = 0;
      cell.count = 0;
    } else if (value < 0) {
      cell.value = -1;
      cell.state = kStateOpenSetup;
      // An empty cell starts with all N candidates, and the count has to agree with the mask.
      cell.candidates = FullMask(N);
      cell.count = N;
    }
  }
  return true;
}

// The size must be set before the cells are filled, because FillBoardFromText measures the text
// against the board's own size. The result fields are written only once the cells have been
// accepted.
bool CSpecialGeneration::LoadResult(CBoard& board, const SpecialResult& row) {
  // A result of the other board size takes the board to that size, so its cells land in place.
  const auto cells = static_cast<int>(row.strBoard.size());
  if (cells == 81 || cells == 256) {
    board.m_nSize = cells == 81 ? 9 : 16;
    board.m_nBoxSize = cells == 81 ? 3 : 4;
  }
  if (!FillBoardFromText(board, row.strBoard)) return false;
  board.m_nSpecialResultIndex = row.nIndex;
  board.m_nSpecialAttempt = row.nAttempt;
  board.m_nClues = row.nClues;
  board.m_nSpecialOccurrences = row.nOccurrences;
  board.m_strSpecialLevelName = row.Columns()[SpecialResult::kLevel];
  board.m_nRating = row.nRating;
  return true;
}

// ---------------------------------------------------------------------------------------------
// The run

CSpecialGeneration::CSpecialGeneration() = default;
CSpecialGeneration::~CSpecialGeneration() = default;

// Every size other than 16 becomes 9. The generator made here shows whether one can start and lets
// Run and RunAttempt go ahead; each attempt generates with its own.
bool CSpecialGeneration::Init(int boardSize) {
  m_nBoardSize = boardSize == 16 ? 16 : 9;
  m_pGenerator = std::make_unique<CBoardGenerator>();
  return m_pGenerator->Init(m_nBoardSize) != 0;
}

// The hierarchy is stored before the bench is made, because MakeBench copies it into the solver.
// The seed is drawn once per run, and every attempt derives its own stream from it.
void CSpecialGeneration::Begin(const SpecialCriteria& criteria, const CTechHierarchy& hierarchy, bool wordoku) {
  m_criteria = criteria;
  m_bounds = BoundsOf(criteria);
  m_hierarchy = hierarchy;
  m_bWordoku = wordoku;
  m_bStop = false;
  m_nAttempt = 0;
  m_nRunSeed = Random::RunSeed();
  m_results.clear();
  m_benches.clear();
  m_benches.push_back(MakeBench());
}

// The solver holds a plain pointer to the bench's board. As the board lives on the heap, that
// pointer stays valid when the bench is moved, for instance when the vector grows.
CSpecialGeneration::Bench CSpecialGeneration::MakeBench() const {
  Bench bench;
  bench.board = std::make_unique<CBoard>();
  bench.solver = std::make_unique<CBoardSolver>();
  bench.solver->m_pBoard = bench.board.get();
  bench.solver->m_activeHierarchy = m_hierarchy;
  bench.stats = std::make_unique<CSolveStats>();
  return bench;
}

bool CSpecialGeneration::HasNextAttempt() const {
  return !m_benches.empty() && !m_bStop && m_nAttempt < m_criteria.nAttempts && Found() < m_criteria.nBoardsWanted;
}

// Const, and it writes only to the bench passed in, so calls may run in parallel as long as no two
// share a bench. An empty result means the attempt failed at some step or the board wasn't kept.
std::optional<SpecialResult> CSpecialGeneration::TryAttempt(Bench& bench, int attempt) const {
  // What an attempt gives depends on its number alone: a generator and a random stream of its own.
  Random::CStream stream(Random::JobSeed(m_nRunSeed, static_cast<std::uint64_t>(attempt)));
  CBoardGenerator generator;
  if (!generator.Init(m_nBoardSize)) return std::nullopt;
  CBoardSolver& solver = *bench.solver;
  CBoard& board = *bench.board;
  const int N = m_nBoardSize;
  // Plain and symmetric boards take turns.
  generator.Generate(N, attempt % 2 == 0 ? kStyleSymmetric : kStylePlain, 0);
  solver.SetupBoard(N, 0, kRunName, kRunName, nullptr, false, m_bWordoku);
  solver.LoadGeneratedCells(&generator, &board);
  bench.stats->Reset();

  solver.ResetSolvedCells();
  // Uniqueness is settled first, so a board with several solutions never reaches the technique
  // solver. The reset that follows keeps the brute-force solution from being the starting point of
  // the second solve.
  if (solver.SolveByBruteForce(kBruteForceUnique) != kSolveFound || solver.m_nSolutions > 1) return std::nullopt;
  solver.ResetSolvedCells();
  std::optional<SpecialResult> row;
  // The statistics and rating are judged only after the technique solve has succeeded, so the
  // order of the two conditions matters.
  if (solver.SolveByTechniques(bench.stats.get()) == kSolveFound && Keep(*bench.stats, board.m_nRating, m_bounds)) {
    row.emplace();
    row->nAttempt = attempt;
    row->nClues = board.m_nClues;
    row->nOccurrences = Occurrences(*bench.stats, m_bounds.nTechnique);
    row->nRating = board.m_nRating;
    row->strBoard = BoardText(board);
  }
  solver.ResetSolvedCells();
  return row;
}

// Must be called in attempt order on the calling thread: the row's index is simply the number of
// rows kept so far plus one. The attempt counts even when nothing was kept.
bool CSpecialGeneration::TakeAttempt(int attempt, std::optional<SpecialResult>& row) {
  m_nAttempt = attempt;
  if (!row) return false;
  row->nIndex = Found() + 1;
  m_results.push_back(std::move(*row));
  return true;
}

// Doesn't check for a stop or for the limits; the caller asks HasNextAttempt before each call.
bool CSpecialGeneration::RunAttempt() {
  if (m_benches.empty() || !m_pGenerator) return false;
  std::optional<SpecialResult> row = TryAttempt(m_benches.front(), m_nAttempt + 1);
  return TakeAttempt(m_nAttempt + 1, row);
}

int CSpecialGeneration::Run(const AttemptObserver& observer, const std::function<void()>& idle) {
  if (m_benches.empty() || !m_pGenerator || !HasNextAttempt()) return Found();
  const int workers = WorkersForRun(m_nThreads, m_criteria.nAttempts - m_nAttempt);
  // The boards and solvers read the settings as they are made: here, not on the workers.
  while (static_cast<int>(m_benches.size()) < workers) m_benches.push_back(MakeBench());
  // Fixed before the pool starts, because TakeAttempt moves m_nAttempt while workers are still
  // deriving their attempt numbers.
  const int first = m_nAttempt;
  CWorkerPool<std::optional<SpecialResult>> pool(workers, kAttemptsAheadPerWorker);
  m_pPool = &pool;
  pool.Run(
      m_criteria.nAttempts - first,
      [&](int worker, std::int64_t job) {
        return TryAttempt(m_benches[static_cast<std::size_t>(worker)], first + static_cast<int>(job));
      },
      [&](std::int64_t job, std::optional<SpecialResult>& row) {
        const bool kept = TakeAttempt(first + static_cast<int>(job), row);
        // The row pointer refers into m_results and may dangle once another row is added, so an
        // observer that needs the row later has to copy it.
        if (observer) observer(m_nAttempt, kept ? &m_results.back() : nullptr);
        // Checked after each attempt is taken, so results that workers computed beyond the last
        // wanted board are not added.
        return HasNextAttempt();
      },
      [&] {
        // The callback may itself call Stop, so the flag is read after it.
        if (idle) idle();
        return !m_bStop;
      });
  // The pool is local to this call; clearing the pointer keeps a later Stop from reaching a
  // destroyed object.
  m_pPool = nullptr;
  return Found();
}

// Rows and counters stay readable; without benches, HasNextAttempt is false until the next Begin.
void CSpecialGeneration::End() { m_benches.clear(); }

void CSpecialGeneration::Stop() {
  // Outside Run there is no pool, and the flag alone prevents the next attempt.
  m_bStop = true;
  // The searches under way see it at their next pump and give up.
  if (m_pPool) m_pPool->Stop();
}

std::string CSpecialGeneration::EndMessage(int found) {
  // The suffix also carries the space between the words. Counts of 0 and 1 take no "s"; when the
  // language offset isn't 0, the second word gets the suffix as well.
  const char* suffix = found > 1 ? "s " : " ";
  const std::string board = LoadText(str::kBoard), generated = LoadText(str::kGenerated);
  char buffer[300];
  if (CLanguage::GetLanguage()->GetOffset() == 0)
    std::snprintf(buffer, sizeof buffer, "%d %s%s%s ...", found, board.c_str(), suffix, generated.c_str());
  else
    std::snprintf(buffer, sizeof buffer, "%d %s%s%s%s ...", found, board.c_str(), suffix, generated.c_str(), suffix);
  return buffer;
}
