/*
 * Turns a technique id into its display text and the CBoardSolver member function that applies it.
 * The operation table is indexed by id, so its rows must stay in the numeric order of TechniqueId.
 * SetTechnique does both lookups, while Assign copies their results from another entry.
 */
#include "engine/Technique.h"

#include <array>

#include "engine/BoardSolver.h"
#include "engine/Language.h"

namespace {

// The operation of each technique id; ids 0, 29 and 30 have a name but nothing to apply.
const std::array<TechOperation, kTechMaxId + 1> kOperations = {
    &CBoardSolver::TechNone,
    &CBoardSolver::TechSingleInBox,
    &CBoardSolver::TechSingleInRow,
    &CBoardSolver::TechSingleInColumn,
    &CBoardSolver::TechHiddenSingleInBox,
    &CBoardSolver::TechHiddenSingleInRow,
    &CBoardSolver::TechHiddenSingleInColumn,
    &CBoardSolver::TechNakedSingle,
    &CBoardSolver::TechLockedType1InRow,
    &CBoardSolver::TechLockedType1InColumn,
    &CBoardSolver::TechLockedType2InRow,
    &CBoardSolver::TechLockedType2InColumn,
    &CBoardSolver::TechNakedPairInBox,
    &CBoardSolver::TechNakedPairInRow,
    &CBoardSolver::TechNakedPairInColumn,
    &CBoardSolver::TechHiddenPairInBox,
    &CBoardSolver::TechHiddenPairInRow,
    &CBoardSolver::TechHiddenPairInColumn,
    &CBoardSolver::TechNakedTripleInBox,
    &CBoardSolver::TechNakedTripleInRow,
    &CBoardSolver::TechNakedTripleInColumn,
    &CBoardSolver::TechHiddenTripleInBox,
    &CBoardSolver::TechHiddenTripleInRow,
    &CBoardSolver::TechHiddenTripleInColumn,
    &CBoardSolver::TechNakedQuadInBox,
    &CBoardSolver::TechNakedQuadInRow,
    &CBoardSolver::TechNakedQuadInColumn,
    &CBoardSolver::TechUniqueRectangle1,
    &CBoardSolver::TechUniqueRectangle2,
    &CBoardSolver::TechNone,
    &CBoardSolver::TechNone,
    &CBoardSolver::TechSingleColours1,
    &CBoardSolver::TechSingleColours2,
    &CBoardSolver::TechXWing,
    &CBoardSolver::TechYWing,
    &CBoardSolver::TechForcedChains,
    &CBoardSolver::TechBruteForceGuess,
    &CBoardSolver::TechRemotePairs,
    &CBoardSolver::TechXYChains,
};

}  // namespace

CTechnique::CTechnique() : m_pOperation(&CBoardSolver::TechNone) {}

// Returns true even for an unknown id, which is still stored: id 50 given to an entry that held 33
// leaves m_nId at 50 and the operation at TechXWing.
bool CTechnique::SetTechnique(int id) {
  m_nId = id;
  LoadName();
  // An id the program does not know keeps the operation it had, so a damaged file never makes an
  // entry call something arbitrary.
  if (id >= 0 && id <= kTechMaxId) m_pOperation = kOperations[id];
  return true;
}

// The text number is the base plus the id, so the name texts must be numbered in id order without
// gaps: id 33 reads base + 33.
void CTechnique::LoadName() { m_strName = LoadText(kStrTechniqueNameBase + static_cast<unsigned>(m_nId)); }

void CTechnique::Assign(const CTechnique& other) {
  m_nId = other.m_nId;
  m_strName = other.m_strName;
  m_pOperation = other.m_pOperation;
}

// Unlike SetTechnique there is no earlier operation to keep here, so an unknown id gives TechNone.
TechOperation CTechnique::OperationFor(int id) {
  return (id >= 0 && id <= kTechMaxId) ? kOperations[id] : &CBoardSolver::TechNone;
}
