/*
 * Checks how a CBoard gets its settings and stores them again. Constructing a CBoard reads the
 * store and SaveSettings writes it, so most tests first put values in through Settings, then build
 * a board and compare its fields. A table of name, setter and getter lets one test walk the DWORD
 * settings in loops, while the others pin defaults, legacy colours and range checks by hand. The
 * Wordoku defaults are a static member of CBoard shared by all boards, so the fixture puts them
 * back after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/FileSystem.h"
#include "engine/Registry.h"

namespace {

// Colours get a value of their own from their place in the table.
constexpr DWORD kPick = 0xFFFFFFFF;

// One stored DWORD setting: its name in the settings file and the two functions that reach the
// matching field of a board. Through std::function, fields of different types and from different
// structs fit in one table.
struct DwordField {
  const char* name;
  std::function<void(CBoard&, DWORD)> set;
  std::function<DWORD(const CBoard&)> get;
  // Left at kPick, the value is worked out by TestValue from the entry's index.
  DWORD value = kPick;  // a value within the setting's range that no default has
};

// Captures the member pointer by value, so the lambdas work on whichever board they are handed.
// The casts go through DWORD in both directions because that is the type the store keeps; T is
// deduced from the member.
template <class T>
DwordField General(const char* name, T CBoard::*m, DWORD value = kPick) {
  return {name, [m](CBoard& b, DWORD v) { b.*m = static_cast<T>(v); },
          [m](const CBoard& b) { return static_cast<DWORD>(b.*m); }, value};
}
template <class T>
DwordField Screen(const char* name, T BoardScreenSettings::*m, DWORD value = kPick) {
  return {name, [m](CBoard& b, DWORD v) { b.m_screen.*m = static_cast<T>(v); },
          [m](const CBoard& b) { return static_cast<DWORD>(b.m_screen.*m); }, value};
}
// Print and screen settings share member names such as bShowGrid, so the stored names passed here
// carry a Print prefix to keep the two apart.
template <class T>
DwordField Print(const char* name, T BoardPrintSettings::*m, DWORD value = kPick) {
  return {name, [m](CBoard& b, DWORD v) { b.m_print.*m = static_cast<T>(v); },
          [m](const CBoard& b) { return static_cast<DWORD>(b.m_print.*m); }, value};
}

using S = BoardScreenSettings;
using P = BoardPrintSettings;

// Holds 64 entries. A new DWORD setting needs a line here, and the total of 77 in the save test
// has to grow with it. Settings with a range or a yes/no meaning need an explicit value that
// loading accepts, such as 16 for DefaultBoardSize; colours can leave it out. The table is built
// on the first call and then reused.
const std::vector<DwordField>& DwordFields() {
  static const std::vector<DwordField> fields = {
      General("ViewMode", &CBoard::m_nViewMode, 1),
      General("ZoomRatio", &CBoard::m_nZoomRatio, 250),
      General("DefaultBoardSize", &CBoard::m_nDefaultBoardSize, 16),
      General("AllowBruteForceTech", &CBoard::m_bAllowBruteForceTech, 0),
      Screen("ShowGrid", &S::bShowGrid, 0),
      Screen("BoxLineWidth", &S::nBoxLineWidth, 4),
      Screen("GridLineWidth", &S::nGridLineWidth, 5),
      Screen("BoxColour", &S::crBoxColour),
      Screen("GridColour", &S::crGridColour),
      Screen("CellHighLightStyle", &S::nCellHighLightStyle, 2),
      Screen("BackgroundColour", &S::crBackgroundColour),
      Screen("AlternateColour", &S::bAlternateColour, 0),
      Screen("UseDefaultBkgColor", &S::bUseDefaultBkgColor, 0),
      Screen("BlockStartColour", &S::crBlockStartColour),
      Screen("BlockEndColour", &S::crBlockEndColour),
      Screen("BlockFading", &S::nBlockFading, 5),
      Screen("AltBlockStartColour", &S::crAltBlockStartColour),
      Screen("AltBlockEndColour", &S::crAltBlockEndColour),
      Screen("AltBlockFading", &S::nAltBlockFading, 3),
      Screen("CluesColour", &S::crCluesColour),
      Screen("GivensColour", &S::crGivensColour),
      Screen("MarkColour", &S::crMarkColour),
      Screen("MarkAltColour", &S::crMarkAltColour),
      Screen("ShowHelper", &S::bShowHelper, 0),
      Screen("ShowPencilMarksSetMode", &S::bShowPencilMarksSetMode, 1),
      Screen("SmartPencilsDisplay", &S::bSmartPencilsDisplay, 0),
      Screen("ShowMistakes", &S::bShowMistakes, 0),
      Screen("MistakesStartColour", &S::crMistakesStartColour),
      Screen("MistakesEndColour", &S::crMistakesEndColour),
      Screen("MistakesFading", &S::nMistakesFading, 4),
      Screen("HintCellColour", &S::crHintCellColour),
      Screen("HintLineColour", &S::crHintLineColour),
      Screen("CrossOutColour", &S::crCrossOutColour),
      Screen("HighLightColour", &S::crHighLightColour),
      General("WordokuAssignmentType", &CBoard::m_nWordokuAssignmentType, 2),
      General("WordokuLocAssignmentType", &CBoard::m_nWordokuLocAssignmentType, 3),
      General("WordokuLocationNbr", &CBoard::m_nWordokuLocationNbr, 16),
      Screen("RetrieveOnlyClues", &S::bRetrieveOnlyClues, 0),
      Screen("PlayAnimation", &S::bPlayAnimation, 0),
      Screen("PlaySoundOnSel", &S::bPlaySoundOnSel, 0),
      Print("PrintShowGrid", &P::bShowGrid, 0),
      Print("PrintBoxLineWidth", &P::nBoxLineWidth, 5),
      Print("PrintGridLineWidth", &P::nGridLineWidth, 1),
      Print("PrintBoxColour", &P::crBoxColour),
      Print("PrintGridColour", &P::crGridColour),
      Print("PrintBackgroundColour", &P::crBackgroundColour),
      Print("PrintAlternateColour", &P::bAlternateColour, 0),
      Print("PrintUseDefaultBkgColor", &P::bUseDefaultBkgColor, 0),
      Print("PrintBlockStartColour", &P::crBlockStartColour),
      Print("PrintBlockEndColour", &P::crBlockEndColour),
      Print("PrintBlockFading", &P::nBlockFading, 6),
      Print("PrintAltBlockStartColour", &P::crAltBlockStartColour),
      Print("PrintAltBlockEndColour", &P::crAltBlockEndColour),
      Print("PrintAltBlockFading", &P::nAltBlockFading, 1),
      Print("PrintCluesColour", &P::crCluesColour),
      Print("PrintGivensColour", &P::crGivensColour),
      Print("PrintMarkColour", &P::crMarkColour),
      Print("PrintMarkAltColour", &P::crMarkAltColour),
      Print("PrintShowHelper", &P::bShowHelper, 0),
      Print("PrintShowMistakes", &P::bShowMistakes, 0),
      Print("PrintMistakesStartColour", &P::crMistakesStartColour),
      Print("PrintMistakesEndColour", &P::crMistakesEndColour),
      Print("PrintMistakesFading", &P::nMistakesFading, 2),
      Print("PrintHighLightColour", &P::crHighLightColour),
  };
  return fields;
}

// The position in this array is the index into m_print.strAttr, so the order must match the
// attribute indices of the board.
const char* const kAttributeNames[kPrintAttributeCount] = {
    "PrintHeaderDateAttr",     "PrintHeaderTimeAttr",  "PrintHeaderDateTimeAttr", "PrintHeaderNameAttr",
    "PrintHeaderWordokuAttr",  "PrintHeaderLevelAttr", "PrintFooterDateAttr",     "PrintFooterTimeAttr",
    "PrintFooterDateTimeAttr", "PrintFooterNameAttr",  "PrintFooterWordokuAttr",  "PrintFooterLevelAttr"};

// Gives each colour its own number, so two colours swapped in saving or loading would show up.
// BoxColour is entry 7 and gets 0x100007. The index must be the entry's place in DwordFields, both
// when setting and when comparing.
DWORD TestValue(const DwordField& f, std::size_t i) {
  return f.value != kPick ? f.value : 0x100000 + static_cast<DWORD>(i);
}
// Makes text of eight numbers, the form that loading accepts, and different for each index: 3
// gives "3,1,3000,3,4,2,1,0".
std::string TestAttribute(int i) { return std::to_string(i) + ",1," + std::to_string(i * 1000) + ",3,4,2,1,0"; }

// The value names of the settings file, in the order written.
std::vector<std::string> StoredNames() {
  std::string data;
  FileSystem::ReadWholeFile(Settings::FilePath(), data);
  std::vector<std::string> names;
  std::size_t start = 0;
  // A last line without a newline is still taken: its end becomes the file size, and the next
  // start lies past it, which ends the loop. Empty data gives an empty list.
  while (start < data.size()) {
    std::size_t end = data.find('\n', start);
    if (end == std::string::npos) end = data.size();
    const std::string line = data.substr(start, end - start);
    const std::size_t eq = line.find('=');
    // Comments, section headers and lines without an equals sign carry no value name. The name is
    // cut at the first equals sign, so a further one within the value does no harm.
    if (!line.empty() && line[0] != '#' && line[0] != '[' && eq != std::string::npos)
      names.push_back(line.substr(0, eq));
    start = end + 1;
  }
  return names;
}

class BoardSettings : public ::testing::Test {
 protected:
  void SetUp() override { RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey); }
  // Constructing or saving a board changes these static defaults, and a later test would otherwise
  // start from the values of an earlier one.
  void TearDown() override { CBoard::s_wordokuDefaults = WordokuDefaults{}; }
  // SetDword returns 0 on success. A failed ASSERT leaves this helper but not the calling test,
  // which goes on with its own checks.
  static void Store(const char* name, DWORD value) { ASSERT_EQ(Settings::SetDword(name, value), 0) << name; }
};

}  // namespace

// Goes round once: sets each field to a value no default has, saves, inspects the file and the
// store, then builds a second board from them. Checking the stored names between the two halves
// matters, since a name misspelt alike in saving and loading would still survive the round trip.
// The path has spaces and UTF-8 bytes to show that both are kept.
TEST_F(BoardSettings, EveryValueIsSavedUnderItsNameAndReadBack) {
  CBoard saved;
  const auto& fields = DwordFields();
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i].set(saved, TestValue(fields[i], i));
  saved.m_strWordokuWordListPath = "/home/someone/word lists/mots \xC3\xA9t\xC3\xA9.txt";
  for (int i = 0; i < kPrintAttributeCount; ++i) saved.m_print.strAttr[i] = TestAttribute(i);
  ASSERT_EQ(saved.SaveSettings(), 1);

  // Each value under its own name, nothing else and no legacy value.
  const std::vector<std::string> names = StoredNames();
  // 64 table entries, 12 print attributes and the word list path make 77. The list size finds
  // extra or missing names; the set size finds a name written twice.
  EXPECT_EQ(names.size(), 77u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 77u);
  for (const char* legacy :
       {"BlockColour", "AltBlockColour", "MistakesColour", "PrintBlockColour", "PrintBlockAltColour"})
    EXPECT_EQ(std::count(names.begin(), names.end(), legacy), 0) << legacy;
  // 0xDEAD is the fallback for a missing name and equals none of the test values, so an unsaved
  // setting cannot pass by chance.
  for (std::size_t i = 0; i < fields.size(); ++i)
    EXPECT_EQ(Settings::GetDword(fields[i].name, 0xDEAD), TestValue(fields[i], i)) << fields[i].name;
  for (int i = 0; i < kPrintAttributeCount; ++i)
    EXPECT_EQ(Settings::GetString(kAttributeNames[i], ""), TestAttribute(i)) << kAttributeNames[i];
  EXPECT_EQ(Settings::GetString("WordokuWordListPath", ""), saved.m_strWordokuWordListPath);

  // There is no separate load call: the constructor reads what was just saved, so this board must
  // be made after SaveSettings.
  CBoard loaded;
  for (std::size_t i = 0; i < fields.size(); ++i)
    EXPECT_EQ(fields[i].get(loaded), TestValue(fields[i], i)) << fields[i].name;
  for (int i = 0; i < kPrintAttributeCount; ++i) EXPECT_EQ(loaded.m_print.strAttr[i], TestAttribute(i));
  EXPECT_EQ(loaded.m_strWordokuWordListPath, saved.m_strWordokuWordListPath);
  // Not stored: the hint colours keep their defaults.
  EXPECT_EQ(loaded.m_screen.crChainColour1, 0x4DB135u);
  EXPECT_EQ(loaded.m_screen.crChainColour2, 0x8031B5u);
}

// Needs a store with no colour values in it. The constructor then fills each block gradient from a
// single flat colour: start and end are equal and the fading is 0. These values differ from those
// of ResetToDefaults, which the second half of the test pins.
TEST_F(BoardSettings, AFirstStartShowsFlatColours) {
  const CBoard b;
  EXPECT_EQ(b.m_screen.crBlockStartColour, 0xB4D2FFu);
  EXPECT_EQ(b.m_screen.crBlockEndColour, 0xB4D2FFu);
  EXPECT_EQ(b.m_screen.nBlockFading, 0);
  EXPECT_EQ(b.m_screen.crAltBlockStartColour, 0xFFB4B4u);
  EXPECT_EQ(b.m_screen.crAltBlockEndColour, 0xFFB4B4u);
  EXPECT_EQ(b.m_screen.nAltBlockFading, 0);
  EXPECT_EQ(b.m_screen.crMistakesStartColour, 0x0000FFu);
  EXPECT_EQ(b.m_screen.crMistakesEndColour, 0x0000FFu);
  EXPECT_EQ(b.m_screen.nMistakesFading, 0);
  EXPECT_EQ(b.m_print.crBlockStartColour, 0xB4D2FFu);
  EXPECT_EQ(b.m_print.crAltBlockEndColour, 0xFFB4B4u);
  // The print mistakes have no legacy value: they keep the table's gradient.
  EXPECT_EQ(b.m_print.crMistakesStartColour, 0x4A4AFFu);
  EXPECT_EQ(b.m_print.nMistakesFading, 6);
  // Everything else holds the reset defaults.
  EXPECT_EQ(b.m_screen.crBoxColour, 0x808080u);
  EXPECT_EQ(b.m_print.strAttr[kAttrHeaderName], "10,1,0,3,5,1,1,0");
  EXPECT_EQ(b.m_nZoomRatio, 100);

  // Resetting after construction replaces the flat colours with the real gradient, for example
  // 0xB4D2FF to 0xECF3FF with fading 2 for the blocks.
  CBoard reset;
  reset.ResetToDefaults(kSectionScreen);
  EXPECT_EQ(reset.m_screen.crBlockEndColour, 0xECF3FFu);
  EXPECT_EQ(reset.m_screen.nBlockFading, 2);
  EXPECT_EQ(reset.m_screen.crAltBlockEndColour, 0xFFE6E6u);
  EXPECT_EQ(reset.m_screen.crMistakesStartColour, 0x4A4AFFu);
  EXPECT_EQ(reset.m_screen.nMistakesFading, 6);
}

// An old single colour stands in for each part of the gradient that is not stored, and a stored
// part wins over it. BlockColour 0x111111 gives the start colour, but the stored BlockEndColour
// 0x555555 remains the end. AltBlockFading 4 is kept while both of its colours come from 0x222222.
// A fading that is not stored becomes 0.
TEST_F(BoardSettings, LegacyColoursFillTheMissingGradients) {
  Store("BlockColour", 0x111111);
  Store("AltBlockColour", 0x222222);
  Store("MistakesColour", 0x333333);
  Store("PrintBlockAltColour", 0x444444);
  Store("BlockEndColour", 0x555555);
  Store("AltBlockFading", 4);
  const CBoard b;
  EXPECT_EQ(b.m_screen.crBlockStartColour, 0x111111u);
  EXPECT_EQ(b.m_screen.crBlockEndColour, 0x555555u);
  EXPECT_EQ(b.m_screen.nBlockFading, 0);
  EXPECT_EQ(b.m_screen.crAltBlockStartColour, 0x222222u);
  EXPECT_EQ(b.m_screen.crAltBlockEndColour, 0x222222u);
  EXPECT_EQ(b.m_screen.nAltBlockFading, 4);
  EXPECT_EQ(b.m_screen.crMistakesStartColour, 0x333333u);
  EXPECT_EQ(b.m_screen.crMistakesEndColour, 0x333333u);
  // The print block colour starts from what the screen's legacy value gave.
  EXPECT_EQ(b.m_print.crBlockStartColour, 0x111111u);
  // The print end colour follows the legacy 0x111111 and not the screen's own end colour 0x555555.
  EXPECT_EQ(b.m_print.crBlockEndColour, 0x111111u);
  EXPECT_EQ(b.m_print.crAltBlockStartColour, 0x444444u);
  EXPECT_EQ(b.m_print.crAltBlockEndColour, 0x444444u);
  // The screen's MistakesColour does not reach the print settings.
  EXPECT_EQ(b.m_print.crMistakesEndColour, 0x9393FFu);
}

// Values are read one by one, so a partly filled store is fine. The two stored names each have a
// twin in the other section, and the twin must stay at its default: PrintGridLineWidth 4 leaves
// the screen's grid line at 3.
TEST_F(BoardSettings, MissingValuesKeepTheirDefaults) {
  Store("BoxColour", 0x010101);
  Store("PrintGridLineWidth", 4);
  const CBoard b;
  EXPECT_EQ(b.m_screen.crBoxColour, 0x010101u);
  EXPECT_EQ(b.m_print.nGridLineWidth, 4);
  EXPECT_EQ(b.m_print.crBoxColour, 0x808080u);
  EXPECT_EQ(b.m_screen.nGridLineWidth, 3);
  EXPECT_EQ(b.m_nDefaultBoardSize, 9);
  EXPECT_EQ(b.m_screen.bPlaySoundOnSel, 1);
}

// A stored number outside its range is dropped for the default, not clamped to the nearest limit:
// 17 for WordokuLocationNbr gives 0, not 16. The accepted values 16 and 50 show that the checks do
// not refuse too much. 0xFFFFFFFF turns into -1 in an int field, so an upper limit alone would let
// it through.
TEST_F(BoardSettings, OutOfRangeValuesAreNotTaken) {
  struct Case {
    const char* name;
    DWORD stored;
    std::function<int(const CBoard&)> field;
    int expected;
  };
  const Case cases[] = {
      {"WordokuAssignmentType", 3, [](const CBoard& b) { return b.m_nWordokuAssignmentType; }, 0},
      {"WordokuAssignmentType", 0xFFFFFFFF, [](const CBoard& b) { return b.m_nWordokuAssignmentType; }, 0},
      {"WordokuLocAssignmentType", 4, [](const CBoard& b) { return b.m_nWordokuLocAssignmentType; }, 0},
      {"WordokuLocationNbr", 17, [](const CBoard& b) { return b.m_nWordokuLocationNbr; }, 0},
      {"WordokuLocationNbr", 0xFFFFFFFF, [](const CBoard& b) { return b.m_nWordokuLocationNbr; }, 0},
      {"WordokuLocationNbr", 16, [](const CBoard& b) { return b.m_nWordokuLocationNbr; }, 16},
      {"DefaultBoardSize", 12, [](const CBoard& b) { return b.m_nDefaultBoardSize; }, 9},
      {"DefaultBoardSize", 16, [](const CBoard& b) { return b.m_nDefaultBoardSize; }, 16},
      {"ZoomRatio", 0, [](const CBoard& b) { return b.m_nZoomRatio; }, 100},
      {"ZoomRatio", 100000, [](const CBoard& b) { return b.m_nZoomRatio; }, 100},
      {"ZoomRatio", 50, [](const CBoard& b) { return b.m_nZoomRatio; }, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.stored));
    // Stored before the board is built, as the constructor does the reading. Each case overwrites
    // the value its name had in an earlier one.
    Store(c.name, c.stored);
    EXPECT_EQ(c.field(CBoard()), c.expected);
  }
  // A header attribute that is not eight numbers keeps its default.
  for (const char* text : {"1,2,3", "1,2,3,4,5,6,7,8,9", "a,b,c,d,e,f,g,h", ""}) {
    // The texts cover too few numbers, too many, the right count without digits, and nothing at
    // all.
    ASSERT_EQ(Settings::SetString("PrintFooterNameAttr", text), 0);
    EXPECT_EQ(CBoard().m_print.strAttr[kAttrFooterName], "10,0,0,1,1,0,0,0") << text;
  }
}

// Follows the static defaults through their three steps: construction fills them from the store,
// saving updates them from the board, and a reset copies them into the board.
TEST_F(BoardSettings, WordokuDefaultsFollowLoadAndSave) {
  Store("WordokuAssignmentType", 1);
  Store("WordokuLocAssignmentType", 2);
  Store("WordokuLocationNbr", 5);
  ASSERT_EQ(Settings::SetString("WordokuWordListPath", "/lists/a.txt"), 0);
  CBoard b;
  EXPECT_EQ(CBoard::s_wordokuDefaults.nAssignmentType, 1);
  EXPECT_EQ(CBoard::s_wordokuDefaults.strWordListPath, "/lists/a.txt");
  EXPECT_EQ(CBoard::s_wordokuDefaults.nLocAssignmentType, 2);
  EXPECT_EQ(CBoard::s_wordokuDefaults.nLocationNbr, 5);

  // Saving passes on everything but the path.
  b.m_nWordokuAssignmentType = 2;
  b.m_nWordokuLocAssignmentType = 3;
  b.m_nWordokuLocationNbr = 9;
  b.m_strWordokuWordListPath = "/lists/b.txt";
  b.SaveSettings();
  EXPECT_EQ(CBoard::s_wordokuDefaults.nAssignmentType, 2);
  EXPECT_EQ(CBoard::s_wordokuDefaults.nLocAssignmentType, 3);
  EXPECT_EQ(CBoard::s_wordokuDefaults.nLocationNbr, 9);
  EXPECT_EQ(CBoard::s_wordokuDefaults.strWordListPath, "/lists/a.txt");

  // Every reset of a board's own section takes them.
  b.ResetToDefaults(kSectionBoard);
  // The board's own "/lists/b.txt" is lost here, because the path in the defaults still comes from
  // the load, while location 9 comes from the save.
  EXPECT_EQ(b.m_nWordokuLocationNbr, 9);
  EXPECT_EQ(b.m_strWordokuWordListPath, "/lists/a.txt");
}
