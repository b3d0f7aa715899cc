/*
 * Turns a solve step into plain texts and numbers for a detail page, without touching any widget.
 * A step's kind picks the page, the page picks a fixed layout, and BuildHintPage sends the step to
 * BuildListPages or BuildChainPages depending on whether that layout has a chain. Both write
 * through a PageBuilder, which shifts zero-based positions to start at 1, puts the row before the
 * column and turns digits into the board's symbols. The layout table and the build functions must
 * agree: the order of the candidate lines and the number of texts per row follow the layout of the
 * same page.
 */
#include "panels/logic/HintPageData.h"

#include <algorithm>

#include "engine/Board.h"
#include "engine/Language.h"
#include "engine/SolveStep.h"
#include "engine/Technique.h"

namespace {

// Each set goes with one kind of row: three columns for bare positions, four when one text follows
// the position, five for the forced chains, which add two.
const std::vector<unsigned> kThreeColumns = {str::kIndex, str::kRow, str::kColumn};
const std::vector<unsigned> kFourColumns = {str::kIndex, str::kRow, str::kColumn, str::kRemovedCandidate};
const std::vector<unsigned> kFiveColumns = {str::kIndex, str::kRow, str::kColumn, str::kCommonCand,
                                            str::kRemovedCandidate};

// The table is built on the first call and shared afterwards. An entry's place is its page number,
// since GetHintPageLayout indexes by page, so entries can't be reordered on their own. The two
// chain entries have no location cells because the chain list shows the positions.
const std::array<HintPageLayout, kHintPageCount>& Layouts() {
  static const std::array<HintPageLayout, kHintPageCount> layouts = {{
      {204, str::kLocation, 1, {{str::kSolvedNumber, 1}}, false, {}, false, 0},
      {205, str::kLocation, 2, {{str::kRemovableCandidate, 1}}, true, kThreeColumns, false, 0},
      {206, str::kLocation, 2, {{str::kNakedPairCandidates, 2}}, true, kFourColumns, false, 0},
      {212, str::kLocation, 2, {{str::kHiddenPairCandidates, 2, "and"}}, true, kFourColumns, false, 0},
      {213, str::kLocation, 2, {{str::kRemovableCandidate, 1}}, true, kFourColumns, false, 0},
      {215, str::kLocation, 3, {{str::kNakedTripleCandidates, 3}}, true, kFourColumns, false, 0},
      {224, str::kLocation, 3, {{str::kHiddenTripleCandidates, 3}}, true, kFourColumns, false, 0},
      {216, str::kLocation, 4, {{str::kNakedQuadCandidates, 4}}, true, kFourColumns, false, 0},
      {260,
       str::kLocation,
       0,
       {{str::kRemotePairsCandidates, 2}},
       true,
       kFourColumns,
       true,
       str::kLengthOfRemotePairsChain},
      {261, str::kLocation, 0, {{str::kXYChainsCandidates, 1}}, true, kFourColumns, true, str::kXYChainLength},
      {218, str::kLocation, 4, {{str::kCandidatesToRemove, 2}}, true, kFourColumns, false, 0},
      {219, str::kLocation, 4, {{str::kCandidateToRemove, 1}}, true, kFourColumns, false, 0},
      {217, str::kLocation, 4, {{str::kRemovedCandidate, 1}}, true, kFourColumns, false, 0},
      {222, str::kLocation, 3, {{str::kKeyCandidates, 2}, {str::kRemovedCandidate, 1}}, true, kFourColumns, false, 0},
      {220, str::kForcedChainsStartingCell, 1, {}, true, kFiveColumns, false, 0},
      {233, str::kLocation, 1, {}, true, kFourColumns, false, 0},
  }};
  return layouts;
}

// Step kinds 1..38 to their page.
constexpr std::array<HintPage, kTechMaxId + 1> kPageOfKind = {
    kPageNone,        kPageSingles,     kPageSingles,     kPageSingles,      kPageSingles,      kPageSingles,
    kPageSingles,     kPageSingles,     kPageLockedCand1, kPageLockedCand1,  kPageLockedCand2,  kPageLockedCand2,
    kPageNakedPair,   kPageNakedPair,   kPageNakedPair,   kPageHiddenPair,   kPageHiddenPair,   kPageHiddenPair,
    kPageNakedTriple, kPageNakedTriple, kPageNakedTriple, kPageHiddenTriple, kPageHiddenTriple, kPageHiddenTriple,
    kPageNakedQuad,   kPageNakedQuad,   kPageNakedQuad,   kPageUniqueRect1,  kPageUniqueRect2,  kPageNone,
    kPageNone,        kPageNone,        kPageNone,        kPageXWing,        kPageYWing,        kPageForcedChains,
    kPageBruteForce,  kPageRemotePairs, kPageXYChains};

// A count as the step recorded it, held to the room its arrays have.
int Held(int count, int capacity) { return std::clamp(count, 0, capacity); }

// Appends to the content it was given and never clears it, so the order of calls is the order on
// the page. It keeps references to the board and the content, and both must outlive it.
class PageBuilder {
 public:
  PageBuilder(const CBoard& board, int viewMode, HintPageContent& out) : m_board(board), m_view(viewMode), m_out(out) {}

