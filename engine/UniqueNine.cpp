#include "engine/UniqueNine.h"

#include <bit>

namespace {

using Band = std::uint32_t;
constexpr Band kRow = 0x1FF;
constexpr Band kBox = 0x1C0E07;    // the left box of a band
constexpr Band kColumn = 0x40201;  // column 0 of a band

// A set of cells: band k holds rows 3k to 3k+2, bit (row % 3) * 9 + column.
struct Cells {
  std::array<Band, 3> band{};
};

constexpr int BandOf(int cell) { return cell / 27; }
constexpr Band BitOf(int cell) { return Band{1} << (cell % 27); }

// The cells that see each cell, the cell itself left out.
constexpr std::array<Cells, 81> MakePeers() {
  std::array<Cells, 81> peers{};
  for (int c = 0; c < 81; ++c) {
    for (int p = 0; p < 81; ++p) {
      const bool row = p / 9 == c / 9;
      const bool column = p % 9 == c % 9;
      const bool box = p / 27 == c / 27 && (p % 9) / 3 == (c % 9) / 3;
      if (p != c && (row || column || box)) peers[c].band[BandOf(p)] |= BitOf(p);
    }
  }
  return peers;
}
constexpr std::array<Cells, 81> kPeers = MakePeers();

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

// The same for the cells of a band: the kept segments spread to their three cells each.
constexpr std::array<Band, 512> MakeLocked() {
  std::array<Band, 512> keep{};
  for (int occupied = 0; occupied < 512; ++occupied) {
    for (int segment = 0; segment < 9; ++segment)
      if (kLockedSegments[occupied] & (1 << segment)) keep[occupied] |= Band{7} << (3 * segment);
  }
  return keep;
}
constexpr std::array<Band, 512> kLocked = MakeLocked();

// Which segments of a band hold a place: bit 3 * row + box.
constexpr int Segments(Band v) {
  const Band t = (v | v >> 1 | v >> 2) & 0x1249249;
  int occupied = 0;
  for (int r = 0; r < 3; ++r) {
    const Band y = (t >> (9 * r)) & 0x49;
    occupied |= static_cast<int>((y | y >> 2 | y >> 4) & 7) << (3 * r);
  }
  return occupied;
}

struct State {
  // digit[d]: the cells that hold digit d + 1 or may still hold it.
  std::array<Cells, 9> digit;
  Cells open;
  // The digits whose cells changed since their last look for hidden singles and locked candidates.
  unsigned hiddenDirty = 0x1FF;
  unsigned lockedDirty = 0x1FF;
};

class CSearch {
 public:
  CSearch(const std::function<bool(int)>& keepGoing, unsigned nodesPerCheck)
      : m_keepGoing(keepGoing), m_nodesPerCheck(nodesPerCheck == 0 ? 1 : nodesPerCheck) {}

  bool Load(State& s, const NineValues& values) const {
    for (auto& d : s.digit) d.band = {0x7FFFFFF, 0x7FFFFFF, 0x7FFFFFF};
    s.open.band = {0x7FFFFFF, 0x7FFFFFF, 0x7FFFFFF};
    for (int c = 0; c < 81; ++c) {
      if (values[c] >= 1 && values[c] <= 9 && !Place(s, c, values[c] - 1)) return false;
    }
    return Propagate(s);
  }

  void Run(State& s) { Search(s); }

  UniqueNineResult m_result;

 private:
  static bool Place(State& s, int cell, int d) {
    const int k = BandOf(cell);
    const Band bit = BitOf(cell);
    if (!(s.digit[d].band[k] & bit) || !(s.open.band[k] & bit)) return false;
    for (int b = 0; b < 3; ++b) s.digit[d].band[b] &= ~kPeers[cell].band[b];
    const int at = cell % 27;
    unsigned changed = 1u << d;
    for (int e = 0; e < 9; ++e) {
      if (e == d) continue;
      changed |= ((s.digit[e].band[k] >> at) & 1u) << e;
      s.digit[e].band[k] &= ~bit;
    }
    s.open.band[k] &= ~bit;
    s.hiddenDirty |= changed;
    s.lockedDirty |= changed;
    return true;
  }

