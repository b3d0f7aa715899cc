#pragma once
// The board: size, the working and the reference grid, name, level and rating, the Wordoku
// letters, cursor and selection, and every display and print setting. Boards move data between
// each other section by section (CopyFrom); there is no assignment.

#include <array>
#include <string>

#include "engine/BoardCell.h"

class CSolveStep;

struct CRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

using COLORREF = std::uint32_t;  // 0x00BBGGRR

enum BoardSection : int {
  kSectionAll = 0,
  kSectionBoard = 1,
  kSectionPrint = 2,
  kSectionScreen = 3,
};

// What typing into the board does (m_nEntryMode).
enum EntryMode : int {
  kEntrySolving = 0,     // values are tried against the candidates; clues stay
  kEntrySetup = 1,       // values become clues
  kEntryBruteForce = 2,  // a brute-force result is shown
};

enum TextLayout : int {
  kLayoutWebFriendly = 0,
  kLayoutVBForums = 1,
  kLayoutSadMan = 2,
  kLayoutSimpleSudoku = 3,
};

// The word whose letters a 9x9 Wordoku shows until it gets letters of its own. It holds nine
// different letters so that no two digits ever look alike.
inline constexpr const char* kDefaultWordokuWord9 = "FLAMINGOS";
inline constexpr const char* kDefaultWordokuWord16 = "LAZYCOMPUTERKIDS";

// The screen settings block, with the defaults of a reset of the screen section.
struct BoardScreenSettings {
  int bShowGrid = 1;
  int nBoxLineWidth = 3;
  int nGridLineWidth = 3;
  COLORREF crBoxColour = 0x808080;
  COLORREF crGridColour = 0xC0C0C0;
  int nCellHighLightStyle = 1;
  COLORREF crBackgroundColour = 0xC4C4C4;
  int bAlternateColour = 1;
  int bUseDefaultBkgColor = 1;
  COLORREF crBlockStartColour = 0xB4D2FF;
  COLORREF crBlockEndColour = 0xECF3FF;
  int nBlockFading = 2;
  COLORREF crAltBlockStartColour = 0xFFB4B4;
  COLORREF crAltBlockEndColour = 0xFFE6E6;
  int nAltBlockFading = 2;
  COLORREF crCluesColour = 0x008000;
  COLORREF crGivensColour = 0xFF0000;
  int bShowHelper = 1;
  int bShowPencilMarksSetMode = 0;
  int bSmartPencilsDisplay = 1;
  COLORREF crMarkColour = 0x606060;
  COLORREF crMarkAltColour = 0x606060;
  COLORREF crHintCellColour = 0x00FFFF;
  COLORREF crHintLineColour = 0x0000FF;
  COLORREF crCrossOutColour = 0x000000;
  COLORREF crHighLightColour = 0xFFFFC0;
  int bShowMistakes = 1;
  COLORREF crMistakesStartColour = 0x4A4AFF;
  COLORREF crMistakesEndColour = 0x9393FF;
  int nMistakesFading = 6;
  // Copied with the screen section, stored as settings of their own.
  int bRetrieveOnlyClues = 1;
  int bPlayAnimation = 1;
  int bPlaySoundOnSel = 1;
  // The two colours of the single-colours hint; not stored.
  COLORREF crChainColour1 = 0x4DB135;
  COLORREF crChainColour2 = 0x8031B5;
};

// Print header and footer attributes, in this order.
enum PrintAttribute : int {
  kAttrHeaderDate,
  kAttrHeaderTime,
  kAttrHeaderDateTime,
  kAttrHeaderName,
  kAttrHeaderWordoku,
  kAttrHeaderLevel,
  kAttrFooterDate,
  kAttrFooterTime,
  kAttrFooterDateTime,
  kAttrFooterName,
  kAttrFooterWordoku,
  kAttrFooterLevel,
  kPrintAttributeCount
};

