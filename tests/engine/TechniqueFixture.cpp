/*
 * Turns short text patterns into boards and found steps back into text, so that a test can compare
 * a whole step with one string. ExpectCase drives the order: optional clues, then edits, then one
 * Apply, then the comparison and Check. Apply saves the grid first, and Check hands that copy, the
 * live grid, the step and the statistics to CheckTrial. The grid is indexed column first and
 * counts from 0, while the texts name the row first and count from 1; ReadCells and CellText
 * convert between the two.
 */
#include "TechniqueFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <sstream>
#include <vector>

#include "SoundnessSupport.h"
#include "engine/Technique.h"

namespace {

struct CellRange {
  std::vector<std::pair<int, int>> cells;  // column, row from 0
};

// Moves pos past the digits it reads, so the caller goes on at the next letter or operation.
// Without a digit at pos it returns 0 and leaves pos alone.
int ReadNumber(const std::string& token, std::size_t& pos) {
  int value = 0;
  while (pos < token.size() && std::isdigit(static_cast<unsigned char>(token[pos])))
    value = value * 10 + (token[pos++] - '0');
  return value;
}

// "r2c3", "r2", "c3" or "b4" at the start of a token.
CellRange ReadCells(const std::string& token, std::size_t& pos, int n) {
  // The side of a box: 3 on a 9x9 board, 4 on 16x16.
  const int b = n == 9 ? 3 : 4;
  CellRange range;
  int row = -1;
  int column = -1;
  if (token[pos] == 'b') {
    ++pos;
    const int box = ReadNumber(token, pos) - 1;
    // The first term of each coordinate is the corner of the box, the second walks its cells row
    // by row. On a 9x9 board b6 gives box 5, whose corner is column 6, row 3; i = 4 adds one to
    // each, which is r5c8.
    for (int i = 0; i < n; ++i) range.cells.emplace_back((box % b) * b + i % b, (box / b) * b + i / b);
    return range;
  }
  if (token[pos] == 'r') {
    ++pos;
    row = ReadNumber(token, pos) - 1;
  }
  if (pos < token.size() && token[pos] == 'c') {
    ++pos;
    column = ReadNumber(token, pos) - 1;
  }
  // A coordinate left at -1 matches every line, so "r2" yields the whole second row and "r2c3" a
  // single cell. A token that starts with none of the three letters leaves both at -1 and so
  // selects the whole board.
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y)
      if ((column < 0 || x == column) && (row < 0 || y == row)) range.cells.emplace_back(x, y);
  return range;
}

// Repeated symbols set the same bit again, and no symbols give 0, so the edit "r1c1=" takes all
// candidates from the cell.
int SymbolsMask(const std::string& symbols) {
  int mask = 0;
  for (const char c : symbols) mask |= DigitBit(SymbolValue(c));
  return mask;
}

// Each entry brings its own leading space, so callers end their text with "|" directly and a step
// without removals ends there too.
std::string Removals(const i32* columns, const i32* rows, const i32* bits, int count, int size) {
  std::string text;
  for (int i = 0; i < count; ++i) text += " " + CellText(columns[i], rows[i]) + "-" + MaskText(bits[i], size);
  return text;
}

std::string Cells(const i32* columns, const i32* rows, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? " " : "") + CellText(columns[i], rows[i]);
  return text;
}

std::string Digits(const i32* digits, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += SymbolOf(digits[i]);
  return text;
}

// A template because the naked pair, triple and quad steps are separate types with equal member
// names. One number serves for both lists, since a naked subset has as many cells as digits.
template <class Group>
std::string Subset(const Group& g, int digits, int size) {
  return Digits(g.digits, digits) + " at " + Cells(g.columns, g.rows, digits) + " |" +
         Removals(g.remColumns, g.remRows, g.remBits, g.remCount, size);
}

// " case <elimination case> boxes <first cell of the start's box> <of the end's box>"
template <class Chain>
std::string ChainEnds(const Chain& g) {
  return " case " + std::to_string(g.eliminationCase) + " boxes " + CellText(g.startBoxColumn, g.startBoxRow) + " " +
         CellText(g.endBoxColumn, g.endBoxRow);
}

}  // namespace

// The column comes first in the call but second in the text: CellText(2, 1) is "r2c3".
std::string CellText(int column, int row) { return "r" + std::to_string(row + 1) + "c" + std::to_string(column + 1); }

// Bits for digits above size are not shown, and an empty mask gives an empty text.
std::string MaskText(int mask, int size) {
  std::string text;
  for (int d = 1; d <= size; ++d)
    if (mask & DigitBit(d)) text += SymbolOf(d);
  return text;
}

