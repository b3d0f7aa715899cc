// The options dialog and the hierarchy editor, driven as a user would: pages, variants, the
// preview, OK, Cancel and Reset, and what reaches the main board, the store and the file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/AppearanceOptPages.h"
#include "app/HeaderFooterOptDlg.h"
#include "app/OptionsDlg.h"
#include "app/SolvingOptPages.h"
#include "app/TavruneDlg.h"
#include "app/TechHierarchyDlg.h"
#include "app/logic/MainMenu.h"
#include "app/logic/OptionsModel.h"
#include "controls/BoardPreviewButton.h"
#include "controls/ButtonColourPicker.h"
#include "controls/ColourPopupWnd.h"
#include "controls/FadeStyleButton.h"
#include "controls/Icons.h"
#include "engine/BoardSolver.h"
#include "engine/HierarchyFile.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "support/TestHost.h"

namespace {

// Each test gets a fresh fixture, and so a fresh main board. Values a test wants the dialog to
// start from go into main before Open, because Open copies the board and later changes to main do
// not reach the dialog.
class OptionsDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
    // Some checks compare text with English words, such as "Level: Easy" on the header page, so
    // the language is fixed before each test.
    CLanguage::GetLanguage()->SetLanguage("English");
  }

  // A dialog on a copy of main, opened (not modal) in the variant asked for.
  std::unique_ptr<COptionsDlg> Open(bool print) {
    auto dialog = std::make_unique<COptionsDlg>();
    dialog->GetWorkingBoard().CopyFrom(main, kSectionAll);
    // Set after the copy, so that main's own flag has no say in the variant, and before
    // InitDialog, which then starts with the variant already decided.
    dialog->GetWorkingBoard().m_printContext.bPrintRendering = print ? 1 : 0;
    dialog->InitDialog();
    dialog->show();
    QApplication::processEvents();
    return dialog;
  }

  // Shows the header page and sets its Date object's alignment to Right, as a user does.
  static CHeaderFooterOptDlg* AlignHeaderDateRight(COptionsDlg& dialog) {
    auto* header = static_cast<CHeaderFooterOptDlg*>(dialog.GetPage(COptionsDlg::kPageHeader));
    dialog.GetPageButton(COptionsDlg::kPageHeader)->click();
    header->m_objects[options::kObjectDate]->click();
    header->m_pAlign->setCurrentIndex(2);
    // QComboBox emits activated only when a user picks an entry, not on setCurrentIndex, so the
    // signal is sent by hand. Index 2 is Right and comes back as the sixth number of the stored
    // string: "10,0,0,1,1,2,0,0".
    emit header->m_pAlign->activated(2);
    return header;
  }

  // Plays the main window's board. The dialogs that Open makes work on a copy, while
  // RunOptionsDialog is handed this board itself and writes to it on OK.
  CBoard main;
};

int VisiblePageButtons(const COptionsDlg& dialog) {
  int count = 0;
  // isVisibleTo asks whether the button would show if the dialog did, so the count does not depend
  // on the dialog being on screen. The bool adds 0 or 1.
  for (int k = 0; k < COptionsDlg::kPageCount; ++k) count += dialog.GetPageButton(k)->isVisibleTo(&dialog);
  return count;
}

// The counts catch a page added to or dropped from a variant, and the checks by name catch a swap
// that would leave the counts as they are.
TEST_F(OptionsDlgTest, EachVariantOffersItsOwnPagesAndThePrintOneIsTaller) {
  auto screen = Open(false);
  EXPECT_EQ(VisiblePageButtons(*screen), 11);
  EXPECT_FALSE(screen->GetPageButton(COptionsDlg::kPageHeader)->isVisibleTo(screen.get()));
  EXPECT_FALSE(screen->GetCopyButton()->isVisibleTo(screen.get()));

  auto print = Open(true);
  EXPECT_EQ(VisiblePageButtons(*print), 10);
  for (int page : {COptionsDlg::kPageSolving, COptionsDlg::kPageWordoku, COptionsDlg::kPageApplication})
    EXPECT_FALSE(print->GetPageButton(page)->isVisibleTo(print.get())) << page;
  EXPECT_TRUE(print->GetCopyButton()->isVisibleTo(print.get()));
  // The multiplication has to come first: in integers 500 * 12 / 10 is 600, while 12 / 10 taken on
  // its own is 1 and would lose the extra fifth.
  EXPECT_EQ(print->height(), print->minimumHeight() * 12 / 10);
}

