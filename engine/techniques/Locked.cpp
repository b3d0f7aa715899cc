#include "engine/BoardSolver.h"

// Not written yet.
bool CBoardSolver::TechLockedType1InRow(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindLockedType1InRow(CSolveStep&) { return false; }
bool CBoardSolver::TechLockedType1InColumn(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindLockedType1InColumn(CSolveStep&) { return false; }
bool CBoardSolver::TechLockedType2InRow(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindLockedType2InRow(CSolveStep&) { return false; }
bool CBoardSolver::TechLockedType2InColumn(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindLockedType2InColumn(CSolveStep&) { return false; }
