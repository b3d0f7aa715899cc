#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <numeric>

#include "engine/BoardSolver.h"

namespace {

constexpr int kMaxCells = kMaxGrid * kMaxGrid;
constexpr int kMaxPeers = 2 * (kMaxGrid - 1) + 9;  // row, column and the rest of a 4x4 box
constexpr int kMaxUnits = 3 * kMaxGrid;

// Which cells see each other and which cells form each row, column and box; cells are numbered in
// reading order (row * N + column). Built once per grid size and never changed.
struct Geometry {
  int n = 0;
  int cells = 0;
  int peerCount = 0;
  std::uint16_t full = 0;
  std::array<std::array<std::uint8_t, kMaxPeers>, kMaxCells> peers{};
  std::array<std::array<std::uint8_t, kMaxGrid>, kMaxUnits> units{};

  explicit Geometry(int size) : n(size), cells(size * size), full(static_cast<std::uint16_t>(FullMask(size))) {
    const int b = size == 16 ? 4 : 3;
    for (int i = 0; i < size; ++i) {
      for (int j = 0; j < size; ++j) {
        units[i][j] = static_cast<std::uint8_t>(i * size + j);         // row i
        units[size + i][j] = static_cast<std::uint8_t>(j * size + i);  // column i
        const int row = (i / b) * b + j / b;
        const int column = (i % b) * b + j % b;
        units[2 * size + i][j] = static_cast<std::uint8_t>(row * size + column);  // box i
      }
    }
    for (int c = 0; c < cells; ++c) {
      int count = 0;
      for (int p = 0; p < cells; ++p) {
        const bool sameRow = p / size == c / size;
        const bool sameColumn = p % size == c % size;
        const bool sameBox = (p / size) / b == (c / size) / b && (p % size) / b == (c % size) / b;
        if (p != c && (sameRow || sameColumn || sameBox)) peers[c][count++] = static_cast<std::uint8_t>(p);
      }
      peerCount = count;
    }
  }
};

const Geometry& GeometryFor(int n) {
  static const Geometry nine(9);
  static const Geometry sixteen(16);
  return n == 16 ? sixteen : nine;
}

bool IsSingle(std::uint16_t mask) { return (mask & (mask - 1)) == 0; }

}  // namespace

// The search behind SolveByBruteForce. It works on candidate masks of its own, never on the
// board, propagates naked and hidden singles, and keeps one copy of its masks per level in a
// buffer that lives as long as the solver, so the search itself allocates nothing.
class CBoardSolver::CSearch {
 public:
  enum class Order {
    kFewestCandidates,  // the fastest way to count solutions
    kReadingOrder,      // first open cell row by row, digits ascending: solutions come lowest grid first
  };
  // Room for one more than the solver keeps: counting to 51 tells "more than 50" from "50".
  static constexpr int kCapacity = kMaxSolutions + 1;

  CSearch() : m_levels(new Level[kMaxCells + 1]), m_found(new Values[2 * kCapacity]) {}

  // Takes the placed values of the grid; false when they leave the board without a solution.
  bool Load(const CellGrid& grid, int n) {
    m_geo = &GeometryFor(n);
    Level& root = m_levels[0];
    root.unsolved = 0;
    m_nPending = 0;
    for (int c = 0; c < m_geo->cells; ++c) {
      const int value = grid[c % n][c / n].value;
      if (value >= 1) {
        root.cand[c] = static_cast<std::uint16_t>(DigitBit(value));
        m_pending[m_nPending++] = static_cast<std::uint8_t>(c);
      } else {
        root.cand[c] = m_geo->full;
        ++root.unsolved;
      }
    }
    return Propagate(root) && PlaceHiddenSingles(root);
  }

  // Searches from the loaded masks until limit solutions are found, the tree is done or the user
  // stops; returns the number found. Solutions go to the given half of the buffer.
  int Run(CBoardSolver& solver, Order order, int limit, int half, bool publishCount) {
    m_pSolver = &solver;
    m_order = order;
    m_nLimit = limit;
    m_nBase = half * kCapacity;
    m_nFound = 0;
    m_bPublish = publishCount;
    m_bAborted = false;
    Search(0);
    return m_nFound;
  }

  bool Aborted() const { return m_bAborted; }
  void Use(int half, int found) {
    m_nBase = half * kCapacity;
    m_nFound = found;
  }
  int Found() const { return m_nFound; }
  int Value(int k, int cell) const { return m_found[m_nBase + k][cell]; }

