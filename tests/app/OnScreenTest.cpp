// What the user sees of the main window, read off the drawn pixels and the window's geometry. These
// suites run offscreen with the others and once more on X under a window manager (`make test-xcb`),
// where frames, the screen's edges and the style's drawing are those of a real display.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <memory>
#include <string>

#include "app/CellPadDlg.h"
#include "app/QtEngineHost.h"
#include "app/TavruneDlg.h"
#include "app/logic/MainMenu.h"
#include "app/logic/Product.h"
#include "controls/BoardPainter.h"
#include "controls/ColourRef.h"
#include "controls/PageTabCtrl.h"
#include "engine/Board.h"
#include "support/MainWindowTest.h"

namespace {

// Solved by singles alone.
constexpr const char* kEasyBoard = "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
constexpr unsigned kIdZoom200 = kIdZoomFirst + 6;
// Grey levels apart that a thumb needs to read as lying on its groove, not as a part of it.
constexpr int kThumbContrast = 32;

void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

void SendKey(QWidget* widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// The groove of a scroll bar (between its arrows) as the style lays it out, along the bar.
std::pair<int, int> GrooveOf(const QScrollBar& bar) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.orientation = bar.orientation();
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = option.sliderValue = bar.value();
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  option.subControls = QStyle::SC_All;
  const QRect groove = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, &bar);
  return bar.orientation() == Qt::Horizontal ? std::make_pair(groove.left(), groove.right())
                                             : std::make_pair(groove.top(), groove.bottom());
}

// The grey levels along the middle line of a scroll bar as drawn, from its first pixel to its last.
std::vector<int> MiddleLine(QScrollBar& bar) {
  const QImage image = bar.grab().toImage();
  const bool across = bar.orientation() == Qt::Horizontal;
  const int length = across ? image.width() : image.height();
  std::vector<int> grey(static_cast<std::size_t>(length));
  for (int i = 0; i < length; ++i)
    grey[static_cast<std::size_t>(i)] =
        qGray(across ? image.pixel(i, image.height() / 2) : image.pixel(image.width() / 2, i));
  return grey;
}

// The thumb as the user sees it: the longest run of the groove's middle line in the thumb's grey.
struct SeenThumb {
  int nStart = -1;
  int nLength = 0;
};
SeenThumb FindThumb(QScrollBar& bar, int thumbGrey) {
  const std::vector<int> line = MiddleLine(bar);
  const auto [first, last] = GrooveOf(bar);
  SeenThumb best, run;
  for (int i = first; i <= last; ++i) {
    if (std::abs(line[static_cast<std::size_t>(i)] - thumbGrey) <= 12) {
      if (run.nLength++ == 0) run.nStart = i;
      if (run.nLength > best.nLength) best = run;
    } else {
      run = SeenThumb{};
    }
  }
  return best;
}

// The first and the last pixel of a line through the viewport that is not the board's background.
struct DrawnSpan {
  int nFirst = -1;
  int nLast = -1;
};

