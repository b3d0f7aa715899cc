#include "engine/Technique.h"

#include "engine/BoardSolver.h"

// Not written yet.
CTechnique::CTechnique() : m_pOperation(&CBoardSolver::TechNone) {}
bool CTechnique::SetTechnique(int) { return true; }
void CTechnique::LoadName() {}
void CTechnique::Assign(const CTechnique&) {}
TechOperation CTechnique::OperationFor(int) { return &CBoardSolver::TechNone; }
