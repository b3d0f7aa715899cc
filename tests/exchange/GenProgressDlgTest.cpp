/*
 * Drives the two progress windows of board generation without running a generator. Each test plays
 * the generator's part: it passes numbers in through the setters, then reads the fields, the
 * progress bar and the abort flag back. A stop request travels the other way. A click or a close
 * sets a flag that IsAborted reports, and the tests check that flag instead of waiting for the
 * window to go.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>

#include "app/QtEngineHost.h"
#include "controls/Icons.h"
#include "controls/ShadeButton.h"
#include "controls/SideBanner.h"
#include "engine/Language.h"
#include "exchange/GenProgressDlg.h"
#include "exchange/OffLineGenDlg.h"

namespace {

TEST(GenProgressDlg, SetsItsTextsAndShadesItsStopButton) {
  CGenProgressDlg dialog;
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(dialog.GetBanner()->GetTitle(), QStringLiteral("Board Generation"));
  EXPECT_EQ(dialog.StopButton()->text(), QStringLiteral("Exit"));
  EXPECT_EQ(dialog.StopButton()->GetIconId(), kIconStop);
  EXPECT_TRUE(dialog.StopButton()->IsShaded());
  EXPECT_FALSE(dialog.IsAborted());
  EXPECT_EQ(dialog.GetTemplateId(), 257);
}

TEST(GenProgressDlg, ShowsTheTryAndTheLevelFound) {
  CGenProgressDlg dialog;
  dialog.Create();
  dialog.SetRange(0, 250);
  // The first number goes to both the try field and the bar, and the second picks the level's
  // name: 26 and 4 give "26", a bar value of 26 and "Hard".
  dialog.SetProgress(26, 4);
  EXPECT_EQ(dialog.AttemptEdit()->text(), QStringLiteral("26"));
  EXPECT_EQ(dialog.LevelEdit()->text(), QStringLiteral("Hard"));
  EXPECT_EQ(dialog.ProgressBar()->maximum(), 250);
  EXPECT_EQ(dialog.ProgressBar()->value(), 26);
  dialog.SetProgress(27, -1);
  EXPECT_EQ(dialog.LevelEdit()->text(), QStringLiteral("UnSolved Board"));
  // Update takes the same pair as SetProgress. Level 0 reads as unsolved just like -1, so neither
  // value may be shown as a level name.
  dialog.Update(28, 0);
  EXPECT_EQ(dialog.LevelEdit()->text(), QStringLiteral("UnSolved Board"));
}

TEST(GenProgressDlg, SpeaksTheCurrentLanguage) {
  // The language is switched before the dialog is built, so that its texts are looked up in French
  // from the start.
  CLanguage::GetLanguage()->SetLanguage("French");
  CGenProgressDlg dialog;
  dialog.Create();
  dialog.SetProgress(1, 1);
  EXPECT_EQ(dialog.LevelEdit()->text(), QStringLiteral("Très facile"));
  EXPECT_NE(dialog.StopButton()->text(), QStringLiteral("Exit"));
}

TEST(GenProgressDlg, StopButtonSetsTheAbortFlagAndLeavesTheWindowOpen) {
  CGenProgressDlg dialog;
  dialog.Create();
  dialog.show();
  dialog.StopButton()->click();
  EXPECT_TRUE(dialog.IsAborted());
  EXPECT_TRUE(dialog.isVisible());
  // Closing the window asks for the same stop.
  CGenProgressDlg other;
  other.Create();
  other.show();
  // In Qt close() returns false when the widget refuses the close event. The window therefore
  // stays, and the request is recorded in the flag.
  EXPECT_FALSE(other.close());
  EXPECT_TRUE(other.IsAborted());
}

TEST(GenProgressDlg, IsWhatTheHostOpensForTheGenerator) {
  CQtEngineHost screen(false);
  std::unique_ptr<IGenerationProgress> progress = screen.CreateGenerationProgress(nullptr);
  ASSERT_NE(progress, nullptr);
  // The unique_ptr keeps ownership. This pointer is borrowed for the checks and is valid while
  // progress lives.
  auto* dialog = dynamic_cast<CGenProgressDlg*>(progress.get());
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  progress->SetRange(0, 250);
  progress->Update(3, 2);
  EXPECT_EQ(dialog->LevelEdit()->text(), QStringLiteral("Easy"));
}

TEST(OffLineGenDlg, ShowsTheRunsParametersAndProgress) {
  COffLineGenDlg dialog;
  // The values are, in order, the count, type, size, level, style, format and path. The count of
  // 100 becomes both the bar's maximum and the "of 100" in the progress text.
  dialog.SetParameters(100, 1, 9, 4, 1, 6, "/tmp/boards.txt");
  EXPECT_EQ(dialog.GetBanner()->GetTitle(), QStringLiteral("Off-Line Board Generation"));
  EXPECT_EQ(dialog.BoardTypeEdit()->text(), QStringLiteral("Wordoku"));
  EXPECT_EQ(dialog.SizeEdit()->text(), QStringLiteral("9"));
  EXPECT_EQ(dialog.LevelEdit()->text(), QStringLiteral("Hard"));
  EXPECT_EQ(dialog.StyleEdit()->text(), QStringLiteral("Symetrical"));
  EXPECT_EQ(dialog.FormatEdit()->text(), QStringLiteral("Tavrune"));
  EXPECT_EQ(dialog.PathEdit()->text(), QStringLiteral("/tmp/boards.txt"));
  EXPECT_EQ(dialog.ProgressBar()->maximum(), 100);
  dialog.SetProgress(7);
  EXPECT_EQ(dialog.ProgressEdit()->text(), QStringLiteral("7 of 100"));
  EXPECT_EQ(dialog.ProgressBar()->value(), 7);
}

TEST(OffLineGenDlg, NamesEachFormat) {
  // Format 4 lies in the gap between 3 and 6, and -1 is below the range. Both give an empty name
  // instead of a neighbour's.
  const std::vector<std::pair<int, const char*>> names = {{0, "Web Friendly"},
                                                          {1, "VBForums Contest"},
                                                          {2, "SadMan Software"},
                                                          {3, "Simple Sudoku"},
                                                          {6, "Tavrune"},
                                                          {4, ""},
                                                          {-1, ""}};
  for (const auto& [format, name] : names) EXPECT_EQ(COffLineGenDlg::FormatName(format), QString(name)) << format;
}

TEST(OffLineGenDlg, StopsTheRunOnALeftClickAnywhereInIt) {
  // The second pass sends the click to a child field, because a click there reaches the field
  // before the window and must still stop the run.
  for (bool onField : {false, true}) {
    COffLineGenDlg dialog;
    dialog.SetParameters(10, 0, 9, 1, 1, 6, "x.txt");
    dialog.show();
    QWidget* target = onField ? static_cast<QWidget*>(dialog.PathEdit()) : &dialog;
    const QPointF at(2, 2);
    // The right button goes first, while the flag is still clear. After a left click the flag
    // would be set already and this check would prove nothing. The button state is NoButton
    // because a release event no longer counts the button just let go.
    QMouseEvent right(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &right);
    EXPECT_FALSE(dialog.IsAborted());
    QMouseEvent left(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &left);
    EXPECT_TRUE(dialog.IsAborted()) << (onField ? "on a field" : "on the window");
  }
}

}  // namespace
