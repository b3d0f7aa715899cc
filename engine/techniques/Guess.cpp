#include "engine/BoardSolver.h"

// Not written yet.
bool CBoardSolver::TechBruteForceGuess(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindBruteForceGuess(CSolveStep&) { return false; }
