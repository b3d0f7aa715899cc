#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

#include "engine/BoardSolver.h"
#include "engine/SixteenSearch.h"
#include "engine/UniqueNine.h"

namespace {

constexpr int kMaxCells = kMaxGrid * kMaxGrid;
constexpr int kMaxPeers = 2 * (kMaxGrid - 1) + 9;  // row, column and the rest of a 4x4 box
constexpr int kMaxUnits = 3 * kMaxGrid;
// How many search levels pass between two reads of the clock behind the message pump.
constexpr unsigned kNodesPerPump = 256;

// Which cells see each other and which cells form each row, column and box; cells are numbered in
// reading order (row * N + column). Built once per grid size and never changed.
struct Geometry {
  int n = 0;
  int cells = 0;
  int peerCount = 0;
  std::uint16_t full = 0;
  std::array<std::array<std::uint8_t, kMaxPeers>, kMaxCells> peers{};
  std::array<std::array<std::uint8_t, kMaxGrid>, kMaxUnits> units{};
  // The row, column and box of each cell, and the cell's place within each of them.
  std::array<std::array<std::uint8_t, 3>, kMaxCells> unitOf{};
  std::array<std::array<std::uint8_t, 3>, kMaxCells> placeIn{};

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
    for (int u = 0; u < 3 * size; ++u) {
      for (int j = 0; j < size; ++j) {
        const int c = units[u][j];
        unitOf[c][u / size] = static_cast<std::uint8_t>(u);
        placeIn[c][u / size] = static_cast<std::uint8_t>(j);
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

// What a search on the board itself leaves of one solution: every cell holds one candidate, its
// value; the cells it filled are marked as placed while solving. values(cell) gives the solution.
template <typename Values>
void StoreSolution(const CellGrid& base, int n, const Values& values, CellGrid& out) {
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      // Without branches: which cells were open follows no pattern.
      CBoardCell cell = base[x][y];
      const bool open = cell.value < 1;
      cell.value = open ? values(y * n + x) : cell.value;
      cell.state = open ? kStatePlaced : cell.state;
      cell.candidates = 1 << (cell.value - 1);
      cell.count = 1;
      out[x][y] = cell;
    }
  }
}

// A set of the 81 cells, cell c at bit c % 64 of word c / 64.
struct CellSet {
  std::array<std::uint64_t, 2> words{};
  void Add(int c) { words[c >> 6] |= std::uint64_t{1} << (c & 63); }
  void Remove(int c) { words[c >> 6] &= ~(std::uint64_t{1} << (c & 63)); }
  bool Has(int c) const { return (words[c >> 6] >> (c & 63)) & 1; }
  bool Empty() const { return (words[0] | words[1]) == 0; }
  // The first cell of the set from cell `from` on; -1 when there is none.
  int FirstFrom(int from) const {
    for (int w = from >> 6; w < 2; ++w) {
      const std::uint64_t rest = from > w * 64 ? words[w] & (~std::uint64_t{0} << (from - w * 64)) : words[w];
      if (rest) return w * 64 + std::countr_zero(rest);
    }
    return -1;
  }
};

// The sweep of naked singles that SolveByBruteForce ends with when the search found nothing, on a
// 9x9 grid whose values do not clash: from the candidates that RecomputeCandidates gives, worked
// out from the digits of each row, column and box (units 0-8, 9-17 and 18-26), the sweep made as
// PropagateNakedSingles makes it, on masks of its own, with the grid written once at
// the end. The sweep goes over the cells in reading order again and again, and only an open cell
// with one candidate or none does anything when its turn comes, so the next such cell in reading
// order is all that needs finding. Returns kSolveZeroCell or kSolveNoSolution as the sweep would;
// kSolveFound, with the grid left as it was, when the sweep would fill the grid.
int SweepNine(const NineValues& values, const std::array<std::uint16_t, 27>& units, CellGrid& grid) {
  const Geometry& g = GeometryFor(9);
  std::array<std::uint16_t, 81> cand;
  for (int c = 0; c < 81; ++c) {
    const auto& unit = g.unitOf[c];
    cand[c] = static_cast<std::uint16_t>((FullMask(9) & ~(units[unit[0]] | units[unit[1]] | units[unit[2]])) |
                                         ((1 << values[c]) >> 1));
  }
  // Gathered word by word without branches: whether a cell holds a value follows no pattern.
  CellSet open, acting, placed;
  for (int w = 0; w < 2; ++w) {
    std::uint64_t opens = 0, acts = 0;
    for (int c = 64 * w; c < std::min(64 * w + 64, 81); ++c) {
      const std::uint64_t isOpen = values[c] == 0;
      opens |= isOpen << (c & 63);
      acts |= (isOpen & IsSingle(cand[c])) << (c & 63);
    }
    open.words[w] = opens;
    acting.words[w] = acts;
  }
  int result = kSolveNoSolution;
  for (bool more = true; more && result != kSolveZeroCell;) {
    more = false;
    for (int c = acting.FirstFrom(0); c >= 0; c = acting.FirstFrom(c + 1)) {
      const std::uint16_t m = cand[c];
      if (m == 0) {
        result = kSolveZeroCell;
        break;
      }
      open.Remove(c);
      acting.Remove(c);
      placed.Add(c);
      for (int k = 0; k < g.peerCount; ++k) {
        const int peer = g.peers[c][k];
        if (!(cand[peer] & m)) continue;
        cand[peer] = static_cast<std::uint16_t>(cand[peer] & ~m);
        if (open.Has(peer) && IsSingle(cand[peer])) acting.Add(peer);
      }
      more = true;
    }
    if (result != kSolveZeroCell && open.Empty()) return kSolveFound;
  }
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const int c = y * 9 + x;
      CBoardCell& cell = grid[x][y];
      const bool mine = placed.Has(c);
      cell.candidates = cand[c];
      cell.count = std::popcount(static_cast<unsigned>(cand[c]));
      cell.value = mine ? std::countr_zero(cand[c]) + 1 : cell.value;
      cell.state = mine ? kStatePlaced : cell.state;
    }
  }
  return result;
}

}  // namespace

