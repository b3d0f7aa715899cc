// Brute-force guess: when nothing else applies, one cell takes its value from the known solution.
// The cell is chosen among those with the fewest candidates, preferring the one whose digit
// unlocks the most bivalue peers.

#include <array>

#include "engine/Technique.h"
#include "engine/techniques/AdvancedSupport.h"

using techniques::CellAt;
using techniques::CellRef;
using techniques::IsOpen;

namespace {

struct Weighing {
  CellRef cell{};
  int digit = 0;
  int weight = 0;
  int peerCount = 0;
  std::array<CellRef, kGuessRemovals> peers{};

  // The comparison is strict, so on a full tie the cell met earlier in the scan stays. Weight 4
  // with 5 peers loses to weight 4 with 6, and both lose to weight 5 with 2.
  bool IsBetterThan(const Weighing& other) const {
    return weight > other.weight || (weight == other.weight && peerCount > other.peerCount);
  }
};

class CGuessSearch {
 public:
  CGuessSearch(CBoardSolver& solver, CSolveStep& step)
      : m_solver(solver), m_step(step), m_n(techniques::GridSize(solver)) {}

  bool Run() {
    if (!m_solver.m_bAllowBruteForceTech || !(m_solver.m_bSolutionCopied || m_solver.m_bSolutionKnown)) return false;
    if (m_n < 3) return false;
    // On a 9x9 grid k runs from 2 to 8, and the first k with a usable cell ends the search, so
    // scores are compared just between cells with the same number of candidates.
    for (int k = 2; k < m_n; ++k) {
      bool found = false;
      Weighing best;
      for (int c = 0; c < m_n; ++c)
        for (int r = 0; r < m_n; ++r) {
          // Starts afresh for each cell, because Weigh counts up from zero.
          Weighing w;
          if (!Weigh(CellRef{c, r}, k, &w)) continue;
          if (!found || w.IsBetterThan(best)) best = w;
          found = true;
        }
      if (found) return Apply(best);
    }
    return false;
  }

 private:
  // The known solution's digit is usable only while the cell still has it as a candidate and no
  // peer holds it: a guess never contradicts the grid.
  bool IsUsable(CellRef cell, int digit) const {
    // The range test comes first, so that a reference value such as 0 is turned down before a bit
    // is made from it.
    if (digit < 1 || digit > m_n || !(CellAt(m_solver, cell).candidates & DigitBit(digit))) return false;
    CellRef box{};
    m_solver.GetBoxOrigin(m_solver.GetBoxIndex(cell.column, cell.row), &box.column, &box.row);
    return !m_solver.IsDigitInColumn(cell.column, digit) && !m_solver.IsDigitInRow(cell.row, digit) &&
           !m_solver.IsDigitInBox(box.column, box.row, digit);
  }

  void ListPeer(CellRef peer, Weighing* w) const {
    const CBoardCell& cell = CellAt(m_solver, peer);
    // Relies on w->digit being set already. Once the list is full, further peers add neither to it
    // nor to the weight.
    if (!IsOpen(cell) || !(cell.candidates & DigitBit(w->digit)) || w->peerCount >= kGuessRemovals) return;
    w->peers[w->peerCount++] = peer;
    // A bivalue peer that loses this digit is left with a single candidate.
    if (cell.count == 2) ++w->weight;
  }

  bool Weigh(CellRef at, int k, Weighing* w) const {
    const CBoardCell& cell = CellAt(m_solver, at);
    if (!IsOpen(cell) || cell.count != k) return false;
    w->cell = at;
    w->digit = m_solver.m_pBoard->m_reference[at.column][at.row].value;
    if (!IsUsable(at, w->digit)) return false;
    for (int r = 0; r < m_n; ++r)
      if (r != at.row) ListPeer(CellRef{at.column, r}, w);
    for (int c = 0; c < m_n; ++c)
      if (c != at.column) ListPeer(CellRef{c, at.row}, w);
    const int box = m_solver.GetBoxIndex(at.column, at.row);
    // Box cells in the same column or row were listed by the two loops above; taking them again
    // would count them twice. On a 9x9 grid that leaves at most 8 + 8 + 4 = 20 peers.
    for (const CellRef& peer : techniques::WalkBox(m_solver, box, true))
      if (peer.column != at.column && peer.row != at.row) ListPeer(peer, w);
    // Each accepted cell gets this extra one, so the ranking is unaffected: three bivalue peers
    // give weight 4.
    ++w->weight;
    return true;
  }

  bool Apply(const Weighing& w) {
    StepGuess& g = m_step.guess;
    g.column = w.cell.column;
    g.row = w.cell.row;
    g.digit = w.digit;
    g.weight = w.weight;
    g.peersWithDigit = w.peerCount;
    const int bit = DigitBit(w.digit);
    // Copied from the list Weigh made before the placement, when the peers still had the
    // candidate.
    for (int i = 0; i < w.peerCount; ++i) {
      g.remColumns[i] = w.peers[i].column;
      g.remRows[i] = w.peers[i].row;
      g.remBits[i] = bit;
    }
    g.remCount = w.peerCount;
    CBoardCell& cell = CellAt(m_solver, w.cell);
    // PlaceDigit gets just the position, so the digit and state go into the cell before the call.
    cell.value = w.digit;
    cell.state = kStatePlaced;
    m_solver.PlaceDigit(w.cell.column, w.cell.row);
    m_step.kind = kTechBruteForceGuess;
    return true;
  }

  CBoardSolver& m_solver;
  CSolveStep& m_step;
  const int m_n;
};

}  // namespace

bool CBoardSolver::FindBruteForceGuess(CSolveStep& step) { return CGuessSearch(*this, step).Run(); }

bool CBoardSolver::TechBruteForceGuess(CSolveStep& step, CSolveStats& stats) {
  if (!FindBruteForceGuess(step)) return false;
  return techniques::BookFound(*this, stats, kTechBruteForceGuess, [&](CStepRecord& record) {
    record.digits[0] = step.guess.digit;
    techniques::RecordRemovals(record, step.guess, false);
  });
}
