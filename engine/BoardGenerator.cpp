#include "engine/BoardGenerator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Host.h"
#include "engine/Language.h"
#include "engine/Random.h"
#include "engine/UniqueNine.h"

namespace {

constexpr int kStatGroupLevels = 16;
constexpr int kFirstBestRatio = 99;
// Multiply-with-carry states that map onto themselves; a generator caught in one would draw the
// same number for ever.
constexpr std::uint32_t kStuckZ = 0x9068FFFFu;
constexpr std::uint32_t kStuckW = 0x464FFFFFu;

// A constraint's mask of open choices is its count too: one bit or none left forces or ends it.
constexpr bool IsSingleOrNone(int mask) { return (mask & (mask - 1)) == 0; }

}  // namespace

CBoardGenerator::CBoardGenerator() = default;
CBoardGenerator::~CBoardGenerator() = default;

int CBoardGenerator::Init(int N) {
  Random::SeedFromClock(65);
  m_pArena.reset();
  m_pStats.reset();
  m_nSize = m_nCells = 0;
  if (N != 9 && N != 16) {
    EngineHost().MessageBox("System Error: Unknown Board Size !!!", MB_OK | MB_ICONERROR);
    return 0;
  }
  const int cells = N * N;
  const int choices = N * cells;
  const int constraints = 4 * cells;
  const int groups = cells / kStatGroupLevels + 1;
  const std::size_t table = static_cast<std::size_t>(groups) * (constraints + 1);

  const std::pair<int**, std::size_t> ints[] = {
      {&m_pClues, cells + 1},
      {&m_pOrder, cells + 1},
      {&m_pChoiceLinks, kLinkStride * (choices + 1)},
      {&m_pConsChoices, N * (constraints + 1)},
      {&m_pDrawMask, constraints + 1},
      {&m_pChoiceMask, constraints + 1},
      {&m_pCovered, constraints + 1},
      {&m_pActive, constraints},
      {&m_pActivePos, constraints + 1},
      {&m_pTied, constraints},
      {&m_pForced, constraints + 1},
      {&m_pCellUnit, 3 * (cells + 1)},
      {&m_pUnitCells, 3 * cells},
      {&m_pUnitDigits, 3 * N},
      {&m_pLevelCons, cells + 1},
      {&m_pLevelPos, cells + 1},
      {&m_pLevelForced, cells + 1},
      {&m_pLevelTaken, 4 * (cells + 1)},
      {&m_pLayerDigit, cells + 1},
      {&m_pLayerCount, choices + 1},
      {&m_pLayerMask, constraints + 1},
      {&m_pLayerCovered, constraints + 1},
      {&m_pLayerChanged, cells},
  };
  const std::pair<std::int64_t**, std::size_t> wides[] = {
      {&m_pStatNodes, table}, {&m_pStatVisits, table}, {&m_pStatStamp, table}, {&m_pLevelNode, cells + 1}};
  std::size_t intCount = 0, wideCount = 0;
  for (const auto& block : ints) intCount += block.second;
  for (const auto& block : wides) wideCount += block.second;
  m_pArena.reset(new (std::nothrow) int[intCount]());
  m_pStats.reset(new (std::nothrow) std::int64_t[wideCount]());
  if (!m_pArena || !m_pStats) {
    m_pArena.reset();
    m_pStats.reset();
    EngineHost().MessageBox(LoadText(str::kNotEnoughMemoryToGenerateBoardEndOf), MB_OK | MB_ICONERROR);
    return 0;
  }
  int* nextInt = m_pArena.get();
  for (const auto& [array, count] : ints) *array = std::exchange(nextInt, nextInt + count);
  std::int64_t* nextWide = m_pStats.get();
  for (const auto& [array, count] : wides) *array = std::exchange(nextWide, nextWide + count);

  m_nSize = N;
  m_nBoxSize = N == 9 ? 3 : 4;
  m_nCells = cells;
  m_nChoices = choices;
  m_nConstraints = constraints;
  m_nStamp = 0;
  m_layerOpen.assign(static_cast<std::size_t>(constraints) / 64 + 1, 0);
  BuildTables();
  return 1;
}