TEST_F(OptionsDlgTest, OnePageIsShownAndItsButtonCarriesTheMarker) {
  auto dialog = Open(false);
  // Three pages in turn on the same dialog, so that a page or marker left behind by the previous
  // click is caught as well.
  for (int index : {COptionsDlg::kPageOutline, COptionsDlg::kPageBlocks, COptionsDlg::kPageBoard}) {
    dialog->GetPageButton(index)->click();
    int visible = 0;
    for (int k = 0; k < COptionsDlg::kPageCount; ++k) {
      visible += dialog->GetPage(k)->isVisible();
      // Checked for each button, not just the clicked one: the others must carry icon 0, or two
      // pages would look current.
      EXPECT_EQ(dialog->GetPageButton(k)->GetIconId(), k == index ? kIconCurrentItem : 0);
    }
    EXPECT_EQ(visible, 1);
    EXPECT_TRUE(dialog->GetPage(index)->isVisible());
  }
}

TEST_F(OptionsDlgTest, AChangeOnAPageReachesTheWorkingBoardAndThePreview) {
  // Alternate colouring is switched off before the copy is made, so the alternate blocks button
  // starts disabled and the single click on the Board page has something to enable.
  main.m_screen.bAlternateColour = 0;
  auto dialog = Open(false);
  EXPECT_FALSE(dialog->GetPageButton(COptionsDlg::kPageAltBlocks)->isEnabled());
  auto* boardPage = static_cast<CBoardOptDlg*>(dialog->GetPage(COptionsDlg::kPageBoard));
  boardPage->m_pAlternate->click();
  EXPECT_EQ(dialog->GetWorkingBoard().m_screen.bAlternateColour, 1);
  EXPECT_TRUE(dialog->GetPageButton(COptionsDlg::kPageAltBlocks)->isEnabled());

  dialog->GetPageButton(COptionsDlg::kPageBoxGrid)->click();
  auto* grid = static_cast<CBoxGridOptDlg*>(dialog->GetPage(COptionsDlg::kPageBoxGrid));
  // Taken after the page switch, so that the click on the grid box is the one user action between
  // the two pictures compared.
  const QImage before = dialog->GetPreview()->grab().toImage();
  grid->m_pShowGrid->click();
  QApplication::processEvents();
  // The click toggles the setting from 1 to 0 on the working copy. That main still holds 1 further
  // down shows both the starting value and that the copy is separate.
  EXPECT_EQ(dialog->GetWorkingBoard().m_screen.bShowGrid, 0);
  EXPECT_FALSE(grid->m_pBoxColour->isEnabled());
  EXPECT_NE(dialog->GetPreview()->grab().toImage(), before);
  EXPECT_EQ(main.m_screen.bShowGrid, 1) << "the main board changes only through OK";
}

// A dialog that counts the pages' requests for a new preview.
class CCountingOptionsDlg : public COptionsDlg {
 public:
  // Counts first and then hands on to the base class, so the dialog under test still reacts to the
  // change as usual.
  void OnOptionsChanged() override {
    ++m_nChanges;
    COptionsDlg::OnOptionsChanged();
  }
  int m_nChanges = 0;
};

