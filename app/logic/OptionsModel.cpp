/*
 * Turns the board's stored options into what the options dialog edits and lists, and back. One
 * flag in the print context picks the variant: BindVariant and ResetVariantSettings both ask
 * IsPrintVariant and then work on either the screen or the print settings, while the background,
 * copy and outline functions touch both. Header and footer attributes travel as a comma-separated
 * string that ParseObjectAttributes reads into range and FormatObjectAttributes writes back.
 * BuildOutlineRows feeds labels and values through a small builder whose texts come from LoadText,
 * so its rows are in the language current at the time of the call.
 */
#include "app/logic/OptionsModel.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/Language.h"

namespace options {

namespace {

// These three counts are the lengths of runs of consecutive string ids that NamedValue indexes. A
// count larger than its run would let a stored value load an unrelated text.
constexpr int kFadingCount = 7;
constexpr int kLineWidthCount = 6;
constexpr int kLocationTypeCount = 4;
constexpr unsigned kAssignmentText[] = {str::kRandomLettersAssignmentOnSwitchToWordoku,
                                        str::kRandomWordAssignmentOnSwitchToWordoku,
                                        str::kUserDefinedLettersAssignmentOnSwitchToWordoku};
// The first number of every attribute string. FormatObjectAttributes always writes it, and
// ParseObjectAttributes uses it to recognise a string that was cut short.
constexpr int kAttrLead = 10;

// A value that its table names shows that name; any other stored value shows as its number, so
// the outline never puts an unrelated text beside a damaged setting.
std::string NamedValue(int value, unsigned base, int count) {
  // The names must have consecutive ids in the order of the values. With count 7, value 3 loads
  // base + 3, while 7 and -1 show as "7" and "-1".
  if (value >= 0 && value < count) return LoadText(base + static_cast<unsigned>(value));
  return std::to_string(value);
}

std::string Flag(int value) { return LoadText(value ? str::kYes : str::kNo); }

// Looks the id up in a table, so these three texts need not have consecutive ids. The bound 3 must
// stay equal to the table's length.
std::string Assignment(int value) {
  if (value >= 0 && value < 3) return LoadText(kAssignmentText[value]);
  return std::to_string(value);
}

// Collects the outline rows in call order. Each method looks up the label by string id and turns
// the value into text, and all of them end in Add, so mnemonic markers are removed from labels in
// one place.
class OutlineBuilder {
 public:
  void Heading(unsigned id) {
    const std::string text = LoadText(id);
    Add(text, " ");
    // The underline is a row of its own below the heading. Both rows carry a blank as value
    // because they describe no setting.
    Add(std::string(Utf8Length(text), '='), " ");
  }
  // The qualifier is needed: inside the class the member Flag hides the free function that makes
  // the yes or no text.
  void Flag(unsigned id, int value) { Add(LoadText(id), options::Flag(value)); }
  void Colour(unsigned id, COLORREF value) { Add(LoadText(id), ColourText(value)); }
  void Fading(unsigned id, int value) { Add(LoadText(id), NamedValue(value, str::kNone, kFadingCount)); }
  void Width(unsigned id, int value) { Add(LoadText(id), NamedValue(value, str::kNone_20472, kLineWidthCount)); }
  void Text(unsigned id, const std::string& value) { Add(LoadText(id), value); }
  void Separator() { Add(" ", " "); }
  // Moves the rows out and leaves the builder empty, so it belongs after the last row was added.
  std::vector<OutlineRow> Take() { return std::move(m_rows); }

