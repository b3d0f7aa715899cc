#include "engine/SolveStats.h"

#include "engine/Technique.h"

namespace {

struct TechniqueBooking {
  int counter;  // 0 for ids that are never applied
  int score;
};

// Counter and score of each technique id. The counters keep an order of their own that every
// reader of the statistics shares: the two locked-candidates type 2 counters are swapped, and the
// advanced techniques are counted in the order the statistics pane lists them.
constexpr std::array<TechniqueBooking, kTechMaxId + 1> kBooking = {{
    {0, 0},                       // 0 unknown
    {1, 1},   {2, 1},   {3, 1},   // singles
    {4, 3},   {5, 3},   {6, 3},   // hidden singles
    {7, 5},                       // naked single
    {8, 6},   {9, 6},             // locked candidates type 1
    {11, 6},  {10, 6},            // locked candidates type 2
    {12, 4},  {13, 4},  {14, 4},  // naked pairs
    {15, 5},  {16, 5},  {17, 5},  // hidden pairs
    {18, 6},  {19, 6},  {20, 6},  // naked triples
    {21, 7},  {22, 7},  {23, 7},  // hidden triples
    {24, 8},  {25, 8},  {26, 8},  // naked quads
    {27, 16}, {28, 16},           // unique rectangles I and II
    {0, 0},   {0, 0},             // unique rectangles III and IV
    {33, 24}, {34, 24},           // single colours
    {31, 12}, {32, 12},           // X-Wing, Y-Wing
    {37, 16}, {38, 16},           // forced chains, brute-force guess
    {35, 12}, {36, 12},           // remote pairs, XY chains
}};

}  // namespace

void CStepRecord::AddCell(int column, int row, int value) {
  if (cellCount < 0 || cellCount >= kMaxCells) return;
  columns[cellCount] = column + 1;
  rows[cellCount] = row + 1;
  values[cellCount] = value;
  ++cellCount;
}

CSolveStats::CSolveStats() { Reset(); }

void CSolveStats::Reset() {
  m_nScore = 0;
  m_nCounters.fill(0);
  m_nSteps = 0;
  m_bValid = 0;
}

void CSolveStats::Accumulate(const CSolveStats& other) {
  for (int k = 1; k <= kCounters; ++k) m_nCounters[k] += other.m_nCounters[k];
}

int CSolveStats::CounterForTechnique(int techniqueId) {
  if (techniqueId < 0 || techniqueId > kTechMaxId) return 0;
  return kBooking[techniqueId].counter;
}

int CSolveStats::ScoreForTechnique(int techniqueId) {
  if (techniqueId < 0 || techniqueId > kTechMaxId) return 0;
  return kBooking[techniqueId].score;
}

CStepRecord* CSolveStats::BookStep(int techniqueId) {
  m_nScore += ScoreForTechnique(techniqueId);
  if (const int counter = CounterForTechnique(techniqueId); counter > 0) ++m_nCounters[counter];
  // A long 16x16 solve can pass the log: its later steps still count, they are just not listed.
  if (m_nSteps < 0 || m_nSteps >= kMaxRecords) return nullptr;
  CStepRecord& record = m_records[m_nSteps++];
  record = CStepRecord{};
  record.techniqueId = techniqueId;
  return &record;
}

int CSolveStats::CountOf(int techniqueId) const {
  const int counter = CounterForTechnique(techniqueId);
  return counter > 0 ? m_nCounters[counter] : 0;
}