class OnScreenViewTest : public MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
    m_dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
    auto source = std::make_unique<CBoard>();
    source->m_nSize = 9;
    source->m_nBoxSize = 3;
    for (int i = 0; i < 81; ++i) {
      CBoardCell& cell = source->m_grid[i % 9][i / 9];
      const int d = kEasyBoard[i] - '0';
      cell.value = d > 0 ? d : -1;
      cell.state = d > 0 ? kStateClue : kStatePlaced;
    }
    View().PrepareBoardFrom(source.get(), true, 0);
    View().ResetHistory(true);
    Settle();
  }

  QScrollBar& Across() { return *View().horizontalScrollBar(); }
  QScrollBar& Down() { return *View().verticalScrollBar(); }

  DrawnSpan Drawn(bool across) {
    const QImage image = View().viewport()->grab().toImage();
    const QRgb background = ToQColor(BoardPaintSettings::For(Board(), false).crBackgroundColour).rgb();
    const int length = across ? image.width() : image.height();
    DrawnSpan span;
    for (int i = 0; i < length; ++i) {
      const QRgb pixel = across ? image.pixel(i, image.height() / 2) : image.pixel(image.width() / 2, i);
      if ((pixel & 0xFFFFFF) == (background & 0xFFFFFF)) continue;
      if (span.nFirst < 0) span.nFirst = i;
      span.nLast = i;
    }
    return span;
  }

  // The board as drawn and the thumb as seen both say where the bar's value is.
  void ExpectSeenAsTheValueSays(QScrollBar& bar, int thumbGrey, const std::string& step) {
    const bool across = bar.orientation() == Qt::Horizontal;
    const SeenThumb thumb = FindThumb(bar, thumbGrey);
    const auto [first, last] = GrooveOf(bar);
    ASSERT_GT(thumb.nLength, 0) << step << ": no thumb seen";
    const int room = (last - first + 1) - thumb.nLength;
    const int expected =
        first + QStyle::sliderPositionFromValue(bar.minimum(), bar.maximum(), bar.value(), room, false);
    EXPECT_NEAR(thumb.nStart, expected, 2) << step << (across ? " across" : " down");

    const BoardGeometry& g = Board().m_geometry;
    const int start = (across ? g.nBoardLeft : g.nBoardTop) - bar.value();
    const int end = (across ? g.nBoardRight : g.nBoardBottom) - bar.value();
    const int client = across ? View().viewport()->width() : View().viewport()->height();
    const DrawnSpan drawn = Drawn(across);
    EXPECT_NEAR(drawn.nFirst, std::max(0, start), 2) << step << (across ? " across" : " down");
    EXPECT_NEAR(drawn.nLast, std::min(client - 1, end - 1), 2) << step << (across ? " across" : " down");
  }

  // Presses the thumb where it is seen and drags it by distance pixels along the bar.
  void DragThumb(QScrollBar& bar, int thumbGrey, int distance) {
    const SeenThumb thumb = FindThumb(bar, thumbGrey);
    const bool across = bar.orientation() == Qt::Horizontal;
    const int along = thumb.nStart + thumb.nLength / 2;
    const auto at = [&](int offset) {
      return across ? QPoint(along + offset, bar.height() / 2) : QPoint(bar.width() / 2, along + offset);
    };
    SendMouse(&bar, QEvent::MouseButtonPress, at(0), Qt::LeftButton);
    for (int step = 1; step <= 10; ++step) SendMouse(&bar, QEvent::MouseMove, at(distance * step / 10), Qt::LeftButton);
    SendMouse(&bar, QEvent::MouseButtonRelease, at(distance), Qt::NoButton);
    Settle();
  }

  // The margin the layout keeps around the board on its tighter side.
  int Margin() { return std::min(Board().m_geometry.nBoardLeft, Board().m_geometry.nBoardTop); }
};