// The exact-cover model is a fixed fact of the size, so it is built once per Init.
void CBoardGenerator::BuildTables() {
  const int n = m_nSize;
  const int b = m_nBoxSize;
  for (int k = 1; k <= m_nConstraints; ++k) {
    int power = 1;
    while (power < k) power <<= 1;
    m_pDrawMask[k] = power - 1;
  }
  std::vector<int> listed(m_nConstraints + 1, 0);  // how many choices each constraint lists so far
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      const int box = ((r - 1) / b) * b + (c - 1) / b;
      int* unit = &m_pCellUnit[((r - 1) * n + c) * 3];
      unit[0] = r - 1;
      unit[1] = n + c - 1;
      unit[2] = 2 * n + box;
      const int cell = (r - 1) * n + c;
      m_pUnitCells[unit[0] * n + c - 1] = cell;
      m_pUnitCells[unit[1] * n + r - 1] = cell;
      m_pUnitCells[unit[2] * n + ((r - 1) % b) * b + (c - 1) % b] = cell;
      for (int d = 1; d <= n; ++d) {
        const int choice = ChoiceOf((r - 1) * n + c, d);
        int* cons = &m_pChoiceLinks[choice * kLinkStride];
        cons[0] = (r - 1) * n + c;
        cons[1] = m_nCells + box * n + d;
        cons[2] = 2 * m_nCells + (r - 1) * n + d;
        cons[3] = 3 * m_nCells + (c - 1) * n + d;
        for (int k = 0; k < 4; ++k) {
          const int position = listed[cons[k]]++;
          m_pConsChoices[cons[k] * n + position] = choice;
          cons[4 + k] = 1 << position;
        }
      }
    }
  }
  ClearClues();
  ResetLayer();
}

void CBoardGenerator::ClearClues() {
  m_bProven = false;
  if (m_pClues) std::fill(m_pClues, m_pClues + m_nCells + 1, 0);
}

std::string CBoardGenerator::GetClueText() const {
  std::string text;
  text.reserve(m_nCells);
  for (int i = 1; i <= m_nCells; ++i) text += kAlphabet[m_pClues[i]];
  return text;
}

int CBoardGenerator::TargetClueCount(int cells, int level, int draw) {
  level = std::clamp(level, 0, kMaxLevel);
  if (cells == 81) return draw % (12 - level) - level + 26;
  return draw % (10 - level) - level + 122;
}

std::uint32_t CBoardGenerator::Draw() {
  m_z = 36969u * (m_z & 0xFFFFu) + (m_z >> 16);
  m_w = 18000u * (m_w & 0xFFFFu) + (m_w >> 16);
  return m_z ^ m_w;
}

int CBoardGenerator::DrawBelow(int count) {
  const std::uint32_t mask = static_cast<std::uint32_t>(m_pDrawMask[count]);
  std::uint32_t value;
  do value = Draw() & mask;
  while (value >= static_cast<std::uint32_t>(count));
  return static_cast<int>(value);
}

void CBoardGenerator::MixEntropy(std::uint32_t t) {
  m_z += t;
  m_w ^= t;
  if (m_z == 0 || m_z == kStuckZ) m_z = 36;
  if (m_w == 0 || m_w == kStuckW) m_w = 52;
}

int CBoardGenerator::Generate(int, int style, int level) {
  if (!m_pArena) return 0;
  m_nTarget = TargetClueCount(m_nCells, level, Random::Rand());
  // Finer than the clock's seconds, so that two generators started together draw apart.
  MixEntropy(Random::ClockEntropy());
  ClearClues();
  const bool filled = CountSolutions(kCoverFirstGrid) == kCoverOne;
  m_solution.assign(m_pClues, m_pClues + m_nCells + 1);
  if (m_nSize == 9) FindSwappableRectangles();
  DrawCellOrder();
  m_nCountedClues = m_nCells;
  if (style == kStylePlain)
    RemovePlain();
  else if (style == kStyleSymmetric)
    RemoveSymmetric();
  m_bProven = filled;
  return 0;
}

