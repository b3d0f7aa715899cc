/*
 * Turns keys, clicks and scroll requests of a board view into plain values or changes to the
 * board's selection, and builds its texts and print plans. The selection lives in the board
 * itself, as two parallel arrays for column and row plus a count, and the click functions edit it
 * through the small helpers here. Nothing is kept between calls. The click results tell the caller
 * whether the selection changed or hit its limit.
 */
#include "app/logic/ViewInput.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/logic/BoardLayout.h"
#include "engine/Language.h"
#include "engine/Symbols.h"

namespace ViewInput {
namespace {

// Assignment types 0..2 and location types 0..3, in order.
constexpr std::array<unsigned, 3> kAssignmentTypeText = {str::kRandomLetters, str::kRandomWordFromWordsList,
                                                         str::kUserDefinedAssignment};
constexpr std::array<unsigned, 4> kLocationTypeText = {str::kRandow, str::kRow, str::kColumn, str::kBlock};

bool OnBoard(const CBoard& board, int col, int row) {
  return col >= 0 && row >= 0 && col < board.m_nSize && row < board.m_nSize;
}

// Does not test for room: callers compare the count with kMaxSelection first.
void Append(CBoard& board, int col, int row) {
  board.m_nSelX[board.m_nSelCount] = col;
  board.m_nSelY[board.m_nSelCount] = row;
  ++board.m_nSelCount;
}

}  // namespace

// Digits and letters share codes: "3", "c" and "C" all give 3.
int KeyCodeForChar(char32_t ch) {
  if (ch == U'\t' || ch == U'.') return kCharIgnored;
  if (ch >= U'0' && ch <= U'9') return static_cast<int>(ch - U'0');
  if (ch >= U'A' && ch <= U'Z') return static_cast<int>(ch - U'A') + 1;
  if (ch >= U'a' && ch <= U'z') return static_cast<int>(ch - U'a') + 1;
  return kCharInvalid;
}

void MoveCursor(int N, CursorMove move, int& col, int& row) {
  switch (move) {
    case kMoveTab:
      if (++col >= N) {
        col = 0;
        if (++row >= N) row = 0;
      }
      break;
    case kMoveLeft:
      // Adding N - 1 instead of subtracting 1 keeps the left side of % from going negative: on a
      // 9x9 board column 0 gives 8 % 9 = 8, where -1 % 9 would give -1.
      col = (col + N - 1) % N;
      break;
    case kMoveRight:
      col = (col + 1) % N;
      break;
    case kMoveUp:
      row = (row + N - 1) % N;
      break;
    case kMoveDown:
      row = (row + 1) % N;
      break;
  }
}

int ScrollToShow(int pos, int clientSize, int zoomedSize, int cellSize, int lo, int hi) {
  // Goes back at least one whole cell, or further when the cell starts before that: with pos 100
  // and cells of 40, lo 90 gives 60 and lo 20 gives 20.
  if (lo < pos) return std::min(lo, pos - cellSize);
  // The step forward stops at the end of the zoomed area: for 1000 zoomed, 400 client, pos 580 and
  // cells of 40, it gives 600, not 620.
  if (hi > pos + clientSize) return std::min(zoomedSize - clientSize, pos + cellSize);
  return pos;
}

// A board from 50 to 950 with margin 20 in a client of 400 scrolls from 30 to 570. One from 300 to
// 500 would give 280 to 120, an empty range, so it takes the single position 200, which puts its
// middle at the client's middle.
ScrollSpan ScrollRange(int boardStart, int boardEnd, int margin, int clientSize) {
  const int first = std::max(0, boardStart - margin);
  const int last = boardEnd + margin - clientSize;
  if (last > first) return {first, last};
  const int centred = std::max(0, (boardStart + boardEnd - clientSize) / 2);
  return {centred, centred};
}

int FindInSelection(const CBoard& board, int col, int row) {
  for (int i = 0; i < board.m_nSelCount; ++i)
    if (board.m_nSelX[i] == col && board.m_nSelY[i] == row) return i;
  return -1;
}

// An index out of range does nothing, including the -1 of a failed FindInSelection. The order of
// the remaining cells is kept.
void RemoveFromSelection(CBoard& board, int index) {
  if (index < 0 || index >= board.m_nSelCount) return;
  for (int i = index; i + 1 < board.m_nSelCount; ++i) {
    board.m_nSelX[i] = board.m_nSelX[i + 1];
    board.m_nSelY[i] = board.m_nSelY[i + 1];
  }
  --board.m_nSelCount;
}

void ClearSelection(CBoard& board) { board.m_nSelCount = 0; }

ClickResult CtrlClick(CBoard& board, int c0, int r0, int col, int row) {
  const int at = FindInSelection(board, col, row);
  if (at >= 0) {
    RemoveFromSelection(board, at);
    return kClickChanged;
  }
  // Tested after the removal, so a full selection can still lose a cell.
  if (board.m_nSelCount >= kMaxSelection) return kClickRefused;
  // The cursor cell is left out when it is the clicked cell, which would otherwise be entered
  // twice.
  if (board.m_nSelCount == 0 && OnBoard(board, c0, r0) && (c0 != col || r0 != row)) Append(board, c0, r0);
  Append(board, col, row);
  return kClickChanged;
}

ClickResult ShiftClick(CBoard& board, int c0, int r0, int col, int row) {
  const bool hadSelection = board.m_nSelCount > 0;
  ClearSelection(board);
  if (!OnBoard(board, c0, r0)) return hadSelection ? kClickChanged : kClickUnchanged;
  // Runs only towards higher columns and rows; a click left of or below the starting row number
  // leaves the selection empty.
  for (int x = c0; x <= col; ++x) {
    for (int y = r0; y <= row; ++y) {
      // Skipped before the limit is tested, so clues after the 15th selected cell do not count as
      // a cut.
      if (board.m_grid[x][y].state == kStateClue) continue;
      if (board.m_nSelCount >= kMaxSelection) return kClickCutShort;
      Append(board, x, y);
    }
  }
  // Rebuilding the very same cells also counts as a change.
  return (hadSelection || board.m_nSelCount > 0) ? kClickChanged : kClickUnchanged;
}

std::string ValueEnteredText(bool wordoku, int keyCode) {
  const std::string clue = LoadText(str::kClue);
  const std::string added = LoadText(str::kAddedInActiveCell);
  std::array<char, 512> text{};
  // Codes from 10 up are shown as a letter on a number board too.
  if (wordoku || keyCode >= 10)
    std::snprintf(text.data(), text.size(), "%s %c %s ...", clue.c_str(), Symbols::KeyLetter(keyCode), added.c_str());
  else
    std::snprintf(text.data(), text.size(), "%s %d %s ...", clue.c_str(), keyCode, added.c_str());
  return text.data();
}

std::string ValueButtonText(bool wordoku, int keyCode, bool placed) {
  if (!placed) return LoadText(str::kErrorInvalidKeyEntered);
  const char symbol = wordoku ? Symbols::KeyLetter(keyCode) : Symbols::DigitSymbol(keyCode);
  return std::string(1, symbol) + " " + LoadText(str::kAddedInActiveCell) + " ...";
}

std::string WordokuAssignmentText(const CBoard& board) {
  const int type = board.m_nWordokuAssignmentType;
  // Only the caption follows this override; the word line at the end goes by the stored type.
  const int shownType = board.m_nSize == 16 ? 0 : type;
  std::string text = LoadText(str::kWordokuViewMode) + " \n";
  if (shownType >= 0 && shownType < static_cast<int>(kAssignmentTypeText.size()))
    text += LoadText(str::kAssignmentType) + ": " + LoadText(kAssignmentTypeText[shownType]) + " \n";
  else
    text += "System Error: Unknown Assignment Type \n";
  const int place = board.m_nWordokuLocAssignmentType;
  if (place >= 0 && place < static_cast<int>(kLocationTypeText.size()))
    text += LoadText(str::kAssignmentLocation) + ": " + LoadText(kLocationTypeText[place]) + " \n";
  else
    text += "System Error: Unkown Assignment Location \n";
  if (type == 0 || type == 1) text += LoadText(str::kWordokuString) + ": " + board.m_strWordokuWord + " \n";
  return text;
}

// Solution pages are numbered on from the board pages and start again at board 0. With 3 board
// pages of 4 boards and 9 solutions a page, page 4 draws boards 0 to 8 and page 5 starts at (5 - 3
// - 1) * 9 = 9 and draws 9 to 11. Places past the last board, or with a negative layout code, are
// left out, so the plan can be short or empty.
std::vector<PrintPlacement> PlanMultiBoardPage(int nPage, bool solutionPage, int perPage, int perSolPage,
                                               int boardPages) {
  std::vector<PrintPlacement> plan;
  const int K = solutionPage ? perSolPage : perPage;
  if (K < 1) return plan;
  const int first = (solutionPage ? nPage - boardPages - 1 : nPage - 1) * K;
  const int boards = perPage * boardPages;
  for (int i = 0; i < K; ++i) {
    const int index = first + i;
    const int code = CBoardLayout::CodeFor(K, i);
    if (index < 0 || index >= boards || code < 0) continue;
    plan.push_back({index, code});
  }
  return plan;
}

}  // namespace ViewInput
