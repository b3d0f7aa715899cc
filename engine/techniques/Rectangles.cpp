#include "engine/BoardSolver.h"

// Not written yet.
bool CBoardSolver::TechUniqueRectangle1(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::TechUniqueRectangle2(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindUniqueRectangle(CSolveStep&) { return false; }
