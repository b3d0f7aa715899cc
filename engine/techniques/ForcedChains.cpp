#include "engine/BoardSolver.h"

// Not written yet.
bool CBoardSolver::TechForcedChains(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindForcedChain(CSolveStep&) { return false; }
