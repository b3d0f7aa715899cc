#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <array>
#include <memory>

#include "controls/PageTabCtrl.h"

namespace {

// A dialog with a tab control over three pages, as the main dialog holds its panes.
class PageTabFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dialog = std::make_unique<QWidget>();
    m_tabs = new CPageTabCtrl(m_dialog.get());
    for (int i = 0; i < 3; ++i) {
      m_pages[i] = new QWidget(m_dialog.get());
      EXPECT_EQ(m_tabs->AddTab(i, QString("Page %1").arg(i), m_pages[i]), i + 1);
    }
    m_dialog->show();
    m_tabs->SetActiveTab(0);
  }

  // Which pages are on screen, as a string of 0 and 1.
  std::string Shown() const {
    std::string shown;
    for (QWidget* page : m_pages) shown += page->isVisible() ? '1' : '0';
    return shown;
  }

  std::unique_ptr<QWidget> m_dialog;
  CPageTabCtrl* m_tabs = nullptr;
  std::array<QWidget*, 3> m_pages{};
};

TEST_F(PageTabFixture, TabsCarryTheirPagesAndShowOneAtATime) {
  EXPECT_EQ(m_tabs->GetTabCount(), 3);
  EXPECT_EQ(m_tabs->GetPage(1), m_pages[1]);
  EXPECT_EQ(m_tabs->GetPage(3), nullptr);
  EXPECT_EQ(Shown(), "100");

  m_tabs->setCurrentIndex(2);  // as a click on the tab does
  EXPECT_EQ(Shown(), "001");
  EXPECT_EQ(m_tabs->GetCurrentTab(), 2);
  m_tabs->setCurrentIndex(1);
  EXPECT_EQ(Shown(), "010");

  m_tabs->SetActiveTab(0);
  EXPECT_EQ(Shown(), "100");
  EXPECT_EQ(m_tabs->currentIndex(), 0);
  EXPECT_EQ(m_tabs->GetPreviousTab(), 0);

  m_tabs->SetTabText(2, "Log");
  EXPECT_EQ(m_tabs->tabText(2), "Log");
}

TEST_F(PageTabFixture, ChoosingADisabledTabLeavesThePreviousPage) {
  m_tabs->setCurrentIndex(2);
  m_tabs->EnableTab(1, false);
  EXPECT_FALSE(m_tabs->IsTabEnabled(1));
  m_tabs->setCurrentIndex(1);
  EXPECT_EQ(m_tabs->currentIndex(), 2);
  EXPECT_EQ(Shown(), "001");
  m_tabs->EnableTab(1, true);
  m_tabs->setCurrentIndex(1);
  EXPECT_EQ(Shown(), "010");
}

TEST_F(PageTabFixture, IndicesOutsideTheSixteenFlagsAreIgnored) {
  for (int index : {16, -1, 100}) {
    m_tabs->EnableTab(index, false);
    EXPECT_TRUE(m_tabs->IsTabEnabled(index)) << index;
  }
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(m_tabs->IsTabEnabled(i));
}

TEST_F(PageTabFixture, SelectTabHandsOverToTheNextChange) {
  m_tabs->SelectTab(2);
  EXPECT_EQ(Shown(), "001");
  // The page that SelectTab showed is the one the next change hides.
  m_tabs->setCurrentIndex(1);
  EXPECT_EQ(Shown(), "010");
  m_tabs->SelectTab(0);
  EXPECT_EQ(Shown(), "100");
}

TEST_F(PageTabFixture, AddingPastTheEndCountsUpToTheIndex) {
  QWidget extra(m_dialog.get());
  EXPECT_EQ(m_tabs->AddTab(5, "Far", &extra), 6);
  EXPECT_EQ(m_tabs->GetTabCount(), 6);
  EXPECT_EQ(m_tabs->count(), 4);
  EXPECT_EQ(m_tabs->GetPage(3), &extra);
}

// The darkest pixel of a drawn tab face: its text.
QRgb DarkestPixel(const QImage& image) {
  QRgb darkest = qRgb(255, 255, 255);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < qGray(darkest)) darkest = image.pixel(x, y);
  return darkest;
}

TEST_F(PageTabFixture, DisabledTabsDrawTheirTextGrey) {
  const auto draw = [this](int index) {
    QImage image(80, 24, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    m_tabs->DrawItem(painter, image.rect(), index);
    return image;
  };
  m_tabs->EnableTab(2, false);
  const QImage enabled = draw(1);
  const QImage disabled = draw(2);
  const QPalette& pal = m_tabs->palette();
  EXPECT_EQ(enabled.pixel(0, 0), pal.color(QPalette::Button).rgb());
  EXPECT_EQ(disabled.pixel(79, 23), pal.color(QPalette::Button).rgb());
  EXPECT_EQ(DarkestPixel(enabled), pal.color(QPalette::ButtonText).rgb());
  EXPECT_GT(qGray(DarkestPixel(disabled)), qGray(DarkestPixel(enabled)) + 40);
  // The text sits lower than the middle.
  int top = -1, bottom = -1;
  for (int y = 0; y < enabled.height(); ++y)
    for (int x = 0; x < enabled.width(); ++x)
      if (enabled.pixel(x, y) != pal.color(QPalette::Button).rgb()) {
        if (top < 0) top = y;
        bottom = y;
      }
  ASSERT_GE(top, 0);
  EXPECT_GT(top + bottom, enabled.height() - 1);
}

// Every tab's face is its whole inside: the style's own shading once showed as grey blocks at
// both ends of an unselected tab, around a face only as wide as the text.
TEST_F(PageTabFixture, EachTabsFaceFillsItsWholeInside) {
  m_tabs->resize(m_tabs->sizeHint());
  QImage image(m_tabs->size(), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  m_tabs->render(&image);
  const QRgb face = m_tabs->palette().color(QPalette::Button).rgb();
  for (int i = 0; i < m_tabs->count(); ++i) {
    SCOPED_TRACE(i);
    const QRect tab = m_tabs->tabRect(i);
    // A row above the text, from a few pixels inside the tab's left edge to its right edge.
    const int y = tab.top() + tab.height() / 4;
    for (const int x : {tab.left() + 4, tab.left() + tab.width() / 6, tab.right() - tab.width() / 6, tab.right() - 4})
      EXPECT_EQ(image.pixel(x, y), face) << "x " << x - tab.left() << " of " << tab.width();
  }
}

}  // namespace
