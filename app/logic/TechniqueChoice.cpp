/*
 * Turns a solve's statistics into list items and picks the one to open on. BuildItems fixes each
 * item's place through ListOrder, and PreselectIndex then works on places, not ids.
 */
#include "app/logic/TechniqueChoice.h"

#include "engine/SolveStats.h"

namespace TechniqueChoice {

const std::array<int, kItems>& ListOrder() {
  // Ids 29 and 30 are absent. Keep exactly kItems entries: a shorter list still compiles and ends
  // in zero ids.
  static constexpr std::array<int, kItems> order = {1,  2,  3,  7,  4,  5,  6,  8,  9,  10, 11, 12,
                                                    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                                    25, 26, 37, 38, 27, 28, 31, 32, 33, 34, 35, 36};
  return order;
}

std::array<Item, kItems> BuildItems(const CSolveStats& stats) {
  std::array<Item, kItems> items{};
  for (int i = 0; i < kItems; ++i) {
    const int id = ListOrder()[static_cast<std::size_t>(i)];
    items[static_cast<std::size_t>(i)] = {id, stats.CountOf(id) > 0};
  }
  return items;
}

// An unknown lastTechnique leaves start at 0. Id 4 sits at index 4; if disabled, id 7 at index 3
// is tried next.
int PreselectIndex(const std::array<Item, kItems>& items, int lastTechnique) {
  int start = 0;
  for (int i = 0; i < kItems; ++i) {
    if (items[static_cast<std::size_t>(i)].id == lastTechnique) {
      start = i;
      break;
    }
  }
  for (int i = start; i >= 0; --i)
    if (items[static_cast<std::size_t>(i)].enabled) return i;
  // Nothing above may be chosen: the first technique the solve did use.
  for (int i = 0; i < kItems; ++i)
    if (items[static_cast<std::size_t>(i)].enabled) return i;
  return -1;
}

}  // namespace TechniqueChoice
