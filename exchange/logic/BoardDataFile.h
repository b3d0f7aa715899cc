#pragma once
// The board data file "BoardData.sbd" in the program directory: the user's named boards. The load,
// save and delete dialogs each hold the whole file as a list of records while they are open and
// rewrite it whole. A file that could not be read is never written over: a later write asks the
// user to move it aside first. A write checks the file and replaces it under one lock shared by
// every copy of the program; when the file changed since the list was read, saving a board is done
// again on the file as it now is, and any other write is refused.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/BoardCell.h"

class CBoard;

// What the file keeps of one board.
struct CBoardRecord {
  struct Cell {
    std::int32_t value = -1;
    std::int32_t state = kStatePlaced;
  };

  std::string strName;
  std::string strDescription;
  int nLevel = 0;
  int nSize = 9;
  std::array<std::array<Cell, kMaxGrid>, kMaxGrid> cells{};  // [column][row], as in CBoard
  int bWordoku = 0;
  int nAssignmentType = 0;
  int nLocAssignmentType = 0;
  int nLocationNbr = 0;
  std::string strWord;
  std::string strLetters;

  // Everything the file keeps of the board, from its working grid.
  static CBoardRecord FromBoard(const CBoard& board);
  // Overwriting a record: it takes the whole board (description, level, size, cells and the
  // Wordoku fields); only its name stays, so a record found by name keeps the spelling it had.
  void TakeContents(const CBoard& board);
  // Fills a new board with the record (its working grid, name, level and Wordoku fields) and
  // counts its cells; every other field keeps the new board's value.
  void ToBoard(CBoard& board) const;
};

// The Wordoku fields that records of older files do not hold.
struct COlderRecordDefaults {
  int nAssignmentType = 0;
  int nLocAssignmentType = -1;
  int nLocationNbr = -1;

  // What the load dialog gives them.
  static COlderRecordDefaults ForLoading() { return {}; }
  // What the save and delete dialogs give them: the process-wide Wordoku defaults.
  static COlderRecordDefaults ProcessWide();
};

class CBoardDataFile {
 public:
  static constexpr const char* kFileName = "BoardData.sbd";
  static constexpr const char* kHeader = "Harlox - Quorbanteles - Puzzle Data File";
  static constexpr int kVersion = 12;
  static constexpr int kFirstVersionWithWordoku = 11;
  // The suffix of a file that the user chose to move aside.
  static constexpr const char* kDamagedSuffix = ".damaged";
  // A 16x16 board takes 2 KB of the file, so boards saved over the years pass the bound of the
  // other readers; a file beyond this one is no board data file the program wrote.
  static constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;

  enum ReadResult : int {
    kNotRead,       // nothing read yet
    kRead,          // the records are the file's
    kNoFile,        // no file: no records
    kNotBoardFile,  // the header is not the board data file's
    kDamaged,       // ends early, or a count, size, value, state or level is out of range
    kNewerVersion,  // written by a newer program
    kCannotRead,    // the file exists but cannot be opened
    kNoMemory,      // no room for the records
  };
  // What a write does when no record is left: write a file of no board, or remove the file.
  enum WhenEmpty : int { kWriteEmptyFile, kRemoveFile };

  explicit CBoardDataFile(std::string path = DefaultPath());
  // The file in the program directory.
  static std::string DefaultPath();
  // The file in a folder given as drive and directory, the way the main window hands them out; a
  // separator is put between directory and file name when the directory does not end with one.
  static std::string PathIn(const std::string& drive, const std::string& dir);

  // Decodes a whole file. On failure the records are empty and problem says why, in a sentence.
  static ReadResult Decode(const std::string& bytes, const COlderRecordDefaults& defaults,
                           std::vector<CBoardRecord>& records, std::string& problem);
  // Encodes the records, then the appended one, as the newest version. False, with problem
  // naming the text, when a text has no Windows-1252 form.
  static bool Encode(const std::vector<CBoardRecord>& records, const CBoardRecord* appended, std::string& bytes,
                     std::string& problem);

  // Reads the file into m_records; true when it was read. A file that exists but cannot be read
  // is reported in a message box.
  bool Read(const COlderRecordDefaults& defaults);
  ReadResult LastRead() const { return m_lastRead; }
  // True when the last Read found a file that it could not take in: the list then does not show
  // the stored boards, and the dialogs must not write it back.
  bool CouldNotRead() const;

  // Writes m_records, then the appended board (which then joins m_records), through a temporary
  // file and a rename. When the file changed since it was read, a board is appended to the file as
  // it now is (m_records then become its records), unless that file holds a board of its name;
  // a write of the list alone is refused. False when nothing was written: a text cannot be stored,
  // the file on disk cannot be read and the user keeps it, the file changed in a way the write
  // cannot follow, or the write failed; each is reported in a message box and leaves the file as
  // it was.
  bool Write(const CBoardRecord* appended = nullptr, WhenEmpty whenEmpty = kWriteEmptyFile);

  // Record index takes everything of contents but its name, and the file is written; when the
  // file changed since it was read, the first record of that name in the file as it now is takes
  // it (refused when there is none). When the write fails the list stays as it was.
  bool Overwrite(int index, const CBoardRecord& contents);

  // The first record of that name, byte for byte; -1 when none.
  int Find(const std::string& name) const;
  // Removes the first record of that name; false when none has it.
  bool Remove(const std::string& name);

  const std::string& Path() const { return m_path; }

  std::vector<CBoardRecord> m_records;

 private:
  enum class DiskState { kMissing, kSame, kChanged, kUnreadable };
  // What a write adds to the list: nothing, a board at its end, or a board in place of record index.
  struct Change {
    enum Kind { kListAsItIs, kAppend, kOverwrite } kind = kListAsItIs;
    const CBoardRecord* pRecord = nullptr;
    int index = -1;
  };
  // How the part of a write under the lock ended; kAskToMoveAside lets go of the lock first.
  enum class WriteStep { kWritten, kRefused, kAskToMoveAside };

  // The file as it is on disk; fresh gets its records when it changed.
  DiskState CheckDisk(std::string& problem, std::vector<CBoardRecord>& fresh) const;
  bool Commit(const Change& change, WhenEmpty whenEmpty);
  WriteStep WriteLocked(const Change& change, WhenEmpty whenEmpty, bool bMoveAside, std::string& message);
  // Puts the change into records: the list, or the file as it now is when redone. False when the
  // file as it now is cannot take it.
  static bool ApplyChange(const Change& change, bool bRedone, std::vector<CBoardRecord>& records);
  WriteStep RemoveFile(std::string& message);
  bool AskToMoveAside(const std::string& problem) const;
  bool Remember(bool exists, std::string bytes);

  std::string m_path;
  ReadResult m_lastRead = kNotRead;
  COlderRecordDefaults m_defaults;
  // The file as it was read or last written, so that a write can tell that it changed meanwhile.
  bool m_bFileExisted = false;
  std::string m_fileBytes;
};
