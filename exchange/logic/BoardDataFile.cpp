/*
 * Turns the stored list of boards into bytes and back, and carries each change of that list to
 * disk. Read takes the file through Decode and ReadRecord into m_records and keeps the exact bytes
 * it saw. Write and Overwrite both go through Commit, which runs WriteLocked: there CheckDisk
 * compares the file with the kept bytes, ApplyChange puts the change into a list and Encode
 * produces the new bytes. The list, the read state and the kept bytes are replaced only once the
 * disk operation has succeeded. Without a Read first, a readable file on disk counts as changed.
 */
#include "exchange/logic/BoardDataFile.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <system_error>

#include "engine/Archive.h"
#include "engine/Board.h"
#include "engine/FileReader.h"
#include "engine/FileSystem.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "engine/Rating.h"

namespace {

// An empty word or letters string is stored as this text.
constexpr const char* kNone = "None";

// The sentences that these messages add to the translated titles.

std::string Number(int n) { return std::to_string(n); }

// Messages number boards from 1, so index 0 is reported as board 1.
std::string EndsInside(int index) { return FormatText(str::kItEndsInsideBoard, {Number(index + 1)}); }

// The fewest bytes a record of that version takes: two empty strings, level, size and 81 cells.
std::size_t SmallestRecord(int version) {
  // The 9x9 grid is the smaller of the two sizes, at 8 bytes a cell for value and state. That
  // gives 658 bytes before version 11, 662 for version 11 and 676 for version 12. A field added to
  // the record layout belongs here too, since Decode bounds the board count with this.
  std::size_t bytes = 1 + 1 + 4 + 4 + 9 * 9 * 8;
  if (version >= CBoardDataFile::kFirstVersionWithWordoku) bytes += 4;
  if (version == CBoardDataFile::kVersion) bytes += 3 * 4 + 1 + 1;
  return bytes;
}

bool IsCellValue(int value, int size) { return value == -1 || (value >= 0 && value <= size); }
bool IsCellState(int state) { return state >= kStateOpenSetup && state <= kStateMistake; }

// Reads one record; empty when it is whole and in range, else why not.
std::string ReadRecord(CArchive& ar, int version, int index, const COlderRecordDefaults& defaults, CBoardRecord& r) {
  std::int32_t level = 0, size = 0;
  ar >> r.strName >> r.strDescription >> level >> size;
  // Tested before the ranges, so that a file cut short is reported as ending early and not as
  // holding a bad level or size.
  if (ar.IsTruncated()) return EndsInside(index);
  if (level < 0 || level > kMaxLevel)
    return FormatText(str::kBoardHasTheLevelLevelsGoFrom0, {Number(index + 1), r.strName, Number(level)});
  // Must come before the loops: size bounds the indexes into r.cells and the range of cell values.
  if (size != 9 && size != 16)
    return FormatText(str::kBoardHasTheSizeBoardsAre9Or, {Number(index + 1), r.strName, Number(size)});
  r.nLevel = level;
  r.nSize = size;
  // Cells are stored row by row although the array is indexed by column first; WriteRecord uses
  // the same order.
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      CBoardRecord::Cell& cell = r.cells[x][y];
      ar >> cell.value >> cell.state;
      if (ar.IsTruncated()) return EndsInside(index);
      if (!IsCellValue(cell.value, size) || !IsCellState(cell.state))
        return FormatText(str::kBoardHasACellOutOfRangeColumn,
                          {Number(index + 1), r.strName, Number(x + 1), Number(y + 1)});
    }
  }
  // Version 12 replaces these three below, while older records keep them. The Wordoku flag has no
  // such default: before version 11 it stays at the 0 of a new record.
  r.nAssignmentType = defaults.nAssignmentType;
  r.nLocAssignmentType = defaults.nLocAssignmentType;
  r.nLocationNbr = defaults.nLocationNbr;
  if (version >= CBoardDataFile::kFirstVersionWithWordoku) {
    std::int32_t flag = 0;
    ar >> flag;
    r.bWordoku = flag;
  }
  if (version == CBoardDataFile::kVersion) {
    std::int32_t assignment = 0, locType = 0, locNumber = 0;
    ar >> assignment >> locType >> locNumber >> r.strWord >> r.strLetters;
    r.nAssignmentType = assignment;
    r.nLocAssignmentType = locType;
    r.nLocationNbr = locNumber;
    if (r.strWord == kNone) r.strWord.clear();
    if (r.strLetters == kNone) r.strLetters.clear();
  }
  // The fields after the cells serve as no index or bound, so one test behind them all is enough.
  if (ar.IsTruncated()) return EndsInside(index);
  return {};
}