// The search behind SolveByBruteForce. It works on candidate masks of its own, never on the
// board: for each cell the digits it may hold, and for each row, column and box and each digit the
// places left for the digit there. It propagates naked and hidden singles as the masks change and
// keeps one copy of its masks per level in a buffer that lives as long as the solver, so the search
// itself allocates nothing.
class CBoardSolver::CSearch {
 public:
  enum class Order {
    kSmallestChoice,    // the cell or the (unit, digit) with the fewest choices: the fastest way to count
    kFewestCandidates,  // the cell with the fewest candidates: decides which of several solutions come first
    kReadingOrder,      // first open cell row by row, digits ascending: solutions come lowest grid first
  };
  // Room for one more than the solver keeps: counting to 51 tells "more than 50" from "50".
  static constexpr int kCapacity = kMaxSolutions + 1;

  CSearch() : m_levels(new Level[kMaxCells + 2]), m_found(new Values[2 * kCapacity]) {}

  // Takes the placed values of the grid; false when they leave the board without a solution.
  bool Load(const CellGrid& grid, int n) {
    m_geo = &GeometryFor(n);
    Level& root = m_levels[0];
    root.unsolved = m_geo->cells;
    std::fill_n(root.cand.begin(), m_geo->cells, m_geo->full);
    // A grid of 9 leaves the keys of digits 10 to 16 empty, so that no search picks them.
    root.place.fill(0);
    for (int u = 0; u < 3 * n; ++u) std::fill_n(root.place.begin() + Key(u, 0), n, m_geo->full);
    ClearQueues();
    for (int c = 0; c < m_geo->cells; ++c) {
      const int value = grid[c % n][c / n].value;
      if (value >= 1 && !Assign(root, c, static_cast<std::uint16_t>(DigitBit(value)))) return false;
    }
    return Propagate(root);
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
    m_nNodes = 0;
    m_bLearn = order == Order::kSmallestChoice && m_geo->n == 16;
    if (m_bLearn && !m_stats) m_stats.reset(new Stat[(kMaxCells / kDepthsPerStat + 1) * kChoices]());
    ++m_nStamp;
    m_nTieDraw = 2463534242u;
    // A board that the singles solve needs no search, and so no turn of the user interface.
    if (m_levels[0].unsolved == 0) {
      Record(m_levels[0]);
    } else {
      // The last choice of a level is tried on the level itself; the loaded one stays for the next run.
      CopyLevel(m_levels[0], m_levels[1]);
      Search(1);
    }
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
    // place[Key(unit, digit - 1)]: the places (0 to N-1) of the unit whose cells may hold the digit.
    std::array<std::uint16_t, kMaxUnits * kMaxGrid> place;
    int unsolved;
  };
  using Values = std::array<std::uint8_t, kMaxCells>;
  enum class Next { kGoOn, kStop };

