// The main window on screen (offscreen), used as a user would: the tab that a command brings
// forward stays while the user works in it, menu keys reach the menus, the Undo and Redo buttons
// follow every snapshot, and nothing changes the board while a long operation runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>
#include <chrono>
#include <thread>

#include "app/TavruneDlg.h"
#include "app/logic/MainMenu.h"
#include "controls/ScreenFit.h"
#include "controls/ShadeButton.h"
#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "panels/SolveLogPane.h"
#include "support/MainWindowTest.h"
#include "support/TestHost.h"

namespace {

// Solved by singles alone.
constexpr const char* kEasyBoard = "003020600900305001001806400008102900700000008006708200002609500800203009005010300";

void KeyClick(QWidget* widget, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(widget, &release);
}

class TavruneDlgWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
    m_dialog.show();
    m_dialog.activateWindow();
    // On a real display the window manager activates the window in its own time; focus changes
    // reach the widgets only then.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    Settle();
  }
  void TearDown() override { CLanguage::GetLanguage()->SetLanguage("English"); }

  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  void LoadBoard(const std::string& cells) {
    auto source = std::make_unique<CBoard>();
    source->m_nSize = 9;
    source->m_nBoxSize = 3;
    source->m_strName = "Loaded";
    source->m_strDescription = "Easy one";
    for (int i = 0; i < 81; ++i) {
      CBoardCell& cell = source->m_grid[i % 9][i / 9];
      const int d = cells[i] - '0';
      cell.value = d > 0 ? d : -1;
      cell.state = d > 0 ? kStateClue : kStatePlaced;
    }
    View().PrepareBoardFrom(source.get(), true, 0);
    View().ResetHistory(true);
    m_dialog.UpdateTitleAndMode();
    Settle();
  }
  // The cursor on an open cell of the easy board, with the focus in the view.
  void PutCursor(int col, int row) {
    View().setFocus();
    Settle();
    Board().m_cursor.nX = col;
    Board().m_cursor.nY = row;
  }
  int Tab() { return m_dialog.GetTabs()->currentIndex(); }
  QPushButton* Button(unsigned id) { return m_dialog.GetButton(id); }
};

TEST_F(TavruneDlgWindowTest, TheResolutionTabStaysWhileTheUserWorksInIt) {
  LoadBoard(kEasyBoard);
  m_dialog.OnCommand(kIdSolveLogically);
  Settle();
  ASSERT_EQ(Tab(), CTavruneDlg::kTabSolveLog);

  // Pressing Store Log moves the focus out of the board, which repaints; the tab must stay so
  // that the release reaches the button.
  CSolveLogPane& pane = *m_dialog.GetSolveLogPane();
  View().setFocus();
  Settle();
  pane.StepLogList()->setFocus();
  Settle();
  View().update();
  Settle();
  EXPECT_EQ(Tab(), CTavruneDlg::kTabSolveLog);
  EXPECT_TRUE(pane.StoreLogButton()->isVisible());

  // A hint brings the hint tab forward; a new board the board information.
  m_dialog.OnCommand(kIdUndo);
  m_dialog.OnCommand(kIdHint);
  Settle();
  EXPECT_EQ(Tab(), CTavruneDlg::kTabHint);
  m_dialog.GetTabs()->setCurrentIndex(CTavruneDlg::kTabSolveLog);
  View().update();
  Settle();
  EXPECT_EQ(Tab(), CTavruneDlg::kTabSolveLog) << "a repaint alone picks no tab";
  // A new board while the focus is in the step log: the focus goes back to the board, not into
  // the Name edit of the page that comes forward.
  pane.StepLogList()->setFocus();
  Settle();
  m_dialog.OnCommand(kIdFileNew);
  Settle();
  EXPECT_EQ(Tab(), CTavruneDlg::kTabBoard);
  EXPECT_EQ(QApplication::focusWidget(), &View());
}

