/*
 * Builds hierarchy files byte by byte, loads them through HierarchyFile and checks the table, the
 * active hierarchy, the messages and the bytes left on disk. The helpers assemble a file without
 * the writer under test: a header string, version, count, then per record a name, a default flag
 * and the technique ids. Loading may itself rewrite or set aside the file, so many tests read it
 * again afterwards. A file that cannot be used must still end in a working standard hierarchy,
 * with the old file kept under another name.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/BoardSolver.h"
#include "engine/FileSystem.h"
#include "engine/HierarchyFile.h"
#include "engine/Language.h"
#include "engine/TechHierarchy.h"
#include "support/TestHost.h"

namespace {

// Four bytes, lowest first: 36 becomes 24 00 00 00 in hex. The cast to unsigned keeps the shifts
// well defined for -1, which gives FF four times, and the braced list keeps zero bytes that a C
// string would end at.
std::string Int(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16), static_cast<char>(u >> 24)};
}
// One length byte, then the text. It suits the short names used here; a length byte of FF leads to
// a wider length field, which the "huge name length" case writes by hand.
std::string Str(const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; }

std::vector<int> StandardIds() {
  const auto& order = CTechHierarchy::StandardOrder();
  return {order.begin(), order.end()};
}
// The standard order as a version-10 file held it: without Remote Pairs and XY Chains.
std::vector<int> OldStandardIds() {
  std::vector<int> ids;
  for (int id : StandardIds())
    if (id != kTechRemotePairs && id != kTechXYChains) ids.push_back(id);
  return ids;
}

// The number of ids is not stored, so a reader has to know it from the version: 36 for version 11,
// 34 for version 10. Nothing is checked here, which lets tests write records that break the rules.
std::string Record(const std::string& name, int flag, const std::vector<int>& ids) {
  std::string bytes = Str(name) + Int(flag);
  for (int id : ids) bytes += Int(id);
  return bytes;
}
// Takes the count apart from the records so that a test can make the two disagree.
std::string File(int version, int count, const std::string& records) {
  return Str(HierarchyFile::kHeader) + Int(version) + Int(count) + records;
}

// Ids in the order of the techniques, since the order is what a hierarchy stores.
std::vector<int> Ids(const CTechHierarchy& h) {
  std::vector<int> ids;
  for (const CTechnique& t : h.m_techniques) ids.push_back(t.m_nId);
  return ids;
}

class HierarchyFileTest : public ::testing::Test {
 protected:
  void SetUp() override { path = HierarchyFile::DefaultPath(); }
  // The temporary stream is closed at the end of the statement, so the bytes are on disk before a
  // following Load. Earlier content is replaced.
  void Put(const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }
  int Load() { return HierarchyFile::LoadTechHierarchies(table.data(), &count, &active, path); }
  void ExpectStandardOnly() {
    ASSERT_EQ(count, 1);
    EXPECT_EQ(table[0].m_strName, "Standard Hierarchy");
    EXPECT_EQ(table[0].m_bDefault, 1);
    EXPECT_EQ(Ids(table[0]), StandardIds());
    EXPECT_EQ(active.m_strName, "Standard Hierarchy");
    EXPECT_EQ(Ids(active), StandardIds());
  }

  std::string path;
  std::array<CTechHierarchy, kMaxHierarchies> table;
  int count = 0;
  CTechHierarchy active;
};

}  // namespace

TEST_F(HierarchyFileTest, AFirstStartWritesTheStandardHierarchy) {
  // Load returns the number of hierarchies. With no file there it still returns 1, and no message
  // is shown because a first start is not an error.
  EXPECT_EQ(Load(), 1);
  ExpectStandardOnly();
  EXPECT_TRUE(TestHost().messages.empty());
  const std::string written = FileBytes(path);
  // 46 bytes of header string, 8 for version and count, and one record of 167: 19 for the name
  // with its length byte, 4 for the flag, 36 * 4 = 144 for the ids.
  EXPECT_EQ(written.size(), 221u);
  EXPECT_EQ(written, File(11, 1, Record("Standard Hierarchy", 1, StandardIds())));
}

TEST_F(HierarchyFileTest, SavedHierarchiesLoadAsTheyWere) {
  table[0].SetStandardHierarchy(0);
  table[1].SetStandardHierarchy(1);
  // The literal is split because a hex escape takes in every hex digit that follows: the b of
  // "butants" would become part of \xA9.
  table[1].m_strName =
      "Pour les d\xC3\xA9"
      "butants";
  // Swaps the first and last techniques, which puts the Brute Force Guess in front.
  table[1].SwapTechniques(0, 35);
  table[1].SwapTechniques(10, 20);
  ASSERT_EQ(HierarchyFile::SaveTechHierarchy(table.data(), 2, path), 2);
  // The name is stored in Windows-1252: one byte for the e acute.
  EXPECT_NE(FileBytes(path).find("Pour les d\xE9"
                                 "butants"),
            std::string::npos);

  const std::vector<int> custom = Ids(table[1]);
  const std::string bytes = FileBytes(path);
  // Clears the table so that what is compared next can only have come from the file.
  table = {};
  EXPECT_EQ(Load(), 2);
  EXPECT_EQ(table[0].m_strName, "Standard Hierarchy");
  EXPECT_EQ(table[1].m_strName,
            "Pour les d\xC3\xA9"
            "butants");
  EXPECT_EQ(Ids(table[1]), custom);
  EXPECT_EQ(active.m_strName, table[1].m_strName);
  EXPECT_EQ(Ids(active), custom);
  // A record holds ids and no technique names, so loading has to restore the name from the id.
  EXPECT_EQ(active.m_techniques[0].m_strName, "Brute Force Guess");
  EXPECT_TRUE(TestHost().messages.empty());
  EXPECT_EQ(FileBytes(path), bytes);
}

TEST_F(HierarchyFileTest, TheLastDefaultRecordIsActive) {
  std::vector<int> mine = StandardIds();
  // Makes B's order differ from that of A and C, so the ids show which record became active as
  // well as the name does.
  std::swap(mine[0], mine[1]);
  Put(File(11, 3, Record("A", 1, StandardIds()) + Record("B", 1, mine) + Record("C", 0, StandardIds())));
  EXPECT_EQ(Load(), 3);
  EXPECT_EQ(active.m_strName, "B");
  EXPECT_EQ(Ids(active), mine);
}

TEST_F(HierarchyFileTest, AVersion10FileGetsTheNewTechniques) {
  std::vector<int> mine = OldStandardIds();
  std::swap(mine[0], mine[33]);  // brute force guess first
  Put(File(10, 2, Record("Standard Hierarchy", 0, OldStandardIds()) + Record("Mine", 1, mine)));
  EXPECT_EQ(Load(), 2);
  EXPECT_EQ(Ids(table[0]), StandardIds());
  // Remote Pairs and XY Chains come in front of Unique Rectangle Type I.
  std::vector<int> expected = mine;
  const auto at = std::find(expected.begin(), expected.end(), kTechUniqueRectangle1);
  // Both ids go in at one place and in this order; the user's own arrangement around them is kept.
  expected.insert(at, {kTechRemotePairs, kTechXYChains});
  EXPECT_EQ(Ids(table[1]), expected);
  EXPECT_EQ(Ids(active), expected);
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_NE(TestHost().messages[0].find("New Technique(s) Added"), std::string::npos);
  EXPECT_EQ(FileBytes(path), File(11, 2, Record("Standard Hierarchy", 0, StandardIds()) + Record("Mine", 1, expected)));
  // Upgrading a version 10 file is not treated as damage, so no copy is set aside.
  EXPECT_FALSE(FileSystem::FileExists(path + HierarchyFile::kDamagedSuffix));
  EXPECT_TRUE(TestHost().debugLines.size() >= 72u);
}

// The records of version 12 are read in the layout of version 11. Because the file is then
// rewritten as 11, the original is kept under its own suffix and the message names it, unlike the
// upgrade from version 10.
TEST_F(HierarchyFileTest, AnotherVersionIsReadKeptAsideAndRewritten) {
  const std::string original = File(12, 1, Record("Mine", 1, StandardIds()));
  Put(original);
  EXPECT_EQ(Load(), 1);
  EXPECT_EQ(table[0].m_strName, "Mine");
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_NE(TestHost().messages[0].find("New Technique(s) Added"), std::string::npos);
  const std::string kept = path + HierarchyFile::kOtherVersionSuffix;
  EXPECT_NE(TestHost().messages[0].find(kept), std::string::npos);
  EXPECT_EQ(FileBytes(kept), original);
  EXPECT_EQ(FileBytes(path), File(11, 1, Record("Mine", 1, StandardIds())));
}

TEST_F(HierarchyFileTest, AnUnusableFileFallsBackAndIsKept) {
  std::vector<int> withZero = StandardIds(), with39 = StandardIds(), twice = StandardIds();
  withZero[3] = 0;
  with39[35] = 39;
  twice[1] = twice[0];
  std::vector<int> oldWithout27 = OldStandardIds();
  // The upgrade from version 10 inserts the new techniques in front of id 27. Replacing that id
  // leaves no place for them, so the file counts as unusable.
  std::replace(oldWithout27.begin(), oldWithout27.end(), static_cast<int>(kTechUniqueRectangle1),
               static_cast<int>(kTechRemotePairs));
  const std::string one = Record("Mine", 1, StandardIds());
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Each case breaks one rule of a file that would otherwise load. "Ends inside a record" keeps 60
  // of 153 bytes and stops within the 13th id. Bytes left over after the counted records are
  // refused too. In "no default" the flag 2 does not count as a default. "Huge name length"
  // announces 2147483647 bytes that the file does not hold.
  const Case cases[] = {
      {"empty file", ""},
      {"header in other case", Str("Harlox - Tavrune Sudoku - Hierarchy data file") + Int(11) + Int(1) + one},
      {"board data file", Str("Harlox - Quorbanteles - Puzzle Data File") + Int(12) + Int(0)},
      {"ends after the header", Str(HierarchyFile::kHeader) + Int(11)},
      {"ends inside a record", File(11, 1, one.substr(0, 60))},
      {"count 0", File(11, 0, "")},
      {"count 21", File(11, 21, one)},
      {"negative count", File(11, -1, one)},
      {"fewer records than counted", File(11, 2, one)},
      {"more records than counted", File(11, 1, one + one)},
      {"id 0", File(11, 1, Record("Mine", 1, withZero))},
      {"id 39", File(11, 1, Record("Mine", 1, with39))},
      {"an id twice", File(11, 1, Record("Mine", 1, twice))},
      {"no default", File(11, 2, Record("A", 0, StandardIds()) + Record("B", 2, StandardIds()))},
      {"version 10 without 27", File(10, 1, Record("Mine", 1, oldWithout27))},
      {"huge name length", Str(HierarchyFile::kHeader) + Int(11) + Int(1) + "\xFF\xFF\xFF" + Int(0x7FFFFFFF)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestHost().messages.clear();
    // A copy left by the previous case would push the next one to another name, and the check of
    // the kept bytes would read the wrong file.
    std::filesystem::remove(path + HierarchyFile::kDamagedSuffix);
    Put(c.bytes);
    // Resets what the previous case loaded, so the standard hierarchy found below comes from this
    // load.
    count = 0;
    active = CTechHierarchy();
    EXPECT_EQ(Load(), 1);
    ExpectStandardOnly();
    ASSERT_EQ(TestHost().messages.size(), 1u);
    const std::string& message = TestHost().messages[0];
    // rfind with position 0 can match at the very start only, which makes this a prefix test.
    EXPECT_EQ(message.rfind("Invalid Tavrune Hierarchy Data File", 0), 0u) << message;
    const std::string kept = path + HierarchyFile::kDamagedSuffix;
    EXPECT_NE(message.find(kept), std::string::npos) << message;
    EXPECT_EQ(FileBytes(kept), c.bytes);
    EXPECT_EQ(FileBytes(path).size(), 221u);
  }
}

TEST_F(HierarchyFileTest, AFifoInPlaceOfTheFileIsNamedKeptAsideAndNeverWaitedFor) {
  // mkfifo fails when the path already exists. Opening a FIFO for reading waits for a writer, so
  // the loader has to look at the type of the file first, or this test would hang.
  std::filesystem::remove(path);
  std::filesystem::remove(path + HierarchyFile::kDamagedSuffix);
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(Load(), 1);
  ExpectStandardOnly();
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_NE(TestHost().messages[0].find(path + "\nNot a Regular File"), std::string::npos) << TestHost().messages[0];
  // The FIFO itself is moved aside, not copied, and an ordinary file with the standard hierarchy
  // takes its place.
  EXPECT_TRUE(std::filesystem::is_fifo(path + HierarchyFile::kDamagedSuffix));
  EXPECT_TRUE(FileSystem::IsRegularFile(path));
}

TEST_F(HierarchyFileTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
  Put("first damaged file");
  // This load moves the first file to ".damaged" and writes a standard one, so the second Put
  // starts from a clean path and its copy needs the next free name.
  Load();
  Put("second damaged file");
  Load();
  EXPECT_EQ(FileBytes(path + ".damaged"), "first damaged file");
  EXPECT_EQ(FileBytes(path + ".damaged.1"), "second damaged file");
  ExpectStandardOnly();
}

TEST_F(HierarchyFileTest, SavingRefusesWhatItCannotStore) {
  EXPECT_EQ(HierarchyFile::SaveTechHierarchy(nullptr, 1, path), -1);

  table[0].SetStandardHierarchy(1);
  ASSERT_EQ(HierarchyFile::SaveTechHierarchy(table.data(), 1, path), 1);
  const std::string before = FileBytes(path);
  table[1].SetStandardHierarchy(0);
  table[1].m_strName = "\xE6\x97\xA5\xE6\x9C\xAC";  // Japanese: no Windows-1252 form
  // The first hierarchy could be stored, yet one unusable name refuses the whole save and the file
  // keeps its earlier bytes.
  EXPECT_EQ(HierarchyFile::SaveTechHierarchy(table.data(), 2, path), -1);
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_NE(TestHost().messages[0].find(table[1].m_strName), std::string::npos);
  EXPECT_EQ(FileBytes(path), before);

  // A file that cannot be created is told, with its name.
  TestHost().messages.clear();
  // Makes sure the path is an ordinary file. Nothing can be created beneath it then, whatever
  // rights the test runs with.
  Put("");
  EXPECT_EQ(HierarchyFile::SaveTechHierarchy(table.data(), 1, path + "/inside/a/file"), -1);
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_NE(TestHost().messages[0].find("The file " + path + "/inside/a/file could not be written ("),
            std::string::npos)
      << TestHost().messages[0];
}

TEST_F(HierarchyFileTest, ACountAboveTwentyGivesTheFirstTwenty) {
  std::string records;
  // The default flag sits on record 3, well within the twenty that are kept. The file really holds
  // 25 records, unlike the "count 21" case, whose single record makes it unusable.
  for (int i = 0; i < 25; ++i) records += Record("H" + std::to_string(i), i == 3 ? 1 : 0, StandardIds());
  const std::string eleven = File(11, 25, records);
  Put(eleven);
  EXPECT_EQ(Load(), 20);
  EXPECT_EQ(count, 20);
  EXPECT_EQ(table[19].m_strName, "H19");
  EXPECT_EQ(active.m_strName, "H3");
  EXPECT_TRUE(TestHost().messages.empty());
  EXPECT_EQ(FileBytes(path), eleven);  // a version-11 file is not rewritten
  EXPECT_FALSE(std::filesystem::exists(path + HierarchyFile::kDamagedSuffix));

  std::string old;
  for (int i = 0; i < 25; ++i) old += Record("H" + std::to_string(i), i == 0 ? 1 : 0, OldStandardIds());
  Put(File(10, 25, old));
  EXPECT_EQ(Load(), 20);
  // Rewritten as version 11 with the twenty: names of 2 and 3 letters, a flag and 36 ids each.
  EXPECT_EQ(FileBytes(path).size(), 54u + 10u * (3u + 148u) + 10u * (4u + 148u));
}

TEST_F(HierarchyFileTest, AtMostTwentyAreSaved) {
  for (auto& h : table) h.SetStandardHierarchy(0);
  // A file without a default is refused on loading, so one entry has to carry the flag for the
  // reload below.
  table[0].m_bDefault = 1;
  // Asks for 25 and gets 20 back. The twenty entries share one name, and the reload accepts that
  // without a message.
  EXPECT_EQ(HierarchyFile::SaveTechHierarchy(table.data(), 25, path), 20);
  EXPECT_EQ(FileBytes(path).size(), 46u + 4 + 4 + 20 * 167);
  EXPECT_EQ(Load(), 20);
  EXPECT_TRUE(TestHost().messages.empty());
}

TEST_F(HierarchyFileTest, TheSolversTableLoadsThroughTheSolver) {
  CBoardSolver solver;
  EXPECT_EQ(HierarchyFile::LoadTechHierarchies(solver), 1);
  EXPECT_EQ(solver.m_nHierarchies, 1);
  EXPECT_EQ(Ids(solver.m_activeHierarchy), StandardIds());
  // The active hierarchy is a copy, so a swap in the table does not reach it; the assignment below
  // brings the two together before saving.
  solver.m_hierarchies[0].SwapTechniques(0, 1);
  solver.m_activeHierarchy = solver.m_hierarchies[0];
  EXPECT_EQ(HierarchyFile::SaveTechHierarchy(solver), 1);
  // A fresh solver, so the swapped order can have reached it through the file alone.
  CBoardSolver other;
  HierarchyFile::LoadTechHierarchies(other);
  EXPECT_EQ(Ids(other.m_activeHierarchy), Ids(solver.m_activeHierarchy));
}

// The sentences a message adds to its translated title speak the same language as the title.
TEST_F(HierarchyFileTest, MessagesSpeakOneLanguage) {
  CLanguage::GetLanguage()->SetLanguage("French");
  Put(File(11, 0, ""));
  Load();
  // The language is shared by the whole program. It goes back to English before the first
  // assertion, because a failing ASSERT would leave the test and hand French to those that follow.
  CLanguage::GetLanguage()->SetLanguage("English");
  ASSERT_EQ(TestHost().messages.size(), 1u);
  const std::string& message = TestHost().messages[0];
  EXPECT_NE(message.find("Fichier de donn"), std::string::npos) << message;
  EXPECT_NE(message.find("Il ne contient aucune hiérarchie."), std::string::npos) << message;
  EXPECT_NE(message.find("La hiérarchie standard est utilisée."), std::string::npos) << message;
  EXPECT_NE(message.find("Le fichier a été conservé sous le nom " + path + HierarchyFile::kDamagedSuffix),
            std::string::npos)
      << message;
  // Fragments of the English sentences: finding one would mean that part of the message had
  // skipped the translation.
  for (const char* english : {"It holds", "The standard hierarchy", "The file was kept"})
    EXPECT_EQ(message.find(english), std::string::npos) << english;
}
