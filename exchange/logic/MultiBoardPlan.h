#pragma once
// The rules of multi-board printing that need no window: the five stored page settings held to
// their ranges, the level window of each place under the 15 level schemas, the number of solution
// pages and the board names. Plain code over the engine.

#include <array>
#include <string>

#include "engine/BoardGenerator.h"

// The page settings of a run, as stored under the settings key.
struct MultiBoardSettings {
  int nBoardsPerPage = 2;      // 2, 4, 6 or 12
  int nBoardsPerSolPage = 12;  // 6 or 12
  int nBoardPages = 10;        // 1 to 100
  int nLevelSchema = 0;        // 0 to 14
  int bAddSolutions = 1;       // 0 or 1

  // Reads the five values; a missing value or one outside its range gives its default (a page
  // count outside 1..100 is brought to the nearer end), so no stored value can divide by zero,
  // ask for an unbounded array or pick a layout that does not exist.
  static MultiBoardSettings Read();
  // The same rule for values already read.
  static MultiBoardSettings Clamped(int boardsPerPage, int boardsPerSolPage, int boardPages, int levelSchema,
                                    int addSolutions);

  void WriteBoardsPerPage() const;
  void WriteBoardsPerSolPage() const;
  void WriteBoardPages() const;
  void WriteLevelSchema() const;
  void WriteAddSolutions() const;
};

namespace MultiBoardPlan {

inline constexpr int kMinPages = 1;
inline constexpr int kMaxPages = 100;
inline constexpr int kSchemaCount = 15;
inline constexpr std::array<int, 4> kBoardsPerPageChoices = {2, 4, 6, 12};
inline constexpr std::array<int, 2> kBoardsPerSolPageChoices = {6, 12};
inline constexpr const char* kDefaultNamePattern = "Tavrune Board #%d";

// The rating window of the board at place (from 0) on a page of boardsPerPage boards; L1 (Very
// Easy) for a schema or page size the table does not know.
LevelWindow LevelRange(int schema, int place, int boardsPerPage);
// The level (1..6) of that window.
int LevelOf(int schema, int place, int boardsPerPage);
// The text of a schema's entry in the level list: one level name, or two joined by "  -  ".
std::string SchemaText(int schema);
// Solution pages for total boards at boardsPerSolPage each; 0 without solutions.
int SolutionPages(int totalBoards, int boardsPerSolPage, bool addSolutions);
// The name of board number (from 1): the pattern with the number in place of its first "%d",
// every other character as it stands (a "%" elsewhere is kept, never read as a format).
std::string BoardName(const std::string& pattern, int number);
// The text of entry n of the pages list.
std::string PagesEntry(int n);

}  // namespace MultiBoardPlan
