/*
 * Tests solving techniques for soundness by walking boards with a known unique solution from state
 * to state and trying each requested technique on a fresh copy of each state. WithSolutions pairs
 * boards with the answer of CIndependentSolver and drops those without exactly one solution.
 * RunSoundness makes the trials and hands each one to CheckTrial, which compares the grids before
 * and after, then the booked statistics, and last calls the record check registered for the
 * technique. DefaultSoundnessOptions builds those checks from the rule table. A check returns an
 * empty string for success, otherwise a text naming the first problem it met.
 */
#include "SoundnessSupport.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/Technique.h"

namespace {

// Failures beyond this number are counted but their texts are not kept.
constexpr int kKeptFailures = 30;

// std::popcount accepts unsigned types only, hence the cast.
int Bits(int mask) { return std::popcount(static_cast<unsigned>(mask)); }

// Takes the column first and counts from 0, while the name gives the row first and counts from 1:
// CellName(2, 0) is "r1c3".
std::string CellName(int column, int row) { return "r" + std::to_string(row + 1) + "c" + std::to_string(column + 1); }

// Returns 0 for a length that is no board; callers use that as the error value.
int SizeOfLine(std::size_t length) { return length == 81 ? 9 : length == 256 ? 16 : 0; }

// ---- The independent solver: candidate masks with naked and hidden singles, then the cell with
// the fewest candidates tried digit by digit; it counts solutions up to two. It is a second solver
// beside tests/support's CReferenceSolver because that one, a plain search without the singles,
// takes minutes on the hardest 16x16 boards that the soundness runs solve first ----

class CIndependentSolver {
 public:
  // The constructor does the whole solve. A wrong length, an unknown symbol or clashing clues end
  // it early with m_solutions still 0, which UniqueSolution reports as "".
  explicit CIndependentSolver(const std::string& clues) : m_n(SizeOfLine(clues.size())) {
    if (m_n == 0) return;
    const int b = m_n == 9 ? 3 : 4;
    const int cells = m_n * m_n;
    // Units lie in three blocks of m_n: rows, then columns, then boxes.
    m_units.assign(3 * m_n, {});
    for (int u = 0; u < m_n; ++u)
      for (int j = 0; j < m_n; ++j) {
        m_units[u].push_back(u * m_n + j);                                                  // row u
        m_units[m_n + u].push_back(j * m_n + u);                                            // column u
        // For a 9x9 board, box 5 and j = 4 give row 3 + 1 = 4 and column 6 + 1 = 7, so cell 4 * 9
        // + 7 = 43.
        m_units[2 * m_n + u].push_back(((u / b) * b + j / b) * m_n + (u % b) * b + j % b);  // box u
      }
    // A cell may share both a row and a box with another; the search in the list keeps such a peer
    // from being entered twice. That leaves 20 peers on a 9x9 board and 39 on a 16x16 one.
    m_peers.assign(cells, {});
    for (const auto& unit : m_units)
      for (const int a : unit)
        for (const int c : unit)
          if (a != c && std::find(m_peers[a].begin(), m_peers[a].end(), c) == m_peers[a].end()) m_peers[a].push_back(c);
    // Every cell starts with all digits open: for size 9 the mask is 511, nine bits set.
    State start(cells, (1 << m_n) - 1);
    for (int i = 0; i < cells; ++i) {
      // 0 is an empty cell and is passed over; a negative value is a symbol that stands for no
      // digit.
      const int d = SymbolValue(clues[i]);
      if (d < 0 || d > m_n || (d > 0 && !Assign(start, i, d))) return;
    }
    Search(start);
  }

  // The solution when there is exactly one, else "".
  std::string UniqueSolution() const {
    // No solution and more than one both end here, so the caller cannot tell them apart.
    if (m_solutions != 1) return {};
    std::string text;
    // In a solution each mask has one bit, and its position plus one is the digit: mask 16 has
    // four trailing zeros and gives 5.
    for (const int mask : m_first) text += SymbolOf(std::countr_zero(static_cast<unsigned>(mask)) + 1);
    return text;
  }

