#pragma once
// The one source of the C library style random numbers that the engine draws (rand and srand).
// It reproduces the classic linear congruential generator so that a fixed seed gives the same
// boards everywhere. Tests fix the sequence with InjectSeed: every later reseed from the clock is
// then ignored, so a whole run repeats exactly.

#include <cstdint>

namespace Random {

constexpr int kRandMax = 0x7FFF;

// The next number, 0 to kRandMax.
int Rand();
// Starts the sequence at the given seed (ignored while a seed is injected).
void Srand(std::uint32_t seed);
// Seeds from the current time: the milliseconds (0 to 999) times the multiplier, as the board
// reset and the generator do it.
void SeedFromClock(std::uint32_t multiplier);
// A seed for the generators' own state: finer than the clock's seconds, so that two generators
// started in the same second draw different grids. Deterministic while a seed is injected.
std::uint32_t ClockEntropy();

// Fixes the sequence for tests (and the off-line run's optional seed); ClearInjectedSeed undoes it.
void InjectSeed(std::uint32_t seed);
void ClearInjectedSeed();
bool IsSeedInjected();

// The jobs of a long run draw each from a stream of their own, so that what job k gives does not
// depend on which thread runs it or on the jobs before it: with an injected seed a run gives the
// same boards on one thread as on many. RunSeed is drawn once per run (from the injected sequence,
// else from the clock), JobSeed gives job k its stream's seed.
std::uint32_t RunSeed();
std::uint32_t JobSeed(std::uint32_t runSeed, std::uint64_t job);

// While one lives, this thread's draws come from the stream it started (the seeding calls above
// leave the stream alone).
class CStream {
 public:
  explicit CStream(std::uint32_t seed);
  ~CStream();
  CStream(const CStream&) = delete;
  CStream& operator=(const CStream&) = delete;

 private:
  bool m_bOuter;
  std::uint32_t m_nOuterState;
};

}  // namespace Random