// Every colour picker of every page stores the colour in its own setting, the print twin in the
// print variant and the screen value in the other, and asks for a new preview.
TEST_F(OptionsDlgTest, EachPickerWritesItsOwnSettingOfTheVariantAndAsksForAPreview) {
  using Picker = CButtonColourPicker* (*)(COptionPage*);
  using Setting = COLORREF& (*)(CBoard&, bool print);
  // One row per picker: the page to open, how to reach the picker on it, and a reference to the
  // setting it must write. The lambdas capture nothing, which is what lets them convert to plain
  // function pointers. screenOnly marks a setting without a print twin. A new picker needs a row
  // here to be covered.
  struct Case {
    const char* name;
    int page;
    Picker picker;
    Setting setting;
    bool screenOnly;
  };
// The return type is spelled out because a deduced one would be a plain COLORREF, a copy, and the
// lambda would no longer convert to Setting.
#define TWIN(field) [](CBoard& b, bool print) -> COLORREF& { return print ? b.m_print.field : b.m_screen.field; }
// Ignores the variant and gives the screen field both times, so rows built with it must set
// screenOnly to true.
#define SCREEN(field) [](CBoard& b, bool) -> COLORREF& { return b.m_screen.field; }
  static const Case kCases[] = {
      {"background", COptionsDlg::kPageBoard,
       [](COptionPage* p) { return static_cast<CBoardOptDlg*>(p)->m_pBackground; }, TWIN(crBackgroundColour), false},
      {"box", COptionsDlg::kPageBoxGrid, [](COptionPage* p) { return static_cast<CBoxGridOptDlg*>(p)->m_pBoxColour; },
       TWIN(crBoxColour), false},
      {"grid", COptionsDlg::kPageBoxGrid, [](COptionPage* p) { return static_cast<CBoxGridOptDlg*>(p)->m_pGridColour; },
       TWIN(crGridColour), false},
      {"blocks start", COptionsDlg::kPageBlocks,
       [](COptionPage* p) { return static_cast<CGradientOptDlg*>(p)->m_pStart; }, TWIN(crBlockStartColour), false},
      {"blocks end", COptionsDlg::kPageBlocks, [](COptionPage* p) { return static_cast<CGradientOptDlg*>(p)->m_pEnd; },
       TWIN(crBlockEndColour), false},
      {"alternate start", COptionsDlg::kPageAltBlocks,
       [](COptionPage* p) { return static_cast<CGradientOptDlg*>(p)->m_pStart; }, TWIN(crAltBlockStartColour), false},
      {"alternate end", COptionsDlg::kPageAltBlocks,
       [](COptionPage* p) { return static_cast<CGradientOptDlg*>(p)->m_pEnd; }, TWIN(crAltBlockEndColour), false},
      {"mistakes start", COptionsDlg::kPageMistakes,
       [](COptionPage* p) { return static_cast<CGradientOptDlg*>(p)->m_pStart; }, TWIN(crMistakesStartColour), false},
      {"mistakes end", COptionsDlg::kPageMistakes,
       [](COptionPage* p) { return static_cast<CGradientOptDlg*>(p)->m_pEnd; }, TWIN(crMistakesEndColour), false},
      {"clues", COptionsDlg::kPageClues, [](COptionPage* p) { return static_cast<CCluesColourOptDlg*>(p)->m_pClues; },
       TWIN(crCluesColour), false},
      {"solved", COptionsDlg::kPageClues, [](COptionPage* p) { return static_cast<CCluesColourOptDlg*>(p)->m_pSolved; },
       TWIN(crGivensColour), false},
      {"marks", COptionsDlg::kPagePencilMarks,
       [](COptionPage* p) { return static_cast<CPencilMarksOptDlg*>(p)->m_pMark; }, TWIN(crMarkColour), false},
      {"marks alternate", COptionsDlg::kPagePencilMarks,
       [](COptionPage* p) { return static_cast<CPencilMarksOptDlg*>(p)->m_pMarkAlt; }, TWIN(crMarkAltColour), false},
      {"hint cell", COptionsDlg::kPageSolving,
       [](COptionPage* p) { return static_cast<CBoardSolvingOptDlg*>(p)->m_pHintCell; }, SCREEN(crHintCellColour),
       true},
      {"hint line", COptionsDlg::kPageSolving,
       [](COptionPage* p) { return static_cast<CBoardSolvingOptDlg*>(p)->m_pHintLine; }, SCREEN(crHintLineColour),
       true},
      {"cross-out", COptionsDlg::kPageSolving,
       [](COptionPage* p) { return static_cast<CBoardSolvingOptDlg*>(p)->m_pCrossOut; }, SCREEN(crCrossOutColour),
       true},
      {"candidate highlight", COptionsDlg::kPageSolving,
       [](COptionPage* p) { return static_cast<CBoardSolvingOptDlg*>(p)->m_pHighLight; }, SCREEN(crHighLightColour),
       true},
  };
#undef TWIN
#undef SCREEN
  // Its three colour bytes all differ (0x12, 0x34, 0x56), so a picker that swapped red and blue on
  // the way to the setting would fail the comparison.
  constexpr COLORREF kPicked = 0x00123456;
  for (const bool print : {false, true}) {
    for (const Case& c : kCases) {
      if (print && c.screenOnly) continue;
      SCOPED_TRACE(std::string(c.name) + (print ? " (print)" : " (screen)"));
      // A new dialog for each row keeps the change count and the working board free of what
      // earlier rows did. It repeats the preparation in Open, which builds a plain COptionsDlg and
      // cannot count.
      CCountingOptionsDlg dialog;
      CBoard& working = dialog.GetWorkingBoard();
      working.CopyFrom(main, kSectionAll);
      working.m_printContext.bPrintRendering = print ? 1 : 0;
      dialog.InitDialog();
      dialog.GetPageButton(c.page)->click();
      CButtonColourPicker* picker = c.picker(dialog.GetPage(c.page));
      // Stands for the user's choice in the colour popup without opening it. The signal carries
      // the picker's own id along with the colour.
      emit picker->ColourSelEndOk(kPicked, picker->GetControlId());
      EXPECT_EQ(c.setting(working, print), kPicked);
      // A screen-only row has no twin: its accessor would return the very field just set, and
      // comparing that with main's old colour would fail.
      if (!c.screenOnly) {
        EXPECT_EQ(c.setting(working, !print), c.setting(main, !print)) << "the other variant's twin";
      }
      EXPECT_GE(dialog.m_nChanges, 1) << "no new preview";
    }
  }
}

