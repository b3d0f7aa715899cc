#pragma once
// The board painter of the view, the options preview and printing: the board itself comes from
// CBoardPainter; this adds, while a hint is shown, the step that the solver found (the pattern's
// cells framed, the removed candidates drawn back crossed out, lines and circles for the singles
// and the chains), and, when printing, the header and footer or the page title.
//
// Which cells a step frames and which candidates it removed are worked out as plain data first,
// so that a test can check them without pixels.

#include <array>
#include <optional>
#include <vector>

#include "controls/BoardPainter.h"
#include "controls/PrintHeaderFooter.h"
#include "engine/SolveStep.h"

struct HintCell {
  int column;
  int row;
  bool operator==(const HintCell&) const = default;
};

// Candidate bits removed by a step, column first as the grids are.
using RemovalGrid = std::array<std::array<int, kMaxGrid>, kMaxGrid>;

class CHintPainter : public CBoardPainter {
 public:
  explicit CHintPainter(CBoard& board) : CBoardPainter(board), m_headerFooter(board) {}

  // The cells that get a hint frame; chain steps frame their chain cells.
  static std::vector<HintCell> FramedCells(const CSolveStep& step, int n);
  // The candidates that the step removed, by kind; lists are read only up to what they hold.
  static RemovalGrid Removals(const CSolveStep& step, int n);
  // The digit of a one-bit mask (its lowest bit), 0 for none.
  static int BitDigit(int bit);

 protected:
  void PaintPrintHeader(QPainter& dc) override { m_headerFooter.PrintHeader(dc); }
  void PaintMultiBoardTitle(QPainter& dc) override { m_headerFooter.PrintPageTitle(dc); }
  void PaintPrintFooter(QPainter& dc) override { m_headerFooter.PrintFooter(dc); }
  void PaintCrossedOutCandidate(QPainter& dc, int col, int row, int digit, QPoint at) override;
  void PaintHint(QPainter& dc) override;

 private:
  const CSolveStep* Step() const;
  QRect Cell(int col, int row) const;
  QPoint Centre(int col, int row) const;
  bool InBoard(int col, int row) const;

  void DrawFrame(QPainter& dc, int col, int row, COLORREF colour) const;
  void DrawColumnLine(QPainter& dc, int col) const;
  void DrawRowLine(QPainter& dc, int row) const;
  void DrawLink(QPainter& dc, HintCell from, HintCell to, Qt::PenStyle style) const;
  QRect CandidateCircle(int col, int row, int digit) const;
  void DrawCandidateCircle(QPainter& dc, int col, int row, int digit) const;
  void DrawCandidateLine(QPainter& dc, HintCell from, int fromDigit, HintCell to, int toDigit, int offset) const;

  void DrawSingleLines(QPainter& dc, const CSolveStep& step) const;
  void DrawColourGrid(QPainter& dc, const StepColours& colours) const;
  // The dotted links that show where a chain's ends see the removals.
  void DrawEliminationLinks(QPainter& dc, int eliminationCase, HintCell start, HintCell end, HintCell firstRemoval,
                            HintCell startBox, HintCell endBox) const;
  void DrawRemotePairs(QPainter& dc, const StepRemotePairs& chain) const;
  void DrawXYChain(QPainter& dc, const StepXYChain& chain) const;
  void DrawForcedChains(QPainter& dc, const StepForcedChains& forced) const;

  CPrintHeaderFooter m_headerFooter;
  // Worked out once for the pencil-mark pass of a paint; dropped when the paint's hint is drawn.
  std::optional<RemovalGrid> m_removals;
};
