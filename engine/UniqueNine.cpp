#include "engine/UniqueNine.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using Band = std::uint32_t;
// The three bands of a digit's board side by side in one vector (the fourth lane stays zero), so
// that one operation works on all 81 cells. Plain SSE2, which every x86-64 machine has; elsewhere
// the compiler splits it.
using Bands = Band __attribute__((vector_size(16)));
using Lanes = std::array<Band, 4>;

constexpr Band kRow = 0x1FF;
constexpr Band kBox = 0x1C0E07;    // the left box of a band
constexpr Band kFull = 0x7FFFFFF;  // the 27 cells of a band

const Bands kAll = {kFull, kFull, kFull, 0};
const Bands kLaneMask = {~Band{0}, ~Band{0}, ~Band{0}, 0};
const Bands kZero = {0, 0, 0, 0};

constexpr int BandOf(int cell) { return cell / 27; }
constexpr Band BitOf(int cell) { return Band{1} << (cell % 27); }

Bands Splat(Band b) { return Bands{b, b, b, b}; }
Bands FromLanes(const Lanes& lanes) {
  Bands v;
  std::memcpy(&v, lanes.data(), sizeof v);
  return v;
}

bool Any(Bands v) {
#if defined(__SSE2__)
  const __m128i x = reinterpret_cast<__m128i>(v);
  return _mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_setzero_si128())) != 0xFFFF;
#else
  return (v[0] | v[1] | v[2] | v[3]) != 0;
#endif
}

// The first cell of a set in reading order; -1 for an empty set.
int FirstCell(Bands v) {
  for (int k = 0; k < 3; ++k)
    if (v[k]) return 27 * k + std::countr_zero(v[k]);
  return -1;
}

// For each cell, the cells that see it (the cell itself left out), and the cell alone.
struct CellMasks {
  std::array<Lanes, 81> peers{};
  std::array<Lanes, 81> self{};
};
constexpr CellMasks MakeCellMasks() {
  CellMasks masks{};
  for (int c = 0; c < 81; ++c) {
    masks.self[c][BandOf(c)] = BitOf(c);
    for (int p = 0; p < 81; ++p) {
      const bool row = p / 9 == c / 9;
      const bool column = p % 9 == c % 9;
      const bool box = p / 27 == c / 27 && (p % 9) / 3 == (c % 9) / 3;
      if (p != c && (row || column || box)) masks.peers[c][BandOf(p)] |= BitOf(p);
    }
  }
  return masks;
}
constexpr CellMasks kCellMasks = MakeCellMasks();

// The columns of a band where a digit has a place, and where it has more than one.
constexpr Band Columns(Band b) { return (b | b >> 9 | b >> 18) & kRow; }
constexpr Band ColumnsTwice(Band b) { return ((b & b >> 9) | (b & b >> 18) | (b >> 9 & b >> 18)) & kRow; }

constexpr bool IsSingle(Band b) { return (b & (b - 1)) == 0; }

// Locked candidates inside a band. A band has nine segments, the three cells of one row in one box
// (segment 3 * row + box). Given which segments may still hold a digit: a row whose only segment
// lies in one box takes the digit from the box's other rows, a box whose only segment lies in one
// row takes it from the row's other boxes, until nothing changes; the table gives the cells kept.
constexpr std::array<std::uint16_t, 512> MakeLockedSegments() {
  std::array<std::uint16_t, 512> keep{};
  for (int occupied = 0; occupied < 512; ++occupied) {
    int s = occupied;
    for (int before = -1; before != s;) {
      before = s;
      for (int i = 0; i < 3; ++i) {
        const int row = (s >> (3 * i)) & 7;
        if (row && IsSingle(static_cast<Band>(row))) {
          const int box = std::countr_zero(static_cast<unsigned>(row));
          for (int other = 0; other < 3; ++other)
            if (other != i) s &= ~(1 << (3 * other + box));
        }
        const int column = ((s >> i) & 1) | ((s >> (i + 2)) & 2) | ((s >> (i + 4)) & 4);
        if (column && IsSingle(static_cast<Band>(column))) {
          const int row2 = std::countr_zero(static_cast<unsigned>(column));
          for (int other = 0; other < 3; ++other)
            if (other != i) s &= ~(1 << (3 * row2 + other));
        }
      }
    }
    keep[occupied] = static_cast<std::uint16_t>(s);
  }
  return keep;
}
constexpr std::array<std::uint16_t, 512> kLockedSegments = MakeLockedSegments();

