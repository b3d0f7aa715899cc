/*
 * Builds the whole main menu as one flat table and decides how each command looks before its popup
 * opens. Entries() yields rows in which a popup row opens a level and an end row closes it;
 * Caption() turns a row into text for a chosen language. UpdateRule() takes a command id and a
 * context: it settles the rules that need no board, then the language items, and passes what
 * remains to BoardRule() when a board is given. The generation table serves both the menu and
 * GenerationOf(), so ids, levels and styles stay in step.
 */
#include "app/logic/MainMenu.h"

#include <algorithm>
#include <cstdio>

#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/Language.h"

namespace {

// A caption of the menu block of the string tables, read in the menu's own language.
MenuEntry Popup(str::Id captionId) { return {MenuKind::kPopup, 0, captionId, 0, nullptr}; }
// Rows with a textId follow the string service's current language, while captionId rows follow the
// language index given to Caption().
MenuEntry PopupText(unsigned textId) { return {MenuKind::kPopup, 0, 0, textId, nullptr}; }
MenuEntry End() { return {MenuKind::kEnd, 0, 0, 0, nullptr}; }
MenuEntry Separator() { return {MenuKind::kSeparator, 0, 0, 0, nullptr}; }
MenuEntry Item(unsigned id, str::Id captionId) { return {MenuKind::kItem, id, captionId, 0, nullptr}; }
// A caption given once is the same in every language: symbols, language names, zoom ratios.
MenuEntry Item(unsigned id, const char* caption) { return {MenuKind::kItem, id, 0, 0, caption}; }
MenuEntry ItemText(unsigned id, unsigned textId) { return {MenuKind::kItem, id, 0, textId, nullptr}; }

// The generation items: level 1 to 6, not symmetric and symmetric.
struct GenerationItem {
  CommandId plain;
  CommandId symmetric;
};
// The index plus 1 is the level. A table is needed because the ids do not run on: Hard is 32931,
// yet Very Hard is 32938.
constexpr std::array<GenerationItem, 6> kGenerationItems = {{{kIdGenVeryEasy, kIdGenVeryEasySym},
                                                             {kIdGenEasy, kIdGenEasySym},
                                                             {kIdGenMedium, kIdGenMediumSym},
                                                             {kIdGenHard, kIdGenHardSym},
                                                             {kIdGenVeryHard, kIdGenVeryHardSym},
                                                             {kIdGenFiendish, kIdGenFiendishSym}}};

// Starting captions only; HighlightRule() supplies the board's own symbol as the item's text.
constexpr const char* kHighlightCaptions[16] = {"1", "2", "3", "4", "5", "6", "7", "8",
                                                "9", "A", "B", "C", "D", "E", "F", "G"};
// Runs parallel to kZoomPercent: caption i must name the ratio at index i, since BoardRule() marks
// the item by that index.
constexpr const char* kZoomCaptions[kZoomCount] = {"Zoom 50%",  "Zoom 75%",  "Zoom 100%", "Zoom 125%", "Zoom 150%",
                                                   "Zoom 175%", "Zoom 200%", "Zoom 250%", "Zoom 300%", "Zoom 400%"};

// The list is put together in pieces because the digits, generation levels and zoom ratios come
// from loops. A piece may end with a popup still open, so popups and End() rows must be matched
// across the pieces when one is changed.
std::vector<MenuEntry> BuildEntries() {
  std::vector<MenuEntry> menu = {
      Popup(str::kMenuFile),
      Item(kIdFileNew, str::kMenuNew),
      Item(kIdFileOpen, str::kMenuOpen),
      Item(kIdFileSave, str::kMenuSave),
      Item(kIdFileSaveAs, str::kMenuSaveAs),
      Item(kIdFileDelete, str::kMenuDelete),
      Separator(),
      Item(kIdImportClipboard, str::kMenuImportFromClipBoard),
      Item(kIdImportFile, str::kMenuImportFromFile),
      Item(kIdExportClipboard, str::kMenuExportToClipBoard),
      Item(kIdExportFile, str::kMenuExportToFile),
      Separator(),
      Item(kIdPageSetup, str::kMenuBoardPageSetup),
      Item(kIdPrintPreview, str::kMenuPrintPreView),
      Item(kIdPrintBoard, str::kMenuPrintBoard),
      Item(kIdMultiBoardPrint, str::kMenuMultipleBoardsPagePrint),
      Separator(),
      Item(kIdAppExit, str::kMenuExit),
      End(),
      Popup(str::kMenuSudoku),
      Item(kIdEnterNewBoard, str::kMenuEnterANewBoard),
      Item(kIdSolveBoard, str::kMenuSolveTheBoard),
      Item(kIdResetBoard, str::kMenuResetTheBoard),
      Separator(),
      Item(kIdSudokuMode, str::kMenuSudokuMode),
      Item(kIdWordokuMode, str::kMenuWordokuMode),
      Item(kIdAssignWordoku, str::kMenuAssignWordokuLetters),
      Separator(),
      Item(kIdShowMistakes, str::kMenuShowMistakes),
      Popup(str::kMenuHighLightCandidates),
  };
  for (unsigned d = 0; d < 16; ++d) menu.push_back(Item(kIdHighlightFirst + d, kHighlightCaptions[d]));
  // The first End() closes the highlight popup, the second the Sudoku menu left open by the first
  // list.
  menu.push_back(End());
  menu.push_back(End());

  menu.push_back(Popup(str::kMenuGenerateBoard));
  menu.push_back(Item(kIdDefaultGeneration, str::kMenuDefaultGeneration));
  menu.push_back(Separator());
  // One submenu per style, 0 not symmetric and 1 symmetric. The same six levels fill both, and
  // level index 3 takes the text kStrLevelNameBase + 4.
  for (int style = 0; style < 2; ++style) {
    menu.push_back(PopupText(kStrStyleNameBase + style));
    for (std::size_t level = 0; level < kGenerationItems.size(); ++level) {
      const GenerationItem& item = kGenerationItems[level];
      menu.push_back(
          ItemText(style == 0 ? item.plain : item.symmetric, kStrLevelNameBase + static_cast<unsigned>(level) + 1));
    }
    menu.push_back(End());
  }
  menu.push_back(Separator());
  menu.push_back(Item(kIdSpecialGeneration, str::kMenuSpecialGeneration));
  menu.push_back(End());

  const std::vector<MenuEntry> rest = {
      Popup(str::kMenuSolve),
      Item(kIdUndo, str::kMenuUndo),
      Item(kIdRedo, str::kMenuRedo),
      Separator(),
      Item(kIdHint, str::kMenuHint),
      Item(kIdJumpToTechnique, str::kMenuJumpToSolvingTechOccurence),
      Separator(),
      Item(kIdSolveBruteForce, str::kMenuSolveUsingBruteForceLogic),
      Item(kIdStopBruteForce, str::kMenuStopBruteForceSolving),
      Item(kIdSolveLogically, str::kMenuSolveByLogicalDeduction),
      End(),
      Popup(str::kMenuOptions),
      Item(kIdBoardOptions, str::kMenuBoardOptions),
      Item(kIdAdvancedOptions, str::kMenuAdvancedOptions),
      Separator(),
      Item(kIdBoardSize9, str::kMenu99Board),
      Item(kIdBoardSize16, str::kMenu1616Board),
      End(),
      Popup(str::kMenuView),
      Item(kIdMenuStyleClassic, str::kMenuClassicalMenuStyle),
      Item(kIdMenuStyleXp, str::kMenuXPMenuStyle),
      Separator(),
  };
  // This piece ends inside the open View popup, so the zoom items join the menu style items there
  // and the End() after the loop closes it.
  menu.insert(menu.end(), rest.begin(), rest.end());
  for (unsigned z = 0; z < kZoomCount; ++z) menu.push_back(Item(kIdZoomFirst + z, kZoomCaptions[z]));
  menu.push_back(End());

  // Tools holds nothing but the Languages popup, so two End() rows follow each other: one for
  // Languages, one for Tools.
  const std::vector<MenuEntry> tail = {
      Popup(str::kMenuTools),
      Popup(str::kMenuLanguages),
      // Each language keeps its own name in every menu.
      Item(kIdLanguageEnglish, "English"),
      Item(kIdLanguageFrench, "Francais"),
      Item(kIdLanguageSpanish, "Espanol"),
      Item(kIdLanguageDutch, "Nederlands"),
      End(),
      End(),
      Popup(str::kMenuHelp),
      Item(kIdCheckUpdate, str::kMenuCheckForTavruneUpdate),
      Item(kIdHomePage, str::kMenuHarloxHomePage),
      Separator(),
      Item(kIdAbout, str::kMenuAboutTavrune),
      End(),
  };
  menu.insert(menu.end(), tail.begin(), tail.end());
  return menu;
}

bool HasClue(const CBoard& board) { return board.m_nClues > 0; }
bool Running(const CommandContext& context) { return context.solver && context.solver->m_bRunning; }

CommandUi Enabled(bool enabled) {
  CommandUi ui;
  ui.enabled = enabled;
  return ui;
}
// Checkable even when the mark is off, so a window can tell an unchecked item from one that never
// carries a mark.
CommandUi Checked(bool checked, bool enabled = true) {
  CommandUi ui;
  ui.enabled = enabled;
  ui.checkable = true;
  ui.checked = checked;
  return ui;
}

CommandUi HighlightRule(unsigned id, const CBoard& board) {
  // Ids count from digit 1: 32891 gives 1 and 32906 gives 16.
  const int digit = static_cast<int>(id - (kIdHighlightFirst - 1));
  CommandUi ui =
      Checked(board.m_nHighlightDigit == digit, HasClue(board) && board.m_nEmpty > 0 && digit <= board.m_nSize);
  // On a 9x9 board digits 10 to 16 exceed m_nSize, so they show "." and are disabled; the others
  // show their symbol in the current view mode.
  ui.text = digit > board.m_nSize ? "." : board.GetSymbolText(board.m_nViewMode == 1, digit);
  return ui;
}

// The caller must have ruled out a null board, since it is dereferenced at once; the solver may
// still be null.
CommandUi BoardRule(unsigned id, const CommandContext& context) {
  const CBoard& board = *context.board;
  switch (id) {
    case kIdFileSave:
    case kIdFileSaveAs:
      return Enabled(HasClue(board));
    case kIdExportClipboard:
    case kIdExportFile:
      return Enabled(HasClue(board) && !Running(context));
    case kIdEnterNewBoard:
      return Checked(board.m_nEntryMode == 1);
    case kIdSolveBoard:
      // The mark follows the entry mode alone, so the item can be checked and disabled together:
      // with 16 clues or fewer it cannot be chosen.
      return Checked(board.m_nEntryMode == 0, board.m_nClues > 16);
    case kIdResetBoard:
      return Enabled(HasClue(board) && board.m_nSolved > 0);
    case kIdSudokuMode:
      return Checked(board.m_nViewMode == 0);
    case kIdWordokuMode:
      return Checked(board.m_nViewMode == 1);
    case kIdAssignWordoku:
      return Enabled(board.m_nSize == 9);
    case kIdShowMistakes:
      return Checked(board.m_bShowMistakesToggle != 0);
    case kIdHint:
    case kIdJumpToTechnique:
      return Enabled(HasClue(board) && board.m_nEntryMode == 0);
    case kIdSolveBruteForce:
      return Checked(Running(context), HasClue(board) && board.m_nSize == 9);
    case kIdSolveLogically:
      return Enabled(board.m_nClues >= 16);
    case kIdBoardSize9:
    case kIdBoardSize16: {
      const int size = id == kIdBoardSize9 ? 9 : 16;
      // While the board holds no clue, the size in m_nDefaultBoardSize is marked too.
      return Checked(board.m_nSize == size || (!HasClue(board) && board.m_nDefaultBoardSize == size));
    }
    default:
      break;
  }
  if (id >= kIdHighlightFirst && id <= kIdHighlightLast) return HighlightRule(id, board);
  if (id >= kIdZoomFirst && id <= kIdZoomLast) return Checked(board.m_nZoomRatio == kZoomPercent[id - kIdZoomFirst]);
  // Ids without a rule, such as kIdPageSetup, stay enabled and unmarked and keep their caption.
  return {};
}

}  // namespace

