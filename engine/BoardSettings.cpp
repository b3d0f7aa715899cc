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

bool IsBoardSize(int n) { return n == 9 || n == 16; }
// The zoom commands offer 50 to 400 percent; anything else is not a value this program wrote.
bool IsZoom(int n) { return n >= 50 && n <= 400; }

// Eight integers joined by commas, as the print header and footer read them.
bool IsAttributeText(const std::string& text) {
  int values[8];
  int used = 0;
  if (std::sscanf(text.c_str(), "%d,%d,%d,%d,%d,%d,%d,%d%n", &values[0], &values[1], &values[2], &values[3], &values[4],
                  &values[5], &values[6], &values[7], &used) != 8)
    return false;
  return static_cast<std::size_t>(used) == text.size();
}

// Every stored setting in the order of the settings tables, handed to a reader or a writer.
template <class Visitor>
void VisitSettings(CBoard& b, Visitor& v) {
  v.Value("ViewMode", b.m_nViewMode);
  v.Checked("ZoomRatio", b.m_nZoomRatio, IsZoom);
  v.Checked("DefaultBoardSize", b.m_nDefaultBoardSize, IsBoardSize);
  v.Value("AllowBruteForceTech", b.m_bAllowBruteForceTech);

  BoardScreenSettings& s = b.m_screen;
  v.Value("ShowGrid", s.bShowGrid);
  v.Value("BoxLineWidth", s.nBoxLineWidth);
  v.Value("GridLineWidth", s.nGridLineWidth);
  v.Value("BoxColour", s.crBoxColour);
  v.Value("GridColour", s.crGridColour);
  v.Value("CellHighLightStyle", s.nCellHighLightStyle);
  v.Value("BackgroundColour", s.crBackgroundColour);
  v.Value("AlternateColour", s.bAlternateColour);
  v.Value("UseDefaultBkgColor", s.bUseDefaultBkgColor);
  v.Fade(Gradient{"BlockColour", nullptr, 0xB4D2FF, "BlockStartColour", "BlockEndColour", "BlockFading",
                  s.crBlockStartColour, s.crBlockEndColour, s.nBlockFading});
  v.Fade(Gradient{"AltBlockColour", nullptr, 0xFFB4B4, "AltBlockStartColour", "AltBlockEndColour", "AltBlockFading",
                  s.crAltBlockStartColour, s.crAltBlockEndColour, s.nAltBlockFading});
  v.Value("CluesColour", s.crCluesColour);
  v.Value("GivensColour", s.crGivensColour);
  v.Value("MarkColour", s.crMarkColour);
  v.Value("MarkAltColour", s.crMarkAltColour);
  v.Value("ShowHelper", s.bShowHelper);
  v.Value("ShowPencilMarksSetMode", s.bShowPencilMarksSetMode);
  v.Value("SmartPencilsDisplay", s.bSmartPencilsDisplay);
  v.Value("ShowMistakes", s.bShowMistakes);
  v.Fade(Gradient{"MistakesColour", nullptr, 0x0000FF, "MistakesStartColour", "MistakesEndColour", "MistakesFading",
                  s.crMistakesStartColour, s.crMistakesEndColour, s.nMistakesFading});
  v.Value("HintCellColour", s.crHintCellColour);
  v.Value("HintLineColour", s.crHintLineColour);
  v.Value("CrossOutColour", s.crCrossOutColour);
  v.Value("HighLightColour", s.crHighLightColour);
  v.Ranged("WordokuAssignmentType", b.m_nWordokuAssignmentType, 0, 2);
  v.Text("WordokuWordListPath", b.m_strWordokuWordListPath);
  v.Ranged("WordokuLocAssignmentType", b.m_nWordokuLocAssignmentType, 0, 3);
  // Read before the board's size is known: any row, column or block number of a 16x16 board.
  v.Ranged("WordokuLocationNbr", b.m_nWordokuLocationNbr, 0, kMaxGrid);
  v.Value("RetrieveOnlyClues", s.bRetrieveOnlyClues);
  v.Value("PlayAnimation", s.bPlayAnimation);
  v.Value("PlaySoundOnSel", s.bPlaySoundOnSel);

  BoardPrintSettings& p = b.m_print;
  v.Value("PrintShowGrid", p.bShowGrid);
  v.Value("PrintBoxLineWidth", p.nBoxLineWidth);
  v.Value("PrintGridLineWidth", p.nGridLineWidth);
  v.Value("PrintBoxColour", p.crBoxColour);
  v.Value("PrintGridColour", p.crGridColour);
  v.Value("PrintBackgroundColour", p.crBackgroundColour);
  v.Value("PrintAlternateColour", p.bAlternateColour);
  v.Value("PrintUseDefaultBkgColor", p.bUseDefaultBkgColor);
  v.Fade(Gradient{"PrintBlockColour", "BlockColour", 0, "PrintBlockStartColour", "PrintBlockEndColour",
                  "PrintBlockFading", p.crBlockStartColour, p.crBlockEndColour, p.nBlockFading});
  v.Fade(Gradient{"PrintBlockAltColour", "AltBlockColour", 0, "PrintAltBlockStartColour", "PrintAltBlockEndColour",
                  "PrintAltBlockFading", p.crAltBlockStartColour, p.crAltBlockEndColour, p.nAltBlockFading});
  v.Value("PrintCluesColour", p.crCluesColour);
  v.Value("PrintGivensColour", p.crGivensColour);
  v.Value("PrintMarkColour", p.crMarkColour);
  v.Value("PrintMarkAltColour", p.crMarkAltColour);
  v.Value("PrintShowHelper", p.bShowHelper);
  v.Value("PrintShowMistakes", p.bShowMistakes);
  v.Value("PrintMistakesStartColour", p.crMistakesStartColour);
  v.Value("PrintMistakesEndColour", p.crMistakesEndColour);
  v.Value("PrintMistakesFading", p.nMistakesFading);
  v.Value("PrintHighLightColour", p.crHighLightColour);
  for (int i = 0; i < kPrintAttributeCount; ++i) v.Checked(kAttributeNames[i], p.strAttr[i], IsAttributeText);
}

