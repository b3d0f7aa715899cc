/*
 * Builds the solve log as one string and writes it to a file in the program directory. BuildText
 * puts the parts in order: heading, the two boards side by side, level and score, technique
 * summary, then the steps. It only reads the board and the solver's statistics, so they must still
 * hold the solve to be reported. WriteSolveLog passes the finished text on and reports a failed
 * write to the user.
 */
#include "panels/logic/SolveLogWriter.h"

#include <algorithm>
#include <cstdio>

#include "app/logic/Product.h"
#include "engine/BoardSolver.h"
#include "engine/FileSystem.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "engine/Rating.h"
#include "engine/Symbols.h"
#include "panels/logic/StatsReport.h"

namespace {

constexpr const char* kEol = "\r\n";
constexpr const char* kMaker = "Harlox";

// The log names the values in digits and letters whatever the view shows, so peers can read it.
char Symbol(int value) {
  // Empty cells hold values below 1 and come out as a dot, so each cell takes exactly one
  // character and the rows stay aligned.
  if (value < 1 || value > 16) return '.';
  return Symbols::DigitSymbol(value);
}

// Pads but never cuts: a text of the full width or more comes back unchanged and pushes what
// follows to the right.
std::string PadTo(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.append(width - text.size(), ' ');
  return text;
}

// An id outside the name table gives an empty name, which is padded to blanks, so the line keeps
// its columns.
std::string TechniqueName(const CBoardSolver& solver, int id) {
  return id >= 0 && id < kTechniqueNames ? solver.m_strTechNames[id] : std::string();
}

void AppendBoard(std::string& text, const CBoard& board) {
  text += PadTo("Original Board", CSolveLogWriter::kBoardColumn) + "Solved Board" + kEol;
  // Held to the grid's capacity, as the size is used directly as a loop bound for the array.
  const int n = std::clamp(board.m_nSize, 0, kMaxGrid);
  for (int y = 0; y < n; ++y) {
    std::string givens;
    std::string current;
    for (int x = 0; x < n; ++x) {
      const CBoardCell& cell = board.m_grid[x][y];
      // Only clues appear on the left, while the right side shows every value. On a 9x9 board each
      // left row is 9 characters and 15 blanks.
      givens += cell.state == kStateClue ? Symbol(cell.value) : '.';
      current += Symbol(cell.value);
    }
    text += PadTo(givens, CSolveLogWriter::kBoardColumn) + current + kEol;
  }
}

void AppendLevel(std::string& text, const CBoard& board) {
  // The level is added to a base string id, so it is clamped to keep the sum among the level
  // names.
  const int level = std::clamp(board.m_nLevel, 0, kMaxLevel);
  text += std::string(kEol) + LoadText(str::kDifficultyLevel) + ": " + LoadText(kStrLevelNameBase + level) +
          "   Board Score: " + std::to_string(board.m_nRating) + kEol;
}

void AppendSteps(std::string& text, const CBoard& board, const CSolveStats& stats, const CBoardSolver& solver) {
  for (int i = 0; i < CStatsReport::LoggedSteps(stats); ++i) {
    char number[16];
    // The precision fills with zeros: step 7 is written as "007 ", and step 1000 simply takes four
    // digits.
    std::snprintf(number, sizeof number, "%.3d ", i + 1);
    const std::string name = TechniqueName(solver, CStatsReport::StepTechniqueId(stats, i));
    // The fallback is empty here, so a step without a sentence shows just its number and name,
    // where the pane would repeat the name.
    text += number + PadTo(name, CSolveLogWriter::kNameColumn) + " " +
            CStatsReport::DescribeStep(stats, i, std::string(), board) + " " + kEol;
  }
}

}  // namespace

// The number advances only when a line is produced, so skipped techniques leave no gap. With
// *index at 1 and a count of 3 the line starts with "01 ", ends in "3 " and leaves *index at 2.
std::string CSolveLogWriter::FormatSummaryLine(int* index, const std::string& name, int count) {
  if (count == 0) return {};
  char number[16];
  std::snprintf(number, sizeof number, "%.2d ", (*index)++);
  return number + PadTo(name, kNameColumn) + " " + std::to_string(count) + " " + kEol;
}

std::string CSolveLogWriter::BuildText(const CBoard& board, const CBoardSolver& solver) {
  const CSolveStats& stats = solver.m_stats;
  std::string text = std::string("Board Processing Log Data ") + kEol;
  text += std::string(kProductText) + " - " + kMaker + kEol + kEol;
  AppendBoard(text, board);
  AppendLevel(text, board);
  text += std::string(kEol) + "Techniques Summary" + kEol + kEol;
  int index = 1;
  for (const CStatsReport::StatisticsRow& row : CStatsReport::StatisticsRows(stats))
    text += FormatSummaryLine(&index, TechniqueName(solver, row.techniqueId), row.count);
  text += std::string(kEol) + "Board Solving Log" + kEol + kEol;
  AppendSteps(text, board, stats, solver);
  return text;
}

std::string CSolveLogWriter::SolveLogPath() { return FileSystem::ProgramFile(kFileName); }

bool CSolveLogWriter::WriteSolveLog(const CBoard& board, const CBoardSolver& solver) {
  const std::string path = SolveLogPath();
  std::string error;
  // The text is complete before the file is touched, so the log is replaced as a whole or not at
  // all.
  if (FileSystem::WriteFileAtomically(path, BuildText(board, solver), &error)) return true;
  // The viewer would show the old log as if it were this one.
  EngineHost().MessageBox(FileSystem::WriteFailedText(path, error), MB_OK | MB_ICONWARNING);
  return false;
}