 private:
  using State = std::vector<int>;  // candidate mask per cell; a solved cell keeps one bit

  // Keeps only digit d in cell i and takes it from the peers; false on a contradiction.
  bool Assign(State& s, int i, int d) {
    // Peers left with a single candidate are not followed up here; Propagate does that. On false
    // the state is left half changed, so callers must give it up, as they do.
    const int bit = 1 << (d - 1);
    // An earlier assignment to a peer has already removed the digit, as happens with two equal
    // clues in one row.
    if (!(s[i] & bit)) return false;
    s[i] = bit;
    for (const int p : m_peers[i]) {
      if (!(s[p] & bit)) continue;
      s[p] &= ~bit;
      if (s[p] == 0) return false;
    }
    return true;
  }

  // Naked and hidden singles until nothing changes; false on a contradiction.
  bool Propagate(State& s, std::vector<bool>& done) {
    // The flags in done let each solved cell pass its digit to its peers once. As every further
    // round needs a newly solved cell, the loop comes to an end.
    for (bool changed = true; changed;) {
      changed = false;
      for (int i = 0; i < static_cast<int>(s.size()); ++i)
        if (!done[i] && Bits(s[i]) == 1) {
          done[i] = true;
          changed = true;
          if (!Assign(s, i, std::countr_zero(static_cast<unsigned>(s[i])) + 1)) return false;
        }
      for (const auto& unit : m_units)
        for (int d = 1; d <= m_n; ++d) {
          int where = -1;
          int count = 0;
          for (const int c : unit)
            if (s[c] & (1 << (d - 1))) {
              where = c;
              ++count;
            }
          // A digit without a place left in a unit is a contradiction even while every cell still
          // has candidates.
          if (count == 0) return false;
          // Cells already down to one candidate are passed over. Without this test they would set
          // changed in each round and the loop would never end.
          if (count == 1 && Bits(s[where]) > 1) {
            changed = true;
            if (!Assign(s, where, d)) return false;
          }
        }
    }
    return true;
  }

  // The state is taken by value, so a branch can alter it freely without disturbing its caller.
  void Search(State s) {
    std::vector<bool> done(s.size(), false);
    if (!Propagate(s, done)) return;
    int best = -1;
    // Picking the cell with the fewest candidates keeps the branching small; among equals the
    // lowest index wins.
    for (int i = 0; i < static_cast<int>(s.size()); ++i)
      if (Bits(s[i]) > 1 && (best < 0 || Bits(s[i]) < Bits(s[best]))) best = i;
    // No open cell is left and Propagate met no contradiction, so this is a solution. Only the
    // first one is stored.
    if (best < 0) {
      if (m_solutions++ == 0) m_first = s;
      return;
    }
    // Two solutions already prove that the board is not unique, so the search stops there.
    for (int d = 1; d <= m_n && m_solutions < 2; ++d) {
      if (!(s[best] & (1 << (d - 1)))) continue;
      // Each digit is tried on a new copy, because a failed Assign leaves its state spoiled.
      State next = s;
      if (Assign(next, best, d)) Search(std::move(next));
    }
  }

