/*
 * Turns the raw records of a solve into list rows and English sentences. DescribeStep checks the
 * step number, maps its technique id through kSentenceOf to a sentence shape, and lets CSentence
 * supply digits and cell names from the record. StatisticsRows walks a fixed display order instead
 * of the id order. Counts and ids read from the stats are brought into range before they index an
 * array, and nothing here modifies the stats or the board.
 */
#include "panels/logic/StatsReport.h"

#include <algorithm>

#include "engine/Board.h"
#include "engine/TechHierarchy.h"
#include "engine/Technique.h"

namespace {

// Id 7 comes between 3 and 4, and 37 and 38 come before 27. The array size is fixed by
// kListedTechniques, so a new id needs both changed.
constexpr std::array<int, CStatsReport::kListedTechniques> kStatisticsOrder = {
    1,  2,  3,  7,  4,  5,  6,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
    19, 20, 21, 22, 23, 24, 25, 26, 37, 38, 27, 28, 31, 32, 33, 34, 35, 36};

// The shape of the sentence that a family of techniques gets.
enum class Sentence {
  // This must stay the first enumerator: its value 0 is what the zero-initialised table below
  // gives to each id it does not set, namely 0, 29, 30 and 38.
  kFallback,
  kPlaced,           // singles
  kOneDigit,         // one digit removed from a list of cells
  kTwoDigits,        // naked pairs
  kOtherThanTwo,     // hidden pairs
  kThreeDigits,      // naked triples
  kOtherThanThree,   // hidden triples
  kFourDigits,       // naked quads
  kRectangleTarget,  // unique rectangle type I
  kColourWrap,       // single colours type II
  kCommon,           // forced chains
  kRemotePairs,
};

constexpr std::array<Sentence, kTechMaxId + 1> kSentenceOf = [] {
  std::array<Sentence, kTechMaxId + 1> table{};
  for (int id = 1; id <= 7; ++id) table[id] = Sentence::kPlaced;
  for (int id : {8, 9, 10, 11, 28, 31, 33, 34, 36}) table[id] = Sentence::kOneDigit;
  for (int id = 12; id <= 14; ++id) table[id] = Sentence::kTwoDigits;
  for (int id = 15; id <= 17; ++id) table[id] = Sentence::kOtherThanTwo;
  for (int id = 18; id <= 20; ++id) table[id] = Sentence::kThreeDigits;
  for (int id = 21; id <= 23; ++id) table[id] = Sentence::kOtherThanThree;
  for (int id = 24; id <= 26; ++id) table[id] = Sentence::kFourDigits;
  table[27] = Sentence::kRectangleTarget;
  table[32] = Sentence::kColourWrap;
  table[35] = Sentence::kCommon;
  table[37] = Sentence::kRemotePairs;
  return table;
}();

class CSentence {
 public:
  // The cell count is clamped once here, and Cell, CellList and RemotePairsSentence rely on it to
  // stay inside the record's arrays. The object keeps references, so the record and board must
  // outlive it.
  CSentence(const CStepRecord& record, const CBoard& board)
      : m_record(record), m_board(board), m_nCells(std::clamp<int>(record.cellCount, 0, CStepRecord::kMaxCells)) {}

  // k counts from 1 and is not checked; callers pass constants from 1 to 4.
  std::string Digit(int k) const { return Symbol(m_record.digits[k - 1]); }
  std::string Symbol(int digit) const { return m_board.GetSymbolText(m_board.m_nViewMode != 0, digit); }
  // Also counted from 1. A cell beyond the recorded ones gives an empty string, so sentences that
  // name a fixed cell do not read stale entries.
  std::string Cell(int k) const {
    if (k > m_nCells) return {};
    return "r" + std::to_string(m_record.rows[k - 1]) + "c" + std::to_string(m_record.columns[k - 1]);
  }
  // Completes the word "Cell" and adds the blank after it; zero cells take the plural.
  std::string Suffix() const { return m_nCells == 1 ? " " : "s "; }
  std::string CellList() const {
    std::string list;
    for (int k = 1; k <= m_nCells; ++k) {
      list += Cell(k);
      // The separator depends on what follows: with three cells, k=1 adds a comma, k=2 adds the
      // ampersand and k=3 adds nothing, as in "r1c2, r1c5 & r1c9".
      if (k + 1 == m_nCells)
        list += " & ";
      else if (k < m_nCells)
        list += ", ";
    }
    return list;
  }
  int Cells() const { return m_nCells; }
  const CStepRecord& Record() const { return m_record; }
  int Size() const { return m_board.m_nSize; }

