/*
 * Steps a small busy picture through its frames by hand and checks both the frame counter and what
 * is drawn. Start shows the picture and goes back to the empty board, each Advance fills one more
 * cell until the board is full and the next one wraps round, and Stop hides it. No timer is waited
 * for, so the results do not depend on speed.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "controls/BusyAnimation.h"

namespace {

// The pixels of the picture, drawn at one frame on white, that are neither paper nor grid line.
int FilledPixels(CBusyAnimation& picture, int frame) {
  // Start returns to frame 0, so the same picture can be measured again and again without carrying
  // frames over.
  picture.Start();
  for (int i = 0; i < frame; ++i) picture.Advance();
  QImage image(picture.size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  // DrawChildren alone leaves out the widget's background, so untouched pixels stay white and
  // count as paper.
  picture.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  const QRgb ink = picture.palette().color(QPalette::WindowText).rgb();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255) && image.pixel(x, y) != ink) ++count;
  return count;
}

TEST(BusyAnimation, StartsFromAnEmptyBoardFillsACellAFrameAndGoesRound) {
  CBusyAnimation picture;
  EXPECT_TRUE(picture.isHidden());
  EXPECT_FALSE(picture.IsRunning());
  picture.Start();
  EXPECT_TRUE(picture.IsRunning());
  EXPECT_FALSE(picture.isHidden());
  EXPECT_EQ(picture.Frame(), 0);
  // Frame n shows n cells, so nine steps lead from the empty board to the full one.
  for (int step = 1; step < CBusyAnimation::kFrameCount; ++step) {
    picture.Advance();
    EXPECT_EQ(CBusyAnimation::FilledCells(picture.Frame()), step);
  }
  EXPECT_EQ(CBusyAnimation::FilledCells(picture.Frame()), 9) << "the last frame shows the board full";
  picture.Advance();
  EXPECT_EQ(picture.Frame(), 0) << "and then it starts again";

  // Moves off frame 0 first; otherwise the check after the restart would hold even if Start reset
  // nothing.
  picture.Advance();
  picture.Stop();
  EXPECT_FALSE(picture.IsRunning());
  EXPECT_TRUE(picture.isHidden());
  picture.Start();
  EXPECT_EQ(picture.Frame(), 0) << "a new run starts from the empty board";
}

TEST(BusyAnimation, EachFrameDrawsItsFilledCells) {
  CBusyAnimation picture;
  picture.resize(32, 32);
  EXPECT_EQ(FilledPixels(picture, 0), 0);
  // Every cell covers the same number of pixels, so one cell serves as the unit: frame 3 must give
  // exactly three times this count.
  const int oneCell = FilledPixels(picture, 1);
  EXPECT_GT(oneCell, 0);
  for (int frame = 2; frame < CBusyAnimation::kFrameCount; ++frame)
    EXPECT_EQ(FilledPixels(picture, frame), frame * oneCell) << "frame " << frame;
}

}  // namespace