const std::vector<MenuEntry>& CMainMenu::Entries() {
  static const std::vector<MenuEntry> entries = BuildEntries();
  return entries;
}

const std::vector<Accelerator>& CMainMenu::Accelerators() {
  static const std::vector<Accelerator> table = {
      {'1', kIdBoardSize16},
      {'9', kIdBoardSize9},
      {'A', kIdAbout},
      {'D', kIdDefaultGeneration},
      {'E', kIdExportFile},
      {'G', kIdSpecialGeneration},
      {'H', kIdHint},
      {'I', kIdImportFile},
      {'J', kIdJumpToTechnique},
      {'K', kIdSudokuMode},
      {'M', kIdShowMistakes},
      {'N', kIdFileNew},
      {'O', kIdFileOpen},
      {'P', kIdPrintBoard},
      {'S', kIdFileSave},
      {'U', kIdCheckUpdate},
      {'W', kIdWordokuMode},
      {'Y', kIdRedo},
      {'Z', kIdUndo},
  };
  return table;
}

// The first source that is set wins: textId, then captionId, then the fixed caption. The language
// index matters only for captionId; index 3 adds 3000 to it for Dutch, and an index out of range
// is clamped to the nearest language.
std::string CMainMenu::Caption(const MenuEntry& entry, int languageIndex) {
  if (entry.textId != 0) return LoadText(entry.textId);
  if (entry.captionId != 0) {
    const int index = std::clamp(languageIndex, 0, kLanguageCount - 1);
    return CLanguage::LookUp(entry.captionId + static_cast<unsigned>(kLanguages[index].offset));
  }
  return entry.fixedCaption ? entry.fixedCaption : "";
}

