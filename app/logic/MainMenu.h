#pragma once
// The main window's menu as data: the command ids, the popups and their captions in the four
// languages, the accelerators, and the rules that enable, check or relabel an item before its
// popup opens. Plain C++ so that a test reads the rules without a window.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class CBoard;
class CBoardSolver;

enum CommandId : unsigned {
  // File
  kIdFileNew = 57600,
  kIdFileOpen = 57601,
  kIdFileSave = 57603,
  kIdFileSaveAs = 57604,
  kIdFilePrintAlias = 57607,
  kIdFileDelete = 32829,
  kIdImportClipboard = 32907,
  kIdImportFile = 32886,
  kIdExportClipboard = 32814,
  kIdExportFile = 32908,
  kIdPageSetup = 32795,
  kIdPrintPreview = 32793,
  kIdPrintBoard = 32794,
  kIdMultiBoardPrint = 32831,
  kIdAppExit = 57665,
  // Sudoku
  kIdEnterNewBoard = 32778,
  kIdSolveBoard = 32779,
  kIdResetBoard = 32861,
  kIdSudokuMode = 32788,
  kIdWordokuMode = 32789,
  kIdAssignWordoku = 32790,
  kIdShowMistakes = 32862,
  kIdHighlightFirst = 32891,  // digit 1 ...
  kIdHighlightLast = 32906,   // ... digit 16
  // Generate Board
  kIdDefaultGeneration = 32792,
  kIdGenVeryEasy = 32928,
  kIdGenEasy = 32929,
  kIdGenMedium = 32930,
  kIdGenHard = 32931,
  kIdGenVeryEasySym = 32932,
  kIdGenEasySym = 32933,
  kIdGenMediumSym = 32934,
  kIdGenHardSym = 32935,
  kIdGenVeryHard = 32938,
  kIdGenVeryHardSym = 32939,
  kIdGenFiendish = 32940,
  kIdGenFiendishSym = 32941,
  kIdSpecialGeneration = 32773,
  // Solve
  kIdUndo = 32889,
  kIdRedo = 32888,
  kIdHint = 32863,
  kIdJumpToTechnique = 32787,
  kIdSolveBruteForce = 32780,
  kIdStopBruteForce = 32926,
  kIdSolveLogically = 32864,
  // Options
  kIdBoardOptions = 32786,
  kIdAdvancedOptions = 32828,
  kIdBoardSize9 = 32782,
  kIdBoardSize16 = 32783,
  // View
  kIdMenuStyleClassic = 32816,
  kIdMenuStyleXp = 32817,
  kIdZoomFirst = 32851,  // 50 % ...
  kIdZoomLast = 32860,   // ... 400 %
  // Tools
  kIdLanguageEnglish = 32810,
  kIdLanguageFrench = 32811,
  kIdLanguageSpanish = 32812,
  kIdLanguageDutch = 32830,
  // Help
  kIdCheckUpdate = 32813,
  kIdHomePage = 32775,
  kIdAbout = 57664,
};

// Buttons of the main window that run commands too.
enum ButtonId : unsigned {
  kIdButtonExit = 1,
  kIdButtonHint = 1028,
  kIdButtonHistory = 1029,
  kIdButtonUndo = 1035,
  kIdButtonRedo = 1037,
  kIdButtonMode = 1159,
  kIdButtonValueFirst = 2001,
  kIdButtonValueLast = 2016,
  kIdButtonAbout = 2260,
};

inline constexpr int kLanguageCount = 4;
inline constexpr int kZoomCount = 10;
inline constexpr std::array<int, kZoomCount> kZoomPercent = {50, 75, 100, 125, 150, 175, 200, 250, 300, 400};

// One language of the menu: its name for the string service, its string offset, its menu and
// accelerator resource and the command that selects it.
struct LanguageEntry {
  const char* name;
  int offset;
  unsigned menuId;
  CommandId command;
};
inline constexpr std::array<LanguageEntry, kLanguageCount> kLanguages = {{
    {"English", 0, 143, kIdLanguageEnglish},
    {"French", 1000, 144, kIdLanguageFrench},
    {"Spanish", 2000, 145, kIdLanguageSpanish},
    {"Dutch", 3000, 146, kIdLanguageDutch},
}};

enum class MenuKind { kPopup, kEnd, kItem, kSeparator };

// One line of the menu table. A popup opens a level that the next kEnd closes. The caption is
// a text of the menu block (str::kMenu...) in the language of the menu, or a text that the string
// service gives in its current language, or a fixed caption that is the same in every language.
struct MenuEntry {
  MenuKind kind;
  unsigned id;
  unsigned captionId;
  unsigned textId;
  const char* fixedCaption;
};

// A key pressed with Ctrl and the command it runs.
struct Accelerator {
  char key;
  CommandId command;
};

// What an update rule decides for one item.
struct CommandUi {
  bool enabled = true;
  bool checkable = false;
  bool checked = false;
  std::string text;  // empty: the item keeps its caption
};

// Everything an update rule reads.
struct CommandContext {
  const CBoard* board = nullptr;
  const CBoardSolver* solver = nullptr;
  std::size_t undoCount = 0;
  std::size_t redoCount = 0;
  bool boardDataFileExists = false;
  bool internetConnected = true;
  int languageOffset = 0;
  int menuStyle = 1;
  int defaultLevel = 1;
  int defaultStyle = 0;
};

class CMainMenu {
 public:
  // The menu of every language: same structure, same command ids.
  static const std::vector<MenuEntry>& Entries();
  static const std::vector<Accelerator>& Accelerators();
  // The caption of an entry in the language of index (0 English ... 3 Dutch), from the table or
  // the string service.
  static std::string Caption(const MenuEntry& entry, int languageIndex);
  // The language index of a string offset, or of a menu resource id; English for anything else.
  static int LanguageIndexOfOffset(int offset);
  static int LanguageIndexOfMenu(unsigned menuId);
  // The menu resource of a language name ("Dutch" gives 146; an unknown name 143).
  static unsigned MenuIdOfLanguage(const std::string& name);
  // The command ids that carry a menu item.
  static std::vector<unsigned> CommandIds();

  // The update rule of a command.
  static CommandUi UpdateRule(unsigned id, const CommandContext& context);
  // The generation of a Generate Board item: level 1 to 6 and style 0 or 1; false for other ids.
  static bool GenerationOf(unsigned id, int* level, int* style);
  // The text of the Default Generation item, for level and style.
  static std::string DefaultGenerationText(int level, int style);
};
