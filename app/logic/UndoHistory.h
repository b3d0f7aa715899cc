#pragma once
// The board's undo and redo history: snapshots of the board's name, description, level, size,
// counts and the whole working grid. The head of the undo list is always the board as it stands
// after the last recorded change; the redo list holds what was undone, the last undone first.
// Rating, solution grid, Wordoku letters and display settings are not part of a snapshot, so
// going back and forth through the history leaves them as they are.

#include <cstddef>
#include <deque>
#include <memory>

#include "app/logic/MemFile.h"

class CBoard;
class CBoardSolver;

class CUndoHistory {
 public:
  // Growth step of each snapshot's memory file: a snapshot of about 4 KB fits in one step.
  static constexpr std::size_t kGrowSize = 32768;
  // The undo list is trimmed when it holds more than this many snapshots before a new head is
  // added, so levels + 1 snapshots can stand.
  static constexpr std::size_t kLevels = 256;
  static constexpr std::size_t kMaxUndoSnapshots = kLevels + 1;

  CUndoHistory();
  virtual ~CUndoHistory();
  CUndoHistory(const CUndoHistory&) = delete;
  CUndoHistory& operator=(const CUndoHistory&) = delete;

  // Writes the board's snapshot fields into the file from its start (the file ends after them).
  static void StoreSnapshot(CMemFile& file, const CBoard& board);
  // Reads a snapshot back into the board. A file that does not hold a whole, sound snapshot
  // changes nothing and gives false.
  static bool LoadSnapshot(CMemFile& file, CBoard& board);

  // Adds the file as the newest snapshot, first dropping the oldest when the list is full.
  void PushSnapshot(std::unique_ptr<CMemFile> file);
  void ClearRedo();
  // Deletes every snapshot of both lists.
  void ClearAll();
  // Records the board as the newest snapshot and forgets what was undone. With clearFirst the
  // board becomes the only snapshot: the base that undo cannot go past.
  void CheckPoint(const CBoard& board, bool clearFirst);
  // The sequence that every change the user may take back runs.
  void RecordChange(const CBoard& board) { CheckPoint(board, false); }

  // Each clears the board's hint flag whatever happens; true when the board was changed.
  bool Undo(CBoard& board);
  bool Redo(CBoard& board);
  // Starts a new history: empty, or with the board as its base. The board goes to solving entry
  // mode without a hint, and the solver forgets a running search and its statistics.
  void ResetHistory(CBoard& board, CBoardSolver& solver, bool baseSnapshot);

  bool CanUndo() const { return m_undo.size() >= 2; }
  bool CanRedo() const { return !m_redo.empty(); }
  std::size_t GetUndoCount() const { return m_undo.size(); }
  std::size_t GetRedoCount() const { return m_redo.size(); }

 private:
  using SnapshotList = std::deque<std::unique_ptr<CMemFile>>;  // front = head

  void TrimUndo();

  SnapshotList m_undo;
  SnapshotList m_redo;
  std::size_t m_nGrowSize = kGrowSize;
  std::size_t m_nLevels = kLevels;
};