  // Any view mode other than 0 selects the same second form of the symbols.
  std::string Symbol(int digit) const { return m_board.GetSymbolText(m_view != 0, digit); }

  // K is taken from the arrays, so a count larger than they are can't read past their end. Steps
  // store columns first and count from 0: column 3, row 0 becomes the pair 1, 4.
  template <std::size_t K>
  void Cells(const i32 (&columns)[K], const i32 (&rows)[K], int count) {
    for (int i = 0; i < count && i < static_cast<int>(K); ++i) m_out.cells.push_back({rows[i] + 1, columns[i] + 1});
  }
  void Cell(int column, int row) { m_out.cells.push_back({row + 1, column + 1}); }

  // The whole array becomes one candidate line, so its length decides how many edits get a value.
  template <std::size_t K>
  void Digits(const i32 (&digits)[K]) {
    std::vector<std::string> line;
    for (int d : digits) line.push_back(Symbol(d));
    m_out.candidates.push_back(line);
  }
  void Digit(int digit) { m_out.candidates.push_back({Symbol(digit)}); }

  // The cells list: one row per cell, its last columns from extra(i).
  template <typename Extra>
  void Rows(const i32* columns, const i32* rows, int count, Extra extra) {
    // Sets the number shown beside the list to the rows actually built. Callers pass a count
    // already held to the array size, as nothing is checked here.
    m_out.count = count;
    for (int i = 0; i < count; ++i) {
      std::vector<std::string> row = {std::to_string(i + 1), std::to_string(rows[i] + 1),
                                      std::to_string(columns[i] + 1)};
      // The callback must add as many texts as the page has columns after the first three.
      extra(i, row);
      m_out.rows.push_back(row);
    }
  }
  // Each mask has one bit per digit. A cell whose mask names no digit shows noneText, which is
  // empty unless the caller passes a word for it.
  void MaskRows(const i32* columns, const i32* rows, const i32* masks, int count, const std::string& noneText = "") {
    Rows(columns, rows, count, [&](int i, std::vector<std::string>& row) {
      row.push_back(RemovedCandidateText(m_board, m_view, masks[i], m_board.m_nBoxSize, noneText));
    });
  }
  // For steps that remove the same candidates from each listed cell, so one text serves all rows.
  void FixedRows(const i32* columns, const i32* rows, int count, const std::string& text) {
    Rows(columns, rows, count, [&](int, std::vector<std::string>& row) { row.push_back(text); });
  }
  void Chain(const i32* columns, const i32* rows, int length) {
    // The length is reported as recorded, even when the list below is cut off at kChainMax rows.
    m_out.chainLength = length;
    const int shown = Held(length, kChainMax);
    for (int i = 0; i < shown; ++i)
      m_out.chainRows.push_back({std::to_string(i + 1), std::to_string(rows[i] + 1), std::to_string(columns[i] + 1)});
  }

