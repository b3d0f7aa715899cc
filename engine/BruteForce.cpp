#include "engine/BoardSolver.h"

// Not written yet.
int CBoardSolver::SolveByBruteForce(int) { return kSolveNoSolution; }
int CBoardSolver::Backtrack(int, int) { return kSolveNoSolution; }
int CBoardSolver::PropagateNakedSingles() { return kSolveNoSolution; }
