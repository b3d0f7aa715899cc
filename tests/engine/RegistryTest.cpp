/*
 * Exercises the settings store through the Reg* functions, which name a root and a key, and
 * through the Settings:: helpers, and holds the results against the text file at
 * Settings::FilePath(). Tests put bytes into that file directly or have another process change it,
 * then read through the store; trouble told to the user is observed in TestHost().messages. Tests
 * count those messages from zero and expect values to be absent at first, so they need to start
 * with no settings file and an empty message list. A value can be stored only under an existing
 * key, hence the RegCreateBranch calls or the written key header at the start.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "support/TestHost.h"

namespace {

// Replaces the whole settings file without going through the store. The folder is created first
// because an ofstream does not create missing folders and would fail here without a sign.
void WriteRaw(const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(Settings::FilePath()).parent_path());
  // Binary mode puts line ends and a byte order mark on disk unchanged. The temporary stream
  // closes at the end of this statement, so the next read sees the full text.
  std::ofstream(Settings::FilePath(), std::ios::binary) << text;
}

}  // namespace

TEST(Registry, MissingValuesLeaveTheDefaultInPlace) {
  DWORD number = 77;
  std::string text = "default";
  // Here the key itself does not exist. The presets 77 and "default" would show it if a failed
  // read wrote to its output.
  EXPECT_NE(RegGetDword(HKEY_CURRENT_USER, kSettingsKey, "Nothing", &number), 0);
  EXPECT_NE(RegGetString(HKEY_CURRENT_USER, kSettingsKey, "Nothing", &text), 0);
  EXPECT_EQ(number, 77u);
  EXPECT_EQ(text, "default");

  // The second way to miss: the key is there now, the value is not.
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  EXPECT_NE(RegGetDword(HKEY_CURRENT_USER, kSettingsKey, "Nothing", &number), 0);
  EXPECT_EQ(number, 77u);
  // A value of the other type is not the value asked for.
  ASSERT_EQ(Settings::SetString("Mixed", "text"), 0);
  EXPECT_NE(RegGetDword(HKEY_CURRENT_USER, kSettingsKey, "Mixed", &number), 0);
  EXPECT_EQ(number, 77u);
  // A missing or differently typed value is an ordinary outcome and must not be told to the user.
  EXPECT_TRUE(TestHost().messages.empty());
}

TEST(Registry, WritersNeedTheKeyFirst) {
  // A write does not create its key; it fails with exactly kRegNotFound, which callers can tell
  // from other errors.
  EXPECT_EQ(RegSetDword(HKEY_CURRENT_USER, kSettingsKey, "A", REG_DWORD, 1), kRegNotFound);
  EXPECT_TRUE(RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey));
  // The largest DWORD; a detour through a signed 32-bit number while writing or parsing would show
  // here.
  EXPECT_EQ(RegSetDword(HKEY_CURRENT_USER, kSettingsKey, "A", REG_DWORD, 0xFFFFFFFFu), 0);
  DWORD value = 0;
  EXPECT_EQ(RegGetDword(HKEY_CURRENT_USER, kSettingsKey, "A", &value), 0);
  EXPECT_EQ(value, 0xFFFFFFFFu);
}

TEST(Registry, StringsRoundTripUpTo499Characters) {
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  const std::string longest(499, 'x');
  // These characters collide with the file's own syntax: in a line such as ViewMode=dword:1 the =
  // and : separate the parts and a newline ends the entry. The last two bytes are one UTF-8
  // letter.
  const std::string tricky = "C:\\path with = and : \n second line\ttab \xC3\xA9";
  EXPECT_EQ(RegSetString(HKEY_CURRENT_USER, kSettingsKey, "Long", REG_EXPAND_SZ, longest), 0);
  EXPECT_EQ(RegSetString(HKEY_CURRENT_USER, kSettingsKey, "Tricky", REG_EXPAND_SZ, tricky), 0);
  std::string out;
  EXPECT_EQ(RegGetString(HKEY_CURRENT_USER, kSettingsKey, "Long", &out), 0);
  EXPECT_EQ(out, longest);
  EXPECT_EQ(RegGetString(HKEY_CURRENT_USER, kSettingsKey, "Tricky", &out), 0);
  EXPECT_EQ(out, tricky);

  // One character more does not fit the 500-byte buffer: refused, the old value stays.
  EXPECT_NE(RegSetString(HKEY_CURRENT_USER, kSettingsKey, "Long", REG_EXPAND_SZ, longest + "y"), 0);
  EXPECT_EQ(RegGetString(HKEY_CURRENT_USER, kSettingsKey, "Long", &out), 0);
  EXPECT_EQ(out, longest);
}

TEST(Registry, OverwritingKeepsTheOtherValues) {
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  // The same value name under a second key shows that a value is found by key and name together.
  RegCreateBranch(HKEY_CURRENT_USER, "Software\\Other");
  Settings::SetDword("One", 1);
  Settings::SetDword("Two", 2);
  RegSetDword(HKEY_CURRENT_USER, "Software\\Other", "One", REG_DWORD, 100);
  Settings::SetDword("One", 11);
  EXPECT_EQ(Settings::GetDword("One", 0), 11u);
  EXPECT_EQ(Settings::GetDword("Two", 0), 2u);
  DWORD other = 0;
  RegGetDword(HKEY_CURRENT_USER, "Software\\Other", "One", &other);
  EXPECT_EQ(other, 100u);
}

TEST(Registry, AByteOrderMarkIsNoDamage) {
  // The three leading bytes stand before the bracket of the header, so they must be skipped for
  // the key to be recognised. The key is spelled out and has to equal kSettingsKey, or the read
  // would give the default 0.
  WriteRaw("\xEF\xBB\xBF[Software\\Harlox\\Tavrune\\Parameters]\r\nViewMode=dword:1\r\n");
  EXPECT_EQ(Settings::GetDword("ViewMode", 0), 1u);
  EXPECT_TRUE(TestHost().messages.empty());
  EXPECT_FALSE(FileSystem::FileExists(Settings::FilePath() + ".damaged"));
}

TEST(Registry, AFailedWriteIsToldOnceWithTheFileAndTheReason) {
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  ASSERT_EQ(Settings::SetDword("Before", 1), 0);
  const std::string before = FileBytes(Settings::FilePath());
  {
    // The limit lasts until the closing brace; the write of "After" below has to succeed again.
    CFileSizeLimit full(8);
    EXPECT_NE(Settings::SetDword("During", 2), 0);
    // A second failure of the same kind must not add a second message, hence the count of one
    // below.
    EXPECT_NE(Settings::SetDword("During", 3), 0);
  }
  ASSERT_EQ(TestHost().messages.size(), 1u);
  // The match ends at the opening bracket, so the wording of the reason is left open.
  EXPECT_NE(TestHost().messages[0].find("The file " + Settings::FilePath() + " could not be written ("),
            std::string::npos)
      << TestHost().messages[0];
  // A failed write may neither shorten nor partly replace the file: it stays the same byte for
  // byte.
  EXPECT_EQ(FileBytes(Settings::FilePath()), before);
  EXPECT_EQ(Settings::SetDword("After", 4), 0);
  EXPECT_EQ(Settings::GetDword("Before", 0), 1u);
}

TEST(Registry, TheDamageReportSpeaksTheCurrentLanguage) {
  WriteRaw("not a settings file\n");
  CLanguage::GetLanguage()->SetLanguage("Dutch");
  // This read makes the store parse the file and report the damage, so Dutch has to be set before
  // it; the value returned does not matter.
  Settings::GetDword("ViewMode", 0);
  // The language object is shared, and a failing ASSERT leaves the test at once. Switching back
  // before the checks keeps Dutch from reaching later tests.
  CLanguage::GetLanguage()->SetLanguage("English");
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_EQ(TestHost().messages[0], "Het instellingenbestand " + Settings::FilePath() +
                                        " kon niet worden gelezen. De standaardinstellingen worden gebruikt.\n"
                                        "Het bestand is bewaard als " +
                                        Settings::FilePath() + ".damaged.");
}

TEST(Registry, DamagedFileGivesDefaultsOnceAndIsKeptAside) {
  // The second line is valid by itself, yet one bad line rejects the whole file: ViewMode reads as
  // the default 0, not 1.
  const std::string damaged = "[Software\\Harlox\\Tavrune\\Parameters]\nViewMode=dword:1\nthis is not a setting\n";
  WriteRaw(damaged);
  EXPECT_EQ(Settings::GetDword("ViewMode", 0), 0u);
  // The repeated read shows that the damage is told once, not at each access.
  EXPECT_EQ(Settings::GetDword("ViewMode", 0), 0u);
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_NE(TestHost().messages[0].find(Settings::FilePath()), std::string::npos);

  const std::string copy = Settings::FilePath() + ".damaged";
  ASSERT_TRUE(FileSystem::FileExists(copy));
  EXPECT_EQ(FileBytes(copy), damaged);

  // Writing starts a fresh file; the copy keeps what the user had.
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  EXPECT_EQ(Settings::SetDword("ZoomRatio", 150), 0);
  EXPECT_EQ(Settings::GetDword("ZoomRatio", 0), 150u);
  EXPECT_EQ(FileBytes(copy), damaged);
  EXPECT_EQ(TestHost().messages.size(), 1u);
}

TEST(Registry, CreateBranchReportsTheSettingsFileItCannotWrite) {
  // A plain file where the settings folder should be makes the key impossible to create.
  const std::string config = std::getenv("XDG_CONFIG_HOME");
  // The file takes the name of a folder on the path to the settings file, so that folder cannot be
  // made.
  std::ofstream(config + "/Harlox") << "in the way";
  // The call returns true even so; the failure shows in the message.
  EXPECT_TRUE(RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey));
  ASSERT_EQ(TestHost().messages.size(), 1u);
  const std::string& text = TestHost().messages[0];
  // rfind with position 0 can match only at the start, so a result of 0 means that the text begins
  // with this prefix.
  EXPECT_EQ(text.rfind("System Error: Unable to Create Branch Software\\Harlox\\Tavrune\\Parameters !!!!! (", 0), 0u);
  EXPECT_NE(text.find(Settings::FilePath()), std::string::npos);
}

TEST(Registry, TwoProcessesWritingAtOnceLoseNothing) {
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  const std::string writer = SETTINGS_WRITER_PATH;
  // Both writers run in the background at the same time and wait returns when they have ended,
  // with status 0. A lost write therefore shows in the reads below.
  const std::string command = "\"" + writer + "\" A 60 & \"" + writer + "\" B 60 & wait";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (int i = 0; i < 60; ++i) {
    // Writer A stores A0=0 up to A59=59, and B likewise. The default 999 lies outside that range,
    // so a missing value cannot pass for a stored one.
    EXPECT_EQ(Settings::GetDword("A" + std::to_string(i), 999), static_cast<DWORD>(i));
    EXPECT_EQ(Settings::GetDword("B" + std::to_string(i), 999), static_cast<DWORD>(i));
  }
}

// The store parses the file once per change of it; every kind of change made behind its back is
// seen by the next read, even an edit in place that keeps the size, made at once after a read.
TEST(Registry, ChangesMadeByOthersAreSeenByTheNextRead) {
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  const std::string key = std::string("[") + kSettingsKey + "]\n";
  struct Change {
    // Serves as the trace text and also selects the value name in the loop, so a changed text for
    // the replacing program must be changed in both places.
    const char* what;
    std::function<void()> make;
    DWORD expected;
  };
  const std::string writer = SETTINGS_WRITER_PATH;
  const Change changes[] = {
      {"edited in place, same size", [&] { WriteRaw(key + "Seen=dword:2\nSeen0=dword:7\n"); }, 2},
      {"edited in place, other size", [&] { WriteRaw(key + "Seen=dword:345\n"); }, 345},
      {"replaced by another program", [&] { ASSERT_EQ(std::system(("\"" + writer + "\" Seen 1").c_str()), 0); },
       0},  // writes Seen0 = 0
      {"removed", [] { std::filesystem::remove(Settings::FilePath()); }, 999},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // Each round starts from the same contents, so the cases do not depend on each other.
    WriteRaw(key + "Seen=dword:1\nSeen0=dword:7\n");
    // These reads make the store parse and remember the file; without them the change would not
    // meet a remembered state.
    ASSERT_EQ(Settings::GetDword("Seen", 999), 1u);
    ASSERT_EQ(Settings::GetDword("Seen0", 999), 7u);
    change.make();
    const std::string name = std::string(change.what) == "replaced by another program" ? "Seen0" : "Seen";
    EXPECT_EQ(Settings::GetDword(name, 999), change.expected);
  }
  EXPECT_TRUE(TestHost().messages.empty());
}

// A file of many values: each is found, the last of a repeated name holds, and a write keeps every
// value in its order.
TEST(Registry, AFileOfManyValuesKeepsEachInItsPlace) {
  constexpr int kValues = 50000;
  std::string text = std::string("[") + kSettingsKey + "]\n";
  for (int i = 0; i < kValues; ++i) text += "V" + std::to_string(i) + "=dword:" + std::to_string(i) + "\n";
  // V7 now occurs twice under the first key and once under another, where it must not mix with
  // them.
  text += "V7=dword:70\n[Software\\Other]\nV7=sz:other\n";
  WriteRaw(text);
  EXPECT_EQ(Settings::GetDword("V7", 0), 70u);
  EXPECT_EQ(Settings::GetDword("V" + std::to_string(kValues - 1), 0), static_cast<DWORD>(kValues - 1));
  std::string other;
  EXPECT_EQ(RegGetString(HKEY_CURRENT_USER, "Software\\Other", "V7", &other), 0);
  EXPECT_EQ(other, "other");

  ASSERT_EQ(Settings::SetDword("V3", 33), 0);
  ASSERT_EQ(Settings::SetDword("New", 1), 0);
  std::ifstream in(Settings::FilePath());
  std::vector<std::string> lines;
  // Blank lines and lines starting with # are left out, so the indexes below count headers and
  // values only.
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  // Two headers, 50000 values, New and the other key's V7 make 50004 lines; the repeated V7 has
  // shrunk to one. Value Vi stands at index i + 1.
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kValues) + 4);
  EXPECT_EQ(lines[1], "V0=dword:0");
  EXPECT_EQ(lines[4], "V3=dword:33");
  // The repeated name keeps its first position but has the last value.
  EXPECT_EQ(lines[8], "V7=dword:70");
  EXPECT_EQ(lines[kValues], "V" + std::to_string(kValues - 1) + "=dword:" + std::to_string(kValues - 1));
  // A new value goes to the end of its own key, ahead of the next header.
  EXPECT_EQ(lines[kValues + 1], "New=dword:1");
  EXPECT_EQ(lines[kValues + 3], "V7=sz:other");
}

TEST(Registry, ABatchReadsOnceAndWritesEverythingTogether) {
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  Settings::SetDword("Kept", 5);
  {
    Settings::CBatch batch;
    Settings::CBatch nested;  // does nothing of its own
    EXPECT_EQ(Settings::SetDword("First", 1), 0);
    EXPECT_EQ(Settings::SetString("Second", "two"), 0);
    EXPECT_EQ(Settings::GetDword("First", 0), 1u);  // the batch sees its own writes
    // Reads the file itself, past the store, which would answer with the pending values.
    std::string onDisk;
    FileSystem::ReadWholeFile(Settings::FilePath(), onDisk);
    EXPECT_EQ(onDisk.find("First"), std::string::npos);  // nothing written before the end
    EXPECT_TRUE(nested.Commit());
  }
  // No Commit was called on the outer batch, so its end at the closing brace has written the
  // values.
  EXPECT_EQ(Settings::GetDword("First", 0), 1u);
  EXPECT_EQ(Settings::GetString("Second", ""), "two");
  EXPECT_EQ(Settings::GetDword("Kept", 0), 5u);
}

TEST(Registry, ABatchCreatesTheKeyAndReportsAFailedWrite) {
  {
    Settings::CBatch batch;
    // A batch does not lift the rule that the key must exist.
    EXPECT_EQ(Settings::SetDword("A", 1), kRegNotFound);
    RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
    EXPECT_EQ(Settings::SetDword("A", 1), 0);
    EXPECT_TRUE(batch.Commit());
  }
  EXPECT_EQ(Settings::GetDword("A", 0), 1u);

  const std::string config = std::getenv("XDG_CONFIG_HOME");
  // The folder gives way to a plain file, so the next batch has nowhere to write.
  std::filesystem::remove_all(config + "/Harlox");
  std::ofstream(config + "/Harlox") << "in the way";
  Settings::CBatch batch;
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  Settings::SetDword("B", 2);
  // The result of Commit is where the failure of the collected writes becomes visible.
  EXPECT_FALSE(batch.Commit());
}
