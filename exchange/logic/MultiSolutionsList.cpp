/*
 * Turns the solver's stored solutions into what a list can show: texts about their number, one
 * line of text per solution, and a board built from a chosen one. ShownSolutions sets the common
 * limit, so the rows, the note and the export agree on which solutions exist. The solver is only
 * read, and its solution array may be absent.
 */
#include "exchange/logic/MultiSolutionsList.h"

#include <algorithm>
#include <array>

#include "engine/BoardSolver.h"

namespace {

const std::array<std::string, CMultiSolutionsList::kSeparators> kSeparatorTexts = {"", " | ", " - "};

}  // namespace

const std::string& CMultiSolutionsList::Separator(int entry) {
  // An entry outside the list is brought to the nearer end, so -1 gives the first separator.
  return kSeparatorTexts[std::clamp(entry, 0, kSeparators - 1)];
}

int CMultiSolutionsList::ShownSolutions(int solutions) { return std::clamp(solutions, 0, kMaxSolutions); }

std::string CMultiSolutionsList::Headline(int solutions) {
  // Reaching the limit is enough for the stronger wording; the count need not exceed it.
  if (solutions >= kMaxSolutions)
    return "Tavrune finds more than " + std::to_string(kMaxSolutions) +
           " solutions for this Board !!! Board Data is Highly Questionnable ...";
  return "Tavrune finds " + std::to_string(solutions) + " solutions for this Board !!! Board Data is Questionnable ...";
}

std::string CMultiSolutionsList::CountText(int solutions) {
  return (solutions >= kMaxSolutions ? "> " : "") + std::to_string(solutions);
}

std::string CMultiSolutionsList::OnlyFirstNote(int solutions) {
  const int shown = ShownSolutions(solutions);
  // A negative count is shown as 0 and therefore gives no note either.
  if (shown >= solutions) return {};
  return "Only the First " + std::to_string(shown) + " Solution" + (shown > 1 ? "s are" : " is") + " shown ...";
}

std::string CMultiSolutionsList::BoardData(const CellGrid& grid, int N, const std::string& separator) {
  const int n = std::clamp(N, 0, kMaxGrid);
  std::string text;
  for (int y = 0; y < n; ++y) {
    // The grid is indexed column first, so x has to be the inner loop to give rows. A row of 5,
    // empty, 3 begins "5.3"; values from 10 up take two characters.
    for (int x = 0; x < n; ++x) text += grid[x][y].value > 0 ? std::to_string(grid[x][y].value) : std::string(".");
    text += separator;
  }
  return text;
}

std::vector<std::string> CMultiSolutionsList::Rows(const CBoardSolver& solver, int N, const std::string& separator) {
  std::vector<std::string> rows;
  if (!solver.m_solutions) return rows;
  for (int i = 0; i < ShownSolutions(solver.m_nSolutions); ++i)
    rows.push_back(BoardData(solver.m_solutions[i], N, separator));
  return rows;
}

std::unique_ptr<CBoard> CMultiSolutionsList::BoardFromSolution(const CBoardSolver& solver, const CBoard& board,
                                                               int solution) {
  // The index is checked against the listed solutions, not the raw count, which can be higher. The
  // caller must be ready for a null pointer.
  if (!solver.m_solutions || solution < 0 || solution >= ShownSolutions(solver.m_nSolutions)) return nullptr;
  auto scratch = std::make_unique<CBoard>();
  // Only the two sizes are taken from the solved board; its name and other fields are not carried
  // over.
  scratch->m_nSize = board.m_nSize;
  scratch->m_nBoxSize = board.m_nBoxSize;
  const int n = std::clamp(board.m_nSize, 0, kMaxGrid);
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      const int value = solver.m_solutions[solution][x][y].value;
      scratch->m_grid[x][y] = CBoardCell{value, kStatePlaced, 0, 0};
    }
  // The cells were written straight into the grid, so the board's counts have to be brought up to
  // date afterwards.
  scratch->CountCells();
  return scratch;
}