 private:
  const CBoard& m_board;
  int m_view;
  HintPageContent& m_out;
};

// Each case reads the one part of the step that belongs to its page. The usual order is cells,
// candidates, list; out.page must be set before the call because it drives the switch.
void BuildListPages(const CSolveStep& step, PageBuilder& b, HintPageContent& out) {
  const std::string none = LoadText(str::kNone_20422);
  switch (out.page) {
    case kPageSingles:
      b.Cell(step.single.column, step.single.row);
      b.Digit(step.single.digit);
      break;
    case kPageLockedCand1: {
      const StepPointing& g = step.pointing;
      b.Cells(g.columns, g.rows, 2);
      b.Digit(g.digit);
      // This page has three columns, so the callback adds nothing to the position.
      b.Rows(g.remColumns, g.remRows, Held(g.remCount, kStepList), [](int, auto&) {});
      break;
    }
    case kPageLockedCand2: {
      const StepClaiming& g = step.claiming;
      b.Cells(g.lineColumns, g.lineRows, 2);
      b.Digit(g.digit);
      // Held turns a negative count into 0 and cuts a large one to kStepList, so the loop stays
      // inside the step's arrays.
      b.MaskRows(g.remColumns, g.remRows, g.remBits, Held(g.remCount, kStepList), none);
      break;
    }
    case kPageNakedPair: {
      const StepNakedPair& g = step.nakedPair;
      b.Cells(g.columns, g.rows, 2);
      b.Digits(g.digits);
      b.MaskRows(g.remColumns, g.remRows, g.remBits, Held(g.remCount, kStepList));
      break;
    }
    case kPageHiddenPair: {
      // The list always holds the pair's two cells with what each lost.
      const StepHiddenPair& g = step.hiddenPair;
      b.Cells(g.columns, g.rows, 2);
      b.Digits(g.digits);
      b.MaskRows(g.columns, g.rows, g.removedMasks, 2, none);
      break;
    }
    case kPageNakedTriple: {
      const StepNakedTriple& g = step.nakedTriple;
      b.Cells(g.columns, g.rows, 3);
      b.Digits(g.digits);
      b.MaskRows(g.remColumns, g.remRows, g.remBits, Held(g.remCount, kStepList));
      break;
    }
    case kPageHiddenTriple: {
      const StepHiddenTriple& g = step.hiddenTriple;
      b.Cells(g.columns, g.rows, 3);
      b.Digits(g.digits);
      b.MaskRows(g.remColumns, g.remRows, g.removedMasks, Held(g.remCount, kStepList));
      break;
    }
    case kPageNakedQuad: {
      const StepNakedQuad& g = step.nakedQuad;
      b.Cells(g.columns, g.rows, 4);
      b.Digits(g.digits);
      b.MaskRows(g.remColumns, g.remRows, g.remBits, Held(g.remCount, kStepList));
      break;
    }
    case kPageUniqueRect1: {
      const StepRectangle& g = step.rectangle;
      b.Cells(g.type1Columns, g.type1Rows, 4);
      b.Digits(g.pairDigits);
      const std::string both = b.Symbol(g.pairDigits[0]) + ", " + b.Symbol(g.pairDigits[1]);
      // FixedRows expects arrays, so the single target cell is wrapped in arrays of one. With the
      // pair 3 and 7 shown as plain digits, its row ends in "3, 7".
      const i32 column[1] = {g.targetColumn}, row[1] = {g.targetRow};
      b.FixedRows(column, row, 1, both);
      break;
    }
    case kPageUniqueRect2: {
      const StepRectangle& g = step.rectangle;
      b.Cells(g.type2Columns, g.type2Rows, 4);
      b.Digit(g.extraDigit);
      b.MaskRows(g.remColumns, g.remRows, g.remBits, Held(g.remCount, kStepList));
      break;
    }
    case kPageXWing: {
      const StepXWing& g = step.xWing;
      b.Cells(g.columns, g.rows, 4);
      b.Digit(g.digit);
      // The cap has to follow the arrays being read: kStepWide here, kStepList for most other
      // pages.
      b.MaskRows(g.remColumns, g.remRows, g.remBits, Held(g.remCount, kStepWide));
      break;
    }
    case kPageYWing: {
      const StepYWing& g = step.yWing;
      b.Cells(g.columns, g.rows, 3);
      // The pivot's digits come before the removed digit because the layout lists its two
      // candidate lines in that order.
      b.Digits(g.pivotDigits);
      b.Digit(g.removedDigit);
      b.FixedRows(g.remColumns, g.remRows, Held(g.remCount, kStepList), b.Symbol(g.removedDigit));
      break;
    }
    case kPageForcedChains: {
      const StepForcedChains& g = step.forced;
      b.Cell(g.pivotColumn, g.pivotRow);
      b.Rows(g.resColumns, g.resRows, Held(g.resCount, kStepWide), [&](int i, std::vector<std::string>& row) {
        // The order follows kFiveColumns: the common candidate first, then the removed one.
        row.push_back(b.Symbol(g.resDigit[i]));
        // One bit per cell; were there more, the highest would show.
        int other = 0;
        // Turns the bit back into a digit: a value of 8 has bit 3 set, which gives 4. With no bit
        // set the column stays empty.
        for (int d = 1; d <= kMaxGrid; ++d)
          if (g.resOtherBit[i] & (1 << (d - 1))) other = d;
        row.push_back(other > 0 ? b.Symbol(other) : std::string());
      });
      break;
    }
    case kPageBruteForce: {
      const StepGuess& g = step.guess;
      b.Cell(g.column, g.row);
      // The layout has no candidate line for this page, so the digit appears only in the list.
      b.FixedRows(g.remColumns, g.remRows, Held(g.remCount, kGuessRemovals), b.Symbol(g.digit));
      break;
    }
    default:
      break;
  }
}

// Expects one of the two chain pages; whatever is not remote pairs is read as an XY chain.
void BuildChainPages(const CSolveStep& step, PageBuilder& b, HintPageContent& out) {
  if (out.page == kPageRemotePairs) {
    const StepRemotePairs& g = step.remotePairs;
    b.Chain(g.chainColumns, g.chainRows, g.chainLength);
    b.Digits(g.digits);
    b.Rows(g.remColumns, g.remRows, Held(g.remCount, kStepWide), [&](int i, std::vector<std::string>& row) {
      std::string text;
      // Only the chain's own digits are looked up, in their stored order. With digits 4 and 7
      // shown as such, bits of 72 (8 + 64) give "4,7" and bits of 64 give "7".
      for (int d : g.digits) {
        // A digit below 1 is skipped before the shift, which would otherwise have a negative
        // width.
        if (d < 1 || !(g.remBits[i] & (1 << (d - 1)))) continue;
        if (!text.empty()) text += ",";
        text += b.Symbol(d);
      }
      row.push_back(text);
    });
    return;
  }
  const StepXYChain& g = step.xyChain;
  b.Chain(g.chainColumns, g.chainRows, g.chainLength);
  b.Digit(g.endDigit);
  // Every listed cell loses the same digit, the one at the chain's ends.
  b.FixedRows(g.remColumns, g.remRows, Held(g.remCount, kStepWide), b.Symbol(g.endDigit));
}

}  // namespace

