/*
 * Counts the solutions of a board by depth first search, with one bit mask of used values per row,
 * column and box. Count rebuilds the masks from the clues and starts Search, which fills the empty
 * cell with the fewest values left. Each try is undone, so m_cells ends as it began and Count can
 * run again.
 */
#include "support/ReferenceSolver.h"

#include <bit>

#include "support/BoardSymbols.h"

CReferenceSolver::CReferenceSolver(const std::vector<int>& values, int n)
    : m_n(n), m_b(n == 16 ? 4 : 3), m_cells(values) {
  m_cells.resize(static_cast<std::size_t>(n * n), 0);
}

CReferenceSolver::CReferenceSolver(const std::string& text) : CReferenceSolver(ParseBoard(text), BoardSizeOf(text)) {}

// XOR lets the same call set the bit and clear it again.
void CReferenceSolver::Flip(int i, int bit) {
  m_rows[i / m_n] ^= bit;
  m_cols[i % m_n] ^= bit;
  m_boxes[Box(i)] ^= bit;
}

int CReferenceSolver::Count(int limit) {
  m_rows.assign(m_n, 0);
  m_cols.assign(m_n, 0);
  m_boxes.assign(m_n, 0);
  m_first.clear();
  for (int i = 0; i < m_n * m_n; ++i) {
    const int v = m_cells[i];
    if (v == 0) continue;
    const int bit = 1 << (v - 1);
    if (Used(i) & bit) return -1;
    Flip(i, bit);
  }
  m_count = 0;
  m_limit = limit;
  Search();
  return m_count;
}

void CReferenceSolver::Search() {
  int best = -1;
  int bestFree = 0;
  int bestCount = m_n + 1;
  for (int i = 0; i < m_n * m_n; ++i) {
    if (m_cells[i] != 0) continue;
    const int free = ~Used(i) & ((1 << m_n) - 1);
    const int count = std::popcount(static_cast<unsigned>(free));
    if (count < bestCount) {
      best = i;
      bestFree = free;
      bestCount = count;
      // No later cell is worth a look: one value is forced, and with none the loop below tries
      // nothing and the branch ends.
      if (count < 2) break;
    }
  }
  if (best < 0) {
    if (m_count++ == 0) m_first = m_cells;
    return;
  }
  for (int d = 1; d <= m_n && m_count < m_limit; ++d) {
    const int bit = 1 << (d - 1);
    if (!(bestFree & bit)) continue;
    m_cells[best] = d;
    Flip(best, bit);
    Search();
    Flip(best, bit);
    m_cells[best] = 0;
  }
}