TEST_F(TavruneDlgWindowTest, AltKeysGoToTheMenusAndNeverIntoTheBoard) {
  LoadBoard(kEasyBoard);
  PutCursor(0, 0);
  KeyClick(&View(), Qt::Key_G, Qt::AltModifier, QStringLiteral("g"));
  KeyClick(&View(), Qt::Key_S, Qt::AltModifier, QStringLiteral("s"));
  Settle();
  EXPECT_EQ(Board().m_grid[0][0].value, -1) << "Alt+G entered a 7";
  EXPECT_TRUE(TestHost().messages.empty()) << "Alt+S was taken as an invalid key";
  EXPECT_NE(m_dialog.GetStatus().GetText(), LoadText(str::kErrorInvalidKeyEntered));

  // The board does not claim an Alt combination ahead of the menu bar's shortcuts.
  QKeyEvent over(QEvent::ShortcutOverride, Qt::Key_G, Qt::AltModifier, QStringLiteral("g"));
  over.ignore();
  QApplication::sendEvent(&View(), &over);
  EXPECT_FALSE(over.isAccepted());

  // A lone Alt gives the keyboard to the menu bar.
  KeyClick(&View(), Qt::Key_Alt);
  Settle();
  EXPECT_EQ(QApplication::focusWidget(), m_dialog.menuBar());
  EXPECT_TRUE(TestHost().messages.empty());

  // Plain letters still enter values: D is the 4th letter.
  PutCursor(0, 0);
  KeyClick(&View(), Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
  EXPECT_EQ(Board().m_grid[0][0].value, 4);

  // F10 opens the first menu.
  QAction* f10 = nullptr;
  for (QAction* action : m_dialog.actions())
    if (action->shortcut() == QKeySequence(Qt::Key_F10)) f10 = action;
  ASSERT_NE(f10, nullptr);
  f10->trigger();
  Settle();
  EXPECT_EQ(m_dialog.menuBar()->activeAction(), m_dialog.menuBar()->actions().value(0));
  if (QMenu* menu = m_dialog.GetPopup(0)) menu->close();
}

TEST_F(TavruneDlgWindowTest, UndoAndRedoButtonsFollowEverySnapshot) {
  LoadBoard(kEasyBoard);
  ASSERT_FALSE(Button(kIdButtonUndo)->isEnabled());
  PutCursor(0, 0);
  KeyClick(&View(), Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
  ASSERT_EQ(Board().m_grid[0][0].value, 4);
  EXPECT_TRUE(Button(kIdButtonUndo)->isEnabled()) << "after a typed value";

  Button(kIdButtonUndo)->click();
  EXPECT_FALSE(Button(kIdButtonUndo)->isEnabled());
  EXPECT_TRUE(Button(kIdButtonRedo)->isEnabled());

  PutCursor(1, 0);
  // Pressing a value button takes the focus from the board, which remembers its cursor.
  m_dialog.GetValueButton(8)->setFocus();
  Settle();
  m_dialog.GetValueButton(8)->click();
  ASSERT_EQ(Board().m_grid[1][0].value, 8);
  EXPECT_TRUE(Button(kIdButtonUndo)->isEnabled()) << "after a value button";
  EXPECT_FALSE(Button(kIdButtonRedo)->isEnabled()) << "a new value ends the redo list";

  m_dialog.OnCommand(kIdUndo);
  EXPECT_FALSE(Button(kIdButtonUndo)->isEnabled());
  PutCursor(1, 0);
  KeyClick(&View(), Qt::Key_Delete);
  EXPECT_TRUE(Button(kIdButtonUndo)->isEnabled()) << "after Delete";
}

TEST_F(TavruneDlgWindowTest, TheSecondStatusPaneFollowsTheBoardAfterEveryChange) {
  LoadBoard(kEasyBoard);
  m_dialog.OnCommand(kIdFileNew);
  Settle();
  EXPECT_EQ(m_dialog.GetStatus().GetSecondText(), LoadText(str::kDefault) + " - ");

  m_dialog.OnCommand(kIdDefaultGeneration);
  Settle();
  ASSERT_GT(Board().m_nClues, 0);
  Board().m_strName = "Generated";
  Board().m_strDescription = "Fresh";
  m_dialog.OnCommand(kIdHint);
  Settle();
  EXPECT_EQ(m_dialog.GetStatus().GetSecondText(), "Generated - Fresh");
  EXPECT_EQ(Board().m_strName, "Generated");
}

TEST_F(TavruneDlgWindowTest, ControlsWithoutTheirWindowAreDisabled) {
  // The about box exists, so its button is live.
  EXPECT_TRUE(Button(kIdButtonAbout)->isEnabled());

  // A right click on an open cell with no cell pad to open does nothing at all.
  View().GetDialogHooks().openCellPad = nullptr;
  LoadBoard(kEasyBoard);
  View().setFocus();
  Settle();
  const CRect& r = Board().m_geometry.cellRect[0][0];
  const QPoint at((r.left + r.right) / 2 - Board().m_nScrollX, (r.top + r.bottom) / 2 - Board().m_nScrollY);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), View().viewport()->mapToGlobal(QPointF(at)), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(View().viewport(), &press);
  EXPECT_EQ(Board().m_cursor.nX, -1);
  EXPECT_TRUE(TestHost().messages.empty());
}

TEST_F(TavruneDlgWindowTest, NothingChangesTheBoardWhileALongOperationRuns) {
  LoadBoard(kEasyBoard);
  PutCursor(0, 0);
  {
    const CTavruneDlg::CLongOperation operation(m_dialog);
    EXPECT_TRUE(m_dialog.IsLongOperationRunning());
    for (unsigned id : {kIdFileNew, kIdDefaultGeneration, kIdGenHard, kIdBoardSize16, kIdHint, kIdSolveLogically,
                        kIdSolveBruteForce, kIdUndo, kIdResetBoard, kIdFileOpen})
      EXPECT_FALSE(m_dialog.GetCommandUi(id).enabled) << id;
    EXPECT_TRUE(m_dialog.GetCommandUi(kIdZoomFirst).enabled) << "a display command stays";
    EXPECT_FALSE(Button(kIdButtonHint)->isEnabled());
    EXPECT_FALSE(m_dialog.GetValueButton(1)->isEnabled());

    m_dialog.OnCommand(kIdBoardSize16);
    EXPECT_EQ(Board().m_nSize, 9);
    KeyClick(&View(), Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
    KeyClick(&View(), Qt::Key_Delete);
    m_dialog.OnValueButton(kIdButtonValueFirst + 3, false);
    EXPECT_EQ(Board().m_grid[0][0].value, -1);

    // Closing stops the operation and waits for it to let go of the board.
    Board().m_cursor.nX = 0;
    m_dialog.GetBoardSolver()->m_bRunning = 1;
    m_dialog.close();
    EXPECT_TRUE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.GetBoardSolver()->m_bRunning, 0);
  }
  EXPECT_TRUE(m_dialog.GetValueButton(1)->isEnabled());
  Settle();
  EXPECT_FALSE(m_dialog.isVisible()) << "the close waited until the operation ended";
}

TEST_F(TavruneDlgWindowTest, LosingTheFocusForgetsHeldCtrlAndShift) {
  PutCursor(0, 0);
  QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
  QApplication::sendEvent(&View(), &ctrl);
  QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  QApplication::sendEvent(&View(), &shift);
  ASSERT_TRUE(View().IsCtrlHeld());
  Button(kIdButtonExit)->setFocus();
  Settle();
  EXPECT_FALSE(View().IsCtrlHeld());
  EXPECT_FALSE(View().IsShiftHeld());
}

TEST_F(TavruneDlgWindowTest, BruteForceTimeLeavesOutTheSolutionsDialog) {
  // A board of one clue has many solutions, so the solutions dialog opens.
  m_dialog.OnCommand(kIdEnterNewBoard);
  PutCursor(0, 0);
  KeyClick(&View(), Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
  TestHost().onMultiSolutions = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1200)); };
  m_dialog.OnCommand(kIdSolveBruteForce);
  ASSERT_EQ(TestHost().multiSolutionDialogs, 1);
  const std::string text = m_dialog.GetStatus().GetText();
  EXPECT_EQ(text.rfind(LoadText(str::kSolvingTime) + ": 0 sec. ", 0), 0u) << text;
}