// Empty when every text of the record has a Windows-1252 form, else which one has not.
std::string UnstorableText(const CBoardRecord& r) {
  const std::string* texts[] = {&r.strName, &r.strDescription, &r.strWord, &r.strLetters};
  for (unsigned i = 0; i < 4; ++i) {
    std::string unused;
    // Only the success of the conversion matters here. The labels of the four texts have
    // consecutive string numbers, so their order must match that of the array above.
    if (!CArchive::Utf8ToCp1252(*texts[i], unused)) return LoadText(str::kName_20981 + i);
  }
  return {};
}

// True when every text of the records and of the added one (board number added + 1) has a
// Windows-1252 form; else problem names the first that has not.
bool Storable(const std::vector<CBoardRecord>& records, const CBoardRecord* added, std::size_t addedIndex,
              std::string& problem) {
  problem.clear();
  // Runs one step past the list: the last step looks at the added record, or at nothing when there
  // is none. For a board that overwrites index 2, addedIndex is 2 and the message speaks of board
  // 3.
  for (std::size_t i = 0; i <= records.size(); ++i) {
    const CBoardRecord* r = i < records.size() ? &records[i] : added;
    const std::size_t number = (i < records.size() ? i : addedIndex) + 1;
    const std::string what = r ? UnstorableText(*r) : std::string();
    if (!what.empty()) {
      problem =
          FormatText(str::kTheOfBoardHoldsCharactersThatTheBoard, {what, Number(static_cast<int>(number)), r->strName});
      return false;
    }
  }
  return true;
}

// Writes the version 12 layout whatever version the record was read from. Order and widths must
// match ReadRecord, which has no field tags to find its way by.
void WriteRecord(CArchive& ar, const CBoardRecord& r) {
  ar << r.strName << r.strDescription << static_cast<std::int32_t>(r.nLevel) << static_cast<std::int32_t>(r.nSize);
  for (int y = 0; y < r.nSize; ++y)
    for (int x = 0; x < r.nSize; ++x) ar << r.cells[x][y].value << r.cells[x][y].state;
  ar << static_cast<std::int32_t>(r.bWordoku) << static_cast<std::int32_t>(r.nAssignmentType)
     << static_cast<std::int32_t>(r.nLocAssignmentType) << static_cast<std::int32_t>(r.nLocationNbr);
  ar << (r.strWord.empty() ? std::string(kNone) : r.strWord);
  ar << (r.strLetters.empty() ? std::string(kNone) : r.strLetters);
}

void Tell(const std::string& text) { EngineHost().MessageBox(text, MB_OK | MB_ICONWARNING); }

}  // namespace

CBoardRecord CBoardRecord::FromBoard(const CBoard& board) {
  CBoardRecord r;
  r.strName = board.m_strName;
  // TakeContents leaves the name alone, which is why it is set separately before.
  r.TakeContents(board);
  return r;
}

void CBoardRecord::TakeContents(const CBoard& board) {
  strDescription = board.m_strDescription;
  nLevel = board.m_nLevel;
  // A size other than 16 is stored as 9, so the record passes the size check when it is read back.
  // Cells outside the size keep what they held, and WriteRecord does not write them.
  nSize = board.m_nSize == 16 ? 16 : 9;
  for (int x = 0; x < nSize; ++x)
    for (int y = 0; y < nSize; ++y) cells[x][y] = Cell{board.m_grid[x][y].value, board.m_grid[x][y].state};
  bWordoku = board.m_bWordoku;
  nAssignmentType = board.m_nWordokuAssignmentType;
  nLocAssignmentType = board.m_nWordokuLocAssignmentType;
  nLocationNbr = board.m_nWordokuLocationNbr;
  strWord = board.m_strWordokuWord;
  strLetters = board.m_strWordokuLetters;
}

void CBoardRecord::ToBoard(CBoard& board) const {
  board.m_strName = strName;
  board.m_strDescription = strDescription;
  board.m_nLevel = nLevel;
  board.m_nSize = nSize;
  board.m_nBoxSize = nSize == 16 ? 4 : 3;
  for (int x = 0; x < nSize; ++x) {
    for (int y = 0; y < nSize; ++y) {
      board.m_grid[x][y].value = cells[x][y].value;
      board.m_grid[x][y].state = cells[x][y].state;
    }
  }
  board.m_bWordoku = bWordoku;
  board.m_nWordokuAssignmentType = nAssignmentType;
  board.m_nWordokuLocAssignmentType = nLocAssignmentType;
  board.m_nWordokuLocationNbr = nLocationNbr;
  board.m_strWordokuWord = strWord;
  board.m_strWordokuLetters = strLetters;
  // Comes last because the count has to see the grid filled above.
  board.CountCells();
}