// The fade style buttons of the three gradient pages: the one clicked alone is framed, and its
// type is the fading of the page's setting in the variant.
TEST_F(OptionsDlgTest, AFadeStyleButtonSetsThePagesFadingAndIsFramedAlone) {
  // Screen and print settings are different structs, so each row holds two pointers to members,
  // one for either type. The variant decides below which one is expected to change.
  struct Case {
    int page;
    int BoardScreenSettings::*screen;
    int BoardPrintSettings::*print;
  };
  static const Case kCases[] = {
      {COptionsDlg::kPageBlocks, &BoardScreenSettings::nBlockFading, &BoardPrintSettings::nBlockFading},
      {COptionsDlg::kPageAltBlocks, &BoardScreenSettings::nAltBlockFading, &BoardPrintSettings::nAltBlockFading},
      {COptionsDlg::kPageMistakes, &BoardScreenSettings::nMistakesFading, &BoardPrintSettings::nMistakesFading},
  };
  for (const bool print : {false, true}) {
    for (const Case& c : kCases) {
      SCOPED_TRACE(testing::Message() << "page " << c.page << (print ? " (print)" : " (screen)"));
      auto dialog = Open(print);
      dialog->GetPageButton(c.page)->click();
      auto* page = static_cast<CGradientOptDlg*>(dialog->GetPage(c.page));
      // The position in m_fade is the fading type itself, so clicking button 3 must store the
      // value 3.
      page->m_fade[3]->click();
      const CBoard& working = dialog->GetWorkingBoard();
      EXPECT_EQ(print ? working.m_print.*c.print : working.m_screen.*c.screen, 3);
      // The variant that was not edited must still equal main, which the dialog has not touched.
      // With print set, the screen fading is compared here, and otherwise the print fading.
      EXPECT_EQ(print ? working.m_screen.*c.screen : working.m_print.*c.print,
                print ? main.m_screen.*c.screen : main.m_print.*c.print);
      for (int type = 0; type < CGradientOptDlg::kFadeTypes; ++type)
        EXPECT_EQ(page->m_fade[type]->IsSelected(), type == 3) << type;
    }
  }
}

TEST_F(OptionsDlgTest, ThePrintVariantEditsThePrintTwins) {
  auto dialog = Open(true);
  dialog->GetPageButton(COptionsDlg::kPageBoxGrid)->click();
  auto* grid = static_cast<CBoxGridOptDlg*>(dialog->GetPage(COptionsDlg::kPageBoxGrid));
  grid->m_pBoxWidth->setCurrentIndex(5);
  emit grid->m_pBoxWidth->activated(5);
  // The width is the index in the list: entry 5 stores a line width of 5, in the print settings
  // alone.
  EXPECT_EQ(dialog->GetWorkingBoard().m_print.nBoxLineWidth, 5);
  EXPECT_EQ(dialog->GetWorkingBoard().m_screen.nBoxLineWidth, main.m_screen.nBoxLineWidth);

  // Written straight to the working board, past the pages, to give the copy button a screen value
  // to carry over. After the click the print fading must be 4 as well, and the dialog goes from
  // the box and grid page to the Board page.
  dialog->GetWorkingBoard().m_screen.nBlockFading = 4;
  dialog->GetCopyButton()->click();
  EXPECT_EQ(dialog->GetWorkingBoard().m_print.nBlockFading, 4);
  EXPECT_EQ(dialog->GetPageShown(), COptionsDlg::kPageBoard);
}