std::string ColouringText(const StepColours& g, int size) {
  std::string text;
  for (int colour = 1; colour <= 2; ++colour) {
    text += colour == 1 ? "" : " /";
    // The row loop is outside to give the reading order, although the grid takes the column first.
    // Once the second colour starts, the text already holds " /", so each of its cells gets a
    // space even if the first colour has none.
    for (int r = 0; r < size; ++r)
      for (int c = 0; c < size; ++c)
        if (g.grid[c][r] == colour) text += (colour == 1 && text.empty() ? "" : " ") + CellText(c, r);
  }
  return text;
}

std::string ForcedBranchesText(const StepForcedChains& g) {
  std::string text;
  for (int branch = 0; branch < 2; ++branch) {
    text += branch == 0 ? "" : " /";
    // A branch ends at the first link with column -1; a branch that fills the array has no such
    // mark, so the bound is tested before the link is read.
    for (int i = 0; i < kForcedLinks && g.links[branch][i].column != -1; ++i) {
      const ForcedLink& l = g.links[branch][i];
      text += (branch == 0 && i == 0 ? "" : " ") + CellText(l.column, l.row) + "=" + std::to_string(l.digit) + "/" +
              std::to_string(l.otherDigit);
      if (l.forcedBy != -1) text += "^" + std::to_string(l.forcedBy);
    }
  }
  return text + " link " + std::to_string(g.currentLink);
}