// Which segments of a band hold a place, read off the band in a few operations: the first cell of
// each segment gathers its three, and the rows fold onto each other, so that bit 3 * box + row
// tells segment (row, box).
constexpr int SegmentIndex(Band v) {
  const Band t = (v | v >> 1 | v >> 2) & 0x1249249;
  return static_cast<int>((t | t >> 8 | t >> 16) & 0x1FF);
}

// The same table read and written by segment index (bit 3 * box + line).
constexpr std::array<std::uint16_t, 512> MakeLockedIndex() {
  std::array<std::uint16_t, 512> keep{};
  for (int index = 0; index < 512; ++index) {
    int occupied = 0;
    for (int line = 0; line < 3; ++line)
      for (int box = 0; box < 3; ++box)
        if (index & (1 << (3 * box + line))) occupied |= 1 << (3 * line + box);
    const int kept = kLockedSegments[occupied];
    for (int line = 0; line < 3; ++line)
      for (int box = 0; box < 3; ++box)
        if (kept & (1 << (3 * line + box))) keep[index] |= static_cast<std::uint16_t>(1 << (3 * box + line));
  }
  return keep;
}
constexpr std::array<std::uint16_t, 512> kLockedIndex = MakeLockedIndex();

// The cells of a band that locked candidates keep, by the segment index of the band: each kept
// segment spread to its three cells.
constexpr std::array<Band, 512> MakeLocked() {
  std::array<Band, 512> keep{};
  for (int index = 0; index < 512; ++index) {
    for (int row = 0; row < 3; ++row)
      for (int box = 0; box < 3; ++box)
        if (kLockedIndex[index] & (1 << (3 * box + row))) keep[index] |= Band{7} << (9 * row + 3 * box);
  }
  return keep;
}
constexpr std::array<Band, 512> kLocked = MakeLocked();

// Locked candidates inside a stack, with the same table: a stack's segments are the three cells
// of one column in one box, its lines the columns and its boxes the bands. The columns of the
// three bands side by side (band k at bit 9k) give each stack's segment index by the same fold
// as a band's. True when any place went.
bool LockedInStacks(Bands& x) {
  const Band columns = Columns(x[0]) | Columns(x[1]) << 9 | Columns(x[2]) << 18;
  Band lost = 0;
  for (int stack = 0; stack < 3; ++stack) {
    const Band t = (columns >> (3 * stack)) & kBox;
    const Band index = (t | t >> 6 | t >> 12) & kRow;
    const Band gone = index & ~Band{kLockedIndex[index]};
    lost |= ((gone & 7) | (gone & 0x38) << 6 | (gone & 0x1C0) << 12) << (3 * stack);
  }
  if (!lost) return false;
  const Band l0 = lost & kRow, l1 = (lost >> 9) & kRow, l2 = lost >> 18;
  x &= ~Bands{l0 | l0 << 9 | l0 << 18, l1 | l1 << 9 | l1 << 18, l2 | l2 << 9 | l2 << 18, 0};
  return true;
}

// The cells of a digit's board that are its only place in a row, box or column; false when a
// unit has no place left for it.
bool HiddenOf(Bands v, Bands& hidden) {
  Bands found = kZero;
  Bands empty = kZero;
  for (int r = 0; r < 3; ++r) {
    const Bands row = v & Splat(kRow << (9 * r));
    const Bands box = v & Splat(kBox << (3 * r));
    empty |= reinterpret_cast<Bands>(row == 0) | reinterpret_cast<Bands>(box == 0);
    found |= (row & reinterpret_cast<Bands>((row & (row - 1)) == 0)) |
             (box & reinterpret_cast<Bands>((box & (box - 1)) == 0));
  }
  if (Any(empty & kLaneMask)) return false;
  const Band c0 = Columns(v[0]), c1 = Columns(v[1]), c2 = Columns(v[2]);
  if ((c0 | c1 | c2) != kRow) return false;
  const Band more = (c0 & c1) | (c0 & c2) | (c1 & c2) | ColumnsTwice(v[0]) | ColumnsTwice(v[1]) | ColumnsTwice(v[2]);
  const Band once = kRow & ~more;
  hidden = (found | (v & Splat(once | once << 9 | once << 18))) & kLaneMask;
  return true;
}

struct State {
  // digit[d]: the cells that hold digit d + 1 or may still hold it.
  std::array<Bands, 9> digit;
  Bands solved;
  // The digits whose boards changed since their units were last looked at for hidden singles,
  // and since they were last looked at for locked candidates.
  unsigned dirty;
  unsigned locked;
};

// A full grid as the search records it: the cells of each digit.
struct Grid {
  std::array<Bands, 9> digit;
};