  // Puts the solutions found into reading order, lowest grid first.
  void SortFound() {
    std::iota(m_order2.begin(), m_order2.begin() + m_nFound, 0);
    const int cells = m_geo->cells;
    std::sort(m_order2.begin(), m_order2.begin() + m_nFound, [&](int a, int b) {
      return std::memcmp(m_found[m_nBase + a].data(), m_found[m_nBase + b].data(), cells) < 0;
    });
    // Apply the permutation through the other half of the buffer.
    const int other = m_nBase == 0 ? kCapacity : 0;
    for (int k = 0; k < m_nFound; ++k) m_found[other + k] = m_found[m_nBase + m_order2[k]];
    m_nBase = other;
  }

 private:
  struct Level {
    std::array<std::uint16_t, kMaxCells> cand;
    int unsolved;
  };
  using Values = std::array<std::uint8_t, kMaxCells>;
  enum class Next { kGoOn, kStop };

  // Clears the digit of every pending single from its peers; peers left with one digit become
  // pending in turn. False when a cell runs out of digits.
  bool Propagate(Level& s) {
    while (m_nPending > 0) {
      const int c = m_pending[--m_nPending];
      const std::uint16_t bit = s.cand[c];
      const auto& peers = m_geo->peers[c];
      for (int i = 0; i < m_geo->peerCount; ++i) {
        std::uint16_t& m = s.cand[peers[i]];
        if (!(m & bit)) continue;
        m = static_cast<std::uint16_t>(m & ~bit);
        if (m == 0) {
          m_nPending = 0;
          return false;
        }
        if (IsSingle(m)) {
          --s.unsolved;
          m_pending[m_nPending++] = peers[i];
        }
      }
    }
    return true;
  }

  bool Assign(Level& s, int cell, std::uint16_t bit) {
    s.cand[cell] = bit;
    --s.unsolved;
    m_pending[m_nPending++] = static_cast<std::uint8_t>(cell);
    return Propagate(s);
  }

  // Places every digit that has one cell left in a row, column or box, until none is left.
  bool PlaceHiddenSingles(Level& s) {
    const Geometry& g = *m_geo;
    bool changed = true;
    while (changed && s.unsolved > 0) {
      changed = false;
      for (int u = 0; u < 3 * g.n; ++u) {
        const auto& unit = g.units[u];
        std::uint16_t once = 0, twice = 0, solved = 0;
        for (int i = 0; i < g.n; ++i) {
          const std::uint16_t m = s.cand[unit[i]];
          twice |= once & m;
          once |= m;
          if (IsSingle(m)) solved |= m;
        }
        if (once != g.full) return false;
        std::uint16_t hidden = static_cast<std::uint16_t>(once & ~twice & ~solved);
        while (hidden) {
          const std::uint16_t bit = hidden & static_cast<std::uint16_t>(-hidden);
          hidden = static_cast<std::uint16_t>(hidden ^ bit);
          int i = 0;
          while (i < g.n && !(s.cand[unit[i]] & bit)) ++i;
          // Gone since the unit was read: an earlier placement took the digit's last cell.
          if (i == g.n) return false;
          // Placing an earlier digit of the unit may have left this cell with this one alone.
          if (s.cand[unit[i]] == bit) continue;
          if (!Assign(s, unit[i], bit)) return false;
          changed = true;
        }
      }
    }
    return true;
  }

  int ChooseCell(const Level& s) const {
    const int cells = m_geo->cells;
    if (m_order == Order::kReadingOrder) {
      for (int c = 0; c < cells; ++c)
        if (!IsSingle(s.cand[c])) return c;
      return -1;
    }
    int best = -1;
    int fewest = kMaxGrid + 1;
    for (int c = 0; c < cells; ++c) {
      const int count = std::popcount(s.cand[c]);
      if (count > 1 && count < fewest) {
        best = c;
        fewest = count;
        if (count == 2) break;
      }
    }
    return best;
  }

  void Record(const Level& s) {
    Values& out = m_found[m_nBase + m_nFound];
    for (int c = 0; c < m_geo->cells; ++c) out[c] = static_cast<std::uint8_t>(std::countr_zero(s.cand[c]) + 1);
    ++m_nFound;
    if (m_bPublish) m_pSolver->m_nSolutions = std::min(m_nFound, m_pSolver->m_nSolutionLimit);
  }

