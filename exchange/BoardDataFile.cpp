/*
 * Keeps a list of boards in memory and in one binary file, and guards the file against losing
 * boards that the list does not hold. Read decodes the whole file or nothing and remembers its
 * exact bytes; Write encodes the list, compares the file on disk with those bytes and then
 * replaces it in one step. Encode and Decode work on byte strings alone, while CBoardRecord
 * carries the contents between a CBoard and the file. Changes to the list reach the disk through
 * Write, so a caller of Remove has to call it afterwards.
 */
#include "exchange/BoardDataFile.h"

#include <filesystem>
#include <new>
#include <system_error>

#include "engine/Archive.h"
#include "engine/Board.h"
#include "engine/FileSystem.h"
#include "engine/Host.h"
#include "engine/Language.h"

namespace {

constexpr unsigned kStrInvalidFile = 20295;
constexpr unsigned kStrNoMemory = 20296;
// An empty word or letters string is stored as this text.
constexpr const char* kNone = "None";
constexpr int kMaxLevel = 6;

std::string BoardLabel(int index, const std::string& name) {
  return "Board " + std::to_string(index + 1) + " (\"" + name + "\")";
}

// The fewest bytes a record of that version takes: two empty strings, level, size and 81 cells.
std::size_t SmallestRecord(int version) {
  // An empty string takes one length byte, a cell 8 bytes for value and state: 1 + 1 + 4 + 4 + 648
  // = 658 for the oldest layout. It has to stay a lower bound, as Decode refuses a board count
  // that needs more bytes than are left.
  std::size_t bytes = 1 + 1 + 4 + 4 + 9 * 9 * 8;
  if (version >= CBoardDataFile::kFirstVersionWithWordoku) bytes += 4;
  if (version == CBoardDataFile::kVersion) bytes += 3 * 4 + 1 + 1;
  return bytes;
}

// -1 is an open cell; 0 passes as well, and the upper bound follows the board, so 12 is valid at
// size 16 and out of range at size 9.
bool IsCellValue(int value, int size) { return value == -1 || (value >= 0 && value <= size); }
bool IsCellState(int state) { return state >= kStateOpenSetup && state <= kStateMistake; }

// Reads one record; empty when it is whole and in range, else why not.
std::string ReadRecord(CArchive& ar, int version, int index, const COlderRecordDefaults& defaults, CBoardRecord& r) {
  std::int32_t level = 0, size = 0;
  ar >> r.strName >> r.strDescription >> level >> size;
  if (ar.IsTruncated()) return "It ends inside board " + std::to_string(index + 1) + ".";
  if (level < 0 || level > kMaxLevel)
    return BoardLabel(index, r.strName) + " has the level " + std::to_string(level) + "; levels go from 0 to 6.";
  if (size != 9 && size != 16)
    return BoardLabel(index, r.strName) + " has the size " + std::to_string(size) + "; boards are 9 or 16 wide.";
  r.nLevel = level;
  r.nSize = size;
  // The size is known to be 9 or 16 here, which keeps x and y within the cells. The file holds the
  // cells row by row, though the array is indexed by column first.
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      CBoardRecord::Cell& cell = r.cells[x][y];
      ar >> cell.value >> cell.state;
      if (ar.IsTruncated()) return "It ends inside board " + std::to_string(index + 1) + ".";
      if (!IsCellValue(cell.value, size) || !IsCellState(cell.state))
        return BoardLabel(index, r.strName) + " has a cell out of range (column " + std::to_string(x + 1) + ", row " +
               std::to_string(y + 1) + ").";
    }
  }
  // Older versions lack these three fields, so the caller's defaults go in first; a record of the
  // latest version replaces them below. A version with the Wordoku flag but older than the latest
  // keeps the defaults.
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
  // One check covers the optional fields above: after a short read their values are not used,
  // since Decode drops every record when one fails.
  if (ar.IsTruncated()) return "It ends inside board " + std::to_string(index + 1) + ".";
  return {};
}

