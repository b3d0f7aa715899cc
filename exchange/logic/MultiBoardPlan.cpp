/*
 * Turns stored or chosen numbers into a valid page plan. Settings pass from the store through
 * ReadInt into Clamped, and each is written back by its own method. A schema number and a place
 * then lead through the schema table to a level, and from the level to a rating window. The
 * functions of the namespace keep no state, so they can be called in any order.
 */
#include "exchange/logic/MultiBoardPlan.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/Language.h"
#include "engine/Registry.h"

namespace {

// The names under which the settings are stored. After a change of name, Read no longer finds the
// saved value and takes the default.
constexpr const char* kSettingBoardsPerPage = "MBPrintBoardsPageNbr";
constexpr const char* kSettingBoardsPerSolPage = "MBPrintBoardsSolPageNbr";
constexpr const char* kSettingBoardPages = "MBPrintPageNbr";
constexpr const char* kSettingLevelSchema = "MBPrintLevelSchema";
constexpr const char* kSettingAddSolutions = "MBPrintAddSolBoards";

// Each schema gives the level of a place: one level for the whole page (first == second), two
// halves (first, then second from place b / 2), or a spread of three levels from first.
enum class SchemaShape { kOne, kHalves, kSpread };
struct Schema {
  SchemaShape shape;
  int first;
  int second;
};
// The index is the schema number that is stored, so a change of order would give saved settings
// another meaning. A spread must have second equal to first + 2: LevelOf computes its levels from
// first alone, while SchemaText shows second as the upper end.
constexpr std::array<Schema, MultiBoardPlan::kSchemaCount> kSchemas = {{
    {SchemaShape::kOne, 1, 1},
    {SchemaShape::kOne, 2, 2},
    {SchemaShape::kOne, 3, 3},
    {SchemaShape::kOne, 4, 4},
    {SchemaShape::kOne, 5, 5},
    {SchemaShape::kOne, 6, 6},
    {SchemaShape::kHalves, 1, 2},
    {SchemaShape::kHalves, 2, 3},
    {SchemaShape::kHalves, 3, 4},
    {SchemaShape::kHalves, 4, 5},
    {SchemaShape::kHalves, 5, 6},
    {SchemaShape::kSpread, 1, 3},
    {SchemaShape::kSpread, 2, 4},
    {SchemaShape::kSpread, 3, 5},
    {SchemaShape::kSpread, 4, 6},
}};

// The step (0, 1 or 2 above the first level) of each place of a spread schema, per page size.
int SpreadStep(int place, int boardsPerPage) {
  // The three steps share the page evenly where they can: 0,0,1,1,2,2 on a page of 6 and four
  // places each on a page of 12. A page of 2 takes the two ends, and a page of 4 gives 0,0,1,2.
  // The -1 tells LevelOf that the page size is unknown.
  switch (boardsPerPage) {
    case 2:
      return place == 0 ? 0 : 2;
    case 4:
      return place < 2 ? 0 : place - 1;
    case 6:
      return place / 2;
    case 12:
      return place / 4;
    default:
      return -1;
  }
}

int ReadInt(const char* name, int fallback) {
  // The store holds unsigned values. Going through a signed 32-bit type turns 0xFFFFFFFF into -1,
  // which the range checks in Clamped can then recognise.
  return static_cast<int>(static_cast<std::int32_t>(Settings::GetDword(name, static_cast<DWORD>(fallback))));
}

template <std::size_t N>
int OneOf(int value, const std::array<int, N>& choices, int fallback) {
  return std::find(choices.begin(), choices.end(), value) != choices.end() ? value : fallback;
}

void Write(const char* name, int value) { Settings::SetDword(name, static_cast<DWORD>(value)); }

}  // namespace

MultiBoardSettings MultiBoardSettings::Clamped(int boardsPerPage, int boardsPerSolPage, int boardPages, int levelSchema,
                                               int addSolutions) {
  // A default-constructed object supplies the fallbacks, so the defaults are stated once, in the
  // struct. As an example, 5 boards per page becomes 2, 500 pages becomes 100 and schema 15
  // becomes 0.
  const MultiBoardSettings d;
  MultiBoardSettings s;
  s.nBoardsPerPage = OneOf(boardsPerPage, MultiBoardPlan::kBoardsPerPageChoices, d.nBoardsPerPage);
  s.nBoardsPerSolPage = OneOf(boardsPerSolPage, MultiBoardPlan::kBoardsPerSolPageChoices, d.nBoardsPerSolPage);
  s.nBoardPages = std::clamp(boardPages, MultiBoardPlan::kMinPages, MultiBoardPlan::kMaxPages);
  s.nLevelSchema = levelSchema >= 0 && levelSchema < MultiBoardPlan::kSchemaCount ? levelSchema : d.nLevelSchema;
  s.bAddSolutions = addSolutions != 0 ? 1 : 0;
  return s;
}