TEST_F(OptionsDlgTest, EnterAndEscapeInAPageNeitherConfirmNorCancel) {
  auto dialog = Open(false);
  for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // Sent to the page, not the dialog: Qt passes a key the page does not accept up to its parent,
    // and a QDialog takes Return as its default button and Escape as a cancel. The page has to
    // stop both.
    QApplication::sendEvent(dialog->GetPage(COptionsDlg::kPageBoard), &press);
    // Visibility is what reveals a cancel, since the result of a cancelled dialog is 0, the same
    // as that of one still open. The result check adds that nothing was accepted.
    EXPECT_TRUE(dialog->isVisible()) << key;
    EXPECT_EQ(dialog->result(), 0);
  }
}

TEST_F(OptionsDlgTest, HeaderPageShowsTheWorkingBoardEachTimeSoAResetStands) {
  auto dialog = Open(true);
  CBoard& working = dialog->GetWorkingBoard();
  CHeaderFooterOptDlg* header = AlignHeaderDateRight(*dialog);
  EXPECT_EQ(working.m_print.strAttr[kAttrHeaderDate], "10,0,0,1,1,2,0,0");
  // The footer has a date object of its own, which must keep its default while the header's is
  // aligned.
  EXPECT_EQ(working.m_print.strAttr[kAttrFooterDate], BoardPrintSettings{}.strAttr[kAttrFooterDate]);

  // The header page is left before the reset, so its controls are out of view when the working
  // board changes and must be loaded again when the page returns.
  dialog->GetPageButton(COptionsDlg::kPageBoard)->click();
  dialog->GetResetButton()->click();
  dialog->GetPageButton(COptionsDlg::kPageHeader)->click();
  EXPECT_EQ(header->GetValues().align, 0);
  header->m_pBold->click();
  // Sixth number 0, seventh 1: alignment back at its default and bold just set. A page that still
  // held the old alignment would write "10,0,0,1,1,2,1,0" instead.
  EXPECT_EQ(working.m_print.strAttr[kAttrHeaderDate], "10,0,0,1,1,0,1,0");
}

// Reset while the header page is in view: the page shows the defaults at once, and the next change
// starts from them instead of writing the old values back.
TEST_F(OptionsDlgTest, ResetRefreshesTheHeaderPageInView) {
  auto dialog = Open(true);
  CBoard& working = dialog->GetWorkingBoard();
  CHeaderFooterOptDlg* header = AlignHeaderDateRight(*dialog);
  ASSERT_EQ(working.m_print.strAttr[kAttrHeaderDate], "10,0,0,1,1,2,0,0");

  dialog->GetResetButton()->click();
  EXPECT_EQ(header->m_pAlign->currentIndex(), 0);
  // The reset keeps the Date object selected, and the bold click that follows relies on it: with
  // another object selected, the change would land in a different string.
  EXPECT_EQ(header->GetCurrentObject(), options::kObjectDate);
  header->m_pBold->click();
  EXPECT_EQ(working.m_print.strAttr[kAttrHeaderDate], "10,0,0,1,1,0,1,0") << "Right came back after the reset";
}

// The Solving page's guess box is a general setting, and Reset gives it its default too.
TEST_F(OptionsDlgTest, ResetChecksTheGuessBoxAgain) {
  // Starts at 1 so that the click takes it to 0. The ASSERT after the click makes sure the reset
  // has something to undo.
  main.m_bAllowBruteForceTech = 1;
  auto dialog = Open(false);
  auto* solving = static_cast<CBoardSolvingOptDlg*>(dialog->GetPage(COptionsDlg::kPageSolving));
  dialog->GetPageButton(COptionsDlg::kPageSolving)->click();
  solving->m_pAllowGuess->click();
  ASSERT_EQ(dialog->GetWorkingBoard().m_bAllowBruteForceTech, 0);
  dialog->GetResetButton()->click();
  EXPECT_EQ(dialog->GetWorkingBoard().m_bAllowBruteForceTech, 1);
  EXPECT_TRUE(solving->m_pAllowGuess->isChecked());
}

TEST_F(OptionsDlgTest, HeaderNameEditRenamesTheWorkingBoard) {
  main.m_strName = "Old";
  auto dialog = Open(true);
  auto* header = static_cast<CHeaderFooterOptDlg*>(dialog->GetPage(COptionsDlg::kPageHeader));
  dialog->GetPageButton(COptionsDlg::kPageHeader)->click();
  header->m_pSample->setText("New name");
  // setText does not emit textEdited, which QLineEdit keeps for typing, so the signal is sent by
  // hand.
  emit header->m_pSample->textEdited("New name");
  EXPECT_EQ(dialog->GetWorkingBoard().m_strName, "New name");
  // With the level object chosen, the same field shows text made from the board, so it must be
  // read-only, whereas the name typed above was stored as the board's name.
  header->m_objects[options::kObjectLevel]->click();
  EXPECT_EQ(header->m_pSample->text(), "Level: Easy");
  EXPECT_TRUE(header->m_pSample->isReadOnly());
}