// Puts digit d, one of the digits the open cell may hold, into the cell: its peers lose the digit,
// the cell every other one, and the digits the cell held are looked at again.
void Place(State& s, int cell, int d, unsigned digits) {
  const Bands self = FromLanes(kCellMasks.self[cell]);
  for (Bands& v : s.digit) v &= ~self;
  s.digit[d] = (s.digit[d] & ~FromLanes(kCellMasks.peers[cell])) | self;
  s.solved |= self;
  s.dirty |= digits;
}

// Places the digit in every cell of a set of open cells that hold it; false when two of them see
// each other, the digit twice in a unit. What the cells see is read off the units they lie in, the
// same few operations for any number of cells.
bool PlaceAll(State& s, Bands cells, int d) {
  Bands seen = kZero;
  Bands twice = kZero;
  for (int r = 0; r < 3; ++r) {
    const Bands row = cells & Splat(kRow << (9 * r));
    const Bands box = cells & Splat(kBox << (3 * r));
    seen |= (reinterpret_cast<Bands>(row != 0) & Splat(kRow << (9 * r))) |
            (reinterpret_cast<Bands>(box != 0) & Splat(kBox << (3 * r)));
    twice |= (row & (row - 1)) | (box & (box - 1));
  }
  const Band c0 = Columns(cells[0]), c1 = Columns(cells[1]), c2 = Columns(cells[2]);
  if (Any(twice & kLaneMask) || ((c0 & c1) | (c0 & c2) | (c1 & c2))) return false;
  const Band columns = c0 | c1 | c2;
  seen |= Splat(columns | columns << 9 | columns << 18);
  s.digit[d] &= ~seen | cells;
  s.solved |= cells;
  s.dirty |= 1u << d;
  return true;
}

// Works naked and hidden singles and locked candidates to the end; false when a cell or a unit
// is left without a place for a digit.
bool Propagate(State& s) {
  for (;;) {
    // Naked singles of every digit at once: the open cells that exactly one digit's board holds.
    Bands once = kZero, twice = kZero;
    for (const Bands& v : s.digit) {
      twice |= once & v;
      once |= v;
    }
    const Bands open = kAll & ~s.solved;
    if (Any(open & ~once)) return false;
    const Bands singles = open & ~twice;
    if (Any(singles)) {
      // A single's cell holds no other digit, so only its own digit's board changes. Which digits
      // have singles is read first, without a branch for each digit.
      unsigned having = 0;
      for (int d = 0; d < 9; ++d) having |= static_cast<unsigned>(Any(s.digit[d] & singles)) << d;
      for (; having; having &= having - 1) {
        const int d = std::countr_zero(having);
        if (!PlaceAll(s, s.digit[d] & singles, d)) return false;
      }
      continue;
    }
    bool placed = false;
    const unsigned todo = s.dirty;
    s.dirty = 0;
    for (unsigned left = todo; left; left &= left - 1) {
      const int d = std::countr_zero(left);
      Bands hidden;
      if (!HiddenOf(s.digit[d], hidden)) return false;
      hidden &= ~s.solved;
      if (!Any(hidden)) continue;
      if (!PlaceAll(s, hidden, d)) return false;
      // The other digits leave the cells; those that held one of them are looked at again.
      unsigned held = 0;
      for (int e = 0; e < 9; ++e) {
        held |= static_cast<unsigned>(Any(s.digit[e] & hidden)) << e;
        s.digit[e] &= ~hidden;
      }
      s.digit[d] |= hidden;
      s.dirty |= held & ~(1u << d);
      placed = true;
    }
    s.locked |= todo;
    if (placed) continue;
    // Locked candidates only when no single is left: they cost more and are needed less often.
    const unsigned lock = s.locked;
    s.locked = 0;
    for (unsigned left = lock; left; left &= left - 1) {
      const int d = std::countr_zero(left);
      Bands& v = s.digit[d];
      const Bands before = v;
      // Built lane by lane in registers: three stores read back as one vector would wait.
      v = Bands{v[0] & kLocked[SegmentIndex(v[0])], v[1] & kLocked[SegmentIndex(v[1])],
                v[2] & kLocked[SegmentIndex(v[2])], 0};
      if (LockedInStacks(v) || Any(before ^ v)) s.dirty |= 1u << d;
    }
    if (!s.dirty) return true;
  }
}

