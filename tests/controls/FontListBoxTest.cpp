#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include "controls/FontListBox.h"

namespace {

TEST(FontListBox, SetTextFontStoresANegativeHeightAndTheWeight) {
  CFontListBox list;
  EXPECT_EQ(list.GetFaceName(), "");
  EXPECT_EQ(list.GetItemFont(), list.font());
  list.SetTextFont(12, false, false, false, false, "Courier New");
  EXPECT_EQ(list.GetFontHeight(), -12);
  EXPECT_EQ(list.GetFontWeight(), 400);
  QFont font = list.GetItemFont();
  EXPECT_EQ(font.pixelSize(), 12);
  EXPECT_FALSE(font.bold());
  // Board lines must stay in columns even where the face itself is missing. The advances are
  // compared, not the face's pitch flag, which some monospaced faces leave unset.
  const QFontMetrics metrics(font);
  EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("iiii")), metrics.horizontalAdvance(QStringLiteral("WWWW")));

  list.SetTextFont(14, true, true, true, true, "Arial");
  EXPECT_EQ(list.GetFontWeight(), 700);
  font = list.GetItemFont();
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.italic());
  EXPECT_TRUE(font.underline());
  EXPECT_TRUE(font.strikeOut());
}

TEST(FontListBox, SelectedRowsTakeTheHighlightColours) {
  CFontListBox list;
  list.resize(200, 120);
  list.SetTextFont(12, false, false, false, false, "Courier New");
  list.addItems({"1.2.3.4.5", "6.7.8.9.1", "2.3.4.5.6"});
  list.item(1)->setSelected(true);
  list.show();
  const QImage image = list.viewport()->grab().toImage();
  const QPalette& pal = list.palette();
  const QRect row0 = list.visualItemRect(list.item(0));
  const QRect row1 = list.visualItemRect(list.item(1));
  EXPECT_GE(row1.height(), QFontMetrics(list.GetItemFont()).height());
  // Right of the text: only the row's fill.
  EXPECT_EQ(image.pixel(row1.right() - 2, row1.center().y()), pal.color(QPalette::Highlight).rgb());
  EXPECT_EQ(image.pixel(row0.right() - 2, row0.center().y()), pal.color(QPalette::Base).rgb());
  // The text of the selected row is drawn in the highlight-text colour.
  bool highlightText = false;
  for (int x = row1.left(); x < row1.left() + 60; ++x)
    for (int y = row1.top(); y <= row1.bottom(); ++y)
      highlightText |= image.pixel(x, y) == pal.color(QPalette::HighlightedText).rgb();
  EXPECT_TRUE(highlightText);
}

}  // namespace
