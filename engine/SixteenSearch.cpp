#include "engine/SixteenSearch.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

using Band = std::uint64_t;
constexpr int kSize = 16;
constexpr int kBands = 4;
constexpr int kCells = kSize * kSize;
constexpr unsigned kLaneBits = 0xFFFF;
constexpr Band kLane = kLaneBits;               // the top row of a band
constexpr Band kColumn = 0x0001000100010001;    // the left column of a band
constexpr Band kBox = 0x000F000F000F000F;       // the left box of a band
constexpr Band kSegments = 0x1111111111111111;  // the left cell of each row's part of each box

// Within a band: row r (0 to 3), column c, box s (0 to 3, left to right).
constexpr Band RowOf(int r) { return kLane << (16 * r); }
constexpr Band ColumnOf(int c) { return kColumn << c; }
constexpr Band BoxOf(int s) { return kBox << (4 * s); }
constexpr bool IsSingle(Band b) { return (b & (b - 1)) == 0; }

// Cell k (reading order) is bit k % 64 of band k / 64: a band is four rows of sixteen.
constexpr int BandOf(int cell) { return cell >> 6; }
constexpr Band BitOf(int cell) { return Band{1} << (cell & 63); }

struct State {
  // digit[d][band]: the cells that hold digit d + 1 or may still hold it.
  std::array<std::array<Band, kBands>, kSize> digit;
  std::array<Band, kBands> solved;
  // The digits whose cells changed since their last look for hidden singles and locked candidates.
  unsigned hiddenDirty;
  unsigned lockedDirty;
};

void MarkChanged(State& s, unsigned digits) {
  s.hiddenDirty |= digits;
  s.lockedDirty |= digits;
}

// Gives the cell digit d (from 0): it leaves the cell's other digits and the cell's row, column and
// box. False when the cell cannot take it.
bool Place(State& s, int cell, int d) {
  const int b = BandOf(cell);
  const Band bit = BitOf(cell);
  if (!(s.digit[d][b] & bit)) return false;
  if (s.solved[b] & bit) return true;
  s.solved[b] |= bit;
  const int at = cell & 63;
  unsigned lost = 1u << d;
  for (int e = 0; e < kSize; ++e) {
    lost |= static_cast<unsigned>((s.digit[e][b] >> at) & 1) << e;
    s.digit[e][b] &= ~bit;
  }
  MarkChanged(s, lost);
  const Band column = ColumnOf(cell & 15);
  for (Band& band : s.digit[d]) band &= ~column;
  s.digit[d][b] &= ~(RowOf((cell >> 4) & 3) | BoxOf((cell & 15) >> 2));
  s.digit[d][b] |= bit;
  return true;
}

// Places a digit found to be forced; `changed` tells that the cell was open.
bool Force(State& s, int cell, int d, bool& changed) {
  if (!(s.solved[BandOf(cell)] & BitOf(cell))) changed = true;
  return Place(s, cell, d);
}

// Cells with one digit left. False when an open cell has none.
bool NakedSingles(State& s, bool& changed) {
  for (int w = 0; w < kBands; ++w) {
    Band ones = 0, twos = 0;
    for (const auto& digit : s.digit) {
      twos |= ones & digit[w];
      ones |= digit[w];
    }
    const Band open = ~s.solved[w];
    if (open & ~ones) return false;
    for (Band single = open & ones & ~twos; single; single &= single - 1) {
      const Band bit = single & (0 - single);
      int d = 0;
      while (d < kSize && !(s.digit[d][w] & bit)) ++d;  // a placement before may have taken it
      if (d == kSize || !Force(s, w * 64 + std::countr_zero(single), d, changed)) return false;
    }
  }
  return true;
}

