/*
 * Keeps one process-wide generator state, which the seeding calls replace and Rand advances. An
 * injected seed locks out Srand and SeedFromClock until it is cleared.
 */
#include "engine/Random.h"

#include <chrono>

namespace {
std::uint32_t g_state = 1;
bool g_injected = false;
std::uint32_t g_entropyCounter = 0;
}  // namespace

namespace Random {

int Rand() {
  // Unsigned arithmetic wraps modulo 2^32, which the sequence relies on. From state 1 the new
  // state is 2745024, and its upper half gives 41.
  g_state = g_state * 214013u + 2531011u;
  return static_cast<int>((g_state >> 16) & 0x7FFFu);
}

void Srand(std::uint32_t seed) {
  if (!g_injected) g_state = seed;
}

void SeedFromClock(std::uint32_t multiplier) {
  if (g_injected) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000;
  g_state = static_cast<std::uint32_t>(ms) * multiplier;
}

std::uint32_t ClockEntropy() {
  ++g_entropyCounter;
  // This draw advances the shared sequence, so the number of ClockEntropy calls affects later Rand
  // results.
  if (g_injected) return static_cast<std::uint32_t>(Rand()) * 65599u + g_entropyCounter;
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
  const auto ns = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  return static_cast<std::uint32_t>(ns ^ (ns >> 32)) + g_entropyCounter * 2654435761u;
}

void InjectSeed(std::uint32_t seed) {
  g_injected = true;
  g_state = seed;
  g_entropyCounter = 0;
}

void ClearInjectedSeed() { g_injected = false; }
bool IsSeedInjected() { return g_injected; }

}  // namespace Random
