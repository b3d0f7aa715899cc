#pragma once
// The solver bound to one board: set-up, candidates, value entry, brute force, the logical
// techniques, rating and generation for a level. Its data is public because the panes, the
// painter and the dialogs read it directly, as they read the board.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/Host.h"
#include "engine/SolveStats.h"
#include "engine/SolveStep.h"
#include "engine/TechHierarchy.h"

class CBoardGenerator;

// Result codes of the solving operations.
enum SolveResult : int {
  kSolveFound = 0,
  kSolveZeroCell = 1,
  kSolveNoSolution = 3,
  kSolveAborted = 6,
};

// How far SolveByBruteForce searches: to the first solution, to the second (proves a board
// unique), or on to kMaxSolutions (a value outside the three counts as kBruteForceList too).
enum BruteForceMode : int {
  kBruteForceFirst = 1,
  kBruteForceList = 2,
  kBruteForceUnique = 3,
};

inline constexpr int kMaxHierarchies = 20;
inline constexpr int kMaxSolutions = 50;
inline constexpr int kTechniqueNames = 50;

// The process-wide table from a one-candidate mask to its digit: entry 0 is -1, entry 1<<k is k+1,
// every other entry 0.
extern std::array<int, 32769> g_nMaskToDigit;

// The full candidate mask of a grid size (0..16) and the bit of a digit (0..16).
constexpr int FullMask(int n) { return (1 << n) - 1; }
constexpr int DigitBit(int d) { return d == 0 ? 0 : 1 << (d - 1); }
// The box of cell (x, y), numbered row by row, for a box size of 3 or 4: a division by a constant,
// cheap in the loops that run it for every cell.
constexpr int BoxIndex(int boxSize, int x, int y) { return boxSize == 3 ? (y / 3) * 3 + x / 3 : (y / 4) * 4 + x / 4; }
// The first column (or row) of the box that holds column (or row) i.
constexpr int BoxStart(int boxSize, int i) { return boxSize == 3 ? i - i % 3 : i - i % 4; }

class CBoardSolver {
 public:
  CBoardSolver();
  virtual ~CBoardSolver();
  CBoardSolver(const CBoardSolver&) = delete;
  CBoardSolver& operator=(const CBoardSolver&) = delete;

  // ---- Core (BoardSolver.cpp) ----
  int SetupBoard(int N, int level, const std::string& name, const std::string& description, CBoard* source,
                 bool cluesOnly, bool wordoku);
  int RecomputeCandidates();
  int PlaceDigit(int x, int y);
  void AddCandidateBack(int x, int y, int value);
  int ResetSolvedCells();
  void CopyGrid(const CellGrid& from, CellGrid& to) const;
  bool PumpMessages();
  int EnterValue(int mode, int x, int y, int key);
  // Empties cell (x, y) as the Delete key does. While solving, a clue stays (a message says so,
  // 0 is returned); otherwise the candidates are worked out again, the cells counted and the
  // statistics of the last solve dropped, and 1 is returned.
  int EraseValue(int mode, int x, int y);
  // Reloads the 39 technique names (after a language switch).
  void LoadTechniqueNames();

  // ---- Brute force (BruteForce.cpp) ----
  // Returns a SolveResult; the solutions found stay in m_nSolutions and m_solutions.
  [[nodiscard]] int SolveByBruteForce(BruteForceMode mode);
  // The literal search of one level on the board's own cells, as the brute force was first
  // written: SolveByBruteForce never calls it (it has a search of its own), it is kept as the
  // yardstick that tests and benchmarks compare the fast search with.
  [[nodiscard]] int Backtrack(int x, int y);
  [[nodiscard]] int PropagateNakedSingles();

  // ---- Logical solving and hints (LogicalSolve.cpp) ----
  int SolveByTechniques(CSolveStats* stats);
  int FindNextStep(CSolveStep* step, int* techniqueId);