TEST_F(TavruneDlgWindowTest, ScrollBarsCursorAndWheelShareOneScrollPosition) {
  m_dialog.OnCommand(kIdZoomFirst + 6);  // 200 %
  Settle();
  QScrollBar* across = View().horizontalScrollBar();
  QScrollBar* down = View().verticalScrollBar();
  ASSERT_GT(across->maximum(), 0);
  PutCursor(0, 0);
  for (int i = 0; i < 8; ++i) KeyClick(&View(), Qt::Key_Right);
  Settle();
  EXPECT_GT(across->value(), 0);
  EXPECT_EQ(across->value(), Board().m_nScrollX);

  // Dragging a thumb moves the board and stays where it was left.
  across->setValue(across->maximum() / 2);
  Settle();
  EXPECT_EQ(Board().m_nScrollX, across->maximum() / 2);
  View().update();
  Settle();
  EXPECT_EQ(across->value(), across->maximum() / 2);

  // One notch of the wheel moves about a cell, not a few pixels.
  const int before = down->value();
  const QPoint at(View().viewport()->width() / 2, View().viewport()->height() / 2);
  QWheelEvent wheel(QPointF(at), QPointF(View().viewport()->mapToGlobal(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(View().viewport(), &wheel);
  Settle();
  EXPECT_GE(down->value() - before, Board().m_geometry.nCellSize * 3 / 4);
  EXPECT_EQ(down->value(), Board().m_nScrollY);
}

// Every shaded button of the window holds its caption and is shaded over its whole face.
void ExpectButtonsHoldTheirCaptions(QWidget& window, const std::string& language) {
  for (CShadeButton* button : window.findChildren<CShadeButton*>()) {
    if (!button->isVisible()) continue;
    EXPECT_GE(button->width(), button->sizeHint().width()) << language << " " << button->text().toStdString();
    EXPECT_GE(button->height(), button->sizeHint().height()) << language << " " << button->text().toStdString();
    if (button->IsShaded()) {
      EXPECT_EQ(button->GetNormalImage().GetWidth(), button->width())
          << language << " " << button->text().toStdString();
      EXPECT_EQ(button->GetNormalImage().GetHeight(), button->height())
          << language << " " << button->text().toStdString();
    }
  }
}

// Every value button of the board's size shows whole in the board column, above the board and
// not cut off by the bar that holds it.
void ExpectValueButtonsWhole(CTavruneDlg& window, int size, const std::string& where) {
  QWidget* column = window.GetView()->parentWidget();
  const QRect board = window.GetView()->geometry();
  for (int k = 1; k <= size; ++k) {
    QPushButton* value = window.GetValueButton(k);
    const QRect at(value->mapTo(column, QPoint(0, 0)), value->size());
    EXPECT_TRUE(value->isVisible()) << where << " value " << k;
    EXPECT_TRUE(column->rect().contains(at)) << where << " value " << k;
    EXPECT_TRUE(value->parentWidget()->rect().contains(value->geometry())) << where << " value " << k << " cut off";
    EXPECT_FALSE(at.intersects(board)) << where << " value " << k << " under the board";
  }
}

TEST_F(TavruneDlgWindowTest, ASixteenBoardAtTheDefaultSizeLeavesThePanesTheirWidth) {
  for (const int size : {9, 16}) {
    m_dialog.OnCommand(size == 16 ? kIdBoardSize16 : kIdBoardSize9);
    Settle();
    for (const char* language : {"English", "French", "Spanish", "Dutch"}) {
      for (const LanguageEntry& entry : kLanguages)
        if (std::string(entry.name) == language) m_dialog.OnCommand(entry.command);
      Settle();
      QWidget* panes = m_dialog.GetTabs()->parentWidget();
      EXPECT_GE(panes->width(), panes->minimumSizeHint().width()) << language << size;
      // Every tab caption shows whole: no scroll arrows in the tab bar.
      QTabBar* tabs = m_dialog.GetTabs()->tabBar();
      EXPECT_GE(tabs->width(), tabs->sizeHint().width()) << language << size;
      EXPECT_LE(tabs->tabRect(tabs->count() - 1).right(), tabs->width()) << language << size;
      for (QLabel* label : m_dialog.GetTabs()->widget(CTavruneDlg::kTabBoard)->findChildren<QLabel*>()) {
        if (label->isVisible()) {
          EXPECT_GE(label->width(), label->minimumSizeHint().width()) << language;
        }
      }
      ExpectValueButtonsWhole(m_dialog, size, language);
      ExpectButtonsHoldTheirCaptions(m_dialog, language);
    }
  }
  // A sixteen board gets cells whose pencil marks can be read, when the screen has room.
  m_dialog.OnCommand(kIdLanguageEnglish);
  m_dialog.OnCommand(kIdBoardSize16);
  Settle();
  const QRect screen = m_dialog.screen()->availableGeometry();
  // Inside the frame that the platform puts around the window.
  const QRect inner = screen.marginsRemoved(ScreenFit::FrameMargins(&m_dialog));
  const QRect window = m_dialog.geometry();
  if (Board().m_geometry.nCellSize < CTavruneDlg::kReadableCellSize16 - 2) {
    EXPECT_TRUE(window.height() == inner.height() || window.width() == inner.width())
        << "the window grows as far as the screen allows";
  }
  EXPECT_TRUE(inner.contains(window)) << "the window stays on its screen";
}

TEST_F(TavruneDlgWindowTest, AWindowMadeSmallerKeepsItsSizeUntilTheNextSwitchToSixteen) {
  m_dialog.OnCommand(kIdBoardSize16);
  Settle();
  m_dialog.resize(m_dialog.minimumSizeHint());
  Settle();
  const QSize small = m_dialog.size();
  for (unsigned id : {kIdHint, kIdUndo, kIdFileNew, kIdEnterNewBoard}) {
    m_dialog.OnCommand(id);
    Settle();
    EXPECT_EQ(m_dialog.size(), small) << id;
  }
  // A switch from 9 to 16 grows it again where the screen has room.
  m_dialog.OnCommand(kIdBoardSize9);
  m_dialog.OnCommand(kIdBoardSize16);
  Settle();
  const QSize room = m_dialog.screen()->availableGeometry().marginsRemoved(ScreenFit::kFrameAllowance).size();
  if (room.height() > small.height() && room.width() > small.width()) {
    EXPECT_GT(m_dialog.height(), small.height());
  }
}

TEST_F(TavruneDlgWindowTest, AtItsMinimumSizeTheWindowStillShowsItsPanesWhole) {
  QWidget* panes = m_dialog.GetTabs()->parentWidget();
  // Sixteen value buttons wrap into two rows there, both of them shown.
  for (const int size : {16, 9}) {
    m_dialog.OnCommand(size == 16 ? kIdBoardSize16 : kIdBoardSize9);
    m_dialog.resize(m_dialog.minimumSizeHint());
    Settle();
    EXPECT_GE(panes->width(), panes->minimumSizeHint().width()) << size;
    ExpectValueButtonsWhole(m_dialog, size, std::to_string(size) + " at the minimum size");
  }
  ExpectButtonsHoldTheirCaptions(m_dialog, "English");
  // A splitter dragged as far as it goes keeps the panes and the buttons whole, shaded anew.
  m_dialog.OnSplitterMoved(-CTavruneDlg::kSplitterRange);
  Settle();
  EXPECT_GE(panes->width(), panes->minimumSizeHint().width());
  ExpectButtonsHoldTheirCaptions(m_dialog, "English");
}

TEST_F(TavruneDlgWindowTest, APlacementOffEveryScreenComesBackOntoOne) {
  const QRect screen = m_dialog.screen()->availableGeometry();
  Settings::SetString("WindowPlacement", "0,1,-1,-1,-1,-1,5000,-3000,6000,-2300");
  ASSERT_TRUE(m_dialog.RestoreWindowPlacement());
  EXPECT_TRUE(screen.contains(m_dialog.geometry())) << "moved onto the screen";
  EXPECT_EQ(m_dialog.geometry().size(),
            QSize(1000, 700).boundedTo(screen.marginsRemoved(ScreenFit::kFrameAllowance).size()));
  // Taller than the screen: no larger than it, title bar on it.
  Settings::SetString("WindowPlacement", "0,1,-1,-1,-1,-1,10,-50,900,4000");
  ASSERT_TRUE(m_dialog.RestoreWindowPlacement());
  EXPECT_TRUE(screen.contains(m_dialog.geometry()));
  EXPECT_GE(m_dialog.geometry().top(), screen.top());
}

TEST(ScreenFitTest, DialogsOpenCentredOnTheirParentAndOnTheScreen) {
  QWidget parent;
  parent.setGeometry(200, 150, 800, 600);
  parent.show();
  QWidget dialog(&parent, Qt::Dialog);
  dialog.resize(300, 200);
  ScreenFit::PlaceWindow(&dialog, &parent);
  EXPECT_EQ(dialog.geometry().center(), parent.geometry().center());

  // A dialog taller than the screen is cut to it, its title bar below the screen's top edge.
  const QRect screen = parent.screen()->availableGeometry();
  dialog.resize(400, screen.height() + 300);
  ScreenFit::PlaceWindow(&dialog, &parent);
  EXPECT_LE(dialog.height(), screen.height());
  EXPECT_GE(dialog.geometry().top(), screen.top() + ScreenFit::kFrameAllowance.top());
  EXPECT_TRUE(screen.contains(dialog.geometry()));
}

}  // namespace
