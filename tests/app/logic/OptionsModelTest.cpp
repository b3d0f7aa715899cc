/*
 * Checks the rules behind the options pages: reading and writing attribute strings, resetting,
 * copying and binding the screen and print settings of a board, and the rows of the outline. Tests
 * that need a board build their own, and m_printContext.bPrintRendering decides which of the two
 * variants a call works on. Most of the outline tests fill a board, build the rows and look them
 * up by label with FindRow(). The language is shared by the whole program, so tests that change it
 * set it back to English at the end.
 */
#include <gtest/gtest.h>

#include "app/logic/OptionsModel.h"
#include "engine/Board.h"
#include "engine/Language.h"

namespace {

// One string to parse, with the result and the attributes it must give. The attributes are
// expected even when the string is refused.
struct AttrCase {
  const char* text;
  // The return value wanted from the parser. "7,1,2" is refused and yet its 1 and 2 are read,
  // while a leading 3 followed by all seven numbers is accepted.
  bool wellFormed;
  options::ObjectAttributes expected;
};

// The fallback is the default header name string: 10,1,0,3,5,1,1,0.
const AttrCase kAttrCases[] = {
    {"10,1,0,3,5,1,1,0", true, {1, 0, 3, 5, 1, 1, 0}},
    {"10,0,16711680,2,0,2,0,1", true, {0, 0xFF0000, 2, 0, 2, 0, 1}},
    // Too few numbers after the marker: the missing ones take the object's defaults.
    {"10,0,255", true, {0, 255, 3, 5, 1, 1, 0}},
    // Not an attribute string: reported, and read with the defaults rather than zeros.
    {"", false, {1, 0, 3, 5, 1, 1, 0}},
    {"7,1,2", false, {1, 2, 3, 5, 1, 1, 0}},
    // Out of range numbers are held to their tables, so no font comes out giant or negative.
    {"10,5,-1,99,1877627339,-4,9,-9", true, {1, 0, 3, 6, 0, 1, 0}},
    {"3,1,0,0,0,0,0,0", true, {1, 0, 0, 0, 0, 0, 0}},
};

// Missing numbers come from the fallback string: "10,0,255" gives show 0 and colour 255, then 3,
// 5, 1, 1, 0 from the fallback. Numbers out of range move to the nearest end of theirs, so font 99
// becomes 3, size 1877627339 becomes 6 and align -4 becomes 0.
TEST(OptionsModel, ObjectAttributesAreParsedWithDefaultsAndClamped) {
  for (const AttrCase& c : kAttrCases) {
    SCOPED_TRACE(c.text);
    // New for each row, so a field the parser left alone cannot pass with the value of the row
    // before.
    options::ObjectAttributes got;
    EXPECT_EQ(options::ParseObjectAttributes(c.text, "10,1,0,3,5,1,1,0", &got), c.wellFormed);
    EXPECT_EQ(got.show, c.expected.show);
    EXPECT_EQ(got.colour, c.expected.colour);
    EXPECT_EQ(got.font, c.expected.font);
    EXPECT_EQ(got.size, c.expected.size);
    EXPECT_EQ(got.align, c.expected.align);
    EXPECT_EQ(got.bold, c.expected.bold);
    EXPECT_EQ(got.italic, c.expected.italic);
  }
}

TEST(OptionsModel, ObjectAttributesRoundTripWithTheLeadingTen) {
  // The colour is written in decimal: 0x123456 is 1193046.
  const options::ObjectAttributes attr{1, 0x123456, 2, 4, 2, 0, 1};
  const std::string text = options::FormatObjectAttributes(attr);
  EXPECT_EQ(text, "10,1,1193046,2,4,2,0,1");
  options::ObjectAttributes back;
  ASSERT_TRUE(options::ParseObjectAttributes(text, "", &back));
  EXPECT_EQ(options::FormatObjectAttributes(back), text);
}

// One object has two places, and the flag picks between them: true gives the header, false the
// footer. Mixing them up would make a change to one show in the other.
TEST(OptionsModel, AttributeIndexKeepsHeaderAndFooterApart) {
  EXPECT_EQ(options::AttributeIndex(options::kObjectName, true), kAttrHeaderName);
  EXPECT_EQ(options::AttributeIndex(options::kObjectName, false), kAttrFooterName);
  EXPECT_EQ(options::AttributeIndex(options::kObjectTime, true), kAttrHeaderTime);
  EXPECT_EQ(options::AttributeIndex(options::kObjectDateTime, false), kAttrFooterDateTime);
  EXPECT_EQ(options::AttributeIndex(options::kObjectWordoku, false), kAttrFooterWordoku);
}

TEST(OptionsModel, ResetTouchesTheVariantsOwnSettingsAndTheGuessSwitch) {
  // Runs once per variant, since a reset must change the variant in use and leave its twin as it
  // was.
  for (const bool print : {false, true}) {
    SCOPED_TRACE(print ? "print" : "screen");
    CBoard board;
    board.m_printContext.bPrintRendering = print ? 1 : 0;
    board.m_nZoomRatio = 150;
    board.m_nViewMode = 1;
    board.m_nEntryMode = 0;
    board.m_nDefaultBoardSize = 16;
    board.m_bAllowBruteForceTech = 0;
    board.m_strName = "Kept";
    // The twins get different colours, so a reset of the wrong one shows in the checks below.
    board.m_screen.crBoxColour = 0x111111;
    board.m_print.crBoxColour = 0x222222;
    options::ResetVariantSettings(board);
    EXPECT_EQ(board.m_nZoomRatio, 150);
    EXPECT_EQ(board.m_nViewMode, 1);
    EXPECT_EQ(board.m_nEntryMode, 0);
    EXPECT_EQ(board.m_nDefaultBoardSize, 16);
    EXPECT_EQ(board.m_bAllowBruteForceTech, 1) << "the Solving page's box is reset with the rest";
    EXPECT_EQ(board.m_strName, "Kept");
    EXPECT_EQ(board.m_printContext.bPrintRendering, print ? 1 : 0);
    // The wanted default is read from a newly made settings struct, so this test follows when a
    // default changes. In the print pass the screen keeps 0x111111 instead.
    EXPECT_EQ(board.m_screen.crBoxColour, print ? 0x111111u : BoardScreenSettings{}.crBoxColour);
    EXPECT_EQ(board.m_print.crBoxColour, print ? BoardPrintSettings{}.crBoxColour : 0x222222u);
  }
}

// After a reset the board shows the default background that the checked box promises.
TEST(OptionsModel, ResetGivesTheVariantItsDefaultBackground) {
  for (const bool print : {false, true}) {
    SCOPED_TRACE(print ? "print" : "screen");
    CBoard board;
    board.m_printContext.bPrintRendering = print ? 1 : 0;
    // The default backgrounds are members of the board and not of the settings structs, so putting
    // back a new struct is not enough: the reset has to carry this colour over as well.
    board.m_crDefaultScreenBkg = 0x0A0B0C;
    board.m_crDefaultPrintBkg = 0x0D0E0F;
    board.m_screen.crBackgroundColour = 0x111111;
    // Both variants start with a colour of their own and the default switched off, so a reset that
    // did nothing would fail.
    board.m_screen.bUseDefaultBkgColor = 0;
    board.m_print.crBackgroundColour = 0x222222;
    board.m_print.bUseDefaultBkgColor = 0;
    options::ResetVariantSettings(board);
    EXPECT_EQ(board.m_screen.crBackgroundColour, print ? 0x111111u : 0x0A0B0Cu);
    EXPECT_EQ(board.m_print.crBackgroundColour, print ? 0x0D0E0Fu : 0x222222u);
    // BindVariant() follows bPrintRendering, so this one line checks the variant that was reset in
    // either pass.
    EXPECT_EQ(*options::BindVariant(board).backgroundColour, options::BindVariant(board).defaultBackground);
  }
}

TEST(OptionsModel, CopyScreenToPrintLeavesScreenOnlySettingsAlone) {
  CBoard board;
  board.m_screen.nBlockFading = 5;
  board.m_screen.crMistakesEndColour = 0x010203;
  board.m_screen.bShowGrid = 0;
  board.m_crDefaultScreenBkg = 0x0A0B0C;
  // Marks the print side's own header text setting, which the copy must not overwrite.
  board.m_print.strAttr[kAttrHeaderName] = "10,0,0,0,0,0,0,0";
  options::CopyScreenToPrint(board);
  EXPECT_EQ(board.m_print.nBlockFading, 5);
  EXPECT_EQ(board.m_print.crMistakesEndColour, 0x010203u);
  EXPECT_EQ(board.m_print.bShowGrid, 0);
  // This colour lies outside m_screen and m_print, so copying the fields of one struct to the
  // other would miss it.
  EXPECT_EQ(board.m_crDefaultPrintBkg, 0x0A0B0Cu);
  EXPECT_EQ(board.m_print.strAttr[kAttrHeaderName], "10,0,0,0,0,0,0,0");
}

TEST(OptionsModel, BindVariantPointsAtTheTwinOfTheVariant) {
  CBoard board;
  *options::BindVariant(board).gridColour = 0x010101;
  // The variant is chosen when BindVariant() is called, so it is called again after the switch.
  // Its pointers lead into the board, which is how the two writes reach m_screen and m_print.
  board.m_printContext.bPrintRendering = 1;
  *options::BindVariant(board).gridColour = 0x020202;
  EXPECT_EQ(board.m_screen.crGridColour, 0x010101u);
  EXPECT_EQ(board.m_print.crGridColour, 0x020202u);
  EXPECT_EQ(options::BindVariant(board).defaultBackground, board.m_crDefaultPrintBkg);
}

struct ColourCase {
  COLORREF colour;
  const char* text;
};

// A COLORREF holds red in its lowest byte, the reverse of the usual RRGGBB order: 0xFF0000 is pure
// blue and 0x0000FF pure red.
TEST(OptionsModel, ColourTextReadsRedGreenBlueFromTheLowByteUp) {
  const ColourCase cases[] = {{0x808080, "R: 128  G: 128  B: 128"},
                              {0x008000, "R: 0  G: 128  B: 0"},
                              {0xFF0000, "R: 0  G: 0  B: 255"},
                              {0x0000FF, "R: 255  G: 0  B: 0"}};
  for (const ColourCase& c : cases) EXPECT_EQ(options::ColourText(c.colour), c.text);
}

// Finds the row with exactly this label, counting repeats from 0, as the same label can stand in
// the screen part and in the print part. The pointer leads into rows and is valid only as long as
// they are.
const options::OutlineRow* FindRow(const std::vector<options::OutlineRow>& rows, const std::string& label,
                                   int nth = 0) {
  for (const options::OutlineRow& row : rows)
    if (row.label == label && nth-- == 0) return &row;
  return nullptr;
}

TEST(OptionsModel, OutlineListsScreenThenPrintWithTheirValues) {
  CLanguage::GetLanguage()->SetLanguage("English");
  CBoard board;
  // Opposite values tell the two rows of the same label apart: match 0 is the screen's, match 1
  // the print's.
  board.m_screen.bShowMistakes = 0;
  board.m_print.bShowMistakes = 1;
  board.m_strWordokuWordListPath.clear();
  const std::vector<options::OutlineRow> rows = options::BuildOutlineRows(board);
  // Stops here if rows are missing, as the lines below index them directly.
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[0].label, "Screen Display Options");
  EXPECT_EQ(rows[0].value, " ");
  // The rule is as long as the heading: "Screen Display Options" has 22 characters.
  EXPECT_EQ(rows[1].label, std::string(22, '='));
  // The mnemonic of the page's check box does not show in the outline.
  EXPECT_EQ(rows[2].label, "Alternate Colour in Blocks");
  // The blanks at the end belong to the label, and FindRow() compares it whole.
  EXPECT_EQ(FindRow(rows, "Show Mistakes   ", 0)->value, "No");
  EXPECT_EQ(FindRow(rows, "Show Mistakes   ", 1)->value, "Yes");
  EXPECT_EQ(FindRow(rows, "Clues Colour")->value, "R: 0  G: 128  B: 0");
  EXPECT_EQ(FindRow(rows, "Words List")->value, "");
  EXPECT_NE(FindRow(rows, "Printing Options"), nullptr);
  EXPECT_EQ(rows.back().label, "Grid Line Width");
}

