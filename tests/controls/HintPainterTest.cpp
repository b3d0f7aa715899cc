// Hints drawn over the board: the frames of a step's cells, its removed candidates crossed out,
// the lines of the singles and the links and circles of the chains. Steps of the single, pair and
// X-Wing families come from the solver's own searches; chain and colour steps are written by hand
// so that their geometry is known.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/logic/BoardLayout.h"
#include "controls/GradientFill.h"
#include "controls/HintPainter.h"
#include "engine/Technique.h"
#include "tests/engine/CandidateGrid.h"

namespace {

constexpr COLORREF kHintCell = 0x00FFFF;
constexpr COLORREF kHintLine = 0x0000FF;
constexpr COLORREF kCrossOut = 0x00AA00;
constexpr COLORREF kChain1 = 0x4DB135;
constexpr COLORREF kChain2 = 0x8031B5;
constexpr int kSide = 640;

COLORREF RefAt(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return COLORREF(c.red()) | COLORREF(c.green()) << 8 | COLORREF(c.blue()) << 16;
}

int CountColour(const QImage& image, const QRect& r, COLORREF colour) {
  int count = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (image.rect().contains(x, y) && RefAt(image, x, y) == colour) ++count;
  return count;
}

// A board whose hint is shown with flat, distinct colours.
struct HintBoard {
  SolverFixture f;
  CSolveStep step;

  CBoard& board() { return *f.board; }

  void Prepare() {
    CBoard& b = *f.board;
    BoardScreenSettings& s = b.m_screen;
    s.nBlockFading = s.nAltBlockFading = kFadeNone;
    s.crBlockStartColour = s.crBlockEndColour = 0xB4D2FF;
    s.crAltBlockStartColour = s.crAltBlockEndColour = 0xFFB4B4;
    s.crHintCellColour = kHintCell;
    s.crHintLineColour = kHintLine;
    s.crCrossOutColour = kCrossOut;
    s.crMarkColour = s.crMarkAltColour = 0x606060;
    b.m_nEntryMode = 0;
    b.m_bHint = 1;
    b.m_pSolveStep = &step;
  }

  QImage Paint() {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::black);
    CBoardLayout::Layout(board(), kSide, kSide, CBoardLayout::kSingleBoard);
    CHintPainter painter(board());
    QPainter dc(&image);
    painter.PaintBackground(dc, image.rect());
    painter.Paint(dc);
    return image;
  }

