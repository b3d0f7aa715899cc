#pragma once
// The places of each digit in each box, row and column, read from the candidates in one pass, so
// that the techniques of ids 1 to 26 test masks instead of walking cells. A place is a cell's
// position in the unit's own walk (UnitWalk.h): a box column by column, a row left to right, a
// column top to bottom; so the places in increasing order are the cells in the order of the walk.

#include <array>
#include <cstdint>

#include "engine/techniques/UnitWalk.h"

namespace techniques {

class PlaceMasks {
 public:
  PlaceMasks() = default;
  explicit PlaceMasks(const CBoardSolver& solver) { Build(solver); }

  void Build(const CBoardSolver& solver) {
    m_n = GridSize(solver);
    m_b = BoxSize(solver);
    const CBoard& board = *solver.m_pBoard;
    m_rowsWith.fill(0);
    m_columnsWith.fill(0);
    for (int u = 0; u < 3 * m_n; ++u) {
      m_places[u].fill(0);
      m_values[u] = 0;
      m_candidates[u] = 0;
      m_open[u] = 0;
      m_byCount[u].fill(0);
    }
    for (int x = 0; x < m_n; ++x) {
      for (int y = 0; y < m_n; ++y) {
        const CBoardCell& cell = board.m_grid[x][y];
        const int box = x / m_b + (y / m_b) * m_b;
        const int units[3] = {box, m_n + y, 2 * m_n + x};
        if (!IsOpen(cell)) {
          for (int u : units) m_values[u] |= static_cast<std::uint16_t>(DigitBit(cell.value));
          if (cell.value >= 1 && cell.value <= m_n) {
            m_rowsWith[cell.value] |= static_cast<std::uint16_t>(1u << y);
            m_columnsWith[cell.value] |= static_cast<std::uint16_t>(1u << x);
          }
          continue;
        }
        const int at[3] = {(x % m_b) * m_b + y % m_b, x, y};
        for (int k = 0; k < 3; ++k) {
          m_candidates[units[k]] |= static_cast<std::uint16_t>(cell.candidates);
          m_open[units[k]] |= static_cast<std::uint16_t>(1u << at[k]);
        }
        const int count = BitCount(cell.candidates);
        if (count < kCounted)
          for (int k = 0; k < 3; ++k) m_byCount[units[k]][count] |= static_cast<std::uint16_t>(1u << at[k]);
        for (unsigned rest = static_cast<unsigned>(cell.candidates) & 0xFFFFu; rest != 0; rest &= rest - 1) {
          const int d = std::countr_zero(rest);
          for (int k = 0; k < 3; ++k) m_places[units[k]][d] |= static_cast<std::uint16_t>(1u << at[k]);
        }
      }
    }
  }

  // The unit index of a box, a row or a column.
  int UnitIndex(Unit unit, int index) const {
    return unit == Unit::kBox ? index : unit == Unit::kRow ? m_n + index : 2 * m_n + index;
  }
  // The places of the open cells of the unit that hold the digit (1 to N) as a candidate.
  int Places(int unit, int digit) const { return m_places[unit][digit - 1]; }
  // The digits placed in the unit as values, and the candidates of its open cells together.
  int Values(int unit) const { return m_values[unit]; }
  int Candidates(int unit) const { return m_candidates[unit]; }
  // The rows and the columns that hold a digit (1 to N) as a value, as masks of their indices.
  int RowsWith(int digit) const { return m_rowsWith[digit]; }
  int ColumnsWith(int digit) const { return m_columnsWith[digit]; }
  // The places of the unit's open cells.
  int Open(int unit) const { return m_open[unit]; }
  // The places of the unit's open cells with exactly the given number (0 to 4) of candidates.
  int WithCount(int unit, int count) const { return m_byCount[unit][count]; }
  // The places of the unit's open cells that hold any digit of the mask, and of those that hold
  // none outside it.
  int HoldingAny(int unit, int mask) const {
    int places = 0;
    for (unsigned rest = static_cast<unsigned>(mask); rest != 0; rest &= rest - 1)
      places |= m_places[unit][std::countr_zero(rest)];
    return places;
  }
  int WithinMask(int unit, int mask) const { return m_open[unit] & ~HoldingAny(unit, ~mask & FullMask(m_n)); }

  // The cell at a place of a unit.
  CellRef CellOf(Unit unit, int index, int place) const {
    if (unit == Unit::kRow) return {place, index};
    if (unit == Unit::kColumn) return {index, place};
    return {(index % m_b) * m_b + place / m_b, (index / m_b) * m_b + place % m_b};
  }
  // The places of a box that lie on a row (kRow) or a column (kColumn) of the grid.
  int BoxPlacesOnLine(int box, Unit line, int lineIndex) const {
    int places = 0;
    for (int i = 0; i < m_b; ++i) {
      // Place p is column offset p / B, row offset p % B.
      const int place =
          line == Unit::kRow ? i * m_b + (lineIndex - (box / m_b) * m_b) : (lineIndex - (box % m_b) * m_b) * m_b + i;
      places |= 1 << place;
    }
    return places;
  }
  // The places of a row or a column that lie in the j-th box along it.
  int LinePlacesInBox(int j) const { return ((1 << m_b) - 1) << (j * m_b); }

 private:
  int m_n = 0;
  int m_b = 0;
  std::array<std::array<std::uint16_t, kMaxGrid>, 3 * kMaxGrid> m_places;
  std::array<std::uint16_t, 3 * kMaxGrid> m_values;
  std::array<std::uint16_t, 3 * kMaxGrid> m_candidates;
  std::array<std::uint16_t, 3 * kMaxGrid> m_open;
  static constexpr int kCounted = 5;
  std::array<std::array<std::uint16_t, kCounted>, 3 * kMaxGrid> m_byCount;
  std::array<std::uint16_t, kMaxGrid + 1> m_rowsWith;
  std::array<std::uint16_t, kMaxGrid + 1> m_columnsWith;
};

// The masks of the solver's grid as it is now. They are read again only when a value or a
// candidate changed since the last call, so the techniques of one step share one reading.
const PlaceMasks& MasksOf(const CBoardSolver& solver);

}  // namespace techniques
