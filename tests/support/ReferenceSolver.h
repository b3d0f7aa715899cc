#pragma once
// A plain solution counter of the tests' own (bit masks, the most constrained cell first), so that
// every search of the program is checked against code that shares nothing with it.

#include <string>
#include <vector>

class CReferenceSolver {
 public:
  // values row by row, 0 for an empty cell; n is 9 or 16.
  CReferenceSolver(const std::vector<int>& values, int n);
  // A board text (see BoardSymbols.h).
  explicit CReferenceSolver(const std::string& text);

  // The number of solutions, counted up to limit; -1 when two clues clash.
  int Count(int limit);
  // The first solution that the last Count found, row by row (empty when none).
  const std::vector<int>& FirstSolution() const { return m_first; }

 private:
  int Box(int i) const { return (i / m_n / m_b) * m_b + (i % m_n) / m_b; }
  int Used(int i) const { return m_rows[i / m_n] | m_cols[i % m_n] | m_boxes[Box(i)]; }
  void Flip(int i, int bit);
  void Search();

  int m_n, m_b;
  std::vector<int> m_cells;
  std::vector<int> m_rows, m_cols, m_boxes;
  std::vector<int> m_first;
  int m_count = 0;
  int m_limit = 2;
};