// Digits with one place left in a row, a column or a box. False when a unit has no place for one.
// All places of a digit are read before its singles are placed: places only shrink, so a single
// read earlier is still the only place or the unit has none, which Place finds.
bool HiddenSingles(State& s, bool& changed) {
  while (s.hiddenDirty) {
    const int d = std::countr_zero(s.hiddenDirty);
    s.hiddenDirty &= s.hiddenDirty - 1;
    const std::array<Band, kBands> v = s.digit[d];
    std::array<Band, kBands> single{};
    unsigned columnOnes = 0, columnTwos = 0;
    for (int w = 0; w < kBands; ++w) {
      for (int k = 0; k < 4; ++k) {
        const Band row = v[w] & RowOf(k);
        const Band box = v[w] & BoxOf(k);
        if (row == 0 || box == 0) return false;
        if (IsSingle(row)) single[w] |= row;
        if (IsSingle(box)) single[w] |= box;
        const unsigned lane = static_cast<unsigned>(v[w] >> (16 * k)) & kLaneBits;
        columnTwos |= columnOnes & lane;
        columnOnes |= lane;
      }
    }
    if (columnOnes != kLaneBits) return false;
    // The columns with one place, as a mask of those columns in every row of a band.
    const Band columns = static_cast<Band>(columnOnes & ~columnTwos) * kColumn;
    for (int w = 0; w < kBands; ++w) {
      for (Band open = (single[w] | (v[w] & columns)) & ~s.solved[w]; open; open &= open - 1)
        if (!Force(s, w * 64 + std::countr_zero(open), d, changed)) return false;
    }
  }
  return true;
}

// Takes the digit from the cells of `from` when it has no place left in `within` but those cells.
void Lock(State& s, int d, int w, Band within, Band from, bool& changed) {
  Band& band = s.digit[d][w];
  const Band kept = band & ~(from & ~within);
  if (kept == band) return;
  band = kept;
  changed = true;
  MarkChanged(s, 1u << d);
}

// Locked candidates: a digit whose places in a box lie in one row or column leaves the rest of that
// line, and one whose places in a row or column lie in one box leaves the rest of that box. Read
// before they change, as the singles are: a lock found stays true when places shrink.
void LockedCandidates(State& s, bool& changed) {
  while (s.lockedDirty) {
    const int d = std::countr_zero(s.lockedDirty);
    s.lockedDirty &= s.lockedDirty - 1;
    const auto& digit = s.digit[d];
    std::array<unsigned, kBands> columns;
    for (int w = 0; w < kBands; ++w) {
      const Band v = digit[w];
      // Bit 16r + 4s: row r of the band has a place in box s.
      const Band segments = (v | v >> 1 | v >> 2 | v >> 3) & kSegments;
      for (int box = 0; box < 4; ++box) {
        const Band rows = (segments >> (4 * box)) & kColumn;
        if (rows && IsSingle(rows)) Lock(s, d, w, BoxOf(box), RowOf(std::countr_zero(rows) / 16), changed);
      }
      for (int r = 0; r < 4; ++r) {
        const Band boxes = (segments >> (16 * r)) & 0x1111;
        if (boxes && IsSingle(boxes)) Lock(s, d, w, RowOf(r), BoxOf(std::countr_zero(boxes) / 4), changed);
      }
      columns[w] = static_cast<unsigned>(v | v >> 16 | v >> 32 | v >> 48) & kLaneBits;
    }
    for (int w = 0; w < kBands; ++w) {
      for (int box = 0; box < 4; ++box) {
        const unsigned inBox = (columns[w] >> (4 * box)) & 0xF;
        if (!inBox || !IsSingle(inBox)) continue;
        const Band line = ColumnOf(4 * box + std::countr_zero(inBox));
        for (int other = 0; other < kBands; ++other)
          if (other != w) Lock(s, d, other, 0, line, changed);
      }
    }
    for (int c = 0; c < kSize; ++c) {
      unsigned bands = 0;
      for (int w = 0; w < kBands; ++w) bands |= ((columns[w] >> c) & 1u) << w;
      if (bands && IsSingle(bands)) Lock(s, d, std::countr_zero(bands), ColumnOf(c), BoxOf(c / 4), changed);
    }
  }
}

bool Propagate(State& s) {
  for (;;) {
    bool changed = false;
    if (!NakedSingles(s, changed)) return false;
    if (changed) continue;
    if (!HiddenSingles(s, changed)) return false;
    if (changed) continue;
    LockedCandidates(s, changed);
    if (!changed) return true;
  }
}

bool IsSolved(const State& s) { return (s.solved[0] & s.solved[1] & s.solved[2] & s.solved[3]) == ~Band{0}; }

void Read(const State& s, SixteenValues& out) {
  for (int c = 0; c < kCells; ++c) {
    int d = 0;
    while (!(s.digit[d][BandOf(c)] & BitOf(c))) ++d;
    out[c] = static_cast<std::uint8_t>(d + 1);
  }
}

