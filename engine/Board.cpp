/*
 * Carries a board through reset, section-wise copy and cell counting, and translates cell values
 * into the symbols and keys that stand for them. Reset and copy each treat one group of fields
 * whatever section is asked for, then add the fields of that section. The counts are not kept up
 * to date as the grids change, so CountCells has to run after the cells do. The symbol and key
 * methods share m_strWordokuLetters, where the letter of value v sits at index v - 1.
 */
#include "engine/Board.h"

#include <type_traits>

#include "engine/Random.h"
#include "engine/Symbols.h"

WordokuDefaults CBoard::s_wordokuDefaults;

CBoard::CBoard() {
  ResetToDefaults(kSectionAll);
  // Comes after the reset, which would otherwise put the defaults back over the loaded settings.
  LoadSettings();
}

CBoard::~CBoard() = default;

// The view fields return to their defaults for every section, so resetting only the print settings
// also clears the zoom, scroll and selection. Geometry, cursor, hint flag and the special result
// are left alone.
int CBoard::ResetToDefaults(int nSection) {
  Random::SeedFromClock(65);
  m_nViewMode = 0;
  m_nZoomRatio = 100;
  m_nScrollX = 0;
  m_nScrollY = 0;
  m_nEntryMode = 1;
  m_nDefaultBoardSize = 9;
  m_bShowMistakesToggle = 0;
  m_nHighlightDigit = 0;
  m_printContext = BoardPrintContext{};
  m_bAllowBruteForceTech = 1;
  m_nSelCount = 0;

  if (nSection == kSectionAll || nSection == kSectionBoard) {
    m_strName.clear();
    m_strDescription.clear();
    m_nLevel = 0;
    m_nSize = 9;
    m_nBoxSize = 3;
    m_nClues = m_nSolved = m_nEmpty = 0;
    m_nRating = 0;
    for (int x = 0; x < kMaxGrid; ++x) {
      for (int y = 0; y < kMaxGrid; ++y) {
        // The whole array is cleared, not just 9 x 9, so nothing of a larger board remains. The
        // working cell keeps its old count, while the reference cell starts from 0.
        m_grid[x][y] = CBoardCell{0, kStatePlaced, 0, m_grid[x][y].count};
        m_reference[x][y] = CBoardCell{0, kStatePlaced, 0, 0};
      }
    }
    m_bWordoku = 0;
    m_nWordokuAssignmentType = s_wordokuDefaults.nAssignmentType;
    m_strWordokuWordListPath = s_wordokuDefaults.strWordListPath;
    m_nWordokuLocAssignmentType = s_wordokuDefaults.nLocAssignmentType;
    m_nWordokuLocationNbr = s_wordokuDefaults.nLocationNbr;
    m_strWordokuWord = kDefaultWordokuWord9;
    m_strWordokuLetters = kDefaultWordokuWord9;
  }
  if (nSection == kSectionAll || nSection == kSectionScreen) m_screen = BoardScreenSettings{};
  if (nSection == kSectionAll || nSection == kSectionPrint) m_print = BoardPrintSettings{};
  return 1;
}

// The selection, m_bPrinting, m_pSolveStep and m_nLocationDigits are copied for no section; the
// target keeps its own.
void CBoard::CopyFrom(const CBoard& src, int nSection) {
  m_nViewMode = src.m_nViewMode;
  m_nZoomRatio = src.m_nZoomRatio;
  m_nScrollX = src.m_nScrollX;
  m_nScrollY = src.m_nScrollY;
  m_nEntryMode = src.m_nEntryMode;
  m_nDefaultBoardSize = src.m_nDefaultBoardSize;
  m_bShowMistakesToggle = src.m_bShowMistakesToggle;
  m_nHighlightDigit = src.m_nHighlightDigit;
  m_printContext = src.m_printContext;
  m_bAllowBruteForceTech = src.m_bAllowBruteForceTech;
  m_crDefaultScreenBkg = src.m_crDefaultScreenBkg;
  m_crDefaultPrintBkg = src.m_crDefaultPrintBkg;
  // The special-generation result travels with every copy, whatever the section.
  m_nSpecialResultIndex = src.m_nSpecialResultIndex;
  m_nSpecialAttempt = src.m_nSpecialAttempt;
  m_nSpecialOccurrences = src.m_nSpecialOccurrences;
  m_strSpecialLevelName = src.m_strSpecialLevelName;

  if (nSection == kSectionAll || nSection == kSectionBoard) {
    m_strName = src.m_strName;
    m_strDescription = src.m_strDescription;
    m_nLevel = src.m_nLevel;
    m_nSize = src.m_nSize;
    m_nBoxSize = src.m_nBoxSize;
    m_nClues = src.m_nClues;
    m_nSolved = src.m_nSolved;
    m_nEmpty = src.m_nEmpty;
    m_nRating = src.m_nRating;
    for (int x = 0; x < kMaxGrid; ++x) {
      for (int y = 0; y < kMaxGrid; ++y) {
        m_grid[x][y] = src.m_grid[x][y];
        m_reference[x][y] = src.m_reference[x][y];
      }
    }
    m_bWordoku = src.m_bWordoku;
    m_nWordokuAssignmentType = src.m_nWordokuAssignmentType;
    m_nWordokuLocAssignmentType = src.m_nWordokuLocAssignmentType;
    m_nWordokuLocationNbr = src.m_nWordokuLocationNbr;
    m_strWordokuWord = src.m_strWordokuWord;
    m_strWordokuLetters = src.m_strWordokuLetters;
  }
  if (nSection == kSectionAll || nSection == kSectionScreen) {
    m_geometry = src.m_geometry;
    m_cursor = src.m_cursor;
    m_bHint = src.m_bHint;
    m_screen = src.m_screen;
    // Travels with the screen section, unlike the other Wordoku fields: a copy of the board
    // section alone leaves the target's path as it was.
    m_strWordokuWordListPath = src.m_strWordokuWordListPath;
  }
  if (nSection == kSectionAll || nSection == kSectionPrint) m_print = src.m_print;
}