void CBoardGenerator::DrawCellOrder() {
  for (int i = 1; i <= m_nCells; ++i) {
    int j;
    do j = static_cast<int>(Draw() & 255u);
    while (j >= i);
    ++j;
    m_pOrder[i] = j == i ? i : m_pOrder[j];
    m_pOrder[j] = i;
  }
}

void CBoardGenerator::RemovePlain() {
  CountUnitDigits();
  for (int i = 1; i <= m_nCells; ++i) {
    const int cell = m_pOrder[i];
    if (const int digit = m_pClues[cell]) {
      TakeClue(cell);
      if (!KeepsOneSolution(cell, digit))
        PutClue(cell, digit);
      else
        --m_nCountedClues;
    }
    if (m_nCountedClues <= m_nTarget) return;
  }
}

void CBoardGenerator::RemoveSymmetric() {
  CountUnitDigits();
  for (int i = 1; i <= m_nCells; ++i) {
    const int cell = m_pOrder[i];
    const int partner = m_nCells + 1 - cell;
    if (const int digit = m_pClues[cell]) {
      TakeClue(cell);
      if (!KeepsOneSolution(cell, digit)) {
        PutClue(cell, digit);
      } else {
        // The centre cell of a 9x9 grid is its own partner: its removal was tested already, and
        // it counts twice like any pair.
        const int partnerDigit = m_pClues[partner];
        bool unique = true;
        if (partner != cell) {
          TakeClue(partner);
          unique = KeepsOneSolution(partner, partnerDigit);
        }
        if (!unique) {
          PutClue(cell, digit);
          PutClue(partner, partnerDigit);
        } else {
          m_nCountedClues -= 2;
        }
      }
    }
    if (m_nCountedClues <= m_nTarget) return;
  }
}

// Whether the clues force the digit into the empty cell by themselves: the cell sees every other
// digit, or one of its units has no other cell that could take the digit. Then the board has the
// solutions that it had with the cell's clue, and a removal needs no search.
bool CBoardGenerator::IsForced(int cell, int digit) const {
  const int* const seen = m_pUnitDigits;
  const int* const unitOf = m_pCellUnit;
  const auto sees = [&](int c) { return seen[unitOf[c * 3]] | seen[unitOf[c * 3 + 1]] | seen[unitOf[c * 3 + 2]]; };
  const int bit = 1 << (digit - 1);
  if ((sees(cell) | bit) == (1 << m_nSize) - 1) return true;
  for (int k = 0; k < 3; ++k) {
    const int* members = &m_pUnitCells[unitOf[cell * 3 + k] * m_nSize];
    bool alone = true;
    for (int j = 0; j < m_nSize && alone; ++j) {
      const int c = members[j];
      alone = c == cell || m_pClues[c] != 0 || (sees(c) & bit) != 0;
    }
    if (alone) return true;
  }
  return false;
}

// The rectangles of the complete grid whose four cells lie in two boxes and hold two digits
// crosswise: swapping those digits gives another complete grid. A board that keeps none of the four
// cells has both grids for solutions, so about a third of the removals that must fail are known
// to fail without a search.
void CBoardGenerator::FindSwappableRectangles() {
  m_rectangles.clear();
  const int n = m_nSize;
  const int b = m_nBoxSize;
  const auto at = [&](int r, int c) { return m_solution[r * n + c + 1]; };
  for (int r1 = 0; r1 < n; ++r1) {
    for (int r2 = r1 + 1; r2 < n; ++r2) {
      for (int c1 = 0; c1 < n; ++c1) {
        for (int c2 = c1 + 1; c2 < n; ++c2) {
          // One band and two stacks, or one stack and two bands: two boxes.
          if ((r1 / b == r2 / b) == (c1 / b == c2 / b)) continue;
          if (at(r1, c1) != at(r2, c2) || at(r1, c2) != at(r2, c1)) continue;
          m_rectangles.push_back({r1 * n + c1 + 1, r1 * n + c2 + 1, r2 * n + c1 + 1, r2 * n + c2 + 1});
        }
      }
    }
  }
}

