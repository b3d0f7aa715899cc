#pragma once
// The solve log: a plain-text report of a board and of the last logical solve of its solver (the
// board before and after, level and rating, the technique counts and every step with its
// sentence), rebuilt whole at every write.

#include <string>

class CBoard;
class CBoardSolver;

class CSolveLogWriter {
 public:
  static constexpr const char* kFileName = "SolveLog.txt";
  // Width of the left-hand board and of the technique names, blanks included.
  static constexpr int kBoardColumn = 24;
  static constexpr int kNameColumn = 42;

  // The whole text, every line ending in CRLF. Nothing is changed or solved again.
  static std::string BuildText(const CBoard& board, const CBoardSolver& solver);
  // One summary line, "%.2d name<blanks> count \r\n", that advances the running number; empty when
  // count is 0.
  static std::string FormatSummaryLine(int* index, const std::string& name, int count);
  // Writes the text to the program directory's solve log. A file that cannot be replaced is left as
  // it was, and nobody is told (the viewer then shows whatever is there).
  static bool WriteSolveLog(const CBoard& board, const CBoardSolver& solver);
  static std::string SolveLogPath();
};
