#include "engine/BoardSolver.h"

// Not written yet.
int CBoardSolver::SolveByTechniques(CSolveStats*) { return kSolveNoSolution; }
int CBoardSolver::FindNextStep(CSolveStep*, int*) { return 0; }