TEST_F(OptionsDlgTest, WordokuLocationsCoverTheBoardSizeAndChoicesSurviveTheNextOpening) {
  main.m_nSize = 16;
  main.m_nBoxSize = 4;
  main.m_nWordokuLocAssignmentType = 1;
  main.m_nWordokuLocationNbr = 14;
  auto dialog = Open(false);
  dialog->GetPageButton(COptionsDlg::kPageWordoku)->click();
  auto* page = static_cast<CWordokuOptDlg*>(dialog->GetPage(COptionsDlg::kPageWordoku));
  // One entry more than the board's size: 16 + 1 = 17. Number 14 sits at index 14, so the stored
  // number serves directly as the index.
  EXPECT_EQ(page->m_number[0]->count(), 17);
  EXPECT_EQ(page->m_number[0]->currentIndex(), 14);
  EXPECT_TRUE(page->m_number[0]->isEnabled());
  // The board was given assignment type 1, which goes with the first number box, so the second
  // stays disabled.
  EXPECT_FALSE(page->m_number[1]->isEnabled());

  page->m_location[3]->click();
  // The click alone stores the choice, without OK, in a static shared by all boards. That is how
  // it outlives the dialog destroyed on the next line.
  EXPECT_EQ(CBoard::s_wordokuDefaults.nLocAssignmentType, 3);
  dialog.reset();
  auto again = Open(false);
  EXPECT_EQ(CBoard::s_wordokuDefaults.nLocAssignmentType, 3) << "opening the dialog reloaded the stored choice";
  // The static outlives this test too, so it is put back for the tests that run later in the same
  // process.
  CBoard::s_wordokuDefaults = WordokuDefaults{};
}

// ---- Through RunOptionsDialog, as the menu commands run it ----

void PressOk(COptionsDlg& dialog) { dialog.GetOkButton()->click(); }
// The colour is set on the working board directly, past the pages, so the test looks just at what
// OK does with a changed copy.
void ChangeBoxColourThenOk(COptionsDlg& dialog) {
  dialog.GetWorkingBoard().m_screen.crBoxColour = 0x123456;
  dialog.GetOkButton()->click();
}
// Makes the same change as the OK version, so the two runs differ in nothing but the button.
void ChangeBoxColourThenCancel(COptionsDlg& dialog) {
  dialog.GetWorkingBoard().m_screen.crBoxColour = 0x123456;
  dialog.GetCancelButton()->click();
}
// Nothing is changed between the two clicks, so whatever differs on the main board afterwards
// comes from the reset.
void ResetThenOk(COptionsDlg& dialog) {
  dialog.GetResetButton()->click();
  dialog.GetOkButton()->click();
}

// Cancel has to run first. Both callbacks use the colour 0x123456, so after an OK a Cancel that
// wrongly stored its change would go unnoticed.
TEST_F(OptionsDlgTest, OkStoresTheSettingsAndCancelChangesNothing) {
  Settings::SetDword("BoxColour", 0x808080);
  EXPECT_FALSE(RunOptionsDialog(main, nullptr, false, nullptr, ChangeBoxColourThenCancel));
  EXPECT_EQ(main.m_screen.crBoxColour, 0x808080u);
  EXPECT_EQ(Settings::GetDword("BoxColour", 0), 0x808080u);

  EXPECT_TRUE(RunOptionsDialog(main, nullptr, false, nullptr, ChangeBoxColourThenOk));
  EXPECT_EQ(main.m_screen.crBoxColour, 0x123456u);
  EXPECT_EQ(Settings::GetDword("BoxColour", 0), 0x123456u);
}

// OK brings settings from the working copy back to main, and these three belong to the main
// window's current state, so a plain OK must leave them as they were.
TEST_F(OptionsDlgTest, BoardOptionsKeepsTheMainBoardsZoomAndEntryMode) {
  main.m_nZoomRatio = 200;
  main.m_nEntryMode = 1;
  main.m_nViewMode = 1;
  ASSERT_TRUE(RunOptionsDialog(main, nullptr, false, nullptr, PressOk));
  EXPECT_EQ(main.m_nZoomRatio, 200);
  EXPECT_EQ(main.m_nEntryMode, 1);
  EXPECT_EQ(main.m_nViewMode, 1);
}

