#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <string>

#include "engine/Board.h"
#include "engine/Registry.h"

namespace {

constexpr const char* kAttributeNames[kPrintAttributeCount] = {
    "PrintHeaderDateAttr",     "PrintHeaderTimeAttr",  "PrintHeaderDateTimeAttr", "PrintHeaderNameAttr",
    "PrintHeaderWordokuAttr",  "PrintHeaderLevelAttr", "PrintFooterDateAttr",     "PrintFooterTimeAttr",
    "PrintFooterDateTimeAttr", "PrintFooterNameAttr",  "PrintFooterWordokuAttr",  "PrintFooterLevelAttr"};

// A gradient that versions before the gradients stored as one flat colour under `legacy`. The
// legacy colour starts from `preset`, or from what the legacy value `presetFrom` gave.
struct Gradient {
  const char* legacy;
  const char* presetFrom;
  COLORREF preset;
  const char* start;
  const char* end;
  const char* fading;
  COLORREF& crStart;
  COLORREF& crEnd;
  int& nFading;
};

// The range that each numeric setting is held to when it is read: what its option page offers, so
// that no stored value reaches the layout or the painting out of range (the defaults are those of
// BoardScreenSettings and BoardPrintSettings).
struct Range {
  int low;
  int high;
};
constexpr Range kFlag{0, 1};
constexpr Range kLineWidth{0, 5};
constexpr Range kHighlightStyle{0, 2};
constexpr Range kFading{0, 6};
constexpr COLORREF kColourBits = 0xFFFFFF;

// The eight integers of a print attribute string, in their order: marker, show, colour, font, size,
// alignment, bold, italic. The marker is kept as written; the colour is held to 24 bits.
constexpr Range kAttributeRanges[8] = {{INT_MIN, INT_MAX}, kFlag, {0, 0}, {0, 3}, {0, 6}, {0, 2}, kFlag, kFlag};
constexpr int kAttributeColour = 2;

bool IsBoardSize(int n) { return n == 9 || n == 16; }
// The zoom commands offer 50 to 400 percent; anything else is not a value this program wrote.
bool IsZoom(int n) { return n >= 50 && n <= 400; }

// Eight integers joined by commas, as the print header and footer read them, each held to its
// range; false (and text untouched) when the text is not such a string.
bool HoldAttributeText(std::string& text) {
  long long values[8];
  int used = 0;
  if (std::sscanf(text.c_str(), "%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld%n", &values[0], &values[1], &values[2],
                  &values[3], &values[4], &values[5], &values[6], &values[7], &used) != 8)
    return false;
  if (static_cast<std::size_t>(used) != text.size()) return false;
  int held[8];
  for (int i = 0; i < 8; ++i) {
    held[i] =
        i == kAttributeColour
            ? static_cast<int>(static_cast<unsigned long long>(values[i]) & kColourBits)
            : static_cast<int>(std::clamp<long long>(values[i], kAttributeRanges[i].low, kAttributeRanges[i].high));
  }
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%d,%d,%d,%d,%d,%d,%d,%d", held[0], held[1], held[2], held[3], held[4], held[5],
                held[6], held[7]);
  text = buffer;
  return true;
}