  QRect Cell(int col, int row) {
    const CRect& r = board().m_geometry.cellRect[row][col];
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
  // The outermost square of a hint frame on the cell's left edge, away from where links cross it.
  COLORREF FrameAt(const QImage& image, int col, int row) {
    const QRect r = Cell(col, row);
    return RefAt(image, r.left() + 1, r.top() + r.height() / 4);
  }
  // Around the middle of a removed digit's cross-out line, at its pencil-mark place.
  QRect CrossOutWindow(int col, int row, int digit) {
    const CBoard& b = board();
    const int box = b.m_nBoxSize, cell = b.m_geometry.nCellSize;
    const int pitch = cell * 10 / (box * 10 + 2), offset = pitch / 4, font = cell / (box + 1);
    const QRect r = Cell(col, row);
    const int k = digit - 1;
    const QPoint mid(r.left() + (k % box) * pitch + offset + font / 2, r.top() + (k / box) * pitch + offset + font / 2);
    return QRect(mid - QPoint(2, 2), QSize(5, 5));
  }
  QPoint Centre(int col, int row) { return Cell(col, row).center(); }
};

TEST(HintPainter, ARealSingleFramesItsCellOnly) {
  HintBoard h;
  h.f.Load("..53..2.....6...7..9.8..6......7..4.2......3.....2.9..5.1....8.......1......7.6..");
  int id = 0;
  ASSERT_NE(h.f.solver->FindNextStep(&h.step, &id), 0);
  ASSERT_GE(h.step.kind, kTechSingleInBox);
  ASSERT_LE(h.step.kind, kTechNakedSingle);
  h.Prepare();
  const QImage image = h.Paint();
  const int col = h.step.single.column, row = h.step.single.row;
  EXPECT_EQ(h.FrameAt(image, col, row), kHintCell);
  EXPECT_NE(h.FrameAt(image, (col + 4) % 9, (row + 4) % 9), kHintCell);
  EXPECT_EQ(CHintPainter::FramedCells(h.step, 9), (std::vector<HintCell>{{col, row}}));
}

// Lines run through the lines of the box that hold the digit, never through the single's own.
TEST(HintPainter, SingleInABoxDrawsLinesThroughTheBoxLinesHoldingTheDigit) {
  for (const int n : {9, 16}) {
    SCOPED_TRACE(n);
    HintBoard h;
    h.f.SetUpEmpty(n);
    CBoard& b = h.board();
    const int box = n == 16 ? 4 : 3, digit = 5;
    // The single sits at (1, 1); every other column and row of box 0 holds the digit further out.
    for (int i = 0; i < box; ++i) {
      if (i == 1) continue;
      b.m_grid[i][box + i] = CBoardCell{digit, kStateClue, 1 << (digit - 1), 1};
      b.m_grid[box + i][i] = CBoardCell{digit, kStateClue, 1 << (digit - 1), 1};
    }
    b.m_grid[1][1] = CBoardCell{digit, kStatePlaced, 1 << (digit - 1), 1};
    h.step.kind = kTechSingleInBox;
    h.step.single = {digit, 1, 1};
    h.Prepare();
    const QImage image = h.Paint();
    const int far = n - 1;  // a cell well away from the digits, where only a line can be
    for (int i = 0; i < box; ++i) {
      const bool line = i != 1;
      const QPoint column = h.Centre(i, far), row = h.Centre(far, i);
      EXPECT_EQ(RefAt(image, column.x(), column.y() + 4) == kHintLine, line) << "column " << i;
      EXPECT_EQ(RefAt(image, row.x() + 4, row.y()) == kHintLine, line) << "row " << i;
    }
  }
}

TEST(HintPainter, SingleInARowConsidersEveryColumnOfSixteen) {
  HintBoard h;
  h.f.SetUpEmpty(16);
  CBoard& b = h.board();
  for (int c = 0; c < 16; c += 2) b.m_grid[c][3] = CBoardCell{c / 2 + 1, kStateClue, 1 << (c / 2), 1};
  h.step.kind = kTechSingleInRow;
  h.step.single = {9, 0, 3};
  h.Prepare();
  const QImage image = h.Paint();
  for (int c = 1; c < 16; ++c) {
    const QPoint p = h.Centre(c, 12);
    EXPECT_EQ(RefAt(image, p.x(), p.y() + 4) == kHintLine, c % 2 == 1) << "column " << c;
  }
}

// The pair's cells are framed and the digits that the search took out of the third cell are
// drawn back crossed out; digits that were never candidates are not.
TEST(HintPainter, RealNakedPairFramesThePairAndCrossesOutItsRemovals) {
  HintBoard h;
  SetInertGrid(h.f, 9);
  SetToken(h.f, 0, 4, "12");
  SetToken(h.f, 5, 4, "12");
  SetToken(h.f, 7, 4, "123");
  ASSERT_TRUE(h.f.solver->FindNakedPairInRow(h.step));
  ASSERT_EQ(h.step.kind, kTechNakedPairInRow);
  h.Prepare();
  const QImage image = h.Paint();
  EXPECT_EQ(h.FrameAt(image, 0, 4), kHintCell);
  EXPECT_EQ(h.FrameAt(image, 5, 4), kHintCell);
  EXPECT_NE(h.FrameAt(image, 7, 4), kHintCell);
  EXPECT_GT(CountColour(image, h.CrossOutWindow(7, 4, 1), kCrossOut), 0);
  EXPECT_GT(CountColour(image, h.CrossOutWindow(7, 4, 2), kCrossOut), 0);
  EXPECT_EQ(CountColour(image, h.CrossOutWindow(7, 4, 5), kCrossOut), 0);
  EXPECT_EQ(CountColour(image, h.CrossOutWindow(3, 4, 1), kCrossOut), 0);
}

TEST(HintPainter, RealXWingFramesItsCornersAndCrossesOutTheDigit) {
  HintBoard h;
  SetInertGrid(h.f, 9);
  for (auto [c, r] : {std::pair{2, 1}, {6, 1}, {2, 5}, {6, 5}, {2, 0}, {6, 3}, {2, 7}}) SetToken(h.f, c, r, "19");
  ASSERT_TRUE(h.f.solver->FindXWing(h.step));
  h.Prepare();
  const QImage image = h.Paint();
  for (auto [c, r] : {std::pair{2, 1}, {6, 1}, {2, 5}, {6, 5}}) EXPECT_EQ(h.FrameAt(image, c, r), kHintCell);
  for (auto [c, r] : {std::pair{2, 0}, {6, 3}, {2, 7}}) {
    EXPECT_NE(h.FrameAt(image, c, r), kHintCell);
    EXPECT_GT(CountColour(image, h.CrossOutWindow(c, r, 1), kCrossOut), 0) << c << "," << r;
    EXPECT_EQ(CountColour(image, h.CrossOutWindow(c, r, 9), kCrossOut), 0) << "still a candidate";
  }
}

// Nothing of a hint is printed: neither frames nor crossed-out digits.
TEST(HintPainter, APrintedBoardShowsNoHint) {
  HintBoard h;
  SetInertGrid(h.f, 9);
  for (auto [c, r] : {std::pair{2, 1}, {6, 1}, {2, 5}, {6, 5}, {2, 0}}) SetToken(h.f, c, r, "19");
  ASSERT_TRUE(h.f.solver->FindXWing(h.step));
  h.Prepare();
  h.board().m_printContext.bPrintRendering = 1;
  h.board().m_print.strAttr.fill("10,0,0,0,1,0,0,0");
  const QImage image = h.Paint();
  EXPECT_NE(h.FrameAt(image, 2, 1), kHintCell);
  EXPECT_EQ(CountColour(image, h.CrossOutWindow(2, 0, 1), kCrossOut), 0);
}

// Remote pairs: solid links along the chain; in case 2 the start, left of the end's box, reaches
// along its row to that box's last column, and the end, right of the start's box, to its first.
TEST(HintPainter, RemotePairsCaseTwoLinksReachTheFarSideOfTheOtherBox) {
  HintBoard h;
  h.f.SetUpEmpty(9);
  StepRemotePairs& rp = h.step.remotePairs;
  const int cols[] = {1, 4, 4, 7}, rows[] = {0, 0, 2, 2};
  for (int i = 0; i < 4; ++i) rp.chainColumns[i] = cols[i], rp.chainRows[i] = rows[i];
  rp.chainLength = 4;
  rp.eliminationCase = 2;
  rp.startBoxColumn = 0, rp.startBoxRow = 0, rp.endBoxColumn = 6, rp.endBoxRow = 0;
  h.step.kind = kTechRemotePairs;
  h.Prepare();
  const QImage image = h.Paint();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(h.FrameAt(image, cols[i], rows[i]), kHintCell);
  // Solid links: the midpoint of each chain step.
  for (int i = 1; i < 4; ++i) {
    const QPoint mid = (h.Centre(cols[i - 1], rows[i - 1]) + h.Centre(cols[i], rows[i])) / 2;
    EXPECT_EQ(RefAt(image, mid.x(), mid.y()), kHintLine) << "link " << i;
  }
  auto dotsBetween = [&](int row, int fromCol, int toCol) {
    const QPoint a = h.Centre(fromCol, row), b = h.Centre(toCol, row);
    return CountColour(image, QRect(a.x() + 4, a.y() - 1, b.x() - a.x() - 8, 3), kHintLine);
  };
  EXPECT_GT(dotsBetween(0, 7, 8), 0) << "the start reaches the end box's last column";
  EXPECT_GT(dotsBetween(2, 0, 1), 0) << "the end reaches the start box's first column";
  EXPECT_EQ(dotsBetween(1, 5, 8), 0);
}

// The same drawing for a chain that the solver found itself: ends in one band, the start left of
// the end's box.
TEST(HintPainter, RealRemotePairsHint) {
  HintBoard h;
  SetInertGrid(h.f, 9);
  const std::pair<int, int> chain[] = {{0, 0}, {0, 6}, {4, 6}, {4, 2}};
  for (auto [c, r] : chain) SetToken(h.f, c, r, "12");
  SetToken(h.f, 3, 0, "123");
  SetToken(h.f, 5, 0, "129");
  SetToken(h.f, 1, 2, "124");
  CSolveStats stats;
  ASSERT_TRUE(h.f.solver->TechRemotePairs(h.step, stats));
  ASSERT_EQ(h.step.kind, kTechRemotePairs);
  ASSERT_EQ(h.step.remotePairs.eliminationCase, 2);
  h.Prepare();
  const QImage image = h.Paint();
  for (auto [c, r] : chain) EXPECT_EQ(h.FrameAt(image, c, r), kHintCell);
  const QPoint a = h.Centre(4, 0), b = h.Centre(5, 0);
  EXPECT_GT(CountColour(image, QRect(a.x() + 4, a.y() - 1, b.x() - a.x() - 8, 3), kHintLine), 0)
      << "the start's link runs on to the end box's last column";
  for (const int digit : {1, 2}) {
    EXPECT_GT(CountColour(image, h.CrossOutWindow(5, 0, digit), kCrossOut), 0) << digit;
    EXPECT_GT(CountColour(image, h.CrossOutWindow(1, 2, digit), kCrossOut), 0) << digit;
  }
  EXPECT_EQ(CountColour(image, h.CrossOutWindow(5, 0, 9), kCrossOut), 0);
}

TEST(HintPainter, XYChainCirclesEachLinkDigit) {
  HintBoard h;
  h.f.SetUpEmpty(9);
  StepXYChain& xy = h.step.xyChain;
  // Cells (0,0) {1,2}, (4,0) {2,3}, (4,4) {3,1}: links 2 then 3, end digit 1.
  const int cols[] = {0, 4, 4}, rows[] = {0, 0, 4};
  for (int i = 0; i < 3; ++i) xy.chainColumns[i] = cols[i], xy.chainRows[i] = rows[i];
  xy.chainLength = 3;
  xy.linkBits[0] = 1 << 1;
  xy.linkBits[1] = 1 << 2;
  xy.endDigit = 1;
  xy.endDigitBit = 1;
  xy.eliminationCase = 0;
  h.step.kind = kTechXYChains;
  h.Prepare();
  const QImage image = h.Paint();
  const CBoard& b = h.board();
  // The circle of digit d in a cell spans its pencil place; its left edge crosses the middle row.
  auto circleLeft = [&](int col, int row, int digit) {
    const int box = b.m_nBoxSize, cell = b.m_geometry.nCellSize, q = cell / box, r = cell / 40, p = cell - box;
    const QRect c = h.Cell(col, row);
    const int x = c.left() + ((digit - 1) % box) * p / box + r, y = c.top() + ((digit - 1) / box) * p / box + q / 2;
    return QRect(x - 1, y - 1, 3, 3);
  };
  EXPECT_GT(CountColour(image, circleLeft(0, 0, 2), kHintLine), 0);
  EXPECT_GT(CountColour(image, circleLeft(4, 0, 3), kHintLine), 0);
  EXPECT_GT(CountColour(image, circleLeft(4, 4, 1), kHintLine), 0);
  EXPECT_EQ(CountColour(image, circleLeft(0, 0, 5), kHintLine), 0);
}

TEST(HintPainter, ForcedChainsCircleInBranchColoursAndResultsInYellow) {
  HintBoard h;
  h.f.SetUpEmpty(9);
  StepForcedChains& fc = h.step.forced;
  for (auto& branch : fc.links)
    for (ForcedLink& link : branch) link = {-1, -1, 0, 0, -1};
  fc.links[0][0] = {0, 0, 1, 2, -1};
  fc.links[0][1] = {8, 0, 5, 6, 0};
  fc.links[1][0] = {0, 0, 2, 1, -1};
  fc.links[1][1] = {0, 8, 7, 4, 0};
  fc.pivotColumn = fc.pivotRow = 0;
  fc.resColumns[0] = 8, fc.resRows[0] = 0, fc.resOtherBit[0] = 1 << 5, fc.resCount = 1;
  h.step.kind = kTechForcedChains;
  h.Prepare();
  h.board().m_screen.crHintCellColour = 0x808000;  // so that yellow is the result's alone
  h.board().m_grid[8][0] = OpenCellWith(1 << 4);
  const QImage image = h.Paint();
  EXPECT_EQ(h.FrameAt(image, 0, 0), 0x808000u);
  EXPECT_GT(CountColour(image, h.Cell(0, 0), 0x0000FF), 0) << "branch 1 in red";
  EXPECT_GT(CountColour(image, h.Cell(0, 8), 0x00FF00), 0) << "branch 2 in green";
  EXPECT_GT(CountColour(image, h.Cell(8, 0), 0x00FFFF), 0) << "the result cell in yellow";
  // The forcing line of branch 1 crosses row 0 between the two cells.
  const QPoint mid = (h.Centre(3, 0) + h.Centre(5, 0)) / 2;
  EXPECT_GT(CountColour(image, QRect(mid.x() - 2, h.Cell(4, 0).top(), 5, h.Cell(4, 0).height()), 0x0000FF), 0);
  // The removed other digit of the result is crossed out.
  EXPECT_GT(CountColour(image, h.CrossOutWindow(8, 0, 6), kCrossOut), 0);
}

TEST(HintPainter, ColourHintsFrameEveryColouredCellInItsColour) {
  HintBoard h;
  h.f.SetUpEmpty(9);
  StepColours& c = h.step.colours;
  c.grid[0][0] = 1;
  c.grid[3][3] = 2;
  c.digit = 4;
  c.type = 31;
  h.step.kind = kTechSingleColours1;
  h.Prepare();
  const QImage image = h.Paint();
  EXPECT_EQ(h.FrameAt(image, 0, 0), kChain1);
  EXPECT_EQ(h.FrameAt(image, 3, 3), kChain2);
  EXPECT_NE(h.FrameAt(image, 5, 5), kChain1);
  EXPECT_NE(h.FrameAt(image, 5, 5), kChain2);
}

// Kinds without a drawing, and no step at all, leave the board as the plain painter draws it.
TEST(HintPainter, KindsWithoutADrawingDrawNothing) {
  HintBoard none;
  none.f.SetUpEmpty(9);
  none.Prepare();
  none.board().m_pSolveStep = nullptr;
  const QImage reference = none.Paint();
  for (const int kind : {int(kTechUnknown), int(kTechUniqueRectangle3), int(kTechUniqueRectangle4), 39}) {
    HintBoard h;
    h.f.SetUpEmpty(9);
    h.step.kind = kind;
    h.step.single = {1, 0, 0};
    h.Prepare();
    EXPECT_EQ(h.Paint(), reference) << "kind " << kind;
  }
}

// Removal lists by kind, read no further than they hold.
TEST(HintPainter, RemovalsByKind) {
  CSolveStep s;
  s.kind = kTechUniqueRectangle1;
  s.rectangle.targetColumn = 2, s.rectangle.targetRow = 3, s.rectangle.pairMask = 0b110;
  EXPECT_EQ(CHintPainter::Removals(s, 9)[2][3], 0b110);

  s = CSolveStep{};
  s.kind = kTechSingleColours2;
  s.colours.digit = 7, s.colours.conflictingColour = 2;
  s.colours.grid[1][1] = 2, s.colours.grid[4][4] = 1;
  RemovalGrid g = CHintPainter::Removals(s, 9);
  EXPECT_EQ(g[1][1], 1 << 6);
  EXPECT_EQ(g[4][4], 0);
  EXPECT_EQ(g[0][0], 0);

  s = CSolveStep{};
  s.kind = kTechHiddenPairInRow;
  s.hiddenPair.columns[0] = 0, s.hiddenPair.columns[1] = 5, s.hiddenPair.rows[0] = s.hiddenPair.rows[1] = 4;
  s.hiddenPair.removedMasks[0] = 0b1000, s.hiddenPair.removedMasks[1] = 0b10000;
  g = CHintPainter::Removals(s, 9);
  EXPECT_EQ(g[0][4], 0b1000);
  EXPECT_EQ(g[5][4], 0b10000);

  // A count beyond the list and a cell beyond the board are passed over, not read or written.
  s = CSolveStep{};
  s.kind = kTechXWing;
  s.xWing.remCount = 1000;
  s.xWing.remColumns[0] = 20, s.xWing.remRows[0] = 0, s.xWing.remBits[0] = 1;
  s.xWing.remColumns[1] = 8, s.xWing.remRows[1] = 8, s.xWing.remBits[1] = 2;
  g = CHintPainter::Removals(s, 9);
  EXPECT_EQ(g[8][8], 2);
  EXPECT_EQ(g[0][0], 0) << "the other entries of the list are zeros";

  s.kind = kTechSingleInBox;
  g = CHintPainter::Removals(s, 9);
  EXPECT_EQ(g[8][8], 0) << "singles remove nothing";
}

}  // namespace
