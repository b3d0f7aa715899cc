#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
  // The run's own folder is closed to others (mkdtemp); "nobody" may pass through it, no more.
  std::filesystem::permissions(TestRunFolder(), std::filesystem::perms::others_exec,
                               std::filesystem::perm_options::add);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(kNoOrdinaryUser);
    ::_exit(static_cast<int>(FileSystem::CheckWritable(path)));
  }
  int status = 0;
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

// A hard-linked file is replaced by a rename like any other: the other link keeps the old text
// whole, where a copy into the shared file would leave both links cut short by a crash mid-copy.
TEST(FileReplacement, KeepsTheModeAndLeavesOtherHardLinksWhole) {
  const std::string dir = MakeTempDir("fs-mode");
  const std::string path = dir + "/private.txt";
  PutFileBytes(path, "old");
  ::chmod(path.c_str(), 0600);
  ASSERT_TRUE(FileSystem::WriteFileAtomically(path, "new"));
  EXPECT_EQ(ModeOf(path), 0600u);

  fs::create_hard_link(path, dir + "/twin.txt");
  ASSERT_TRUE(FileSystem::WriteFileAtomically(path, "newer"));
  EXPECT_EQ(FileBytes(path), "newer");
  EXPECT_EQ(FileBytes(dir + "/twin.txt"), "new");
  EXPECT_EQ(ModeOf(path), 0600u);
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"private.txt", "twin.txt"}));
}

namespace {

// A writer in a process of its own that has written the first half of text to its temporary file
// and waits there, so that the test can kill it mid-write.
class CPausedWriter {
 public:
  CPausedWriter(const std::string& path, const std::string& text) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    m_pid = ::fork();
    if (m_pid == 0) {
      // The writer never outlives the test, whatever becomes of it.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      ::close(ready[0]);
      FileSystem::CFileReplacement file;
      if (!file.Begin(path) || !file.Write(text.data(), text.size() / 2)) ::_exit(1);
      const std::string temp = file.TempPath() + "\n";
      if (::write(ready[1], temp.data(), temp.size()) < 0) ::_exit(1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char buffer[4096];
    ssize_t n = 0;
    while (m_pid > 0 && (n = ::read(ready[0], buffer, sizeof buffer)) > 0) {
      m_temp.append(buffer, static_cast<std::size_t>(n));
      if (m_temp.back() == '\n') break;
    }
    ::close(ready[0]);
    if (!m_temp.empty()) m_temp.pop_back();
  }
  ~CPausedWriter() { Kill(); }
  CPausedWriter(const CPausedWriter&) = delete;
  CPausedWriter& operator=(const CPausedWriter&) = delete;

  void Kill() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
  }
  // The temporary file's name, only the name; empty when the writer did not get that far.
  std::string TempName() const { return fs::path(m_temp).filename().string(); }

 private:
  pid_t m_pid = -1;
  std::string m_temp;
};

}  // namespace

// A writer is killed the moment its target is seen neither old nor new, which a copy into the target
// would show while it runs: every link is still whole afterwards, with the old text or the new.
TEST(FileReplacement, AKillDuringTheReplacementLeavesEveryLinkWhole) {
  const std::string dir = MakeTempDir("fs-commit");
  const std::string path = dir + "/Tavrune.conf";
  std::string oldText, newText;
  for (int i = 0; i < 1000000; ++i) {
    oldText += "Old=dword:" + std::to_string(i) + "\n";
    newText += "NewValue=dword:" + std::to_string(i) + "\n";
  }
  PutFileBytes(path, oldText);
  fs::create_hard_link(path, dir + "/twin.conf");

  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::close(go[1]);
    FileSystem::CFileReplacement file;
    char start = 0;
    if (!file.Begin(path) || !file.Write(newText) || ::read(go[0], &start, 1) != 1) ::_exit(1);
    ::_exit(file.Commit() ? 0 : 1);
  }
  ::close(go[0]);
  ASSERT_EQ(::write(go[1], "g", 1), 1);
  bool killed = false;
  for (;;) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && static_cast<std::size_t>(st.st_size) != oldText.size() &&
        static_cast<std::size_t>(st.st_size) != newText.size()) {
      ::kill(child, SIGKILL);
      killed = true;
    }
    if (killed || ::waitpid(child, nullptr, WNOHANG) == child) break;
  }
  if (killed) ::waitpid(child, nullptr, 0);
  ::close(go[1]);
  const std::string now = FileBytes(path);
  EXPECT_TRUE(now == oldText || now == newText) << "cut to " << now.size() << " bytes";
  EXPECT_TRUE(FileBytes(dir + "/twin.conf") == oldText);
}

// A writer killed in the middle of its write leaves the target and its other link whole with the
// old text. The next write of that target removes what the killed writer left, but never the file
// of a writer that still runs, nor a file that only looks like a temporary name.
TEST(FileReplacement, AKilledWriteLeavesWholeFilesAndItsLitterGoesWithTheNextWrite) {
  const std::string dir = MakeTempDir("fs-kill");
  const std::string path = dir + "/BoardData.sbd";
  std::string oldText, newText;
  for (int i = 0; i < 200000; ++i) {
    oldText += "old line " + std::to_string(i) + "\n";
    newText += "new line " + std::to_string(i) + "\n";
  }
  PutFileBytes(path, oldText);
  fs::create_hard_link(path, dir + "/twin.sbd");
  const std::vector<std::string> lookAlikes = {"BoardData.sbd.tmpAbC123", "BoardData.sbd.tmp1-notes",
                                               "BoardData.sbd.tmp-AbC123", "BoardData.sbd.tmp"};
  for (const std::string& name : lookAlikes) PutFileBytes(dir + "/" + name, "the user's own");
  std::vector<std::string> expected = lookAlikes;
  expected.insert(expected.end(), {"BoardData.sbd", "twin.sbd"});

  // Texts of megabytes are compared with ==: a diff of them would take the test for ever.
  CPausedWriter killed(path, newText);
  ASSERT_FALSE(killed.TempName().empty());
  killed.Kill();
  EXPECT_TRUE(FileBytes(path) == oldText);
  EXPECT_TRUE(FileBytes(dir + "/twin.sbd") == oldText);
  ASSERT_TRUE(fs::exists(dir + "/" + killed.TempName()));

  CPausedWriter running(path, newText);
  ASSERT_FALSE(running.TempName().empty());
  ASSERT_TRUE(FileSystem::WriteFileAtomically(path, newText));
  EXPECT_TRUE(FileBytes(path) == newText);
  EXPECT_TRUE(FileBytes(dir + "/twin.sbd") == oldText);
  std::vector<std::string> withRunning = expected;
  withRunning.push_back(running.TempName());
  std::sort(withRunning.begin(), withRunning.end());
  EXPECT_EQ(Names(dir), withRunning);

  running.Kill();
  ASSERT_TRUE(FileSystem::WriteFileAtomically(path, oldText));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(dir), expected);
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
