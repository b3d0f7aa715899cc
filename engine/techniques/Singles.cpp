#include "engine/BoardSolver.h"

// Not written yet.
bool CBoardSolver::TechSingleInBox(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindSingleInBox(CSolveStep&) { return false; }
bool CBoardSolver::TechSingleInRow(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindSingleInRow(CSolveStep&) { return false; }
bool CBoardSolver::TechSingleInColumn(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindSingleInColumn(CSolveStep&) { return false; }
bool CBoardSolver::TechHiddenSingleInBox(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindHiddenSingleInBox(CSolveStep&) { return false; }
bool CBoardSolver::TechHiddenSingleInRow(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindHiddenSingleInRow(CSolveStep&) { return false; }
bool CBoardSolver::TechHiddenSingleInColumn(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindHiddenSingleInColumn(CSolveStep&) { return false; }
bool CBoardSolver::TechNakedSingle(CSolveStep&, CSolveStats&) { return false; }
bool CBoardSolver::FindNakedSingle(CSolveStep&) { return false; }