  // ---- Rating, generation for a level, board check (Generation.cpp) ----
  int SetLevelFromRating();
  int RateBoard();
  int LoadGeneratedCells(CBoardGenerator* generator, CBoard* board);
  // The uniqueness test for the board of the generator's last Generate, which proved it as it
  // removed the clues: takes the solution it started from, as SolveByBruteForce(kBruteForceUnique) would find it.
  // Any other board is searched.
  int LoadProvenSolution(const CBoardGenerator& generator);
  int OpenProgressDialog(IHostWindow* parent);
  int CloseProgressDialog();
  int GenerateBoardForLevel(int N, int level, int style, bool wordoku, IHostWindow* parent);
  int SolveBoard();

  // ---- Unit and candidate helpers (techniques/Helpers.cpp) ----
  int GetCellDigits(int column, int row, int* out, int n) const;
  int GetMaskDigits(int mask, int* out, int n) const;
  bool GetBoxOrigin(int box, int* column, int* row) const;
  int GetBoxIndex(int column, int row) const;
  bool IsDigitInBox(int boxColumn, int boxRow, int digit) const;
  bool IsDigitInColumn(int column, int digit) const;
  bool IsDigitInRow(int row, int digit) const;
  bool CountRowCellsWith(int excludedColumn, int row, int mask, int n, int* outColumn, int* outRow) const;
  bool CountRowPairCellsWith(int excludedColumn, int row, int mask, int n, int* outColumn, int* outRow) const;
  bool CountColumnCellsWith(int column, int excludedRow, int mask, int n, int* outColumn, int* outRow) const;
  bool CountColumnPairCellsWith(int column, int excludedRow, int mask, int n, int* outColumn, int* outRow) const;
  bool CountBoxCellsWithAny(int column, int row, int mask, int n, int* outColumn, int* outRow) const;
  bool CountBoxPairCellsWith(int column, int row, int mask, int n, int* outColumn, int* outRow) const;
  bool FindRowCellsForDigit(int row, int digit, int n, int* c1, int* c2, int* c3) const;
  bool FindColumnCellsForDigit(int column, int digit, int n, int* r1, int* r2, int* r3) const;
  // Books a found step: score and counter, and the record to fill (null when the log is full).
  CStepRecord* BookStep(CSolveStats& stats, int techniqueId);

