/*
 * Checks how a picture is loaded from memory, measured and drawn, with small PNGs built on the
 * spot so that size, density and colours are known. Sizes are kept in hundredths of a millimetre
 * and turned into pixels for the device of a painter. Failures are seen twice, in the return value
 * and in the messages gathered by TestHost(). Those lists are compared whole, so a message left
 * over from earlier work would fail a test.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include "controls/ExtPicture.h"
#include "support/TestHost.h"

namespace {

// A picture of width x height pixels at 96 dots per inch, red on the left half, blue on the right.
QByteArray PngBytes(int width, int height, int dotsPerInch = 96) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::blue);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width / 2; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
  // PNG stores density per metre: 96 / 0.0254 = 3779.5, rounded to 3780.
  const int dotsPerMetre = static_cast<int>(dotsPerInch / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

bool LoadBytes(CExtPicture& picture, const QByteArray& bytes) {
  return picture.LoadPictureData(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 static_cast<std::size_t>(bytes.size()));
}

TEST(ExtPicture, MulDivRoundsHalfAwayFromZero) {
  struct Case {
    int a, b, c, result;
  };
  // The first two cases turn 40 pixels into 1058 units and back without loss. 2.5 becomes 3 and
  // -2.5 becomes -3, whichever operand is negative; a zero divisor gives -1 instead of dividing.
  for (const Case& c : {Case{1058, 96, 2540, 40}, Case{40, 2540, 96, 1058}, Case{5, 1, 2, 3}, Case{-5, 1, 2, -3},
                        Case{5, -1, 2, -3}, Case{7, 3, 4, 5}, Case{1, 1, 0, -1}}) {
    EXPECT_EQ(CExtPicture::MulDiv(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
  }
}

TEST(ExtPicture, LoadsPictureDataWithItsNaturalSize) {
  CExtPicture picture;
  ASSERT_TRUE(LoadBytes(picture, PngBytes(40, 20)));
  EXPECT_TRUE(picture.IsLoaded());
  // 40 pixels at 96 dots per inch: 40 x 2540 / 96 = 1058.3 hundredths of a millimetre.
  EXPECT_EQ(picture.GetHimetricSize(), QSize(1058, 529));
  EXPECT_TRUE(TestHost().messages.empty());

  // A picture of 192 dots per inch is half as large on the screen.
  CExtPicture fine;
  ASSERT_TRUE(LoadBytes(fine, PngBytes(40, 20, 192)));
  // 20 x 2540 / 192 = 264.6, rounded up to 265.
  EXPECT_EQ(fine.GetHimetricSize(), QSize(529, 265));

  picture.FreePictureData();
  EXPECT_FALSE(picture.IsLoaded());
  EXPECT_EQ(picture.GetWidth(), 0);
  EXPECT_EQ(picture.GetHeight(), 0);
}

TEST(ExtPicture, FailuresShowTheirMessageAndLeaveThePictureEmpty) {
  CExtPicture picture;
  // A good picture goes in first, so the checks after the failed load prove that the old one was
  // dropped.
  ASSERT_TRUE(LoadBytes(picture, PngBytes(4, 4)));
  EXPECT_FALSE(picture.Load(364, "IDR_IMG"));  // the program has no such resource here
  EXPECT_FALSE(picture.IsLoaded());
  EXPECT_EQ(picture.GetWidth(), 0);

  const QByteArray garbage("not a picture at all");
  EXPECT_FALSE(LoadBytes(picture, garbage));
  EXPECT_FALSE(picture.IsLoaded());
  // One message for each failed load, in call order; the trailing tabs are part of the text.
  EXPECT_EQ(TestHost().messages,
            (std::vector<std::string>{"FindResource() Failed\t", "IPicture interface is not supported\t"}));
}

TEST(ExtPicture, ShowStretchesIntoTheRectangleOrAddsPercentages) {
  CExtPicture picture;
  ASSERT_TRUE(LoadBytes(picture, PngBytes(4, 2)));
  QImage target(60, 30, QImage::Format_RGB32);
  target.fill(Qt::white);
  {
    // The inner block ends the painter before the pixels are read.
    QPainter painter(&target);
    ASSERT_TRUE(picture.Show(painter, 10, 5, 40, 20, 0, 0));
  }
  // The rectangle covers x 10 to 49 and y 5 to 24, with the colours meeting at x 30. Samples
  // inside stay clear of that seam, where scaling may blend; 9 and 50 are the first columns
  // outside.
  EXPECT_EQ(target.pixel(12, 10), qRgb(255, 0, 0));
  EXPECT_EQ(target.pixel(47, 22), qRgb(0, 0, 255));
  EXPECT_EQ(target.pixel(9, 10), qRgb(255, 255, 255));
  EXPECT_EQ(target.pixel(50, 10), qRgb(255, 255, 255));

  // No size of its own, 100 per cent: the picture's natural size on this device.
  target.fill(Qt::white);
  {
    QPainter painter(&target);
    ASSERT_TRUE(picture.Show(painter, 0, 0, 0, 0, 100, 100));
  }
  EXPECT_EQ(target.pixel(1, 1), qRgb(255, 0, 0));
  EXPECT_EQ(target.pixel(3, 1), qRgb(0, 0, 255));
  EXPECT_EQ(target.pixel(4, 1), qRgb(255, 255, 255));
  EXPECT_EQ(target.pixel(1, 2), qRgb(255, 255, 255));

  // This painter was never begun on a device, so drawing must fail. The single message also shows
  // that both earlier calls were silent.
  QPainter idle;
  EXPECT_FALSE(picture.Show(idle, 0, 0, 10, 10, 0, 0));
  EXPECT_EQ(TestHost().messages, std::vector<std::string>{"Can not allocate enough memory\t"});
}

TEST(ExtPicture, SizesFollowTheDeviceExceptWhenPrinting) {
  CExtPicture picture;
  QImage screen(10, 10, QImage::Format_RGB32);
  {
    QPainter painter(&screen);
    EXPECT_FALSE(picture.UpdateSizeOnDC(painter));
  }
  ASSERT_TRUE(LoadBytes(picture, PngBytes(40, 20)));
  QImage dense(10, 10, QImage::Format_RGB32);
  dense.setDotsPerMeterX(static_cast<int>(192 / 0.0254 + 0.5));
  dense.setDotsPerMeterY(static_cast<int>(192 / 0.0254 + 0.5));
  {
    QPainter painter(&dense);
    ASSERT_TRUE(picture.UpdateSizeOnDC(painter));
  }
  // 40 pixels at 96 dots per inch become 40 x 192 / 96 = 80 on the dense device.
  EXPECT_EQ(picture.GetWidth(), 80);
  EXPECT_EQ(picture.GetHeight(), 40);

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(MakeTempDir("picture") + "/page.pdf"));
  {
    QPainter painter(&printer);
    // Without an active painter the printer case would test nothing.
    ASSERT_TRUE(painter.isActive());
    ASSERT_TRUE(picture.UpdateSizeOnDC(painter));
  }
  // A high-resolution printer is far denser than 96 dots per inch, so 40 x 20 shows that its
  // density was left out. The 80 x 40 from the call before must be replaced too.
  EXPECT_EQ(picture.GetWidth(), 40);
  EXPECT_EQ(picture.GetHeight(), 20);
}

}  // namespace
