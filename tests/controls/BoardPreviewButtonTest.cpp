// The options dialog's board preview: laid out for its own rectangle, painted with the working
// board's settings as they stand at each repaint.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "controls/BoardPreviewButton.h"
#include "controls/GradientFill.h"
#include "engine/Board.h"

namespace {

// Red goes into the lowest byte, so 0xFFB4B4 in the checks below is a light blue.
COLORREF RefAt(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return COLORREF(c.red()) | COLORREF(c.green()) << 8 | COLORREF(c.blue()) << 16;
}

struct Preview {
  // The button works from a pointer to this board. Members are destroyed in reverse order, so with
  // the board declared first the button is gone before the board is.
  CBoard board;
  CBoardPreviewButton button;

  Preview() {
    BoardScreenSettings& s = board.m_screen;
    s.crBackgroundColour = 0x202020;
    s.nBlockFading = s.nAltBlockFading = kFadeNone;
    s.crBlockStartColour = s.crBlockEndColour = 0xB4D2FF;
    s.crAltBlockStartColour = s.crAltBlockEndColour = 0xFFB4B4;
    board.m_print.crBackgroundColour = 0xF0F0F0;
    board.m_nEntryMode = 1;
    // With the cursor on no cell, no selection frame can cover the sampled corners.
    board.m_cursor.nX = board.m_cursor.nY = -1;
    button.SetBoard(&board);
  }

  // Runs the two paint steps by hand in the order the button needs, background first. Magenta is
  // none of the colours set above, so a pixel nobody painted would stand out. The layout happens
  // inside DrawItem, which leaves the board's geometry set for this width and height; FillAt reads
  // it, so it must be given the image of the latest call.
  QImage Render(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter dc(&image);
    button.OnEraseBkgnd(dc, image.rect());
    button.DrawItem(dc, image.rect());
    return image;
  }
  // The inner corner of a cell, where only its fill is.
  COLORREF FillAt(const QImage& image, int col, int row) const {
    const CRect& r = board.m_geometry.cellRect[row][col];
    return RefAt(image, r.left + 3, r.top + 3);
  }
};

TEST(BoardPreviewButton, ShowsTheWorkingBoardAsItStandsAtEachRepaint) {
  Preview p;
  QImage image = p.Render(300, 240);
  EXPECT_EQ(RefAt(image, 1, 1), 0x202020u) << "the background over the whole button";
  EXPECT_EQ(p.board.m_geometry.nPageLayout, 0);
  EXPECT_LE(p.board.m_geometry.nBoardRight, 300);
  EXPECT_LE(p.board.m_geometry.nBoardBottom, 240);
  EXPECT_EQ(p.FillAt(image, 0, 0), 0xB4D2FFu);
  EXPECT_EQ(p.FillAt(image, 3, 0), 0xFFB4B4u);

  // Nothing tells the button about the change; the next paint alone has to pick it up.
  p.board.m_screen.crBlockStartColour = p.board.m_screen.crBlockEndColour = 0x30C030;
  image = p.Render(300, 240);
  EXPECT_EQ(p.FillAt(image, 0, 0), 0x30C030u);
}

TEST(BoardPreviewButton, ThePrintVariantFlagShowsThePrintSettings) {
  Preview p;
  p.board.m_printContext.bPrintRendering = 1;
  const QImage image = p.Render(300, 300);
  EXPECT_EQ(RefAt(image, 1, 1), 0xF0F0F0u);
}

TEST(BoardPreviewButton, TooSmallForACellPaintsOnlyTheBackground) {
  Preview p;
  const QImage image = p.Render(12, 12);
  EXPECT_EQ(p.board.m_geometry.nCellSize, 0);
  // All 144 pixels are compared, so neither a trace of a board nor an unpainted magenta pixel
  // would go unseen.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) ASSERT_EQ(RefAt(image, x, y), 0x202020u) << x << "," << y;
}

TEST(BoardPreviewButton, FollowsTheZoom) {
  Preview p;
  p.Render(300, 300);
  // The size at the default zoom is kept first, because the next Render overwrites the geometry.
  const int cell = p.board.m_geometry.nCellSize;
  p.board.m_nZoomRatio = 200;
  const QImage image = p.Render(300, 300);
  EXPECT_EQ(p.board.m_geometry.nCellSize, 2 * cell);
  // Centred in an area twice the button's size: the right and bottom of the board lie off it.
  EXPECT_EQ(p.board.m_geometry.nBoardLeft,
            (600 - (p.board.m_geometry.nBoardRight - p.board.m_geometry.nBoardLeft)) / 2);
  EXPECT_GT(p.board.m_geometry.nBoardRight, 300);
  EXPECT_GT(p.board.m_geometry.nBoardBottom, 300);
  EXPECT_EQ(p.FillAt(image, 0, 0), 0xB4D2FFu);
  // The image is 300 wide, so a left edge at 300 or more is past its last column.
  EXPECT_GE(p.board.m_geometry.cellRect[8][8].left, 300) << "the last cell is not on the button";
}

TEST(BoardPreviewButton, PaintsItselfAndNothingWithoutABoard) {
  Preview p;
  p.button.resize(300, 240);
  // Goes through the widget's own painting instead of the two direct calls, and must give the same
  // colours.
  const QImage image = p.button.grab().toImage();
  EXPECT_EQ(RefAt(image, 1, 1), 0x202020u);
  EXPECT_EQ(p.FillAt(image, 0, 0), 0xB4D2FFu);

  CBoardPreviewButton empty;
  empty.resize(50, 50);
  EXPECT_FALSE(empty.grab().isNull()) << "no board, no crash";
}

}  // namespace
