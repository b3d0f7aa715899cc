#pragma once
// What the statistics and log pane and the solve log show, without any window: which techniques
// get a row and in which order, the name of a logged step and the sentence that describes it.

#include <array>
#include <string>
#include <vector>

#include "engine/SolveStats.h"

class CBoard;
class CTechHierarchy;

class CStatsReport {
 public:
  // The technique ids in the order of the statistics list (29 and 30 never have a row).
  static constexpr int kListedTechniques = 36;
  static const std::array<int, kListedTechniques>& StatisticsOrder();

  struct StatisticsRow {
    int techniqueId = 0;
    int count = 0;
  };
  // One row per technique applied at least once, in the list's order; the rows are numbered by
  // their place in the result, so no gaps appear.
  static std::vector<StatisticsRow> StatisticsRows(const CSolveStats& stats);

  // The number of records of the log that can be read (the count never trusted past the log).
  static int LoggedSteps(const CSolveStats& stats);
  // The technique id of a logged step; an id outside 0..38 counts as 0.
  static int StepTechniqueId(const CSolveStats& stats, int step);
  // The name of the first entry of the hierarchy with that id; empty when none has it.
  static std::string HierarchyName(const CTechHierarchy& hierarchy, int techniqueId);

  // Writes the digits 1..N whose bit is set in mask, in increasing order; returns how many.
  static int MaskToDigitList(unsigned mask, int* digits, int N);

  // The sentence of one logged step, with the board's symbols in its view mode; fallback for the
  // techniques that have no sentence of their own.
  static std::string DescribeStep(const CSolveStats& stats, int step, const std::string& fallback, const CBoard& board);
};