// Replaces the state of each cell as well as its value, within the current size only. The three
// counts stay as they were until CountCells runs.
int CBoard::CopyReferenceGridToBoard() {
  for (int x = 0; x < m_nSize; ++x)
    for (int y = 0; y < m_nSize; ++y) m_grid[x][y] = m_reference[x][y];
  return 1;
}

int CBoard::CountCells() {
  // Counted without branches: every brute-force search ends here, and which way each cell went
  // is hard to guess.
  int clues = 0, empty = 0;
  // For 9 x 9 the bound arrives as a type, so the compiler knows it and can unroll the loops;
  // other sizes pass a plain int.
  const auto count = [&](auto n) {
    for (int x = 0; x < n; ++x) {
      for (int y = 0; y < n; ++y) {
        const CBoardCell& cell = m_grid[x][y];
        const int clue = cell.state == kStateClue;
        clues += clue;
        // The factor 1 - clue is 0 for a clue, so no cell is counted twice. Only -1 is empty here;
        // the 0 that a reset writes is not.
        empty += (1 - clue) & (cell.value == -1);
      }
    }
  };
  if (m_nSize == 9)
    count(std::integral_constant<int, 9>{});
  else
    count(m_nSize);
  m_nClues = clues;
  m_nEmpty = empty;
  // Whatever is neither clue nor empty: 81 cells with 30 clues and 40 empty leave 11.
  m_nSolved = m_nSize * m_nSize - clues - empty;
  return 1;
}

// The lowest digit in the mask wins: binary 10100 holds 3 and 5 and gives 3. Bits above the
// board's size are ignored, and 0 means no digit.
int CBoard::MaskToDigit(int mask) const {
  for (int d = 1; d <= m_nSize; ++d)
    if (mask & (1 << (d - 1))) return d;
  return 0;
}

void CBoard::GetSymbolTextFor(std::string& out, bool bWordoku, int value, const std::string& letters) {
  if (value < 0) {
    out = ".";
  } else if (bWordoku) {
    // Only the values 1 to N have a letter; anything else shows as an empty cell rather than
    // reading outside the letters.
    out = (value >= 1 && static_cast<std::size_t>(value) <= letters.size()) ? std::string(1, letters[value - 1]) : ".";
  } else {
    out = std::string(1, Symbols::DigitSymbol(value));
  }
}

void CBoard::GetSymbolText(std::string& out, bool bWordoku, int value) const {
  GetSymbolTextFor(out, bWordoku, value, m_strWordokuLetters);
}

std::string CBoard::GetSymbolText(bool bWordoku, int value) const {
  std::string out;
  GetSymbolText(out, bWordoku, value);
  return out;
}

// Here 0 stands for no symbol, both for an empty cell and for a value beyond the letters.
int CBoard::GetSymbolCode(bool bWordoku, int value) const {
  if (value < 0) return 0;
  if (!bWordoku) return value;
  if (value < 1 || static_cast<std::size_t>(value) > m_strWordokuLetters.size()) return 0;
  return Symbols::DigitValue(m_strWordokuLetters[value - 1]);
}

int CBoard::ValueOfKey(int key) const {
  if (!m_bWordoku) return key;
  if (key < 1 || key > 26) return 0;
  // With the letters FLAMINGOS, key 13 (M) is found at index 3 and gives value 4; KeyOfValue turns
  // 4 back into 13. The first match counts, so a repeated letter would only ever type its lower
  // value.
  const std::size_t at = m_strWordokuLetters.find(Symbols::KeyLetter(key));
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

int CBoard::KeyOfValue(int value) const {
  if (m_bWordoku != 1) return value;
  if (value < 1 || static_cast<std::size_t>(value) > m_strWordokuLetters.size()) return 0;
  return Symbols::LetterKey(m_strWordokuLetters[value - 1]);
}
