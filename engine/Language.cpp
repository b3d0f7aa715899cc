/*
 * Turns a text id into a string of the current language. The four tables linked into the program
 * are parsed once, on the first lookup, into a single map, with each language shifted by its own
 * offset. CLanguage holds nothing but the current offset: GetString adds it to the id, fetches the
 * entry through LookUp and decorates it by mode, and the buffer and control variants build on
 * GetString. Deleting the object drops the chosen language but leaves the parsed map.
 */
#include "engine/Language.h"

#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace tavrune_strings {
extern const unsigned char k_en[];
extern const std::size_t k_en_size;
extern const unsigned char k_fr[];
extern const std::size_t k_fr_size;
extern const unsigned char k_es[];
extern const std::size_t k_es_size;
extern const unsigned char k_nl[];
extern const std::size_t k_nl_size;
}  // namespace tavrune_strings

namespace {

std::unique_ptr<CLanguage> g_language;

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    switch (text[++i]) {
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case '\\':
        out += '\\';
        break;
      // An unknown escape keeps both characters, so \q stays \q.
      default:
        out += '\\';
        out += text[i];
    }
  }
  return out;
}

// Parses one table ("id<TAB>text" per line) into the map, at the language's offset.
void ParseTable(const unsigned char* bytes, std::size_t size, unsigned offset,
                std::unordered_map<unsigned, std::string>& table) {
  std::string_view data(reinterpret_cast<const char*>(bytes), size);
  std::size_t start = 0;
  while (start < data.size()) {
    std::size_t end = data.find('\n', start);
    if (end == std::string_view::npos) end = data.size();
    std::string_view line = data.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t tab = line.find('\t');
    // A line without a tab, or with nothing in front of it, is skipped and the rest of the table
    // still loads.
    if (tab == std::string_view::npos || tab == 0) continue;
    unsigned id = 0;
    bool numeric = true;
    for (char c : line.substr(0, tab)) {
      if (c < '0' || c > '9')
        numeric = false;
      else
        id = id * 10 + static_cast<unsigned>(c - '0');
    }
    if (!numeric) continue;
    // A French line with id 20005 is stored under 21005; a repeated id takes the later text.
    table[id + offset] = Unescape(line.substr(tab + 1));
  }
}

const std::unordered_map<unsigned, std::string>& Table() {
  // The local static is built on first use, so a lookup made while other globals are still being
  // initialized finds a full map.
  static const std::unordered_map<unsigned, std::string> table = [] {
    std::unordered_map<unsigned, std::string> t;
    using namespace tavrune_strings;
    ParseTable(k_en, k_en_size, 0, t);
    ParseTable(k_fr, k_fr_size, 1000, t);
    ParseTable(k_es, k_es_size, 2000, t);
    ParseTable(k_nl, k_nl_size, 3000, t);
    return t;
  }();
  return table;
}

}  // namespace

CLanguage* CLanguage::GetLanguage() {
  if (!g_language) g_language.reset(new CLanguage());
  return g_language.get();
}

void CLanguage::DeleteLanguage() { g_language.reset(); }

bool CLanguage::SetLanguage(const std::string& name) {
  if (name == "English")
    m_nOffset = 0;
  else if (name == "French")
    m_nOffset = 1000;
  else if (name == "Spanish")
    m_nOffset = 2000;
  else if (name == "Dutch")
    m_nOffset = 3000;
  return true;
}

const std::string& CLanguage::LookUp(unsigned absoluteId) {
  // LookUp returns a reference, so a miss needs a string that outlives the call.
  static const std::string empty;
  const auto& table = Table();
  const auto it = table.find(absoluteId);
  return it == table.end() ? empty : it->second;
}

void CLanguage::GetString(std::string& out, unsigned id, int mode) const {
  out = LookUp(id + static_cast<unsigned>(m_nOffset));
  if (mode == kModeColon)
    out += ": ";
  else if (mode == 4 || mode == 5)
    out = " " + out + " ";
}

std::string CLanguage::GetString(unsigned id, int mode) const {
  std::string out;
  GetString(out, id, mode);
  return out;
}

char* CLanguage::GetStringBuf(unsigned id, char* buffer, std::size_t size, int mode) const {
  if (!buffer || size == 0) return buffer;
  const std::string text = GetString(id, mode);
  // One byte is reserved for the terminating zero: a buffer of 8 takes at most 7 bytes of text.
  const std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return buffer;
}

std::string CLanguage::BuildWndText(unsigned id, int mode, const std::string& extra1, const std::string& extra2) const {
  // Outside modes 0 to 4 only the extras remain: mode -1 with "A" and "B" gives "A B".
  std::string text = (mode >= 0 && mode <= 4) ? GetString(id, mode) : std::string();
  if (!extra1.empty()) text += extra1;
  if (!extra2.empty()) text += " " + extra2;
  return text;
}