COlderRecordDefaults COlderRecordDefaults::ProcessWide() {
  return {CBoard::s_wordokuDefaults.nAssignmentType, CBoard::s_wordokuDefaults.nLocAssignmentType,
          CBoard::s_wordokuDefaults.nLocationNbr};
}

CBoardDataFile::CBoardDataFile(std::string path) : m_path(std::move(path)) {}

std::string CBoardDataFile::DefaultPath() { return FileSystem::ProgramFile(kFileName); }

// Drive "C:" and directory "/Boards" give "C:/Boards/" plus the file name; when both are empty the
// default path is used.
std::string CBoardDataFile::PathIn(const std::string& drive, const std::string& dir) {
  std::string path = drive + dir;
  if (path.empty()) return DefaultPath();
  if (path.back() != '/' && path.back() != '\\') path += '/';
  return path + kFileName;
}

// Running out of memory counts as a failed read as well, but a missing file or an object that has
// read nothing does not.
bool CBoardDataFile::CouldNotRead() const {
  return m_lastRead != kNotRead && m_lastRead != kRead && m_lastRead != kNoFile;
}

bool CBoardDataFile::Overwrite(int index, const CBoardRecord& contents) {
  if (index < 0 || index >= static_cast<int>(m_records.size())) return false;
  // Works on a copy, so the caller's record keeps its own name and m_records stays untouched until
  // the write succeeds.
  CBoardRecord record = contents;
  record.strName = m_records[static_cast<std::size_t>(index)].strName;
  return Commit({Change::kOverwrite, &record, index}, kWriteEmptyFile);
}

