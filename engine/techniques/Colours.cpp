#include "engine/BoardSolver.h"

// Not written yet.
bool CBoardSolver::TechSingleColours1(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::TechSingleColours2(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindSingleColours(CSolveStep&) { return false; }
