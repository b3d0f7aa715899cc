/*
 * Renders the animation widget off screen and judges it by counting pixels of paper, given ink and
 * player ink, since the drawn digits cannot be read back as values. The first test steps through
 * the digit frames and compares each picture with the one before. The second ignores the picture
 * and counts ticks through to the end and over a restart.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "controls/SudokuAnimation.h"

namespace {

// Pixels of the picture, drawn on white at its current frame, in a colour of the given kind.
int PixelsWhere(CSudokuAnimation& picture, bool (*kind)(QRgb)) {
  picture.resize(picture.sizeHint());
  QImage image(picture.size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  // Leaving out DrawWindowBackground keeps the white fill wherever the widget paints nothing, so
  // an idle picture counts as all paper.
  picture.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += kind(image.pixel(x, y));
  return count;
}

bool IsPaper(QRgb p) { return p == qRgb(255, 255, 255); }
bool IsPlayerInk(QRgb p) { return qBlue(p) > 160 && qRed(p) < 120 && qGreen(p) < 120; }
bool IsGivenInk(QRgb p) { return qGreen(p) > 90 && qRed(p) < 90 && qBlue(p) < 90; }

TEST(SudokuAnimation, DrawsNothingUntilStartedThenWritesADigitAFrame) {
  CSudokuAnimation picture;
  const int area = picture.sizeHint().width() * picture.sizeHint().height();
  EXPECT_EQ(PixelsWhere(picture, IsPaper), area) << "switched off, its place stays empty";
  picture.Advance();
  EXPECT_EQ(picture.Frame(), 0) << "and a stray tick does not start it";

  picture.Start();
  EXPECT_TRUE(picture.IsRunning());
  EXPECT_EQ(PixelsWhere(picture, IsGivenInk), 0);
  EXPECT_LT(PixelsWhere(picture, IsPaper), area) << "the empty box is drawn";
  int given = 0, player = 0;
  // Start leaves frame 0 without digits, so frame n must show n of them. A new digit is in one of
  // the two inks, so one count may stand still while the other grows.
  for (int frame = 1; frame < CSudokuAnimation::kDigitFrames; ++frame) {
    picture.Advance();
    EXPECT_EQ(CSudokuAnimation::DigitsShown(picture.Frame()), frame);
    const int g = PixelsWhere(picture, IsGivenInk), p = PixelsWhere(picture, IsPlayerInk);
    EXPECT_TRUE(g > given || p > player) << "frame " << frame << " writes one more digit";
    given = g;
    player = p;
  }
  EXPECT_GT(given, 0);
  EXPECT_GT(player, 0);
}

TEST(SudokuAnimation, PlaysItsRoundsAndThenStaysOnTheFullBox) {
  CSudokuAnimation picture;
  picture.Start();
  int ticks = 0;
  // The cap ends the loop if the animation fails to stop; the tick count below then reports it.
  while (picture.IsRunning() && ticks < 1000) {
    picture.Advance();
    ++ticks;
  }
  EXPECT_EQ(ticks, CSudokuAnimation::kLoops * CSudokuAnimation::kFrameCount);
  EXPECT_EQ(picture.Round(), CSudokuAnimation::kLoops - 1);
  EXPECT_EQ(CSudokuAnimation::DigitsShown(picture.Frame()), 9);
  EXPECT_TRUE(picture.IsStarted());
  picture.Advance();
  EXPECT_EQ(CSudokuAnimation::DigitsShown(picture.Frame()), 9) << "once ended it no longer moves";

  picture.Start();
  EXPECT_TRUE(picture.IsRunning());
  EXPECT_EQ(picture.Frame(), 0);
  EXPECT_EQ(picture.Round(), 0);
}

}  // namespace
