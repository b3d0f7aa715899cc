/*
 * Turns boards and stored records into the texts and indices that the dialogs need, and decides
 * when a save may go straight over an existing record. No state is kept and no board or file is
 * changed: the functions work from their arguments and the texts of the language in use. Levels
 * and Wordoku codes out of range fall back to a fixed entry before a text is looked up.
 */
#include "exchange/logic/BoardRecords.h"

#include <array>

#include "engine/Board.h"
#include "engine/Language.h"
#include "exchange/logic/BoardDataFile.h"

namespace BoardRecords {

namespace {

// The fixed texts of the attributes list, the same in every language.
constexpr std::array<const char*, 4> kAssignmentNames = {"Random Letters", "Random Word from Words List",
                                                         "User-Defined Assignment", "Unknown Assignment !!!"};
constexpr std::array<const char*, 5> kLocationNames = {"Random Location", "Wordoku Row Location",
                                                       "Wordoku Column Location", "Wordoku Block Location",
                                                       "Unknown Location Assignment !!!"};

// The name at index, or the last entry (the "unknown" text) for an index outside the known ones.
template <std::size_t N>
std::string NameOr(const std::array<const char*, N>& names, int index) {
  // The last entry is kept for the fallback. With the four assignment names, 0 to 2 give their own
  // text, while 3 and -1 both give "Unknown Assignment !!!".
  return names[index >= 0 && index < static_cast<int>(N) - 1 ? static_cast<std::size_t>(index) : N - 1];
}

std::string OrNone(const std::string& text) { return text.empty() ? LoadText(str::kNone_20422) : text; }

}  // namespace

std::string LevelName(int level) {
  // The range is tested before the cast, as a negative level turned unsigned would wrap to an
  // unrelated string number.
  return LoadText(kStrLevelNameBase + static_cast<unsigned>(level >= 0 && level <= kHighestLevel ? level : 0));
}

std::vector<ListRow> ListRows(const std::vector<CBoardRecord>& records) {
  std::vector<ListRow> rows;
  rows.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const CBoardRecord& r = records[i];
    // Rows keep the order of the records, so row number 1 stands for records[0].
    rows.push_back({std::to_string(i + 1), r.strName, r.strDescription, LevelName(r.nLevel)});
  }
  return rows;
}

bool IsNewBoardName(const std::string& name) { return name == "Default" || name == LoadText(str::kDefault); }

int QuickSaveIndex(bool saveAs, const CBoard& board, const CBoardDataFile& file) {
  // The name test comes before the search, so that a board that was never named does not silently
  // replace a record that is itself called "Default".
  if (saveAs || IsNewBoardName(board.m_strName)) return -1;
  return file.Find(board.m_strName);
}

int LevelEntry(int level) { return level >= 0 && level <= kHighestLevel ? level : 0; }

std::string OverwriteQuestion(const std::string& name) {
  return LoadText(str::kBoard) + " " + name + " " + LoadText(str::kAlreadyExistsInTavruneDataFileOverwriteExisting);
}

std::vector<std::pair<std::string, std::string>> AttributeRows(const CBoard& board) {
  const int n = board.m_nSize == 16 ? 16 : 9;
  std::vector<std::pair<std::string, std::string>> rows = {
      {"Board Name", board.m_strName},
      {"Board Description", board.m_strDescription},
      {"Board Level", LevelName(board.m_nLevel)},
      {"Board Size", std::to_string(n)},
      {"Number of Clues", std::to_string(board.m_nClues)},
      {"Number of Quests", std::to_string(board.m_nSolved)},
      {"Number of Empty Cells", std::to_string(board.m_nEmpty)},
      {"Board Type", board.m_bWordoku == 0 ? "Sudoku" : "Wordoku"},
  };
  for (int y = 0; y < n; ++y) {
    std::string line;
    // The stored values, whatever letters the board shows them with.
    for (int x = 0; x < n; ++x) line += board.GetSymbolText(false, board.m_grid[x][y].value);
    // Only the first grid row carries the label. A 9 by 9 board gives 8 + 9 + 5 = 22 rows in all.
    rows.emplace_back(y == 0 ? "Board Data" : "  ", line);
  }
  rows.emplace_back("Wordoku Assignment", NameOr(kAssignmentNames, board.m_nWordokuAssignmentType));
  rows.emplace_back("Wordoku Location Assign.", NameOr(kLocationNames, board.m_nWordokuLocAssignmentType));
  rows.emplace_back("Wordoku Location Index", std::to_string(board.m_nWordokuLocationNbr));
  rows.emplace_back("Wordoku String", OrNone(board.m_strWordokuWord));
  rows.emplace_back("Wordoku Key", OrNone(board.m_strWordokuLetters));
  return rows;
}

}  // namespace BoardRecords
