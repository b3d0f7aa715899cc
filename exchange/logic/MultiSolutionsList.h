#pragma once
// What the multi-solutions dialog shows, without a window: its headline, the count, the note on
// the rows left out, one text per solution, and a solution made into a board of its own for export.

#include <memory>
#include <string>
#include <vector>

#include "engine/BoardCell.h"

class CBoard;
class CBoardSolver;

class CMultiSolutionsList {
 public:
  // The separators that the combo box offers, by entry.
  static constexpr int kSeparators = 3;
  static const std::string& Separator(int entry);

  // Solutions the dialog can list: the solver keeps this many at most.
  static int ShownSolutions(int solutions);
  static std::string Headline(int solutions);
  static std::string CountText(int solutions);
  // The note on the solutions that are not listed; empty when every one is.
  static std::string OnlyFirstNote(int solutions);
  // A solution's cells, row by row from the top, each row followed by the separator.
  static std::string BoardData(const CellGrid& grid, int N, const std::string& separator);
  // The board data of every listed solution of the solver, in order.
  static std::vector<std::string> Rows(const CBoardSolver& solver, int N, const std::string& separator);
  // A board of the solved board's size whose cells hold the solution's values as placed values.
  static std::unique_ptr<CBoard> BoardFromSolution(const CBoardSolver& solver, const CBoard& board, int solution);
};
