/*
 * Moves board states between the live board and byte images in memory. StoreSnapshot and ReadImage
 * are the two halves of one untagged format, and LoadSnapshot touches the board only once
 * ReadImage has accepted the whole image. CheckPoint puts the board's present state at the head of
 * m_undo; Undo and Redo then pass whole files between the two lists without writing new ones.
 */
#include "app/logic/UndoHistory.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Archive.h"
#include "engine/Board.h"
#include "engine/BoardSolver.h"

namespace {

// What a snapshot holds, read in full before any of it reaches the board.
struct SnapshotImage {
  std::string name;
  std::string description;
  std::int32_t level = 0;
  std::int32_t size = 0;
  std::int32_t boxSize = 0;
  std::int32_t clues = 0;
  std::int32_t solved = 0;
  std::int32_t empty = 0;
  CellGrid grid{};
};

// Snapshots never leave memory, so their texts are kept as the board's own UTF-8 bytes: the
// archive's file encoding would drop a name that Windows-1252 cannot hold.
void WriteText(CArchive& ar, const std::string& text) {
  ar << static_cast<std::int32_t>(text.size());
  ar.WriteBytes(text.data(), text.size());
}

bool ReadText(CArchive& ar, std::string& text) {
  std::int32_t length = 0;
  ar >> length;
  // The length is held against the bytes left before the text is sized, so a wrong count gives
  // false instead of a huge allocation.
  if (ar.IsFailed() || length < 0 || static_cast<std::size_t>(length) > ar.Size() - ar.Position()) return false;
  text.assign(static_cast<std::size_t>(length), '\0');
  return ar.ReadBytes(text.data(), text.size());
}

bool ReadImage(CArchive& ar, SnapshotImage& image) {
  if (!ReadText(ar, image.name) || !ReadText(ar, image.description)) return false;
  ar >> image.level >> image.size >> image.boxSize >> image.clues >> image.solved >> image.empty;
  for (auto& column : image.grid)
    for (CBoardCell& cell : column) ar >> cell.value >> cell.state >> cell.candidates >> cell.count;
  // One test covers all the reads above, which relies on a failed read leaving the archive marked
  // as failed.
  if (ar.IsFailed()) return false;
  return (image.size == 9 && image.boxSize == 3) || (image.size == 16 && image.boxSize == 4);
}

// A snapshot of a smaller board can leave the cursor, the selection or the highlighted digit
// outside the grid that is now shown; they are dropped rather than read out of bounds later.
void FitPointersToSize(CBoard& board) {
  const int n = board.m_nSize;
  const auto inside = [n](int x, int y) { return x >= 0 && x < n && y >= 0 && y < n; };
  // The pair (-1, -1) means no cursor and is left as it is.
  if (!inside(board.m_cursor.nX, board.m_cursor.nY) && !(board.m_cursor.nX == -1 && board.m_cursor.nY == -1)) {
    board.m_cursor.nX = -1;
    board.m_cursor.nY = -1;
  }
  // Compacts the selection in place and keeps its order; kept never passes i, so no unread entry
  // is overwritten. On a 9x9 board (3,3), (12,4), (8,8) becomes (3,3), (8,8) with a count of 2.
  int kept = 0;
  const int count = std::min<int>(board.m_nSelCount, static_cast<int>(board.m_nSelX.size()));
  for (int i = 0; i < count; ++i) {
    if (!inside(board.m_nSelX[i], board.m_nSelY[i])) continue;
    board.m_nSelX[kept] = board.m_nSelX[i];
    board.m_nSelY[kept] = board.m_nSelY[i];
    ++kept;
  }
  board.m_nSelCount = kept;
  if (board.m_nHighlightDigit > n) board.m_nHighlightDigit = 0;
}

}  // namespace

CUndoHistory::CUndoHistory() = default;

CUndoHistory::~CUndoHistory() = default;