TEST_F(OnScreenViewTest, ScrollBarsShowWhereTheZoomedBoardIsForKeysDragsAndTheWheel) {
  m_dialog.OnCommand(kIdZoom200);
  Settle();
  ASSERT_TRUE(Across().isVisible() && Down().isVisible());
  ASSERT_GT(Across().maximum(), Across().minimum());

  // The thumb's grey, read where it lies at the start, against the groove's at the far end.
  const std::vector<int> line = MiddleLine(Across());
  const auto [first, last] = GrooveOf(Across());
  const int thumbGrey = line[static_cast<std::size_t>(first + 3)];
  const int grooveGrey = line[static_cast<std::size_t>(last - 3)];
  EXPECT_GE(std::abs(thumbGrey - grooveGrey), kThumbContrast) << "the thumb is lost in its groove";
  ExpectSeenAsTheValueSays(Across(), thumbGrey, "zoomed");

  // A click on the first cell, then the cursor to the far corner: the view follows it there.
  const CRect& cell = Board().m_geometry.cellRect[0][0];
  const QPoint centre((cell.left + cell.right) / 2 - Across().value(), (cell.top + cell.bottom) / 2 - Down().value());
  QTest::mouseClick(View().viewport(), Qt::LeftButton, Qt::NoModifier, centre);
  Settle();
  ASSERT_EQ(Board().m_cursor.nX, 0);
  for (int i = 0; i < 8; ++i) SendKey(&View(), Qt::Key_Right);
  for (int i = 0; i < 8; ++i) SendKey(&View(), Qt::Key_Down);
  Settle();
  const CRect& corner = Board().m_geometry.cellRect[8][8];
  EXPECT_LE(corner.right - Across().value(), View().viewport()->width()) << "r9c9 in view";
  EXPECT_LE(corner.bottom - Down().value(), View().viewport()->height()) << "r9c9 in view";
  ExpectSeenAsTheValueSays(Across(), thumbGrey, "after the keys");
  ExpectSeenAsTheValueSays(Down(), thumbGrey, "after the keys");
  // Dragging the thumb moves it by the distance dragged and the board with it.
  const int before = FindThumb(Across(), thumbGrey).nStart;
  DragThumb(Across(), thumbGrey, -120);
  EXPECT_NEAR(FindThumb(Across(), thumbGrey).nStart, before - 120, 2);
  ExpectSeenAsTheValueSays(Across(), thumbGrey, "after a drag");

  // Dragged to either end, the board keeps only its margin: no blank band beside it and no gap
  // between it and the bars.
  for (QScrollBar* bar : {&Across(), &Down()}) {
    const bool across = bar == &Across();
    const int client = across ? View().viewport()->width() : View().viewport()->height();
    DragThumb(*bar, thumbGrey, 2000);
    EXPECT_EQ(bar->value(), bar->maximum());
    ExpectSeenAsTheValueSays(*bar, thumbGrey, "dragged to the end");
    EXPECT_LE(client - 1 - Drawn(across).nLast, Margin() + 1) << (across ? "gap before the bar" : "gap above the bar");
    DragThumb(*bar, thumbGrey, -2000);
    EXPECT_EQ(bar->value(), bar->minimum());
    ExpectSeenAsTheValueSays(*bar, thumbGrey, "dragged to the start");
    EXPECT_LE(Drawn(across).nFirst, Margin() + 1) << (across ? "band left of the board" : "band above the board");
  }

  // A notch of the wheel moves the board by about a cell, and the thumb with it.
  const int down = Down().value();
  const QPoint middle(View().viewport()->width() / 2, View().viewport()->height() / 2);
  QWheelEvent wheel(QPointF(middle), QPointF(View().viewport()->mapToGlobal(middle)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(View().viewport(), &wheel);
  Settle();
  EXPECT_GE(Down().value() - down, Board().m_geometry.nCellSize * 3 / 4);
  ExpectSeenAsTheValueSays(Down(), thumbGrey, "after the wheel");
}

// The main window as it opens, once the window manager has framed it.
class OnScreenWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
    m_dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
    WaitForTheWindowManager();
  }
  // A window manager frames and moves windows in its own time; offscreen nothing comes.
  void WaitForTheWindowManager() {
    for (int i = 0; i < 10; ++i) QTest::qWait(QGuiApplication::platformName() == "offscreen" ? 0 : 50);
    Settle();
  }
};

TEST_F(OnScreenWindowTest, ASixteenBoardGrowsTheWindowOnItsScreenAndNineGivesItsSizeBack) {
  const QSize before = m_dialog.size();
  const QPoint place = m_dialog.geometry().topLeft();
  m_dialog.OnCommand(kIdBoardSize16);
  WaitForTheWindowManager();
  const QRect area = m_dialog.screen()->availableGeometry();
  // The frame, title bar and status bar included.
  EXPECT_TRUE(area.contains(m_dialog.frameGeometry()))
      << "frame " << m_dialog.frameGeometry().bottom() << " below " << area.bottom();
  ASSERT_NE(m_dialog.size(), before) << "the window grew for the sixteen board";
  m_dialog.OnCommand(kIdBoardSize9);
  WaitForTheWindowManager();
  EXPECT_EQ(m_dialog.width(), before.width());
  EXPECT_EQ(m_dialog.height(), before.height());
  // Not moved in between, it goes back to its place too.
  EXPECT_EQ(m_dialog.geometry().topLeft(), place);
  EXPECT_TRUE(area.contains(m_dialog.frameGeometry()));
}