// What a search branches on: the digits of a cell (choice 0 to 255, the cell), or the places of a
// digit in a unit (kCells + unit * 16 + digit; rows are units 0 to 15, columns 16 to 31, boxes 32
// to 47).
constexpr int kUnits = 3 * kSize;
constexpr int kChoices = kCells + kUnits * kSize;

// The cells of a unit as a bit set of each band.
std::array<Band, kBands> UnitCells(int u) {
  std::array<Band, kBands> cells{};
  if (u < kSize) {
    cells[u / 4] = RowOf(u % 4);
  } else if (u < 2 * kSize) {
    cells.fill(ColumnOf(u - kSize));
  } else {
    cells[(u - 2 * kSize) / 4] = BoxOf((u - 2 * kSize) % 4);
  }
  return cells;
}

int PlacesIn(const State& s, int unit, int d) {
  const auto cells = UnitCells(unit);
  int count = 0;
  for (int w = 0; w < kBands; ++w) {
    const Band here = s.digit[d][w] & cells[w];
    if (here & s.solved[w]) return 0;  // placed there already
    count += std::popcount(here);
  }
  return count;
}

// The choices with the fewest ways on, into tied; returns how many. After propagation no open
// cell has fewer than two digits and no unit fewer than two places for a digit it still lacks.
int SmallestChoices(const State& s, std::array<std::uint16_t, kChoices>& tied) {
  int count = 0;
  for (int w = 0; w < kBands; ++w) {
    Band ones = 0, twos = 0, threes = 0;
    for (const auto& digit : s.digit) {
      threes |= twos & digit[w];
      twos |= ones & digit[w];
      ones |= digit[w];
    }
    for (Band pairs = ~s.solved[w] & twos & ~threes; pairs; pairs &= pairs - 1)
      tied[count++] = static_cast<std::uint16_t>(w * 64 + std::countr_zero(pairs));
  }
  // A unit where the digit is placed has one place for it: two places are two open cells.
  for (int d = 0; d < kSize; ++d) {
    unsigned ones = 0, twos = 0, threes = 0;
    for (int w = 0; w < kBands; ++w) {
      const Band v = s.digit[d][w];
      for (int r = 0; r < 4; ++r) {
        const unsigned lane = static_cast<unsigned>(v >> (16 * r)) & kLaneBits;
        if (std::popcount(lane) == 2) tied[count++] = static_cast<std::uint16_t>(kCells + (w * 4 + r) * kSize + d);
        threes |= twos & lane;
        twos |= ones & lane;
        ones |= lane;
      }
      for (int box = 0; box < 4; ++box)
        if (std::popcount(v & BoxOf(box)) == 2)
          tied[count++] = static_cast<std::uint16_t>(kCells + (2 * kSize + w * 4 + box) * kSize + d);
    }
    for (unsigned pairs = twos & ~threes; pairs; pairs &= pairs - 1)
      tied[count++] = static_cast<std::uint16_t>(kCells + (kSize + std::countr_zero(pairs)) * kSize + d);
  }
  if (count > 0) return count;
  // Rare: nothing with two. The fewest of every cell and unit digit, then.
  int fewest = kSize + 1;
  const auto consider = [&](int choice, int ways) {
    if (ways < 2 || ways > fewest) return;
    if (ways < fewest) {
      fewest = ways;
      count = 0;
    }
    tied[count++] = static_cast<std::uint16_t>(choice);
  };
  for (int c = 0; c < kCells; ++c) {
    if (s.solved[BandOf(c)] & BitOf(c)) continue;
    int ways = 0;
    for (const auto& digit : s.digit) ways += (digit[BandOf(c)] & BitOf(c)) != 0;
    consider(c, ways);
  }
  for (int u = 0; u < kUnits; ++u)
    for (int d = 0; d < kSize; ++d) consider(kCells + u * kSize + d, PlacesIn(s, u, d));
  return count;
}

// The cells and digits that a choice tries, in order.
struct Ways {
  std::array<std::uint16_t, kSize> cell;
  std::array<std::uint8_t, kSize> digit;
  int count = 0;
};

