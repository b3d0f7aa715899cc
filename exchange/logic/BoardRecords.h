#pragma once
// The rules that the load, save, delete and attributes dialogs share, apart from their widgets: the
// rows of the boards list, when File/Save writes over a record without asking, and the rows of the
// attributes list.

#include <string>
#include <utility>
#include <vector>

class CBoard;
class CBoardDataFile;
struct CBoardRecord;

namespace BoardRecords {

// The levels a board can have; a level's name is string kStrLevelNameBase + level.
constexpr int kHighestLevel = 6;

// A level's name in the language in use; a level outside 0 to 6 is named as level 0.
std::string LevelName(int level);

// One row of the boards list: the 1-based number, the name, the description and the level's name.
struct ListRow {
  std::string number;
  std::string name;
  std::string description;
  std::string level;
};
std::vector<ListRow> ListRows(const std::vector<CBoardRecord>& records);

// The name of a board that was never named: "Default", or the new-board name of the language in
// use (a new board takes that one). Such a board is never saved over a record without asking.
bool IsNewBoardName(const std::string& name);

// The record that File/Save writes over at once, without showing the dialog; -1 when the dialog
// shows (Save As, a board that was never named, or no record of exactly that name).
int QuickSaveIndex(bool saveAs, const CBoard& board, const CBoardDataFile& file);

// The entry of the save dialog's level list that shows a level; a level outside 0 to 6 shows as
// "Unknown" (entry 0).
int LevelEntry(int level);

// "Board <name> Already exists in Tavrune Data File !!! Overwrite Existing Data ?"
std::string OverwriteQuestion(const std::string& name);

// The rows of the attributes list, label then value: 13 rows plus one per grid row.
std::vector<std::pair<std::string, std::string>> AttributeRows(const CBoard& board);

}  // namespace BoardRecords
