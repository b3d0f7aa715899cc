#pragma once
// A board and its solver for technique tests, set up from clues and candidate edits written as text,
// and the step of a technique written back as text, so that a table row shows a pattern and the
// step that a search finds in it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Board.h"
#include "engine/BoardSolver.h"

class CTechniqueFixture {
 public:
  explicit CTechniqueFixture(int size = 9);

  // Clues: size*size symbols row by row, "." or "0" for an empty cell; the candidates follow them.
  void SetClues(const std::string& clues);
  // Space-separated edits "<cells><op><symbols>". Cells: rNcM, rN (a row), cN (a column) or bN
  // (a box, counted row by row), all from 1. Ops: '=' sets the candidates of the open cells, '-'
  // removes and '+' adds candidates, ':' places a value whose peers lose it.
  void Edit(const std::string& edits);
  // Applies technique id once with a fresh step and fresh statistics; the grid before is kept.
  bool Apply(int techniqueId);
  // The step of the last Apply as text (see DescribeStep).
  std::string Describe() const;
  // The harness's checks of the last Apply (without a solution): "" when they hold.
  std::string Check() const;
  // The candidates now held by the cells of space-separated "rNcM=<symbols>" tokens, written the
  // same way, so that a test compares them with what it expects.
  std::string Candidates(const std::string& cells);

  int size() const { return m_board->m_nSize; }
  CBoard& board() { return *m_board; }
  CBoardSolver& solver() { return *m_solver; }
  CBoardCell& cell(int column, int row) { return m_board->m_grid[column][row]; }

  std::unique_ptr<CBoard> m_board;
  std::unique_ptr<CBoardSolver> m_solver;
  std::unique_ptr<CSolveStep> m_step;
  std::unique_ptr<CSolveStats> m_stats;
  int m_lastId = 0;
  bool m_lastApplied = false;
  CellGrid m_before{};
};

// A cell as "r2c3" (row and column from 0 in, from 1 out).
std::string CellText(int column, int row);
// Digits of a mask as symbols, ascending: "125", "9AG".
std::string MaskText(int mask, int size);
// The coloured cells of a colouring, "<colour 1 cells> / <colour 2 cells>", each list rows top to
// bottom and each row left to right.
std::string ColouringText(const StepColours& g, int size);
// The two branches of a forced chain, "<links of the first> / <links of the second> link <current
// link>", a link as "<cell>=<digit>/<other digit>" (digits as numbers), then "^<the link that
// forced it>" unless it is the pivot.
std::string ForcedBranchesText(const StepForcedChains& g);
// The step by its kind:
//   singles       "r2c3=5", for ids 1 and 4 followed by " box 0 at r1c1"
//   locked        "<digit> at <first two pattern cells | the line cells> | <removals>"
//   subsets       "<digits> at <pattern cells> | <removals>"
//   rectangle I   "<pair> at <corners A C B D> | <the corner that loses the pair>"
//   X-Wing        "<digit> at <the four corners> | <removals>"
//   Y-Wing        "<pivot digits> at <pivot> <first wing> <second wing> | <removals>"
//   rectangle II  "+<extra digit> at <corners A C B D> | <removals>"
//   colours       "<digit> at <colouring> type I | <removals>"; type II: "... type II colour <n>
//                 sees itself | ..." (" (step type <n>)" before the "|" when it is not the kind)
//   remote pairs  "<pair> at <chain cells> case <elimination case> boxes <start box> <end box> |
//                 <removals>", a box by its first cell
//   XY chain      "<end digit> at <chain cells, each "/<the digit of its link>"> case ... (as above)"
//   forced chains "pivot <cell> | <branches> | <results>", a result as "<cell>=<digit> links <link
//                 in the first branch> <in the second> other <the other digit's bit>"
// where a removal is "r1c4-12" (the cell and the digits it lost); "none" for kind 0.
std::string DescribeStep(const CSolveStep& step, int size);

// One row of a technique table: a pattern, the technique tried on it, and the step it must find.
struct TechniqueCase {
  const char* name;  // test name: letters, digits and underscores
  int techniqueId;
  const char* edits;     // see CTechniqueFixture::Edit
  const char* expected;  // DescribeStep of the step, "" when the technique finds none
  int size = 9;
  const char* clues = "";  // "" for a board without clues
  const char* after = "";  // "rNcM=<symbols>" cells and the candidates they hold after the step
};

// Sets the case up, applies its technique once and checks the step, the booking and the record.
void ExpectCase(const TechniqueCase& c);
// Names parameterised tests after their case.
struct TechniqueCaseName {
  std::string operator()(const ::testing::TestParamInfo<TechniqueCase>& info) const { return info.param.name; }
};
inline void PrintTo(const TechniqueCase& c, std::ostream* os) { *os << c.name; }
