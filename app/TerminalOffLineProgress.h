#pragma once
// The off-line run's progress without a display: its parameters and a running count on standard
// error (one line that rewrites itself on a terminal, a line per board otherwise).

#include <cstdio>
#include <string>

#include "exchange/logic/OffLineGeneratorProgress.h"

class CTerminalOffLineProgress : public IOffLineProgress {
 public:
  explicit CTerminalOffLineProgress(std::FILE* stream = stderr);

  void SetParameters(int count, int type, int size, int level, int style, int format,
                     const std::string& outputPath) override;
  void SetProgress(int done) override;
  void Finish(int written) override;
  // Stops come from the interrupt guard, not from here.
  bool IsAborted() const override { return false; }

 private:
  std::FILE* m_pStream;
  bool m_bTerminal;
  int m_nCount = 0;
  int m_nShown = -1;
};
