#include "engine/BoardSolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <type_traits>

#include "engine/Language.h"
#include "engine/Registry.h"

namespace {

// Sized for the highest single bit, 1 << 15 = 32768, which stands for digit 16; mask 16 (1 << 4)
// gives 5. A mask with several bits reads 0, but must not exceed 32768: digit 16 together with
// another candidate would index past the end.
constexpr std::array<int, 32769> BuildMaskToDigit() {
  std::array<int, 32769> table{};
  table[0] = -1;
  for (int k = 0; k < 16; ++k) table[std::size_t{1} << k] = k + 1;
  return table;
}

constexpr const char* kAllowBruteForceSetting = "AllowBruteForceTech";
// The description that the board dialogs give a board without one.
constexpr const char* kNoDescription = "None";

// Removes a digit's bit from a cell, keeping the count in step.
void RemoveCandidate(CBoardCell& cell, int bit) {
  // Units overlap, so the same bit may be removed twice; without this test the count would drop
  // below the number of bits set.
  if (cell.candidates & bit) {
    cell.candidates &= ~bit;
    --cell.count;
  }
}

void AddCandidate(CBoardCell& cell, int bit) {
  if (!(cell.candidates & bit)) {
    cell.candidates |= bit;
    ++cell.count;
  }
}

// An empty cell holds -1 and starts with every digit open: for size 9, mask 511 and count 9.
CBoardCell OpenCell(int n) { return CBoardCell{-1, kStateOpenSetup, FullMask(n), n}; }

}  // namespace

// Filled at compile time, so it is ready before the first solver exists and no construction has
// to fill it again.
constinit std::array<int, 32769> g_nMaskToDigit = BuildMaskToDigit();

CBoardSolver::CBoardSolver() : m_solutions(new CellGrid[kMaxSolutions]) {
  m_hierarchies[0].SetStandardHierarchy(1);
  m_activeHierarchy = m_hierarchies[0];
  m_nHierarchies = 1;
  m_nSolutionLimit = 1;
  LoadTechniqueNames();
  DWORD allow = 1;
  RegGetDword(HKEY_CURRENT_USER, kSettingsKey, kAllowBruteForceSetting, &allow);
  m_bAllowBruteForceTech = static_cast<int>(allow);
  m_nAllowBruteForceRead = m_bAllowBruteForceTech;
  m_stats.Reset();
}

CBoardSolver::~CBoardSolver() {
  // Only a change made through this solver is stored: a run's solver that ends after the user
  // changed the option in the window must not put the value it started with back.
  if (m_bAllowBruteForceTech != m_nAllowBruteForceRead)
    RegSetDword(HKEY_CURRENT_USER, kSettingsKey, kAllowBruteForceSetting, REG_DWORD,
                static_cast<DWORD>(m_bAllowBruteForceTech));
}

// Text ids are the base plus the technique id, so the language table must keep the names
// consecutive and in technique order.
void CBoardSolver::LoadTechniqueNames() {
  for (int id = 0; id <= kTechMaxId; ++id) m_strTechNames[id] = LoadText(kStrTechniqueNameBase + id);
}