bool CBoardGenerator::EmptiesARectangle() const {
  for (const auto& cells : m_rectangles)
    if (!m_pClues[cells[0]] && !m_pClues[cells[1]] && !m_pClues[cells[2]] && !m_pClues[cells[3]]) return true;
  return false;
}

// The removal keeps the digits of each unit's clues beside the clues, for IsForced.
void CBoardGenerator::CountUnitDigits() {
  std::fill(m_pUnitDigits, m_pUnitDigits + 3 * m_nSize, 0);
  for (int c = 1; c <= m_nCells; ++c)
    if (m_pClues[c]) ToggleUnitDigit(c, m_pClues[c]);
}

void CBoardGenerator::ToggleUnitDigit(int cell, int digit) {
  for (int k = 0; k < 3; ++k) m_pUnitDigits[m_pCellUnit[cell * 3 + k]] ^= 1 << (digit - 1);
}

void CBoardGenerator::TakeClue(int cell) {
  if (!m_pClues[cell]) return;
  ToggleUnitDigit(cell, m_pClues[cell]);
  m_pClues[cell] = 0;
}

void CBoardGenerator::PutClue(int cell, int digit) {
  ToggleUnitDigit(cell, digit);
  m_pClues[cell] = digit;
}

// Whether the clues left, now that the cell has lost its digit, still have one solution only; the
// removal starts from a complete grid, so they always have that one. A 9x9 board asks the clues
// themselves and then the bit-board search, neither of which draws random numbers: the removal
// keeps exactly the clues that the exact cover would keep, but the draws of the exact cover's ties
// no longer pass from one board's removal into the next board's grid.
bool CBoardGenerator::KeepsOneSolution(int cell, int digit) {
  if (m_nSize != 9) return CountSolutions(kCoverUniqueness) == kCoverOne;
  if (IsForced(cell, digit)) return true;
  if (EmptiesARectangle()) return false;
  NineValues values;
  for (int i = 0; i < 81; ++i) values[i] = static_cast<std::uint8_t>(m_pClues[i + 1]);
  static constexpr unsigned kNeverAsk = 1u << 31;
  return CountNineSolutions(
             values, [](int) { return true; }, kNeverAsk)
             .count == 1;
}

// ---- The exact-cover search ----

void CBoardGenerator::RemoveActive(int constraint) {
  const int at = m_pActivePos[constraint];
  const int last = m_pActive[m_nActive - 1];
  m_pActive[at] = last;
  m_pActivePos[last] = at;
  m_pActive[m_nActive - 1] = constraint;
  m_pActivePos[constraint] = m_nActive - 1;
  --m_nActive;
}

// The choice settles its 4 constraints: every choice still open in them is taken (the choice
// itself among them) and leaves the lists of its other constraints. What each constraint held is
// kept for the level, so that Uncover gives back exactly those. The work is on locals: the
// compiler cannot tell that the stores into the arrays leave the members alone.
void CBoardGenerator::Cover(int choice, int level) {
  const int* cons = ConstraintsOf(choice);
  int* const covered = m_pCovered;
  for (int k = 0; k < 4; ++k) {
    covered[cons[k]] = 1;
    RemoveActive(cons[k]);
  }
  int* const mask = m_pChoiceMask;
  int* const forced = m_pForced;
  const int* const links = m_pChoiceLinks;
  int top = m_nForcedTop;
  bool deadEnd = false;
  int* kept = &m_pLevelTaken[level * 4];
  // One pass for each of the four constraints, its number a constant, so that the three other
  // constraints of every taken choice are updated without a loop.
  const auto take = [&](auto constant) {
    constexpr int k = decltype(constant)::value;
    const int* list = ChoicesOf(cons[k]);
    const int open = mask[cons[k]];
    kept[k] = open;
    for (int rest = open; rest != 0; rest &= rest - 1) {
      const int* link = &links[list[std::countr_zero(static_cast<unsigned>(rest))] * kLinkStride];
      for (int i = 0; i < 4; ++i) {
        // The taken choice's k-th constraint is cons[k] itself: covered now, it holds no open
        // choice until Uncover, so its mask is neither read nor needs the bit cleared.
        if (i == k) continue;
        const int c = link[i];
        const int left = mask[c] &= ~link[4 + i];
        if (covered[c] || !IsSingleOrNone(left)) continue;
        if (left == 0)
          deadEnd = true;
        else
          forced[top++] = c;
      }
    }
  };
  take(std::integral_constant<int, 0>{});
  take(std::integral_constant<int, 1>{});
  take(std::integral_constant<int, 2>{});
  take(std::integral_constant<int, 3>{});
  m_nForcedTop = top;
  m_bDeadEnd = deadEnd;
}

