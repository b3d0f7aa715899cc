#pragma once
// Makes new boards: a random complete grid drawn by an exact-cover search, then clues removed in
// a random order, one by one or in pairs symmetric about the centre, for as long as the board
// keeps exactly one solution and has more clues than a target drawn for the wanted level.
// The generator knows nothing about ratings; its callers rate each board and keep what fits.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The generator draws a clue target for a level; the windows themselves belong to the rating.
#include "engine/Rating.h"

enum GeneratorStyle : int {
  kStylePlain = 0,
  kStyleSymmetric = 1,
};

// CountSolutions modes and results.
enum CoverMode : int {
  kCoverFirstGrid = 1,   // fill the clue array with one complete grid
  kCoverUniqueness = 2,  // stop at the second solution
};
enum CoverResult : int {
  kCoverConflict = -1,  // two clues share a cell, row, column or box digit
  kCoverNone = 0,
  kCoverOne = 1,
  kCoverSeveral = 2,
};

class CBoardGenerator {
 public:
  // Character k stands for digit k; "." for no clue.
  static constexpr const char* kAlphabet = ".123456789ABCDEFG";

  CBoardGenerator();
  virtual ~CBoardGenerator();
  CBoardGenerator(const CBoardGenerator&) = delete;
  CBoardGenerator& operator=(const CBoardGenerator&) = delete;

  // Seeds the C library style random numbers, sets the size (9 or 16) and allocates the work
  // arrays. Returns 1, or 0 after a message when the arrays cannot be had.
  int Init(int N);
  // Leaves a new board in the clue array. The size is the one given to Init; style 0 plain,
  // 1 symmetric, anything else keeps the full grid; level 0 to 6 sets the target clue count.
  int Generate(int N, int style, int level);
  // The exact-cover search over the current clues; see CoverMode and CoverResult.
  int CountSolutions(int mode);

  // The target clue count of a board of the given cell count and level, from one draw of the
  // C library style random numbers.
  static int TargetClueCount(int cells, int level, int draw);

  int GetSize() const { return m_nSize; }
  int GetCellCount() const { return m_nCells; }
  // Cell (row r, column c), both from 1, is index (r-1)*N + c; 0 means no clue.
  int GetClue(int index) const { return m_pClues[index]; }
  void SetClue(int index, int digit) {
    m_pClues[index] = digit;
    m_bProven = false;
  }
  void ClearClues();
  // True while the clue array is the board of the last Generate: every clue it removed was
  // tested, so the board has exactly one solution, the complete grid it started from.
  bool HasProvenSolution() const { return m_bProven; }
  // That grid's digit of a cell, indexed as the clues.
  int GetSolution(int index) const { return m_solution[index]; }
  // The clue array as symbols, one per cell in index order.
  std::string GetClueText() const;
  // The target of the last Generate and the clue count that the removal counted down to it.
  int GetTargetClues() const { return m_nTarget; }
  int GetCountedClues() const { return m_nCountedClues; }

 private:
  std::uint32_t Draw();
  int DrawBelow(int count);
  void MixEntropy(std::uint32_t t);
  void BuildTables();
  void DrawCellOrder();
  void RemovePlain();
  void RemoveSymmetric();
  bool KeepsOneSolution(int cell, int digit);
  bool IsForced(int cell, int digit) const;
  void FindSwappableRectangles();
  bool EmptiesARectangle() const;
  void CountUnitDigits();
  void ToggleUnitDigit(int cell, int digit);
  void TakeClue(int cell);
  void PutClue(int cell, int digit);

  // The exact cover: choices are the candidates (digit d in a cell), constraints the cell,
  // box-digit, row-digit and column-digit facts that a choice settles.
  int ChoiceOf(int cell, int digit) const { return (cell - 1) * m_nSize + digit; }
  // A choice's four constraints and, beside them, its bit in each one's list: the cover reads
  // both for every choice it takes, and one line of the cache holds them.
  static constexpr int kLinkStride = 8;
  const int* ConstraintsOf(int choice) const { return &m_pChoiceLinks[choice * kLinkStride]; }
  const int* BitsOf(int choice) const { return &m_pChoiceLinks[choice * kLinkStride + 4]; }
  const int* ChoicesOf(int constraint) const { return &m_pConsChoices[constraint * m_nSize]; }
  void ResetLayer();
  bool AddLayerClue(int cell, int digit);
  void RemoveLayerClue(int cell);
  int TakeClues();
  void Cover(int choice, int level);
  void Uncover(int choice, int level);
  void RemoveActive(int constraint);
  int ChooseConstraint(int level);
  int NextChoice(int level);
  void RecordVisit(int level);

