#pragma once
// The work block that a technique fills when it finds a step. Each technique family writes its
// own group and leaves the others as they were; only `kind` is shared, so readers look at `kind`
// first and then read that family's group only. The lists are sized for 16x16 boards.

#include <cstdint>

using i32 = std::int32_t;

inline constexpr int kStepList = 16;  // removal and cell lists of the singles-to-quads groups
inline constexpr int kStepWide = 32;  // X-Wing, colour, chain lists
inline constexpr int kChainMax = 32;  // chain cells (0-based: chain cell i is entry i-1)
inline constexpr int kColourRemovals = 256;
inline constexpr int kForcedLinks = 100;  // links per branch of a forced chain
inline constexpr int kGuessRemovals = 45;

struct StepSingle {
  i32 digit, column, row;
};
struct StepSingleBox {
  i32 box, boxColumn, boxRow;
};
struct StepClaiming {  // locked candidates type 2
  i32 digit;
  i32 lineColumns[kStepList], lineRows[kStepList], lineCount;
  i32 remColumns[kStepList], remRows[kStepList], remBits[kStepList], remCount;
};
struct StepHiddenPair {
  i32 digits[2];
  i32 columns[2], rows[2];
  i32 removedMasks[2];
};
struct StepNakedPair {
  i32 digits[2];
  i32 columns[2], rows[2];
  i32 remColumns[kStepList], remRows[kStepList], remBits[kStepList], remCount;
};
struct StepPointing {  // locked candidates type 1
  i32 digit;
  i32 columns[kStepList], rows[kStepList];
  i32 remColumns[kStepList], remRows[kStepList], remBits[kStepList], remCount;
};
struct StepNakedTriple {
  i32 digits[3];
  i32 columns[3], rows[3];
  i32 remColumns[kStepList], remRows[kStepList], remBits[kStepList], remCount;
};
struct StepHiddenTriple {
  i32 digits[3];
  i32 columns[3], rows[3];
  i32 remColumns[kStepList], remRows[kStepList], removedMasks[kStepList], remCount;
};
struct StepNakedQuad {
  i32 digits[4];
  i32 columns[4], rows[4];
  i32 remColumns[kStepList], remRows[kStepList], remBits[kStepList], remCount;
};
struct StepXWing {
  i32 digit;
  i32 columns[4], rows[4];
  i32 remColumns[kStepWide], remRows[kStepWide], remBits[kStepWide], remCount;
};
struct StepYWing {
  i32 columns[3], rows[3];  // pivot, first wing, second wing
  i32 pivotDigits[2];
  i32 removedDigit;
  i32 remColumns[kStepList], remRows[kStepList], remBits[kStepList], remCount;
};
struct StepRectangle {
  i32 pairDigits[2];
  i32 type1Columns[4], type1Rows[4];
  i32 targetColumn, targetRow;
  i32 pairMask;
  i32 extraDigit;
  i32 type2Columns[4], type2Rows[4];
  i32 remColumns[kStepList], remRows[kStepList], remBits[kStepList], remCount;
};
struct StepColours {
  i32 digit;
  i32 type;  // 31 or 32
  i32 conflictingColour;
  i32 grid[16][16];  // column first; 0 no colour, 1 or 2
  i32 remColumns[kColourRemovals], remRows[kColourRemovals], remBits[kColourRemovals], remCount;
};
struct StepRemotePairs {
  i32 digits[2];
  i32 pairMask;
  i32 chainColumns[kChainMax], chainRows[kChainMax], chainLength;
  i32 eliminationCase;  // 1 crossing cell, 2 ends in one band, 3 ends in one stack
  i32 remColumns[kStepWide], remRows[kStepWide], remBits[kStepWide];
  i32 startBoxColumn, startBoxRow, endBoxColumn, endBoxRow;
  i32 remCount;
};
struct StepXYChain {
  i32 endDigit;
  i32 endDigitBit;
  i32 linkBits[kChainMax];  // linkBits[i] links chain cell i+1 to chain cell i+2
  i32 chainColumns[kChainMax], chainRows[kChainMax], chainLength;
  i32 eliminationCase;
  i32 remColumns[kStepWide], remRows[kStepWide], remBits[kStepWide];
  i32 startBoxColumn, startBoxRow, endBoxColumn, endBoxRow;
  i32 remCount;
};
struct ForcedLink {
  i32 column, row, digit, otherDigit, forcedBy;  // forcedBy -1 for the pivot
};
struct StepForcedChains {
  i32 currentLink;
  ForcedLink links[2][kForcedLinks];
  i32 pivotColumn, pivotRow;
  i32 resColumns[kStepWide], resRows[kStepWide];
  i32 resLink1[kStepWide], resLink2[kStepWide];
  i32 resDigit[kStepWide], resOtherBit[kStepWide];
  i32 resCount;
};
struct StepGuess {
  i32 column, row, digit, weight, peersWithDigit;
  i32 remColumns[kGuessRemovals], remRows[kGuessRemovals], remBits[kGuessRemovals], remCount;
};

class CSolveStep {
 public:
  i32 kind = 0;  // technique id of the step, 0 for none
  StepSingle single{};
  StepSingleBox singleBox{};
  StepClaiming claiming{};
  StepHiddenPair hiddenPair{};
  StepNakedPair nakedPair{};
  StepPointing pointing{};
  StepNakedTriple nakedTriple{};
  StepHiddenTriple hiddenTriple{};
  StepNakedQuad nakedQuad{};
  StepXWing xWing{};
  StepYWing yWing{};
  StepRectangle rectangle{};
  StepColours colours{};
  StepRemotePairs remotePairs{};
  StepXYChain xyChain{};
  StepForcedChains forced{};
  StepGuess guess{};
};
