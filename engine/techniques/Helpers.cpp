#include "engine/BoardSolver.h"

// Not written yet.
int CBoardSolver::GetCellDigits(int, int, int*, int) const { return 0; }
int CBoardSolver::GetMaskDigits(int, int*, int) const { return 0; }
bool CBoardSolver::GetBoxOrigin(int, int*, int*) const { return true; }
int CBoardSolver::GetBoxIndex(int, int) const { return 0; }
bool CBoardSolver::IsDigitInBox(int, int, int) const { return false; }
bool CBoardSolver::IsDigitInColumn(int, int) const { return false; }
bool CBoardSolver::IsDigitInRow(int, int) const { return false; }
bool CBoardSolver::CountRowCellsWith(int, int, int, int, int*, int*) const { return false; }
bool CBoardSolver::CountRowPairCellsWith(int, int, int, int, int*, int*) const { return false; }
bool CBoardSolver::CountColumnCellsWith(int, int, int, int, int*, int*) const { return false; }
bool CBoardSolver::CountColumnPairCellsWith(int, int, int, int, int*, int*) const { return false; }
bool CBoardSolver::CountBoxCellsWithAny(int, int, int, int, int*, int*) const { return false; }
bool CBoardSolver::CountBoxPairCellsWith(int, int, int, int, int*, int*) const { return false; }
bool CBoardSolver::FindRowCellsForDigit(int, int, int, int*, int*, int*) const { return false; }
bool CBoardSolver::FindColumnCellsForDigit(int, int, int, int*, int*, int*) const { return false; }
CStepRecord* CBoardSolver::BookStep(CSolveStats& stats, int techniqueId) { return stats.BookStep(techniqueId); }
bool CBoardSolver::TechNone(CSolveStep&, CSolveStats&) { return false; }
