// Every numeric setting that the board reads, fed the extreme values that a damaged or hand-edited
// settings file can hold: the board must come up with each field in the range its option page
// offers, and lay out, paint and print without overflowing.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <climits>
#include <cstdio>
#include <filesystem>

#include "app/logic/BoardLayout.h"
#include "controls/HintPainter.h"
#include "controls/PrintHeaderFooter.h"
#include "engine/Board.h"
#include "engine/Registry.h"
#include "support/TestHost.h"

namespace {

// The values of every stored number of the board, legacy ones included.
constexpr const char* kNumericSettings[] = {"ViewMode",
                                            "ZoomRatio",
                                            "DefaultBoardSize",
                                            "AllowBruteForceTech",
                                            "ShowGrid",
                                            "BoxLineWidth",
                                            "GridLineWidth",
                                            "BoxColour",
                                            "GridColour",
                                            "CellHighLightStyle",
                                            "BackgroundColour",
                                            "AlternateColour",
                                            "UseDefaultBkgColor",
                                            "BlockColour",
                                            "BlockStartColour",
                                            "BlockEndColour",
                                            "BlockFading",
                                            "AltBlockColour",
                                            "AltBlockStartColour",
                                            "AltBlockEndColour",
                                            "AltBlockFading",
                                            "CluesColour",
                                            "GivensColour",
                                            "MarkColour",
                                            "MarkAltColour",
                                            "ShowHelper",
                                            "ShowPencilMarksSetMode",
                                            "SmartPencilsDisplay",
                                            "ShowMistakes",
                                            "MistakesColour",
                                            "MistakesStartColour",
                                            "MistakesEndColour",
                                            "MistakesFading",
                                            "HintCellColour",
                                            "HintLineColour",
                                            "CrossOutColour",
                                            "HighLightColour",
                                            "WordokuAssignmentType",
                                            "WordokuLocAssignmentType",
                                            "WordokuLocationNbr",
                                            "RetrieveOnlyClues",
                                            "PlayAnimation",
                                            "PlaySoundOnSel",
                                            "PrintShowGrid",
                                            "PrintBoxLineWidth",
                                            "PrintGridLineWidth",
                                            "PrintBoxColour",
                                            "PrintGridColour",
                                            "PrintBackgroundColour",
                                            "PrintAlternateColour",
                                            "PrintUseDefaultBkgColor",
                                            "PrintBlockColour",
                                            "PrintBlockStartColour",
                                            "PrintBlockEndColour",
                                            "PrintBlockFading",
                                            "PrintBlockAltColour",
                                            "PrintAltBlockStartColour",
                                            "PrintAltBlockEndColour",
                                            "PrintAltBlockFading",
                                            "PrintCluesColour",
                                            "PrintGivensColour",
                                            "PrintMarkColour",
                                            "PrintMarkAltColour",
                                            "PrintShowHelper",
                                            "PrintShowMistakes",
                                            "PrintMistakesStartColour",
                                            "PrintMistakesEndColour",
                                            "PrintMistakesFading",
                                            "PrintHighLightColour"};

// These settings are kept as strings of eight comma-separated numbers, so they are written with
// SetString and cannot share the list of plain numbers above.
constexpr const char* kAttributeSettings[] = {
    "PrintHeaderDateAttr",     "PrintHeaderTimeAttr",  "PrintHeaderDateTimeAttr", "PrintHeaderNameAttr",
    "PrintHeaderWordokuAttr",  "PrintHeaderLevelAttr", "PrintFooterDateAttr",     "PrintFooterTimeAttr",
    "PrintFooterDateTimeAttr", "PrintFooterNameAttr",  "PrintFooterWordokuAttr",  "PrintFooterLevelAttr"};

// 0, -1, 2^31 - 1, 2^31 and 2^32 - 1 as the store keeps them.
constexpr DWORD kExtremes[] = {0u, 0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu - 1u};

// Both ends are allowed values. The two checks are separate and not fatal, so a failure tells
// which end was crossed and the remaining fields are still checked.
void ExpectWithin(int value, int low, int high, const char* what) {
  EXPECT_GE(value, low) << what;
  EXPECT_LE(value, high) << what;
}

// Checks the fields of a board that has just been constructed, after its settings were read and
// before anything is painted. A new setting with a limited range needs its own line here, because
// writing an extreme value to the store proves nothing about the field that receives it.
void ExpectHeld(const CBoard& b) {
  // Flags must come up as exactly 0 or 1, not merely as zero or non-zero: a stored 0x7FFFFFFF that
  // stayed as it was would still act as true in a condition but fails here.
  for (const auto* s : {&b.m_screen.bShowGrid, &b.m_screen.bAlternateColour, &b.m_screen.bUseDefaultBkgColor,
                        &b.m_screen.bShowHelper, &b.m_screen.bShowMistakes, &b.m_print.bShowGrid,
                        &b.m_print.bShowMistakes, &b.m_print.bShowHelper, &b.m_nViewMode, &b.m_bAllowBruteForceTech})
    ExpectWithin(*s, 0, 1, "flag");
  // Zero is a permitted width, so only negative values and those above 5 have to be changed on
  // reading.
  for (int width :
       {b.m_screen.nBoxLineWidth, b.m_screen.nGridLineWidth, b.m_print.nBoxLineWidth, b.m_print.nGridLineWidth})
    ExpectWithin(width, 0, 5, "line width");
  ExpectWithin(b.m_screen.nCellHighLightStyle, 0, 2, "highlight style");
  for (int fading : {b.m_screen.nBlockFading, b.m_screen.nAltBlockFading, b.m_screen.nMistakesFading,
                     b.m_print.nBlockFading, b.m_print.nAltBlockFading, b.m_print.nMistakesFading})
    ExpectWithin(fading, 0, 6, "fading");
  // A colour uses the low 24 bits, so the top byte must be clear. COLORREF is unsigned, which
  // makes a lower bound needless.
  for (COLORREF colour : {b.m_screen.crBoxColour, b.m_screen.crBlockStartColour, b.m_screen.crMistakesEndColour,
                          b.m_screen.crHighLightColour, b.m_print.crGivensColour, b.m_print.crAltBlockEndColour})
    EXPECT_LE(colour, 0xFFFFFFu);
  // The zoom range does not include zero, so a stored 0 has to be raised to at least 50 and not
  // just passed through as it is for the flags and widths.
  ExpectWithin(b.m_nZoomRatio, 50, 400, "zoom");
  // Each attribute string must still hold eight numbers after it has been read and corrected.
  // Positions 1 to 5 are checked against their ranges; positions 0, 6 and 7 only have to parse.
  for (const std::string& attr : b.m_print.strAttr) {
    int values[8] = {};
    // The count that sscanf returns shows how many numbers were converted, so a shortened or
    // garbled string gives less than 8. The assertion is fatal only to this helper: it returns at
    // once, and the calling test goes on to paint the board.
    ASSERT_EQ(std::sscanf(attr.c_str(), "%d,%d,%d,%d,%d,%d,%d,%d", &values[0], &values[1], &values[2], &values[3],
                          &values[4], &values[5], &values[6], &values[7]),
              8)
        << attr;
    ExpectWithin(values[1], 0, 1, "attribute show");
    // Unlike the COLORREF fields, this colour is parsed as a signed int, so a negative value is
    // possible and the lower bound matters.
    ExpectWithin(values[2], 0, 0xFFFFFF, "attribute colour");
    ExpectWithin(values[3], 0, 3, "attribute font");
    ExpectWithin(values[4], 0, 6, "attribute size");
    ExpectWithin(values[5], 0, 2, "attribute alignment");
  }
}

// Lays the board out and paints it on screen and for the printer, header and footer included.
void PaintBothWays(CBoard& board) {
  // The fields set from here to the highlight digit give every board the same content, so the runs
  // differ only in the settings that were read.
  board.m_nEntryMode = 0;
  // Fills all 81 cells so that each one has a digit to draw. The digits run along the diagonals:
  // cell (0,0) gets 1, (4,4) gets 9 and (8,8) gets 16 % 9 + 1 = 8. The second value alternates
  // like a chessboard, 3 where x + y is even and 1 where it is odd, so both kinds are painted.
  // Boxes do contain repeated digits, for example 2 at both (0,1) and (1,0), so this is not a
  // valid solution.
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) board.m_grid[x][y] = CBoardCell{(x + y) % 9 + 1, (x + y) % 2 ? 1 : 3, 0, 0};
  // The cursor stands on the middle cell, which holds 9, while the highlighted digit is 5. The
  // cursor cell and the nine cells with a 5, those where x + y is 4 or 13, are therefore different
  // cells.
  board.m_cursor.nX = board.m_cursor.nY = 4;
  board.m_nHighlightDigit = 5;
  for (int printing : {0, 1}) {
    // The flag has to be set before Layout and the painting, so that both work in the same mode
    // within one pass.
    board.m_printContext.bPrintRendering = printing;
    // The printed page is taller than it is wide, while the screen image is square.
    QImage image(600, printing ? 900 : 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The layout must come first: it fills the geometry that the next two checks read for this
    // image size.
    CBoardLayout::Layout(board, image.width(), image.height(), CBoardLayout::kSingleBoard);
    EXPECT_GT(board.m_geometry.nCellSize, 0);
    // A frame as wide as a cell would mean that an extreme line width got through to the geometry.
    EXPECT_LT(board.m_geometry.nFrameWidth, board.m_geometry.nCellSize);
    CHintPainter painter(board);
    QPainter dc(&image);
    painter.PaintBackground(dc, image.rect());
    painter.Paint(dc);
  }
  // The board belongs to the caller, so it is handed back in screen mode.
  board.m_printContext.bPrintRendering = 0;
}

class SettingsExtremes : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts without the file that an earlier one wrote. A file that does not exist is
    // no error for remove, so the first test passes here as well.
    std::filesystem::remove(Settings::FilePath());
    RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  }
};

