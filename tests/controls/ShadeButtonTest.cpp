/*
 * Checks a palette-indexed bitmap, the push button whose face is shaded with two such bitmaps, and
 * the icons that the program draws. The bitmap tests compare stored bytes and palette entries with
 * values worked out by hand. The button tests do the same from three known palette colours: they
 * size the button, shade it, then read its normal and hover pictures or grab the widget and
 * compare the pixels. The pictures must match the button's size whether it is resized before or
 * after it is shown.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPalette>

#include "controls/DibImage.h"
#include "controls/Icons.h"
#include "controls/ShadeButton.h"

namespace {

TEST(DibImage, LaysOutRowsPaletteAndPixelsByBitDepth) {
  struct Case {
    int width, bits, lineWidth, palette;
  };
  // Rows are padded to a multiple of four bytes: 9 pixels of 4 bits are 36 bits, which need 5
  // bytes and take 8. The palette has two to the power of the bit depth entries.
  for (const Case& c : {Case{1, 8, 4, 256}, Case{5, 8, 8, 256}, Case{9, 4, 8, 16}, Case{33, 1, 8, 2}}) {
    CDibImage image;
    ASSERT_TRUE(image.Create(c.width, 3, c.bits));
    EXPECT_EQ(image.GetLineWidth(), c.lineWidth) << c.width << "x" << c.bits;
    EXPECT_EQ(image.GetPaletteSize(), c.palette);
  }
  CDibImage image;
  EXPECT_FALSE(image.Create(4, 4, 24));
  EXPECT_TRUE(image.IsNull());
}

TEST(DibImage, StoresRowsBottomUpAndPacksSmallPixels) {
  CDibImage image;
  ASSERT_TRUE(image.Create(4, 3, 8));
  image.Clear(7);
  image.SetPixelIndex(1, 0, 200);  // the top row is the last one stored
  EXPECT_EQ(image.GetBits()[2 * image.GetLineWidth() + 1], 200);
  EXPECT_EQ(image.GetBits()[1], 7);
  // Without a bounds check, x = 4 in the top row would be byte 2 * 4 + 4 = 12, just past the 12
  // bytes of pixels, and x = -1 would be byte 7, the last pixel of the middle row.
  image.SetPixelIndex(4, 0, 1);  // outside: ignored
  image.SetPixelIndex(-1, 0, 1);
  EXPECT_EQ(image.GetPixelIndex(3, 0), 7);

  CDibImage packed;
  ASSERT_TRUE(packed.Create(3, 1, 4));
  packed.SetPixelIndex(0, 0, 0xA);
  packed.SetPixelIndex(1, 0, 0x5);
  packed.SetPixelIndex(2, 0, 0xF);
  // The left pixel of a pair takes the high half of the byte. The third pixel has no partner, and
  // its unused low half reads as 0.
  EXPECT_EQ(packed.GetBits()[0], 0xA5);
  EXPECT_EQ(packed.GetBits()[1], 0xF0);
  EXPECT_EQ(packed.GetPixelIndex(1, 0), 0x5);
}

TEST(DibImage, BlendsThePaletteTowardAColour) {
  CDibImage image;
  ASSERT_TRUE(image.Create(2, 2, 1));
  image.SetPaletteIndex(0, 100, 0, 255);
  image.SetPaletteIndex(1, 10, 20, 30);
  image.SetPaletteIndex(2, 1, 1, 1);   // past the palette: ignored
  image.BlendPalette(0x00FF0000, 10);  // blue in 0x00BBGGRR
  EXPECT_EQ(image.GetPaletteEntry(0), qRgb(90, 0, 255));
  // Each channel is (old * 90 + new * 10) / 100, rounded down: blue gives (30 * 90 + 255 * 10) /
  // 100 = 52.5, stored as 52.
  EXPECT_EQ(image.GetPaletteEntry(1), qRgb(9, 18, 52));
  image.BlendPalette(0x000000FF, 250);  // held at 100 per cent
  EXPECT_EQ(image.GetPaletteEntry(0), qRgb(255, 0, 0));

  CDibImage copy;
  ASSERT_TRUE(copy.Clone(image));
  EXPECT_EQ(copy.GetPaletteEntry(1), image.GetPaletteEntry(1));
  EXPECT_EQ(copy.GetLineWidth(), image.GetLineWidth());
}

TEST(DibImage, DrawsAtItsOwnSize) {
  CDibImage image;
  ASSERT_TRUE(image.Create(3, 2, 8));
  image.SetPaletteIndex(1, 255, 0, 0);
  image.SetPaletteIndex(2, 0, 0, 255);
  image.Clear(1);
  image.SetPixelIndex(2, 1, 2);
  QImage target(6, 6, QImage::Format_RGB32);
  target.fill(Qt::white);
  {
    QPainter painter(&target);
    image.Draw(painter, 1, 1);
    image.SetPixelIndex(0, 0, 2);
    image.Draw(painter, 1, 1);  // drawn again: the new pixel shows
  }
  // Drawn at (1, 1), the image covers columns 1 to 3 and rows 1 to 2. The two white pixels checked
  // last lie just right of it and just below it, so a scaled drawing would fail.
  EXPECT_EQ(target.pixel(1, 1), qRgb(0, 0, 255));
  EXPECT_EQ(target.pixel(2, 1), qRgb(255, 0, 0));
  EXPECT_EQ(target.pixel(3, 2), qRgb(0, 0, 255));
  EXPECT_EQ(target.pixel(4, 1), qRgb(255, 255, 255));
  EXPECT_EQ(target.pixel(1, 3), qRgb(255, 255, 255));
}

// A button with colours of its own, so that the palette's blends can be checked by hand.
class ShadeButton : public ::testing::Test {
 protected:
  void SetUp() override {
    QPalette pal = m_button.palette();
    pal.setColor(QPalette::Dark, QColor(100, 100, 100));
    pal.setColor(QPalette::Button, QColor(200, 180, 160));
    pal.setColor(QPalette::Light, QColor(255, 255, 255));
    m_button.setPalette(pal);
  }
  CShadeButton m_button{QStringLiteral("&Exit")};
};

TEST_F(ShadeButton, BlendsItsPaletteFromShadowOverFaceToHighlight) {
  m_button.resize(80, 25);
  m_button.SetStandardShade();
  const CDibImage& normal = m_button.GetNormalImage();
  ASSERT_EQ(normal.GetPaletteSize(), 256);
  EXPECT_EQ(normal.GetPaletteEntry(0), qRgb(100, 100, 100));
  // Entry 64 lies halfway from shadow to face: (100 + 200) / 2 = 150. Entry 128 is one step of 128
  // past the face toward the highlight, which integer division rounds back to 200, 180, 160.
  EXPECT_EQ(normal.GetPaletteEntry(64), qRgb(150, 140, 130));
  EXPECT_EQ(normal.GetPaletteEntry(128),
            qRgb((127 * 200 + 255) / 128, (127 * 180 + 255) / 128, (127 * 160 + 255) / 128));
  EXPECT_EQ(normal.GetPaletteEntry(255), qRgb(255, 255, 255));
  // The hover picture: the same pixels, the palette 10 per cent toward the highlight.
  const CDibImage& hover = m_button.GetHoverImage();
  // (100 * 90 + 255 * 10) / 100 = 115.5, rounded down.
  EXPECT_EQ(hover.GetPaletteEntry(0), qRgb(115, 115, 115));
  EXPECT_EQ(hover.GetPixelIndex(40, 12), normal.GetPixelIndex(40, 12));
}

TEST_F(ShadeButton, IsBrightAtTheUpperLeftAndDarkAtTheLowerRightWithoutWrapping) {
  m_button.resize(80, 25);
  m_button.SetShade(6, 8, 10, 0, 0);
  const CDibImage& normal = m_button.GetNormalImage();
  ASSERT_EQ(normal.GetWidth(), 80);
  ASSERT_EQ(normal.GetHeight(), 25);
  // The corners sit at the clamp (8 and 247) give or take the grain of 8: a wrapped index would
  // land at the other end of the palette.
  EXPECT_GE(normal.GetPixelIndex(0, 0), 239);
  EXPECT_LE(normal.GetPixelIndex(79, 24), 16);
  int lowest = 255, highest = 0;
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < 80; ++x) {
      lowest = std::min(lowest, normal.GetPixelIndex(x, y));
      highest = std::max(highest, normal.GetPixelIndex(x, y));
    }
  }
  EXPECT_GE(lowest, 0);
  EXPECT_LE(highest, 255);
  // The middle of the bump is the face colour, near index 128.
  EXPECT_NEAR(normal.GetPixelIndex(40, 12), 128, 9);
}

TEST_F(ShadeButton, ShadesAOnePixelButton) {
  // At one pixel the first and last column coincide and width - 1 is 0, yet shading must still
  // yield a valid index.
  m_button.resize(1, 1);
  m_button.SetStandardShade();
  EXPECT_EQ(m_button.GetNormalImage().GetWidth(), 1);
  EXPECT_EQ(m_button.GetNormalImage().GetHeight(), 1);
  const int index = m_button.GetNormalImage().GetPixelIndex(0, 0);
  EXPECT_GE(index, 0);
  EXPECT_LE(index, 255);
}

TEST_F(ShadeButton, IsShadedAgainWhenResizedAfterItWasShown) {
  m_button.resize(80, 25);
  m_button.show();
  m_button.SetStandardShade();
  // A visible widget gets its resize event before resize() returns, so the new pictures can be
  // read at once.
  m_button.resize(120, 40);
  EXPECT_EQ(m_button.GetNormalImage().GetWidth(), 120);
  EXPECT_EQ(m_button.GetNormalImage().GetHeight(), 40);
  EXPECT_EQ(m_button.GetHoverImage().GetWidth(), 120);
  // The face covers the whole button: the lower right corner is shade, not the bare background.
  const QImage face = m_button.grab().toImage();
  const CDibImage& image = m_button.GetNormalImage();
  EXPECT_EQ(face.pixel(119, 39), image.GetPaletteEntry(image.GetPixelIndex(119, 39)));
}

TEST_F(ShadeButton, HoldsEveryLineOfItsCaption) {
  m_button.setText(QStringLiteral("About \n Tavrune Sudoku 2.6b"));
  m_button.SetIconId(302);
  const QFontMetrics metrics = m_button.fontMetrics();
  const QSize hint = m_button.sizeHint();
  EXPECT_GE(hint.height(), 2 * metrics.height());
  EXPECT_GT(hint.width(), metrics.horizontalAdvance(QStringLiteral(" Tavrune Sudoku 2.6b")) + 16);
  EXPECT_EQ(m_button.minimumSizeHint(), hint) << "a layout must not squeeze the caption off the face";
}

TEST_F(ShadeButton, FollowsItsLayoutUntilFirstShown) {
  m_button.resize(30, 10);
  m_button.SetStandardShade();
  m_button.resize(90, 30);
  // A hidden widget gets its pending resize event when it is shown, so the picture is read after
  // show().
  m_button.show();
  EXPECT_EQ(m_button.GetNormalImage().GetWidth(), 90);
}

TEST_F(ShadeButton, DrawsTheHoverPictureUnderThePointer) {
  m_button.resize(80, 25);
  m_button.show();
  m_button.SetStandardShade();
  const CDibImage& hover = m_button.GetHoverImage();
  // A pixel away from the text, the icon and the border.
  const QPoint probe(3, 12);
  // Setting the attribute by hand stands for the pointer, so no mouse is needed. Both pictures
  // hold the same indices at the probe, and the palette entry tells them apart.
  m_button.setAttribute(Qt::WA_UnderMouse, true);
  const QImage hovered = m_button.grab().toImage();
  EXPECT_EQ(hovered.pixel(probe), hover.GetPaletteEntry(hover.GetPixelIndex(probe.x(), probe.y())));
  m_button.setAttribute(Qt::WA_UnderMouse, false);
  const QImage plain = m_button.grab().toImage();
  const CDibImage& normal = m_button.GetNormalImage();
  EXPECT_EQ(plain.pixel(probe), normal.GetPaletteEntry(normal.GetPixelIndex(probe.x(), probe.y())));
}

TEST_F(ShadeButton, ShowsTheIconOfItsId) {
  m_button.SetIconId(kIconOk);
  EXPECT_EQ(m_button.GetIconId(), kIconOk);
  EXPECT_FALSE(m_button.icon().isNull());
  EXPECT_GE(m_button.sizeHint().width(), 75);
}

TEST(Icons, DrawsEveryIconOfTheProgramAndNoneForOtherIds) {
  for (int id : {kIconProduct, kIconChecked, kIconUnchecked, kIconCancel, kIconOk, kIconCurrentItem, kIconStop,
                 kIconImport, kIconStart, kIconBatch, kIconSelectAll, kIconUnselectAll}) {
    const QImage image = TavruneIconPixmap(id, 32).toImage();
    ASSERT_FALSE(image.isNull()) << id;
    int opaque = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) opaque += qAlpha(image.pixel(x, y)) > 200;
    }
    EXPECT_GT(opaque, 100) << id;
    EXPECT_LT(opaque, 32 * 32) << id;  // the corners stay transparent
    EXPECT_FALSE(TavruneIcon(id).isNull());
  }
  // An unknown id gives a null icon and a null pixmap, which a caller can test for with isNull().
  EXPECT_TRUE(TavruneIcon(12345).isNull());
  EXPECT_TRUE(TavruneIconPixmap(12345, 16).isNull());
}

}  // namespace