MultiBoardSettings MultiBoardSettings::Read() {
  const MultiBoardSettings d;
  return Clamped(ReadInt(kSettingBoardsPerPage, d.nBoardsPerPage),
                 ReadInt(kSettingBoardsPerSolPage, d.nBoardsPerSolPage), ReadInt(kSettingBoardPages, d.nBoardPages),
                 ReadInt(kSettingLevelSchema, d.nLevelSchema), ReadInt(kSettingAddSolutions, d.bAddSolutions));
}

// The writers store the member as it stands, without a range check; the limits are applied when
// the value is read again.
void MultiBoardSettings::WriteBoardsPerPage() const { Write(kSettingBoardsPerPage, nBoardsPerPage); }
void MultiBoardSettings::WriteBoardsPerSolPage() const { Write(kSettingBoardsPerSolPage, nBoardsPerSolPage); }
void MultiBoardSettings::WriteBoardPages() const { Write(kSettingBoardPages, nBoardPages); }
void MultiBoardSettings::WriteLevelSchema() const { Write(kSettingLevelSchema, nLevelSchema); }
void MultiBoardSettings::WriteAddSolutions() const { Write(kSettingAddSolutions, bAddSolutions); }

namespace MultiBoardPlan {

// The place must lie within the page, from 0 to boardsPerPage - 1; a larger one could give a
// spread step above 2 and so a level above 6.
int LevelOf(int schema, int place, int boardsPerPage) {
  if (schema < 0 || schema >= kSchemaCount) return 1;
  const Schema& s = kSchemas[static_cast<std::size_t>(schema)];
  switch (s.shape) {
    case SchemaShape::kOne:
      return s.first;
    case SchemaShape::kHalves:
      // On a page of 6, places 0 to 2 get the first level and places 3 to 5 the second.
      return place < boardsPerPage / 2 ? s.first : s.second;
    case SchemaShape::kSpread: {
      const int step = SpreadStep(place, boardsPerPage);
      return step < 0 ? 1 : s.first + step;
    }
  }
  return 1;
}

LevelWindow LevelRange(int schema, int place, int boardsPerPage) {
  // The level is used directly as an index, so kLevelWindows must have entries up to 6. The
  // fallback to level 1 in LevelOf keeps an unknown schema from reaching outside the table.
  return kLevelWindows[static_cast<std::size_t>(LevelOf(schema, place, boardsPerPage))];
}

std::string SchemaText(int schema) {
  if (schema < 0 || schema >= kSchemaCount) return {};
  const Schema& s = kSchemas[static_cast<std::size_t>(schema)];
  const std::string first = LoadText(kStrLevelNameBase + static_cast<unsigned>(s.first));
  if (s.shape == SchemaShape::kOne) return first;
  // For a spread only the two ends are named; the level between them does not appear.
  return first + "  -  " + LoadText(kStrLevelNameBase + static_cast<unsigned>(s.second));
}

int SolutionPages(int totalBoards, int boardsPerSolPage, bool addSolutions) {
  if (!addSolutions || boardsPerSolPage <= 0 || totalBoards <= 0) return 0;
  // Rounds up, so a last page that is partly filled counts: 20 boards at 12 a page give (20 + 11)
  // / 12 = 2 pages.
  return (totalBoards + boardsPerSolPage - 1) / boardsPerSolPage;
}

std::string BoardName(const std::string& pattern, int number) {
  const std::size_t at = pattern.find("%d");
  // Without a "%d" there is no place for the number, and all the boards of a run get the same
  // name.
  if (at == std::string::npos) return pattern;
  return pattern.substr(0, at) + std::to_string(number) + pattern.substr(at + 2);
}

std::string PagesEntry(int n) {
  char buffer[16];
  // The space flag and the width of 3 line the numbers up: 7 gives two spaces and the digit, 42
  // one space and its digits. 100 becomes four characters, because the flag still puts a space
  // before it.
  std::snprintf(buffer, sizeof buffer, "% 3.d", n);
  return buffer;
}

}  // namespace MultiBoardPlan