 private:
  // The heading's rule has one "=" per character the user sees, not per byte.
  static std::size_t Utf8Length(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. "é" is the two bytes C3 A9,
    // of which only C3 counts, giving one "=".
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  }
  void Add(std::string label, std::string value) { m_rows.push_back({AsShownOnControl(label), std::move(value)}); }
  // A row repeats the caption of its page's control, so it reads as the control shows it: the
  // mnemonic marker is gone wherever the language put it, and a doubled "&&" is one "&".
  static std::string AsShownOnControl(const std::string& caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
      // "&Grid" becomes "Grid" and "A && B" becomes "A & B". A single "&" at the very end is
      // dropped too.
      if (caption[i] != '&') {
        shown += caption[i];
      } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
        shown += '&';
        // Steps over the second "&" of the pair, which would otherwise be taken as the start of
        // another marker.
        ++i;
      }
    }
    return shown;
  }
  std::vector<OutlineRow> m_rows;
};

}  // namespace

// The flag lives in the print context and not in the print settings, so resetting the print
// variant does not switch the dialog to the screen variant.
bool IsPrintVariant(const CBoard& board) { return board.m_printContext.bPrintRendering != 0; }

void ResetVariantSettings(CBoard& board) {
  if (IsPrintVariant(board))
    board.m_print = BoardPrintSettings{};
  else
    board.m_screen = BoardScreenSettings{};
  board.m_bAllowBruteForceTech = 1;
  // Must follow the reset, which has just overwritten the background colour. The default colours
  // are fields of the board itself and survive it.
  ApplyDefaultBackgrounds(board);
}

// Handles both variants whichever one is being edited, each by its own flag and its own default
// colour.
void ApplyDefaultBackgrounds(CBoard& board) {
  if (board.m_screen.bUseDefaultBkgColor) board.m_screen.crBackgroundColour = board.m_crDefaultScreenBkg;
  if (board.m_print.bUseDefaultBkgColor) board.m_print.crBackgroundColour = board.m_crDefaultPrintBkg;
}

// Copies field by field because the two structures differ: settings such as the hint line colour,
// the animation and the sound exist only for the screen. A new setting that both variants have
// needs a line here, in both lists of BindVariant and in both outline sections.
void CopyScreenToPrint(CBoard& board) {
  const BoardScreenSettings& s = board.m_screen;
  BoardPrintSettings& p = board.m_print;
  p.bShowGrid = s.bShowGrid;
  p.nBoxLineWidth = s.nBoxLineWidth;
  p.nGridLineWidth = s.nGridLineWidth;
  p.crBoxColour = s.crBoxColour;
  p.crGridColour = s.crGridColour;
  p.crBackgroundColour = s.crBackgroundColour;
  p.bAlternateColour = s.bAlternateColour;
  p.bUseDefaultBkgColor = s.bUseDefaultBkgColor;
  p.crBlockStartColour = s.crBlockStartColour;
  p.crBlockEndColour = s.crBlockEndColour;
  p.nBlockFading = s.nBlockFading;
  p.crAltBlockStartColour = s.crAltBlockStartColour;
  p.crAltBlockEndColour = s.crAltBlockEndColour;
  p.nAltBlockFading = s.nAltBlockFading;
  p.crCluesColour = s.crCluesColour;
  p.crGivensColour = s.crGivensColour;
  p.bShowHelper = s.bShowHelper;
  p.crMarkColour = s.crMarkColour;
  p.crMarkAltColour = s.crMarkAltColour;
  p.crHighLightColour = s.crHighLightColour;
  p.bShowMistakes = s.bShowMistakes;
  p.crMistakesStartColour = s.crMistakesStartColour;
  p.crMistakesEndColour = s.crMistakesEndColour;
  p.nMistakesFading = s.nMistakesFading;
  // Goes together with the copied bUseDefaultBkgColor. Without it, the next
  // ApplyDefaultBackgrounds would replace the copied background with the old print default.
  board.m_crDefaultPrintBkg = board.m_crDefaultScreenBkg;
}