int CMainMenu::LanguageIndexOfOffset(int offset) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (kLanguages[i].offset == offset) return i;
  return 0;
}

int CMainMenu::LanguageIndexOfMenu(unsigned menuId) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (kLanguages[i].menuId == menuId) return i;
  return 0;
}

unsigned CMainMenu::MenuIdOfLanguage(const std::string& name) {
  for (const LanguageEntry& language : kLanguages)
    if (name == language.name) return language.menuId;
  return kLanguages[0].menuId;
}

std::vector<unsigned> CMainMenu::CommandIds() {
  std::vector<unsigned> ids;
  // Ids come in menu order. Popups, separators and ends carry id 0 and are left out, as is a
  // command without a row, such as kIdFilePrintAlias.
  for (const MenuEntry& entry : Entries())
    if (entry.kind == MenuKind::kItem) ids.push_back(entry.id);
  return ids;
}

// Level and style are written only when the id is found; otherwise the caller's values stay.
// kIdGenHardSym sits at index 3 and gives level 4, style 1.
bool CMainMenu::GenerationOf(unsigned id, int* level, int* style) {
  for (std::size_t i = 0; i < kGenerationItems.size(); ++i) {
    if (id == kGenerationItems[i].plain || id == kGenerationItems[i].symmetric) {
      *level = static_cast<int>(i) + 1;
      *style = id == kGenerationItems[i].symmetric ? 1 : 0;
      return true;
    }
  }
  return false;
}

