#pragma once
// A host for tests: records every message box instead of showing it, answers with a preset
// reply, and never blocks.

#include <functional>
#include <string>
#include <vector>

#include "engine/Host.h"

class CTestHost : public IEngineHost {
 public:
  int MessageBox(const std::string& text, int type) override;
  bool PumpMessages() override;
  void DebugOutput(const std::string& text) override;
  void ShowMultiSolutions(CBoardSolver& solver, CBoard& board, const std::string& exportFolder) override;
  std::unique_ptr<IGenerationProgress> CreateGenerationProgress(IHostWindow* parent) override;

  void Clear();

  std::vector<std::string> messages;
  std::vector<std::string> debugLines;
  int answer = IDOK;
  int pumps = 0;
  int multiSolutionDialogs = 0;
  int progressDialogs = 0;
  // Called at every pump; return false to tell the engine that the program is ending.
  std::function<bool()> onPump;
  // Called when a progress dialog is created; may be used to abort it.
  std::function<void(IGenerationProgress&)> onProgressCreated;
  bool progressAbortAfterFirstUpdate = false;
  // Called while the multi-solutions dialog would be open.
  std::function<void()> onMultiSolutions;
  // Called while a message box would be open, with its text.
  std::function<void(const std::string&)> onMessage;
};

// The host that the test main installs for every test.
CTestHost& TestHost();
// The temporary folder of this test process (below $TMPDIR, its own, removed when the process ends).
std::string TestRunFolder();
// A fresh, empty temporary directory for one test, inside TestRunFolder().
std::string MakeTempDir(const std::string& tag);
// The file's bytes as they are on disk; empty when it cannot be read.
std::string FileBytes(const std::string& path);
// Writes the bytes as they stand (no line-end translation), replacing what the file held.
void PutFileBytes(const std::string& path, const std::string& bytes);

// While one lives, no file of this process may grow past `bytes` (writes past it fail with EFBIG
// instead of raising SIGXFSZ): a full disk that even a run as root cannot write around.
class CFileSizeLimit {
 public:
  explicit CFileSizeLimit(unsigned long bytes);
  ~CFileSizeLimit();
  CFileSizeLimit(const CFileSizeLimit&) = delete;
  CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

 private:
  unsigned long m_previousSoft;
  void (*m_previousHandler)(int);
};