// Every stored setting in the order of the settings tables, handed to a reader or a writer.
template <class Visitor>
void VisitSettings(CBoard& b, Visitor& v) {
  v.Value("ViewMode", b.m_nViewMode, kFlag);
  v.Checked("ZoomRatio", b.m_nZoomRatio, IsZoom);
  v.Checked("DefaultBoardSize", b.m_nDefaultBoardSize, IsBoardSize);
  v.Value("AllowBruteForceTech", b.m_bAllowBruteForceTech, kFlag);

  BoardScreenSettings& s = b.m_screen;
  v.Value("ShowGrid", s.bShowGrid, kFlag);
  v.Value("BoxLineWidth", s.nBoxLineWidth, kLineWidth);
  v.Value("GridLineWidth", s.nGridLineWidth, kLineWidth);
  v.Colour("BoxColour", s.crBoxColour);
  v.Colour("GridColour", s.crGridColour);
  v.Value("CellHighLightStyle", s.nCellHighLightStyle, kHighlightStyle);
  v.Colour("BackgroundColour", s.crBackgroundColour);
  v.Value("AlternateColour", s.bAlternateColour, kFlag);
  v.Value("UseDefaultBkgColor", s.bUseDefaultBkgColor, kFlag);
  v.Fade(Gradient{"BlockColour", nullptr, 0xB4D2FF, "BlockStartColour", "BlockEndColour", "BlockFading",
                  s.crBlockStartColour, s.crBlockEndColour, s.nBlockFading});
  v.Fade(Gradient{"AltBlockColour", nullptr, 0xFFB4B4, "AltBlockStartColour", "AltBlockEndColour", "AltBlockFading",
                  s.crAltBlockStartColour, s.crAltBlockEndColour, s.nAltBlockFading});
  v.Colour("CluesColour", s.crCluesColour);
  v.Colour("GivensColour", s.crGivensColour);
  v.Colour("MarkColour", s.crMarkColour);
  v.Colour("MarkAltColour", s.crMarkAltColour);
  v.Value("ShowHelper", s.bShowHelper, kFlag);
  v.Value("ShowPencilMarksSetMode", s.bShowPencilMarksSetMode, kFlag);
  v.Value("SmartPencilsDisplay", s.bSmartPencilsDisplay, kFlag);
  v.Value("ShowMistakes", s.bShowMistakes, kFlag);
  v.Fade(Gradient{"MistakesColour", nullptr, 0x0000FF, "MistakesStartColour", "MistakesEndColour", "MistakesFading",
                  s.crMistakesStartColour, s.crMistakesEndColour, s.nMistakesFading});
  v.Colour("HintCellColour", s.crHintCellColour);
  v.Colour("HintLineColour", s.crHintLineColour);
  v.Colour("CrossOutColour", s.crCrossOutColour);
  v.Colour("HighLightColour", s.crHighLightColour);
  v.Ranged("WordokuAssignmentType", b.m_nWordokuAssignmentType, 0, 2);
  v.Text("WordokuWordListPath", b.m_strWordokuWordListPath);
  v.Ranged("WordokuLocAssignmentType", b.m_nWordokuLocAssignmentType, 0, 3);
  // Read before the board's size is known: any row, column or block number of a 16x16 board.
  v.Ranged("WordokuLocationNbr", b.m_nWordokuLocationNbr, 0, kMaxGrid);
  v.Value("RetrieveOnlyClues", s.bRetrieveOnlyClues, kFlag);
  v.Value("PlayAnimation", s.bPlayAnimation, kFlag);
  v.Value("PlaySoundOnSel", s.bPlaySoundOnSel, kFlag);

  BoardPrintSettings& p = b.m_print;
  v.Value("PrintShowGrid", p.bShowGrid, kFlag);
  v.Value("PrintBoxLineWidth", p.nBoxLineWidth, kLineWidth);
  v.Value("PrintGridLineWidth", p.nGridLineWidth, kLineWidth);
  v.Colour("PrintBoxColour", p.crBoxColour);
  v.Colour("PrintGridColour", p.crGridColour);
  v.Colour("PrintBackgroundColour", p.crBackgroundColour);
  v.Value("PrintAlternateColour", p.bAlternateColour, kFlag);
  v.Value("PrintUseDefaultBkgColor", p.bUseDefaultBkgColor, kFlag);
  v.Fade(Gradient{"PrintBlockColour", "BlockColour", 0, "PrintBlockStartColour", "PrintBlockEndColour",
                  "PrintBlockFading", p.crBlockStartColour, p.crBlockEndColour, p.nBlockFading});
  v.Fade(Gradient{"PrintBlockAltColour", "AltBlockColour", 0, "PrintAltBlockStartColour", "PrintAltBlockEndColour",
                  "PrintAltBlockFading", p.crAltBlockStartColour, p.crAltBlockEndColour, p.nAltBlockFading});
  v.Colour("PrintCluesColour", p.crCluesColour);
  v.Colour("PrintGivensColour", p.crGivensColour);
  v.Colour("PrintMarkColour", p.crMarkColour);
  v.Colour("PrintMarkAltColour", p.crMarkAltColour);
  v.Value("PrintShowHelper", p.bShowHelper, kFlag);
  v.Value("PrintShowMistakes", p.bShowMistakes, kFlag);
  v.Colour("PrintMistakesStartColour", p.crMistakesStartColour);
  v.Colour("PrintMistakesEndColour", p.crMistakesEndColour);
  v.Value("PrintMistakesFading", p.nMistakesFading, kFading);
  v.Colour("PrintHighLightColour", p.crHighLightColour);
  for (int i = 0; i < kPrintAttributeCount; ++i) v.Attribute(kAttributeNames[i], p.strAttr[i]);
}

bool ReadDword(const char* name, DWORD& out) {
  return RegGetDword(HKEY_CURRENT_USER, kSettingsKey, name, &out) == kRegOk;
}