int CBoardSolver::SetupBoard(int N, int level, const std::string& name, const std::string& description, CBoard* source,
                             bool cluesOnly, bool wordoku) {
  CBoard& board = *m_pBoard;
  board.m_nSize = N;
  board.m_nBoxSize = N == 9 ? 3 : 4;
  const int B = board.m_nBoxSize;
  for (int k = 0; k < N; ++k) {
    m_nBoxOriginX[k] = (k % B) * B;
    m_nBoxOriginY[k] = (k / B) * B;
  }
  board.m_strName = name;
  // The window passes the "None" of the current language; a French "Aucune" means none as well.
  const bool none = description == kNoDescription || description == LoadText(str::kNone_20443);
  board.m_strDescription = none ? std::string() : description;
  board.m_nLevel = level;

  m_bRunning = 0;
  m_bSolutionCopied = 0;
  m_bSolutionKnown = 0;
  m_stats.Reset();

  if (source) {
    board.m_bWordoku = source->m_bWordoku;
    board.m_nRating = source->m_nRating;
    for (int x = 0; x < N; ++x) {
      for (int y = 0; y < N; ++y) {
        const CBoardCell& from = source->m_grid[x][y];
        board.m_grid[x][y] = (cluesOnly && from.state == kStatePlaced) ? OpenCell(N) : from;
      }
    }
  } else {
    board.m_bWordoku = wordoku ? 1 : 0;
    board.m_nRating = 0;
    // Every 9x9 board that is loaded starts here: a size known when compiled lets the two grids
    // be filled in wide stores.
    const auto open = [&](auto n) {
      const CBoardCell cell = OpenCell(n);
      for (int x = 0; x < n; ++x) {
        std::fill_n(board.m_grid[x], n, cell);
        std::fill_n(board.m_reference[x], n, cell);
      }
    };
    if (N == 9)
      open(std::integral_constant<int, 9>{});
    else
      open(N);
    board.SetDefaultWordokuWord();
    // What CountCells would find in a grid of open cells.
    board.m_nClues = 0;
    board.m_nEmpty = N * N;
    board.m_nSolved = 0;
    return 1;
  }
  return board.CountCells();
}

void CBoardSolver::RemoveFromPeers(int x, int y, int bit, bool includeSelf) {
  CellGrid& grid = m_pBoard->m_grid;
  const int N = m_pBoard->m_nSize;
  const int B = m_pBoard->m_nBoxSize;
  for (int i = 0; i < N; ++i) {
    if (i != y || includeSelf) RemoveCandidate(grid[x][i], bit);
    if (i != x) RemoveCandidate(grid[i][y], bit);
  }
  const int bx = BoxStart(B, x);
  const int by = BoxStart(B, y);
  for (int cx = bx; cx < bx + B; ++cx) {
    for (int cy = by; cy < by + B; ++cy) {
      if (cx != x && cy != y) RemoveCandidate(grid[cx][cy], bit);
    }
  }
}

int CBoardSolver::RecomputeCandidates() {
  CellGrid& grid = m_pBoard->m_grid;
  const int N = m_pBoard->m_nSize;
  const int B = m_pBoard->m_nBoxSize;
  // Without two equal values in a unit the sweep below leaves each cell the digits that no peer
  // holds, and a placed cell its own value too: the units' digits give that at once. Every board
  // that is loaded and searched takes this road.
  // The digits are gathered without a branch on the open cells, whose places follow no pattern,
  // and each column's in a register: a value above N gives a bit outside the digits. A 9x9 board,
  // which every load gives, goes with its sizes known when compiled.
  const auto fromUnits = [&](auto n, auto b) {
    std::array<int, kMaxGrid> rows{}, columns{}, boxes{};
    int seen = 0, all = 0;
    for (int x = 0; x < n; ++x) {
      int column = 0;
      for (int y = 0; y < n; ++y) {
        const int bit = (1 << std::clamp(grid[x][y].value, 0, n + 1)) >> 1;
        int& box = boxes[BoxIndex(b, x, y)];
        seen |= (rows[y] | column | box) & bit;
        all |= bit;
        rows[y] |= bit;
        column |= bit;
        box |= bit;
      }
      columns[x] = column;
    }
    if (seen != 0 || (all & ~FullMask(n)) != 0) return false;
    for (int x = 0; x < n; ++x) {
      for (int y = 0; y < n; ++y) {
        CBoardCell& cell = grid[x][y];
        const int mask =
            (FullMask(n) & ~(rows[y] | columns[x] | boxes[BoxIndex(b, x, y)])) | ((1 << std::max(cell.value, 0)) >> 1);
        cell.candidates = mask;
        cell.count = std::popcount(static_cast<unsigned>(mask));
      }
    }
    return true;
  };
  const bool done = N == 9 && B == 3 ? fromUnits(std::integral_constant<int, 9>{}, std::integral_constant<int, 3>{})
                                     : fromUnits(N, B);
  if (done) return 1;
  for (int x = 0; x < N; ++x) {
    for (int y = 0; y < N; ++y) {
      grid[x][y].candidates = FullMask(N);
      grid[x][y].count = N;
    }
  }
  for (int y = 0; y < N; ++y) {
    for (int x = 0; x < N; ++x) {
      const int v = grid[x][y].value;
      if (v <= 0) continue;
      // The cell is its own peer in the sweep, then gets its value back: a placed cell keeps its
      // value among the digits that none of its peers holds.
      RemoveFromPeers(x, y, DigitBit(v), true);
      AddCandidate(grid[x][y], DigitBit(v));
    }
  }
  return 1;
}

