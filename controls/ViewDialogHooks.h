#pragma once
// The hand-offs from the board view to the dialogs of the other windows: the view calls them, the
// main window fills them with the dialogs of exchange/ and app/. They live below the windows so
// that a window folder fills them without reaching into another.

#include <QRect>
#include <functional>
#include <string>

class CBoard;
class CBoardSolver;
class CSolveStats;
class CTechHierarchy;

// The Wordoku letters that the assignment dialog edits.
struct WordokuAssignment {
  std::string strWord;
  std::string strLetters;
  std::string strWordListPath;
  int nLocationType = 0;
  int nLocationNbr = 0;
};

// Hand-offs to the dialogs of other windows. Each returns true for OK; an unset hook counts as
// Cancel and changes nothing.
struct ViewDialogHooks {
  // Loads a board into target; fills the name chosen and the "Retrieve Only Clues" state.
  std::function<bool(CBoard& target, const std::string& drive, const std::string& dir, std::string& chosenName,
                     bool& cluesOnly)>
      loadBoard;
  std::function<bool(CBoard& board, const std::string& drive, const std::string& dir, bool saveAs)> saveBoard;
  std::function<bool(CBoard& board, const std::string& drive, const std::string& dir)> deleteBoard;
  // source: 0 file, 1 clipboard.
  std::function<bool(CBoard& board, CBoardSolver& solver, const std::string& drive, const std::string& dir, int source,
                     int assignmentType)>
      importBoards;
  std::function<bool(CBoard& board, const std::string& drive, const std::string& dir, int viewMode, bool solutionKnown)>
      exportToFile;
  std::function<bool(CBoard& board, int viewMode, bool solutionKnown)> exportToClipboard;
  std::function<bool(CBoard& board, const std::string& drive, const std::string& dir, CTechHierarchy& hierarchy)>
      specialGeneration;
  // Fills the technique chosen among those the statistics show.
  std::function<bool(const CSolveStats& stats, int& technique)> getTechnique;
  std::function<bool(CBoard& board, WordokuAssignment& assignment)> assignWordoku;
  // Opens the cell pad of an N x N board for the cell; viewScreenRect is the view in screen
  // coordinates, beside which the pad places itself. The pad calls SetPadOpen while it is open.
  std::function<void(int N, int col, int row, const QRect& viewScreenRect)> openCellPad;
};
