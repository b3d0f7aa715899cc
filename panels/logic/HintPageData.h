#pragma once
// What the technique detail pages of the hint pane show, apart from any widget: which page a step
// kind opens, how each page is laid out (labels, location cells, candidate edits, list columns)
// and the texts of its edits and list rows for a given step. The widgets only copy these texts.

#include <array>
#include <string>
#include <vector>

#include "generated/StringIds.h"

class CBoard;
class CSolveStep;

// The sixteen pages, in the order in which the hint pane builds, relabels and hides them.
enum HintPage : int {
  kPageNone = -1,
  kPageSingles = 0,   // CTechSinglesDlg
  kPageLockedCand1,   // CTechLockedCand1Dlg
  kPageNakedPair,     // CTechNakedPairDlg
  kPageHiddenPair,    // CTechHiddenPairDlg
  kPageLockedCand2,   // CTechLockedCand2Dlg
  kPageNakedTriple,   // CTechNakedTripleDlg
  kPageHiddenTriple,  // CTechHiddenTripleDlg
  kPageNakedQuad,     // CTechNakedQuadDlg
  kPageRemotePairs,   // CTechRemotePairsDlg
  kPageXYChains,      // CTechXYChainsDlg
  kPageUniqueRect1,   // CTechUniqueRect1Dlg
  kPageUniqueRect2,   // CTechUniqueRect2Dlg
  kPageXWing,         // CTechXWingDlg
  kPageYWing,         // CTechYWingDlg
  kPageForcedChains,  // CTechForcedChainsDlg
  kPageBruteForce,    // CTechBruteForceDlg
  kHintPageCount
};

// One line of candidate edits: its label and how many edits stand beside it.
struct HintCandidateLine {
  unsigned labelId = 0;
  int edits = 0;
  // A fixed word between the first two edits (the hidden pair's "and"), not relabelled.
  const char* between = nullptr;
};

// The fixed shape of a page.
struct HintPageLayout {
  int templateId = 0;
  unsigned locationLabelId = str::kLocation;
  int locationCells = 0;
  std::vector<HintCandidateLine> candidateLines;
  bool hasCount = true;
  // Caption ids of the cells list; empty for a page without one.
  std::vector<unsigned> columns;
  // The chain pages: a chain list of three columns above, and a chain length line.
  bool hasChain = false;
  unsigned chainLengthLabelId = 0;
};

// The page of a step kind; kPageNone for the kinds that have none (29 to 32) and for unknown ones.
HintPage HintPageForKind(int kind);
const HintPageLayout& GetHintPageLayout(HintPage page);

// The removed candidates of a mask: the symbol texts of its digits 1..boxSize^2, in increasing
// order, joined by ","; noneText when the mask holds none of them.
std::string RemovedCandidateText(const CBoard& board, int viewMode, int mask, int boxSize,
                                 const std::string& noneText = "");

// The texts one page shows for one step. Rows and columns are counted from 1.
struct HintPageContent {
  HintPage page = kPageNone;
  std::vector<std::array<int, 2>> cells;  // row, column of each location cell
  // The texts of the candidate edits, line by line as the layout has them.
  std::vector<std::vector<std::string>> candidates;
  int count = 0;
  std::vector<std::vector<std::string>> rows;  // the cells list
  int chainLength = 0;
  std::vector<std::vector<std::string>> chainRows;
};

// Everything the page of step.kind shows, with the board's symbols in viewMode. Lists hold what
// the step recorded, never more than its arrays have room for.
HintPageContent BuildHintPage(const CSolveStep& step, const CBoard& board, int viewMode);
