#include "engine/BoardSolver.h"

// Not written yet.
bool CBoardSolver::TechXWing(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::TechYWing(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindXWing(CSolveStep&) { return false; }
bool CBoardSolver::FindYWing(CSolveStep&) { return false; }
