#include "engine/BoardSolver.h"

// Not written yet.
bool CBoardSolver::TechRemotePairs(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::TechXYChains(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindRemotePairs(CSolveStep&) { return false; }
bool CBoardSolver::FindXYChain(CSolveStep&) { return false; }
int CBoardSolver::DirectionAngle(int, int, int, int) { return 0; }
