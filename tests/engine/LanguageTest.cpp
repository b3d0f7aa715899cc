/*
 * Checks the localised texts from two sides. The first test reads the string table files directly
 * and compares each translation with English, without going through CLanguage. The others query
 * the CLanguage object and LoadText, expecting English at offset 0 until SetLanguage accepts
 * another name, so the language selected beforehand decides what they read.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "engine/Language.h"

namespace {

// A file that cannot be opened yields an empty map, not an error. Lines without a tab are skipped,
// a repeated id keeps its last text, and a non-numeric id makes std::stoi throw.
std::map<int, std::string> ReadTable(const std::string& lang) {
  std::ifstream in(std::string(TAVRUNE_SOURCE_DIR) + "/resources/strings/" + lang + ".tsv");
  std::map<int, std::string> table;
  std::string line;
  while (std::getline(in, line)) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    table[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
  }
  return table;
}

// The sequence of placeholders and escaped line breaks of a text, which every translation keeps.
std::vector<std::string> Placeholders(const std::string& text) {
  // In this raw string \\n matches a backslash followed by the letter n, not a real line break.
  // "%s: %ld\n" in a table thus gives %s, %ld, \n in that order.
  static const std::regex pattern(R"(%l?[sdc]|\\n|\\r)");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    found.push_back(it->str());
  return found;
}

int LeadingBlanks(const std::string& s) {
  return static_cast<int>(s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
}
// A text of blanks only counts its whole length, as in LeadingBlanks. For " ab  " the size is 5
// and last is 2, giving 5 - 1 - 2 = 2.
int TrailingBlanks(const std::string& s) {
  const auto last = s.find_last_not_of(' ');
  return static_cast<int>(last == std::string::npos ? s.size() : s.size() - 1 - last);
}

}  // namespace

TEST(StringTables, EveryLanguageHasTheSameIdsAndPlaceholders) {
  const auto en = ReadTable("en");
  // Without this, four unreadable files would compare as equally empty and pass.
  ASSERT_FALSE(en.empty());
  for (const char* lang : {"fr", "es", "nl"}) {
    const auto other = ReadTable(lang);
    // Equal sizes plus finding every English id below prove that neither table has an extra id.
    ASSERT_EQ(other.size(), en.size()) << lang;
    for (const auto& [id, text] : en) {
      const auto it = other.find(id);
      ASSERT_NE(it, other.end()) << lang << " lacks " << id;
      EXPECT_EQ(Placeholders(it->second), Placeholders(text)) << lang << " " << id;
      EXPECT_EQ(LeadingBlanks(it->second), LeadingBlanks(text)) << lang << " " << id;
      EXPECT_EQ(TrailingBlanks(it->second), TrailingBlanks(text)) << lang << " " << id;
    }
  }
}

TEST(Language, OffsetsFollowTheExactLanguageName) {
  CLanguage* lang = CLanguage::GetLanguage();
  EXPECT_EQ(lang->GetString(str::kUnspecified), "Unspecified");
  lang->SetLanguage("french");
  EXPECT_EQ(lang->GetOffset(), 0);
  lang->SetLanguage("French");
  EXPECT_EQ(lang->GetOffset(), 1000);
  EXPECT_EQ(lang->GetString(str::kUnspecified), CLanguage::LookUp(str::kUnspecified + 1000));
  EXPECT_NE(lang->GetString(str::kUnspecified), "Unspecified");
  // An unknown name keeps the previous offset, here that of French, instead of falling back to 0.
  lang->SetLanguage("Klingon");
  EXPECT_EQ(lang->GetOffset(), 1000);
  lang->SetLanguage("Dutch");
  EXPECT_EQ(lang->GetOffset(), 3000);
  lang->SetLanguage("Spanish");
  EXPECT_EQ(lang->GetOffset(), 2000);
}

TEST(Language, ModesDecorateTheText) {
  CLanguage* lang = CLanguage::GetLanguage();
  const std::string plain = lang->GetString(str::kUnspecified, 0);
  EXPECT_EQ(lang->GetString(str::kUnspecified, 1), plain);
  EXPECT_EQ(lang->GetString(str::kUnspecified, 2), plain);
  EXPECT_EQ(lang->GetString(str::kUnspecified, 3), plain + ": ");
  EXPECT_EQ(lang->GetString(str::kUnspecified, 4), " " + plain + " ");
  EXPECT_EQ(lang->GetString(str::kUnspecified, 5), " " + plain + " ");
  EXPECT_EQ(lang->GetString(19999), "");
  EXPECT_EQ(lang->BuildWndText(str::kUnspecified, 0, "X", "Y"), plain + "X Y");
  // Mode 7 drops the table text, and an empty last part adds no separating blank.
  EXPECT_EQ(lang->BuildWndText(str::kUnspecified, 7, "X", ""), "X");
}

TEST(Language, StringBufferNeverOverflows) {
  char buffer[6];
  std::memset(buffer, '#', sizeof buffer);
  // The size 4 includes the terminator: three letters and a null fill buffer[0] to buffer[3], so
  // the '#' at index 4 must survive.
  CLanguage::GetLanguage()->GetStringBuf(str::kUnspecified, buffer, 4, 0);
  EXPECT_STREQ(buffer, "Uns");
  EXPECT_EQ(buffer[4], '#');
  char big[64];
  EXPECT_STREQ(CLanguage::GetLanguage()->GetStringBuf(str::kUnspecified, big, sizeof big, 3), "Unspecified: ");
}

TEST(Language, TechniqueAndLevelNamesAreInTheTable) {
  EXPECT_EQ(LoadText(kStrTechniqueNameBase + 7), "Naked Single in a Row, a Box or a Column");
  EXPECT_EQ(LoadText(kStrTechniqueNameBase + 38), "XY Chains");
  EXPECT_EQ(LoadText(kStrLevelNameBase + 6), "Fiendish");
  EXPECT_EQ(LoadText(kStrStyleNameBase + 1), "Symetrical");
}
