// The shared reader of files that a user picks or a setting names: regular files only, within a
// bound, never a wait on a FIFO, and a reason for everything else.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/FileReader.h"
#include "support/TestHost.h"

namespace {

using FileReader::ReadCheck;

TEST(FileReader, ReadsRegularFilesWithinTheBoundAndRefusesAllElse) {
  const std::string dir = MakeTempDir("reader");
  PutFileBytes(dir + "/boards.txt", "53..7....\r\nend");
  PutFileBytes(dir + "/empty.txt", "");
  PutFileBytes(dir + "/ten.txt", std::string(10, 'x'));
  PutFileBytes(dir + "/eleven.txt", std::string(11, 'x'));
  std::filesystem::create_directory(dir + "/folder");
  ASSERT_EQ(::mkfifo((dir + "/pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink(dir + "/boards.txt", dir + "/link.txt");
  std::filesystem::create_symlink("/dev/zero", dir + "/zero-link");

  struct Case {
    const char* what;
    std::string path;
    std::size_t limit;
    ReadCheck expected;
    std::string bytes;  // what a read that succeeds gives
  };
  const Case cases[] = {
      {"a regular file", dir + "/boards.txt", 100, ReadCheck::kOk, "53..7....\r\nend"},
      {"an empty file", dir + "/empty.txt", 100, ReadCheck::kOk, ""},
      {"a link to a regular file", dir + "/link.txt", 100, ReadCheck::kOk, "53..7....\r\nend"},
      {"exactly the bound", dir + "/ten.txt", 10, ReadCheck::kOk, std::string(10, 'x')},
      {"one byte past the bound", dir + "/eleven.txt", 10, ReadCheck::kTooLarge, ""},
      {"a missing file", dir + "/absent.txt", 100, ReadCheck::kMissing, ""},
      {"a path through a file", dir + "/boards.txt/inside", 100, ReadCheck::kMissing, ""},
      {"a folder", dir + "/folder", 100, ReadCheck::kFolder, ""},
      // Without a writer, opening a FIFO would wait for good: the test would hang.
      {"a FIFO", dir + "/pipe", 100, ReadCheck::kNotRegularFile, ""},
      {"an endless device", "/dev/zero", FileReader::kMaxBytes, ReadCheck::kNotRegularFile, ""},
      {"a link to an endless device", dir + "/zero-link", 100, ReadCheck::kNotRegularFile, ""},
      // A regular file that reports no size: only the bytes read can show that it is too long.
      {"a file that reports no size", "/proc/self/maps", 10, ReadCheck::kTooLarge, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string out = "before";
    EXPECT_EQ(FileReader::ReadFile(c.path, out, c.limit), c.expected);
    EXPECT_EQ(out, c.expected == ReadCheck::kOk ? c.bytes : "before") << "a refused read leaves the text alone";
  }
}

TEST(FileReader, AFileWithoutReadPermissionIsRefusedAsSuch) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const std::string path = MakeTempDir("reader") + "/secret.txt";
  PutFileBytes(path, "x");
  ::chmod(path.c_str(), 0);
  std::string out;
  EXPECT_EQ(FileReader::ReadFile(path, out), ReadCheck::kNoPermission);
}

TEST(FileReader, TheMessageNamesTheFileAndWhy) {
  EXPECT_EQ(FileReader::ReadFailedText("/home/me/boards", ReadCheck::kFolder),
            "The file /home/me/boards could not be read (Folder, not a File).");
  EXPECT_EQ(FileReader::ReadFailedText("/dev/zero", ReadCheck::kNotRegularFile),
            "The file /dev/zero could not be read (Not a Regular File).");
  EXPECT_EQ(FileReader::ReadCheckText(ReadCheck::kTooLarge), "Larger than 64 MB");
  EXPECT_EQ(FileReader::ReadCheckText(ReadCheck::kOk), "");
  EXPECT_EQ(FileReader::CheckSize(FileReader::kMaxBytes), ReadCheck::kOk);
  EXPECT_EQ(FileReader::CheckSize(FileReader::kMaxBytes + 1), ReadCheck::kTooLarge);
}

}  // namespace
