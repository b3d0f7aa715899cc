#include "engine/SolveStats.h"

// Not written yet.
void CStepRecord::AddCell(int, int, int) {}
CSolveStats::CSolveStats() { Reset(); }
void CSolveStats::Reset() {}
void CSolveStats::Accumulate(const CSolveStats&) {}
int CSolveStats::CounterForTechnique(int) { return 0; }
int CSolveStats::ScoreForTechnique(int) { return 0; }
CStepRecord* CSolveStats::BookStep(int) { return nullptr; }
int CSolveStats::CountOf(int) const { return 0; }
