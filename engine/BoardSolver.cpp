#include "engine/BoardSolver.h"

// Not written yet.
std::array<int, 32769> g_nMaskToDigit{};

CBoardSolver::CBoardSolver() : m_solutions(new CellGrid[kMaxSolutions]) {}
CBoardSolver::~CBoardSolver() = default;
int CBoardSolver::SetupBoard(int, int, const std::string&, const std::string&, CBoard*, bool, bool) { return 1; }
int CBoardSolver::RecomputeCandidates() { return 1; }
int CBoardSolver::PlaceDigit(int, int) { return 0; }
void CBoardSolver::AddCandidateBack(int, int, int) {}
int CBoardSolver::ResetSolvedCells() { return 1; }
void CBoardSolver::CopyGrid(const CellGrid&, CellGrid&) const {}
bool CBoardSolver::PumpMessages() { return true; }
int CBoardSolver::EnterValue(int, int, int, int) { return 0; }
void CBoardSolver::LoadTechniqueNames() {}