// Narrows the peers and leaves other eliminations intact. An empty cell returns 0 with nothing
// changed, which EnterValue relies on after a refused entry.
int CBoardSolver::PlaceDigit(int x, int y) {
  CBoardCell& cell = m_pBoard->m_grid[x][y];
  if (cell.value < 1) return 0;
  const int bit = DigitBit(cell.value);
  RemoveFromPeers(x, y, bit, false);
  cell.candidates = bit;
  cell.count = 1;
  return 1;
}

bool CBoardSolver::IsPlacedInColumn(int x, int value) const {
  for (int y = 0; y < m_pBoard->m_nSize; ++y)
    if (m_pBoard->m_grid[x][y].value == value) return true;
  return false;
}

bool CBoardSolver::IsPlacedInRow(int y, int value) const {
  for (int x = 0; x < m_pBoard->m_nSize; ++x)
    if (m_pBoard->m_grid[x][y].value == value) return true;
  return false;
}

bool CBoardSolver::IsPlacedInBoxOf(int x, int y, int value) const {
  const int B = m_pBoard->m_nBoxSize;
  const int bx = BoxStart(B, x);
  const int by = BoxStart(B, y);
  for (int cx = bx; cx < bx + B; ++cx)
    for (int cy = by; cy < by + B; ++cy)
      if (m_pBoard->m_grid[cx][cy].value == value) return true;
  return false;
}

void CBoardSolver::AddCandidateBack(int x, int y, int value) {
  CellGrid& grid = m_pBoard->m_grid;
  const int N = m_pBoard->m_nSize;
  const int B = m_pBoard->m_nBoxSize;
  const int bit = DigitBit(value);
  // Each peer gets the digit back only when none of its other two units still holds it.
  for (int cy = 0; cy < N; ++cy) {
    if (!(grid[x][cy].candidates & bit) && !IsPlacedInRow(cy, value) && !IsPlacedInBoxOf(x, cy, value))
      AddCandidate(grid[x][cy], bit);
  }
  for (int cx = 0; cx < N; ++cx) {
    if (!(grid[cx][y].candidates & bit) && !IsPlacedInColumn(cx, value) && !IsPlacedInBoxOf(cx, y, value))
      AddCandidate(grid[cx][y], bit);
  }
  const int bx = BoxStart(B, x);
  const int by = BoxStart(B, y);
  for (int cx = bx; cx < bx + B; ++cx) {
    for (int cy = by; cy < by + B; ++cy) {
      if (!(grid[cx][cy].candidates & bit) && !IsPlacedInRow(cy, value) && !IsPlacedInColumn(cx, value))
        AddCandidate(grid[cx][cy], bit);
    }
  }
}

int CBoardSolver::ResetSolvedCells() {
  const int N = m_pBoard->m_nSize;
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y)
      if (m_pBoard->m_grid[x][y].state == kStatePlaced) m_pBoard->m_grid[x][y].value = -1;
  RecomputeCandidates();
  return m_pBoard->CountCells();
}

