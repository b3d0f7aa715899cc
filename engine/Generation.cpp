#include "engine/BoardSolver.h"

// Not written yet.
int CBoardSolver::SetLevelFromRating() { return 1; }
int CBoardSolver::RateBoard() { return 0; }
int CBoardSolver::LoadGeneratedCells(CBoardGenerator*, CBoard*) { return 1; }
int CBoardSolver::OpenProgressDialog(void*) { return 0; }
int CBoardSolver::CloseProgressDialog() { return 1; }
int CBoardSolver::GenerateBoardForLevel(int, int, int, bool, void*) { return 0; }
int CBoardSolver::SolveBoard() { return 0; }