// The kind decides which member of the step is read. The range tests rely on the technique ids of
// a family being adjacent, so a new id placed inside a range would be described as that family.
std::string DescribeStep(const CSolveStep& step, int size) {
  const int kind = step.kind;
  if (kind >= kTechSingleInBox && kind <= kTechNakedSingle) {
    std::string text = CellText(step.single.column, step.single.row) + "=" + SymbolOf(step.single.digit);
    if (kind == kTechSingleInBox || kind == kTechHiddenSingleInBox)
      text += " box " + std::to_string(step.singleBox.box) + " at " +
              CellText(step.singleBox.boxColumn, step.singleBox.boxRow);
    return text;
  }
  if (kind == kTechLockedType1InRow || kind == kTechLockedType1InColumn) {
    const StepPointing& g = step.pointing;
    return std::string(1, SymbolOf(g.digit)) + " at " + Cells(g.columns, g.rows, 2) + " |" +
           Removals(g.remColumns, g.remRows, g.remBits, g.remCount, size);
  }
  if (kind == kTechLockedType2InRow || kind == kTechLockedType2InColumn) {
    const StepClaiming& g = step.claiming;
    return std::string(1, SymbolOf(g.digit)) + " at " + Cells(g.lineColumns, g.lineRows, g.lineCount) + " |" +
           Removals(g.remColumns, g.remRows, g.remBits, g.remCount, size);
  }
  if (kind >= kTechNakedPairInBox && kind <= kTechNakedPairInColumn) return Subset(step.nakedPair, 2, size);
  if (kind >= kTechHiddenPairInBox && kind <= kTechHiddenPairInColumn) {
    // The removals are listed over the two pattern cells themselves, so a cell that lost nothing
    // still appears, with no digits after its dash: "r1c2-". The hidden triple below has a removal
    // list of its own, which leaves such cells out.
    const StepHiddenPair& g = step.hiddenPair;
    return Digits(g.digits, 2) + " at " + Cells(g.columns, g.rows, 2) + " |" +
           Removals(g.columns, g.rows, g.removedMasks, 2, size);
  }
  if (kind >= kTechNakedTripleInBox && kind <= kTechNakedTripleInColumn) return Subset(step.nakedTriple, 3, size);
  if (kind >= kTechHiddenTripleInBox && kind <= kTechHiddenTripleInColumn) {
    const StepHiddenTriple& g = step.hiddenTriple;
    return Digits(g.digits, 3) + " at " + Cells(g.columns, g.rows, 3) + " |" +
           Removals(g.remColumns, g.remRows, g.removedMasks, g.remCount, size);
  }
  if (kind >= kTechNakedQuadInBox && kind <= kTechNakedQuadInColumn) return Subset(step.nakedQuad, 4, size);
  if (kind == kTechUniqueRectangle1) {
    // The removal is written from the pair mask, so it names both digits of the pair whatever the
    // corner held before.
    const StepRectangle& g = step.rectangle;
    return Digits(g.pairDigits, 2) + " at " + Cells(g.type1Columns, g.type1Rows, 4) + " | " +
           CellText(g.targetColumn, g.targetRow) + "-" + MaskText(g.pairMask, size);
  }
  if (kind == kTechUniqueRectangle2) {
    const StepRectangle& g = step.rectangle;
    return "+" + std::string(1, SymbolOf(g.extraDigit)) + " at " + Cells(g.type2Columns, g.type2Rows, 4) + " |" +
           Removals(g.remColumns, g.remRows, g.remBits, g.remCount, size);
  }
  if (kind == kTechSingleColours1 || kind == kTechSingleColours2) {
    const StepColours& g = step.colours;
    std::string text = std::string(1, SymbolOf(g.digit)) + " at " + ColouringText(g, size) +
                       (kind == kTechSingleColours1 ? " type I" : " type II");
    // Fields that should agree are written only when they differ, here and for the chain masks
    // below. Expected texts stay short, yet a step that contradicts itself fails the comparison.
    if (g.type != kind) text += " (step type " + std::to_string(g.type) + ")";
    if (g.conflictingColour != 0) text += " colour " + std::to_string(g.conflictingColour) + " sees itself";
    return text + " |" + Removals(g.remColumns, g.remRows, g.remBits, g.remCount, size);
  }
  if (kind == kTechRemotePairs) {
    const StepRemotePairs& g = step.remotePairs;
    std::string text = Digits(g.digits, 2) + " at " + Cells(g.chainColumns, g.chainRows, g.chainLength);
    if (g.pairMask != (DigitBit(g.digits[0]) | DigitBit(g.digits[1]))) text += " mask " + MaskText(g.pairMask, size);
    return text + ChainEnds(g) + " |" + Removals(g.remColumns, g.remRows, g.remBits, g.remCount, size);
  }
  if (kind == kTechXYChains) {
    const StepXYChain& g = step.xyChain;
    std::string text = std::string(1, SymbolOf(g.endDigit)) + " at";
    for (int i = 0; i < g.chainLength; ++i)
      text += " " + CellText(g.chainColumns[i], g.chainRows[i]) + "/" + MaskText(g.linkBits[i], size);
    if (g.endDigitBit != DigitBit(g.endDigit)) text += " end bit " + MaskText(g.endDigitBit, size);
    return text + ChainEnds(g) + " |" + Removals(g.remColumns, g.remRows, g.remBits, g.remCount, size);
  }
  if (kind == kTechForcedChains) {
    const StepForcedChains& g = step.forced;
    std::string text = "pivot " + CellText(g.pivotColumn, g.pivotRow) + " | " + ForcedBranchesText(g) + " |";
    for (int i = 0; i < g.resCount; ++i)
      text += " " + CellText(g.resColumns[i], g.resRows[i]) + "=" + SymbolOf(g.resDigit[i]) + " links " +
              std::to_string(g.resLink1[i]) + " " + std::to_string(g.resLink2[i]) + " other " +
              MaskText(g.resOtherBit[i], size);
    return text;
  }
  if (kind == kTechXWing) {
    const StepXWing& g = step.xWing;
    return std::string(1, SymbolOf(g.digit)) + " at " + Cells(g.columns, g.rows, 4) + " |" +
           Removals(g.remColumns, g.remRows, g.remBits, g.remCount, size);
  }
  if (kind == kTechYWing) {
    const StepYWing& g = step.yWing;
    return Digits(g.pivotDigits, 2) + " at " + Cells(g.columns, g.rows, 3) + " |" +
           Removals(g.remColumns, g.remRows, g.remBits, g.remCount, size);
  }
  return kind == 0 ? "none" : "kind " + std::to_string(kind);
}

// The solver keeps a plain pointer to the board that the fixture owns; m_board is declared first
// and so outlives m_solver. The pointer is set before SetupBoard, the one call here that receives
// the size, which size() later reads from the board.
CTechniqueFixture::CTechniqueFixture(int size)
    : m_board(std::make_unique<CBoard>()),
      m_solver(std::make_unique<CBoardSolver>()),
      m_step(std::make_unique<CSolveStep>()),
      m_stats(std::make_unique<CSolveStats>()) {
  m_solver->m_pBoard = m_board.get();
  m_solver->SetupBoard(size, 0, "fixture", "", nullptr, false, false);
}

void CTechniqueFixture::SetClues(const std::string& clues) {
  const int n = size();
  // A failed ASSERT leaves this method but not its caller, so the test goes on with the board as
  // it was.
  ASSERT_EQ(clues.size(), static_cast<std::size_t>(n * n));
  for (int i = 0; i < n * n; ++i) {
    const int d = SymbolValue(clues[i]);
    CBoardCell& c = cell(i % n, i / n);
    // The value -1 marks an open cell; Edit tests for it before changing candidates.
    c.value = d > 0 ? d : -1;
    c.state = d > 0 ? kStateClue : kStatePlaced;
  }
  // Candidates depend on the clues as a whole, so this waits until the loop has stored them all.
  m_solver->RecomputeCandidates();
  m_board->CountCells();
}