// Empty when every text of the record has a Windows-1252 form, else which one has not.
std::string UnstorableText(const CBoardRecord& r) {
  const std::pair<const char*, const std::string*> texts[] = {
      {"name", &r.strName}, {"description", &r.strDescription}, {"word", &r.strWord}, {"letters", &r.strLetters}};
  for (const auto& [what, text] : texts) {
    std::string unused;
    if (!CArchive::Utf8ToCp1252(*text, unused)) return what;
  }
  return {};
}

// Writes the latest layout whatever version the records came from, so an older file is brought up
// to date by the next save. The order of the fields has to match ReadRecord.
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
  r.TakeContents(board);
  return r;
}

// Takes everything but the name, which FromBoard sets itself. A size other than 16 is stored as 9,
// so nSize suits the size check in ReadRecord.
void CBoardRecord::TakeContents(const CBoard& board) {
  strDescription = board.m_strDescription;
  nLevel = board.m_nLevel;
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
  // The count depends on the grid, so it comes after the cells are in place.
  board.CountCells();
}

COlderRecordDefaults COlderRecordDefaults::ProcessWide() {
  return {CBoard::s_wordokuDefaults.nAssignmentType, CBoard::s_wordokuDefaults.nLocAssignmentType,
          CBoard::s_wordokuDefaults.nLocationNbr};
}

CBoardDataFile::CBoardDataFile(std::string path) : m_path(std::move(path)) {}

std::string CBoardDataFile::DefaultPath() { return FileSystem::ProgramFile(kFileName); }

// With both parts empty the default path is used. A slash is added unless the path already ends in
// either kind of separator: "C:" and "\boards" give "C:\boards/" and then the file name.
std::string CBoardDataFile::PathIn(const std::string& drive, const std::string& dir) {
  std::string path = drive + dir;
  if (path.empty()) return DefaultPath();
  if (path.back() != '/' && path.back() != '\\') path += '/';
  return path + kFileName;
}

// True after a read that met a file but could not use it. A missing file does not count as a
// failure, nor does a file that was not read yet.
bool CBoardDataFile::CouldNotRead() const {
  return m_lastRead != kNotRead && m_lastRead != kRead && m_lastRead != kNoFile;
}

// Replaces the contents of a record but keeps its name. If the save fails, the old record is put
// back, so that the list does not show a change that the file lacks.
bool CBoardDataFile::Overwrite(int index, const CBoardRecord& contents) {
  if (index < 0 || index >= static_cast<int>(m_records.size())) return false;
  CBoardRecord& record = m_records[static_cast<std::size_t>(index)];
  const CBoardRecord before = record;
  record = contents;
  record.strName = before.strName;
  if (Write()) return true;
  record = before;
  return false;
}