// A small window on its own, once the window manager has framed it (offscreen nothing comes).
void ShowFramed(QWidget& window) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (int i = 0; i < 10; ++i) QTest::qWait(QGuiApplication::platformName() == "offscreen" ? 0 : 30);
  Settle();
}

// Room enough that a control reads as lying inside the border, not against it.
constexpr int kClearOfTheEdge = 6;

TEST(OnScreenCellPadTest, TabsButtonsAndCloseLieClearOfThePadsEdgesOnEverySide) {
  for (const int size : {9, 16}) {
    CBoard board;
    board.m_nSize = size;
    board.m_nBoxSize = size == 9 ? 3 : 4;
    for (int c = 0; c < size; ++c) {
      for (int r = 0; r < size; ++r) {
        board.m_grid[c][r] = CBoardCell{-1, kStatePlaced, (1 << size) - 1, size};
        board.m_geometry.cellRect[r][c] = {40 * c, 40 * r, 40 * c + 40, 40 * r + 40};
      }
    }
    // Two selected cells bring the union and intersection buttons of the 9x9 pad.
    board.m_nSelCount = 2;
    board.m_nSelX[0] = board.m_nSelY[0] = 0;
    board.m_nSelX[1] = 1;
    board.m_nSelY[1] = 0;
    std::unique_ptr<CCellPadDlg> pad;
    if (size == 9)
      pad = std::make_unique<CCellPad9Dlg>(board, 0, 0, QRect(100, 100, 700, 700), nullptr);
    else
      pad = std::make_unique<CCellPad16Dlg>(board, 0, 0, QRect(100, 100, 700, 700), nullptr);
    ShowFramed(*pad);
    const QRect inside = pad->rect().marginsRemoved(
        QMargins(kClearOfTheEdge, kClearOfTheEdge, kClearOfTheEdge + 1, kClearOfTheEdge + 1));
    std::vector<QWidget*> controls{pad->GetTabs()};
    for (QToolButton* button : pad->findChildren<QToolButton*>())
      if (button->isVisible()) controls.push_back(button);
    for (QWidget* control : controls) {
      const QRect at(control->mapTo(pad.get(), QPoint(0, 0)), control->size());
      EXPECT_TRUE(inside.contains(at)) << size << " pad: " << control->metaObject()->className() << " "
                                       << control->property("text").toString().toStdString() << " at " << at.x() << ".."
                                       << at.right() << " in a pad " << pad->width() << " wide";
    }
    // Both tabs show whole, inside the bar.
    QTabBar* tabs = pad->GetTabs();
    for (int i = 0; i < tabs->count(); ++i) {
      EXPECT_LE(tabs->tabRect(i).right(), tabs->width() - 1) << size << " tab " << i;
      EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i))) << size;
    }
  }
}

TEST(OnScreenMessageBoxTest, ASmallBoxIsWideEnoughForItsWholeTitle) {
  for (const char* text : {"No Solution Found !!!", "OK", "Setting Board Error: Invalid Entry !!!"}) {
    const std::unique_ptr<QMessageBox> box = CQtEngineHost::MakeMessageBox(text, kProductText, MB_OK, nullptr);
    ShowFramed(*box);
    // The title bar as the window manager drew it, where it did: as high as its frame's top.
    const int bar = std::max(box->geometry().top() - box->frameGeometry().top(), box->fontMetrics().height());
    QFont bold = box->font();
    bold.setBold(true);
    const int title = QFontMetrics(bold).horizontalAdvance(QString::fromLatin1(kProductText));
    // The title beside an icon and three buttons, each as wide as the bar is high.
    EXPECT_GE(box->width(), title + 4 * bar) << text;
    // The text is still all there.
    const QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), text);
    box->close();
  }
}

}  // namespace
