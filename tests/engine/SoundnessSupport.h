#pragma once
// The soundness harness that every technique joins: boards with a known unique solution are taken
// through a solve, and at every state of it each technique is tried once on a copy. A step must
// keep every open cell's solution digit, place only solution digits, only shrink candidates, book
// itself, and list in its record what it changed.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/BoardCell.h"
#include "engine/SolveStats.h"
#include "engine/SolveStep.h"
#include "tests/support/BoardSymbols.h"

struct BoardWithSolution {
  std::string name;  // where the board came from, for messages
  int size = 9;
  std::string clues;     // size*size symbols, row by row; "." or "0" for an empty cell
  std::string solution;  // size*size symbols
};

// ---- Boards ----

// The boards of a text file, one per line (81 or 256 symbols); blank lines are skipped, any other
// line is reported in problems.
std::vector<std::string> ReadBoardLines(const std::string& path, std::vector<std::string>* problems);
// The solution of a board by a small search of its own (independent of the engine), or an empty
// string when the board has no solution or more than one.
std::string SolveIndependently(const std::string& clues);
// Boards with their solutions; boards without exactly one solution are reported in problems.
std::vector<BoardWithSolution> WithSolutions(const std::vector<std::string>& lines, const std::string& source,
                                             std::vector<std::string>* problems);
// The boards of a soundness run: those of the file that TAVRUNE_SOUNDNESS_BOARDS names when it is
// set, else those of the given files.
std::vector<BoardWithSolution> SoundnessBoards(const std::vector<std::string>& defaultFiles,
                                               std::vector<std::string>* problems);

// ---- Checks of one step ----

// One technique applied once to a copy of a state.
struct TrialView {
  int techniqueId = 0;
  int size = 9;
  const CellGrid* before = nullptr;
  const CellGrid* after = nullptr;
  const CellGrid* solution = nullptr;  // values only; null skips the checks against the solution
  bool applied = false;
  const CSolveStep* step = nullptr;
  const CSolveStats* stats = nullptr;  // reset before the trial
};

// A check of a booked record against the change of the grid; returns "" when it holds, else what
// is wrong.
using RecordCheck = std::function<std::string(const TrialView&, const CStepRecord&)>;

// What a record lists as cells, and what the listed digits say about the removed candidates.
enum class RecordCells {
  kPlacedCell,       // the one cell that got a value
  kChangedCells,     // exactly the cells whose candidates changed (the first 32 of them)
  kTwoPatternCells,  // two cells that keep only the two digits; every changed cell is one of them
};
enum class RecordLoss {
  kDigitsOnly,       // cells lose only the record's digits
  kOtherThanDigits,  // cells lose only digits other than the record's
};
struct RecordRule {
  int digits;  // how many digits the record lists
  RecordCells cells;
  RecordLoss loss;
};
RecordCheck CheckByRule(RecordRule rule);

struct SoundnessOptions {
  // Record checks by technique id; an id without one gets the grid and booking checks only.
  std::map<int, RecordCheck> recordChecks;
  // Ids that may change the grid without booking (the paired searches: one type's operation can
  // apply the other type's deduction).
  std::vector<int> unbookedIds = {27, 28, 31, 32};
  // States looked at per board; 0 for every state up to the full grid.
  int maxStatesPerBoard = 0;
};
// Options with the record checks of techniques 1 to 26.
SoundnessOptions DefaultSoundnessOptions();

// The checks of one trial: "" when it is sound, else the first thing that is wrong.
std::string CheckTrial(const TrialView& trial, const SoundnessOptions& options);

// ---- The run ----

struct SoundnessReport {
  int boards = 0;
  int states = 0;
  int trials = 0;
  int oraclePlacements = 0;       // states where no technique applied and a solution digit was placed
  std::array<int, 39> applied{};  // trials that applied a step, by technique id
  std::vector<std::string> failures;
  int unlistedFailures = 0;  // failures beyond the ones kept in the list
};

// Takes every board from its clues to the full grid. At every state each technique id is tried
// once on a copy and checked; the first id that applies gives the next state, and when none does
// the solution digit of the open cell with the fewest candidates is placed.
SoundnessReport RunSoundness(const std::vector<BoardWithSolution>& boards, const std::vector<int>& techniqueIds,
                             const SoundnessOptions& options = DefaultSoundnessOptions());
// A few lines that sum a report up (for test output).
std::string Summary(const SoundnessReport& report);