  Next Search(int level) {
    // The user interface runs at every level (the pump itself decides whether it is time), and
    // the stop command or the end of the program ends the search here.
    if (!m_pSolver->PumpMessages() || !m_pSolver->m_bRunning) {
      m_bAborted = true;
      return Next::kStop;
    }
    const Level& s = m_levels[level];
    const int cell = s.unsolved == 0 ? -1 : ChooseCell(s);
    if (cell < 0) {
      Record(s);
      return m_nFound >= m_nLimit ? Next::kStop : Next::kGoOn;
    }
    std::uint16_t digits = s.cand[cell];
    Level& next = m_levels[level + 1];
    while (digits) {
      const std::uint16_t bit = digits & static_cast<std::uint16_t>(-digits);
      digits = static_cast<std::uint16_t>(digits ^ bit);
      std::copy_n(s.cand.begin(), m_geo->cells, next.cand.begin());
      next.unsolved = s.unsolved;
      if (Assign(next, cell, bit) && PlaceHiddenSingles(next) && Search(level + 1) == Next::kStop) return Next::kStop;
    }
    return Next::kGoOn;
  }

  const Geometry* m_geo = nullptr;
  std::unique_ptr<Level[]> m_levels;
  std::unique_ptr<Values[]> m_found;
  std::array<int, kCapacity> m_order2{};
  std::array<std::uint8_t, kMaxCells> m_pending{};
  int m_nPending = 0;
  CBoardSolver* m_pSolver = nullptr;
  Order m_order = Order::kFewestCandidates;
  int m_nLimit = 0;
  int m_nBase = 0;
  int m_nFound = 0;
  bool m_bPublish = false;
  bool m_bAborted = false;
};

void CBoardSolver::CSearchDeleter::operator()(CSearch* search) const { delete search; }

bool CBoardSolver::HasClashingValues() const {
  const int N = m_pBoard->m_nSize;
  const int B = m_pBoard->m_nBoxSize;
  std::array<int, kMaxGrid> rows{}, columns{}, boxes{};
  for (int x = 0; x < N; ++x) {
    for (int y = 0; y < N; ++y) {
      const int v = m_pBoard->m_grid[x][y].value;
      if (v < 1) continue;
      if (v > N) return true;
      const int bit = DigitBit(v);
      const int box = (y / B) * B + x / B;
      if ((rows[y] | columns[x] | boxes[box]) & bit) return true;
      rows[y] |= bit;
      columns[x] |= bit;
      boxes[box] |= bit;
    }
  }
  return false;
}

void CBoardSolver::ListFirstSolutions(CSearch& search) {
  using Order = CSearch::Order;
  // Whoever lists the solutions expects the first ones in reading order. Count them the fast way
  // to one more than the limit; when there are no more than the limit, sorting gives that order,
  // and only a board with more is enumerated in reading order.
  const int counted = search.Run(*this, Order::kFewestCandidates, CSearch::kCapacity, 0, true);
  if (counted > kMaxSolutions && !search.Aborted()) {
    if (search.Run(*this, Order::kReadingOrder, kMaxSolutions, 1, false) > 0) return;
    search.Use(0, counted);  // stopped before its first: keep what the count found
  }
  search.SortFound();
}

void CBoardSolver::StoreFoundSolutions(const CellGrid& base) {
  const int N = m_pBoard->m_nSize;
  const int stored = std::min(m_pSearch->Found(), kMaxSolutions);
  for (int k = 0; k < stored; ++k) {
    CellGrid& out = m_solutions[k];
    for (int x = 0; x < N; ++x) {
      for (int y = 0; y < N; ++y) {
        // What a search on the board itself leaves: every cell holds one candidate, its value;
        // the cells it filled are marked as placed while solving.
        CBoardCell cell = base[x][y];
        if (cell.value < 1) {
          cell.value = m_pSearch->Value(k, y * N + x);
          cell.state = kStatePlaced;
        }
        cell.candidates = DigitBit(cell.value);
        cell.count = 1;
        out[x][y] = cell;
      }
    }
  }
  m_nSolutions = std::min(m_pSearch->Found(), m_nSolutionLimit);
}

