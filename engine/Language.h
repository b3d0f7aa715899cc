#pragma once
// The string service: a text is named by its English id (20000 and up); the French, Spanish and
// Dutch texts sit 1000, 2000 and 3000 further. Switching the language changes only the offset.

#include <cstddef>
#include <initializer_list>
#include <string>

// str::k... names every text id; generated from the English table at build time.
#include "generated/StringIds.h"

// The first of the texts that are read by base + index.
enum StringId : unsigned {
  kStrTechniqueNameBase = str::kUnknown,    // + technique id
  kStrLevelNameBase = str::kUnspecified,    // + level
  kStrStyleNameBase = str::kNonSymetrical,  // + style
};

enum StringMode : int {
  kModePlain = 0,
  kModeColon = 3,   // the text followed by ": "
  kModePadded = 4,  // one blank before and one after
};

class CLanguage {
 public:
  // The one object of the process; the first call creates it, in English.
  static CLanguage* GetLanguage();
  // Deletes the one object (the next GetLanguage makes a new one, in English).
  static void DeleteLanguage();

  // "English", "French", "Spanish" or "Dutch", exactly; any other name changes nothing.
  bool SetLanguage(const std::string& name);
  int GetOffset() const { return m_nOffset; }

  // The text of id in the current language, decorated by mode; empty when the table lacks it.
  void GetString(std::string& out, unsigned id, int mode) const;
  std::string GetString(unsigned id, int mode = kModePlain) const;
  // The same text copied into buffer, cut to fit size bytes with its terminating zero.
  char* GetStringBuf(unsigned id, char* buffer, std::size_t size, int mode) const;
  // The text of a control: the text in mode 0 to 4 (else empty), then extra1, then a blank and
  // extra2 when they are not empty.
  std::string BuildWndText(unsigned id, int mode, const std::string& extra1, const std::string& extra2) const;

  // The raw table entry of an absolute id (English block + offset); empty when missing.
  static const std::string& LookUp(unsigned absoluteId);

 private:
  CLanguage() = default;
  int m_nOffset = 0;
};

// Shorthand for the many callers that fetch a text of the current language.
inline std::string LoadText(unsigned id, int mode = kModePlain) {
  return CLanguage::GetLanguage()->GetString(id, mode);
}

// The text of id with each "%s" replaced by the next argument in turn, so that a translation can
// put the file name and the reason wherever its sentence needs them.
inline std::string FormatText(unsigned id, std::initializer_list<std::string> args) {
  std::string text = LoadText(id);
  std::size_t at = 0;
  for (const std::string& arg : args) {
    at = text.find("%s", at);
    if (at == std::string::npos) break;
    text.replace(at, 2, arg);
    at += arg.size();
  }
  return text;
}
