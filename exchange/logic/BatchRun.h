#pragma once
// Batch solving of imported boards and its statistics file "BatchProcData.txt": each board is
// solved with a copy of the window's technique hierarchy on a private board and solver, timed and
// rated; the file holds one block per board with its given and solved grids side by side, the
// global figures and how often each technique was used over the whole run. No window is needed:
// the dialog passes a progress callback that moves its bar and lets the window repaint.

#include <functional>
#include <string>
#include <vector>

#include "engine/SolveStats.h"
#include "engine/TechHierarchy.h"

class CBoard;
struct CImportedBoard;

class CBatchRun {
 public:
  static constexpr const char* kFileName = "BatchProcData.txt";
  // The left-hand grid and its caption are padded with blanks to this width.
  static constexpr int kColumnWidth = 24;
  // The smallest solving time starts here, so it stays there when every board took longer.
  static constexpr unsigned kMinTimeStart = 10000;

  // Milliseconds from an arbitrary start; tests give a clock of their own.
  using TickSource = std::function<unsigned()>;
  // Called on the calling thread with k (1..n) once board k is written.
  using Progress = std::function<void(int k)>;
  // Called on the calling thread every few milliseconds while the boards are solved.
  using Idle = std::function<void()>;

  explicit CBatchRun(const CTechHierarchy& hierarchy);

  void SetTickSource(TickSource ticks) { m_ticks = std::move(ticks); }
  void SetIdle(Idle idle) { m_idle = std::move(idle); }
  // The boards are solved on this many threads, each with a board and solver of its own (0: as
  // many as WorkerThreadCount gives). The report is the same whatever the count, times aside.
  void SetThreads(int threads) { m_nThreads = threads; }
  // Solves the boards in order and writes the report to path. The file is written under a
  // temporary name and takes its place only when the whole report is in it, so a failure leaves
  // the file of the previous run as it was; error then names the file.
  bool Run(const std::vector<const CImportedBoard*>& boards, const std::string& path, const Progress& progress,
           std::string* error);

  int Solved() const { return m_nSolved; }
  const CSolveStats& Totals() const { return m_totals; }

  // ---- Pieces of the report, each a list of lines without their line ends ----
  // text followed by blanks up to width (nothing added when it is longer).
  static std::string PadTo(const std::string& text, int width);
  // One line per row: the givens, padding, the row as the solve left it.
  static std::vector<std::string> GridLines(const CBoard& board);
  static std::vector<std::string> GlobalLines(int solved, int boards, unsigned totalMs, unsigned sumMs, unsigned minMs,
                                              unsigned maxMs);
  static std::vector<std::string> TechniqueLines(const CSolveStats& totals);

 private:
  CTechHierarchy m_hierarchy;
  TickSource m_ticks;
  Idle m_idle;
  int m_nThreads = 0;
  int m_nSolved = 0;
  CSolveStats m_totals;
};