  int m_n;
  std::vector<std::vector<int>> m_units;
  std::vector<std::vector<int>> m_peers;
  State m_first;
  int m_solutions = 0;
};

// ---- Record rules ----

constexpr std::array<RecordRule, 27> kRulesByTechnique{{
    {0, RecordCells::kChangedCells, RecordLoss::kDigitsOnly},  // 0: no operation
    {1, RecordCells::kPlacedCell, RecordLoss::kDigitsOnly},    // 1-7 singles
    {1, RecordCells::kPlacedCell, RecordLoss::kDigitsOnly},
    {1, RecordCells::kPlacedCell, RecordLoss::kDigitsOnly},
    {1, RecordCells::kPlacedCell, RecordLoss::kDigitsOnly},
    {1, RecordCells::kPlacedCell, RecordLoss::kDigitsOnly},
    {1, RecordCells::kPlacedCell, RecordLoss::kDigitsOnly},
    {1, RecordCells::kPlacedCell, RecordLoss::kDigitsOnly},
    {1, RecordCells::kChangedCells, RecordLoss::kDigitsOnly},  // 8-11 locked candidates
    {1, RecordCells::kChangedCells, RecordLoss::kDigitsOnly},
    {1, RecordCells::kChangedCells, RecordLoss::kDigitsOnly},
    {1, RecordCells::kChangedCells, RecordLoss::kDigitsOnly},
    {2, RecordCells::kChangedCells, RecordLoss::kDigitsOnly},  // 12-14 naked pairs
    {2, RecordCells::kChangedCells, RecordLoss::kDigitsOnly},
    {2, RecordCells::kChangedCells, RecordLoss::kDigitsOnly},
    {2, RecordCells::kTwoPatternCells, RecordLoss::kOtherThanDigits},  // 15-17 hidden pairs
    {2, RecordCells::kTwoPatternCells, RecordLoss::kOtherThanDigits},
    {2, RecordCells::kTwoPatternCells, RecordLoss::kOtherThanDigits},
    {3, RecordCells::kChangedCells, RecordLoss::kDigitsOnly},  // 18-20 naked triples
    {3, RecordCells::kChangedCells, RecordLoss::kDigitsOnly},
    {3, RecordCells::kChangedCells, RecordLoss::kDigitsOnly},
    {3, RecordCells::kChangedCells, RecordLoss::kOtherThanDigits},  // 21-23 hidden triples
    {3, RecordCells::kChangedCells, RecordLoss::kOtherThanDigits},
    {3, RecordCells::kChangedCells, RecordLoss::kOtherThanDigits},
    {4, RecordCells::kChangedCells, RecordLoss::kDigitsOnly},  // 24-26 naked quads
    {4, RecordCells::kChangedCells, RecordLoss::kDigitsOnly},
    {4, RecordCells::kChangedCells, RecordLoss::kDigitsOnly},
}};

using CellKey = std::pair<int, int>;  // column, row from 0

// Compares one record with what the step did to the grid. The digits and the cell list are
// validated first, since the later comparisons build on the digit mask and on the listed cells.
std::string CheckRecordByRule(const RecordRule& rule, const TrialView& t, const CStepRecord& record) {
  const CellGrid& before = *t.before;
  const CellGrid& after = *t.after;
  int digitMask = 0;
  // A record has four digit slots: the first rule.digits must hold valid digits and the rest must
  // be 0. For a pair, slots 0 and 1 are filled and slots 2 and 3 are 0.
  for (int k = 0; k < 4; ++k) {
    const int d = record.digits[k];
    if (k < rule.digits && (d < 1 || d > t.size))
      return "record digit " + std::to_string(k + 1) + " is " + std::to_string(d);
    if (k >= rule.digits && d != 0) return "record lists more than " + std::to_string(rule.digits) + " digits";
    if (k < rule.digits) digitMask |= DigitBit(d);
  }
  // Checked before the count serves as the loop bound into the record's column and row arrays.
  if (record.cellCount < 0 || record.cellCount > CStepRecord::kMaxCells)
    return "record cell count " + std::to_string(record.cellCount);

  std::vector<CellKey> listed;
  // Records count columns and rows from 1, the grid from 0.
  for (int i = 0; i < record.cellCount; ++i) listed.emplace_back(record.columns[i] - 1, record.rows[i] - 1);
  const std::set<CellKey> listedSet(listed.begin(), listed.end());
  if (listedSet.size() != listed.size()) return "record lists a cell twice";

  std::vector<CellKey> changed;
  std::vector<CellKey> placed;
  for (int x = 0; x < t.size; ++x)
    for (int y = 0; y < t.size; ++y) {
      const CBoardCell& p = before[x][y];
      const CBoardCell& q = after[x][y];
      if (p.value != q.value) placed.emplace_back(x, y);
      if (p.value != q.value || p.candidates != q.candidates) changed.emplace_back(x, y);
      // The loss rule applies to cells that stay open (-1). A cell being filled naturally loses
      // its other candidates.
      if (p.value != -1 || q.value != -1) continue;
      // Candidates present before and gone after: {1,4,5} becoming {4} gives {1,5}. With
      // kDigitsOnly the record must then name both 1 and 5; with kOtherThanDigits it may name
      // neither.
      const int lost = p.candidates & ~q.candidates;
      if (rule.loss == RecordLoss::kDigitsOnly && (lost & ~digitMask))
        return CellName(x, y) + " lost a digit that the record does not name";
      if (rule.loss == RecordLoss::kOtherThanDigits && (lost & digitMask))
        return CellName(x, y) + " lost one of the record's digits";
    }

  switch (rule.cells) {
    case RecordCells::kPlacedCell:
      // Counts changed values only, so peers that merely lost the digit do not matter here.
      if (placed.size() != 1) return std::to_string(placed.size()) + " cells placed, one expected";
      if (listed.size() != 1 || listed[0] != placed[0]) return "record does not list the placed cell";
      if (after[placed[0].first][placed[0].second].value != record.digits[0])
        return "record digit differs from the placed value";
      break;
    case RecordCells::kChangedCells: {
      if (!placed.empty()) return "a candidate technique placed a value";
      // Sets make the comparison independent of the order of the cells, and give std::includes the
      // sorted ranges it needs.
      const std::set<CellKey> changedSet(changed.begin(), changed.end());
      // While the changed cells fit into a record, it must list exactly those. In a longer step it
      // must be full and may list only cells that changed.
      if (changed.size() <= static_cast<std::size_t>(CStepRecord::kMaxCells)) {
        if (listedSet != changedSet) return "record cells differ from the cells that changed";
      } else if (listed.size() != static_cast<std::size_t>(CStepRecord::kMaxCells) ||
                 !std::includes(changedSet.begin(), changedSet.end(), listedSet.begin(), listedSet.end())) {
        return "record of a long step is not 32 changed cells";
      }
      break;
    }
    case RecordCells::kTwoPatternCells:
      if (!placed.empty()) return "a candidate technique placed a value";
      if (listed.size() != 2) return "record lists " + std::to_string(listed.size()) + " cells, two expected";
      // The pattern cells are listed whether or not both changed: one that already had just the
      // two digits stays as it was but still belongs in the record.
      for (const CellKey& cell : changed)
        if (!listedSet.count(cell)) return CellName(cell.first, cell.second) + " changed but is not listed";
      // Both cells must end with exactly the two recorded digits, so a pair cell that lacks one of
      // them is refused as well.
      for (const CellKey& cell : listed)
        if (after[cell.first][cell.second].candidates != digitMask)
          return CellName(cell.first, cell.second) + " keeps other candidates than the pair";
      break;
  }
  return {};
}

}  // namespace