// The cell of a set that lies in the box with the most open cells (the first such box band by
// band): a guess where the board is least settled leaves the most to the propagation, and the
// search by smallest choices takes a quarter fewer steps on hard boards than with the first cell.
int InFullestBox(Bands cells, Bands open) {
  int best = -1, most = -1;
  for (int k = 0; k < 3; ++k) {
    for (int b = 0; b < 3; ++b) {
      const Band box = kBox << (3 * b);
      if (!(cells[k] & box)) continue;
      const int count = std::popcount(open[k] & box);
      if (count > most) {
        most = count;
        best = 27 * k + std::countr_zero(cells[k] & box);
      }
    }
  }
  return best;
}

// A cell with two candidates if there is one, else one with three, else the first open cell;
// -1 when the grid is full.
int ChooseCell(const State& s) {
  Bands one = kZero, two = kZero, three = kZero, four = kZero;
  for (const Bands& v : s.digit) {
    four |= three & v;
    three |= two & v;
    two |= one & v;
    one |= v;
  }
  const Bands open = kAll & ~s.solved;
  const Bands pairs = open & two & ~three;
  if (Any(pairs)) return InFullestBox(pairs, open);
  const Bands triples = open & three & ~four;
  if (Any(triples)) return InFullestBox(triples, open);
  return FirstCell(open);
}

// The digits a cell may still hold, bit d for digit d + 1.
unsigned DigitsOf(const State& s, int cell) {
  const int k = BandOf(cell);
  const Band bit = BitOf(cell);
  unsigned digits = 0;
  for (int d = 0; d < 9; ++d) digits |= (s.digit[d][k] & bit ? 1u : 0u) << d;
  return digits;
}

NineValues ValuesOf(const Grid& g) {
  NineValues values{};
  for (int d = 0; d < 9; ++d) {
    for (int k = 0; k < 3; ++k)
      for (Band here = g.digit[d][k]; here; here &= here - 1)
        values[27 * k + std::countr_zero(here)] = static_cast<std::uint8_t>(d + 1);
  }
  return values;
}

class CNineSearch {
 public:
  // Room for the solutions the count keeps.
  static constexpr int kPool = 64;

  // keepGoing is told the number found, up to `reported`.
  CNineSearch(const std::function<bool(int)>& keepGoing, unsigned nodesPerCheck, int reported)
      : m_keepGoing(keepGoing), m_nodesPerCheck(nodesPerCheck == 0 ? 1 : nodesPerCheck), m_nReported(reported) {}

  // neverUnique, when given, is told whether the board has two solutions if it has any: fewer than
  // 17 clues never make a board with one solution, and two digits that no clue holds swap in any
  // solution to give another.
  static bool Load(State& s, const NineValues& values, bool* neverUnique = nullptr) {
    // The cells of each value band by band, the open cells (and any value outside 1 to 9) under
    // 0, gathered without a branch on what each cell holds.
    std::array<Lanes, 10> cells{};
    for (int k = 0; k < 3; ++k) {
      for (int i = 0; i < 27; ++i) {
        const int v = values[27 * k + i];
        cells[v <= 9 ? v : 0][k] |= Band{1} << i;
      }
    }
    const Bands open = kAll & FromLanes(cells[0]);
    s.solved = kZero;
    int held = 0;
    for (int d = 0; d < 9; ++d) {
      const Bands mine = FromLanes(cells[d + 1]);
      s.digit[d] = open | mine;
      held += Any(mine);
      // Two clues of a digit that see each other: the values clash.
      if (!PlaceAll(s, mine, d)) return false;
    }
    if (neverUnique) {
      const int clues = 81 - std::popcount(open[0]) - std::popcount(open[1]) - std::popcount(open[2]);
      *neverUnique = clues < 17 || held <= 7;
    }
    s.dirty = 0x1FF;
    s.locked = 0;
    return Propagate(s);
  }

  // Searches the state (which it uses up) by the smallest choices until `limit` solutions are
  // found in all, the tree is done or the caller stops; returns the number found in all.
  int Count(State& s, int limit) {
    m_nLimit = limit;
    // A board that the propagation solves needs no turn of the caller's check.
    if (Any(kAll & ~s.solved)) {
      Search(s);
    } else {
      m_pool[m_nKept++].digit = s.digit;
      m_nFound = 1;
    }
    return m_nFound;
  }

  // Puts the first `need` solutions of a state into out, in reading order. Returns how many it
  // found, -1 when the caller stopped it.
  int Ordered(const State& s, int need, NineValues* out) { return Lowest(s, need, out); }

  bool Stopped() const { return m_bStopped; }
  // The solutions found so far by a search in reading order that ran without a count.
  int OrderedSoFar() const { return m_nFound; }
  const Grid& Solution(int k) const { return m_pool[k]; }

 private:
  bool Tick() {
    if (++m_nNodes != m_nodesPerCheck) return true;
    m_nNodes = 0;
    if (m_keepGoing(std::min(m_nFound, m_nReported))) return true;
    m_bStopped = true;
    return false;
  }