bool ReadDword(const char* name, DWORD& out) {
  return RegGetDword(HKEY_CURRENT_USER, kSettingsKey, name, &out) == kRegOk;
}

// Takes each stored value into its field; a missing value leaves the field's default, and a value
// that fails its check counts as missing.
class CSettingsReader {
 public:
  void Value(const char* name, int& field) {
    Checked(name, field, [](int) { return true; });
  }
  void Value(const char* name, COLORREF& field) {
    DWORD value = 0;
    if (ReadDword(name, value)) field = value;
  }
  template <class Valid>
  void Checked(const char* name, int& field, Valid valid) {
    DWORD value = 0;
    if (ReadDword(name, value) && valid(static_cast<int>(value))) field = static_cast<int>(value);
  }
  template <class Valid>
  void Checked(const char* name, std::string& field, Valid valid) {
    std::string value;
    if (RegGetString(HKEY_CURRENT_USER, kSettingsKey, name, &value) == kRegOk && valid(value)) field = value;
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
    m_legacy[g.legacy] = flat;
    g.crStart = flat;
    g.crEnd = flat;
    g.nFading = 0;
    Value(g.start, g.crStart);
    Value(g.end, g.crEnd);
    Value(g.fading, g.nFading);
  }

 private:
  std::map<std::string, DWORD> m_legacy;
};

class CSettingsWriter {
 public:
  void Value(const char* name, int field) { Dword(name, static_cast<DWORD>(field)); }
  void Value(const char* name, COLORREF field) { Dword(name, field); }
  template <class T, class Valid>
  void Checked(const char* name, const T& field, Valid) {
    Value(name, field);
  }
  void Value(const char* name, const std::string& field) { Text(name, field); }
  void Text(const char* name, const std::string& field) {
    Note(RegSetString(HKEY_CURRENT_USER, kSettingsKey, name, REG_EXPAND_SZ, field));
  }
  void Ranged(const char* name, int field, int, int) { Value(name, field); }
  void Fade(const Gradient& g) {
    Value(g.start, g.crStart);
    Value(g.end, g.crEnd);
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
  s_wordokuDefaults.nAssignmentType = m_nWordokuAssignmentType;
  s_wordokuDefaults.strWordListPath = m_strWordokuWordListPath;
  s_wordokuDefaults.nLocAssignmentType = m_nWordokuLocAssignmentType;
  s_wordokuDefaults.nLocationNbr = m_nWordokuLocationNbr;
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