int CBoardSolver::SolveByBruteForce(int mode) {
  CellGrid& grid = m_pBoard->m_grid;
  m_bSolutionCopied = 0;
  RecomputeCandidates();
  m_nSolutionLimit = mode == 1 ? 1 : mode == 3 ? 2 : kMaxSolutions;
  m_bRunning = 1;
  m_nSolutions = 0;

  // Two equal values in one unit leave no solution, though the sweep of naked singles would take
  // a full grid holding them for one.
  int result = HasClashingValues() ? kSolveZeroCell : PropagateNakedSingles();
  if (result == kSolveNoSolution) {
    if (!m_pSearch) m_pSearch.reset(new CSearch);
    CSearch& search = *m_pSearch;
    if (search.Load(grid, m_pBoard->m_nSize)) {
      if (mode == 1 || mode == 3)
        search.Run(*this, CSearch::Order::kFewestCandidates, m_nSolutionLimit, 0, true);
      else
        ListFirstSolutions(search);
      if (search.Found() > 0)
        StoreFoundSolutions(grid);
      else
        result = search.Aborted() ? kSolveAborted : kSolveNoSolution;
    }
  }

  if (m_nSolutions >= 1) {
    CopyGrid(m_solutions[0], m_firstSolution);
    if (m_nSolutions >= m_nSolutionLimit) {
      CopyGrid(m_solutions[std::min(m_nSolutions, kMaxSolutions) - 1], grid);
    } else {
      CopyGrid(m_solutions[0], grid);
      CopyGrid(m_solutions[0], m_pBoard->m_reference);
      m_bSolutionCopied = 1;
    }
    result = kSolveFound;
  }
  m_bRunning = 0;
  m_pBoard->CountCells();
  return result;
}

int CBoardSolver::Backtrack(int x, int y) {
  // The copies live in the solver, not on the stack: up to N*N + 1 levels of a full grid.
  if (!m_levelGrids) m_levelGrids.reset(new CellGrid[kMaxCells + 1]);
  ++m_nBacktrackDepth;
  const int result = BacktrackLevel(x, y);
  --m_nBacktrackDepth;
  return result;
}

int CBoardSolver::BacktrackLevel(int x, int y) {
  if (!PumpMessages() || !m_bRunning) return kSolveAborted;
  if (x != -1) PlaceDigit(x, y);
  int r = PropagateNakedSingles();
  if (r == kSolveZeroCell) return kSolveZeroCell;
  if (r == kSolveFound) {
    if (m_nSolutions == 1) CopyGrid(m_pBoard->m_grid, m_firstSolution);
    if (m_nSolutions >= m_nSolutionLimit) return kSolveFound;
  }
  const int depth = m_nBacktrackDepth - 1;
  if (depth > kMaxCells) return kSolveNoSolution;
  CellGrid& saved = m_levelGrids[depth];
  CopyGrid(m_pBoard->m_grid, saved);

  const int N = m_pBoard->m_nSize;
  int cx = -1, cy = -1;
  for (int row = std::max(y, 0); row < N && cx < 0; ++row) {
    for (int column = row == y ? std::max(x, 0) : 0; column < N; ++column) {
      if (m_pBoard->m_grid[column][row].value < 1) {
        cx = column;
        cy = row;
        break;
      }
    }
  }
  if (cx < 0) return kSolveNoSolution;

  const int digits = m_pBoard->m_grid[cx][cy].candidates;
  for (int d = 1; d <= N; ++d) {
    if (!(digits & DigitBit(d))) continue;
    m_pBoard->m_grid[cx][cy].value = d;
    m_pBoard->m_grid[cx][cy].state = kStatePlaced;
    r = Backtrack(cx, cy);
    if (r == kSolveFound) {
      if (m_nSolutions == 1) CopyGrid(m_pBoard->m_grid, m_firstSolution);
      if (m_nSolutions >= m_nSolutionLimit) return kSolveFound;
    }
    if (r == kSolveAborted) return kSolveAborted;
    CopyGrid(saved, m_pBoard->m_grid);
  }
  return kSolveNoSolution;
}

int CBoardSolver::PropagateNakedSingles() {
  CellGrid& grid = m_pBoard->m_grid;
  const int N = m_pBoard->m_nSize;
  for (;;) {
    int placed = 0;
    int open = 0;
    for (int y = 0; y < N; ++y) {
      for (int x = 0; x < N; ++x) {
        CBoardCell& cell = grid[x][y];
        if (cell.value >= 1) continue;
        if (cell.count == 0) return kSolveZeroCell;
        if (cell.count == 1) {
          cell.value = g_nMaskToDigit[cell.candidates];
          cell.state = kStatePlaced;
          PlaceDigit(x, y);
          ++placed;
        } else {
          ++open;
        }
      }
    }
    if (open == 0) {
      if (m_nSolutions < kMaxSolutions) CopyGrid(grid, m_solutions[m_nSolutions]);
      ++m_nSolutions;
      return kSolveFound;
    }
    if (placed == 0) return kSolveNoSolution;
  }
}
