/*
 * Prints a run's parameters and then its count to a stream that it never closes. Whether the
 * stream is a terminal is tested once, in the constructor, and decides how each count is written.
 */
#include "app/TerminalOffLineProgress.h"

#include <unistd.h>

#include "engine/Language.h"
#include "exchange/OffLineGenDlg.h"

CTerminalOffLineProgress::CTerminalOffLineProgress(std::FILE* stream)
    : m_pStream(stream), m_bTerminal(::isatty(::fileno(stream)) != 0) {}

void CTerminalOffLineProgress::SetParameters(int count, int type, int size, int level, int style, int format,
                                             const std::string& outputPath) {
  m_nCount = count;
  // No count equals -1, so a first SetProgress(0) is printed too, also when the object is used for
  // another run.
  m_nShown = -1;
  std::fprintf(m_pStream, "Off-Line Board Generation: %d %s %dx%d, %s, %s, %s -> %s\n", count,
               type == 1 ? "Wordoku" : "Sudoku", size, size,
               LoadText(kStrLevelNameBase + static_cast<unsigned>(level)).c_str(),
               LoadText(kStrStyleNameBase + static_cast<unsigned>(style)).c_str(),
               COffLineGenDlg::FormatName(format).toStdString().c_str(), outputPath.c_str());
  std::fflush(m_pStream);
}

void CTerminalOffLineProgress::SetProgress(int done) {
  if (done == m_nShown) return;
  m_nShown = done;
  std::fprintf(m_pStream, m_bTerminal ? "\rGeneration Progress: %d of %d" : "Generation Progress: %d of %d\n", done,
               m_nCount);
  std::fflush(m_pStream);
}

void CTerminalOffLineProgress::Finish(int written) {
  // Prints nothing if this count is already shown; on a terminal the newline then ends the
  // rewritten line.
  SetProgress(written);
  if (m_bTerminal) std::fputc('\n', m_pStream);
  std::fflush(m_pStream);
}