// Returns the usable boards and adds a message to problems for an unreadable file or a bad line,
// so one bad line does not stop the rest. The pointer must not be null.
std::vector<std::string> ReadBoardLines(const std::string& path, std::vector<std::string>* problems) {
  std::vector<std::string> boards;
  std::ifstream in(path);
  if (!in) {
    problems->push_back("cannot read " + path);
    return boards;
  }
  std::string line;
  // Counts comment and blank lines too, so a message gives the real line number in the file.
  for (int number = 1; std::getline(in, line); ++number) {
    // Whitespace is removed anywhere in the line, which allows spaced groups and drops a trailing
    // CR. The unsigned char parameter matters because std::isspace is undefined for negative
    // values.
    line.erase(std::remove_if(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); }), line.end());
    if (line.empty() || line[0] == '#') continue;
    const int size = SizeOfLine(line.size());
    // The board size bounds the digits, so a line of 81 symbols with an A (10) is refused. A line
    // of any other length has size 0 and is refused below in any case.
    const bool symbolsOk = std::all_of(line.begin(), line.end(), [size](char c) {
      const int d = SymbolValue(c);
      return d >= 0 && d <= size;
    });
    if (size == 0 || !symbolsOk) {
      problems->push_back(path + ":" + std::to_string(number) + ": not a board of 81 or 256 symbols");
      continue;
    }
    boards.push_back(line);
  }
  return boards;
}