// The pointers lead into the board, so the result must not outlive it, and edits through them
// change the board at once. They stay with the variant that was active at the call. A reset
// assigns in place, so they then show the new values, but defaultBackground is a copy and does not
// follow later changes.
VariantSettings BindVariant(CBoard& board) {
  if (IsPrintVariant(board)) {
    BoardPrintSettings& p = board.m_print;
    // The list is matched to VariantSettings by position alone. Many neighbours have the same
    // pointer type, so two swapped lines would still compile and bind a control to the wrong
    // setting.
    return {&p.bShowGrid,
            &p.nBoxLineWidth,
            &p.nGridLineWidth,
            &p.crBoxColour,
            &p.crGridColour,
            &p.crBackgroundColour,
            &p.bAlternateColour,
            &p.bUseDefaultBkgColor,
            &p.crBlockStartColour,
            &p.crBlockEndColour,
            &p.nBlockFading,
            &p.crAltBlockStartColour,
            &p.crAltBlockEndColour,
            &p.nAltBlockFading,
            &p.crCluesColour,
            &p.crGivensColour,
            &p.bShowHelper,
            &p.crMarkColour,
            &p.crMarkAltColour,
            &p.crHighLightColour,
            &p.bShowMistakes,
            &p.crMistakesStartColour,
            &p.crMistakesEndColour,
            &p.nMistakesFading,
            board.m_crDefaultPrintBkg};
  }
  BoardScreenSettings& s = board.m_screen;
  return {&s.bShowGrid,
          &s.nBoxLineWidth,
          &s.nGridLineWidth,
          &s.crBoxColour,
          &s.crGridColour,
          &s.crBackgroundColour,
          &s.bAlternateColour,
          &s.bUseDefaultBkgColor,
          &s.crBlockStartColour,
          &s.crBlockEndColour,
          &s.nBlockFading,
          &s.crAltBlockStartColour,
          &s.crAltBlockEndColour,
          &s.nAltBlockFading,
          &s.crCluesColour,
          &s.crGivensColour,
          &s.bShowHelper,
          &s.crMarkColour,
          &s.crMarkAltColour,
          &s.crHighLightColour,
          &s.bShowMistakes,
          &s.crMistakesStartColour,
          &s.crMistakesEndColour,
          &s.nMistakesFading,
          board.m_crDefaultScreenBkg};
}

// ---- Header and footer ----

int AttributeIndex(HeaderFooterObject object, bool header) {
  // Both tables follow the order of HeaderFooterObject, whose value is the index.
  static constexpr int kHeader[] = {kAttrHeaderName, kAttrHeaderWordoku,  kAttrHeaderLevel,
                                    kAttrHeaderDate, kAttrHeaderDateTime, kAttrHeaderTime};
  static constexpr int kFooter[] = {kAttrFooterName, kAttrFooterWordoku,  kAttrFooterLevel,
                                    kAttrFooterDate, kAttrFooterDateTime, kAttrFooterTime};
  // An object out of range is held to the nearest end: -1 gives the name, 6 gives the time.
  const int k = std::clamp(static_cast<int>(object), 0, kHeaderFooterObjectCount - 1);
  return header ? kHeader[k] : kFooter[k];
}

namespace {

// Returns how many numbers were read before the first mismatch and leaves the other elements
// untouched. "10,1,x" gives 2, and an empty text gives EOF.
int ScanNumbers(const std::string& text, long long (&values)[8]) {
  return std::sscanf(text.c_str(), "%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld", &values[0], &values[1], &values[2],
                     &values[3], &values[4], &values[5], &values[6], &values[7]);
}

// Limits the value while it is still 64 bits wide, so 5000000000 becomes hi and does not wrap in
// the narrowing to int.
int Clamp(long long value, int lo, int hi) { return static_cast<int>(std::clamp<long long>(value, lo, hi)); }

}  // namespace

