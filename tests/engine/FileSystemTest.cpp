/*
 * Drives the atomic file writer and its writability check against real files, then judges them by
 * what is left on disk. A typical test makes its own temporary folder, puts files or links in it,
 * calls the writer or the check, and reads back bytes, mode or link count. Listing the folder
 * afterwards shows whether a temporary file stayed behind. The closed-folder test sends its
 * question through a child process when run as root, so the answer comes back as an exit status
 * and enum values are compared as integers.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/FileSystem.h"
#include "support/TestHost.h"

namespace fs = std::filesystem;

namespace {

// The names in a folder, so that a test sees whether anything was left beside the target.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  // A directory iterator gives no fixed order, so sorting lets the tests compare with a literal
  // list, which must itself be in sorted order.
  std::sort(names.begin(), names.end());
  return names;
}

unsigned ModeOf(const std::string& path) {
  // Zeroed first, so a failed stat yields mode 0 and not leftover memory.
  struct stat st {};
  ::stat(path.c_str(), &st);
  // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits: 0100600
  // becomes 0600.
  return st.st_mode & 07777;
}

// The answer of CheckWritable for a user whom permissions bind: root passes every permission
// test, so a run as root asks from a child process that became the unprivileged user "nobody";
// kNoOrdinaryUser when the child could not become it.
constexpr int kNoOrdinaryUser = 255;
int CheckAsOrdinaryUser(const std::string& path) {
  if (::geteuid() != 0) return static_cast<int>(FileSystem::CheckWritable(path));
  const pid_t child = ::fork();
  if (child == 0) {
    // The group goes first, because after setuid the process may no longer change it. _exit ends
    // the child without running the exit handlers or flushing the buffers it copied from the test
    // runner.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(kNoOrdinaryUser);
    ::_exit(static_cast<int>(FileSystem::CheckWritable(path)));
  }
  int status = 0;
  // An exit status lies in 0 to 255, so -1 cannot be mistaken for an answer of the child.
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

TEST(FileReplacement, WritesThroughALinkAndTheLinkStaysALink) {
  const std::string dir = MakeTempDir("fs-link");
  PutFileBytes(dir + "/real.txt", "old");
  // The relative target counts from the link's folder, not from the working directory.
  fs::create_symlink("real.txt", dir + "/link.txt");
  ASSERT_TRUE(FileSystem::WriteFileAtomically(dir + "/link.txt", "new"));
  EXPECT_TRUE(fs::is_symlink(dir + "/link.txt"));
  EXPECT_EQ(FileBytes(dir + "/real.txt"), "new");
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"link.txt", "real.txt"}));

  // A link to a file that does not exist yet makes that file.
  fs::create_symlink("later.txt", dir + "/dangling.txt");
  ASSERT_TRUE(FileSystem::WriteFileAtomically(dir + "/dangling.txt", "made"));
  EXPECT_TRUE(fs::is_symlink(dir + "/dangling.txt"));
  EXPECT_EQ(FileBytes(dir + "/later.txt"), "made");
}

TEST(FileReplacement, RefusesWhatIsNotARegularFile) {
  const std::string dir = MakeTempDir("fs-special");
  ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0644), 0);
  fs::create_symlink("/dev/null", dir + "/null-link");
  fs::create_directory(dir + "/folder");
  // Opening a fifo for writing blocks while nobody reads it, so the type has to be known before
  // such an open.
  for (const char* name : {"fifo", "null-link", "folder"}) {
    SCOPED_TRACE(name);
    const std::string path = dir + "/" + name;
    std::string error;
    EXPECT_FALSE(FileSystem::WriteFileAtomically(path, "text", &error));
    EXPECT_NE(error.find("Not a Regular File"), std::string::npos) << error;
    EXPECT_EQ(FileSystem::CheckWritable(path), FileSystem::WriteCheck::kNotRegularFile);
  }
  EXPECT_TRUE(fs::is_fifo(dir + "/fifo"));
  EXPECT_TRUE(fs::is_symlink(dir + "/null-link"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"fifo", "folder", "null-link"}));
}

TEST(FileReplacement, KeepsTheModeAndEveryHardLink) {
  const std::string dir = MakeTempDir("fs-mode");
  const std::string path = dir + "/private.txt";
  PutFileBytes(path, "old");
  ::chmod(path.c_str(), 0600);
  ASSERT_TRUE(FileSystem::WriteFileAtomically(path, "new"));
  EXPECT_EQ(ModeOf(path), 0600u);

  // Renaming a new file over the path would leave the twin with the old text and a link count of
  // 1; both names must still share one file.
  fs::create_hard_link(path, dir + "/twin.txt");
  ASSERT_TRUE(FileSystem::WriteFileAtomically(path, "newer"));
  EXPECT_EQ(FileBytes(dir + "/twin.txt"), "newer");
  EXPECT_EQ(fs::hard_link_count(path), 2u);
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"private.txt", "twin.txt"}));
}

TEST(FileReplacement, ANameUpToTheLimitIsWritten) {
  const std::string dir = MakeTempDir("fs-long");
  // The temporary name cannot simply be the target plus a suffix here: 255 characters and ".tmp"
  // make 259, over the usual limit of 255.
  for (std::size_t length : {246u, 250u, 255u}) {
    SCOPED_TRACE(length);
    const std::string path = dir + "/" + std::string(length - 4, 'n') + ".txt";
    std::string error;
    EXPECT_TRUE(FileSystem::WriteFileAtomically(path, "long", &error)) << error;
    EXPECT_EQ(FileSystem::CheckWritable(path), FileSystem::WriteCheck::kOk);
    EXPECT_EQ(FileBytes(path), "long");
    fs::remove(path);
  }
  const std::string tooLong = dir + "/" + std::string(256, 'n');
  EXPECT_EQ(FileSystem::CheckWritable(tooLong), FileSystem::WriteCheck::kNameTooLong);
  EXPECT_FALSE(FileSystem::WriteFileAtomically(tooLong, "x"));
  EXPECT_TRUE(Names(dir).empty());
}

TEST(FileReplacement, UnfinishedOrFailedWritesLeaveTheOldFileAlone) {
  const std::string dir = MakeTempDir("fs-fail");
  const std::string path = dir + "/keep.txt";
  PutFileBytes(path, "precious");
  {
    // The inner block makes the destructor run without a commit, before the old content is
    // checked.
    FileSystem::CFileReplacement file;
    ASSERT_TRUE(file.Begin(path));
    ASSERT_TRUE(file.Write("half"));
    EXPECT_NE(file.TempPath().find(dir + "/keep.txt.tmp"), std::string::npos);
  }  // never committed
  EXPECT_EQ(FileBytes(path), "precious");
  {
    CFileSizeLimit full(4);
    std::string error;
    EXPECT_FALSE(FileSystem::WriteFileAtomically(path, "far too long for the disk", &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
  EXPECT_EQ(FileBytes(path), "precious");
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"keep.txt"}));
}

TEST(FileReplacement, CheckWritableTellsWhyAndLeavesNothing) {
  const std::string dir = MakeTempDir("fs-check");
  PutFileBytes(dir + "/there.txt", "kept");
  EXPECT_EQ(FileSystem::CheckWritable(dir + "/new.txt"), FileSystem::WriteCheck::kOk);
  EXPECT_EQ(FileSystem::CheckWritable(dir + "/there.txt"), FileSystem::WriteCheck::kOk);
  EXPECT_EQ(FileSystem::CheckWritable(dir + "/no/such/new.txt"), FileSystem::WriteCheck::kMissingFolder);
  EXPECT_EQ(FileBytes(dir + "/there.txt"), "kept");
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"there.txt"}));
  EXPECT_EQ(FileSystem::WriteCheckText(FileSystem::WriteCheck::kMissingFolder), "Missing Folder");
}

TEST(FileReplacement, CheckWritableTellsAClosedFolderFromAMissingOne) {
  const std::string dir = MakeTempDir("fs-closed");
  // The unprivileged child must get through the test folder itself, or cases would report no
  // permission for the wrong reason.
  fs::permissions(dir, fs::perms::all);
  fs::create_directories(dir + "/closed/inner");
  fs::create_directories(dir + "/open");
  PutFileBytes(dir + "/plain.txt", "kept");
  // Closed only after its content exists, since an ordinary user could no longer create anything
  // inside.
  fs::permissions(dir + "/closed", fs::perms::none);
  struct Case {
    std::string path;
    FileSystem::WriteCheck expected;
  };
  // The folder inner exists, but without search permission on closed nobody unprivileged can tell,
  // so the answer is about permission. A plain file in the place of a folder counts as a missing
  // folder.
  const Case cases[] = {
      {dir + "/closed/inner/new.txt", FileSystem::WriteCheck::kNoPermission},
      {dir + "/closed/new.txt", FileSystem::WriteCheck::kNoPermission},
      {dir + "/open/no/such/new.txt", FileSystem::WriteCheck::kMissingFolder},
      {dir + "/plain.txt/new.txt", FileSystem::WriteCheck::kMissingFolder},
  };
  for (const Case& c : cases) {
    const int check = CheckAsOrdinaryUser(c.path);
    if (check == kNoOrdinaryUser) GTEST_SKIP() << "cannot run as an unprivileged user here";
    EXPECT_EQ(check, static_cast<int>(c.expected)) << c.path;
  }
  // Reopened so that an ordinary user can list and remove the folder again.
  fs::permissions(dir + "/closed", fs::perms::owner_all);
  EXPECT_FALSE(fs::exists(dir + "/open/no"));
  EXPECT_EQ(FileBytes(dir + "/plain.txt"), "kept");
}