std::string SolveIndependently(const std::string& clues) { return CIndependentSolver(clues).UniqueSolution(); }

std::vector<BoardWithSolution> WithSolutions(const std::vector<std::string>& lines, const std::string& source,
                                             std::vector<std::string>* problems) {
  std::vector<BoardWithSolution> boards;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Numbers count the lines handed in, not the lines of the file, and a dropped board still uses
    // up its number.
    const std::string name = source + " #" + std::to_string(i + 1);
    std::string solution = SolveIndependently(lines[i]);
    if (solution.empty()) {
      problems->push_back(name + " has no unique solution");
      continue;
    }
    boards.push_back({name, SizeOfLine(lines[i].size()), lines[i], std::move(solution)});
  }
  return boards;
}

std::vector<BoardWithSolution> SoundnessBoards(const std::vector<std::string>& defaultFiles,
                                               std::vector<std::string>* problems) {
  std::vector<std::string> files = defaultFiles;
  // A non-empty variable replaces the whole default list with that one file; an empty one counts
  // as not set.
  if (const char* chosen = std::getenv("TAVRUNE_SOUNDNESS_BOARDS"); chosen != nullptr && *chosen != '\0')
    files = {chosen};
  std::vector<BoardWithSolution> boards;
  for (const std::string& file : files) {
    auto some = WithSolutions(ReadBoardLines(file, problems), file, problems);
    boards.insert(boards.end(), some.begin(), some.end());
  }
  return boards;
}

RecordCheck CheckByRule(RecordRule rule) {
  // The rule is captured by value, because the returned check is used after this call has ended.
  return [rule](const TrialView& t, const CStepRecord& record) { return CheckRecordByRule(rule, t, record); };
}

SoundnessOptions DefaultSoundnessOptions() {
  SoundnessOptions options;
  // The technique id is the index into the table, so the rows must stay in id order. Ids outside
  // this range get no record check here, and CheckTrial then accepts their record without one.
  for (int id = kTechSingleInBox; id <= kTechNakedQuadInColumn; ++id)
    options.recordChecks[id] = CheckByRule(kRulesByTechnique[id]);
  return options;
}