  // Places every naked single; false on a cell left without a digit. A single's cell holds no
  // other digit, so only its own digit's board changes.
  static bool NakedSingles(State& s, bool& placed) {
    std::array<Band, 3> singles{};
    Band any = 0;
    for (int k = 0; k < 3; ++k) {
      Band once = 0, twice = 0;
      for (const auto& d : s.digit) {
        twice |= once & d.band[k];
        once |= d.band[k];
      }
      if (s.open.band[k] & ~once) return false;
      singles[k] = s.open.band[k] & ~twice;
      any |= singles[k];
    }
    if (!any) return true;
    placed = true;
    for (int d = 0; d < 9; ++d) {
      Cells& x = s.digit[d];
      bool changed = false;
      for (int k = 0; k < 3; ++k) {
        for (Band here = singles[k] & x.band[k]; here; here &= here - 1) {
          const int cell = 27 * k + std::countr_zero(here);
          // Two singles of the digit that see each other: the first took the second's place.
          if (!(x.band[k] & BitOf(cell))) return false;
          for (int b = 0; b < 3; ++b) x.band[b] &= ~kPeers[cell].band[b];
          s.open.band[k] &= ~BitOf(cell);
          changed = true;
        }
      }
      if (changed) {
        s.hiddenDirty |= 1u << d;
        s.lockedDirty |= 1u << d;
      }
    }
    return true;
  }

  // The cells where a digit has its only place in a row, column or box; false when a unit has
  // no place left for it.
  static bool HiddenOf(const Cells& x, Cells& hidden) {
    bool empty = false;
    for (int k = 0; k < 3; ++k) {
      const Band v = x.band[k];
      Band found = 0;
      for (int r = 0; r < 3; ++r) {
        // Without branches: a unit with one place adds it, one with none adds nothing.
        const Band row = v & (kRow << (9 * r));
        const Band box = v & (kBox << (3 * r));
        empty |= (row == 0) | (box == 0);
        found |= (row & (0 - static_cast<Band>(IsSingle(row)))) | (box & (0 - static_cast<Band>(IsSingle(box))));
      }
      hidden.band[k] = found;
    }
    if (empty) return false;
    const Band c0 = Columns(x.band[0]), c1 = Columns(x.band[1]), c2 = Columns(x.band[2]);
    if ((c0 | c1 | c2) != kRow) return false;
    const Band more =
        (c0 & c1) | (c0 & c2) | (c1 & c2) | ColumnsTwice(x.band[0]) | ColumnsTwice(x.band[1]) | ColumnsTwice(x.band[2]);
    const Band once = kRow & ~more;
    if (once) {
      const Band spread = once | once << 9 | once << 18;
      for (int k = 0; k < 3; ++k) hidden.band[k] |= x.band[k] & spread;
    }
    return true;
  }

  static bool HiddenSingles(State& s, bool& placed) {
    const unsigned todo = s.hiddenDirty;
    s.hiddenDirty = 0;
    for (int d = 0; d < 9; ++d) {
      if (!(todo & (1u << d))) continue;
      Cells hidden;
      if (!HiddenOf(s.digit[d], hidden)) return false;
      for (int k = 0; k < 3; ++k) {
        for (Band h = hidden.band[k] & s.open.band[k]; h; h &= h - 1) {
          if (!Place(s, 27 * k + std::countr_zero(h), d)) return false;
          placed = true;
        }
      }
    }
    return true;
  }

  // Locked candidates inside a stack, with the same table: a stack's segments are the three
  // cells of one column in one box (segment 3 * column + band). True when any place went.
  static bool LockedInStacks(Cells& x) {
    const std::array<Band, 3> columns = {Columns(x.band[0]), Columns(x.band[1]), Columns(x.band[2])};
    bool taken = false;
    for (int stack = 0; stack < 3; ++stack) {
      int occupied = 0;
      for (int k = 0; k < 3; ++k) {
        const Band here = (columns[k] >> (3 * stack)) & 7;
        occupied |= static_cast<int>((here & 1) | (here & 2) << 2 | (here & 4) << 4) << k;
      }
      const int kept = kLockedSegments[occupied];
      if (kept == occupied) continue;
      taken = true;
      for (int k = 0; k < 3; ++k) {
        const int gone = (occupied & ~kept) >> k;
        const Band lost = static_cast<Band>((gone & 1) | (gone >> 2 & 2) | (gone >> 4 & 4)) << (3 * stack);
        x.band[k] &= ~(lost | lost << 9 | lost << 18);
      }
    }
    return taken;
  }

