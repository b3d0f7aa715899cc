/*
 * Chooses who answers the engine: the calling thread's own host first, then the program's, then a
 * fallback that needs no user. Both setters return the pointer they replace, so a caller can
 * restore it afterwards.
 */
#include "engine/Host.h"

#include <chrono>
#include <iostream>

namespace {

class CDefaultHost final : public IEngineHost {
 public:
  int MessageBox(const std::string& text, int type) override {
    std::cerr << text << '\n';
    // The low four bits hold the buttons and the icon lies above them: MB_YESNO | MB_ICONWARNING
    // is 0x34, which gives 4 and so IDNO.
    const int kind = type & 0xF;
    if (kind == MB_YESNO || kind == MB_YESNOCANCEL) return IDNO;
    return IDOK;
  }
  bool PumpMessages() override { return true; }
  void DebugOutput(const std::string&) override {}
  void ShowMultiSolutions(CBoardSolver&, CBoard&, const std::string&) override {}
  std::unique_ptr<IGenerationProgress> CreateGenerationProgress(IHostWindow*) override { return nullptr; }
};

CDefaultHost g_defaultHost;
IEngineHost* g_host = nullptr;
// The host of a worker thread of a long run, which must never pump the program's messages.
thread_local IEngineHost* t_threadHost = nullptr;

}  // namespace

IEngineHost& EngineHost() {
  if (t_threadHost) return *t_threadHost;
  return g_host ? *g_host : g_defaultHost;
}

IEngineHost* SetThreadEngineHost(IEngineHost* host) {
  IEngineHost* previous = t_threadHost;
  t_threadHost = host;
  return previous;
}

IEngineHost* SetEngineHost(IEngineHost* host) {
  IEngineHost* previous = g_host;
  g_host = host;
  return previous;
}

bool PumpMessagesThrottled() {
  using Clock = std::chrono::steady_clock;
  static thread_local Clock::time_point last{};
  const Clock::time_point now = Clock::now();
  // A skipped pump also reports true, so a caller learns that the program is ending only from a
  // call that really pumps.
  if (now - last < std::chrono::milliseconds(5)) return true;
  last = now;
  return EngineHost().PumpMessages();
}
