/*
 * Drives the board data file class through its public calls and checks the bytes on disk, the
 * lists in memory and the messages shown. Small builders spell out the binary layout by hand, so
 * the encoder and decoder are compared with an independent description and not only with each
 * other. Every fixture test works on the one default path, which the tests fill either with raw
 * bytes or through a write. Messages and answers to questions go through the shared test host, so
 * tests that count messages clear it before the step they measure. Later tests cover several
 * lists, or several processes, working on the same file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/FileSystem.h"
#include "engine/Language.h"
#include "exchange/logic/BoardDataFile.h"
#include "support/SameRecord.h"
#include "support/TestHost.h"

namespace {

// Four bytes, lowest first: 12 becomes 0C 00 00 00 and -1 becomes four FF bytes. The cast to
// unsigned comes first so that the shifts of a negative number bring in zeros and not copies of
// the sign.
std::string Int(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16), static_cast<char>(u >> 24)};
}
// One length byte, then the text with no terminator: "None" becomes 04 and four letters. The
// length must stay at 255 or below, since the cast would cut a larger one.
std::string Str(const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; }

// The value and state of cell (x, y) in the boards these tests build.
int ValueAt(int n, int x, int y) { return (x + y) % 3 == 0 ? -1 : (x * 7 + y * 3) % n + 1; }
// States run from 0 to 3. The weights for x and y differ here and in the values, so swapped
// coordinates show up: cell (1, 0) of a 9x9 board has value 8 and state 1, cell (0, 1) has value 4
// and state 2.
int StateAt(int x, int y) { return (x + 2 * y) % 4; }

// The cells of a record as the file holds them: row by row, value then state.
std::string Cells(int n) {
  // Eight bytes a cell, so a 9x9 board takes 648 bytes and a 16x16 board 2048. The outer loop must
  // be y: with x outside, the bytes would describe the transposed board.
  std::string bytes;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) bytes += Int(ValueAt(n, x, y)) + Int(StateAt(x, y));
  return bytes;
}

// Written from the class's own header constant, so the bytes follow it if it changes. With its 40
// characters the head is 49 bytes long: the length byte, the text and two integers.
std::string Head(int version, int count) { return Str(CBoardDataFile::kHeader) + Int(version) + Int(count); }
// The part of a record that versions 9 to 12 share. What follows the cells depends on the version:
// nothing in 9 and 10, one integer in 11, and the block built by Wordoku12 in 12.
std::string Base(const std::string& name, int level, int n) {
  return Str(name) + Str("desc of " + name) + Int(level) + Int(n) + Cells(n);
}
// Writes the two texts as given, so a caller that means an empty word must pass "None", the form
// in which the file stores it.
std::string Wordoku12(int flag, int assignment, int locType, int locNumber, const std::string& word,
                      const std::string& letters) {
  return Int(flag) + Int(assignment) + Int(locType) + Int(locNumber) + Str(word) + Str(letters);
}

// Yields the record that Base(name, level, n) describes in bytes, with level 6 for size 16 and
// level 3 otherwise; keep the two in step. The Wordoku fields stay at the record's own defaults,
// which the encoder is expected to write as four zeros and two "None" texts.
CBoardRecord MakeRecord(const std::string& name, int n) {
  CBoardRecord r;
  r.strName = name;
  r.strDescription = "desc of " + name;
  r.nLevel = n == 16 ? 6 : 3;
  r.nSize = n;
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) r.cells[x][y] = {ValueAt(n, x, y), StateAt(x, y)};
  return r;
}

class BoardDataFile : public ::testing::Test {
 protected:
  void SetUp() override { path = CBoardDataFile::DefaultPath(); }
  // The defaults are static and outlive the test object, so a test that changes them would
  // otherwise alter the results of tests run after it in the same process.
  void TearDown() override { CBoard::s_wordokuDefaults = WordokuDefaults{}; }
  // Replaces whatever the file held. The temporary stream is destroyed at the end of the
  // statement, which flushes and closes it, so a read on the next line sees all the bytes. Binary
  // mode keeps them unchanged.
  void Put(const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }
  // Three records that differ in size and kind. Their order matters to callers, which pick the
  // Wordoku by index 2 and compare names in sequence. Its name holds two non-ASCII characters in
  // UTF-8, both of which exist in Windows-1252, so a write accepts it.
  std::vector<CBoardRecord> Sample() {
    CBoardRecord wordoku = MakeRecord("Caf\xC3\xA9 \xE2\x82\xAC", 9);
    wordoku.bWordoku = 1;
    wordoku.nAssignmentType = 2;
    wordoku.nLocAssignmentType = 3;
    wordoku.nLocationNbr = 5;
    wordoku.strWord = "FLAMINGOS";
    wordoku.strLetters = "LNFAMGSOI";
    return {MakeRecord("Easy", 9), MakeRecord("Big", 16), wordoku};
  }

  std::string path;
};

}  // namespace

TEST_F(BoardDataFile, RecordsRoundTripThroughTheFile) {
  CBoardDataFile file;
  file.m_records = Sample();
  ASSERT_TRUE(file.Write());
  EXPECT_TRUE(TestHost().messages.empty());

  // A second object has only the file to learn from; reading back into the first one could hide a
  // loss behind the records it already held.
  CBoardDataFile again;
  ASSERT_TRUE(again.Read(COlderRecordDefaults::ForLoading()));
  EXPECT_EQ(again.LastRead(), CBoardDataFile::kRead);
  ASSERT_EQ(again.m_records.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) ExpectSameRecord(again.m_records[i], file.m_records[i]);
}

TEST_F(BoardDataFile, TheNewestVersionByteForByte) {
  CBoardRecord small = MakeRecord("Easy", 9);
  CBoardRecord big = MakeRecord("Big", 16);
  big.bWordoku = 1;
  big.nLocAssignmentType = 1;
  big.nLocationNbr = 2;
  big.strWord = "LAZYCOMPUTERKIDS";
  big.strLetters = "KIDSLAZYCOMPUTER";
  std::string bytes, problem;
  // The extra record goes after the listed ones and is counted, so one listed record plus this one
  // must give a count of 2 in the head.
  ASSERT_TRUE(CBoardDataFile::Encode({small}, &big, bytes, problem));
  // Empty word and letters are stored as "None"; nothing pads a record.
  EXPECT_EQ(bytes, Head(12, 2) + Base("Easy", 3, 9) + Wordoku12(0, 0, 0, 0, "None", "None") + Base("Big", 6, 16) +
                       Wordoku12(1, 0, 1, 2, "LAZYCOMPUTERKIDS", "KIDSLAZYCOMPUTER"));
  // Head uses the same constant as the encoder, so the comparison above would follow a changed
  // header. The literal 40 pins at least its length.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 40u);
}

TEST_F(BoardDataFile, OlderVersionsGetTheDefaultsAndAreRewrittenAsTheNewest) {
  // The numbers 2, 3 and 4 differ from the 0, -1 and -1 expected of ForLoading, so the checks can
  // tell which set of defaults a record received.
  CBoard::s_wordokuDefaults = WordokuDefaults{2, "/w.txt", 3, 4};
  struct Case {
    int version;
    std::string tail;  // what follows the cells
    int flag;
  };
  // The flag 7 of version 11 is expected back as 7, not reduced to 1, both in memory and after the
  // rewrite as version 12.
  for (const Case& c : {Case{9, "", 0}, Case{10, "", 0}, Case{11, Int(7), 7}}) {
    SCOPED_TRACE(c.version);
    // Two records, each with the tail: if the decoder took too many or too few bytes after the
    // first one's cells, the second would start at the wrong place and fail its checks.
    const std::string old = Head(c.version, 2) + Base("One", 1, 9) + c.tail + Base("Two", 2, 16) + c.tail;
    std::vector<CBoardRecord> records;
    std::string problem;
    ASSERT_EQ(CBoardDataFile::Decode(old, COlderRecordDefaults::ForLoading(), records, problem), CBoardDataFile::kRead)
        << problem;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].nSize, 16);
    // The last cell of the last record. Here (15 + 15) % 3 is 0, so the expected value is -1.
    EXPECT_EQ(records[1].cells[15][15].value, ValueAt(16, 15, 15));
    EXPECT_EQ(records[0].bWordoku, c.flag);
    EXPECT_EQ(records[0].nAssignmentType, 0);
    EXPECT_EQ(records[0].nLocAssignmentType, -1);
    EXPECT_EQ(records[0].nLocationNbr, -1);
    EXPECT_EQ(records[0].strWord, "");
    EXPECT_EQ(records[0].strLetters, "");

    // The save and delete dialogs give older records the process-wide defaults, and their write
    // stores the newest version.
    Put(old);
    CBoardDataFile file;
    // The same bytes are now read with the other defaults, through the file. Only the fields
    // missing from the old version take them; the flag still comes from version 11, and the word
    // and letters are still written as "None".
    ASSERT_TRUE(file.Read(COlderRecordDefaults::ProcessWide()));
    EXPECT_EQ(file.m_records[1].nAssignmentType, 2);
    EXPECT_EQ(file.m_records[1].nLocAssignmentType, 3);
    EXPECT_EQ(file.m_records[1].nLocationNbr, 4);
    ASSERT_TRUE(file.Write());
    EXPECT_EQ(FileBytes(path), Head(12, 2) + Base("One", 1, 9) + Wordoku12(c.flag, 2, 3, 4, "None", "None") +
                                   Base("Two", 2, 16) + Wordoku12(c.flag, 2, 3, 4, "None", "None"));
  }
}

TEST_F(BoardDataFile, NoneReadsAsEmptyAndAnEmptyFileAsNoBoards) {
  std::vector<CBoardRecord> records;
  std::string problem;
  // As the stored text "None" means empty, a record cannot carry that exact word through the file;
  // it would come back as an empty string.
  ASSERT_EQ(CBoardDataFile::Decode(Head(12, 1) + Base("A", 0, 9) + Wordoku12(1, 1, 1, 1, "None", "None"),
                                   COlderRecordDefaults{}, records, problem),
            CBoardDataFile::kRead);
  EXPECT_EQ(records[0].strWord, "");
  EXPECT_EQ(records[0].strLetters, "");
  // Only the exact text stands for nothing.
  ASSERT_EQ(CBoardDataFile::Decode(Head(12, 1) + Base("A", 0, 9) + Wordoku12(1, 1, 1, 1, "NONE", "none"),
                                   COlderRecordDefaults{}, records, problem),
            CBoardDataFile::kRead);
  EXPECT_EQ(records[0].strWord, "NONE");
  EXPECT_EQ(records[0].strLetters, "none");

  // A file with a count of 0 is a successful read of no boards. This differs from a missing file,
  // for which Read returns false.
  Put(Head(12, 0));
  CBoardDataFile file;
  EXPECT_TRUE(file.Read(COlderRecordDefaults{}));
  EXPECT_TRUE(file.m_records.empty());
  EXPECT_TRUE(TestHost().messages.empty());
}

TEST_F(BoardDataFile, NoFileIsNoBoardsWithoutAMessage) {
  CBoardDataFile file;
  // False here only says that nothing was loaded. LastRead tells the harmless case, kNoFile, from
  // the refusals, and a caller that treats every false as damage would be wrong on the first run.
  EXPECT_FALSE(file.Read(COlderRecordDefaults{}));
  EXPECT_EQ(file.LastRead(), CBoardDataFile::kNoFile);
  EXPECT_TRUE(TestHost().messages.empty());
  const CBoardRecord board = MakeRecord("First", 9);
  // After kNoFile a write goes ahead without a question, and the board passed to it also joins the
  // list in memory.
  ASSERT_TRUE(file.Write(&board));
  EXPECT_EQ(file.m_records.size(), 1u);
  CBoardDataFile again;
  ASSERT_TRUE(again.Read(COlderRecordDefaults{}));
  ASSERT_EQ(again.m_records.size(), 1u);
  EXPECT_EQ(again.m_records[0].strName, "First");
}

TEST_F(BoardDataFile, DamagedFilesAreRefused) {
  const std::string good = Head(12, 1) + Base("A", 1, 9) + Wordoku12(0, 0, 0, 0, "None", "None");
  // The fields up to the size, without cells. The lambda below adds one chosen cell and 80
  // harmless ones (value -1, state 2) to make the 81 of a 9x9 board, so only the chosen cell can
  // cause a refusal. Version 10 needs no tail.
  const std::string oneCell = Str("A") + Str("d") + Int(1) + Int(9);
  auto withCell = [&](int value, int state) {
    std::string cells = Int(value) + Int(state);
    for (int i = 1; i < 81; ++i) cells += Int(-1) + Int(2);
    return Head(10, 1) + oneCell + cells;
  };
  struct Case {
    const char* what;
    std::string bytes;
    CBoardDataFile::ReadResult result;
  };
  // Each entry departs from a readable file in one way. The size 25 entry, for instance, carries
  // the full 25 * 25 * 8 bytes, so that the size and not a shortage of data is at fault, and
  // "count above the records" puts a head claiming 2 in front of the body of one record.
  const Case cases[] = {
      {"header in other case", Str("Harlox - Quorbanteles - Puzzle data file") + Int(12) + Int(0),
       CBoardDataFile::kNotBoardFile},
      {"hierarchy file", Str("Harlox - Tavrune Sudoku - Hierarchy Data File") + Int(11) + Int(0),
       CBoardDataFile::kNotBoardFile},
      {"empty file", "", CBoardDataFile::kNotBoardFile},
      {"version 13", Head(13, 1) + Base("A", 1, 9) + Wordoku12(0, 0, 0, 0, "None", "None"),
       CBoardDataFile::kNewerVersion},
      {"negative version", Head(-1, 0), CBoardDataFile::kDamaged},
      {"negative count", Head(12, -1), CBoardDataFile::kDamaged},
      {"absurd count", Head(12, 1000000000) + Base("A", 1, 9), CBoardDataFile::kDamaged},
      {"count above the records", Head(12, 2) + good.substr(Head(12, 1).size()), CBoardDataFile::kDamaged},
      {"data after the records", good + "x", CBoardDataFile::kDamaged},
      {"size 12", Head(10, 1) + Str("A") + Str("d") + Int(1) + Int(12) + Cells(12), CBoardDataFile::kDamaged},
      {"size 25", Head(10, 1) + Str("A") + Str("d") + Int(1) + Int(25) + std::string(25 * 25 * 8, '\0'),
       CBoardDataFile::kDamaged},
      {"level 7", Head(10, 1) + Base("A", 7, 9), CBoardDataFile::kDamaged},
      {"level -1", Head(10, 1) + Base("A", -1, 9), CBoardDataFile::kDamaged},
      {"value 10 on 9x9", withCell(10, 1), CBoardDataFile::kDamaged},
      {"value -2", withCell(-2, 2), CBoardDataFile::kDamaged},
      {"state 4", withCell(5, 4), CBoardDataFile::kDamaged},
      {"state -1", withCell(5, -1), CBoardDataFile::kDamaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestHost().messages.clear();
    Put(c.bytes);
    CBoardDataFile file;
    // The list starts with three records so that finding it empty afterwards proves that a failed
    // read clears it and leaves no stale boards behind.
    file.m_records = Sample();
    EXPECT_FALSE(file.Read(COlderRecordDefaults{}));
    EXPECT_EQ(file.LastRead(), c.result);
    EXPECT_TRUE(file.m_records.empty());
    ASSERT_EQ(TestHost().messages.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // message begins with the title.
    EXPECT_EQ(TestHost().messages[0].rfind("Invalid Tavrune Boards Data File", 0), 0u) << TestHost().messages[0];
    EXPECT_NE(TestHost().messages[0].find(path), std::string::npos);
    EXPECT_EQ(FileBytes(path), c.bytes);
  }
  // The edge values are fine.
  std::vector<CBoardRecord> records;
  std::string problem;
  // Together with the refusals above, these mark the limits on a 9x9 board: values from -1 to 9,
  // with both -1 and 0 accepted, and states from 0 to 3.
  for (const std::string& bytes : {withCell(9, 3), withCell(-1, 0), withCell(0, 2)})
    EXPECT_EQ(CBoardDataFile::Decode(bytes, {}, records, problem), CBoardDataFile::kRead) << problem;
}

TEST_F(BoardDataFile, EveryCutOfAFileIsRefused) {
  std::string bytes, problem;
  ASSERT_TRUE(CBoardDataFile::Encode(Sample(), nullptr, bytes, problem));
  std::vector<CBoardRecord> records;
  // The whole text must decode first, or the refusals below would prove nothing. It also fills the
  // list, so the cut at length 0 shows that a refusal empties it.
  ASSERT_EQ(CBoardDataFile::Decode(bytes, {}, records, problem), CBoardDataFile::kRead);
  // The head still promises three records however much of the end is gone, so no shorter length
  // can pass as a complete file. Which refusal is given is left open, because a cut within the
  // header differs from one within a record.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    const auto result = CBoardDataFile::Decode(bytes.substr(0, length), {}, records, problem);
    ASSERT_NE(result, CBoardDataFile::kRead) << "cut at " << length;
    ASSERT_TRUE(records.empty());
    ASSERT_FALSE(problem.empty());
  }
}

TEST_F(BoardDataFile, AnUnreadableFileIsNeverWrittenOver) {
  // The head claims three records, but only one follows, and without its version 12 tail. The name
  // "Kept" marks the contents that must survive.
  const std::string damaged = Head(12, 3) + Base("Kept", 1, 9);
  Put(damaged);
  CBoardDataFile file;
  EXPECT_FALSE(file.Read(COlderRecordDefaults{}));
  const CBoardRecord board = MakeRecord("New", 9);

  // The user keeps the file: nothing is written.
  TestHost().messages.clear();
  TestHost().answer = IDNO;
  EXPECT_FALSE(file.Write(&board));
  // The failed read left the list empty, the very state in which this mode deletes the file. It
  // must ask and obey the answer just as a plain save does, hence two messages in all.
  EXPECT_FALSE(file.Write(nullptr, CBoardDataFile::kRemoveFile));
  EXPECT_EQ(FileBytes(path), damaged);
  ASSERT_EQ(TestHost().messages.size(), 2u);
  EXPECT_NE(TestHost().messages[0].find(path + ".damaged"), std::string::npos) << TestHost().messages[0];

  // The user moves it aside: it is kept under that name and a new file holds the board.
  TestHost().answer = IDYES;
  // The refusals above did not use the list up: the same object can still save once the user
  // agrees. The new file holds just this board, as nothing was read from the damaged one.
  EXPECT_TRUE(file.Write(&board));
  EXPECT_EQ(FileBytes(path + ".damaged"), damaged);
  CBoardDataFile again;
  ASSERT_TRUE(again.Read(COlderRecordDefaults{}));
  ASSERT_EQ(again.m_records.size(), 1u);
  EXPECT_EQ(again.m_records[0].strName, "New");
}

TEST_F(BoardDataFile, WhatIsNoRegularFileOrTooLargeIsNamedAndNeverRead) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* why;
  };
  // Before, the FIFO held the program for good and /dev/zero ended it for want of memory.
  const Case cases[] = {
      {"a FIFO", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, "Not a Regular File"},
      {"a link to an endless device", [](const std::string& at) { std::filesystem::create_symlink("/dev/zero", at); },
       "Not a Regular File"},
      {"a folder", [](const std::string& at) { std::filesystem::create_directory(at); }, "Folder, not a File"},
      // Sparse: past the bound without taking the disk space.
      {"a file past the bound",
       [](const std::string& at) {
         // One byte is written to create the file, then its length is set one past the limit, the
         // smallest size that must be refused.
         std::ofstream(at, std::ios::binary) << "x";
         std::filesystem::resize_file(at, CBoardDataFile::kMaxFileBytes + 1);
       },
       "Larger than 256 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestHost().Clear();
    // Each case needs a free path, since mkfifo, for example, fails on a name that exists. For a
    // symbolic link, remove_all deletes the link and leaves its target alone.
    std::filesystem::remove_all(path);
    c.make(path);
    CBoardDataFile file;
    EXPECT_FALSE(file.Read(COlderRecordDefaults{}));
    // Kept apart from kDamaged: the refusal comes from what lies at the path, before its contents
    // are judged.
    EXPECT_EQ(file.LastRead(), CBoardDataFile::kCannotRead);
    ASSERT_EQ(TestHost().messages.size(), 1u);
    EXPECT_NE(TestHost().messages[0].find(path + "\n" + c.why + "\n"), std::string::npos) << TestHost().messages[0];
    // A save still refuses to write over what it could not read.
    TestHost().answer = IDNO;
    const CBoardRecord board = MakeRecord("New", 9);
    EXPECT_FALSE(file.Write(&board));
  }
  // Clears away what the last case made, so that the oversized file does not stay at the path
  // after the test.
  std::filesystem::remove_all(path);
}

TEST_F(BoardDataFile, AFileNewerThanTheListIsNotWrittenOver) {
  // A read that failed, then the file was mended: the empty list must not replace it.
  Put("garbage");
  CBoardDataFile failed;
  EXPECT_FALSE(failed.Read(COlderRecordDefaults{}));
  CBoardDataFile other;
  other.m_records = Sample();
  // The bad file goes first, so that the second object, which never read anything, writes to a
  // free path.
  std::filesystem::remove(path);
  ASSERT_TRUE(other.Write());
  const std::string mended = FileBytes(path);
  const CBoardRecord board = MakeRecord("New", 9);
  TestHost().messages.clear();
  // The failed list is empty, so saving it with one board would replace three good boards by one.
  // It is refused although the file on disk is now readable.
  EXPECT_FALSE(failed.Write(&board));
  EXPECT_EQ(FileBytes(path), mended);
  EXPECT_EQ(TestHost().messages.size(), 1u);

  // A list read before another copy of the program saved a board.
  CBoardDataFile first, second;
  ASSERT_TRUE(first.Read(COlderRecordDefaults{}));
  ASSERT_TRUE(second.Read(COlderRecordDefaults{}));
  ASSERT_TRUE(second.Write(&board));
  const std::string withNew = FileBytes(path);
  EXPECT_FALSE(first.Write());
  EXPECT_EQ(FileBytes(path), withNew);
  // The list that made the last write may write again.
  ASSERT_TRUE(second.Remove("New"));
  EXPECT_TRUE(second.Write());
  EXPECT_EQ(FileBytes(path), mended);
}

// A save from a list read before another copy of the program wrote the file is done again on the
// file as it now is; where that would overwrite a board the user was not asked about, or the board
// to overwrite is gone, or the list alone is written, it is refused and the file is left as it is.
TEST_F(BoardDataFile, ASaveMeetingAChangedFileIsDoneOnTheFileAsItIs) {
  CBoardDataFile setup;
  setup.m_records = Sample();
  ASSERT_TRUE(setup.Write());
  const std::string wordoku = Sample()[2].strName;
  const CBoardRecord added = MakeRecord("Added", 9);
  const CBoardRecord mine = MakeRecord("Mine", 16);
  // An overwrite keeps the name of the board it replaces, so this name must never appear in the
  // file.
  CBoardRecord changed = MakeRecord("ignored", 16);
  changed.strDescription = "changed";

  struct Save {
    const char* what;
    std::function<bool(CBoardDataFile&)> save;
    bool done;
    // Left empty for refused saves, where the file is compared byte by byte instead.
    std::vector<std::string> namesAfter;
  };
  // Find runs on the outdated list, so it still gives index 1 for "Big" after that board has left
  // the file. The save has to look the board up again in the file and not trust the index.
  const Save saves[] = {
      {"a new board", [&](CBoardDataFile& f) { return f.Write(&mine); }, true, {"Easy", wordoku, "Added", "Mine"}},
      {"over a board still there",
       [&](CBoardDataFile& f) { return f.Overwrite(f.Find("Easy"), changed); },
       true,
       {"Easy", wordoku, "Added", "Mine"}},
      {"a new board whose name the file now holds", [&](CBoardDataFile& f) { return f.Write(&added); }, false, {}},
      {"over a board that is gone", [&](CBoardDataFile& f) { return f.Overwrite(f.Find("Big"), changed); }, false, {}},
      {"the list alone", [](CBoardDataFile& f) { return f.Write(); }, false, {}},
  };
  // One list per case, all read before the file changes. A single shared list would be brought up
  // to date by the first successful save and would no longer be stale for the next.
  std::vector<CBoardDataFile> stale(std::size(saves));
  for (CBoardDataFile& list : stale) ASSERT_TRUE(list.Read(COlderRecordDefaults{}));
  CBoardDataFile other;
  ASSERT_TRUE(other.Read(COlderRecordDefaults{}));
  // From here the file holds "Easy", the Wordoku and "Added", while every stale list still shows
  // "Easy", "Big" and the Wordoku.
  ASSERT_TRUE(other.Remove("Big"));
  ASSERT_TRUE(other.Write(&added));

  // The cases build on one another: "Mine", saved by the first, is expected in the names after the
  // second. Reordering them means changing those lists.
  for (std::size_t i = 0; i < std::size(saves); ++i) {
    const Save& save = saves[i];
    SCOPED_TRACE(save.what);
    const std::string onDisk = FileBytes(path);
    TestHost().messages.clear();
    EXPECT_EQ(save.save(stale[i]), save.done);
    CBoardDataFile disk;
    ASSERT_TRUE(disk.Read(COlderRecordDefaults{}));
    if (!save.done) {
      EXPECT_EQ(FileBytes(path), onDisk);
      ASSERT_EQ(TestHost().messages.size(), 1u);
      EXPECT_NE(TestHost().messages[0].find("holds boards that this list does not show"), std::string::npos);
      continue;
    }
    EXPECT_TRUE(TestHost().messages.empty());
    std::vector<std::string> names;
    for (const CBoardRecord& r : disk.m_records) names.push_back(r.strName);
    EXPECT_EQ(names, save.namesAfter);
    ASSERT_EQ(stale[i].m_records.size(), disk.m_records.size());  // the list is the file's now
    for (std::size_t k = 0; k < names.size(); ++k) ExpectSameRecord(stale[i].m_records[k], disk.m_records[k]);
  }
  CBoardDataFile disk;
  ASSERT_TRUE(disk.Read(COlderRecordDefaults{}));
  ASSERT_EQ(disk.m_records.size(), 4u);
  ExpectSameRecord(disk.m_records[3], mine);
  EXPECT_EQ(disk.m_records[0].strDescription, "changed");
}

// Eight programs save new boards at once, each reading the file and writing it back with its board
// added: every save that was reported done is in the file, and none is lost to a save that read the
// file before it.
TEST_F(BoardDataFile, ProgramsSavingAtOnceLoseNoReportedSave) {
  constexpr int kPrograms = 8;
  constexpr int kBoardsEach = 60;
  const std::string dir = MakeTempDir("savers");
  std::string command;
  for (int p = 0; p < kPrograms; ++p) {
    const std::string prefix(1, static_cast<char>('A' + p));
    command += "\"" BOARD_SAVER_PATH "\" " + prefix + " " + std::to_string(kBoardsEach) + " >" + dir + "/" + prefix +
               ".out 2>/dev/null & ";
  }
  // The savers run in the background, and wait holds the shell until they have all ended. It
  // returns 0 whatever their own results were, so a saver that failed shows only in the counts
  // below.
  command += "wait";
  ASSERT_EQ(std::system(command.c_str()), 0);

  std::vector<std::string> reported;
  for (int p = 0; p < kPrograms; ++p) {
    std::ifstream out(dir + "/" + std::string(1, static_cast<char>('A' + p)) + ".out");
    for (std::string name; std::getline(out, name);) reported.push_back(name);
  }
  CBoardDataFile file;
  ASSERT_TRUE(file.Read(COlderRecordDefaults{}));
  std::vector<std::string> stored;
  for (const CBoardRecord& record : file.m_records) stored.push_back(record.strName);
  // The order in which the programs get their turn differs from run to run, so both lists are
  // sorted. Equality then works both ways: no reported board is missing and no stored board went
  // unreported.
  std::sort(reported.begin(), reported.end());
  std::sort(stored.begin(), stored.end());
  EXPECT_EQ(stored, reported);
  // A save that met a file changed by another program was redone on the fresh file.
  EXPECT_EQ(reported.size(), static_cast<std::size_t>(kPrograms * kBoardsEach));
}

TEST_F(BoardDataFile, AFailedWriteLeavesTheOldFile) {
  CBoardDataFile file;
  file.m_records = Sample();
  ASSERT_TRUE(file.Write());
  const std::string before = FileBytes(path);
  // The list now differs from the file, so unchanged bytes afterwards show that the write left the
  // file alone and did not merely store the same boards again.
  file.m_records.pop_back();
  TestHost().messages.clear();
  {
    // A full disk, as far as this process can tell: no file may grow past a few bytes.
    CFileSizeLimit full(16);
    // Sixteen bytes do not even hold the 49-byte head, so the write fails partway. The limit lasts
    // for this block only, and the same object can save again after it.
    EXPECT_FALSE(file.Write());
  }
  EXPECT_EQ(FileBytes(path), before);
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_NE(TestHost().messages[0].find(path), std::string::npos);
  EXPECT_TRUE(file.Write());
}

TEST_F(BoardDataFile, TextsWithoutAWindows1252FormAreRefused) {
  CBoardDataFile file;
  file.m_records = Sample();
  ASSERT_TRUE(file.Write());
  const std::string before = FileBytes(path);
  // The field name also serves as the text looked for in the message, which has to tell the user
  // which of the two texts to change.
  for (const char* field : {"name", "description"}) {
    SCOPED_TRACE(field);
    TestHost().messages.clear();
    CBoardRecord board = MakeRecord("Plain", 9);
    (std::string(field) == "name" ? board.strName : board.strDescription) = "\xE6\x97\xA5\xE6\x9C\xAC";
    EXPECT_FALSE(file.Write(&board));
    EXPECT_EQ(FileBytes(path), before);
    ASSERT_EQ(TestHost().messages.size(), 1u);
    EXPECT_NE(TestHost().messages[0].find(field), std::string::npos) << TestHost().messages[0];
    // The refused board must not stay in the list either, or the next save would meet the same
    // text again.
    EXPECT_EQ(file.m_records.size(), 3u);
  }
}

TEST_F(BoardDataFile, DeletingTheLastBoardRemovesTheFile) {
  CBoardDataFile file;
  file.m_records = {MakeRecord("Easy", 9), MakeRecord("easy", 9), MakeRecord("Easy", 16)};
  ASSERT_TRUE(file.Write());
  // Names match exactly, and the first of two equal names goes first.
  EXPECT_EQ(file.Find("easy"), 1);
  EXPECT_EQ(file.Find("EASY"), -1);
  // Takes out the 9x9 "Easy" and leaves "easy" at index 0 and the 16x16 "Easy" at index 1, which
  // the next check tells apart by size.
  EXPECT_TRUE(file.Remove("Easy"));
  EXPECT_EQ(file.m_records[1].nSize, 16);
  EXPECT_TRUE(file.Remove("Easy"));
  EXPECT_FALSE(file.Remove("Easy"));
  // One board is left, so this mode writes the file as usual. Only the later call, made with an
  // empty list, deletes it.
  EXPECT_TRUE(file.Write(nullptr, CBoardDataFile::kRemoveFile));
  ASSERT_EQ(file.m_records.size(), 1u);
  EXPECT_TRUE(file.Remove("easy"));
  EXPECT_TRUE(file.Write(nullptr, CBoardDataFile::kRemoveFile));
  EXPECT_FALSE(FileSystem::FileExists(path));
}

TEST_F(BoardDataFile, BoardsBecomeRecordsAndBack) {
  CBoard board;
  board.m_strName = "Mine";
  board.m_strDescription = "typed in";
  board.m_nLevel = 4;
  board.m_nSize = 9;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) board.m_grid[x][y] = CBoardCell{ValueAt(9, x, y), StateAt(x, y) == 1 ? 1 : 2, 7, 3};
  board.m_bWordoku = 1;
  board.m_nWordokuLocAssignmentType = 2;
  board.m_strWordokuWord = "FLAMINGOS";
  board.m_strWordokuLetters = "SOGNIMALF";
  const CBoardRecord record = CBoardRecord::FromBoard(board);

  // Loading into a fresh board shows that the candidates of 7 set above are not carried over and
  // come back as 0.
  CBoard loaded;
  record.ToBoard(loaded);
  EXPECT_EQ(loaded.m_strName, "Mine");
  EXPECT_EQ(loaded.m_nLevel, 4);
  EXPECT_EQ(loaded.m_grid[4][2].value, board.m_grid[4][2].value);
  EXPECT_EQ(loaded.m_grid[4][2].candidates, 0);  // not stored
  EXPECT_EQ(loaded.m_strWordokuLetters, "SOGNIMALF");
  EXPECT_EQ(loaded.m_nWordokuLocAssignmentType, 2);
  // The first board was filled by hand and has no counts yet, while the loaded one is expected to
  // have them already.
  board.CountCells();
  EXPECT_EQ(loaded.m_nClues, board.m_nClues);
  EXPECT_EQ(loaded.m_nEmpty, board.m_nEmpty);

  // Overwriting a record keeps its name and takes the rest of the board, its size and its
  // Wordoku fields included, so that a Wordoku saved over a Sudoku reloads as a Wordoku.
  CBoardRecord stored = MakeRecord("Stored", 9);
  // An old word is put in first, so that the check below shows it being replaced and not just
  // filled in.
  stored.strWord = "WORDPLAYS";
  CBoard big;
  big.m_nSize = 16;
  big.m_nBoxSize = 4;
  big.m_grid[15][15] = CBoardCell{16, 1, 0, 0};
  big.m_strDescription = "bigger";
  big.m_bWordoku = 1;
  big.m_nWordokuAssignmentType = 2;
  big.m_strWordokuWord = "ABCDEFGHIJKLMNOP";
  stored.TakeContents(big);
  EXPECT_EQ(stored.strName, "Stored");
  EXPECT_EQ(stored.bWordoku, 1);
  EXPECT_EQ(stored.nAssignmentType, 2);
  EXPECT_EQ(stored.strWord, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(stored.strDescription, "bigger");
  EXPECT_EQ(stored.nSize, 16);
  EXPECT_EQ(stored.cells[15][15].value, 16);
}

// The sentences a message adds to its translated title speak the same language as the title.
TEST_F(BoardDataFile, MessagesSpeakOneLanguage) {
  // A head that promises three records with none behind it, so the read fails as damaged and has
  // to explain itself.
  Put(Head(12, 3));
  CLanguage::GetLanguage()->SetLanguage("Spanish");
  CBoardDataFile file;
  EXPECT_FALSE(file.Read(COlderRecordDefaults{}));
  // The language is shared by the whole process. It is set back before the first ASSERT, which
  // would leave the test on failure and pass Spanish on to the tests after it.
  CLanguage::GetLanguage()->SetLanguage("English");
  ASSERT_EQ(TestHost().messages.size(), 1u);
  const std::string& message = TestHost().messages[0];
  EXPECT_NE(message.find("Archivo de datos de tableros de Tavrune no válido"), std::string::npos) << message;
  EXPECT_NE(message.find("no corresponde a lo que contiene."), std::string::npos) << message;
  EXPECT_NE(message.find("El archivo se deja como está"), std::string::npos) << message;
  for (const char* english : {"It ", "The file is left"}) EXPECT_EQ(message.find(english), std::string::npos);
}
