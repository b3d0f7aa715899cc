/*
 * Edits copies of the solver's technique hierarchies and writes them back only when Store is
 * called, so dropping the model leaves the solver as it was. Load must come first: it fills the
 * table and shows the first slot, and the editing operations then work on the shown one. Moves and
 * reversal go through SwapRows, which carries a row's selection flag along with its technique, and
 * end by bringing Brute Force Guess back to the last row while that option is on.
 */
#include "app/logic/HierarchyEditModel.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {
constexpr const char* kStandardName = "Standard Hierarchy";
}

void CHierarchyEditModel::Load(const CBoardSolver& solver) {
  for (int i = 0; i < kMaxHierarchies; ++i) m_table[i] = solver.m_hierarchies[i];
  // A count of at least 1 keeps Shown() on a loaded slot even when the solver reports none.
  m_nCount = std::clamp(solver.m_nHierarchies, 1, kMaxHierarchies);
  ShowIndex(0);
}

void CHierarchyEditModel::Store(CBoardSolver& solver) const {
  for (int i = 0; i < kMaxHierarchies; ++i) {
    solver.m_hierarchies[i] = m_table[i];
    // With several defaults the last one in use wins; with none, m_activeHierarchy stays as it
    // was.
    if (i < m_nCount && m_table[i].m_bDefault) solver.m_activeHierarchy = m_table[i];
  }
  solver.m_nHierarchies = m_nCount;
}

int CHierarchyEditModel::FirstSelected() const {
  for (int r = 0; r < kRows; ++r)
    if (m_selection[r]) return r;
  return -1;
}

int CHierarchyEditModel::LastSelected() const {
  for (int r = kRows - 1; r >= 0; --r)
    if (m_selection[r]) return r;
  return -1;
}

bool CHierarchyEditModel::CanMoveDown() const {
  const int last = LastSelected();
  return CanReorder() && last >= 0 && last < kRows - 1;
}

void CHierarchyEditModel::SelectFirstOnly() {
  m_selection.fill(false);
  m_selection[0] = true;
}

void CHierarchyEditModel::ShowIndex(int index) {
  m_nIndex = std::clamp(index, 0, std::max(m_nCount - 1, 0));
  SelectFirstOnly();
}

void CHierarchyEditModel::SwapRows(int a, int b) {
  m_table[m_nIndex].SwapTechniques(a, b);
  std::swap(m_selection[a], m_selection[b]);
}

bool CHierarchyEditModel::MoveUp() {
  if (!CanMoveUp()) return false;
  // Going down the list from row 1 lets a block move as one: with rows 2 and 3 selected, 2 swaps
  // into 1, then 3 swaps into the freed row 2.
  for (int r = 1; r < kRows; ++r)
    if (m_selection[r] && !m_selection[r - 1]) SwapRows(r, r - 1);
  if (m_bBruteForceLast) MoveBruteForceLast();
  return true;
}

bool CHierarchyEditModel::MoveDown() {
  if (!CanMoveDown()) return false;
  // The mirror of MoveUp: the lowest selected row must free its place first.
  for (int r = kRows - 2; r >= 0; --r)
    if (m_selection[r] && !m_selection[r + 1]) SwapRows(r, r + 1);
  if (m_bBruteForceLast) MoveBruteForceLast();
  return true;
}

bool CHierarchyEditModel::Reverse() {
  if (!CanReorder()) return false;
  for (int i = 0; i < kRows / 2; ++i) SwapRows(i, kRows - 1 - i);
  if (m_bBruteForceLast) MoveBruteForceLast();
  SelectFirstOnly();
  return true;
}

void CHierarchyEditModel::ResetRanking() {
  if (!CanReorder()) return;
  for (CTechHierarchy& h : m_table) h.m_bDefault = 0;
  CTechHierarchy& shown = m_table[m_nIndex];
  // The name is kept aside across SetStandardHierarchy, so the user's own name survives whatever
  // that call sets.
  const std::string name = shown.m_strName;
  shown.SetStandardHierarchy(1);
  shown.m_strName = name;
  shown.m_bStandard = false;
  SelectFirstOnly();
  if (m_bBruteForceLast) MoveBruteForceLast();
}

bool CHierarchyEditModel::AddHierarchy() {
  if (!CanAddHierarchy()) return false;
  const bool anyDefault = std::any_of(m_table.begin(), m_table.end(), [](const auto& h) { return h.m_bDefault; });
  const int index = m_nCount;
  CTechHierarchy& added = m_table[index];
  added.SetStandardHierarchy(anyDefault ? 0 : 1);
  added.m_bStandard = false;
  char name[40];
  std::snprintf(name, sizeof name, "Tech Hierarchy %d", index + 1);
  added.m_strName = name;
  ++m_nCount;
  ShowIndex(index);
  return true;
}

void CHierarchyEditModel::SetShownAsDefault() {
  for (CTechHierarchy& h : m_table) h.m_bDefault = 0;
  m_table[m_nIndex].m_bDefault = 1;
}

CHierarchyEditModel::RenameResult CHierarchyEditModel::Rename(const std::string& name) {
  if (IsShownStandard()) return kNameReadOnly;
  if (name.find_first_not_of(" \t") == std::string::npos) return kNameEmpty;
  // The file marks the built-in hierarchy by this name, so no other may take it.
  if (name == kStandardName) return kNameTaken;
  for (int i = 0; i < m_nCount; ++i)
    if (i != m_nIndex && m_table[i].m_strName == name) return kNameTaken;
  m_table[m_nIndex].m_strName = name;
  return kRenamed;
}

bool CHierarchyEditModel::MoveBruteForceLast() {
  CTechHierarchy& shown = m_table[m_nIndex];
  int p = -1;
  for (int r = 0; r < kRows; ++r)
    if (shown.m_techniques[r].m_nId == kTechBruteForceGuess) p = r;
  if (p < 0) return false;
  // Neighbour swaps, not one long swap, keep the other techniques in their relative order: each
  // row below p moves up by one.
  for (int r = p; r < kRows - 1; ++r) SwapRows(r, r + 1);
  return true;
}
