/*
 * Stands in for the user and the windows in tests, and gives them a place for files. The host
 * records what it is shown, counts dialogs, answers with preset values and calls the hooks that a
 * test has set. One instance serves the whole process, so its settings last until Clear. The run
 * folder is made on first use, and CFileSizeLimit caps file sizes for as long as it lives.
 */
#include "support/TestHost.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/FileSystem.h"

namespace {

class CTestProgress : public IGenerationProgress {
 public:
  explicit CTestProgress(bool abortAfterFirst) : m_abortAfterFirst(abortAfterFirst) {}
  void SetRange(int, int) override {}
  void Update(int, int) override {
    // The abort comes with the first update, so a run gets at least one before IsAborted turns
    // true.
    if (m_abortAfterFirst) m_aborted = true;
  }
  bool IsAborted() const override { return m_aborted; }

 private:
  bool m_abortAfterFirst;
  bool m_aborted = false;
};

}  // namespace

int CTestHost::MessageBox(const std::string& text, int) {
  messages.push_back(text);
  // The text is stored before the hook runs and the answer is read after it, so a hook can look at
  // the messages and change the answer.
  if (onMessage) onMessage(text);
  return answer;
}

bool CTestHost::PumpMessages() {
  ++pumps;
  return onPump ? onPump() : true;
}

void CTestHost::DebugOutput(const std::string& text) { debugLines.push_back(text); }

void CTestHost::ShowMultiSolutions(CBoardSolver&, CBoard&, const std::string&) {
  ++multiSolutionDialogs;
  if (onMultiSolutions) onMultiSolutions();
}

std::unique_ptr<IGenerationProgress> CTestHost::CreateGenerationProgress(IHostWindow*) {
  ++progressDialogs;
  // The abort flag is copied here; changing it in the hook comes too late for this dialog.
  auto progress = std::make_unique<CTestProgress>(progressAbortAfterFirstUpdate);
  if (onProgressCreated) onProgressCreated(*progress);
  return progress;
}

void CTestHost::Clear() {
  messages.clear();
  debugLines.clear();
  answer = IDOK;
  pumps = 0;
  multiSolutionDialogs = 0;
  progressDialogs = 0;
  // A hook may refer to locals of the test that set it, so it must not outlive that test.
  onPump = nullptr;
  onProgressCreated = nullptr;
  onMultiSolutions = nullptr;
  onMessage = nullptr;
  progressAbortAfterFirstUpdate = false;
}

CTestHost& TestHost() {
  static CTestHost host;
  return host;
}

namespace {

// Makes every folder below root writable again, so that a test that took a right away from one
// does not keep it from being removed.
void GiveBackWriteRights(const std::filesystem::path& root) {
  std::error_code ec;
  std::filesystem::permissions(root, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Setting permissions follows links, so a link is left out: its target may lie outside the
    // folder.
    if (it->is_directory(ec) && !it->is_symlink(ec))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                   ec);
  }
}

// The folder of this test process: made afresh below $TMPDIR with mkdtemp, so that no two runs
// and no two users ever share one, and removed with everything in it when the process ends. A
// forked child that exits normally leaves it to its parent.
class CRunFolder {
 public:
  CRunFolder() : m_owner(::getpid()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavrune-tests-XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern then holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror(("cannot make a test folder " + pattern).c_str());
      std::abort();
    }
    m_path = pattern;
  }
  ~CRunFolder() {
    if (::getpid() != m_owner) return;
    GiveBackWriteRights(m_path);
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  const std::filesystem::path& Path() const { return m_path; }

 private:
  pid_t m_owner;
  std::filesystem::path m_path;
};

}  // namespace

std::string TestRunFolder() {
  static CRunFolder folder;
  return folder.Path().string();
}

std::string MakeTempDir(const std::string& tag) {
  static std::atomic<int> counter{0};
  const std::filesystem::path base = TestRunFolder();
  for (;;) {
    auto dir = base / (tag + "-" + std::to_string(counter++));
    if (std::filesystem::create_directory(dir)) return dir.string();
  }
}

std::string FileBytes(const std::string& path) {
  std::string data;
  FileSystem::ReadWholeFile(path, data);
  return data;
}

void PutFileBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

CFileSizeLimit::CFileSizeLimit(unsigned long bytes) {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  m_previousSoft = limit.rlim_cur;
  // Ignoring the signal makes a write past the limit fail with an error; by default it would end
  // the process.
  m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered, as an unprivileged process could not raise the hard one again.
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// The limit is restored before the handler, so that no write meets the low limit with the signal
// active again.
CFileSizeLimit::~CFileSizeLimit() {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = m_previousSoft;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, m_previousHandler);
}