  static int Key(int unit, int digit) { return unit * kMaxGrid + digit; }

  void ClearQueues() {
    m_nPending = 0;
    m_nHidden = 0;
  }

  // Takes one place of a digit from the unit's mask; a digit left with one place is a hidden single
  // to look at, one left with none ends the branch.
  bool TakePlace(Level& s, int unit, int digit, int at) {
    std::uint16_t& p = s.place[Key(unit, digit)];
    p = static_cast<std::uint16_t>(p & ~(1u << at));
    if (p == 0) return false;
    if (IsSingle(p)) m_hidden[m_nHidden++] = static_cast<std::uint16_t>(Key(unit, digit));
    return true;
  }

  bool TakeFromUnits(Level& s, int cell, int digit) {
    const auto& unit = m_geo->unitOf[cell];
    const auto& at = m_geo->placeIn[cell];
    return TakePlace(s, unit[0], digit, at[0]) && TakePlace(s, unit[1], digit, at[1]) &&
           TakePlace(s, unit[2], digit, at[2]);
  }

  // Gives an open cell one of its candidates; its peers lose the digit when the queue is worked.
  bool Assign(Level& s, int cell, std::uint16_t bit) {
    const std::uint16_t m = s.cand[cell];
    if (!(m & bit)) return false;
    if (m == bit) return true;  // already single, and pending or done
    s.cand[cell] = bit;
    --s.unsolved;
    m_pending[m_nPending++] = static_cast<std::uint8_t>(cell);
    for (std::uint16_t rest = static_cast<std::uint16_t>(m & ~bit); rest; rest &= static_cast<std::uint16_t>(rest - 1))
      if (!TakeFromUnits(s, cell, std::countr_zero(rest))) return false;
    return true;
  }

  // The digit of a single leaves every peer. The single's own row, column and box are settled for
  // the digit at once, so that only the other units of each peer are told of the loss and no unit
  // that just got the digit is queued as a hidden single.
  bool ClearPeers(Level& s, int c) {
    const Geometry& g = *m_geo;
    const std::uint16_t bit = s.cand[c];
    const int digit = std::countr_zero(bit);
    const auto& own = g.unitOf[c];
    std::array<std::uint16_t, 3> others;
    for (int k = 0; k < 3; ++k) {
      std::uint16_t& p = s.place[Key(own[k], digit)];
      const std::uint16_t self = static_cast<std::uint16_t>(1u << g.placeIn[c][k]);
      others[k] = static_cast<std::uint16_t>(p & ~self);
      p = self;
    }
    for (int k = 0; k < 3; ++k) {
      for (std::uint16_t o = others[k]; o; o &= static_cast<std::uint16_t>(o - 1)) {
        const int peer = g.units[own[k]][std::countr_zero(o)];
        const std::uint16_t m = s.cand[peer];
        if (!(m & bit)) continue;  // seen already through another unit of the single
        const std::uint16_t left = static_cast<std::uint16_t>(m & ~bit);
        s.cand[peer] = left;
        if (left == 0) return false;
        if (IsSingle(left)) {
          --s.unsolved;
          m_pending[m_nPending++] = static_cast<std::uint8_t>(peer);
        }
        const auto& units = g.unitOf[peer];
        for (int j = 0; j < 3; ++j)
          if (units[j] != own[j] && !TakePlace(s, units[j], digit, g.placeIn[peer][j])) return false;
      }
    }
    return true;
  }