void CBoardSolver::CopyGrid(const CellGrid& from, CellGrid& to) const {
  // Each 9x9 search copies its solutions here: a size known when compiled copies them whole.
  const auto copy = [&](auto n) {
    for (int x = 0; x < n; ++x) std::copy_n(from[x], n, to[x]);
  };
  if (m_pBoard->m_nSize == 9)
    copy(std::integral_constant<int, 9>{});
  else
    copy(m_pBoard->m_nSize);
}

bool CBoardSolver::PumpMessages() {
  if (m_bPumpAtEveryLevel) return EngineHost().PumpMessages();
  return PumpMessagesThrottled();
}

// The value goes before AddCandidateBack searches the units, and is saved first because that call
// needs the digit. An empty cell is left alone.
void CBoardSolver::ClearCellForEntry(int x, int y) {
  CBoardCell& cell = m_pBoard->m_grid[x][y];
  if (cell.value <= 0) return;
  const int previous = cell.value;
  cell.value = -1;
  cell.state = kStateOpenSetup;
  AddCandidateBack(x, y, previous);
}

int CBoardSolver::EraseValue(int mode, int x, int y) {
  CBoardCell& cell = m_pBoard->m_grid[x][y];
  if (mode == kEntrySolving && cell.state == kStateClue) {
    EngineHost().MessageBox(LoadText(str::kAGivenCanNotBeDeletedInSolve), MB_OK);
    return 0;
  }
  cell.value = -1;
  cell.state = kStateOpenSetup;
  RecomputeCandidates();
  m_pBoard->CountCells();
  m_stats.Reset();
  return 1;
}

// The digit is checked against the cell's mask before any old value is cleared. A filled cell
// narrowed by PlaceDigit thus accepts only its own digit again, while one rebuilt by
// RecomputeCandidates accepts each digit that its peers lack.
int CBoardSolver::EnterValue(int mode, int x, int y, int key) {
  const int N = m_pBoard->m_nSize;
  const int value = m_pBoard->ValueOfKey(key);
  const bool inRange = value >= 1 && value <= N;
  CBoardCell& cell = m_pBoard->m_grid[x][y];
  // The range test must come first: DigitBit would shift by an invalid amount for a key that gives
  // no digit.
  const bool isCandidate = inRange && (cell.candidates & DigitBit(value));
  int result = 1;

  if (mode == kEntrySetup) {
    if (isCandidate) {
      ClearCellForEntry(x, y);
      cell.value = value;
      cell.state = kStateClue;
    } else {
      EngineHost().MessageBox(LoadText(str::kSettingBoardErrorInvalidEntry));
      result = 0;
    }
  } else if (mode == kEntrySolving) {
    if (!inRange) {
      EngineHost().MessageBox(LoadText(str::kErrorInvalidKeyEntered));
      return 0;
    }
    if (cell.state == kStateClue) {
      EngineHost().MessageBox(LoadText(str::kSolvingBoardErrorUnauthorizedEntryCurrentSquareContains));
      return 0;
    }
    if (isCandidate) {
      ClearCellForEntry(x, y);
      cell.value = value;
      const bool solutionKnown = m_bSolutionKnown || m_bSolutionCopied;
      // A mistake stays on the board and is removed from its peers' candidates like a correct
      // digit; only its state differs.
      cell.state = (solutionKnown && value != m_pBoard->m_reference[x][y].value) ? kStateMistake : kStatePlaced;
    } else {
      char text[512];
      std::snprintf(text, sizeof text, "%s %s %d %s", LoadText(str::kSolvingBoardErrorInvalidEntry).c_str(),
                    LoadText(str::kTheGiven).c_str(), value, LoadText(str::kIsNotKnownAsAValidCandidate).c_str());
      EngineHost().MessageBox(text);
      result = 0;
    }
  }
  // Also reached after a refused candidate: a cell that kept its old value is narrowed to it, and
  // an empty one is untouched.
  PlaceDigit(x, y);
  m_pBoard->CountCells();
  return result;
}