// Undoes the level's Cover in reverse order, so that the set of uncovered constraints gets its
// members back by growing again.
void CBoardGenerator::Uncover(int choice, int level) {
  const int* cons = ConstraintsOf(choice);
  const int* kept = &m_pLevelTaken[level * 4];
  // Locals, as in Cover: the stores could otherwise change the tables as far as the compiler knows.
  int* const mask = m_pChoiceMask;
  const int* const links = m_pChoiceLinks;
  for (int k = 3; k >= 0; --k) {
    const int* list = ChoicesOf(cons[k]);
    for (int rest = kept[k]; rest != 0; rest &= rest - 1) {
      const int* link = &links[list[std::countr_zero(static_cast<unsigned>(rest))] * kLinkStride];
      for (int i = 0; i < 4; ++i)
        if (i != k) mask[link[i]] |= link[4 + i];  // cons[k] kept its bits, as Cover left them
    }
  }
  for (int k = 3; k >= 0; --k) m_pCovered[cons[k]] = 0;
  m_nActive += 4;
}

// The constraint with the fewest choices left; among equals, the one whose choices cost the
// fewest nodes so far at this depth, starting the comparison at a random one.
int CBoardGenerator::ChooseConstraint(int level) {
  // A constraint left with one choice is taken first. The stack may hold constraints that were
  // covered since, or given back choices by a step back; they are passed over.
  while (m_nForcedTop > 0) {
    const int c = m_pForced[--m_nForcedTop];
    if (!m_pCovered[c] && IsSingleOrNone(m_pChoiceMask[c])) return c;
  }
  int fewest = INT_MAX;
  int tied = 0;
  const int* const active = m_pActive;
  const int* const mask = m_pChoiceMask;
  int* const tiedList = m_pTied;
  const int count = m_nActive;
  for (int i = 0; i < count; ++i) {
    const int c = active[i];
    const int available = std::popcount(static_cast<unsigned>(mask[c]));
    if (available < fewest) {
      if (available < 2) return c;
      fewest = available;
      tied = 0;
    }
    // Written always and kept only on a tie: the tie is too irregular a branch to predict.
    tiedList[tied] = c;
    tied += available == fewest;
  }
  if (tied == 1) return tiedList[0];

  const int start = DrawBelow(tied);
  const std::size_t row = static_cast<std::size_t>(level / kStatGroupLevels) * (m_nConstraints + 1);
  int best = m_pTied[start];
  std::int64_t bestRatio = kFirstBestRatio;
  // From the drawn start round to it again; a wrap instead of a division at every step.
  for (int k = 0, i = start; k < tied; ++k, i = i + 1 == tied ? 0 : i + 1) {
    const int c = m_pTied[i];
    const std::size_t at = row + c;
    if (m_pStatStamp[at] != m_nStamp) continue;  // never visited in this search
    const std::int64_t nodes = m_pStatNodes[at];
    const std::int64_t visits = m_pStatVisits[at];
    if (nodes < visits * bestRatio) {
      best = c;
      bestRatio = nodes / visits;
    }
  }
  return best;
}