struct ShownLabelCase {
  const char* language;
  // UTF-8 text. Some literals in the table are split after an accented letter because a hex escape
  // takes every hex digit that follows, and the next "e" or "c" would count as one.
  const char* label;
};

// The outline repeats the captions of the pages' controls as they read on screen: the mnemonic
// marker goes wherever the language placed it, and a doubled "&&" reads as one "&".
const ShownLabelCase kShownLabelCases[] = {
    {"English", "Alternate Colour in Blocks"},
    {"French",
     "Couleur altern\xC3\xA9"
     "e dans les blocs"},
    {"Spanish", "Color alterno en los bloques"},
    {"Dutch", "Afwisselende kleur in blokken"},
    {"English", "Show Box & Grid"},
    {"French", "Afficher les blocs & la grille"},
    {"Spanish",
     "Mostrar bloques & cuadr\xC3\xAD"
     "cula"},
    {"Dutch", "Blokken & raster tonen"},
};

TEST(OptionsModel, OutlineLabelsReadAsTheirControlsShowThem) {
  CBoard board;
  for (const ShownLabelCase& c : kShownLabelCases) {
    CLanguage::GetLanguage()->SetLanguage(c.language);
    // The rows are built again for each case, as their labels are in the language set at that
    // moment.
    EXPECT_NE(FindRow(options::BuildOutlineRows(board), c.label), nullptr) << c.language << ": " << c.label;
  }
  for (const char* language : {"English", "French", "Spanish", "Dutch"}) {
    CLanguage::GetLanguage()->SetLanguage(language);
    for (const options::OutlineRow& row : options::BuildOutlineRows(board)) {
      const std::size_t amp = row.label.find('&');
      // What is left of an "&" is a plain one between blanks, as in "Box & Grid".
      if (amp != std::string::npos) {
        // The test for amp > 0 has to come first: at 0, amp - 1 would wrap round and compare()
        // would throw. In "Show Box & Grid" the sign is at 9, so characters 8 to 10 are compared.
        EXPECT_TRUE(amp > 0 && row.label.compare(amp - 1, 3, " & ") == 0) << language << ": " << row.label;
      }
    }
  }
  CLanguage::GetLanguage()->SetLanguage("English");
}