TEST_F(OptionsDlgTest, ResetThenOkKeepsZoomViewModeAndEntryMode) {
  for (const bool print : {false, true}) {
    SCOPED_TRACE(print ? "page setup" : "board options");
    // Set again in each round, because the reset and OK of the screen round have already changed
    // some of them.
    main.m_nZoomRatio = 150;
    main.m_nEntryMode = 0;
    main.m_nViewMode = 1;
    main.m_nDefaultBoardSize = 16;
    // The guess setting starts at 0 so that the default of 1 shows, whereas the default board size
    // of 16 must survive the same reset.
    main.m_bAllowBruteForceTech = 0;
    main.m_screen.crBoxColour = 0x010101;
    main.m_print.crBoxColour = 0x020202;
    ASSERT_TRUE(RunOptionsDialog(main, nullptr, print, nullptr, ResetThenOk));
    EXPECT_EQ(main.m_nZoomRatio, 150);
    EXPECT_EQ(main.m_nEntryMode, 0);
    EXPECT_EQ(main.m_nViewMode, 1);
    EXPECT_EQ(main.m_nDefaultBoardSize, 16);
    EXPECT_EQ(main.m_bAllowBruteForceTech, 1);
    // The print flag serves to choose the dialog's variant. It must not come back with the
    // settings, even after a page setup round that ran with it on.
    EXPECT_EQ(main.m_printContext.bPrintRendering, 0);
    // A reset touches the colours of its own variant alone. Board options puts the screen colour
    // at its default and keeps print at 0x020202, and page setup keeps the screen at 0x010101 and
    // puts the print colour at its default.
    EXPECT_EQ(main.m_screen.crBoxColour, print ? 0x010101u : BoardScreenSettings{}.crBoxColour);
    EXPECT_EQ(main.m_print.crBoxColour, print ? BoardPrintSettings{}.crBoxColour : 0x020202u);
  }
}

// ---- The hierarchy editor ----

void AddHierarchyAndClose(CTechHierarchyDlg& dialog) {
  // New adds a hierarchy to the dialog's table, and Close is the button that keeps it, as OK does
  // in the options dialog.
  dialog.m_pNew->click();
  dialog.m_pClose->click();
}
void AddHierarchyAndCancel(CTechHierarchyDlg& dialog) {
  dialog.m_pNew->click();
  dialog.m_pCancel->click();
}

// The guess is the solver's to allow: the box on the Solving page reaches it at OK, and the solver's
// own write of the setting at the end no longer takes the choice back.
TEST_F(OptionsDlgTest, AllowingTheGuessReachesTheSolverAndStaysStored) {
  // Stored before the window is built, so that the window and its solver start with the guess
  // allowed, as the ASSERT confirms.
  Settings::SetDword("AllowBruteForceTech", 1);
  {
    // Lives in a block of its own so that it is destroyed before the stored value is read: the
    // check after the block must see what is left once the window has made its last writes.
    CTavruneDlg window;
    ASSERT_TRUE(window.OnInitDialog());
    ASSERT_EQ(window.GetViewSolver()->m_bAllowBruteForceTech, 1);
    // Queued before the command, because OnCommand does not return until the dialog closes. The
    // timer fires in the dialog's own event loop, finds the dialog among the top-level widgets,
    // clears the setting and presses OK.
    QTimer::singleShot(0, [] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<COptionsDlg*>(widget); dialog && dialog->isVisible()) {
          dialog->GetWorkingBoard().m_bAllowBruteForceTech = 0;
          dialog->GetOkButton()->click();
          return;
        }
      }
    });
    window.OnCommand(kIdBoardOptions);
    EXPECT_EQ(window.GetBoard()->m_bAllowBruteForceTech, 0);
    EXPECT_EQ(window.GetViewSolver()->m_bAllowBruteForceTech, 0);
  }
  // The fallback is 1, so a value missing from the store fails the check just as a stored 1 does.
  EXPECT_EQ(Settings::GetDword("AllowBruteForceTech", 1), 0u);
  // The store is shared with the tests that follow, so the guess is allowed again.
  Settings::SetDword("AllowBruteForceTech", 1);
}