CBoardDataFile::ReadResult CBoardDataFile::Decode(const std::string& bytes, const COlderRecordDefaults& defaults,
                                                  std::vector<CBoardRecord>& records, std::string& problem) {
  records.clear();
  problem.clear();
  CArchive ar(bytes);
  std::string header;
  ar >> header;
  if (ar.IsTruncated() || header != kHeader) {
    problem = LoadText(str::kItDoesNotBeginWithTheHeaderOf);
    return kNotBoardFile;
  }
  std::int32_t version = 0, count = 0;
  ar >> version >> count;
  if (ar.IsTruncated()) {
    problem = LoadText(str::kItEndsBeforeItsNumberOfBoards);
    return kDamaged;
  }
  // A newer version is turned away before the count is judged, because SmallestRecord knows only
  // the layouts up to kVersion.
  if (version > kVersion) {
    problem = FormatText(str::kItWasWrittenByANewerVersionOf, {Number(version), Number(kVersion)});
    return kNewerVersion;
  }
  // Bounds the count by the bytes left before memory is taken for it. With 6760 bytes left in a
  // version 12 file, at most 10 boards pass. Dividing instead of multiplying keeps a huge count
  // from overflowing.
  if (version < 0 || count < 0 ||
      static_cast<std::size_t>(count) > (ar.Size() - ar.Position()) / SmallestRecord(version)) {
    problem = FormatText(str::kItsVersionOrNumberOfBoardsDoesNot, {Number(version), Number(count)});
    return kDamaged;
  }
  // Records are collected apart and handed over at the end, so a failure at a later board does not
  // leave the caller with the earlier ones.
  std::vector<CBoardRecord> read;
  try {
    read.resize(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    problem = LoadText(str::kUnableToAllocateMemoryForBoardDataStorage);
    return kNoMemory;
  }
  for (int i = 0; i < count; ++i) {
    problem = ReadRecord(ar, version, i, defaults, read[i]);
    if (!problem.empty()) return kDamaged;
  }
  // Leftover bytes make the file damaged: a later write replaces the whole file and would drop
  // them silently.
  if (!ar.AtEnd()) {
    problem = LoadText(str::kItHoldsMoreDataAfterItsLastBoard);
    return kDamaged;
  }
  records = std::move(read);
  return kRead;
}

bool CBoardDataFile::Encode(const std::vector<CBoardRecord>& records, const CBoardRecord* appended, std::string& bytes,
                            std::string& problem) {
  bytes.clear();
  // Every text is checked before the first byte is encoded, so a refusal leaves bytes empty and
  // not half filled.
  if (!Storable(records, appended, records.size(), problem)) return false;
  const std::size_t total = records.size() + (appended ? 1 : 0);
  CArchive ar;
  ar << std::string(kHeader) << static_cast<std::int32_t>(kVersion) << static_cast<std::int32_t>(total);
  for (const CBoardRecord& r : records) WriteRecord(ar, r);
  if (appended) WriteRecord(ar, *appended);
  bytes = ar.Bytes();
  return true;
}

// The result is always true, which lets Read store the bytes and report success in one statement.
bool CBoardDataFile::Remember(bool exists, std::string bytes) {
  m_bFileExisted = exists;
  m_fileBytes = std::move(bytes);
  return true;
}

bool CBoardDataFile::Read(const COlderRecordDefaults& defaults) {
  m_records.clear();
  // Kept because CheckDisk may decode the file again later and must fill older records the same
  // way.
  m_defaults = defaults;
  // Forgets the earlier file first. If this read fails, no old bytes remain that a later CheckDisk
  // could take for an unchanged file.
  Remember(false, {});
  if (!FileSystem::FileExists(m_path)) {
    m_lastRead = kNoFile;
    return false;
  }
  std::string bytes;
  std::string problem;
  const FileReader::ReadCheck read = FileReader::ReadFile(m_path, bytes, kMaxFileBytes);
  if (read != FileReader::ReadCheck::kOk) {
    m_lastRead = kCannotRead;
    problem = FileReader::ReadCheckText(read, kMaxFileBytes);
  } else {
    m_lastRead = Decode(bytes, defaults, m_records, problem);
  }
  if (m_lastRead == kRead) return Remember(true, std::move(bytes));
  if (m_lastRead == kNoMemory) {
    Tell(LoadText(str::kUnableToAllocateMemoryForBoardDataStorage));
  } else {
    Tell(LoadText(str::kInvalidTavruneBoardsDataFile) + "\n" + m_path + "\n" + problem + "\n" +
         LoadText(str::kTheFileIsLeftAsItIsNo));
  }
  return false;
}

CBoardDataFile::DiskState CBoardDataFile::CheckDisk(std::string& problem, std::vector<CBoardRecord>& fresh) const {
  if (!FileSystem::FileExists(m_path)) return DiskState::kMissing;
  std::string bytes;
  const FileReader::ReadCheck read = FileReader::ReadFile(m_path, bytes, kMaxFileBytes);
  if (read != FileReader::ReadCheck::kOk) {
    problem = FileReader::ReadCheckText(read, kMaxFileBytes);
    return DiskState::kUnreadable;
  }
  // The flag matters for a file of no bytes: it would equal the empty m_fileBytes even when no
  // file had been read.
  if (m_bFileExisted && bytes == m_fileBytes) return DiskState::kSame;
  if (Decode(bytes, m_defaults, fresh, problem) != kRead) return DiskState::kUnreadable;
  return DiskState::kChanged;
}

// Called between the two WriteLocked passes, while no lock is held.
bool CBoardDataFile::AskToMoveAside(const std::string& problem) const {
  const std::string aside = FileSystem::FreeSiblingName(m_path, kDamagedSuffix);
  const std::string question = LoadText(str::kInvalidTavruneBoardsDataFile) + "\n" + m_path + "\n" + problem + "\n\n" +
                               FormatText(str::kMoveThisFileAsideAsAndWriteA, {aside});
  return EngineHost().MessageBox(question, MB_YESNO | MB_ICONWARNING) == IDYES;
}

bool CBoardDataFile::Write(const CBoardRecord* appended, WhenEmpty whenEmpty) {
  return Commit(appended ? Change{Change::kAppend, appended} : Change{}, whenEmpty);
}

// Every message waits until the lock is let go: a box left open must not hold up other programs.
bool CBoardDataFile::Commit(const Change& change, WhenEmpty whenEmpty) {
  std::string message;
  const std::size_t index =
      change.kind == Change::kOverwrite ? static_cast<std::size_t>(change.index) : m_records.size();
  // Checked before the lock is taken, so a text that cannot be stored is reported without touching
  // the file.
  if (!Storable(m_records, change.pRecord, index, message)) {
    Tell(message);
    return false;
  }
  WriteStep step = WriteLocked(change, whenEmpty, false, message);
  if (step == WriteStep::kAskToMoveAside) {
    if (!AskToMoveAside(message)) return false;
    // The second pass checks the disk afresh, because the file may have changed while the question
    // was open. It moves the file only if it is still unreadable, and it cannot ask again.
    step = WriteLocked(change, whenEmpty, true, message);
  }
  // Tested before message, which after a successful second pass may still hold the problem found
  // by the first.
  if (step == WriteStep::kWritten) return true;
  if (!message.empty()) Tell(message);
  return false;
}

bool CBoardDataFile::ApplyChange(const Change& change, bool bRedone, std::vector<CBoardRecord>& records) {
  if (change.kind == Change::kListAsItIs) return true;
  // Not redone means that records is a copy of m_records, so the index still fits.
  if (!bRedone) {
    if (change.kind == Change::kAppend)
      records.push_back(*change.pRecord);
    else
      records[static_cast<std::size_t>(change.index)] = *change.pRecord;
    return true;
  }
  // In a redone change the index belongs to the old list. If another program removed board 0
  // meanwhile, the board once at index 2 is now at 1, so only the name can find it.
  const std::string& name = change.pRecord->strName;
  const auto named =
      std::find_if(records.begin(), records.end(), [&](const CBoardRecord& r) { return r.strName == name; });
  if (change.kind == Change::kOverwrite) {
    if (named == records.end()) return false;
    *named = *change.pRecord;
    return true;
  }
  // A board of that name came meanwhile, and the user was never asked whether it may be overwritten.
  if (named != records.end()) return false;
  records.push_back(*change.pRecord);
  return true;
}

CBoardDataFile::WriteStep CBoardDataFile::RemoveFile(std::string& message) {
  std::error_code ec;
  std::filesystem::remove(m_path, ec);
  // A file that is already gone sets no error, so that case counts as a successful removal.
  if (ec) {
    message = FormatText(str::kTheBoardDataFileCouldNotBeRemoved, {m_path, ec.message()});
    return WriteStep::kRefused;
  }
  m_records.clear();
  m_lastRead = kNoFile;
  Remember(false, {});
  return WriteStep::kWritten;
}

CBoardDataFile::WriteStep CBoardDataFile::WriteLocked(const Change& change, WhenEmpty whenEmpty, bool bMoveAside,
                                                      std::string& message) {
  // Held until this function returns, on every path. Without it another copy of the program could
  // write between CheckDisk and the replacement, and its boards would be lost.
  const FileSystem::CFileLock lock(FileSystem::ResolveLinks(m_path));
  std::vector<CBoardRecord> fresh;
  std::string problem;
  bool redone = false;
  switch (CheckDisk(problem, fresh)) {
    case DiskState::kUnreadable: {
      if (!bMoveAside) {
        message = problem;
        return WriteStep::kAskToMoveAside;
      }
      // After the move the path is free and the write goes on from m_records, which is empty if
      // the last Read failed.
      std::error_code ec;
      std::filesystem::rename(m_path, FileSystem::FreeSiblingName(m_path, kDamagedSuffix), ec);
      if (ec) {
        message = FormatText(str::kTheBoardDataFileCouldNotBeMoved, {m_path, ec.message()});
        return WriteStep::kRefused;
      }
      break;
    }
    case DiskState::kChanged:
      // A list that did not come from the file cannot say what a change to it would be.
      redone = change.kind != Change::kListAsItIs && !CouldNotRead();
      if (!redone) {
        message = FormatText(str::kTheBoardDataFileHoldsBoardsThatThis, {m_path});
        return WriteStep::kRefused;
      }
      break;
    // A missing file is no obstacle, even if it was there when read: the list in memory is written
    // out again.
    case DiskState::kMissing:
    case DiskState::kSame:
      break;
  }

  // The change is made to a copy or to the fresh records, so each refusal below leaves m_records
  // as it was.
  std::vector<CBoardRecord> records = redone ? std::move(fresh) : m_records;
  if (!ApplyChange(change, redone, records)) {
    message = FormatText(str::kTheBoardDataFileHoldsBoardsThatThis, {m_path});
    return WriteStep::kRefused;
  }
  if (records.empty() && whenEmpty == kRemoveFile) return RemoveFile(message);
  std::string bytes;
  // The change is already part of records, so there is nothing to append.
  if (!Encode(records, nullptr, bytes, message)) return WriteStep::kRefused;
  std::string error;
  if (!FileSystem::WriteFileAtomically(m_path, bytes, &error)) {
    message = FileSystem::WriteFailedText(m_path, error);
    return WriteStep::kRefused;
  }
  // From here memory matches the disk, so the next write finds the file unchanged. Setting kRead
  // also ends the state that CouldNotRead reports.
  m_records = std::move(records);
  m_lastRead = kRead;
  Remember(true, std::move(bytes));
  return WriteStep::kWritten;
}

int CBoardDataFile::Find(const std::string& name) const {
  for (std::size_t i = 0; i < m_records.size(); ++i)
    if (m_records[i].strName == name) return static_cast<int>(i);
  return -1;
}

// Changes only the list in memory; the file follows with the next Write, which is refused if the
// file changed meanwhile.
bool CBoardDataFile::Remove(const std::string& name) {
  const int i = Find(name);
  if (i < 0) return false;
  m_records.erase(m_records.begin() + i);
  return true;
}