TEST(OptionsModel, OutlineShowsAStoredValueOutsideItsTableAsANumber) {
  CLanguage::GetLanguage()->SetLanguage("English");
  CBoard board;
  board.m_screen.nBlockFading = 9;
  board.m_screen.nBoxLineWidth = -2;
  board.m_nWordokuLocAssignmentType = 3;
  const std::vector<options::OutlineRow> rows = options::BuildOutlineRows(board);
  EXPECT_EQ(FindRow(rows, "Colour Gradient ")->value, "9");
  EXPECT_EQ(FindRow(rows, "Box Line Width")->value, "-2");
  // Unlike the two above, a stored 3 shows as a name here and not as a number.
  EXPECT_EQ(FindRow(rows, "Default Word Location on Board")->value, "Default Block");
}

TEST(OptionsModel, OutlineRuleFollowsTheHeadingOfTheLanguage) {
  CLanguage::GetLanguage()->SetLanguage("French");
  CBoard board;
  const std::vector<options::OutlineRow> rows = options::BuildOutlineRows(board);
  const std::string heading = LoadText(str::kScreenDisplayOptions);
  std::size_t characters = 0;
  // Counts characters and not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
  // skipped. An "é" is C3 A9, and only C3 counts. Counting bytes would make the rule one sign too
  // long for each accent.
  for (unsigned char c : heading) characters += (c & 0xC0) != 0x80;
  EXPECT_EQ(rows[0].label, heading);
  EXPECT_EQ(rows[1].label, std::string(characters, '='));
  CLanguage::GetLanguage()->SetLanguage("English");
}

}  // namespace