// The print settings block, with the defaults of a reset of the print section.
struct BoardPrintSettings {
  int bShowGrid = 1;
  int nBoxLineWidth = 3;
  int nGridLineWidth = 3;
  COLORREF crBoxColour = 0x808080;
  COLORREF crGridColour = 0xC0C0C0;
  COLORREF crBackgroundColour = 0xC4C4C4;
  int bAlternateColour = 1;
  int bUseDefaultBkgColor = 1;
  COLORREF crBlockStartColour = 0xB4D2FF;
  COLORREF crBlockEndColour = 0xB4D2FF;
  int nBlockFading = 0;
  COLORREF crAltBlockStartColour = 0xFFB4B4;
  COLORREF crAltBlockEndColour = 0xFFB4B4;
  int nAltBlockFading = 0;
  COLORREF crCluesColour = 0x008000;
  COLORREF crGivensColour = 0xFF0000;
  int bShowHelper = 1;
  COLORREF crMarkColour = 0x606060;
  COLORREF crMarkAltColour = 0x606060;
  COLORREF crHighLightColour = 0xFFFFC0;
  int bShowMistakes = 1;
  COLORREF crMistakesStartColour = 0x4A4AFF;
  COLORREF crMistakesEndColour = 0x9393FF;
  int nMistakesFading = 6;
  // "%d,%d,%d,%d,%d,%d,%d,%d" each; see PrintAttribute for the order.
  std::array<std::string, kPrintAttributeCount> strAttr = {"10,0,0,1,1,0,0,0", "10,0,0,0,1,0,0,0", "10,0,0,0,1,0,0,0",
                                                           "10,1,0,3,5,1,1,0", "10,1,2,5,1,1,0,0", "10,0,0,0,1,2,0,0",
                                                           "10,0,0,1,1,0,0,0", "10,0,0,1,1,0,0,0", "10,1,0,1,2,0,1,0",
                                                           "10,0,0,1,1,0,0,0", "10,0,2,5,1,1,0,0", "10,1,0,1,2,2,1,0"};
};

// The Wordoku placement that every board reset takes; shared by all boards of the process.
struct WordokuDefaults {
  int nAssignmentType = 0;  // 0 random letters, 1 a word from the word list, 2 the user's word
  std::string strWordListPath;
  int nLocAssignmentType = 0;  // 0 random, 1 row, 2 column, 3 block
  int nLocationNbr = 0;        // 1..N, 0 none
};

// Where the last layout put the board, in pixels of the target device (app/logic/BoardLayout).
struct BoardGeometry {
  int nBoardTop = 0;  // the board's rectangle, outer frame included
  int nBoardLeft = 0;
  int nBoardBottom = 0;
  int nBoardRight = 0;
  int nAreaWidth = 0;  // the area given to one board
  int nAreaHeight = 0;
  int nZoomedWidth = 0;  // the area times the zoom
  int nZoomedHeight = 0;
  int nCellSize = 0;
  int nPencilBlockSize = 0;
  int nPencilMarkSize = 0;
  int nPageLayout = 0;                   // the page layout code of the last layout
  CRect cellRect[kMaxGrid][kMaxGrid]{};  // row first, then column
  int nBoardExtent = 0;                  // written by the painter
  int nFrameWidth = 0;                   // line widths of the layout
  int nSeparatorWidth = 0;
  int nHalfFrame = 0;
  int nHalfSeparator = 0;
};

// The cell the keyboard works on.
struct BoardCursor {
  int nX = 0;
  int nY = 0;
};

// What the painter is drawing for: the screen, a print or its preview, one board or a page of many.
struct BoardPrintContext {
  int bPrintRendering = 0;
  int nPrintContext = 0;
  int bMultiBoardPage = 0;
};

// One board with everything that travels with it. The fields fall into four groups:
//   the board     name, description, level, rating, size, counts, the working grid m_grid and the
//                 reference grid m_reference (the known solution), the Wordoku letters and their
//                 placement, and the screen and print settings (m_screen, m_print). The solver and
//                 the generator (engine/), the board file and the readers (exchange/), and the
//                 options dialog write them; CopyFrom moves them section by section.
//   the view      zoom, scroll, geometry, cursor, selection, entry mode, hint flag, highlighted
//                 digit, view mode and the mistakes toggle. The board view (app/TavruneView,
//                 app/logic/ViewInput) and the undo history write them; the layout
//                 (app/logic/BoardLayout) and the painter fill m_geometry.
//   the print context  m_bPrinting, m_printContext and m_pSolveStep (the hint being shown, not
//                 owned): the print loop and the options preview set m_printContext, the painter
//                 m_bPrinting, the main window m_pSolveStep; the painter, the layout and the hint
//                 drawing read them. No reset touches m_bPrinting.
//   the special result  m_nSpecialResultIndex, m_nSpecialAttempt, m_nSpecialOccurrences and
//                 m_strSpecialLevelName: written by the special generation run
//                 (exchange/logic/TechniqueBoardSearch) and read by its report; every copy takes
//                 them, whatever the section.
class CBoard {
 public:
  CBoard();
  virtual ~CBoard();
  CBoard(const CBoard&) = delete;
  CBoard& operator=(const CBoard&) = delete;