// Looks at the grid before the statistics, so a wrong elimination is named even when the booking
// is wrong too.
std::string CheckTrial(const TrialView& t, const SoundnessOptions& options) {
  const CellGrid& before = *t.before;
  const CellGrid& after = *t.after;
  const int n = t.size;
  const int b = n == 9 ? 3 : 4;
  bool changed = false;
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      const CBoardCell& p = before[x][y];
      const CBoardCell& q = after[x][y];
      // Without a solution this stays 0, and the comparisons with the solution below are skipped.
      const int solution = t.solution != nullptr ? (*t.solution)[x][y].value : 0;
      const std::string cell = CellName(x, y);
      // Compares all bytes of the cell, so a change of state alone counts as well.
      if (std::memcmp(&p, &q, sizeof p) != 0) changed = true;
      // A step may only remove candidates; this finds any bit that is new.
      if (q.candidates & ~p.candidates) return cell + " gained candidates";
      if (q.count != Bits(q.candidates)) return cell + " has a count that differs from its mask";
      // A value that was there before is final, and its state must stay too, so a clue remains a
      // clue.
      if (p.value != -1) {
        if (q.value != p.value || q.state != p.state) return cell + " changed a placed value";
        continue;
      }
      // A cell that stays open may lose anything but its solution digit.
      if (q.value == -1) {
        if (solution > 0 && !(q.candidates & DigitBit(solution)))
          return cell + " lost its solution digit " + SymbolOf(solution);
        continue;
      }
      if (solution > 0 && q.value != solution)
        return cell + " got " + SymbolOf(q.value) + ", the solution is " + SymbolOf(solution);
      if (q.state != kStatePlaced) return cell + " was placed with state " + std::to_string(q.state);
      // Establishes that the mask is a single bit, which the peer test below relies on.
      if (q.candidates != DigitBit(q.value)) return cell + " was placed but keeps other candidates";
      for (int i = 0; i < n; ++i) {
        // One index i runs through the row, the column and the box together. For x = 7, y = 4, b =
        // 3 and i = 5 the box cell is x = 7 - 1 + 2 = 8, y = 4 - 1 + 1 = 4.
        const int bx = x - x % b + i % b;
        const int by = y - y % b + i / b;
        for (const auto& [px, py] : {std::pair{x, i}, std::pair{i, y}, std::pair{bx, by}}) {
          const CBoardCell& peer = after[px][py];
          // Skips the cell itself, which each of the three units contains, and peers that already
          // hold a value.
          if ((px != x || py != y) && peer.value == -1 && (peer.candidates & q.candidates))
            return cell + " was placed but its peer " + CellName(px, py) + " keeps the digit";
        }
      }
    }

  const CSolveStats& stats = *t.stats;
  // A technique that reports no step must leave neither the grid nor the statistics changed.
  if (!t.applied) {
    if (changed) return "changed the grid but reported no step";
    if (stats.m_nSteps != 0 || stats.m_nScore != 0) return "booked a step that it did not report";
    return {};
  }
  if (!changed) return "reported a step but changed nothing";
  // Techniques in options.unbookedIds may change the grid without booking a step, but then they
  // may not score either.
  const bool mayGoUnbooked =
      std::find(options.unbookedIds.begin(), options.unbookedIds.end(), t.techniqueId) != options.unbookedIds.end();
  if (stats.m_nSteps == 0) {
    if (mayGoUnbooked && stats.m_nScore == 0) return {};
    return "applied a step without booking it";
  }
  // One call must book exactly one step, which also makes m_records[0] the record to examine.
  if (stats.m_nSteps != 1) return "booked " + std::to_string(stats.m_nSteps) + " steps";
  const CStepRecord& record = stats.m_records[0];
  if (record.techniqueId != t.techniqueId) return "record has technique id " + std::to_string(record.techniqueId);
  if (stats.m_nScore != CSolveStats::ScoreForTechnique(t.techniqueId))
    return "scored " + std::to_string(stats.m_nScore);
  if (stats.CountOf(t.techniqueId) != 1) return "its counter was not raised once";
  if (t.step->kind != t.techniqueId) return "step kind is " + std::to_string(t.step->kind);
  if (const auto check = options.recordChecks.find(t.techniqueId); check != options.recordChecks.end())
    return check->second(t, record);
  return {};
}