// Fills out even when it returns false, so the caller then holds the default values; out must not
// be null. For "10,1,255" with the fallback "10,0,0,2,3,1,0,0", three numbers are read: show is 1
// and colour 255 from the text, font 2, size 3 and align 1 from the fallback, and the result is
// true.
bool ParseObjectAttributes(const std::string& text, const std::string& fallback, ObjectAttributes* out) {
  long long defaults[8] = {kAttrLead, 0, 0, 0, 0, 0, 0, 0};
  // The count is not needed here: numbers that the fallback lacks keep the 10 or the zeros set
  // above.
  ScanNumbers(fallback, defaults);
  long long values[8];
  std::copy(std::begin(defaults), std::end(defaults), std::begin(values));
  const int read = ScanNumbers(text, values);
  // A count of EOF (-1) means nothing was read at all.
  const int count = std::max(read, 0);
  for (int i = count; i < 8; ++i) values[i] = defaults[i];
  out->show = Clamp(values[1], 0, 1);
  out->colour = static_cast<COLORREF>(std::clamp<long long>(values[2], 0, 0xFFFFFF));
  out->font = Clamp(values[3], 0, kFontCount - 1);
  out->size = Clamp(values[4], 0, kSizeCount - 1);
  out->align = Clamp(values[5], 0, kAlignCount - 1);
  out->bold = Clamp(values[6], 0, 1);
  out->italic = Clamp(values[7], 0, 1);
  // The test for count >= 1 matters because with nothing read values[0] comes from the defaults
  // and is normally 10, so an empty text would pass. Eight numbers are accepted whatever the first
  // one is.
  return count == 8 || (count >= 1 && values[0] == kAttrLead);
}

std::string FormatObjectAttributes(const ObjectAttributes& a) {
  // Eight 32-bit numbers of at most 11 characters, seven commas and the terminator come to exactly
  // 96 bytes.
  char buffer[96];
  // Writes the values as they are, without limiting them. Values within range read back unchanged
  // through ParseObjectAttributes.
  std::snprintf(buffer, sizeof buffer, "%d,%d,%d,%d,%d,%d,%d,%d", kAttrLead, a.show, static_cast<int>(a.colour), a.font,
                a.size, a.align, a.bold, a.italic);
  return buffer;
}

// ---- Outline ----

std::string ColourText(COLORREF colour) {
  char buffer[48];
  // Red is the lowest byte and the top byte is ignored: 0x00FF8000 gives "R: 0  G: 128  B: 255".
  std::snprintf(buffer, sizeof buffer, "R: %u  G: %u  B: %u", colour & 0xFFu, (colour >> 8) & 0xFFu,
                (colour >> 16) & 0xFFu);
  return buffer;
}

