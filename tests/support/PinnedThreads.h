#pragma once

#include <cstdlib>

// Holds a long run to the given number of worker threads for the life of the object, for tests
// whose run must last long enough to be watched or stopped.
class CPinnedThreads {
 public:
  explicit CPinnedThreads(const char* count) { setenv("TAVRUNE_THREADS", count, 1); }
  ~CPinnedThreads() { unsetenv("TAVRUNE_THREADS"); }
  CPinnedThreads(const CPinnedThreads&) = delete;
  CPinnedThreads& operator=(const CPinnedThreads&) = delete;
};
