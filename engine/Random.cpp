#include "engine/Random.h"

#include <chrono>
#include <mutex>

namespace {

// The process-wide sequence; the user-interface thread draws from it, and a worker of a long run
// that draws outside its stream must not tear it.
std::mutex g_mutex;
std::uint32_t g_state = 1;
bool g_injected = false;
std::uint32_t g_entropyCounter = 0;

// The stream of the job that this thread works on, while a CStream lives.
struct ThreadStream {
  bool active = false;
  std::uint32_t state = 0;
  std::uint32_t entropyCounter = 0;
};
thread_local ThreadStream t_stream;

std::uint32_t NextState(std::uint32_t state) { return state * 214013u + 2531011u; }
int Output(std::uint32_t state) { return static_cast<int>((state >> 16) & 0x7FFFu); }

// Spreads the bits of a seed (a 32-bit finaliser), so that neighbouring job numbers start far apart.
std::uint32_t Mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}

}  // namespace

namespace Random {

int Rand() {
  if (t_stream.active) {
    t_stream.state = NextState(t_stream.state);
    return Output(t_stream.state);
  }
  std::lock_guard lock(g_mutex);
  g_state = NextState(g_state);
  return Output(g_state);
}

void Srand(std::uint32_t seed) {
  if (t_stream.active) return;
  std::lock_guard lock(g_mutex);
  if (!g_injected) g_state = seed;
}

void SeedFromClock(std::uint32_t multiplier) {
  if (t_stream.active) return;
  std::lock_guard lock(g_mutex);
  if (g_injected) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000;
  g_state = static_cast<std::uint32_t>(ms) * multiplier;
}

std::uint32_t ClockEntropy() {
  if (t_stream.active) {
    ++t_stream.entropyCounter;
    return static_cast<std::uint32_t>(Rand()) * 65599u + t_stream.entropyCounter;
  }
  std::unique_lock lock(g_mutex);
  ++g_entropyCounter;
  if (g_injected) {
    g_state = NextState(g_state);
    return static_cast<std::uint32_t>(Output(g_state)) * 65599u + g_entropyCounter;
  }
  const std::uint32_t counter = g_entropyCounter;
  lock.unlock();
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
  const auto ns = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  return static_cast<std::uint32_t>(ns ^ (ns >> 32)) + counter * 2654435761u;
}

void InjectSeed(std::uint32_t seed) {
  std::lock_guard lock(g_mutex);
  g_injected = true;
  g_state = seed;
  g_entropyCounter = 0;
}

void ClearInjectedSeed() {
  std::lock_guard lock(g_mutex);
  g_injected = false;
}

bool IsSeedInjected() {
  std::lock_guard lock(g_mutex);
  return g_injected;
}

std::uint32_t RunSeed() { return ClockEntropy(); }

std::uint32_t JobSeed(std::uint32_t runSeed, std::uint64_t job) {
  return Mix(runSeed ^ Mix(static_cast<std::uint32_t>(job) ^ static_cast<std::uint32_t>(job >> 32) * 0x9E3779B9u));
}

CStream::CStream(std::uint32_t seed) : m_bOuter(t_stream.active), m_nOuterState(t_stream.state) {
  t_stream.active = true;
  t_stream.state = seed;
  t_stream.entropyCounter = 0;
}

CStream::~CStream() {
  t_stream.active = m_bOuter;
  t_stream.state = m_nOuterState;
}

}  // namespace Random