Ways WaysOf(const State& s, int choice) {
  Ways ways;
  if (choice < kCells) {
    for (int d = 0; d < kSize; ++d) {
      if (!(s.digit[d][BandOf(choice)] & BitOf(choice))) continue;
      ways.cell[ways.count] = static_cast<std::uint16_t>(choice);
      ways.digit[ways.count++] = static_cast<std::uint8_t>(d);
    }
    return ways;
  }
  const int unit = (choice - kCells) / kSize;
  const int d = (choice - kCells) % kSize;
  const auto cells = UnitCells(unit);
  for (int w = 0; w < kBands; ++w) {
    for (Band here = s.digit[d][w] & cells[w]; here; here &= here - 1) {
      ways.cell[ways.count] = static_cast<std::uint16_t>(w * 64 + std::countr_zero(here));
      ways.digit[ways.count++] = static_cast<std::uint8_t>(d);
    }
  }
  return ways;
}

class CSearch {
 public:
  CSearch(const std::function<bool(int)>& keepGoing, unsigned nodesPerCheck)
      : m_keepGoing(keepGoing), m_nodesPerCheck(nodesPerCheck == 0 ? 1 : nodesPerCheck) {}

  bool Stopped() const { return m_bStopped; }

  // Counts the solutions below s by smallest choices, up to limit, and keeps them in found.
  int Count(const State& s, int limit, std::span<SixteenValues> found) {
    Counting counting{limit, found, 0};
    State top = s;
    CountBelow(top, counting);
    return counting.count;
  }

  // The first solutions below s in reading order, up to limit, into out. witness is a solution
  // below s when one is known.
  int ListInReadingOrder(const State& s, int limit, std::span<SixteenValues> out, const SixteenValues* witness) {
    Counting listing{limit, out, 0};
    ListBelow(s, listing, witness);
    return listing.count;
  }

 private:
  struct Counting {
    int limit;
    std::span<SixteenValues> found;
    int count;
  };

  // False when the caller asked to stop.
  bool Tick(int found) {
    if (++m_nNodes < m_nodesPerCheck) return true;
    m_nNodes = 0;
    if (!m_keepGoing(found)) m_bStopped = true;
    return !m_bStopped;
  }

  // False when the search is to stop: the limit reached or the caller asked. The state is the
  // search's own: the last choice is tried on it without a copy.
  bool CountBelow(State& s, Counting& counting) {
    ++m_nTotal;
    if (m_bStopped || !Tick(m_nReported + counting.count)) return false;
    if (IsSolved(s)) {
      if (counting.count < static_cast<int>(counting.found.size())) Read(s, counting.found[counting.count]);
      return ++counting.count < counting.limit;
    }
    const int filled = SolvedCount(s);
    const int choice = Choose(s, filled);
    const Ways ways = WaysOf(s, choice);
    const unsigned before = m_nTotal;
    bool goOn = true;
    for (int k = 0; k < ways.count && goOn; ++k) {
      if (k + 1 == ways.count) {
        goOn = !(Place(s, ways.cell[k], ways.digit[k]) && Propagate(s)) || CountBelow(s, counting);
      } else {
        State next = s;
        goOn = !(Place(next, ways.cell[k], ways.digit[k]) && Propagate(next)) || CountBelow(next, counting);
      }
    }
    Learn(filled, choice, m_nTotal - before);
    return goOn;
  }

  // Many cells and unit digits tie for the fewest ways on, and which of them is taken decides
  // whether a hard board takes milliseconds or minutes. Among the tied ones the search takes the one
  // whose subtrees have cost the fewest nodes so far at about this depth, starting the comparison
  // at a different one each time so that untried ones get their turn.
  int Choose(const State& s, int filled) {
    const int tied = SmallestChoices(s, m_tied);
    if (tied == 1) return m_tied[0];
    m_nDraw ^= m_nDraw << 13;
    m_nDraw ^= m_nDraw >> 17;
    m_nDraw ^= m_nDraw << 5;
    const int start = static_cast<int>(m_nDraw % static_cast<unsigned>(tied));
    int best = m_tied[start];
    std::int64_t bestRatio = kFirstBestRatio;
    for (int k = 0, i = start; k < tied; ++k, i = i + 1 == tied ? 0 : i + 1) {
      const Stat& stat = StatOf(filled, m_tied[i]);
      if (stat.visits == 0) continue;
      if (stat.nodes < stat.visits * bestRatio) {
        best = m_tied[i];
        bestRatio = stat.nodes / stat.visits;
      }
    }
    return best;
  }