TEST(TechHierarchyDlg, CloseSavesTheEditedTableAndCancelLeavesItAlone) {
  CBoardSolver solver;
  HierarchyFile::LoadTechHierarchies(solver);
  // The counts below assume a start with the standard hierarchy alone, so a table with more in it
  // stops the test here.
  ASSERT_EQ(solver.m_nHierarchies, 1);
  EXPECT_FALSE(RunTechHierarchyDialog(solver, nullptr, AddHierarchyAndCancel));
  EXPECT_EQ(solver.m_nHierarchies, 1);

  EXPECT_TRUE(RunTechHierarchyDialog(solver, nullptr, AddHierarchyAndClose));
  EXPECT_EQ(solver.m_nHierarchies, 2);
  // A second solver loads the table again, which shows that Close wrote it to the file and did not
  // just change the first solver in memory.
  CBoardSolver reread;
  HierarchyFile::LoadTechHierarchies(reread);
  EXPECT_EQ(reread.m_nHierarchies, 2);
  EXPECT_EQ(reread.m_hierarchies[1].m_strName, "Tech Hierarchy 2");
  EXPECT_TRUE(reread.m_hierarchies[0].m_bStandard);
  EXPECT_FALSE(reread.m_hierarchies[1].m_bStandard);
}

TEST(TechHierarchyDlg, MoveButtonsFollowTheListSelectionAndRefusedNamesAreReported) {
  CBoardSolver solver;
  HierarchyFile::LoadTechHierarchies(solver);
  CTechHierarchyDlg dialog(solver);
  dialog.InitDialog();
  dialog.show();
  EXPECT_FALSE(dialog.m_pMoveUp->isEnabled()) << "the standard hierarchy cannot be reordered";
  // The new hierarchy becomes the one shown, and unlike the standard one it may be reordered,
  // which the moves below need.
  dialog.m_pNew->click();
  // The keyboard moves the selection to row 4; Move Up must move that row, not row 0.
  dialog.m_pList->setCurrentItem(dialog.m_pList->topLevelItem(4));
  EXPECT_TRUE(dialog.m_pMoveUp->isEnabled());
  // The technique is followed by its id, since its row changes: from row 4 it must arrive in row
  // 3.
  const int moved = dialog.GetModel().Shown().m_techniques[4].m_nId;
  dialog.m_pMoveUp->click();
  EXPECT_EQ(dialog.GetModel().Shown().m_techniques[3].m_nId, moved);
  // The selection goes with the technique, so another click on Move Up would carry the same one
  // further.
  EXPECT_TRUE(dialog.m_pList->topLevelItem(3)->isSelected());

  // Drops earlier messages, so that the count of 2 below stands for the two refused names alone.
  TestHost().Clear();
  dialog.m_pName->setText("");
  EXPECT_FALSE(dialog.CommitName());
  // A refused name is replaced in the field by the one the hierarchy still has.
  EXPECT_EQ(dialog.m_pName->text(), "Tech Hierarchy 2");
  // Refused for another reason than the empty name: the standard hierarchy already has it.
  dialog.m_pName->setText("Standard Hierarchy");
  EXPECT_FALSE(dialog.CommitName());
  EXPECT_EQ(TestHost().messages.size(), 2u);
  EXPECT_FALSE(dialog.GetModel().IsShownStandard());
}

// The list holds the focus whenever a hierarchy is shown, so the arrow keys pick the rows to move.
TEST(TechHierarchyDlg, TheListHasTheFocusForTheArrowKeys) {
  CBoardSolver solver;
  HierarchyFile::LoadTechHierarchies(solver);
  CTechHierarchyDlg dialog(solver);
  dialog.InitDialog();
  dialog.show();
  // focusWidget on the dialog names the child that has the focus or would get it once the window
  // is active, so this holds even where the window never becomes active.
  EXPECT_EQ(dialog.focusWidget(), dialog.m_pList) << "on opening";
  dialog.m_pNew->click();
  // An ASSERT, because the key presses below mean nothing if the list is not the widget that would
  // receive them.
  ASSERT_EQ(dialog.focusWidget(), dialog.m_pList) << "after New Hierarchy";
  QTest::keyClick(dialog.m_pList, Qt::Key_Down);
  QTest::keyClick(dialog.m_pList, Qt::Key_Down);
  // Two presses of Down lead from row 0 to row 2. Move Up being enabled shows that the buttons
  // follow a selection made with the keys.
  EXPECT_TRUE(dialog.m_pList->topLevelItem(2)->isSelected());
  EXPECT_TRUE(dialog.m_pMoveUp->isEnabled());
  dialog.m_pFirst->click();
  EXPECT_EQ(dialog.focusWidget(), dialog.m_pList) << "after going to the first hierarchy";
}

}  // namespace