  // False when the search is to stop: the limit reached, or the caller asked. The state is the
  // search's own to change: its last choice is tried on it, without a copy.
  bool Search(State& s) {
    if (!Tick()) return false;
    const int cell = ChooseCell(s);
    if (cell < 0) {
      if (m_nKept < kPool) m_pool[m_nKept++].digit = s.digit;
      return ++m_nFound < m_nLimit;
    }
    const unsigned digits = DigitsOf(s, cell);
    for (unsigned choices = digits; choices; choices &= choices - 1) {
      const int d = std::countr_zero(choices);
      if (IsSingle(choices)) {
        Place(s, cell, d, digits);
        return !Propagate(s) || Search(s);
      }
      State next = s;
      Place(next, cell, d, digits);
      if (Propagate(next) && !Search(next)) return false;
    }
    return true;
  }

  // The search in reading order: the first open cell takes its digits ascending, so solutions come
  // lowest grid first. Only a board with more solutions than the count looks for, or one that
  // cannot have only one, comes here, and such boards have them close together, so that a search
  // in this order meets them soon.
  int Lowest(const State& s, int need, NineValues* out) {
    if (!Tick()) return -1;
    const int cell = FirstCell(kAll & ~s.solved);
    if (cell < 0) {
      out[0] = ValuesOf(Grid{s.digit});
      // Counted on from the count's solutions: the caller hears of no fewer than it did.
      ++m_nFound;
      return 1;
    }
    int found = 0;
    const unsigned digits = DigitsOf(s, cell);
    for (unsigned choices = digits; choices && found < need; choices &= choices - 1) {
      State next = s;
      Place(next, cell, std::countr_zero(choices), digits);
      if (!Propagate(next)) continue;
      const int below = Lowest(next, need - found, out + found);
      if (below < 0) return -1;
      found += below;
    }
    return found;
  }

  const std::function<bool(int)>& m_keepGoing;
  unsigned m_nodesPerCheck;
  unsigned m_nNodes = 0;
  int m_nReported;
  int m_nLimit = 0;
  int m_nFound = 0;
  bool m_bStopped = false;
  std::array<Grid, kPool> m_pool;
  int m_nKept = 0;
};

}  // namespace

UniqueNineResult CountNineSolutions(const NineValues& values, const std::function<bool(int)>& keepGoing,
                                    unsigned nodesPerCheck) {
  UniqueNineResult result;
  CNineSearch search(keepGoing, nodesPerCheck, 2);
  State root;
  if (!CNineSearch::Load(root, values)) return result;
  result.count = search.Count(root, 2);
  result.stopped = search.Stopped();
  if (result.count > 0) result.solution = ValuesOf(search.Solution(0));
  return result;
}

NineSolutions FindFirstNineSolutions(const NineValues& values, int limit, std::span<NineValues> out,
                                     const std::function<bool(int)>& keepGoing, unsigned nodesPerCheck) {
  NineSolutions result;
  limit = std::clamp(limit, 1, std::min(static_cast<int>(out.size()), CNineSearch::kPool - 1));
  CNineSearch search(keepGoing, nodesPerCheck, limit);
  State root;
  bool neverUnique = false;
  if (!CNineSearch::Load(root, values, &neverUnique)) return result;
  // A board that cannot have only one solution needs no count: the search in reading order alone
  // settles it, and leaves its solutions in order when it stops.
  if (limit == 2 && neverUnique) {
    const int ordered = search.Ordered(root, limit, out.data());
    result.stopped = ordered < 0;
    result.count = result.stopped ? search.OrderedSoFar() : ordered;
    return result;
  }
  // Counted to the limit (two at least, to tell one solution from several): when the count stops
  // short of it all are known and sorting them gives the order; only a board with as many or more
  // is searched in reading order.
  const int counting = std::max(limit, 2);
  State counted = root;
  const int found = search.Count(counted, counting);
  if (found == counting && !search.Stopped() && search.Ordered(root, limit, out.data()) == limit) {
    result.count = limit;
    return result;
  }
  // Stopped, or all found: what the count found, lowest first.
  result.stopped = search.Stopped();
  const int kept = std::min(found, counting);
  std::array<NineValues, CNineSearch::kPool> all;
  for (int k = 0; k < kept; ++k) all[k] = ValuesOf(search.Solution(k));
  std::sort(all.begin(), all.begin() + kept);
  result.count = std::min(found, limit);
  std::copy_n(all.begin(), result.count, out.begin());
  return result;
}