TEST_F(SettingsExtremes, EveryNumericSettingIsHeldToItsRangeAndPaints) {
  // The store is not emptied between rounds. Every round writes all the listed names again, so no
  // value from the round before is left among them.
  for (DWORD extreme : kExtremes) {
    // The helpers are shared by all rounds, so a failure inside them needs the trace to show which
    // value was stored.
    SCOPED_TRACE(extreme);
    {
      // The inner block ends the batch before the board is constructed, so the batch's destructor
      // has run by the time the settings are read.
      Settings::CBatch batch;
      for (const char* name : kNumericSettings) Settings::SetDword(name, extreme);
      // The string settings get the signed reading of the same 32 bits: 0xFFFFFFFF becomes "-1"
      // and 0x80000000 becomes "-2147483648".
      const std::string text = std::to_string(static_cast<std::int32_t>(extreme));
      std::string attr = text;
      // One copy is there already, so seven more make the eight numbers: for -1 the result is
      // "-1,-1,-1,-1,-1,-1,-1,-1".
      for (int i = 1; i < 8; ++i) attr += "," + text;
      for (const char* name : kAttributeSettings) Settings::SetString(name, attr);
    }
    CBoard board;
    ExpectHeld(board);
    PaintBothWays(board);
  }
}

// Complements the range checks with exact results: too large a number ends at the upper limit of
// its range, and a colour loses its top byte.
TEST_F(SettingsExtremes, ValuesThatOnceOverflowedAreHeld) {
  Settings::SetDword("BoxLineWidth", 2000000000);
  Settings::SetDword("GridLineWidth", 2000000000);
  Settings::SetDword("CellHighLightStyle", 1685015924);
  // Only the fifth number is out of range. The expected string below has 6 in its place and the
  // other seven unchanged, so one bad number must not reset the whole attribute.
  Settings::SetString("PrintHeaderNameAttr", "10,1,0,3,1877627339,1,1,0");
  Settings::SetDword("BoxColour", 0xFF123456u);
  CBoard board;
  EXPECT_EQ(board.m_screen.nBoxLineWidth, 5);
  EXPECT_EQ(board.m_screen.nGridLineWidth, 5);
  EXPECT_EQ(board.m_screen.nCellHighLightStyle, 2);
  EXPECT_EQ(board.m_print.strAttr[kAttrHeaderName], "10,1,0,3,6,1,1,0");
  // 0xFF123456 keeps its low 24 bits. Limiting it to the maximum would have given 0xFFFFFF, a
  // different colour.
  EXPECT_EQ(board.m_screen.crBoxColour, 0x123456u);
  // Values within range come through as they were.
  Settings::SetDword("BoxLineWidth", 0);
  Settings::SetDword("CellHighLightStyle", 1);
  Settings::SetString("PrintHeaderNameAttr", "10,0,255,2,4,2,0,1");
  // A second board is needed because the first one took its values when it was constructed.
  // GridLineWidth is not written again after the oversized value, so this board pairs a box line
  // of 0 with a wider grid line when it is painted.
  CBoard again;
  EXPECT_EQ(again.m_screen.nBoxLineWidth, 0);
  EXPECT_EQ(again.m_screen.nCellHighLightStyle, 1);
  EXPECT_EQ(again.m_print.strAttr[kAttrHeaderName], "10,0,255,2,4,2,0,1");
  PaintBothWays(again);
}

}  // namespace