  // Works the queues to the end: the digit of each single leaves its peers, and each digit with
  // one place left in a unit goes there. False when the board runs out of a candidate or a place.
  bool Propagate(Level& s) {
    const Geometry& g = *m_geo;
    for (;;) {
      if (m_nPending > 0) {
        if (!ClearPeers(s, m_pending[--m_nPending])) return Fail();
        continue;
      }
      if (m_nHidden > 0) {
        const int key = m_hidden[--m_nHidden];
        const std::uint16_t places = s.place[key];
        const int cell = g.units[key / kMaxGrid][std::countr_zero(places)];
        if (!Assign(s, cell, static_cast<std::uint16_t>(1u << (key % kMaxGrid)))) return Fail();
        continue;
      }
      return true;
    }
  }

  bool Fail() {
    ClearQueues();
    return false;
  }

  // The cell with the fewest candidates, the first such in reading order; -1 when none is open.
  int FewestCandidatesCell(const Level& s, int* fewest) const {
    int best = -1;
    *fewest = kMaxGrid + 1;
    for (int c = 0; c < m_geo->cells; ++c) {
      const int count = std::popcount(s.cand[c]);
      if (count > 1 && count < *fewest) {
        best = c;
        *fewest = count;
        if (count == 2) break;
      }
    }
    return best;
  }