  std::uint32_t m_z = 36;
  std::uint32_t m_w = 52;
  int m_nSize = 0;
  int m_nBoxSize = 0;
  int m_nCells = 0;
  int m_nConstraints = 0;
  int m_nChoices = 0;
  int m_nTarget = 0;
  int m_nCountedClues = 0;
  bool m_bProven = false;
  std::vector<int> m_solution;  // [cells + 1] the complete grid of the last Generate
  // The four cells of each rectangle of that grid whose digits swap (9x9 only).
  std::vector<std::array<int, 4>> m_rectangles;

  // One block holds every work array, carved once per Init.
  std::unique_ptr<int[]> m_pArena;
  int* m_pClues = nullptr;        // [cells + 1]
  int* m_pOrder = nullptr;        // [cells + 1]
  int* m_pChoiceLinks = nullptr;  // [choices + 1][8] its 4 constraints, then its bit in each list
  int* m_pConsChoices = nullptr;  // [constraints + 1][N], in increasing choice number
  int* m_pDrawMask = nullptr;     // [constraints + 1]
  int* m_pChoiceMask = nullptr;   // [constraints + 1] the choices of its list still open
  int* m_pCovered = nullptr;      // [constraints + 1]
  int* m_pActive = nullptr;       // [constraints] the uncovered constraints (a sparse set)
  int* m_pActivePos = nullptr;    // [constraints + 1]
  int* m_pTied = nullptr;         // [constraints]
  int* m_pLevelCons = nullptr;    // [cells + 1] the constraint chosen at each level
  int* m_pLevelPos = nullptr;     // [cells + 1] the position reached in its list of choices
  int* m_pLevelForced = nullptr;  // [cells + 1] the height of the forced stack before its cover
  int* m_pCellUnit = nullptr;     // [cells + 1][3] row, N + column and 2N + box of a cell, from 0
  int* m_pUnitCells = nullptr;    // [3N][N] the cells of each of those units
  int* m_pUnitDigits = nullptr;   // [3N] the digits of the unit's clues, kept during the removal
  int* m_pForced = nullptr;       // [constraints + 1] constraints left with one choice
  int* m_pLevelTaken = nullptr;   // [cells + 1][4] what the level's cover took, per constraint
  // The clue layer: the clue of each cell in it, per choice the covered constraints that exclude
  // it, and the lists, counts and covered flags that the clues leave.
  int* m_pLayerDigit = nullptr;    // [cells + 1]
  int* m_pLayerCount = nullptr;    // [choices + 1]
  int* m_pLayerMask = nullptr;     // [constraints + 1]
  int* m_pLayerCovered = nullptr;  // [constraints + 1]
  int* m_pLayerChanged = nullptr;  // [cells] the cells whose clue the layer does not hold yet
  int m_nLayerClues = 0;
  // The constraints no clue covers, one bit each, so that a search lists them without passing
  // over the covered ones.
  std::vector<std::uint64_t> m_layerOpen;
  // The statistics of the constraint choice per group of 16 levels: nodes explored below the
  // constraint's choices and how many of its choices were tried. An entry counts only when its
  // stamp is the current search's, so that no search has to clear the tables.
  std::unique_ptr<std::int64_t[]> m_pStats;
  std::int64_t* m_pStatNodes = nullptr;   // [groups][constraints + 1]
  std::int64_t* m_pStatVisits = nullptr;  // [groups][constraints + 1]
  std::int64_t* m_pStatStamp = nullptr;   // [groups][constraints + 1]
  std::int64_t* m_pLevelNode = nullptr;   // [cells + 1] the node number when the level chose
  std::int64_t m_nStamp = 0;
  int m_nActive = 0;
  // What the covers left behind: an uncovered constraint without any choice (the last cover),
  // and the constraints reduced to a single choice, newest on top.
  bool m_bDeadEnd = false;
  int m_nForcedTop = 0;
  std::int64_t m_nNodes = 0;
};
