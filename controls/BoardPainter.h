#pragma once
// Paints a laid-out board (CBoardLayout) on a QPainter: grid lines, shaded cells, values in the
// clue and given colours, pencil marks, highlights, mistakes and, on screen, the selection. While
// the device prints or the board's print-rendering flag is set it takes the Print* settings.
//
// The hint drawing and the print header and footer are painted by the classes that own them; they
// override the hooks below, which are called at their places in the paint order.

#include <QPoint>
#include <QRect>

#include "engine/Board.h"

class QPainter;

// The settings of one paint, screen or print twins already chosen.
struct BoardPaintSettings {
  bool bShowGrid;
  COLORREF crBoxColour, crGridColour, crBackgroundColour;
  bool bAlternateColour;
  COLORREF crBlockStart, crBlockEnd;
  int nBlockFading;
  COLORREF crAltBlockStart, crAltBlockEnd;
  int nAltBlockFading;
  COLORREF crClues, crGivens, crMark, crMarkAlt, crHighLight;
  bool bShowHelper, bShowMistakes;
  COLORREF crMistakesStart, crMistakesEnd;
  int nMistakesFading;

  static BoardPaintSettings For(const CBoard& board, bool bPrinting);
};

class CBoardPainter {
 public:
  explicit CBoardPainter(CBoard& board) : m_board(board) {}
  virtual ~CBoardPainter();
  CBoardPainter(const CBoardPainter&) = delete;
  CBoardPainter& operator=(const CBoardPainter&) = delete;

  void PaintBackground(QPainter& dc, const QRect& rect);
  // False, with nothing drawn, while the layout has no cell size.
  bool Paint(QPainter& dc);

  // Whether the painter's device is a printer (or a PDF writer standing in for one).
  static bool IsPrintingDevice(const QPainter& dc);

 protected:
  // Print header or, on a multi-board page, the page title; before the grid.
  virtual void PaintPrintHeader(QPainter& /*dc*/) {}
  virtual void PaintMultiBoardTitle(QPainter& /*dc*/) {}
  // After the pencil marks, unless on a multi-board page.
  virtual void PaintPrintFooter(QPainter& /*dc*/) {}
  // While a hint is shown: each digit that is not a candidate of an open cell, at the top left of
  // its pencil-mark place, so that removed candidates can be crossed out.
  virtual void PaintCrossedOutCandidate(QPainter& /*dc*/, int /*col*/, int /*row*/, int /*digit*/, QPoint /*at*/) {}
  // On screen while a hint is shown, last.
  virtual void PaintHint(QPainter& /*dc*/) {}

  CBoard& m_board;

 private:
  void PaintGrid(QPainter& dc, const BoardPaintSettings& s);
  int m_nEdge = 1;  // width of a cell's edges in device pixels, set for each paint
  void PaintCells(QPainter& dc, const BoardPaintSettings& s);
  void PaintValues(QPainter& dc, const BoardPaintSettings& s);
  void PaintPencilMarks(QPainter& dc, const BoardPaintSettings& s);
  void PaintSelection(QPainter& dc);
  bool PencilMarksShown(const BoardPaintSettings& s) const;
  QRect CellRect(int col, int row) const;
};