  // The (unit, digit) with the fewest places, when fewer than the given number; -1 when none.
  int FewestPlacesDigit(const Level& s, int fewer) const {
    int best = -1;
    const int keys = Key(3 * m_geo->n, 0);
    for (int key = 0; key < keys; ++key) {
      const int count = std::popcount(s.place[key]);
      if (count > 1 && count < fewer) {
        best = key;
        fewer = count;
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

  void CopyLevel(const Level& from, Level& to) const {
    std::copy_n(from.cand.begin(), m_geo->cells, to.cand.begin());
    std::copy_n(from.place.begin(), Key(3 * m_geo->n, 0), to.place.begin());
    to.unsolved = from.unsolved;
  }

  // Tries one choice on a copy of the level; true when the search is to stop. The last choice of a
  // level is tried on the level itself, which is not needed after it.
  bool Try(int level, int cell, std::uint16_t bit, bool last) {
    Level& s = m_levels[level];
    if (last) return Assign(s, cell, bit) && Propagate(s) ? Search(level) == Next::kStop : (ClearQueues(), false);
    Level& next = m_levels[level + 1];
    CopyLevel(s, next);
    return Assign(next, cell, bit) && Propagate(next) ? Search(level + 1) == Next::kStop : (ClearQueues(), false);
  }

  Next Search(int level) {
    // The user interface runs every few hundred levels (the pump itself decides whether it is
    // time), and the stop command or the end of the program ends the search here.
    if ((m_pSolver->m_bPumpAtEveryLevel || ++m_nNodes % kNodesPerPump == 0) && !m_pSolver->PumpMessages()) {
      m_bAborted = true;
      return Next::kStop;
    }
    if (!m_pSolver->m_bRunning) {
      m_bAborted = true;
      return Next::kStop;
    }
    const Level& s = m_levels[level];
    if (s.unsolved == 0) {
      Record(s);
      return m_nFound >= m_nLimit ? Next::kStop : Next::kGoOn;
    }
    int cell = -1;
    int key = -1;
    if (m_order == Order::kReadingOrder) {
      cell = 0;
      while (IsSingle(s.cand[cell])) ++cell;
    } else if (m_bLearn) {
      const int choice = ChooseLearned(s, m_geo->cells - s.unsolved);
      if (choice < m_geo->cells)
        cell = choice;
      else
        key = choice - m_geo->cells;
    } else {
      int fewest = 0;
      cell = FewestCandidatesCell(s, &fewest);
      // A digit with fewer places than the cell has candidates is the smaller choice.
      if (m_order == Order::kSmallestChoice && fewest > 2) key = FewestPlacesDigit(s, fewest);
    }
    const unsigned nodesBefore = m_nNodes;
    const int filled = m_geo->cells - s.unsolved;
    if (key >= 0) {
      const Geometry& g = *m_geo;
      const auto& unit = g.units[key / kMaxGrid];
      const std::uint16_t bit = static_cast<std::uint16_t>(1u << (key % kMaxGrid));
      for (std::uint16_t places = s.place[key]; places;) {
        const int at = std::countr_zero(places);
        places &= static_cast<std::uint16_t>(places - 1);
        if (Try(level, unit[at], bit, places == 0)) return Next::kStop;
      }
    } else {
      for (std::uint16_t digits = s.cand[cell]; digits;) {
        const std::uint16_t bit = static_cast<std::uint16_t>(digits & -digits);
        digits = static_cast<std::uint16_t>(digits ^ bit);
        if (Try(level, cell, bit, digits == 0)) return Next::kStop;
      }
    }
    if (m_bLearn) Learn(filled, key >= 0 ? m_geo->cells + key : cell, m_nNodes - nodesBefore);
    return Next::kGoOn;
  }

  // On a 16x16 board many cells and digits tie for the fewest choices, and which of them is taken
  // decides whether a hard board takes milliseconds or minutes. Among the tied ones the search
  // takes the one whose subtrees have cost the fewest levels so far at about this depth.
  struct Stat {
    std::int64_t nodes;
    std::int64_t visits;
    unsigned stamp;
  };
  static constexpr int kDepthsPerStat = 16;
  static constexpr int kChoices = kMaxCells + kMaxUnits * kMaxGrid;  // cells, then (unit, digit) keys
  static constexpr std::int64_t kFirstBestRatio = 99;

  // By the number of cells filled when the choice was made, in groups of kDepthsPerStat.
  Stat& StatOf(int filled, int choice) { return m_stats[(filled / kDepthsPerStat) * kChoices + choice]; }

  int ChooseLearned(const Level& s, int filled) {
    const int cells = m_geo->cells;
    int fewest = kMaxGrid + 1;
    int tied = 0;
    for (int c = 0; c < cells; ++c) {
      const int count = std::popcount(s.cand[c]);
      if (count < 2 || count > fewest) continue;
      if (count < fewest) {
        fewest = count;
        tied = 0;
      }
      m_tied[tied++] = static_cast<std::uint16_t>(c);
    }
    const int keys = Key(3 * m_geo->n, 0);
    for (int key = 0; key < keys; ++key) {
      const int count = std::popcount(s.place[key]);
      if (count < 2 || count > fewest) continue;
      if (count < fewest) {
        fewest = count;
        tied = 0;
      }
      m_tied[tied++] = static_cast<std::uint16_t>(cells + key);
    }
    if (tied == 1) return m_tied[0];
    // The comparison starts at a different one each time, so that untried ones get their turn.
    m_nTieDraw ^= m_nTieDraw << 13;
    m_nTieDraw ^= m_nTieDraw >> 17;
    m_nTieDraw ^= m_nTieDraw << 5;
    const int start = static_cast<int>(m_nTieDraw % static_cast<unsigned>(tied));
    int best = m_tied[start];
    std::int64_t bestRatio = kFirstBestRatio;
    for (int k = 0; k < tied; ++k) {
      const int choice = m_tied[(start + k) % tied];
      const Stat& stat = StatOf(filled, choice);
      if (stat.stamp != m_nStamp) continue;  // not tried in this search yet
      if (stat.nodes < stat.visits * bestRatio) {
        best = choice;
        bestRatio = stat.nodes / stat.visits;
      }
    }
    return best;
  }

  void Learn(int filled, int choice, unsigned nodes) {
    Stat& stat = StatOf(filled, choice);
    if (stat.stamp != m_nStamp) stat = Stat{0, 0, m_nStamp};
    stat.nodes += nodes;
    ++stat.visits;
  }

  const Geometry* m_geo = nullptr;
  std::unique_ptr<Level[]> m_levels;
  std::unique_ptr<Values[]> m_found;
  std::array<int, kCapacity> m_order2{};
  // Each cell is pending at most once a level and each (unit, digit) key is queued at most once
  // for each place it loses, so these bound the queues.
  std::array<std::uint8_t, kMaxCells> m_pending{};
  std::array<std::uint16_t, kMaxUnits * kMaxGrid * 3> m_hidden{};
  int m_nPending = 0;
  int m_nHidden = 0;
  unsigned m_nNodes = 0;
  // The cost of each choice by depth, for the 16x16 search only; stamped with the search it is from.
  std::unique_ptr<Stat[]> m_stats;
  bool m_bLearn = false;
  unsigned m_nStamp = 0;
  std::uint32_t m_nTieDraw = 1;  // the same draws for every search: the same board takes the same time
  std::array<std::uint16_t, kChoices> m_tied{};
  CBoardSolver* m_pSolver = nullptr;
  Order m_order = Order::kSmallestChoice;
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
      const int box = BoxIndex(B, x, y);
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
  const int counted = search.Run(*this, Order::kSmallestChoice, CSearch::kCapacity, 0, true);
  if (counted > kMaxSolutions && !search.Aborted()) {
    if (search.Run(*this, Order::kReadingOrder, kMaxSolutions, 1, false) > 0) return;
    search.Use(0, counted);  // stopped before its first: keep what the count found
  }
  search.SortFound();
}

void CBoardSolver::FindFirstSolutions(CSearch& search) {
  using Order = CSearch::Order;
  // Which of several solutions come first depends on the order of the search, and the first ones
  // are those of the search by fewest candidates. A board with one solution gives it in any order,
  // so the smallest choices answer first, and only a board with more is searched that way again.
  const int counted = search.Run(*this, Order::kSmallestChoice, 2, 0, m_nSolutionLimit == 2);
  if (counted > 1 && !search.Aborted()) {
    const int found = search.Run(*this, Order::kFewestCandidates, m_nSolutionLimit, 1, true);
    if (found == 0) search.Use(0, std::min(counted, m_nSolutionLimit));  // stopped before its first
  }
}

void CBoardSolver::StoreFoundSolutions(const CellGrid& base) {
  const int N = m_pBoard->m_nSize;
  const int stored = std::min(m_pSearch->Found(), kMaxSolutions);
  for (int k = 0; k < stored; ++k) {
    StoreSolution(
        base, N, [&](int cell) { return m_pSearch->Value(k, cell); }, m_solutions[k]);
  }
  m_nSolutions = std::min(m_pSearch->Found(), m_nSolutionLimit);
}

bool CBoardSolver::FindNineSolutions(const CellGrid& base, bool& clash, NineGivens& givens) {
  // The values go over once, for the search, the clash test and the candidates together, column
  // by column as the grid lies in memory, each unit's digits gathered where the next cell does
  // not wait for them.
  std::array<int, 9> rows{}, columns{}, boxes{};
  int seen = 0, all = 0;
  for (int x = 0; x < 9; ++x) {
    int column = 0;
    for (int band = 0; band < 3; ++band) {
      int box = boxes[3 * band + x / 3];
      for (int y = 3 * band; y < 3 * band + 3; ++y) {
        const int v = std::clamp(base[x][y].value, 0, 10);
        givens.values[y * 9 + x] = static_cast<std::uint8_t>(v);
        const int bit = (1 << v) >> 1;  // DigitBit without a branch on the open cells
        seen |= (rows[y] | column | box) & bit;
        all |= bit;
        rows[y] |= bit;
        column |= bit;
        box |= bit;
      }
      boxes[3 * band + x / 3] = box;
    }
    columns[x] = column;
  }
  // A value above 9 stands as 10, outside the digits.
  clash = seen != 0 || (all & ~FullMask(9)) != 0;
  if (clash) return false;
  for (int k = 0; k < 9; ++k) {
    givens.units[k] = static_cast<std::uint16_t>(rows[k]);
    givens.units[9 + k] = static_cast<std::uint16_t>(columns[k]);
    givens.units[18 + k] = static_cast<std::uint16_t>(boxes[k]);
  }
  const NineValues& values = givens.values;
  const auto keepGoing = [this](int found) {
    m_nSolutions = found;
    return PumpMessages() && m_bRunning;
  };
  std::array<NineValues, kMaxSolutions> found;
  const NineSolutions result =
      FindFirstNineSolutions(values, m_nSolutionLimit, found, keepGoing, m_bPumpAtEveryLevel ? 1 : kNodesPerPump);
  for (int k = 0; k < result.count; ++k) {
    StoreSolution(
        base, 9, [&](int cell) { return found[k][cell]; }, m_solutions[k]);
  }
  m_nSolutions = result.count;
  return result.stopped;
}

bool CBoardSolver::FindSixteenSolutions(const CellGrid& base) {
  SixteenValues values{};
  for (int c = 0; c < 256; ++c) values[c] = static_cast<std::uint8_t>(std::max(base[c % 16][c / 16].value, 0));
  const auto keepGoing = [this](int found) {
    m_nSolutions = found;
    return PumpMessages() && m_bRunning;
  };
  std::vector<SixteenValues> found(m_nSolutionLimit);
  const SixteenSolutions result =
      FindFirstSixteenSolutions(values, m_nSolutionLimit, found, keepGoing, m_bPumpAtEveryLevel ? 1 : kNodesPerPump);
  for (int k = 0; k < result.count; ++k) {
    StoreSolution(
        base, 16, [&](int cell) { return found[k][cell]; }, m_solutions[k]);
  }
  m_nSolutions = result.count;
  return result.stopped;
}

int CBoardSolver::SolveByBruteForce(BruteForceMode mode) {
  CellGrid& grid = m_pBoard->m_grid;
  m_bSolutionCopied = 0;
  m_nSolutionLimit = mode == kBruteForceFirst ? 1 : mode == kBruteForceUnique ? 2 : kMaxSolutions;
  m_bRunning = 1;
  m_nSolutions = 0;

  // Two equal values in one unit leave no solution, though the sweep of naked singles would take
  // a full grid holding them for one.
  bool clash = false;
  bool aborted = false;
  NineGivens givens;
  if (m_pBoard->m_nSize == 9 && m_bUniqueNineSearch) {
    aborted = FindNineSolutions(grid, clash, givens);
  } else if (!(clash = HasClashingValues())) {
    if (m_pBoard->m_nSize == 16 && m_bSixteenSearch) {
      aborted = FindSixteenSolutions(grid);
    } else {
      if (!m_pSearch) m_pSearch.reset(new CSearch);
      CSearch& search = *m_pSearch;
      if (search.Load(grid, m_pBoard->m_nSize)) {
        if (mode == kBruteForceFirst || mode == kBruteForceUnique)
          FindFirstSolutions(search);
        else
          ListFirstSolutions(search);
        if (search.Found() > 0) StoreFoundSolutions(grid);
        aborted = search.Aborted();
      }
    }
  }

  int result = kSolveFound;
  if (m_nSolutions >= 1) {
    CopyGrid(m_solutions[0], m_firstSolution);
    if (m_nSolutions >= m_nSolutionLimit) {
      CopyGrid(m_solutions[std::min(m_nSolutions, kMaxSolutions) - 1], grid);
    } else {
      CopyGrid(m_solutions[0], grid);
      CopyGrid(m_solutions[0], m_pBoard->m_reference);
      m_bSolutionCopied = 1;
    }
  } else {
    // The search settled that there is none; the sweep only says how the board fails and leaves
    // the grid as it would, and a 9x9 grid takes it on masks of its own.
    const bool nine = m_pBoard->m_nSize == 9 && m_bUniqueNineSearch && !clash && !aborted;
    result = nine ? SweepNine(givens.values, givens.units, grid) : kSolveFound;
    if (result == kSolveFound) {
      RecomputeCandidates();
      result = clash ? kSolveZeroCell : PropagateNakedSingles();
    }
    if (result == kSolveFound) {
      // A sweep that fills the grid finds what the search found, and the search found nothing.
      m_nSolutions = 0;
      result = kSolveNoSolution;
    }
    if (result == kSolveNoSolution && aborted) result = kSolveAborted;
  }
  m_bSearchStopped = aborted;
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