  // ---- Techniques 1 to 26 (techniques/Singles.cpp, Locked.cpp, Subsets.cpp) ----
  bool TechNone(CSolveStep& step, CSolveStats& stats);
  bool TechSingleInBox(CSolveStep& step, CSolveStats& stats);
  bool TechSingleInRow(CSolveStep& step, CSolveStats& stats);
  bool TechSingleInColumn(CSolveStep& step, CSolveStats& stats);
  bool TechHiddenSingleInBox(CSolveStep& step, CSolveStats& stats);
  bool TechHiddenSingleInRow(CSolveStep& step, CSolveStats& stats);
  bool TechHiddenSingleInColumn(CSolveStep& step, CSolveStats& stats);
  bool TechNakedSingle(CSolveStep& step, CSolveStats& stats);
  bool TechLockedType1InRow(CSolveStep& step, CSolveStats& stats);
  bool TechLockedType1InColumn(CSolveStep& step, CSolveStats& stats);
  bool TechLockedType2InRow(CSolveStep& step, CSolveStats& stats);
  bool TechLockedType2InColumn(CSolveStep& step, CSolveStats& stats);
  bool TechNakedPairInBox(CSolveStep& step, CSolveStats& stats);
  bool TechNakedPairInRow(CSolveStep& step, CSolveStats& stats);
  bool TechNakedPairInColumn(CSolveStep& step, CSolveStats& stats);
  bool TechHiddenPairInBox(CSolveStep& step, CSolveStats& stats);
  bool TechHiddenPairInRow(CSolveStep& step, CSolveStats& stats);
  bool TechHiddenPairInColumn(CSolveStep& step, CSolveStats& stats);
  bool TechNakedTripleInBox(CSolveStep& step, CSolveStats& stats);
  bool TechNakedTripleInRow(CSolveStep& step, CSolveStats& stats);
  bool TechNakedTripleInColumn(CSolveStep& step, CSolveStats& stats);
  bool TechHiddenTripleInBox(CSolveStep& step, CSolveStats& stats);
  bool TechHiddenTripleInRow(CSolveStep& step, CSolveStats& stats);
  bool TechHiddenTripleInColumn(CSolveStep& step, CSolveStats& stats);
  bool TechNakedQuadInBox(CSolveStep& step, CSolveStats& stats);
  bool TechNakedQuadInRow(CSolveStep& step, CSolveStats& stats);
  bool TechNakedQuadInColumn(CSolveStep& step, CSolveStats& stats);
  bool FindSingleInBox(CSolveStep& step);
  bool FindSingleInRow(CSolveStep& step);
  bool FindSingleInColumn(CSolveStep& step);
  bool FindHiddenSingleInBox(CSolveStep& step);
  bool FindHiddenSingleInRow(CSolveStep& step);
  bool FindHiddenSingleInColumn(CSolveStep& step);
  bool FindNakedSingle(CSolveStep& step);
  bool FindLockedType1InRow(CSolveStep& step);
  bool FindLockedType1InColumn(CSolveStep& step);
  bool FindLockedType2InRow(CSolveStep& step);
  bool FindLockedType2InColumn(CSolveStep& step);
  bool FindNakedPairInBox(CSolveStep& step);
  bool FindNakedPairInRow(CSolveStep& step);
  bool FindNakedPairInColumn(CSolveStep& step);
  bool FindHiddenPairInBox(CSolveStep& step);
  bool FindHiddenPairInRow(CSolveStep& step);
  bool FindHiddenPairInColumn(CSolveStep& step);
  bool FindNakedTripleInBox(CSolveStep& step);
  bool FindNakedTripleInRow(CSolveStep& step);
  bool FindNakedTripleInColumn(CSolveStep& step);
  bool FindHiddenTripleInBox(CSolveStep& step);
  bool FindHiddenTripleInRow(CSolveStep& step);
  bool FindHiddenTripleInColumn(CSolveStep& step);
  bool FindNakedQuadInBox(CSolveStep& step);
  bool FindNakedQuadInRow(CSolveStep& step);
  bool FindNakedQuadInColumn(CSolveStep& step);
  // -- internals of techniques 1 to 26 --
  // Books a found step whose record lists the given digits and cells (columns and rows from 0);
  // returns true so that a technique can end with it.
  bool BookCells(CSolveStats& stats, int techniqueId, std::initializer_list<int> digits, const i32* columns,
                 const i32* rows, int cells);

  // ---- Techniques 27 to 38 (techniques/Rectangles.cpp, Colours.cpp, Wings.cpp, Chains.cpp,
  //      ForcedChains.cpp, Guess.cpp) ----
  bool TechUniqueRectangle1(CSolveStep& step, CSolveStats& stats);
  bool TechUniqueRectangle2(CSolveStep& step, CSolveStats& stats);
  bool TechSingleColours1(CSolveStep& step, CSolveStats& stats);
  bool TechSingleColours2(CSolveStep& step, CSolveStats& stats);
  bool TechXWing(CSolveStep& step, CSolveStats& stats);
  bool TechYWing(CSolveStep& step, CSolveStats& stats);
  bool TechForcedChains(CSolveStep& step, CSolveStats& stats);
  bool TechBruteForceGuess(CSolveStep& step, CSolveStats& stats);
  bool TechRemotePairs(CSolveStep& step, CSolveStats& stats);
  bool TechXYChains(CSolveStep& step, CSolveStats& stats);
  bool FindUniqueRectangle(CSolveStep& step);
  bool FindSingleColours(CSolveStep& step);
  bool FindXWing(CSolveStep& step);
  bool FindYWing(CSolveStep& step);
  bool FindForcedChain(CSolveStep& step);
  bool FindBruteForceGuess(CSolveStep& step);
  bool FindRemotePairs(CSolveStep& step);
  bool FindXYChain(CSolveStep& step);
  static int DirectionAngle(int c0, int r0, int c1, int r1);
  // -- internals of techniques 27 to 38 --