// Takes each stored value into its field; a missing value leaves the field's default, a value that
// fails its check counts as missing, and a number outside its range is held to it.
class CSettingsReader {
 public:
  void Value(const char* name, int& field, Range range) {
    DWORD value = 0;
    if (ReadDword(name, value)) field = std::clamp(static_cast<int>(value), range.low, range.high);
  }
  void Colour(const char* name, COLORREF& field) {
    DWORD value = 0;
    if (ReadDword(name, value)) field = value & kColourBits;
  }
  template <class Valid>
  void Checked(const char* name, int& field, Valid valid) {
    DWORD value = 0;
    if (ReadDword(name, value) && valid(static_cast<int>(value))) field = static_cast<int>(value);
  }
  void Attribute(const char* name, std::string& field) {
    std::string value;
    if (RegGetString(HKEY_CURRENT_USER, kSettingsKey, name, &value) == kRegOk && HoldAttributeText(value))
      field = value;
  }
  void Text(const char* name, std::string& field) { RegGetString(HKEY_CURRENT_USER, kSettingsKey, name, &field); }
  // A stored value outside [low, high] becomes 0, a missing one keeps the field.
  void Ranged(const char* name, int& field, int low, int high) {
    DWORD value = 0;
    if (!ReadDword(name, value)) return;
    const int n = static_cast<int>(value);
    field = (n >= low && n <= high) ? n : 0;
  }
  // Without the gradient values the flat colour of the legacy value shows, without fading.
  void Fade(const Gradient& g) {
    DWORD flat = g.presetFrom ? m_legacy[g.presetFrom] : g.preset;
    ReadDword(g.legacy, flat);
    flat &= kColourBits;
    m_legacy[g.legacy] = flat;
    g.crStart = flat;
    g.crEnd = flat;
    g.nFading = 0;
    Colour(g.start, g.crStart);
    Colour(g.end, g.crEnd);
    Value(g.fading, g.nFading, kFading);
  }

 private:
  std::map<std::string, DWORD> m_legacy;
};

class CSettingsWriter {
 public:
  void Value(const char* name, int field, Range = {}) { Dword(name, static_cast<DWORD>(field)); }
  void Colour(const char* name, COLORREF field) { Dword(name, field); }
  template <class Valid>
  void Checked(const char* name, int field, Valid) {
    Value(name, field);
  }
  void Attribute(const char* name, const std::string& field) { Text(name, field); }
  void Text(const char* name, const std::string& field) {
    Note(RegSetString(HKEY_CURRENT_USER, kSettingsKey, name, REG_EXPAND_SZ, field));
  }
  void Ranged(const char* name, int field, int, int) { Value(name, field); }
  void Fade(const Gradient& g) {
    Colour(g.start, g.crStart);
    Colour(g.end, g.crEnd);
    Value(g.fading, g.nFading);
  }
  bool AllWritten() const { return m_bAllWritten; }

 private:
  void Dword(const char* name, DWORD value) {
    Note(RegSetDword(HKEY_CURRENT_USER, kSettingsKey, name, REG_DWORD, value));
  }
  void Note(LONG error) {
    if (error != kRegOk) m_bAllWritten = false;
  }
  bool m_bAllWritten = true;
};

}  // namespace

int CBoard::LoadSettings() {
  Settings::CBatch batch;
  CSettingsReader reader;
  VisitSettings(*this, reader);
  // Written only when they change: a board made during a long run must not write what the run's
  // workers read as they set their boards up.
  const auto update = [](auto& shared, const auto& value) {
    if (shared != value) shared = value;
  };
  update(s_wordokuDefaults.nAssignmentType, m_nWordokuAssignmentType);
  update(s_wordokuDefaults.strWordListPath, m_strWordokuWordListPath);
  update(s_wordokuDefaults.nLocAssignmentType, m_nWordokuLocAssignmentType);
  update(s_wordokuDefaults.nLocationNbr, m_nWordokuLocationNbr);
  return 1;
}

// Returns 0 when a value could not be stored, so that the caller can tell the user.
int CBoard::SaveSettings() {
  // The key normally exists from the start-up; making sure of it here keeps a save from failing
  // silently when it does not.
  Settings::CBatch batch;
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  CSettingsWriter writer;
  VisitSettings(*this, writer);
  const bool stored = batch.Commit();
  s_wordokuDefaults.nAssignmentType = m_nWordokuAssignmentType;
  s_wordokuDefaults.nLocAssignmentType = m_nWordokuLocAssignmentType;
  s_wordokuDefaults.nLocationNbr = m_nWordokuLocationNbr;
  return writer.AllWritten() && stored ? 1 : 0;
}
