#include "app/logic/InterruptGuard.h"

#include <csignal>

namespace {

// A signal handler may only set a flag of this type; it is the one state the guard shares with it.
volatile std::sig_atomic_t g_interrupted = 0;

using Handler = void (*)(int);
Handler g_previousInt = SIG_DFL;
Handler g_previousTerm = SIG_DFL;
Handler g_previousHangUp = SIG_DFL;

extern "C" void OnInterrupt(int signal) { g_interrupted = signal; }

}  // namespace

CInterruptGuard::CInterruptGuard() {
  g_interrupted = 0;
  g_previousInt = std::signal(SIGINT, OnInterrupt);
  g_previousTerm = std::signal(SIGTERM, OnInterrupt);
  // A closed terminal sends SIGHUP: the run must still end with its boards in place, not with a
  // stray temporary file beside an output that never came.
  g_previousHangUp = std::signal(SIGHUP, OnInterrupt);
}

CInterruptGuard::~CInterruptGuard() {
  std::signal(SIGINT, g_previousInt == SIG_ERR ? SIG_DFL : g_previousInt);
  std::signal(SIGTERM, g_previousTerm == SIG_ERR ? SIG_DFL : g_previousTerm);
  std::signal(SIGHUP, g_previousHangUp == SIG_ERR ? SIG_DFL : g_previousHangUp);
}

bool CInterruptGuard::Requested() { return g_interrupted != 0; }
int CInterruptGuard::Signal() { return static_cast<int>(g_interrupted); }
void CInterruptGuard::Clear() { g_interrupted = 0; }