  // Takes locked candidates of every digit and band; true when any place went.
  static bool LockedCandidates(State& s) {
    const unsigned todo = s.lockedDirty;
    s.lockedDirty = 0;
    for (int d = 0; d < 9; ++d) {
      if (!(todo & (1u << d))) continue;
      Band taken = 0;
      for (Band& v : s.digit[d].band) {
        const Band kept = v & kLocked[Segments(v)];
        taken |= v ^ kept;
        v = kept;
      }
      if (LockedInStacks(s.digit[d]))
        s.lockedDirty |= 1u << d;
      else if (!taken)
        continue;
      s.hiddenDirty |= 1u << d;
    }
    return s.hiddenDirty != 0;
  }

  static bool Propagate(State& s) {
    for (;;) {
      bool placed = false;
      if (!NakedSingles(s, placed)) return false;
      if (placed) continue;
      if (s.hiddenDirty) {
        if (!HiddenSingles(s, placed)) return false;
        if (placed) continue;
      }
      if (!s.lockedDirty || !LockedCandidates(s)) return true;
    }
  }

  // A cell with two candidates if there is one, else one with three, else the first open cell.
  static int ChooseCell(const State& s) {
    std::array<Band, 3> pick{}, third{}, first{};
    for (int k = 0; k < 3; ++k) {
      Band one = 0, two = 0, three = 0, four = 0;
      for (const auto& d : s.digit) {
        const Band v = d.band[k];
        four |= three & v;
        three |= two & v;
        two |= one & v;
        one |= v;
      }
      pick[k] = s.open.band[k] & two & ~three;
      third[k] = s.open.band[k] & three & ~four;
      first[k] = s.open.band[k];
    }
    for (const auto* set : {&pick, &third, &first}) {
      for (int k = 0; k < 3; ++k) {
        if ((*set)[k]) return 27 * k + std::countr_zero((*set)[k]);
      }
    }
    return -1;
  }

  void Record(const State& s) {
    if (++m_result.count > 1) return;
    for (int c = 0; c < 81; ++c) {
      int d = 0;
      while (!(s.digit[d].band[BandOf(c)] & BitOf(c))) ++d;
      m_result.solution[c] = static_cast<std::uint8_t>(d + 1);
    }
  }

  // False when the search is to stop: two solutions found, or the caller asked.
  // The state is the search's own to change: its last choice is tried on it, without a copy.
  bool Search(State& s) {
    if (++m_nNodes == m_nodesPerCheck) {
      m_nNodes = 0;
      if (!m_keepGoing(m_result.count)) {
        m_result.stopped = true;
        return false;
      }
    }
    const int cell = ChooseCell(s);
    if (cell < 0) {
      Record(s);
      return m_result.count < 2;
    }
    const int k = BandOf(cell);
    const Band bit = BitOf(cell);
    unsigned choices = 0;
    for (int d = 0; d < 9; ++d) choices |= ((s.digit[d].band[k] & bit) ? 1u : 0u) << d;
    for (; choices; choices &= choices - 1) {
      const int d = std::countr_zero(choices);
      if (IsSingle(choices)) return !(Place(s, cell, d) && Propagate(s)) || Search(s);
      State next = s;
      if (Place(next, cell, d) && Propagate(next) && !Search(next)) return false;
    }
    return true;
  }

  const std::function<bool(int)>& m_keepGoing;
  unsigned m_nodesPerCheck;
  unsigned m_nNodes = 0;
};

}  // namespace

UniqueNineResult CountNineSolutions(const NineValues& values, const std::function<bool(int)>& keepGoing,
                                    unsigned nodesPerCheck) {
  CSearch search(keepGoing, nodesPerCheck);
  State root;
  if (search.Load(root, values)) search.Run(root);
  return search.m_result;
}