// Lists both variants whichever one is being edited. The order carries meaning: the gradient label
// occurs three times in each section, and only the colour rows just above tell which gradient it
// is.
std::vector<OutlineRow> BuildOutlineRows(const CBoard& board) {
  OutlineBuilder rows;
  const BoardScreenSettings& s = board.m_screen;
  rows.Heading(str::kScreenDisplayOptions);
  rows.Flag(str::kAlternateColourInBlocks, s.bAlternateColour);
  rows.Colour(str::kBackgroundColour, s.crBackgroundColour);
  rows.Flag(str::kUseDefaultBackgroundColour, s.bUseDefaultBkgColor);
  rows.Colour(str::kBlocksStartingColour, s.crBlockStartColour);
  rows.Colour(str::kBlocksFinalColour, s.crBlockEndColour);
  rows.Fading(str::kColourGradient, s.nBlockFading);
  rows.Colour(str::kAlternateBlocksStartingColour, s.crAltBlockStartColour);
  rows.Colour(str::kAlternateBlocksFinalColour, s.crAltBlockEndColour);
  rows.Fading(str::kColourGradient, s.nAltBlockFading);
  rows.Colour(str::kCluesColour, s.crCluesColour);
  rows.Colour(str::kSolvedCellsColour, s.crGivensColour);
  rows.Colour(str::kPencilMarksColour, s.crMarkColour);
  rows.Colour(str::kPencilsMarksAlternateColour, s.crMarkAltColour);
  rows.Flag(str::kShowPencilMarksWhileSettingUpBoard, s.bShowPencilMarksSetMode);
  rows.Flag(str::kShowPencilMarksWhileSolvingBoard, s.bShowHelper);
  rows.Flag(str::kShowMistakes, s.bShowMistakes);
  rows.Colour(str::kMistakesStartingColour, s.crMistakesStartColour);
  rows.Colour(str::kMistakesFinalColour, s.crMistakesEndColour);
  rows.Fading(str::kColourGradient, s.nMistakesFading);
  rows.Colour(str::kHintLineColour, s.crHintLineColour);
  rows.Colour(str::kCandidateCrossOutColour, s.crCrossOutColour);
  // This row and the Wordoku rows below read the board itself, not the screen settings. They have
  // no print twin and appear only in this section.
  rows.Flag(str::kAllowBruteForceGuessTechnique, board.m_bAllowBruteForceTech);
  rows.Colour(str::kHighlightColour, s.crHighLightColour);
  rows.Text(str::kWordokuSwitchOption, Assignment(board.m_nWordokuAssignmentType));
  rows.Text(str::kWordsList, board.m_strWordokuWordListPath);
  rows.Text(str::kDefaultWordLocationOnBoard,
            NamedValue(board.m_nWordokuLocAssignmentType, str::kRandomLocation, kLocationTypeCount));
  rows.Flag(str::kPlaySudokuAnimation, s.bPlayAnimation);
  rows.Flag(str::kPlaySoundOnCandidateSelection, s.bPlaySoundOnSel);
  rows.Flag(str::kRetrieveOnlyCluesWhenLoadingSudokuBoard, s.bRetrieveOnlyClues);
  rows.Flag(str::kShowBoxGrid, s.bShowGrid);
  rows.Colour(str::kBoxColour, s.crBoxColour);
  rows.Width(str::kBoxLineWidth, s.nBoxLineWidth);
  rows.Colour(str::kGridColour, s.crGridColour);
  rows.Width(str::kGridLineWidth, s.nGridLineWidth);
  rows.Separator();

  // The print section follows the same order but omits the rows for settings that only the screen
  // or the board as a whole has.
  const BoardPrintSettings& p = board.m_print;
  rows.Heading(str::kPrintingOptions);
  rows.Flag(str::kAlternateColourInBlocks, p.bAlternateColour);
  rows.Colour(str::kBackgroundColour, p.crBackgroundColour);
  rows.Flag(str::kUseDefaultBackgroundColour, p.bUseDefaultBkgColor);
  rows.Colour(str::kBlocksStartingColour, p.crBlockStartColour);
  rows.Colour(str::kBlocksFinalColour, p.crBlockEndColour);
  rows.Fading(str::kColourGradient, p.nBlockFading);
  rows.Colour(str::kAlternateBlocksStartingColour, p.crAltBlockStartColour);
  rows.Colour(str::kAlternateBlocksFinalColour, p.crAltBlockEndColour);
  rows.Fading(str::kColourGradient, p.nAltBlockFading);
  rows.Colour(str::kCluesColour, p.crCluesColour);
  rows.Colour(str::kSolvedCellsColour, p.crGivensColour);
  rows.Colour(str::kPencilMarksColour, p.crMarkColour);
  rows.Colour(str::kPencilsMarksAlternateColour, p.crMarkAltColour);
  rows.Flag(str::kShowPencilMarksWhileSolvingBoard, p.bShowHelper);
  rows.Flag(str::kShowMistakes, p.bShowMistakes);
  rows.Colour(str::kMistakesStartingColour, p.crMistakesStartColour);
  rows.Colour(str::kMistakesFinalColour, p.crMistakesEndColour);
  rows.Fading(str::kColourGradient, p.nMistakesFading);
  rows.Colour(str::kHighlightColour, p.crHighLightColour);
  rows.Flag(str::kShowBoxGrid, p.bShowGrid);
  rows.Colour(str::kBoxColour, p.crBoxColour);
  rows.Width(str::kBoxLineWidth, p.nBoxLineWidth);
  rows.Colour(str::kGridColour, p.crGridColour);
  rows.Width(str::kGridLineWidth, p.nGridLineWidth);
  return rows.Take();
}

}  // namespace options
