/*
 * Stands in for the user interface in tests: calls are recorded, and optional hooks act in the
 * user's place. One host serves the whole process, so what a test sets stays until it is changed
 * or cleared. The rest helps with files: fresh directories, whole file contents, and a size limit
 * that makes larger writes fail while its object lives.
 */
#include "support/TestHost.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/FileSystem.h"

namespace {

class CTestProgress : public IGenerationProgress {
 public:
  explicit CTestProgress(bool abortAfterFirst) : m_abortAfterFirst(abortAfterFirst) {}
  void SetRange(int, int) override {}
  void Update(int, int) override {
    // IsAborted turns true with the first Update, not at creation.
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

std::string MakeTempDir(const std::string& tag) {
  static std::atomic<int> counter{0};
  const auto base = std::filesystem::temp_directory_path() / "tavrune-tests";
  std::filesystem::create_directories(base);
  for (;;) {
    auto dir = base / (tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // create_directory returns false when the name exists, for instance from an earlier process
    // with the same id; the next number is tried then.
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
  // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error instead.
  m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered, since an unprivileged process could not raise the hard one
  // again.
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

CFileSizeLimit::~CFileSizeLimit() {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = m_previousSoft;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  // The limit is put back first, so the previous handler does not come back while the low limit
  // still holds.
  std::signal(SIGXFSZ, m_previousHandler);
}