  // ---- Data ----
  CBoard* m_pBoard = nullptr;
  CTechHierarchy m_activeHierarchy;
  int m_nHierarchies = 0;
  std::array<CTechHierarchy, kMaxHierarchies> m_hierarchies;
  std::array<int, 16> m_nBoxOriginX{};
  std::array<int, 16> m_nBoxOriginY{};
  int m_bRunning = 0;
  int m_bSolutionCopied = 0;
  // Whether the logical solve of the last board check finished the board; a board that the
  // techniques in use leave unsolved has no level.
  int m_bTechniquesFinished = 1;
  int m_bSolutionKnown = 0;
  CellGrid m_firstSolution{};
  int m_nSolutions = 0;
  int m_nSolutionLimit = 1;
  // Whether the last brute-force search was stopped before it was done: its count proves nothing.
  bool m_bSearchStopped = false;
  std::array<std::string, kTechniqueNames> m_strTechNames;
  CSolveStats m_stats;
  std::unique_ptr<CellGrid[]> m_solutions;  // kMaxSolutions grids
  int m_bAllowBruteForceTech = 1;
  std::unique_ptr<IGenerationProgress> m_pProgress;

  // -- internals of the brute-force search --
  // Pumps at every search level instead of every few milliseconds (tests that watch the stop).
  bool m_bPumpAtEveryLevel = false;
  // Whether a 9x9 board is searched with the bit-board search of UniqueNine.h (off only to compare
  // it with the general search).
  bool m_bUniqueNineSearch = true;
  // The same for a 16x16 board and the bit-board search of SixteenSearch.h.
  bool m_bSixteenSearch = true;

 private:
  // The fast search behind SolveByBruteForce: bit masks, singles propagation, its own level stack.
  class CSearch;
  struct CSearchDeleter {
    void operator()(CSearch* search) const;
  };
  std::unique_ptr<CSearch, CSearchDeleter> m_pSearch;
  // The per-level copies of the working grid that Backtrack restores, one buffer for all levels.
  std::unique_ptr<CellGrid[]> m_levelGrids;
  int m_nBacktrackDepth = 0;
  // "AllowBruteForceTech" as it was read: the destructor stores the flag only when it differs.
  int m_nAllowBruteForceRead = 1;

  void RemoveFromPeers(int x, int y, int bit, bool includeSelf);
  bool IsPlacedInColumn(int x, int value) const;
  bool IsPlacedInRow(int y, int value) const;
  bool IsPlacedInBoxOf(int x, int y, int value) const;
  void ClearCellForEntry(int x, int y);
  int BacktrackLevel(int x, int y);
  [[nodiscard]] bool HasClashingValues() const;
  void ListFirstSolutions(CSearch& search);
  void FindFirstSolutions(CSearch& search);
  void StoreFoundSolutions(const CellGrid& base);
  // What the 9x9 search reads off the grid: the values in reading order (0 an open cell) and, when
  // they do not clash, the digits of each row, column and box (units 0-8, 9-17 and 18-26).
  struct NineGivens {
    std::array<std::uint8_t, 81> values;
    std::array<std::uint16_t, 27> units;
  };
  // The search of a 9x9 board by bit boards: stores the first solutions in reading order up to the
  // limit, and returns whether the search was stopped. Values that clash are not searched.
  [[nodiscard]] bool FindNineSolutions(const CellGrid& base, bool& clash, NineGivens& givens);
  // The same for a 16x16 board by the search of SixteenSearch.h.
  [[nodiscard]] bool FindSixteenSolutions(const CellGrid& base);
};