// Keeps two boards: one walks from state to state, the other is overwritten before each trial, so
// a faulty technique cannot spoil the state that the next one gets.
SoundnessReport RunSoundness(const std::vector<BoardWithSolution>& boards, const std::vector<int>& techniqueIds,
                             const SoundnessOptions& options) {
  SoundnessReport report;
  auto board = std::make_unique<CBoard>();
  auto trialBoard = std::make_unique<CBoard>();
  auto solver = std::make_unique<CBoardSolver>();
  auto trialSolver = std::make_unique<CBoardSolver>();
  solver->m_pBoard = board.get();
  trialSolver->m_pBoard = trialBoard.get();
  auto step = std::make_unique<CSolveStep>();
  auto stats = std::make_unique<CSolveStats>();
  auto before = std::make_unique<CellGrid[]>(2);  // the state, and the next one

  const auto fail = [&report](const std::string& text) {
    if (static_cast<int>(report.failures.size()) < kKeptFailures)
      report.failures.push_back(text);
    else
      ++report.unlistedFailures;
  };

  for (const BoardWithSolution& entry : boards) {
    const int n = entry.size;
    ++report.boards;
    // Both solvers get the full setup because each trial copies only m_grid; the reference grid,
    // the size and m_bSolutionKnown have to be in place on both sides.
    for (CBoardSolver* s : {solver.get(), trialSolver.get()}) {
      s->SetupBoard(n, 0, entry.name, "", nullptr, false, false);
      CBoard& target = *s->m_pBoard;
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          const int clue = SymbolValue(entry.clues[y * n + x]);
          const int digit = SymbolValue(entry.solution[y * n + x]);
          // The value -1 marks an open cell.
          target.m_grid[x][y].value = clue > 0 ? clue : -1;
          target.m_grid[x][y].state = clue > 0 ? kStateClue : kStatePlaced;
          target.m_reference[x][y] = CBoardCell{digit, kStatePlaced, DigitBit(digit), 1};
        }
      // Runs once all clues are in the grid, since candidates depend on every one of them.
      s->RecomputeCandidates();
      s->m_bSolutionKnown = 1;
    }

    // A limit of 0 means no limit; the walk then goes on until the board is full.
    for (int state = 0; options.maxStatesPerBoard == 0 || state < options.maxStatesPerBoard; ++state) {
      // Refreshes m_nEmpty, which the next line uses to end the walk.
      board->CountCells();
      if (board->m_nEmpty == 0) break;
      ++report.states;
      std::memcpy(&before[0], &board->m_grid, sizeof(CellGrid));
      bool advanced = false;
      for (const int id : techniqueIds) {
        // Every technique starts from the same state, whatever the one before it did.
        std::memcpy(&trialBoard->m_grid, &before[0], sizeof(CellGrid));
        stats->Reset();
        ++report.trials;
        // OperationFor gives a pointer to a member function, called here on the trial solver so
        // that only the trial board changes.
        const TechOperation operation = CTechnique::OperationFor(id);
        const bool applied = (trialSolver.get()->*operation)(*step, *stats);
        if (applied) ++report.applied[id];
        const TrialView trial{id,      n,          &before[0], &trialBoard->m_grid, &board->m_reference,
                              applied, step.get(), stats.get()};
        if (const std::string problem = CheckTrial(trial, options); !problem.empty())
          fail(entry.name + ", state " + std::to_string(state) + ", technique " + std::to_string(id) + ": " + problem);
        // The first technique that applies supplies the next state, while the others are still
        // tried on the current one. The order of techniqueIds therefore decides which states the
        // walk visits.
        if (applied && !advanced) {
          std::memcpy(&before[1], &trialBoard->m_grid, sizeof(CellGrid));
          advanced = true;
        }
      }
      if (advanced) {
        std::memcpy(&board->m_grid, &before[1], sizeof(CellGrid));
        continue;
      }
      // No technique applies: place the solution digit where the fewest candidates are left.
      int bestX = -1;
      int bestY = -1;
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          const CBoardCell& c = board->m_grid[x][y];
          // The strict comparison keeps the first cell in reading order among equals. The check of
          // m_nEmpty above has made sure that an open cell exists, so bestX is not -1 afterwards.
          if (c.value == -1 && (bestX < 0 || c.count < board->m_grid[bestX][bestY].count)) {
            bestX = x;
            bestY = y;
          }
        }
      // Value and state are set before PlaceDigit, which receives only the position of the cell.
      board->m_grid[bestX][bestY].value = board->m_reference[bestX][bestY].value;
      board->m_grid[bestX][bestY].state = kStatePlaced;
      solver->PlaceDigit(bestX, bestY);
      ++report.oraclePlacements;
    }
  }
  return report;
}

std::string Summary(const SoundnessReport& report) {
  std::ostringstream out;
  out << report.boards << " boards, " << report.states << " states, " << report.trials << " trials, "
      << report.oraclePlacements << " solution digits placed when no technique applied\nsteps by technique:";
  // Techniques that never applied are left out, so a missing id in this line means that it was not
  // exercised by these boards.
  for (int id = 0; id < static_cast<int>(report.applied.size()); ++id)
    if (report.applied[id] > 0) out << ' ' << id << ':' << report.applied[id];
  for (const std::string& failure : report.failures) out << '\n' << failure;
  if (report.unlistedFailures > 0) out << "\n... and " << report.unlistedFailures << " more failures";
  return out.str();
}