// Safe to call with any number: 13 gives the naked pair page, while 0, 29 to 32, negative kinds
// and those above kTechMaxId give kPageNone.
HintPage HintPageForKind(int kind) {
  if (kind < 0 || kind > kTechMaxId) return kPageNone;
  return kPageOfKind[static_cast<std::size_t>(kind)];
}

// The clamp makes any value yield a real layout, page 20 the last entry for instance. Callers
// therefore have to test for kPageNone themselves.
const HintPageLayout& GetHintPageLayout(HintPage page) {
  return Layouts()[static_cast<std::size_t>(std::clamp<int>(page, 0, kHintPageCount - 1))];
}

// Lists the digits whose bits are set, lowest first: mask 34 has bits 1 and 5, which gives "2,6"
// where symbols are plain digits.
std::string RemovedCandidateText(const CBoard& board, int viewMode, int mask, int boxSize,
                                 const std::string& noneText) {
  std::string text;
  // Box size 3 looks at digits 1 to 9. Higher bits are ignored, so a mask with nothing else set
  // counts as empty.
  const int n = std::min(boxSize * boxSize, kMaxGrid);
  for (int d = 1; d <= n; ++d) {
    if (!(mask & (1 << (d - 1)))) continue;
    if (!text.empty()) text += ",";
    text += board.GetSymbolText(viewMode != 0, d);
  }
  return text.empty() ? noneText : text;
}

HintPageContent BuildHintPage(const CSolveStep& step, const CBoard& board, int viewMode) {
  HintPageContent out;
  // Set before the builders run, as both of them choose what to read by out.page. A kind without a
  // page returns content with no cells, candidates or rows.
  out.page = HintPageForKind(step.kind);
  if (out.page == kPageNone) return out;
  PageBuilder builder(board, viewMode, out);
  if (GetHintPageLayout(out.page).hasChain) {
    BuildChainPages(step, builder, out);
  } else {
    BuildListPages(step, builder, out);
  }
  return out;
}