void CUndoHistory::StoreSnapshot(CMemFile& file, const CBoard& board) {
  CArchive ar;
  WriteText(ar, board.m_strName);
  WriteText(ar, board.m_strDescription);
  // The bytes carry no field names, so a change of order here needs the same change in ReadImage.
  ar << board.m_nLevel << board.m_nSize << board.m_nBoxSize << board.m_nClues << board.m_nSolved << board.m_nEmpty;
  for (const auto& column : board.m_grid)
    for (const CBoardCell& cell : column) ar << cell.value << cell.state << cell.candidates << cell.count;
  const std::string& bytes = ar.Bytes();
  file.SeekToBegin();
  file.Write(bytes.data(), bytes.size());
  // Cuts off what longer earlier contents would leave behind the new bytes.
  file.SetLength(bytes.size());
}

bool CUndoHistory::LoadSnapshot(CMemFile& file, CBoard& board) {
  const std::vector<unsigned char>& stored = file.Bytes();
  CArchive ar(std::string(stored.begin(), stored.end()));
  file.SeekToBegin();
  SnapshotImage image;
  if (!ReadImage(ar, image)) return false;
  board.m_strName = std::move(image.name);
  board.m_strDescription = std::move(image.description);
  board.m_nLevel = image.level;
  board.m_nSize = image.size;
  board.m_nBoxSize = image.boxSize;
  board.m_nClues = image.clues;
  board.m_nSolved = image.solved;
  board.m_nEmpty = image.empty;
  // Cells beyond a 9x9 board are restored too, since a snapshot holds the full grid whatever the
  // size.
  for (int x = 0; x < kMaxGrid; ++x)
    for (int y = 0; y < kMaxGrid; ++y) board.m_grid[x][y] = image.grid[x][y];
  FitPointersToSize(board);
  return true;
}

void CUndoHistory::TrimUndo() {
  // Dropping one is enough because each push adds one: at 257 snapshots the oldest goes, and the
  // push brings the count back to 257.
  if (m_undo.size() > m_nLevels) m_undo.pop_back();
}

void CUndoHistory::PushSnapshot(std::unique_ptr<CMemFile> file) {
  TrimUndo();
  m_undo.push_front(std::move(file));
}

void CUndoHistory::ClearRedo() { m_redo.clear(); }

void CUndoHistory::ClearAll() {
  m_undo.clear();
  m_redo.clear();
}

void CUndoHistory::CheckPoint(const CBoard& board, bool clearFirst) {
  // The snapshot is made before anything is dropped, so running out of memory here leaves the
  // history as it was.
  auto file = std::make_unique<CMemFile>(m_nGrowSize);
  StoreSnapshot(*file, board);
  if (clearFirst) ClearAll();
  PushSnapshot(std::move(file));
  ClearRedo();
}

bool CUndoHistory::Undo(CBoard& board) {
  board.m_bHint = 0;
  if (!CanUndo()) return false;
  // Entry 0 is the board as it stands, so the state to return to is entry 1. With C, B, A in the
  // list, B is loaded and C moves to the redo list. Loading comes first, so a failed load leaves
  // both lists unchanged.
  if (!LoadSnapshot(*m_undo[1], board)) return false;
  m_redo.push_front(std::move(m_undo.front()));
  m_undo.pop_front();
  return true;
}

bool CUndoHistory::Redo(CBoard& board) {
  board.m_bHint = 0;
  if (!CanRedo()) return false;
  if (!LoadSnapshot(*m_redo.front(), board)) return false;
  std::unique_ptr<CMemFile> file = std::move(m_redo.front());
  m_redo.pop_front();
  TrimUndo();
  m_undo.push_front(std::move(file));
  return true;
}

void CUndoHistory::ResetHistory(CBoard& board, CBoardSolver& solver, bool baseSnapshot) {
  if (baseSnapshot)
    CheckPoint(board, true);
  else
    ClearAll();
  // Neither the hint flag nor the entry mode is in a snapshot, so clearing them after the
  // checkpoint does not make the base differ from the board.
  board.m_bHint = 0;
  solver.m_bRunning = 0;
  solver.m_stats.Reset();
  board.m_nEntryMode = 0;
}
