#pragma once
// The list of the technique choice dialog, apart from any window: the 36 techniques in the order
// the list shows them, which of them a solve used (only those may be chosen), and which item is
// chosen first from the technique stored last time.

#include <array>

class CSolveStats;

namespace TechniqueChoice {

inline constexpr int kItems = 36;

struct Item {
  int id = 0;
  bool enabled = false;
  // Low 16 bits the technique id, bit 16 set when it may be chosen.
  int Data() const { return id | (enabled ? 1 << 16 : 0); }
};

// The technique ids in list order: the singles, the naked single, the hidden singles, then the
// others as the standard hierarchy tries them.
const std::array<int, kItems>& ListOrder();
// The items for a solve's statistics: a technique is enabled when the solve applied it.
std::array<Item, kItems> BuildItems(const CSolveStats& stats);
// The item chosen when the dialog opens: that of lastTechnique, or the nearest enabled item above
// it; when none above is enabled, the first enabled item of the list. -1 when no item is enabled.
int PreselectIndex(const std::array<Item, kItems>& items, int lastTechnique);

}  // namespace TechniqueChoice
