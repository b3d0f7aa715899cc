#pragma once
// While one of these lives, Ctrl+C (SIGINT), SIGTERM and SIGHUP do not end the process at once:
// they are noted, and the long operation that asked for the guard stops at its next safe point, so
// that the file it writes is closed whole. The previous handlers come back when the guard goes.

class CInterruptGuard {
 public:
  CInterruptGuard();
  ~CInterruptGuard();
  CInterruptGuard(const CInterruptGuard&) = delete;
  CInterruptGuard& operator=(const CInterruptGuard&) = delete;

  // True once an interrupt arrived while a guard was in place.
  static bool Requested();
  // The signal that arrived (SIGINT, SIGTERM or SIGHUP), 0 for none.
  static int Signal();
  // Forgets an interrupt (the next guarded operation starts afresh).
  static void Clear();
};
