// The main window: its menu in two languages, the update rules, the status text's life, the
// stored placement and splitter, and the commands that end in the board view.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <set>

#include "app/TavruneDlg.h"
#include "app/logic/MainMenu.h"
#include "app/logic/StatusText.h"
#include "controls/ScreenFit.h"
#include "controls/SudokuAnimation.h"
#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "support/MainWindowTest.h"
#include "support/TestHost.h"

namespace {

// The loop ends at the first null popup, so GetPopup must return null just past the last menu.
// Titles keep their & mnemonic mark, which the expected lists therefore spell out.
std::vector<std::string> PopupCaptions(const CTavruneDlg& dialog) {
  std::vector<std::string> captions;
  for (int i = 0; QMenu* menu = dialog.GetPopup(i); ++i) captions.push_back(menu->title().toStdString());
  return captions;
}

std::vector<std::string> TabCaptions(const CTavruneDlg& dialog) {
  std::vector<std::string> captions;
  for (int i = 0; i < dialog.GetTabs()->count(); ++i) captions.push_back(dialog.GetTabs()->tabText(i).toStdString());
  return captions;
}

class TavruneDlgTest : public MainWindowTest {};

TEST_F(TavruneDlgTest, OpensInEnglishWithEveryCommandAndTheWelcomeText) {
  EXPECT_EQ(PopupCaptions(m_dialog), (std::vector<std::string>{"&File", "Su&doku", "&Generate Board", "&Solve",
                                                               "&Options", "&View", "Tools", "&Help"}));
  EXPECT_EQ(TabCaptions(m_dialog), (std::vector<std::string>{"Board", "Hint", "Resolution"}));

  const std::vector<unsigned> ids = CMainMenu::CommandIds();
  // A literal count, so adding or removing a command in CMainMenu has to be matched here. The set
  // comparison after it catches an id listed twice, which the count alone would miss.
  EXPECT_EQ(ids.size(), 81u);
  EXPECT_EQ(std::set<unsigned>(ids.begin(), ids.end()).size(), ids.size()) << "a command id carries two items";
  for (unsigned id : ids) EXPECT_NE(m_dialog.GetAction(id), nullptr) << id;

  for (const Accelerator& accelerator : CMainMenu::Accelerators()) {
    // The accelerator's key is used directly as a Qt key code. This works for letters because Qt
    // gives them their uppercase ASCII codes: 'N' is 0x4E, and so is Qt::Key_N.
    const QKeySequence expected(Qt::CTRL | static_cast<Qt::Key>(accelerator.key));
    EXPECT_EQ(m_dialog.GetAction(accelerator.command)->shortcut(), expected) << accelerator.key;
  }

  EXPECT_EQ(m_dialog.GetStatus().GetText(), "Welcome to Tavrune Sudoku 2.6b....");
  // The life is counted in timer ticks. With 1 left, the very first OnTimer call removes the
  // welcome text, which the timer tests below rely on.
  EXPECT_EQ(m_dialog.GetStatus().GetLife(), 1);
  EXPECT_NE(m_dialog.GetTimerId(), 0);
  EXPECT_EQ(Settings::GetDword("LastSolveTech", 0), 1u);
  EXPECT_EQ(m_dialog.GetButton(kIdButtonHint)->text().toStdString(), "Hint");
  EXPECT_TRUE(m_dialog.GetCommandUi(kIdLanguageEnglish).checked);
}

TEST_F(TavruneDlgTest, DutchRelabelsMenuAndTabsKeepsCtrlNAndIsStored) {
  m_dialog.OnCommand(kIdLanguageDutch);

  EXPECT_EQ(PopupCaptions(m_dialog), (std::vector<std::string>{"&Bestand", "Su&doku", "Genereer Bord", "Oplo&ssen",
                                                               "&Opties", "&View", "Gereedschappen", "&Help"}));
  EXPECT_EQ(TabCaptions(m_dialog), (std::vector<std::string>{"Bord", "Hint", "Oplossing"}));
  EXPECT_EQ(m_dialog.GetAction(kIdFileNew)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_EQ(CLanguage::GetLanguage()->GetOffset(), 3000);

  // Tools > Talen > Nederlands, checked.
  QMenu* languages = m_dialog.GetPopup(6)->actions().value(0)->menu();
  // Popup 6 is Gereedschappen in the caption list above, and its first action must carry a
  // submenu. The assertion stops the test before a null menu is dereferenced.
  ASSERT_NE(languages, nullptr);
  EXPECT_EQ(languages->title().toStdString(), "Talen");
  EXPECT_TRUE(languages->actions().contains(m_dialog.GetAction(kIdLanguageDutch)));
  EXPECT_TRUE(m_dialog.GetCommandUi(kIdLanguageDutch).checked);
  EXPECT_FALSE(m_dialog.GetCommandUi(kIdLanguageEnglish).checked);

  EXPECT_EQ(Settings::GetString("LanguageName", ""), "Dutch");
  EXPECT_EQ(Settings::GetDword("LanguageMenu", 0), 146u);
}

TEST_F(TavruneDlgTest, WithPlayAnimationOffThePictureNeverMovesButTheWelcomeTextGoes) {
  // This has to be set before the first tick, because the tick that removes the welcome text is
  // also the one that would start the animation.
  m_dialog.GetBoard()->m_screen.bPlayAnimation = 0;
  m_dialog.OnTimer();
  EXPECT_EQ(m_dialog.GetStatus().GetText(), " ");
  EXPECT_FALSE(m_dialog.IsAnimationRunning());
  for (int tick = 0; tick < 12; ++tick) m_dialog.OnTimer();
  EXPECT_FALSE(m_dialog.GetAnimation()->IsStarted()) << "the animation was due only once";
}

TEST_F(TavruneDlgTest, TimerClearsTheWelcomeTextAndLaterTexts) {
  ASSERT_NE(m_dialog.GetAnimation(), nullptr);
  EXPECT_FALSE(m_dialog.GetAnimation()->IsStarted()) << "the picture waits for the welcome text to go";
  m_dialog.OnTimer();
  EXPECT_EQ(m_dialog.GetStatus().GetText(), " ");
  EXPECT_TRUE(m_dialog.IsAnimationRunning());
  EXPECT_TRUE(m_dialog.GetAnimation()->IsRunning());

  m_dialog.SetStatusText2("Board Loaded", "Name - Description", 10, false);
  // A life of 10 means nine ticks that still show the text and a tenth that removes it. The loop
  // covers ticks 1 to 9 and the call after it is the tenth.
  for (int tick = 1; tick < 10; ++tick) {
    m_dialog.OnTimer();
    ASSERT_EQ(m_dialog.GetStatus().GetText(), "Board Loaded") << tick;
  }
  m_dialog.OnTimer();
  EXPECT_EQ(m_dialog.GetStatus().GetText(), " ");
  // Expiry replaces only the first pane's text, with a single space; the second pane keeps the
  // board's name.
  EXPECT_EQ(m_dialog.GetStatus().GetSecondText(), "Name - Description");
}

TEST_F(TavruneDlgTest, SolvingABoardTheTechniquesCannotFinishSaysSo) {
  const std::string hardest = "98.7..6..75..4......3..8.7.5....7.3...94.........2.1..3.......1.9...5.8...52....6";
  m_dialog.OnCommand(kIdFileNew);
  CBoard& board = *m_dialog.GetBoard();
  // The string runs row by row, while m_grid is indexed by column first. Character 10, a '5', has
  // 10 % 9 = 1 and 10 / 9 = 1 and lands in m_grid[1][1]; character 3, a '7', lands in
  // m_grid[3][0].
  for (int i = 0; i < 81; ++i) {
    const char c = hardest[static_cast<std::size_t>(i)];
    board.m_grid[i % 9][i / 9] = c == '.' ? CBoardCell{-1, kStatePlaced, 0, 0} : CBoardCell{c - '0', kStateClue, 0, 0};
  }
  // The cells were written straight into the grid, so the counts must be taken again. The solve
  // command is enabled by the clue count: 16 are too few and 17 are enough, and this board has 25.
  board.CountCells();
  // Without brute force the remaining techniques stall, the level stays 0, and the status text
  // gains the sentence that names that level.
  m_dialog.GetBoardSolver()->m_bAllowBruteForceTech = 0;
  m_dialog.OnCommand(kIdSolveBoard);
  EXPECT_EQ(board.m_nLevel, 0);
  EXPECT_EQ(m_dialog.GetStatus().GetText(),
            "Board is turned to Solve Mode - The techniques in use cannot solve this "
            "board: its level is Unspecified");

  // The same board is solved a second time without being loaded again, so only this flag accounts
  // for the different level and status text.
  m_dialog.GetBoardSolver()->m_bAllowBruteForceTech = 1;
  m_dialog.OnCommand(kIdSolveBoard);
  EXPECT_GE(board.m_nLevel, 1);
  EXPECT_EQ(m_dialog.GetStatus().GetText(), "Board is turned to Solve Mode");
}

TEST_F(TavruneDlgTest, CommandsEndInTheViewAndSetTheirStatus) {
  m_dialog.OnCommand(kIdFileNew);
  EXPECT_EQ(m_dialog.GetStatus().GetText(), LoadText(str::kNewBoardCreatedWithDefautSize));
  // The board pane's refresh at the end of the command puts the new board's name in the second pane.
  EXPECT_EQ(m_dialog.GetStatus().GetSecondText(), LoadText(str::kDefault) + " - ");
  EXPECT_EQ(m_dialog.GetStatus().GetLife(), 10);

  // The zoom commands have consecutive ids, so a ratio is picked by its offset: 3 is 125 %, and 7
  // is 250 % in the menu rule test further down.
  m_dialog.OnCommand(kIdZoomFirst + 3);
  EXPECT_EQ(m_dialog.GetStatus().GetText(), LoadText(str::kZoomRatioChangedTo) + " 125 % ...");

  m_dialog.OnCommand(kIdEnterNewBoard);
  EXPECT_EQ(m_dialog.GetStatus().GetText(), "Board is turned to Data Entry Mode");

  // A value that the board refuses (12 on a 9x9 board).
  m_dialog.OnValueButton(kIdButtonValueFirst + 11, false);
  EXPECT_EQ(m_dialog.GetStatus().GetText(), "Error !!! Invalid Key Entered");

  // Disabled commands do nothing, accelerators included: Hint on a board without clues.
  m_dialog.SetStatusText("unchanged", 0, false);
  m_dialog.OnCommand(kIdHint);
  // Stop is enabled only while the solver runs, and no solve is under way here.
  m_dialog.OnCommand(kIdStopBruteForce);
  EXPECT_EQ(m_dialog.GetStatus().GetText(), "unchanged");

  // The refused value was reported in the status pane alone; a message box would have left an
  // entry in this list.
  EXPECT_TRUE(TestHost().messages.empty());
}

TEST_F(TavruneDlgTest, OpeningAPopupRunsTheRulesOfItsItems) {
  // Popup indexes follow the order of the menu bar: 2 is Generate Board and 3 is Solve. Emitting
  // aboutToShow by hand runs the update rules without opening a menu on screen.
  QMenu* generate = m_dialog.GetPopup(2);
  QMenu* solve = m_dialog.GetPopup(3);
  emit generate->aboutToShow();
  EXPECT_EQ(m_dialog.GetAction(kIdDefaultGeneration)->text().toStdString(),
            "Default Generation: Board Very Easy Non Symetrical");
  // A stored level beyond the last one names the last one.
  Settings::SetDword("DefautGenerationLevel", 9);
  Settings::SetDword("DefautGenerationStyle", 1);
  emit generate->aboutToShow();
  EXPECT_EQ(m_dialog.GetAction(kIdDefaultGeneration)->text().toStdString(),
            "Default Generation: Board Fiendish Symetrical");

  emit solve->aboutToShow();
  EXPECT_FALSE(m_dialog.GetAction(kIdHint)->isEnabled()) << "an empty board has nothing to hint";
  EXPECT_FALSE(m_dialog.GetAction(kIdStopBruteForce)->isEnabled());
  // Qt does not fire the shortcut of a disabled action. What the rules disabled for display must
  // therefore be enabled again when the popup closes, or Ctrl keys would stay dead until the next
  // opening.
  emit solve->aboutToHide();
  // The accelerator stays live; the rule is applied again when it fires.
  EXPECT_TRUE(m_dialog.GetAction(kIdHint)->isEnabled());
}

TEST_F(TavruneDlgTest, PanesComeForwardByWhatTheBoardShows) {
  CBoard& board = *m_dialog.GetBoard();
  CBoardSolver& solver = *m_dialog.GetBoardSolver();
  // ChooseTab is the call that picks a tab from the board and solver state. UpdateTabPages, used
  // further down, refreshes the pages and must leave the current tab alone.
  const auto refreshAfterCommand = [this] { m_dialog.ChooseTab(); };
  board.m_bHint = 1;
  refreshAfterCommand();
  EXPECT_EQ(m_dialog.GetTabs()->currentIndex(), CTavruneDlg::kTabHint);
  solver.m_stats.m_bValid = 1;
  solver.m_stats.m_nSteps = 0;
  refreshAfterCommand();
  EXPECT_EQ(m_dialog.GetTabs()->currentIndex(), CTavruneDlg::kTabHint) << "a solve without steps shows no log";
  // The hint flag is still set here, so this also fixes the priority: a valid solve with at least
  // one step wins over a hint.
  solver.m_stats.m_nSteps = 3;
  refreshAfterCommand();
  EXPECT_EQ(m_dialog.GetTabs()->currentIndex(), CTavruneDlg::kTabSolveLog);
  board.m_bHint = 0;
  solver.m_stats.m_bValid = 0;
  // A repaint without a command leaves the tab that the user is in.
  m_dialog.UpdateTabPages();
  EXPECT_EQ(m_dialog.GetTabs()->currentIndex(), CTavruneDlg::kTabSolveLog);
  refreshAfterCommand();
  EXPECT_EQ(m_dialog.GetTabs()->currentIndex(), CTavruneDlg::kTabBoard);
}

TEST_F(TavruneDlgTest, ALogicalSolveThatStallsStillBringsItsLogForward) {
  // Solved by singles; a wrong 5 in the first cell (the solution holds 4) stalls them part way,
  // and the solve ends under its no-solution box.
  const std::string easy = "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
  m_dialog.OnCommand(kIdFileNew);
  CBoard& board = *m_dialog.GetBoard();
  for (int i = 0; i < 81; ++i) {
    const char c = easy[static_cast<std::size_t>(i)];
    board.m_grid[i % 9][i / 9] = c == '0' ? CBoardCell{-1, kStatePlaced, 0, 0} : CBoardCell{c - '0', kStateClue, 0, 0};
  }
  // The 5 clashes with no clue in its row (3, 2, 6), column (9, 7, 8) or box (3, 9, 1), so the
  // error shows only after the solver has logged some steps.
  board.m_grid[0][0] = CBoardCell{5, kStateMistake, 0, 0};
  // The grid was filled directly, so candidates and cell counts do not yet match it. Both are
  // brought up to date before the solve reads them.
  m_dialog.GetBoardSolver()->RecomputeCandidates();
  board.CountCells();
  board.m_nEntryMode = 0;
  // Starting on the board tab makes the final check meaningful: the log can be in front only if
  // the solve command brought it there.
  m_dialog.GetTabs()->setCurrentIndex(CTavruneDlg::kTabBoard);
  // The box uncovers the board, which repaints beneath it and refreshes the panes.
  TestHost().onMessage = [this](const std::string&) { m_dialog.UpdateTabPages(); };
  m_dialog.OnCommand(kIdSolveLogically);
  // The callback captures this fixture, while TestHost() is shared state. Left in place, it could
  // run after the dialog is gone.
  TestHost().onMessage = nullptr;
  EXPECT_EQ(TestHost().messages, (std::vector<std::string>{"No Solution Found !!!"}));
  // A log without steps is not brought forward, so the tab check below would fail for another
  // reason if the solver had stalled at once.
  ASSERT_GT(m_dialog.GetBoardSolver()->m_stats.m_nSteps, 0);
  EXPECT_EQ(m_dialog.GetTabs()->currentIndex(), CTavruneDlg::kTabSolveLog);
}

TEST(TavruneDlgLayoutTest, SplitterAndPlacementSurviveARestart) {
  // These tests do not use the main window fixture, because they build and destroy windows
  // themselves. They therefore create the settings branch before the first Settings call.
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  {
    CTavruneDlg first;
    ASSERT_TRUE(first.OnInitDialog());
    // First start: the placement is stored at once.
    WindowPlacement stored;
    EXPECT_TRUE(WindowPlacement::Parse(Settings::GetString("WindowPlacement", ""), &stored));
    first.OnSplitterMoved(120);
    first.SaveLayoutOnClose();
  }
  EXPECT_EQ(static_cast<int>(Settings::GetDword("SplitterPosition", 0)), 120);

  // The last four numbers are left, top, right and bottom: 1240 - 40 gives the width 1200 and 850
  // - 50 the height 800 that are expected below.
  Settings::SetString("WindowPlacement", "0,1,-1,-1,-1,-1,40,50,1240,850");
  CTavruneDlg second;
  ASSERT_TRUE(second.OnInitDialog());
  second.show();
  // The splitter is stored as an offset from the template's pane width, not as an absolute width,
  // so 120 is added to kTemplatePaneWidth.
  EXPECT_EQ(second.GetSplitter()->sizes().value(0), CTavruneDlg::kTemplatePaneWidth + 120);
  // The stored size, as far as the screen holds it.
  const QSize room = second.screen()->availableGeometry().marginsRemoved(ScreenFit::kFrameAllowance).size();
  EXPECT_EQ(second.geometry().width(), std::min(1200, room.width()));
  EXPECT_EQ(second.geometry().height(), std::min(800, room.height()));
  second.close();
}

// The window's colour is only the default background: a colour the user chose survives a start.
TEST(TavruneDlgLayoutTest, AChosenBackgroundColourSurvivesARestart) {
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  struct Case {
    DWORD useDefault;
    bool expectWindowColour;
  };
  for (const Case c : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.useDefault);
    // The settings must be in place before the window is built, since OnInitDialog takes the
    // board's colours from them. Each case therefore gets a window of its own.
    Settings::SetDword("BackgroundColour", 0x123456);
    Settings::SetDword("UseDefaultBkgColor", c.useDefault);
    Settings::SetDword("PrintBackgroundColour", 0x654321);
    Settings::SetDword("PrintUseDefaultBkgColor", c.useDefault);
    CTavruneDlg window;
    ASSERT_TRUE(window.OnInitDialog());
    const CBoard& board = *window.GetBoard();
    const QColor face = window.palette().color(QPalette::Window);
    // A COLORREF holds red in its lowest byte and blue in its third, the reverse of Qt's RGB
    // value. Red 240, green 200 and blue 10 give 0x0AC8F0.
    const COLORREF windowColour = static_cast<COLORREF>(face.red() | (face.green() << 8) | (face.blue() << 16));
    EXPECT_EQ(board.m_crDefaultScreenBkg, windowColour);
    EXPECT_EQ(board.m_screen.crBackgroundColour, c.expectWindowColour ? windowColour : 0x123456u);
    // Printing has its own default: with the flag set the page is white, whatever colour the
    // window has.
    EXPECT_EQ(board.m_print.crBackgroundColour, c.expectWindowColour ? 0xFFFFFFu : 0x654321u);
  }
  // Settings outlive the windows of this test. With both flags back at 1, the two colours stored
  // above no longer take effect in later tests.
  Settings::SetDword("UseDefaultBkgColor", 1);
  Settings::SetDword("PrintUseDefaultBkgColor", 1);
}

TEST(TavruneDlgLayoutTest, AnUnusablePlacementIsIgnoredAndTheWindowPaints) {
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  // Where a first start, with no placement stored, opens the window.
  Settings::SetString("WindowPlacement", "");
  // The expected rectangle is measured on a real first start instead of being computed, so the
  // test holds on any screen size.
  QRect firstStart;
  {
    CTavruneDlg first;
    ASSERT_TRUE(first.OnInitDialog());
    first.show();
    firstStart = first.geometry();
    first.close();
  }
  // The texts fail in different ways. 99999999999 does not fit a 32-bit integer; -2147483648 to
  // 2147483647 are valid edges, but their distance 4294967295 overflows one; the next two describe
  // windows far larger than a screen; the last holds no numbers.
  for (const char* text :
       {"0,1,-1,-1,-1,-1,0,0,99999999999,10", "0,1,-1,-1,-1,-1,-2147483648,0,2147483647,10",
        "0,1,-1,-1,-1,-1,0,0,2147483647,2147483647", "2,3,-1,-1,-1,-1,0,0,1000000,1000000", "not,a,placement"}) {
    SCOPED_TRACE(text);
    Settings::SetString("WindowPlacement", text);
    CTavruneDlg dialog;
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.show();
    // The default placement of a first start, in size and position, not only in size.
    EXPECT_EQ(dialog.geometry(), firstStart);
    EXPECT_FALSE(dialog.isMaximized());
    const QImage shot = dialog.grab().toImage();
    EXPECT_EQ(shot.size(), dialog.size());
    // The unusable text gives way to the placement now in use.
    WindowPlacement stored;
    EXPECT_TRUE(WindowPlacement::IsUsable(Settings::GetString("WindowPlacement", ""), &stored));
    dialog.close();
  }
}

TEST(StatusTextTest, LifeCountsDownTickByTick) {
  CStatusText status;
  status.SetText("welcome", 1);
  CStatusText::TickResult first = status.Tick(true);
  EXPECT_TRUE(first.cleared);
  EXPECT_TRUE(first.startAnimation);
  // Clearing the welcome text does not leave the life at 0: the counter is loaded again for the
  // animation.
  EXPECT_EQ(status.GetLife(), CStatusText::kAnimationLife);

  // A second text two seconds after the first keeps its own full life.
  status.SetText("first", 10);
  status.Tick(true);
  status.Tick(true);
  // Two of the first text's ten ticks are used up by now. If the remaining 8 carried over, this
  // text would vanish on the eighth pass of the loop below instead of on the tick after it.
  status.SetText("second", 10);
  for (int tick = 1; tick < 10; ++tick) EXPECT_FALSE(status.Tick(true).cleared) << tick;
  const CStatusText::TickResult last = status.Tick(true);
  EXPECT_TRUE(last.cleared);
  EXPECT_FALSE(last.startAnimation) << "the animation starts once";

  // Life 0: the text stays until something replaces it.
  status.SetText("sticky", 0);
  for (int tick = 0; tick < 30; ++tick) status.Tick(true);
  EXPECT_EQ(status.GetText(), "sticky");
  EXPECT_EQ(status.GetLife(), 0);
}

TEST(StatusTextTest, WithoutAViewTheAnimationWaitsButTheTextGoes) {
  CStatusText status;
  status.SetText2("welcome", "name", 1);
  // The argument tells whether there is a view. Without one the text still expires, but the start
  // of the animation stays pending instead of being used up.
  const CStatusText::TickResult result = status.Tick(false);
  EXPECT_TRUE(result.cleared);
  EXPECT_FALSE(result.startAnimation);
  EXPECT_TRUE(status.IsAnimationPending());
  EXPECT_EQ(status.GetSecondText(), "name");
}

// Tests the menu rules without a window: UpdateRule works from the command id and the context
// alone, so a test changes the board, solver or context fields and asks again.
class MainMenuRuleTest : public ::testing::Test {
 protected:
  CommandUi Rule(unsigned id) {
    m_context.board = &m_board;
    m_context.solver = &m_solver;
    return CMainMenu::UpdateRule(id, m_context);
  }
  CBoard m_board;
  CBoardSolver m_solver;
  CommandContext m_context;
};

TEST_F(MainMenuRuleTest, SolvingNeedsCluesAndTheRightMode) {
  struct Case {
    int clues;
    bool solveBoard;
    bool solveLogically;
  };
  // The two commands have different thresholds, 16 clues for the logical solve and 17 for the full
  // one. The cases stand on both sides of each.
  for (const Case c : {Case{15, false, false}, Case{16, false, true}, Case{17, true, true}}) {
    m_board.m_nClues = c.clues;
    EXPECT_EQ(Rule(kIdSolveBoard).enabled, c.solveBoard) << c.clues;
    EXPECT_EQ(Rule(kIdSolveLogically).enabled, c.solveLogically) << c.clues;
  }
  // The board still has the 17 clues of the last case, so from here on the entry mode alone
  // decides the results.
  m_board.m_nEntryMode = 1;
  EXPECT_FALSE(Rule(kIdHint).enabled);
  EXPECT_TRUE(Rule(kIdEnterNewBoard).checked);
  m_board.m_nEntryMode = 0;
  EXPECT_TRUE(Rule(kIdHint).enabled);
  EXPECT_TRUE(Rule(kIdSolveBoard).checked);

  m_solver.m_bRunning = 1;
  EXPECT_FALSE(Rule(kIdFileNew).enabled);
  EXPECT_FALSE(Rule(kIdAppExit).enabled);
  EXPECT_FALSE(Rule(kIdExportFile).enabled);
  EXPECT_TRUE(Rule(kIdStopBruteForce).enabled);
  EXPECT_TRUE(Rule(kIdSolveBruteForce).checked);
}

TEST_F(MainMenuRuleTest, HighlightItemsFollowTheBoardSize) {
  m_board.m_nSize = 9;
  m_board.m_nClues = 20;
  m_board.m_nEmpty = 61;
  // Highlight ids start at digit 1, so digit 5 is offset 4. On a 9 by 9 board offset 8 is the last
  // real digit; offset 9 would be digit 10 and becomes a disabled dot.
  m_board.m_nHighlightDigit = 5;
  EXPECT_TRUE(Rule(kIdHighlightFirst + 4).checked);
  EXPECT_EQ(Rule(kIdHighlightFirst + 8).text, "9");
  EXPECT_TRUE(Rule(kIdHighlightFirst + 8).enabled);
  EXPECT_EQ(Rule(kIdHighlightFirst + 9).text, ".");
  EXPECT_FALSE(Rule(kIdHighlightFirst + 9).enabled);
  m_board.m_nEmpty = 0;
  EXPECT_FALSE(Rule(kIdHighlightFirst).enabled) << "nothing to highlight on a full board";
}

TEST_F(MainMenuRuleTest, HistoryZoomSizeAndDefaultGeneration) {
  m_context.undoCount = 1;
  EXPECT_FALSE(Rule(kIdUndo).enabled) << "the first snapshot is the board itself";
  m_context.undoCount = 2;
  EXPECT_TRUE(Rule(kIdUndo).enabled);
  EXPECT_FALSE(Rule(kIdRedo).enabled);

  m_board.m_nZoomRatio = 250;
  EXPECT_TRUE(Rule(kIdZoomFirst + 7).checked);
  EXPECT_FALSE(Rule(kIdZoomFirst + 2).checked);

  m_board.m_nClues = 0;
  m_board.m_nSize = 9;
  m_board.m_nDefaultBoardSize = 16;
  EXPECT_TRUE(Rule(kIdBoardSize9).checked);
  EXPECT_TRUE(Rule(kIdBoardSize16).checked) << "an empty board also shows its default size";

  // The context's level and style are untouched so far, so this text comes from their initial
  // values. Level 6 then gives Fiendish, the name that the window test reaches from a stored 9.
  EXPECT_EQ(Rule(kIdDefaultGeneration).text, "Default Generation: Board Very Easy Non Symetrical");
  m_context.defaultLevel = 6;
  m_context.defaultStyle = 1;
  EXPECT_EQ(Rule(kIdDefaultGeneration).text, "Default Generation: Board Fiendish Symetrical");
}

}  // namespace