// The next choice of the level's constraint that is still open, or 0 when none is left.
int CBoardGenerator::NextChoice(int level) {
  const int constraint = m_pLevelCons[level];
  const int rest = m_pChoiceMask[constraint] & ~((1 << m_pLevelPos[level]) - 1);
  if (rest == 0) return 0;
  const int position = std::countr_zero(static_cast<unsigned>(rest));
  m_pLevelPos[level] = position + 1;
  return ChoicesOf(constraint)[position];
}

void CBoardGenerator::RecordVisit(int level) {
  const std::size_t at =
      static_cast<std::size_t>(level / kStatGroupLevels) * (m_nConstraints + 1) + m_pLevelCons[level];
  if (m_pStatStamp[at] != m_nStamp) {
    m_pStatStamp[at] = m_nStamp;
    m_pStatNodes[at] = 0;
    m_pStatVisits[at] = 0;
  }
  m_pStatNodes[at] += m_nNodes - m_pLevelNode[level];
  ++m_pStatVisits[at];
}

// ---- The clue layer ----
// What the clues leave of the model is kept from one search to the next and brought up to date
// with the cells whose clue changed: the generator's removal changes one clue per search. Here a
// choice counts how many covered constraints exclude it, so that clues come and go in any order.

void CBoardGenerator::ResetLayer() {
  std::fill(m_pLayerDigit, m_pLayerDigit + m_nCells + 1, 0);
  std::fill(m_pLayerCount, m_pLayerCount + m_nChoices + 1, 0);
  std::fill(m_pLayerMask, m_pLayerMask + m_nConstraints + 1, (1 << m_nSize) - 1);
  std::fill(m_pLayerCovered, m_pLayerCovered + m_nConstraints + 1, 0);
  std::fill(m_layerOpen.begin(), m_layerOpen.end(), 0);
  for (int c = 1; c <= m_nConstraints; ++c) m_layerOpen[c / 64] |= std::uint64_t{1} << (c % 64);
  m_nLayerClues = 0;
}

bool CBoardGenerator::AddLayerClue(int cell, int digit) {
  const int choice = ChoiceOf(cell, digit);
  const int* cons = ConstraintsOf(choice);
  for (int k = 0; k < 4; ++k)
    if (m_pLayerCovered[cons[k]]) return false;
  for (int k = 0; k < 4; ++k) {
    m_pLayerCovered[cons[k]] = 1;
    m_layerOpen[cons[k] / 64] &= ~(std::uint64_t{1} << (cons[k] % 64));
    const int* list = ChoicesOf(cons[k]);
    for (int j = 0; j < m_nSize; ++j) {
      const int other = list[j];
      if (m_pLayerCount[other]++ != 0) continue;
      const int* otherCons = ConstraintsOf(other);
      const int* otherBits = BitsOf(other);
      for (int i = 0; i < 4; ++i) {
        m_pLayerMask[otherCons[i]] &= ~otherBits[i];
      }
    }
  }
  m_pLayerDigit[cell] = digit;
  ++m_nLayerClues;
  return true;
}

void CBoardGenerator::RemoveLayerClue(int cell) {
  const int* cons = ConstraintsOf(ChoiceOf(cell, m_pLayerDigit[cell]));
  for (int k = 0; k < 4; ++k) {
    m_pLayerCovered[cons[k]] = 0;
    m_layerOpen[cons[k] / 64] |= std::uint64_t{1} << (cons[k] % 64);
    const int* list = ChoicesOf(cons[k]);
    for (int j = 0; j < m_nSize; ++j) {
      const int other = list[j];
      if (--m_pLayerCount[other] != 0) continue;
      const int* otherCons = ConstraintsOf(other);
      const int* otherBits = BitsOf(other);
      for (int i = 0; i < 4; ++i) {
        m_pLayerMask[otherCons[i]] |= otherBits[i];
      }
    }
  }
  m_pLayerDigit[cell] = 0;
  --m_nLayerClues;
}