  int ResetToDefaults(int nSection);
  void CopyFrom(const CBoard& src, int nSection);
  int CopyReferenceGridToBoard();
  int CountCells();
  int MaskToDigit(int mask) const;
  void GetSymbolText(std::string& out, bool bWordoku, int value) const;
  std::string GetSymbolText(bool bWordoku, int value) const;
  static void GetSymbolTextFor(std::string& out, bool bWordoku, int value, const std::string& letters);
  int GetSymbolCode(bool bWordoku, int value) const;
  // A typed key (1..26 for the letters A..Z; a digit otherwise) as a value: on a Wordoku board the
  // letter's place in the board's letters (0 when the board has no such letter), else the key itself.
  int ValueOfKey(int key) const;
  // The key that types a value: the letter code (A = 1) on a Wordoku board, else the value; 0 when
  // the value has no letter.
  int KeyOfValue(int value) const;

  // Settings (BoardSettings.cpp).
  int LoadSettings();
  int SaveSettings();
  // Wordoku letters (Wordoku.cpp).
  void SetDefaultWordokuWord();
  void AssignWordokuLetters();
  void AssignRandomLetters();
  void AssignWordFromList();
  void OrderWordokuLetters();
  void ComputeLocationDigits();
  // Text layouts (BoardText.cpp).
  int FormatAsText(bool bWordoku, std::string* out, int layout, int cells, bool referenceGrid) const;

  static WordokuDefaults s_wordokuDefaults;

  // Set by the painter while it renders for a printer; no copy or reset touches it.
  int m_bPrinting = 0;
  BoardPrintContext m_printContext;
  // The hint being shown; not owned.
  CSolveStep* m_pSolveStep = nullptr;
  int m_nDefaultBoardSize = 9;  // "DefaultBoardSize"
  // The view: zoom and scroll travel with every copy, the geometry and cursor with the screen section.
  int m_nZoomRatio = 100;
  int m_nScrollX = 0;
  int m_nScrollY = 0;
  BoardGeometry m_geometry;
  BoardCursor m_cursor;
  int m_nSelCount = 0;
  std::array<int, 16> m_nSelX{};
  std::array<int, 16> m_nSelY{};
  // 1 setting up, 0 solving, 2 showing a brute-force result
  int m_nEntryMode = 1;
  int m_bHint = 0;
  int m_nHighlightDigit = 0;
  // The board itself.
  std::string m_strName;
  std::string m_strDescription;
  int m_nLevel = 0;
  int m_nSize = 9;
  int m_nBoxSize = 3;
  int m_nClues = 0;
  int m_nSolved = 0;
  int m_nEmpty = 0;
  int m_nRating = 0;
  // The working grid and the reference grid (the known solution).
  CellGrid m_grid{};
  CellGrid m_reference{};
  int m_bWordoku = 0;
  BoardScreenSettings m_screen;
  // Wordoku placement.
  int m_nWordokuAssignmentType = 0;
  std::string m_strWordokuWordListPath;
  int m_nWordokuLocAssignmentType = 0;
  int m_nWordokuLocationNbr = 0;
  std::string m_strWordokuWord = kDefaultWordokuWord9;
  std::string m_strWordokuLetters = kDefaultWordokuWord9;
  int m_bShowMistakesToggle = 0;
  int m_nViewMode = 0;  // "ViewMode": 0 digits, 1 letters
  int m_bAllowBruteForceTech = 1;
  BoardPrintSettings m_print;
  COLORREF m_crDefaultScreenBkg = 0xF0F0F0;
  COLORREF m_crDefaultPrintBkg = 0xFFFFFF;
  // The special-generation result.
  int m_nSpecialResultIndex = 0;
  int m_nSpecialAttempt = 0;
  int m_nSpecialOccurrences = 0;
  std::string m_strSpecialLevelName;
  std::array<int, 16> m_nLocationDigits{};
};
