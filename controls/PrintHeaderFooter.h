#pragma once
// The header and footer of a printed board (date, time, name, Wordoku letters, level, each with
// its own attribute string) and, on a page of several boards, each board's page title. Every text
// is placed against the board's rectangle and sized from the cell, so it scales with the board.
// Reading the attribute strings, the texts and the bands are plain code; only the drawing uses Qt.

#include <QFont>
#include <QRect>
#include <string>
#include <vector>

#include "app/logic/BoardLayout.h"
#include "engine/Board.h"

class QPainter;
class QPaintDevice;

// The objects of a header or footer, by the numbers their texts are asked for with.
enum PrintObject : int {
  kPrintDate = 0,
  kPrintDateTime = 1,
  kPrintTime = 2,
  kPrintLevel = 3,
  kPrintName = 4,
  kPrintWordoku = 6,
};

// Where an object is drawn: in the band above the board or in the one below it.
enum PrintBand : int {
  kBandAbove = 0,
  kBandBelow = 8,
};

enum PrintAlignment : int {
  kAlignLeft = 0,
  kAlignCentre = 1,
  kAlignRight = 2,  // any other value reads as right
};

// Integers 2 to 8 of an attribute string.
struct PrintTextAttr {
  int nShow = 0;
  COLORREF crColour = 0;
  int nFont = 0;
  int nSize = 0;
  int nAlignment = 0;
  int bBold = 0;
  int bItalic = 0;
};

// One text of a header or footer where it is drawn: its line (the board's width, one or two lines
// high) and the rectangle its letters take inside that line.
struct PlacedPrintText {
  std::string strText;
  QFont font;
  COLORREF crColour = 0;
  int nAlignment = kAlignLeft;
  QRect line;
  QRect text;
};

class CPrintHeaderFooter {
 public:
  explicit CPrintHeaderFooter(const CBoard& board) : m_board(board) {}

  // True when eight integers were read, or fewer with a first one of 10 (the marker the option
  // page writes); integers that were not read come out as 0, and each value is held to its range.
  // A refused string leaves out as it was.
  static bool ParseAttributes(const std::string& attr, PrintTextAttr& out);
  // The face of a font index; indexes below 0 count as 0, above 3 as 3.
  static const char* FontFace(int nFont);
  static int FontHeight(int nSize, int nCellSize) { return (nSize + 1) * nCellSize / 10; }
  // The rectangle of one object's line of height h: the board's width, above or below it; the
  // name takes two lines.
  static CRect BandRect(const CBoard& board, int nBand, int h, bool bTwoLines);
  // The level's name; a level outside 0 to 6 reads as "Unspecified".
  static std::string LevelName(int nLevel);
  // Whether the Wordoku object may be printed at all: a Wordoku board, or one shown with letters.
  static bool WordokuShown(const CBoard& board) { return board.m_bWordoku != 0 || board.m_nViewMode == 1; }

  std::string GetPrintText(int nObject) const;
  // The text of the product line at the top of the header.
  static std::string ProductLine();
  // The product line at the bottom of a page title.
  static std::string PageTitleProductLine();

  // The room the header and footer (or, on a multi-board page, the page title) take above and
  // below the board at a cell size, measured with the fonts of the device they print on.
  PrintBands Bands(const QPaintDevice* device, int nCellSize) const;

  // The texts of the header (nBand kBandAbove, the product line first) or of the footer at a cell
  // size, in print order. Each keeps its own line unless its letters would run into a text placed
  // before it; then it moves out, away from the board, onto the next free line.
  std::vector<PlacedPrintText> Place(const QPaintDevice* device, int nCellSize, int nBand) const;

  void PrintHeader(QPainter& dc) const;
  void PrintFooter(QPainter& dc) const;
  void PrintPageTitle(QPainter& dc) const;
  void DrawPrintText(QPainter& dc, const PlacedPrintText& text, int nBand) const;

 private:
  // The texts of a band where Place puts them.
  void PrintBand(QPainter& dc, int nBand) const;

  const CBoard& m_board;
};
