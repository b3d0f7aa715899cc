// The desktop's SVG icon and the picture that the windows draw are one drawing: every filled
// rectangle of the SVG shows its colour at the same place of the drawn picture.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QXmlStreamReader>

#include "controls/Icons.h"

namespace {

TEST(ProductIcon, TheSvgShowsTheColoursOfTheDrawnPictureWhereItDrawsThem) {
  const QString svg = ProductIconSvg();
  constexpr int kSize = 256;
  const QImage drawn = TavruneIconPixmap(kIconProduct, kSize).toImage();
  ASSERT_EQ(drawn.width(), kSize);
  QXmlStreamReader xml(svg);
  double grid = 0;
  int rects = 0, lines = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto at = [&](const char* name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
    if (xml.name() == QLatin1String("svg")) {
      grid = at("width");
      EXPECT_EQ(xml.attributes().value("viewBox").toString(), QStringLiteral("0 0 32 32"));
    } else if (xml.name() == QLatin1String("rect")) {
      ++rects;
      ASSERT_GT(grid, 0);
      const double scale = kSize / grid;
      // A point inside the rectangle and, for the frame, inside a cell that is not filled.
      const int x = static_cast<int>((at("x") + at("width") * 3 / 4) * scale);
      const int y = static_cast<int>((at("y") + at("height") / 4) * scale);
      const QColor fill(xml.attributes().value("fill").toString());
      EXPECT_EQ(drawn.pixelColor(x, y).name().toStdString(), fill.name().toStdString()) << "rect " << rects;
    } else if (xml.name() == QLatin1String("line")) {
      ++lines;
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(rects, 4);  // the frame, two corner cells, the centre cell
  EXPECT_EQ(lines, 4);  // two box lines each way
}

}  // namespace
