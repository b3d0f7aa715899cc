/*
 * Writes files of exact bytes into a temporary folder and reads them back through CTextFile, then
 * checks the other direction by the raw bytes that a write leaves on disk. The reading tests
 * gather a file's lines into a list, which stays empty when the open fails. The writing tests look
 * at the target before and after the file is closed or abandoned, since only a close may replace
 * it. The last tests give paths that must be refused without a message and without waiting.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "engine/FileSystem.h"
#include "engine/TextFile.h"
#include "support/TestHost.h"

namespace {

std::string WriteFixture(const std::string& name, const std::string& bytes) {
  const std::string path = MakeTempDir("text") + "/" + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::vector<std::string> ReadAll(const std::string& path) {
  CTextFile file;
  std::vector<std::string> lines;
  if (!file.Open(path, CTextFile::modeRead | CTextFile::typeText)) return lines;
  while (file.ReadLine()) lines.push_back(file.GetLine());
  return lines;
}

}  // namespace

TEST(TextFile, ReadsLfAndCrlfAndALastLineWithoutEnd) {
  const auto lines = ReadAll(WriteFixture("a.txt", "one\r\ntwo  \t\nthree"));
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
}

TEST(TextFile, StripsTrailingControlsButNeverLetters) {
  // The second line holds only the control bytes 01, 1F and 7F and comes back empty. C3 A9 is é in
  // UTF-8; both bytes lie above 7F, so a strip that compared them as signed chars with a space
  // would cut them off.
  const auto lines = ReadAll(WriteFixture("b.txt", "   \n\x01\x1f\x7f\ncaf\xC3\xA9\n\xC3\xA9 \n"));
  EXPECT_EQ(lines, (std::vector<std::string>{"", "", "caf\xC3\xA9", "\xC3\xA9"}));
}

TEST(TextFile, LongLinesComeInPiecesOf2047) {
  const std::string longLine(3000, 'q');
  const auto lines = ReadAll(WriteFixture("c.txt", longLine + "\n"));
  ASSERT_EQ(lines.size(), 2u);
  // 3000 letters come as 2047 and then 953: the rest of a long line is returned by the next
  // ReadLine, not dropped.
  EXPECT_EQ(lines[0].size(), 2047u);
  EXPECT_EQ(lines[1].size(), 3000u - 2047u);
}

TEST(TextFile, WritesCrlfCutsAt2046AndReplacesOnlyOnClose) {
  const std::string dir = MakeTempDir("w");
  const std::string path = dir + "/out.txt";
  std::ofstream(path) << "old";
  {
    CTextFile file;
    ASSERT_TRUE(file.OpenForWrite(path));
    EXPECT_TRUE(file.WriteLine("first"));
    EXPECT_TRUE(file.WriteLine(""));
    EXPECT_TRUE(file.WriteLine(std::string(3000, 'z')));
    std::string before;
    FileSystem::ReadWholeFile(path, before);
    EXPECT_EQ(before, "old");  // nothing replaced before the file is closed
    EXPECT_TRUE(file.Close());
  }
  std::string data;
  ASSERT_TRUE(FileSystem::ReadWholeFile(path, data));
  // Writing differs from reading: the 954 letters past 2046 are dropped, though WriteLine returned
  // true.
  EXPECT_EQ(data, "first\r\n\r\n" + std::string(2046, 'z') + "\r\n");
}

TEST(TextFile, AbandonedWriteKeepsTheOldFile) {
  const std::string path = MakeTempDir("abandon") + "/keep.txt";
  std::ofstream(path) << "precious";
  {
    CTextFile file;
    ASSERT_TRUE(file.OpenForWrite(path));
    file.WriteLine("half");
    file.Abandon();
  }
  std::string data;
  FileSystem::ReadWholeFile(path, data);
  EXPECT_EQ(data, "precious");
}

TEST(TextFile, OpenFailsQuietly) {
  const std::string dir = MakeTempDir("fail");
  CTextFile file;
  EXPECT_FALSE(file.Open(dir + "/missing.txt", CTextFile::modeRead));
  EXPECT_FALSE(file.OpenForWrite(dir));  // a folder
  EXPECT_FALSE(file.OpenForWrite(dir + "/no/such/folder/x.txt"));
  EXPECT_TRUE(TestHost().messages.empty());
  EXPECT_FALSE(file.ReadLine());
}

TEST(TextFile, ReadsOnlyRegularFilesAndNeverWaitsForOne) {
  const std::string dir = MakeTempDir("special");
  ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0644), 0);
  CTextFile file;
  // A FIFO without a writer would block the open; /dev/zero would never end.
  for (const std::string& path : {dir + "/fifo", std::string("/dev/zero"), dir}) {
    EXPECT_FALSE(file.Open(path, CTextFile::modeRead | CTextFile::typeText)) << path;
  }
}