  void Learn(int filled, int choice, unsigned nodes) {
    Stat& stat = StatOf(filled, choice);
    stat.nodes += nodes;
    ++stat.visits;
  }

  struct Stat {
    std::int64_t nodes = 0;
    std::int64_t visits = 0;
  };
  static constexpr int kDepthsPerStat = 32;
  static constexpr std::int64_t kFirstBestRatio = 99;
  Stat& StatOf(int filled, int choice) { return m_stats[(filled / kDepthsPerStat) * kChoices + choice]; }

  static int SolvedCount(const State& s) {
    int count = 0;
    for (const Band band : s.solved) count += std::popcount(band);
    return count;
  }

  // Fills the first open cell with each of its digits in turn, and goes below a digit only when a
  // solution lies there: the witness when it has that digit, else one that the count finds.
  bool ListBelow(const State& s, Counting& listing, const SixteenValues* witness) {
    if (m_bStopped || !Tick(listing.count)) return false;
    int cell = -1;
    for (int w = 0; w < kBands && cell < 0; ++w)
      if (~s.solved[w]) cell = w * 64 + std::countr_zero(~s.solved[w]);
    if (cell < 0) {
      Read(s, listing.found[listing.count]);
      return ++listing.count < listing.limit;
    }
    for (int d = 0; d < kSize; ++d) {
      if (!(s.digit[d][BandOf(cell)] & BitOf(cell))) continue;
      State next = s;
      if (!Place(next, cell, d) || !Propagate(next)) continue;
      SixteenValues found;
      const SixteenValues* below = witness && (*witness)[cell] == d + 1 ? witness : nullptr;
      if (!below) {
        m_nReported = listing.count;
        const int count = Count(next, 1, std::span<SixteenValues>(&found, 1));
        m_nReported = 0;
        if (m_bStopped) return false;
        if (count == 0) continue;
        below = &found;
      }
      if (!ListBelow(next, listing, below)) return false;
    }
    return true;
  }

  const std::function<bool(int)>& m_keepGoing;
  unsigned m_nodesPerCheck;
  unsigned m_nNodes = 0;
  unsigned m_nTotal = 0;
  std::uint32_t m_nDraw = 2463534242u;  // the same draws for every search: the same board takes the same time
  std::vector<Stat> m_stats = std::vector<Stat>((kCells / kDepthsPerStat + 1) * kChoices);
  std::array<std::uint16_t, kChoices> m_tied{};
  bool m_bStopped = false;
  // The solutions already listed while a count looks below a digit, for keepGoing.
  int m_nReported = 0;
};

bool Load(State& s, const SixteenValues& values) {
  for (auto& digit : s.digit) digit.fill(~Band{0});
  s.solved.fill(0);
  s.hiddenDirty = s.lockedDirty = (1u << kSize) - 1;
  for (int c = 0; c < kCells; ++c)
    if (values[c] >= 1 && values[c] <= kSize && !Place(s, c, values[c] - 1)) return false;
  return Propagate(s);
}

}  // namespace

SixteenSolutions FindFirstSixteenSolutions(const SixteenValues& values, int limit, std::span<SixteenValues> out,
                                           const std::function<bool(int)>& keepGoing, unsigned nodesPerCheck) {
  SixteenSolutions result;
  State root;
  if (limit < 1 || !Load(root, values)) return result;
  CSearch search(keepGoing, nodesPerCheck);
  // Counted to one more than the limit: when there is no more, all are known and sorting them
  // gives the reading order; only a board with more is searched in reading order.
  std::vector<SixteenValues> all(static_cast<std::size_t>(limit) + 1);
  const int counted = search.Count(root, limit + 1, all);
  if (counted <= limit || search.Stopped()) {
    const int kept = std::min(counted, limit);
    std::sort(all.begin(), all.begin() + counted);
    std::copy_n(all.begin(), kept, out.begin());
    result.count = kept;
    result.stopped = search.Stopped();
    return result;
  }
  CSearch listing(keepGoing, nodesPerCheck);
  std::sort(all.begin(), all.end());
  result.count = listing.ListInReadingOrder(root, limit, out, &all.front());
  result.stopped = listing.Stopped();
  if (result.stopped) std::sort(out.begin(), out.begin() + result.count);
  return result;
}
