/*
 * Enter events are sent straight to buttons, and HoverSoundRequests reports how many sounds each
 * button has asked for. The first test flips a captured flag between two events; the second
 * changes the board behind the dialog, so the condition has to be evaluated at each enter, not
 * once when it is attached.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPushButton>

#include "app/TavruneDlg.h"
#include "controls/HoverSound.h"
#include "engine/Board.h"
#include "engine/Registry.h"

namespace {

void Enter(QWidget* widget) {
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(widget, &enter);
}

TEST(HoverSound, TicksOnEnterOnlyWhileTheConditionHolds) {
  QPushButton button;
  bool on = true;
  PlaySoundOnHover(&button, [&on] { return on; });
  Enter(&button);
  on = false;
  Enter(&button);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&button, &leave);
  EXPECT_EQ(HoverSoundRequests(&button), 1);
  // A button that was never given to PlaySoundOnHover reports 0.
  QPushButton silent;
  Enter(&silent);
  EXPECT_EQ(HoverSoundRequests(&silent), 0);
}

TEST(HoverSound, ValueButtonsTickForLettersAlwaysAndForDigitsWithTheSetting) {
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  CTavruneDlg dialog;
  ASSERT_TRUE(dialog.OnInitDialog());
  CBoard& board = *dialog.GetBoard();
  QPushButton* value = dialog.GetValueButton(1);
  board.m_nViewMode = 0;
  board.m_screen.bPlaySoundOnSel = 0;
  Enter(value);
  EXPECT_EQ(HoverSoundRequests(value), 0);
  board.m_screen.bPlaySoundOnSel = 1;
  Enter(value);
  EXPECT_EQ(HoverSoundRequests(value), 1);
  board.m_screen.bPlaySoundOnSel = 0;
  // View mode 1 ticks even with the setting off, so the count goes from 1 to 2.
  board.m_nViewMode = 1;
  Enter(value);
  EXPECT_EQ(HoverSoundRequests(value), 2);

  // Undo and Redo tick whatever the setting says.
  QPushButton* undo = dialog.GetButton(kIdButtonUndo);
  Enter(undo);
  EXPECT_EQ(HoverSoundRequests(undo), 1);
}

}  // namespace