// All or nothing: the records are built in a local list and handed over at the end, so on failure
// the caller's list is empty and problem holds the reason. The version is judged before the count,
// as the layout of a newer file is unknown.
CBoardDataFile::ReadResult CBoardDataFile::Decode(const std::string& bytes, const COlderRecordDefaults& defaults,
                                                  std::vector<CBoardRecord>& records, std::string& problem) {
  records.clear();
  problem.clear();
  CArchive ar(bytes);
  std::string header;
  ar >> header;
  if (ar.IsTruncated() || header != kHeader) {
    problem = "It does not begin with the header of a board data file.";
    return kNotBoardFile;
  }
  std::int32_t version = 0, count = 0;
  ar >> version >> count;
  if (ar.IsTruncated()) {
    problem = "It ends before its number of boards.";
    return kDamaged;
  }
  if (version > kVersion) {
    problem = "It was written by a newer version of the program (file version " + std::to_string(version) +
              "; this one reads up to version " + std::to_string(kVersion) + ").";
    return kNewerVersion;
  }
  // The negative tests come first, because a negative count would turn into a huge number in the
  // cast. With 2000 bytes left and 658 for the smallest record, 2000 / 658 = 3, so a count of 4 is
  // refused before memory is reserved for it.
  if (version < 0 || count < 0 ||
      static_cast<std::size_t>(count) > (ar.Size() - ar.Position()) / SmallestRecord(version)) {
    problem = "Its version (" + std::to_string(version) + ") or number of boards (" + std::to_string(count) +
              ") does not fit what it holds.";
    return kDamaged;
  }
  std::vector<CBoardRecord> read;
  try {
    read.resize(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    problem = LoadText(kStrNoMemory);
    return kNoMemory;
  }
  for (int i = 0; i < count; ++i) {
    problem = ReadRecord(ar, version, i, defaults, read[i]);
    if (!problem.empty()) return kDamaged;
  }
  if (!ar.AtEnd()) {
    problem = "It holds more data after its last board; its number of boards may be damaged.";
    return kDamaged;
  }
  records = std::move(read);
  return kRead;
}

// Checks every text before the first byte is encoded, so a failure leaves bytes empty. The
// appended record counts as the last one: after three records it has index 3 and is reported as
// board 4.
bool CBoardDataFile::Encode(const std::vector<CBoardRecord>& records, const CBoardRecord* appended, std::string& bytes,
                            std::string& problem) {
  bytes.clear();
  problem.clear();
  const std::size_t total = records.size() + (appended ? 1 : 0);
  for (std::size_t i = 0; i < total; ++i) {
    const CBoardRecord& r = i < records.size() ? records[i] : *appended;
    const std::string what = UnstorableText(r);
    if (!what.empty()) {
      problem = "The " + what + " of " + BoardLabel(static_cast<int>(i), r.strName) +
                " holds characters that the board data file cannot store (it keeps Western European "
                "text only). Nothing was written; please change it.";
      return false;
    }
  }
  CArchive ar;
  ar << std::string(kHeader) << static_cast<std::int32_t>(kVersion) << static_cast<std::int32_t>(total);
  for (const CBoardRecord& r : records) WriteRecord(ar, r);
  if (appended) WriteRecord(ar, *appended);
  bytes = ar.Bytes();
  return true;
}

// Stores what the file held when list and disk last agreed; CheckDisk compares against it. The
// result is true so that a successful Read or Write can end with this call.
bool CBoardDataFile::Remember(bool exists, std::string bytes) {
  m_bFileExisted = exists;
  m_fileBytes = std::move(bytes);
  return true;
}

bool CBoardDataFile::Read(const COlderRecordDefaults& defaults) {
  m_records.clear();
  // Forgets the old bytes before anything can fail. After a failed read CheckDisk therefore cannot
  // answer kSame, and Write will not replace a file whose boards were not loaded.
  Remember(false, {});
  if (!FileSystem::FileExists(m_path)) {
    m_lastRead = kNoFile;
    return false;
  }
  std::string bytes;
  std::string problem;
  if (FileSystem::IsDirectory(m_path) || !FileSystem::ReadWholeFile(m_path, bytes)) {
    m_lastRead = kCannotRead;
    problem = "It cannot be opened.";
  } else {
    m_lastRead = Decode(bytes, defaults, m_records, problem);
  }
  if (m_lastRead == kRead) return Remember(true, std::move(bytes));
  if (m_lastRead == kNoMemory) {
    Tell(LoadText(kStrNoMemory));
  } else {
    Tell(LoadText(kStrInvalidFile) + "\n" + m_path + "\n" + problem +
         "\nThe file is left as it is: no board is saved into it until it can be read or is moved aside.");
  }
  return false;
}

// Looks at the file afresh before a save. kSame needs identical bytes, so any readable file that
// differs, or that turned up after a read without one, is kChanged. The decoded records are thrown
// away, which is why blank defaults will do.
CBoardDataFile::DiskState CBoardDataFile::CheckDisk(std::string& problem) const {
  if (!FileSystem::FileExists(m_path)) return DiskState::kMissing;
  std::string bytes;
  if (FileSystem::IsDirectory(m_path) || !FileSystem::ReadWholeFile(m_path, bytes)) {
    problem = "It cannot be opened.";
    return DiskState::kUnreadable;
  }
  std::vector<CBoardRecord> records;
  if (Decode(bytes, COlderRecordDefaults{}, records, problem) != kRead) return DiskState::kUnreadable;
  return (m_bFileExisted && bytes == m_fileBytes) ? DiskState::kSame : DiskState::kChanged;
}

// Gives true once the file has its new name. A refusal or a failed rename gives false, and Write
// then stops with the file still in its place.
bool CBoardDataFile::MoveAsideWithConsent(const std::string& problem) {
  const std::string aside = FileSystem::FreeSiblingName(m_path, kDamagedSuffix);
  const std::string question = LoadText(kStrInvalidFile) + "\n" + m_path + "\n" + problem +
                               "\n\nMove this file aside as " + aside +
                               " and write a new board data file?\nNo leaves the file as it is and saves nothing.";
  if (EngineHost().MessageBox(question, MB_YESNO | MB_ICONWARNING) != IDYES) return false;
  std::error_code ec;
  std::filesystem::rename(m_path, aside, ec);
  if (ec) {
    Tell("The board data file " + m_path + " could not be moved aside (" + ec.message() + "). Nothing was saved.");
    return false;
  }
  return true;
}

// Saves the list, plus one record if appended is given. The order matters: texts that cannot be
// stored stop it before the disk is touched, and the disk check comes before anything is removed
// or replaced. A file of a newer version counts as unreadable, so it is moved aside with consent
// and not overwritten. A missing file is simply written anew.
bool CBoardDataFile::Write(const CBoardRecord* appended, WhenEmpty whenEmpty) {
  std::string bytes;
  std::string problem;
  if (!Encode(m_records, appended, bytes, problem)) {
    Tell(problem);
    return false;
  }
  switch (CheckDisk(problem)) {
    case DiskState::kUnreadable:
      if (!MoveAsideWithConsent(problem)) return false;
      break;
    case DiskState::kChanged:
      Tell("The board data file " + m_path +
           " holds boards that this list does not show: it changed, or could not be read, after the list was "
           "made. Nothing was saved, so that none of them is lost; please open the dialog again.");
      return false;
    case DiskState::kMissing:
    case DiskState::kSame:
      break;
  }
  if (m_records.empty() && !appended && whenEmpty == kRemoveFile) {
    std::error_code ec;
    // Removing a file that is already gone sets no error, so an empty list with no file on disk
    // passes as success.
    std::filesystem::remove(m_path, ec);
    if (ec) {
      Tell("The board data file " + m_path + " could not be removed (" + ec.message() + ").");
      return false;
    }
    m_lastRead = kNoFile;
    return Remember(false, {});
  }
  std::string error;
  if (!FileSystem::WriteFileAtomically(m_path, bytes, &error)) {
    Tell("The board data file " + m_path + " could not be written (" + error + "). It was left as it was.");
    return false;
  }
  // The new record joins the list after the file is safely written; a failed save leaves the list
  // as it was.
  if (appended) m_records.push_back(*appended);
  m_lastRead = kRead;
  return Remember(true, std::move(bytes));
}

// Compares names exactly, including case, and gives the first match; -1 means none.
int CBoardDataFile::Find(const std::string& name) const {
  for (std::size_t i = 0; i < m_records.size(); ++i)
    if (m_records[i].strName == name) return static_cast<int>(i);
  return -1;
}

// Takes the first record of that name out of the list in memory; a second one with the same name
// stays.
bool CBoardDataFile::Remove(const std::string& name) {
  const int i = Find(name);
  if (i < 0) return false;
  m_records.erase(m_records.begin() + i);
  return true;
}
