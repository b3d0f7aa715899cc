#pragma once
// Special generation without a window: boards are generated one attempt after another and kept
// when they are unique, solved by the technique hierarchy, inside a rating window and use a chosen
// technique often enough (for chains, with a long enough chain). The dialog reads the criteria,
// drives the attempts between its message pumps and shows the result rows.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/TechHierarchy.h"
#include "engine/Technique.h"

class CBoard;
class CBoardGenerator;
class CBoardSolver;
class CSolveStats;
class CWorkerPoolCore;

// What the user asked for, as the dialog's combos give it.
struct SpecialCriteria {
  int nTechnique = 1;      // 1..38
  int nChainIndex = 0;     // entry of the chain length combo (Remote Pairs and XY chains)
  int nMinLevel = 0;       // 0..6
  int nMaxLevel = 0;       // 0..6
  int nAttempts = 1000;    // 1,000 .. 10,000,000
  int nBoardsWanted = 1;   // 1..999
  int nMinOccurrence = 1;  // 1..20
};

// The criteria turned into the numbers the keep rule compares.
struct SpecialBounds {
  int nTechnique = 1;
  int nMinRating = 0;     // inclusive
  int nMaxRating = 5000;  // exclusive
  int nMinOccurrence = 1;
  int nMinChainLength = 4;  // Remote Pairs and XY chains only
};

// One results row.
struct SpecialResult {
  int nIndex = 0;  // 1 for the first board kept in the run
  int nAttempt = 0;
  int nClues = 0;
  int nOccurrences = 0;
  int nRating = 0;
  std::string strBoard;  // N x N symbols, "." for a cell the solver filled

  enum Column : int { kIndex, kAttempt, kClues, kOccurrences, kLevel, kRating, kBoard, kColumns };
  // The seven texts of the row, in column order, in the current language.
  std::array<std::string, kColumns> Columns() const;
};

class CSpecialGeneration {
 public:
  static constexpr int kMaxBoardsWanted = 999;
  static constexpr int kMaxMinOccurrence = 20;
  static constexpr int kCounterStep = 100;
  // The attempts the combo offers.
  static const std::vector<int>& AttemptChoices();
  // The chain lengths of the chain combo for a technique (empty for the others).
  static std::vector<int> ChainLengths(int technique);

  static SpecialBounds BoundsOf(const SpecialCriteria& criteria);
  static int MinChainLength(int technique, int chainIndex);
  static int LevelFromRating(int rating);
  // How often the stats applied the technique.
  static int Occurrences(const CSolveStats& stats, int technique);
  static bool Keep(const CSolveStats& stats, int rating, const SpecialBounds& bounds);
  // The board as a results row shows it: clues as symbols, every other cell as ".".
  static std::string BoardText(const CBoard& board);

  // Sort keys of the "Results Sorted By" combo: board index, occurrences, score, clues.
  enum SortKey : int { kSortIndex, kSortOccurrences, kSortRating, kSortClues };
  static int SortColumn(int sortKey);
  // Sorts by the number in the key's column, stable, ascending or descending.
  static void SortResults(std::vector<SpecialResult>& rows, int sortKey, bool ascending);

  // Writes the text's cells into the board's working grid. Refuses (false, board unchanged) a
  // text that is not N x N symbols long for the board's own size N.
  static bool FillBoardFromText(CBoard& board, const std::string& text);
  // Puts a result into the board: its special-generation fields and its cells.
  static bool LoadResult(CBoard& board, const SpecialResult& row);

  // ---- The run ----
  CSpecialGeneration();
  ~CSpecialGeneration();
  CSpecialGeneration(const CSpecialGeneration&) = delete;
  CSpecialGeneration& operator=(const CSpecialGeneration&) = delete;

  // Sets the board size of the generated boards and prepares the generator; false when it cannot.
  bool Init(int boardSize);
  // Begins a run: a fresh board and solver with a copy of the hierarchy, no results.
  void Begin(const SpecialCriteria& criteria, const CTechHierarchy& hierarchy, bool wordoku);
  // True while attempts remain, fewer boards than wanted are kept and no stop was asked for.
  bool HasNextAttempt() const;
  // Runs one attempt; the kept board, if any, is appended to Results(). Returns true when kept.
  bool RunAttempt();
  // Runs the attempts left on worker threads, each with a board and solver of its own, and takes
  // them in the order of their numbers: the run keeps, counts and ends exactly as attempt after
  // attempt would. observer(attempt, kept row or null) and idle (every few milliseconds) are
  // called on the calling thread. Returns the number of boards kept.
  using AttemptObserver = std::function<void(int attempt, const SpecialResult* kept)>;
  int Run(const AttemptObserver& observer, const std::function<void()>& idle);
  // The attempts run on this many threads (0: as many as WorkerThreadCount gives).
  void SetThreads(int threads) { m_nThreads = threads; }
  // Ends the run: the boards and solvers are let go.
  void End();
  // Asks the run to stop: the attempts under way end as soon as their searches can, no new one
  // starts. On the calling thread (or from the observer or idle callbacks).
  void Stop();

  int Attempt() const { return m_nAttempt; }
  int Found() const { return static_cast<int>(m_results.size()); }
  bool IsStopped() const { return m_bStop; }
  const std::vector<SpecialResult>& Results() const { return m_results; }
  const SpecialCriteria& Criteria() const { return m_criteria; }
  // The counter the dialog shows: the attempt number at each hundredth attempt, else unchanged.
  static bool ShowsCounter(int attempt) { return attempt % kCounterStep == 0; }
  // The end message: "%d Board(s) Generated ..." in the current language.
  static std::string EndMessage(int found);

 private:
  // A worker's board, solver and statistics.
  struct Bench {
    std::unique_ptr<CBoard> board;
    std::unique_ptr<CBoardSolver> solver;
    std::unique_ptr<CSolveStats> stats;
  };
  Bench MakeBench() const;
  // One attempt on a worker's bench: the row of the board when it is kept (its index not set).
  std::optional<SpecialResult> TryAttempt(Bench& bench, int attempt) const;
  // Counts the attempt, in turn, and keeps its row; true when it was kept.
  bool TakeAttempt(int attempt, std::optional<SpecialResult>& row);

  int m_nBoardSize = 9;
  bool m_bWordoku = false;
  bool m_bStop = false;
  int m_nAttempt = 0;
  int m_nThreads = 0;
  std::uint32_t m_nRunSeed = 0;
  SpecialCriteria m_criteria;
  SpecialBounds m_bounds;
  CTechHierarchy m_hierarchy;
  std::unique_ptr<CBoardGenerator> m_pGenerator;
  std::vector<Bench> m_benches;
  std::vector<SpecialResult> m_results;
  CWorkerPoolCore* m_pPool = nullptr;
};
