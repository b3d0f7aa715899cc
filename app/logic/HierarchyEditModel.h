#pragma once
// The technique hierarchy editor without its window: copies of the solver's stored hierarchies,
// the one shown, the selected rows of its list, and every operation of the editor's buttons. The
// dialog shows this state and hands it the list's selection as it is before each operation.

#include <array>
#include <string>

#include "engine/BoardSolver.h"
#include "engine/TechHierarchy.h"

class CHierarchyEditModel {
 public:
  static constexpr int kRows = CTechHierarchy::kEntries;
  using Selection = std::array<bool, kRows>;

  enum RenameResult : int { kRenamed, kNameEmpty, kNameTaken, kNameReadOnly };

  // Takes copies of the solver's table and count; the first hierarchy is shown.
  void Load(const CBoardSolver& solver);
  // Copies back what Close keeps: every slot, the count, and the default one as the active order.
  void Store(CBoardSolver& solver) const;

  int Count() const { return m_nCount; }
  int Index() const { return m_nIndex; }
  const CTechHierarchy& Shown() const { return m_table[m_nIndex]; }
  const CTechHierarchy& At(int i) const { return m_table[i]; }
  bool IsShownStandard() const { return Shown().m_bStandard; }
  const Selection& GetSelection() const { return m_selection; }
  void SetSelection(const Selection& selection) { m_selection = selection; }
  bool IsSelected(int row) const { return row >= 0 && row < kRows && m_selection[row]; }
  // The first and last selected rows, -1 when none is.
  int FirstSelected() const;
  int LastSelected() const;

  bool GetBruteForceLast() const { return m_bBruteForceLast; }
  void SetBruteForceLast(bool on) { m_bBruteForceLast = on; }

  // Enable rules of the buttons.
  bool CanAddHierarchy() const { return m_nCount < kMaxHierarchies; }
  bool CanGoBack() const { return m_nIndex >= 1; }
  bool CanGoForward() const { return m_nIndex < m_nCount - 1; }
  bool CanReorder() const { return !IsShownStandard(); }
  bool CanMoveUp() const { return CanReorder() && FirstSelected() >= 1; }
  bool CanMoveDown() const;
  bool CanSetDefault() const { return Shown().m_bDefault == 0; }

  // Navigation; each shows a hierarchy with its first row selected.
  void ShowIndex(int index);
  void First() { ShowIndex(0); }
  void Previous() { ShowIndex(m_nIndex - 1); }
  void Next() { ShowIndex(m_nIndex + 1); }
  void Last() { ShowIndex(m_nCount - 1); }

  // Each selected row moves one place; the selection moves with the rows. Nothing moves past
  // either end, and a standard hierarchy is never reordered. They return whether a row moved.
  bool MoveUp();
  bool MoveDown();
  bool Reverse();
  // The shown hierarchy takes the standard order and becomes the default; it keeps its name and
  // stays editable.
  void ResetRanking();
  // A new hierarchy in the standard order, default when none is; false at the limit.
  bool AddHierarchy();
  void SetShownAsDefault();
  // Empty names, names of another hierarchy and the built-in one's name are refused.
  RenameResult Rename(const std::string& name);

  // Carries Brute Force Guess to the last row; false when the hierarchy has none.
  bool MoveBruteForceLast();

 private:
  void SwapRows(int a, int b);
  void SelectFirstOnly();

  std::array<CTechHierarchy, kMaxHierarchies> m_table;
  int m_nCount = 0;
  int m_nIndex = 0;
  Selection m_selection{};
  bool m_bBruteForceLast = true;
};