// Step one of the search: the clues take their choices, and every constraint is left with the
// choices that no clue excludes. Returns the number of clues, or kCoverConflict.
int CBoardGenerator::TakeClues() {
  const int n = m_nSize;
  const int cells = m_nCells;
  const int* const layerDigit = m_pLayerDigit;
  const int* const clueOf = m_pClues;
  // Every clue that changed leaves the layer before any new one joins it, so that a new clue is
  // never refused for the old one it replaces.
  int* const changed = m_pLayerChanged;
  int changes = 0;
  for (int cell = 1; cell <= cells; ++cell) {
    if (layerDigit[cell] == clueOf[cell]) continue;
    if (layerDigit[cell] != 0) RemoveLayerClue(cell);
    changed[changes++] = cell;
  }
  for (int j = 0; j < changes; ++j) {
    const int cell = changed[j];
    const int digit = clueOf[cell];
    if (digit == 0) continue;
    // A clue that conflicts stays out of the layer; the next search tries it again.
    if (digit < 0 || digit > n) return kCoverConflict;
    if (!AddLayerClue(cell, digit)) return kCoverConflict;
  }

  const int constraints = m_nConstraints;
  std::copy(m_pLayerMask, m_pLayerMask + constraints + 1, m_pChoiceMask);
  std::copy(m_pLayerCovered, m_pLayerCovered + constraints + 1, m_pCovered);
  // Locals, as the stores into the arrays could otherwise change the counts as far as the
  // compiler knows.
  int active = 0, forced = 0;
  bool deadEnd = false;
  const int* const mask = m_pChoiceMask;
  int* const activeList = m_pActive;
  int* const activePos = m_pActivePos;
  int* const forcedList = m_pForced;
  const int words = static_cast<int>(m_layerOpen.size());
  for (int w = 0; w < words; ++w) {
    for (std::uint64_t open = m_layerOpen[w]; open != 0; open &= open - 1) {
      const int c = w * 64 + std::countr_zero(open);
      activePos[c] = active;
      activeList[active++] = c;
      if (mask[c] == 0)
        deadEnd = true;
      else if (IsSingleOrNone(mask[c]))
        forcedList[forced++] = c;
    }
  }
  m_nActive = active;
  m_nForcedTop = forced;
  m_bDeadEnd = deadEnd;
  return m_nLayerClues;
}

int CBoardGenerator::CountSolutions(int mode) {
  if (!m_pArena) return kCoverNone;
  if (mode == kCoverFirstGrid) m_bProven = false;
  const int n = m_nSize;
  const int clues = TakeClues();
  if (clues == kCoverConflict) return kCoverConflict;
  if (clues == m_nCells) return kCoverOne;
  ++m_nStamp;  // forgets the statistics of the previous search
  m_nNodes = 0;

  const bool fill = mode == kCoverFirstGrid;
  int solutions = 0;
  int level = clues;
  bool descend = !m_bDeadEnd;
  for (;;) {
    if (descend) {
      m_pLevelCons[level] = ChooseConstraint(level);
      m_pLevelPos[level] = 0;
    } else {
      // Back to the previous level: its choice is undone and the next one tried.
      if (level == clues) return solutions;
      --level;
      m_nForcedTop = m_pLevelForced[level];
      RecordVisit(level);
      const int undone = ChoicesOf(m_pLevelCons[level])[m_pLevelPos[level] - 1];
      Uncover(undone, level);
      if (fill) m_pClues[(undone - 1) / n + 1] = 0;
    }
    const int choice = NextChoice(level);
    if (choice == 0) {
      descend = false;
      continue;
    }
    if (fill) m_pClues[(choice - 1) / n + 1] = (choice - 1) % n + 1;
    m_pLevelForced[level] = m_nForcedTop;
    Cover(choice, level);
    m_pLevelNode[level] = ++m_nNodes;
    ++level;
    if (level == m_nCells) {
      ++solutions;
      if (fill) return kCoverOne;
      if (solutions > 1) return kCoverSeveral;
      descend = false;
      continue;
    }
    descend = !m_bDeadEnd;
  }
}
