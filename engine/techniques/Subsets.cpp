#include "engine/BoardSolver.h"

// Not written yet.
bool CBoardSolver::TechNakedPairInBox(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindNakedPairInBox(CSolveStep&) { return false; }
bool CBoardSolver::TechNakedPairInRow(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindNakedPairInRow(CSolveStep&) { return false; }
bool CBoardSolver::TechNakedPairInColumn(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindNakedPairInColumn(CSolveStep&) { return false; }
bool CBoardSolver::TechHiddenPairInBox(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindHiddenPairInBox(CSolveStep&) { return false; }
bool CBoardSolver::TechHiddenPairInRow(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindHiddenPairInRow(CSolveStep&) { return false; }
bool CBoardSolver::TechHiddenPairInColumn(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindHiddenPairInColumn(CSolveStep&) { return false; }
bool CBoardSolver::TechNakedTripleInBox(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindNakedTripleInBox(CSolveStep&) { return false; }
bool CBoardSolver::TechNakedTripleInRow(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindNakedTripleInRow(CSolveStep&) { return false; }
bool CBoardSolver::TechNakedTripleInColumn(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindNakedTripleInColumn(CSolveStep&) { return false; }
bool CBoardSolver::TechHiddenTripleInBox(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindHiddenTripleInBox(CSolveStep&) { return false; }
bool CBoardSolver::TechHiddenTripleInRow(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindHiddenTripleInRow(CSolveStep&) { return false; }
bool CBoardSolver::TechHiddenTripleInColumn(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindHiddenTripleInColumn(CSolveStep&) { return false; }
bool CBoardSolver::TechNakedQuadInBox(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindNakedQuadInBox(CSolveStep&) { return false; }
bool CBoardSolver::TechNakedQuadInRow(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindNakedQuadInRow(CSolveStep&) { return false; }
bool CBoardSolver::TechNakedQuadInColumn(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindNakedQuadInColumn(CSolveStep&) { return false; }
