#pragma once
// The levels that a rating falls in. The rating is the score of the techniques that solved the
// board; each level takes a window of ratings, written here once for the rating, the generators,
// the special generation and the multi-board pages.

#include <array>

// The rating window of each level: a board of level L has lo <= rating < hi. Level 0
// ("Unspecified") takes any board that the techniques solve.
struct LevelWindow {
  int lo;
  int hi;
};
inline constexpr int kMaxLevel = 6;
inline constexpr std::array<LevelWindow, kMaxLevel + 1> kLevelWindows = {
    {{0, 5000}, {100, 102}, {102, 112}, {112, 125}, {125, 150}, {150, 200}, {200, 5000}}};

constexpr bool RatingFitsLevel(int rating, int level) {
  return level >= 0 && level <= kMaxLevel && kLevelWindows[level].lo <= rating && rating < kLevelWindows[level].hi;
}

// The level of a rated board: 1 to kMaxLevel, the first level whose window's top is above the rating.
constexpr int LevelOfRating(int rating) {
  int level = 1;
  while (level < kMaxLevel && rating >= kLevelWindows[level].hi) ++level;
  return level;
}
