/*
 * Paints boards into images and reads single pixels back to learn which setting coloured each
 * part. A fixture gives the board flat, distinct colours and empty cells; each case then changes a
 * few cells or flags, lays the board out, paints it and looks at pixels found through the cell
 * rectangles of that layout. The layout has to come before the paint, because it fills the
 * geometry that the painter and the pixel helpers both read. A recording subclass shows which
 * overridable steps ran, which separates screen, print and multi-board output.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <vector>

#include "app/logic/BoardLayout.h"
#include "controls/BoardPainter.h"
#include "controls/GradientFill.h"

namespace {

// A COLORREF keeps red in the lowest byte and blue in the third, the reverse of the usual RRGGBB
// order. The constant 0xFF0000 used below is therefore pure blue, and 0x4A4AFF is a light red.
COLORREF RefAt(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return COLORREF(c.red()) | COLORREF(c.green()) << 8 | COLORREF(c.blue()) << 16;
}

// Records which hooks a paint called.
class CRecordingPainter : public CBoardPainter {
 public:
  using CBoardPainter::CBoardPainter;
  // The names are kept in call order, so a comparison checks the sequence as well as the set of
  // steps. The overrides do not call the base, so these steps leave nothing in the picture.
  std::vector<std::string> calls;

 protected:
  void PaintPrintHeader(QPainter&) override { calls.push_back("header"); }
  void PaintPrintFooter(QPainter&) override { calls.push_back("footer"); }
  void PaintMultiBoardTitle(QPainter&) override { calls.push_back("title"); }
  void PaintHint(QPainter&) override { calls.push_back("hint"); }
  // Counted apart from the named calls, since it can run hundreds of times in a single paint.
  void PaintCrossedOutCandidate(QPainter&, int, int, int, QPoint) override { ++crossedOut; }

 public:
  int crossedOut = 0;
};

// Flat, distinct colours so that every pixel tells which setting painted it.
void UseFlatColours(CBoard& b) {
  // Start and end colours are equal and fading is off, so any pixel of a fill has exactly the set
  // value and can be compared without a tolerance.
  BoardScreenSettings& s = b.m_screen;
  s.crBackgroundColour = 0x101010;
  s.crBlockStartColour = s.crBlockEndColour = 0xB4D2FF;
  s.crAltBlockStartColour = s.crAltBlockEndColour = 0xFFB4B4;
  s.nBlockFading = s.nAltBlockFading = kFadeNone;
  s.crMistakesStartColour = s.crMistakesEndColour = 0x4A4AFF;
  s.nMistakesFading = kFadeNone;
  s.crCluesColour = 0x008000;
  s.crGivensColour = 0xFF0000;
  s.crMarkColour = s.crMarkAltColour = 0x606060;
  s.crHighLightColour = 0xC0FFFF;
  s.bAlternateColour = 1;
  // No colour here is also in the screen set above, so a pixel taken from the wrong set cannot
  // pass by chance.
  BoardPrintSettings& p = b.m_print;
  p.crBackgroundColour = 0xFFFFFF;
  p.crBlockStartColour = p.crBlockEndColour = 0xE0E0E0;
  p.crAltBlockStartColour = p.crAltBlockEndColour = 0xD0D0D0;
  p.nBlockFading = p.nAltBlockFading = kFadeNone;
  p.crCluesColour = 0x000080;
  p.crGivensColour = 0x800080;
  p.crMistakesStartColour = p.crMistakesEndColour = 0x00A0A0;
  p.nMistakesFading = kFadeNone;
  p.bAlternateColour = 1;
}

// An empty board of size n, set up for solving.
void SetUpEmpty(CBoard& b, int n) {
  b.m_nSize = n;
  // Only sizes 9 and 16 are served: 16 gives boxes of 4, and anything else gets boxes of 3.
  b.m_nBoxSize = n == 16 ? 4 : 3;
  b.m_nEntryMode = 0;
  // A cursor at -1 lies on no cell, so no selection frame covers the pixels that are sampled.
  b.m_cursor.nX = b.m_cursor.nY = -1;
  // A value of -1 is what makes a cell empty; 0 would be drawn as a digit. The last two fields are
  // the candidate bits and their count.
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) b.m_grid[x][y] = CBoardCell{-1, kStateOpenSetup, 0, 0};
}

struct Render {
  QImage image;
  bool painted;
};

// Lays out, then paints the background, then the board. The layout writes the cell rectangles into
// the board itself, so later calls to CellOf and FillOf are valid only for the most recent side
// length. The background is a separate call because Paint is used without it in other cases.
Render Paint(CBoardPainter& painter, CBoard& b, int side) {
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::black);
  CBoardLayout::Layout(b, side, side, CBoardLayout::kSingleBoard);
  QPainter dc(&image);
  painter.PaintBackground(dc, image.rect());
  const bool painted = painter.Paint(dc);
  return {image, painted};
}

QRect CellOf(const CBoard& b, int col, int row) {
  // The rectangles are indexed by row first, while m_grid takes the column first; m_grid[4][0] and
  // cellRect[0][4] are the same cell. CRect's right and bottom lie one past the cell, so plain
  // subtraction gives its width and height.
  const CRect& r = b.m_geometry.cellRect[row][col];
  return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The inner shaded corner of a cell, where no text reaches.
COLORREF FillOf(const QImage& image, const CBoard& b, int col, int row) {
  const QRect r = CellOf(b, col, row);
  return RefAt(image, r.left() + 3, r.top() + 3);
}

int CountColour(const QImage& image, const QRect& r, COLORREF colour) {
  int count = 0;
  // QRect's right() and bottom() are the last pixels inside, hence the <= in both loops.
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) count += RefAt(image, x, y) == colour;
  return count;
}

class BoardPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseFlatColours(board);
    SetUpEmpty(board, 9);
  }
  CBoard board;
};

TEST_F(BoardPainterTest, ValuesTakeTheClueAndGivenColours) {
  board.m_grid[0][0] = CBoardCell{5, kStateClue, 0, 0};
  board.m_grid[4][4] = CBoardCell{7, kStatePlaced, 0, 0};
  CBoardPainter painter(board);
  const Render r = Paint(painter, board, 500);
  ASSERT_TRUE(r.painted);
  EXPECT_EQ(RefAt(r.image, 1, 1), 0x101010u);  // the background outside the board
  // Only exact matches count, and smoothed glyph edges are blends with the fill. The limits are
  // therefore low numbers that show a value is there, not the area of the digit.
  EXPECT_GT(CountColour(r.image, CellOf(board, 0, 0), 0x008000), 20);
  EXPECT_EQ(CountColour(r.image, CellOf(board, 0, 0), 0xFF0000), 0);
  EXPECT_GT(CountColour(r.image, CellOf(board, 4, 4), 0xFF0000), 20);
  EXPECT_EQ(CountColour(r.image, CellOf(board, 4, 4), 0x008000), 0);
  EXPECT_EQ(CountColour(r.image, CellOf(board, 2, 7), 0xFF0000), 0);  // an empty cell shows nothing
  EXPECT_EQ(board.m_geometry.nBoardExtent, 489);
}

TEST_F(BoardPainterTest, AlternateBoxesFormACheckerboard) {
  CBoardPainter painter(board);
  for (int alternate : {1, 0}) {
    board.m_screen.bAlternateColour = alternate;
    const Render r = Paint(painter, board, 360);
    for (int box = 0; box < 9; ++box) {
      // Picks the middle cell of the box: box 5 gives column (5 % 3) * 3 + 1 = 7 and row (5 / 3) *
      // 3 + 1 = 4.
      const int col = (box % 3) * 3 + 1, row = (box / 3) * 3 + 1;
      // With three boxes to a row, odd box numbers alone make a checkerboard. That does not carry
      // over to four boxes to a row.
      const bool alt = alternate && box % 2 == 1;
      EXPECT_EQ(FillOf(r.image, board, col, row), alt ? 0xFFB4B4u : 0xB4D2FFu) << "box " << box << " " << alternate;
    }
  }
}

TEST_F(BoardPainterTest, SixteenBySixteenShowsLettersInAlternatingBoxes) {
  SetUpEmpty(board, 16);
  board.m_grid[15][15] = CBoardCell{16, kStateClue, 0, 0};
  board.m_grid[4][0] = CBoardCell{10, kStatePlaced, 0, 0};
  CBoardPainter painter(board);
  const Render r = Paint(painter, board, 800);
  // With four boxes to a row, the parity of box row plus box column decides. Box 4 is at row 1,
  // column 0, sum 1, so it takes the alternate colour although its number is even; box 5 is at row
  // 1, column 1, sum 2, so it does not.
  EXPECT_EQ(FillOf(r.image, board, 0, 0), 0xB4D2FFu);
  EXPECT_EQ(FillOf(r.image, board, 4, 1), 0xFFB4B4u);  // box 1
  EXPECT_EQ(FillOf(r.image, board, 1, 4), 0xFFB4B4u);  // box 4
  EXPECT_EQ(FillOf(r.image, board, 5, 5), 0xB4D2FFu);  // box 5
  EXPECT_GT(CountColour(r.image, CellOf(board, 15, 15), 0x008000), 10);
  EXPECT_GT(CountColour(r.image, CellOf(board, 4, 0), 0xFF0000), 10);
}

TEST_F(BoardPainterTest, MistakesShowOnlyWhileTheSettingOrTheToggleIsOn) {
  // The cell is a mistake in all three cases; only the permission to show it changes. Either flag
  // alone is enough, and with both off the cell falls back to the fill of its box.
  board.m_grid[3][2] = CBoardCell{4, kStateMistake, 0, 0};
  CBoardPainter painter(board);
  struct Case {
    int setting, toggle;
    COLORREF fill;
  };
  // Cell (3, 2) lies in box 1, an alternate box.
  for (const Case& c : {Case{1, 0, 0x4A4AFF}, Case{0, 1, 0x4A4AFF}, Case{0, 0, 0xFFB4B4}}) {
    board.m_screen.bShowMistakes = c.setting;
    board.m_bShowMistakesToggle = c.toggle;
    const Render r = Paint(painter, board, 400);
    EXPECT_EQ(FillOf(r.image, board, 3, 2), c.fill) << c.setting << c.toggle;
    EXPECT_GT(CountColour(r.image, CellOf(board, 3, 2), 0xFF0000), 10);  // the value is still shown
  }
}

TEST_F(BoardPainterTest, ThePrintVariantUsesThePrintColoursAndTheHeaderHooks) {
  board.m_grid[0][0] = CBoardCell{5, kStateClue, 0, 0};
  board.m_grid[1][0] = CBoardCell{6, kStateMistake, 0, 0};
  // This flag alone selects the print variant, even though the target is an ordinary image and not
  // a printer.
  board.m_printContext.bPrintRendering = 1;
  // On screen a cursor on this clue cell would draw a frame in the clue colour 0x008000. Finding
  // none of that colour in the cell below thus rules out the selection frame as well as the screen
  // text colour.
  board.m_cursor.nX = board.m_cursor.nY = 0;
  CRecordingPainter painter(board);
  const Render r = Paint(painter, board, 500);
  EXPECT_EQ(board.m_bPrinting, 1);
  EXPECT_EQ(RefAt(r.image, 1, 1), 0xFFFFFFu);
  EXPECT_EQ(FillOf(r.image, board, 4, 4), 0xE0E0E0u);
  EXPECT_EQ(FillOf(r.image, board, 4, 1), 0xD0D0D0u);
  // Cell (1, 0) is in box 0, so without the mistake fill it would show 0xE0E0E0.
  EXPECT_EQ(FillOf(r.image, board, 1, 0), 0x00A0A0u);
  EXPECT_GT(CountColour(r.image, CellOf(board, 0, 0), 0x000080), 20);
  EXPECT_EQ(CountColour(r.image, CellOf(board, 0, 0), 0x008000), 0);  // neither the screen clue colour
  EXPECT_GT(CountColour(r.image, CellOf(board, 1, 0), 0x800080), 10);
  EXPECT_EQ(painter.calls, (std::vector<std::string>{"header", "footer"}));  // and no selection or hint

  painter.calls.clear();
  // On a page with several boards the title takes the place of both header and footer.
  board.m_printContext.bMultiBoardPage = 1;
  Paint(painter, board, 500);
  EXPECT_EQ(painter.calls, (std::vector<std::string>{"title"}));

  painter.calls.clear();
  // Both flags go back to 0, so the same board and painter must return to screen output; Paint is
  // expected to clear m_bPrinting again.
  board.m_printContext.bPrintRendering = board.m_printContext.bMultiBoardPage = 0;
  board.m_bHint = 1;
  Paint(painter, board, 500);
  EXPECT_EQ(board.m_bPrinting, 0);
  EXPECT_EQ(painter.calls, (std::vector<std::string>{"hint"}));
}

TEST_F(BoardPainterTest, PencilMarksAndTheHighlightedDigit) {
  // Bit d - 1 stands for digit d: 0x1FF holds all nine, 0x010 is bit 4 and so digit 5, and 0x001
  // is digit 1. The number after it is how many bits are set.
  board.m_grid[0][0] = CBoardCell{-1, kStatePlaced, 0x1FF, 9};
  board.m_grid[4][4] = CBoardCell{-1, kStatePlaced, 0x010, 1};  // only 5
  board.m_grid[8][8] = CBoardCell{-1, kStatePlaced, 0x001, 1};  // only 1
  CRecordingPainter painter(board);
  struct Case {
    int showHelper, entryMode, setMode, highlight;
    bool marks, highlighted;
  };
  // The highlight needs the marks to be shown: with the helper off, or in set-up mode without its
  // own setting, digit 5 is not highlighted although it is selected. A highlight digit of 0 means
  // none.
  const Case cases[] = {
      {1, 0, 0, 5, true, true},   {1, 0, 0, 0, true, false},
      {0, 0, 0, 5, false, false}, {1, 1, 0, 5, false, false},  // set-up mode hides the marks
      {1, 1, 1, 5, true, true},
  };
  for (const Case& c : cases) {
    board.m_screen.bShowHelper = c.showHelper;
    board.m_nEntryMode = c.entryMode;
    board.m_screen.bShowPencilMarksSetMode = c.setMode;
    board.m_nHighlightDigit = c.highlight;
    const Render r = Paint(painter, board, 500);
    const auto where = testing::Message() << c.showHelper << c.entryMode << c.setMode << c.highlight;
    EXPECT_EQ(CountColour(r.image, CellOf(board, 0, 0), 0x606060) > 20, c.marks) << where;
    EXPECT_EQ(FillOf(r.image, board, 4, 4), c.highlighted ? 0xC0FFFFu : 0xB4D2FFu) << where;
    // This cell has only candidate 1, so highlighting 5 must leave it alone in every case.
    EXPECT_EQ(FillOf(r.image, board, 8, 8), 0xB4D2FFu) << where;
  }
  EXPECT_EQ(painter.crossedOut, 0);
  // The settings of the last case still stand, so marks are shown here. Of 81 * 9 = 729 digit
  // places, 11 are candidates, which leaves 718 calls; an empty cell without candidates adds nine.
  board.m_bHint = 1;
  Paint(painter, board, 500);
  EXPECT_EQ(painter.crossedOut, 81 * 9 - (9 + 1 + 1));  // every digit that is not a candidate
}

TEST_F(BoardPainterTest, SelectionFramesTakeTheColourOfTheirMode) {
  board.m_grid[2][2] = CBoardCell{3, kStateClue, 0, 0};
  // The selection is a pair of parallel arrays, and only the first m_nSelCount entries are in use.
  // The entries stay filled while the count is 0, so the earlier cases also show that they are
  // then ignored.
  board.m_nSelX[0] = 6;
  board.m_nSelY[0] = 6;
  board.m_nSelX[1] = 7;
  board.m_nSelY[1] = 6;
  CBoardPainter painter(board);
  struct Case {
    int entryMode, cursor, selCount;
    int col, row;
    COLORREF frame;
  };
  // In order: set-up mode uses the clue colour even on an empty cell; while solving, a clue cell
  // keeps the clue colour; an empty cell takes the given colour; and so do selected cells, here
  // the second one at (7, 6).
  for (const Case& c : {Case{1, 5, 0, 5, 5, 0x008000}, Case{0, 2, 0, 2, 2, 0x008000}, Case{0, 5, 0, 5, 5, 0xFF0000},
                        Case{0, 5, 2, 7, 6, 0xFF0000}}) {
    board.m_nEntryMode = c.entryMode;
    board.m_cursor.nX = board.m_cursor.nY = c.cursor;
    board.m_nSelCount = c.selCount;
    const Render r = Paint(painter, board, 500);
    const QRect cell = CellOf(board, c.col, c.row);
    // The frame is sampled at two places, just under the top edge and near the left edge. Both
    // points are at the middle of a side, away from the corners.
    EXPECT_EQ(RefAt(r.image, cell.center().x(), cell.top() + 1), c.frame) << c.entryMode << c.cursor << c.selCount;
    EXPECT_EQ(RefAt(r.image, cell.left() + 4, cell.center().y()), c.frame);
  }
  // With a selection the cursor cell alone gets no frame.
  const QRect cursor = CellOf(board, 5, 5);
  board.m_nSelCount = 2;
  const Render r = Paint(painter, board, 500);
  // White is what this pixel shows on a cell without a frame; it is not the fill of the box, which
  // is 0xB4D2FF.
  EXPECT_EQ(RefAt(r.image, cursor.center().x(), cursor.top() + 1), 0xFFFFFFu);
}

TEST_F(BoardPainterTest, ABoardNeverSetUpShowsZeroEverywhere) {
  CBoard fresh;  // values 0, state 2
  UseFlatColours(fresh);
  // Highlighting a digit must not bring pencil marks into cells that hold a value, and 0 counts as
  // one; only -1 is empty.
  fresh.m_nHighlightDigit = 1;
  CBoardPainter painter(fresh);
  const Render r = Paint(painter, fresh, 500);
  for (auto [col, row] : {std::pair{0, 0}, {4, 7}, {8, 8}}) {
    EXPECT_GT(CountColour(r.image, CellOf(fresh, col, row), 0xFF0000), 10);
    EXPECT_EQ(CountColour(r.image, CellOf(fresh, col, row), 0x606060), 0);
  }
}

TEST_F(BoardPainterTest, APdfWriterCountsAsAPrinter) {
  QTemporaryDir dir;
  // Declared after the directory and before the painter, so destruction ends the painting first,
  // then closes the document, and removes the directory last.
  QPdfWriter pdf(dir.filePath("board.pdf"));
  CRecordingPainter painter(board);
  // Laid out in the writer's own device units. The print flag is left alone here, so the painter
  // has to recognise the device by itself.
  CBoardLayout::Layout(board, pdf.width(), pdf.height(), CBoardLayout::kSingleBoard);
  QPainter dc(&pdf);
  EXPECT_TRUE(painter.Paint(dc));
  EXPECT_EQ(board.m_bPrinting, 1);
  EXPECT_EQ(painter.calls, (std::vector<std::string>{"header", "footer"}));
}

// A cell's edges are one pixel on screen; on a 1200 dpi page one device pixel is a hairline that
// vanishes, so the printed edges keep the thickness of a screen pixel.
TEST_F(BoardPainterTest, PrintedCellEdgesKeepTheThicknessOfAScreenPixel) {
  struct Case {
    int dpi;
    int printing;
    int edge;
  };
  // A screen pixel is 1/96 inch, so the printed edge is dpi / 96 rounded down: 1200 / 96 = 12.5
  // gives 12 and 600 / 96 = 6.25 gives 6. Without printing the edge stays at 1 whatever the
  // resolution.
  for (const Case& c : {Case{96, 0, 1}, Case{1200, 0, 1}, Case{96, 1, 1}, Case{1200, 1, 12}, Case{600, 1, 6}}) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi, printing " << c.printing);
    board.m_printContext.bPrintRendering = c.printing;
    QImage image(1000, 1000, QImage::Format_RGB32);
    // Converts dots per inch to dots per metre, with 0.0254 m to the inch, rounded to nearest: 96
    // / 0.0254 = 3779.5 becomes 3780. The painter learns the resolution from the image, so it is
    // set before painting starts.
    const int dotsPerMeter = int(c.dpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::black);
    CBoardLayout::Layout(board, image.width(), image.height(), CBoardLayout::kSingleBoard);
    CRecordingPainter painter(board);
    QPainter dc(&image);
    ASSERT_TRUE(painter.Paint(dc));
    dc.end();
    const QRect cell = CellOf(board, 4, 4);
    const int y = cell.center().y();
    // A strip one pixel high across the middle of an empty cell meets no text, so the count of
    // grey pixels is the edge thickness itself.
    EXPECT_EQ(CountColour(image, QRect(cell.left(), y, cell.width(), 1), 0x808080), c.edge);
    // The fill starts inside both edges.
    EXPECT_EQ(RefAt(image, cell.left() + 2 * c.edge, y), c.printing ? 0xE0E0E0u : 0xB4D2FFu);
  }
}

TEST_F(BoardPainterTest, NothingIsPaintedWithoutACellSize) {
  CBoardPainter painter(board);
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::black);
  // The size is set directly and no layout runs after it. Paint must then return false and leave
  // the image as it was, still black.
  board.m_geometry.nCellSize = 0;
  QPainter dc(&image);
  EXPECT_FALSE(painter.Paint(dc));
  EXPECT_EQ(RefAt(image, 10, 10), 0u);
}

}  // namespace