std::string CMainMenu::DefaultGenerationText(int level, int style) {
  // A stored value out of range must not name a text that is no level.
  level = std::clamp(level, 1, 6);
  style = std::clamp(style, 0, 1);
  const std::string text = LoadText(str::kDefaultGeneration) + ": " + LoadText(str::kBoard) + " " +
                           LoadText(kStrLevelNameBase + static_cast<unsigned>(level)) + " " +
                           LoadText(kStrStyleNameBase + static_cast<unsigned>(style));
  return text;
}

CommandUi CMainMenu::UpdateRule(unsigned id, const CommandContext& context) {
  switch (id) {
    case kIdFileNew:
    case kIdAppExit:
    case kIdImportFile:
      return Enabled(!Running(context));
    case kIdFileOpen:
    case kIdFileDelete:
      return Enabled(context.boardDataFileExists);
    case kIdUndo:
      // One entry is not enough here, though it is for redo: an undoCount of 1 leaves the item
      // disabled.
      return Enabled(context.undoCount >= 2);
    case kIdRedo:
      return Enabled(context.redoCount >= 1);
    case kIdStopBruteForce:
      return Enabled(Running(context));
    case kIdDefaultGeneration: {
      CommandUi ui;
      ui.text = DefaultGenerationText(context.defaultLevel, context.defaultStyle);
      return ui;
    }
    case kIdMenuStyleClassic:
      return Checked(context.menuStyle == 0);
    case kIdMenuStyleXp:
      return Checked(context.menuStyle != 0);
    case kIdCheckUpdate:
      return Enabled(context.internetConnected);
    default:
      break;
  }
  // Offsets differ between languages, so at most one language item is marked: 2000 marks Spanish,
  // and an unlisted offset marks none.
  for (const LanguageEntry& language : kLanguages)
    if (id == language.command) return Checked(context.languageOffset == language.offset);
  // Without a board the remaining commands stay enabled with their usual caption.
  if (!context.board) return {};
  return BoardRule(id, context);
}
