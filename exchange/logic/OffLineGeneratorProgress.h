#pragma once
// What the off-line run tells whoever watches it (its dialog, or the terminal when there is no
// display), and how it learns that it should stop.

#include <string>

class IOffLineProgress {
 public:
  virtual ~IOffLineProgress() = default;
  virtual void SetParameters(int count, int type, int size, int level, int style, int format,
                             const std::string& outputPath) = 0;
  // Boards written so far.
  virtual void SetProgress(int done) = 0;
  // The run has ended with this many boards written.
  virtual void Finish(int /*written*/) {}
  // True once the user asked the run to stop.
  virtual bool IsAborted() const = 0;
};