// Edits apply from left to right, and the order matters. "b1-12 r1c2+12" first strips 1 and 2 from
// the box and then gives them back to r1c2; the other way round r1c2 would lose them again.
void CTechniqueFixture::Edit(const std::string& edits) {
  std::istringstream in(edits);
  std::string token;
  while (in >> token) {
    std::size_t pos = 0;
    const CellRange range = ReadCells(token, pos, size());
    ASSERT_LT(pos, token.size()) << "edit without an operation: " << token;
    const char op = token[pos];
    const std::string symbols = token.substr(pos + 1);
    const int mask = SymbolsMask(symbols);
    for (const auto& [x, y] : range.cells) {
      CBoardCell& c = cell(x, y);
      // Placing comes before the test for open cells, so it also replaces a value already there.
      // The cell then needs no candidate count, hence the continue.
      if (op == ':') {
        c.value = SymbolValue(symbols[0]);
        c.state = kStateClue;
        m_solver->PlaceDigit(x, y);
        continue;
      }
      // Filled cells are skipped, so an edit of a whole row, column or box can run across clues.
      if (c.value != -1) continue;
      if (op == '=')
        c.candidates = mask;
      else if (op == '-')
        c.candidates &= ~mask;
      else if (op == '+')
        c.candidates |= mask;
      else
        FAIL() << "unknown edit " << token;
      // The edit writes the mask directly, so the stored count has to be brought back in line with
      // it: candidates 1, 2 and 5 give 3.
      c.count = std::popcount(static_cast<unsigned>(c.candidates));
    }
  }
  m_board->CountCells();
}

bool CTechniqueFixture::Apply(int techniqueId) {
  // The copy has to be taken before the technique runs, because the technique changes the live
  // grid and Check needs both states.
  std::memcpy(&m_before, &m_board->m_grid, sizeof(CellGrid));
  // A new step keeps fields of an earlier technique out of the text. References to the previous
  // step end here, whereas the statistics object stays and is reset in place.
  m_step = std::make_unique<CSolveStep>();
  m_stats->Reset();
  m_lastId = techniqueId;
  m_lastApplied = (m_solver.get()->*CTechnique::OperationFor(techniqueId))(*m_step, *m_stats);
  return m_lastApplied;
}

std::string CTechniqueFixture::Describe() const { return DescribeStep(*m_step, m_board->m_nSize); }

// The trial points at the live grid, so call this after Apply and before further edits, which
// would otherwise count as changes made by the technique.
std::string CTechniqueFixture::Check() const {
  const TrialView trial{m_lastId, m_board->m_nSize, &m_before,    &m_board->m_grid,
                        nullptr,  m_lastApplied,    m_step.get(), m_stats.get()};
  return CheckTrial(trial, DefaultSoundnessOptions());
}

// Reads just the cell part of each token and ignores the rest, which lets ExpectCase pass the
// expected text as the query and compare the answer with that same text.
std::string CTechniqueFixture::Candidates(const std::string& cells) {
  std::istringstream in(cells);
  std::string token;
  std::string text;
  while (in >> token) {
    std::size_t pos = 0;
    const CellRange range = ReadCells(token, pos, size());
    for (const auto& [x, y] : range.cells)
      text += (text.empty() ? "" : " ") + CellText(x, y) + "=" + MaskText(cell(x, y).candidates, size());
  }
  return text;
}

void ExpectCase(const TechniqueCase& c) {
  CTechniqueFixture fixture(c.size);
  // Clues go in before the edits, since SetClues recomputes the candidates that the edits then
  // adjust.
  if (*c.clues != '\0') fixture.SetClues(c.clues);
  fixture.Edit(c.edits);
  const bool applied = fixture.Apply(c.techniqueId);
  if (*c.expected == '\0') {
    EXPECT_FALSE(applied) << "found " << fixture.Describe();
  } else {
    EXPECT_TRUE(applied);
    EXPECT_EQ(applied ? fixture.Describe() : "no step", c.expected);
  }
  // Runs for cases without a step as well, so a search that reports nothing is still checked
  // against the grid saved before it.
  EXPECT_EQ(fixture.Check(), "");
  if (*c.after != '\0') {
    EXPECT_EQ(fixture.Candidates(c.after), c.after);
  }
}
