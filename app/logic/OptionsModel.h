#pragma once
// What the options dialog and its pages decide without a window: which setting a page edits in
// the screen or the print variant, the variant's reset, the copy of the screen look into the print
// look, the header and footer attribute strings, and the rows of the options outline.

#include <string>
#include <vector>

#include "engine/Board.h"

namespace options {

// The dialog is in the print variant while the working board is laid out with its print settings.
bool IsPrintVariant(const CBoard& board);

// Resets the variant's own settings (screen or print) to their defaults, and the one general
// setting that a page of the dialog edits ("AllowBruteForceTech"). The view mode, zoom, entry
// mode, board size and the other general fields stay as they are: the main board keeps showing
// what it showed.
void ResetVariantSettings(CBoard& board);

// A variant that uses the default background takes the board's default colour of that variant
// (the window's colour on screen, white on paper) as its background colour, so the board shows
// what "Use Default Background Colour" says; a chosen colour is left alone.
void ApplyDefaultBackgrounds(CBoard& board);

// Gives every screen setting that has a print twin to that twin, and the screen's default
// background to the printer's.
void CopyScreenToPrint(CBoard& board);

// The settings that exist once per variant, as the pages bind them: the screen value or its print
// twin, by the working board's variant.
struct VariantSettings {
  int* showGrid;
  int* boxLineWidth;
  int* gridLineWidth;
  COLORREF* boxColour;
  COLORREF* gridColour;
  COLORREF* backgroundColour;
  int* alternateColour;
  int* useDefaultBkgColor;
  COLORREF* blockStart;
  COLORREF* blockEnd;
  int* blockFading;
  COLORREF* altBlockStart;
  COLORREF* altBlockEnd;
  int* altBlockFading;
  COLORREF* cluesColour;
  COLORREF* givensColour;
  int* showHelper;
  COLORREF* markColour;
  COLORREF* markAltColour;
  COLORREF* highLightColour;
  int* showMistakes;
  COLORREF* mistakesStart;
  COLORREF* mistakesEnd;
  int* mistakesFading;
  COLORREF defaultBackground;  // the variant's default background colour
};
VariantSettings BindVariant(CBoard& board);

// ---- Print header and footer objects ----

// The six objects of a header or footer page, in the order of the page's buttons.
enum HeaderFooterObject : int {
  kObjectName,
  kObjectWordoku,
  kObjectLevel,
  kObjectDate,
  kObjectDateTime,
  kObjectTime,
  kHeaderFooterObjectCount
};

// The index into the board's twelve attribute strings of an object of the header or footer.
int AttributeIndex(HeaderFooterObject object, bool header);

// The seven values that a header or footer page edits for one object.
struct ObjectAttributes {
  int show = 0;
  COLORREF colour = 0;
  int font = 0;   // 0 to 3
  int size = 0;   // 0 to 6
  int align = 0;  // 0 to 2
  int bold = 0;
  int italic = 0;
};
inline constexpr int kFontCount = 4;
inline constexpr int kSizeCount = 7;
inline constexpr int kAlignCount = 3;

// Reads "10,show,colour,font,size,align,bold,italic". Numbers that are missing take the values of
// the object's default string; every value is held to its range (font 0 to 3, size 0 to 6,
// alignment 0 to 2, flags 0 or 1, colour 24 bits). Returns false when fewer than eight numbers
// were read and the first is not 10: the text was not an attribute string at all.
bool ParseObjectAttributes(const std::string& text, const std::string& fallback, ObjectAttributes* out);
std::string FormatObjectAttributes(const ObjectAttributes& attr);

// ---- Options outline ----

struct OutlineRow {
  std::string label;
  std::string value;
};
// "R: %d  G: %d  B: %d" of a 0x00BBGGRR colour.
std::string ColourText(COLORREF colour);
// Every listed setting of the board with its value as text, screen section first, in the
// current language.
std::vector<OutlineRow> BuildOutlineRows(const CBoard& board);

}  // namespace options