 private:
  const CStepRecord& m_record;
  const CBoard& m_board;
  int m_nCells;
};

std::string RemotePairsSentence(const CSentence& s) {
  std::string text;
  for (int k = 1; k <= s.Cells(); ++k) {
    // Sixteen entries match the cap in MaskToDigitList, so no board size can overrun the array.
    std::array<int, 16> digits{};
    const int n =
        CStatsReport::MaskToDigitList(static_cast<unsigned>(s.Record().values[k - 1]), digits.data(), s.Size());
    // The first cell with an empty mask ends the sentence, even if later cells have digits.
    // Otherwise a mask of 18 (bits 1 and 4) names digits 2 and 5; a third digit would not be
    // named.
    if (n == 0) break;
    text += n >= 2 ? "Candidates " : "Candidate ";
    text += s.Symbol(digits[0]);
    if (n >= 2) text += " & " + s.Symbol(digits[1]);
    text += " removed in Cell " + s.Cell(k) + "; ";
  }
  return text;
}

}  // namespace

const std::array<int, CStatsReport::kListedTechniques>& CStatsReport::StatisticsOrder() { return kStatisticsOrder; }

std::vector<CStatsReport::StatisticsRow> CStatsReport::StatisticsRows(const CSolveStats& stats) {
  std::vector<StatisticsRow> rows;
  for (int id : kStatisticsOrder) {
    const int count = stats.CountOf(id);
    if (count != 0) rows.push_back({id, count});
  }
  return rows;
}

int CStatsReport::LoggedSteps(const CSolveStats& stats) {
  // A negative count becomes 0, so loops over the steps simply do not run.
  return std::clamp<int>(stats.m_nSteps, 0, CSolveStats::kMaxRecords);
}

int CStatsReport::StepTechniqueId(const CSolveStats& stats, int step) {
  // Returning 0 for a bad step or id keeps the result usable as an index into kSentenceOf, where 0
  // leads to the fallback.
  if (step < 0 || step >= LoggedSteps(stats)) return 0;
  const int id = stats.m_records[step].techniqueId;
  return id < 0 || id > kTechMaxId ? 0 : id;
}

std::string CStatsReport::HierarchyName(const CTechHierarchy& hierarchy, int techniqueId) {
  for (const CTechnique& technique : hierarchy.m_techniques)
    if (technique.m_nId == techniqueId) return technique.m_strName;
  return {};
}

int CStatsReport::MaskToDigitList(unsigned mask, int* digits, int N) {
  int count = 0;
  // Digit d sits at bit d-1, so mask 21 writes 1, 3, 5 and returns 3. The caller's array needs
  // room for min(N, 16) entries; those past the returned count are left untouched.
  for (int d = 1; d <= std::min(N, 16); ++d)
    if (mask & (1u << (d - 1))) digits[count++] = d;
  return count;
}

std::string CStatsReport::DescribeStep(const CSolveStats& stats, int step, const std::string& fallback,
                                       const CBoard& board) {
  // This check has to come before the record is bound to a reference in the next statement.
  if (step < 0 || step >= LoggedSteps(stats)) return fallback;
  const CSentence s(stats.m_records[step], board);
  switch (kSentenceOf[StepTechniqueId(stats, step)]) {
    case Sentence::kPlaced:
      return "Quest " + s.Digit(1) + " solved at " + s.Cell(1);
    case Sentence::kOneDigit:
      return "Candidate " + s.Digit(1) + " removed in Cell" + s.Suffix() + s.CellList();
    case Sentence::kTwoDigits:
      return "Candidates " + s.Digit(1) + " and/or " + s.Digit(2) + " removed in Cell" + s.Suffix() + s.CellList();
    // Here the digits are the ones that stay in the cells, unlike in the naked pair sentence,
    // where they are the ones removed.
    case Sentence::kOtherThanTwo:
      return "Candidates other than " + s.Digit(1) + " and " + s.Digit(2) + " removed in Cells " + s.Cell(1) + " & " +
             s.Cell(2);
    case Sentence::kThreeDigits:
      return "Candidates " + s.Digit(1) + ", " + s.Digit(2) + " and/or " + s.Digit(3) + " removed in Cell" +
             s.Suffix() + s.CellList();
    case Sentence::kOtherThanThree:
      return "Candidates other than " + s.Digit(1) + ", " + s.Digit(2) + " and " + s.Digit(3) + " removed in Cell" +
             s.Suffix() + s.CellList();
    case Sentence::kFourDigits:
      return "Candidates " + s.Digit(1) + ", " + s.Digit(2) + ", " + s.Digit(3) + " and " + s.Digit(4) +
             " removed in Cell" + s.Suffix() + s.CellList();
    case Sentence::kRectangleTarget:
      return "Candidates " + s.Digit(1) + " and " + s.Digit(2) + " removed in Cell " + s.Cell(1);
    case Sentence::kColourWrap:
      return "Candidate " + s.Digit(1) + " removed in " + std::to_string(s.Cells()) + " Cells " + s.CellList();
    case Sentence::kCommon:
      return "Common Candidate(s) removed in Cell" + s.Suffix() + s.CellList();
    case Sentence::kRemotePairs:
      return RemotePairsSentence(s);
    case Sentence::kFallback:
      break;
  }
  return fallback;
}
