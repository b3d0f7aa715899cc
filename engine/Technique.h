/*
 * Numbers the techniques and ties each to a member function pointer, so that a technique can be
 * stored and reordered as data. An entry holds no solver: whoever applies it supplies the
 * CBoardSolver, the step and the statistics.
 */
#pragma once
// One hierarchy entry: a technique id, its localized name and the solver operation that applies it.

#include <string>

// Forward declarations are enough for the pointer type and its reference parameters.
class CBoardSolver;
class CSolveStep;
class CSolveStats;

using TechOperation = bool (CBoardSolver::*)(CSolveStep&, CSolveStats&);

// The ids index the operation and score tables and are what a stored hierarchy contains, so
// renumbering them changes the meaning of existing files.
enum TechniqueId : int {
  kTechUnknown = 0,
  kTechSingleInBox = 1,
  kTechSingleInRow,
  kTechSingleInColumn,
  kTechHiddenSingleInBox,
  kTechHiddenSingleInRow,
  kTechHiddenSingleInColumn,
  kTechNakedSingle,
  kTechLockedType1InRow,
  kTechLockedType1InColumn,
  kTechLockedType2InRow,
  kTechLockedType2InColumn,
  kTechNakedPairInBox,
  kTechNakedPairInRow,
  kTechNakedPairInColumn,
  kTechHiddenPairInBox,
  kTechHiddenPairInRow,
  kTechHiddenPairInColumn,
  kTechNakedTripleInBox,
  kTechNakedTripleInRow,
  kTechNakedTripleInColumn,
  kTechHiddenTripleInBox,
  kTechHiddenTripleInRow,
  kTechHiddenTripleInColumn,
  kTechNakedQuadInBox,
  kTechNakedQuadInRow,
  kTechNakedQuadInColumn,
  kTechUniqueRectangle1 = 27,
  kTechUniqueRectangle2 = 28,
  kTechUniqueRectangle3 = 29,
  kTechUniqueRectangle4 = 30,
  kTechSingleColours1 = 31,
  kTechSingleColours2 = 32,
  kTechXWing = 33,
  kTechYWing = 34,
  kTechForcedChains = 35,
  kTechBruteForceGuess = 36,
  kTechRemotePairs = 37,
  kTechXYChains = 38,
  kTechMaxId = 38,
};

class CTechnique {
 public:
  CTechnique();
  virtual ~CTechnique() = default;

  bool SetTechnique(int id);
  void LoadName();
  void Assign(const CTechnique& other);

  // The operation bound to an id (TechNone for ids without one).
  static TechOperation OperationFor(int id);

  // Stays -1 until SetTechnique or Assign, since 0 is an id of its own.
  int m_nId = -1;
  std::string m_strName;
  TechOperation m_pOperation;
};
