#include "app/logic/WindowPlacement.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <sstream>
#include <vector>

std::string WindowPlacement::Format() const {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", flags, showCmd, minX, minY, maxX, maxY, left,
                top, right, bottom);
  return buffer;
}

bool WindowPlacement::Parse(const std::string& text, WindowPlacement* out) {
  std::vector<long long> numbers;
  std::stringstream stream(text);
  std::string field;
  while (std::getline(stream, field, ',')) {
    try {
      std::size_t used = 0;
      numbers.push_back(std::stoll(field, &used));
      if (used != field.size()) return false;
    } catch (...) {
      return false;
    }
  }
  if (numbers.size() != 10) return false;
  // The flags and the show command are unsigned 32-bit numbers, the positions signed ones; a value
  // outside its type was not written by this program.
  for (int i = 0; i < 2; ++i)
    if (numbers[i] < 0 || numbers[i] > static_cast<long long>(UINT32_MAX)) return false;
  for (int i = 2; i < 10; ++i)
    if (numbers[i] < INT32_MIN || numbers[i] > INT32_MAX) return false;
  out->flags = static_cast<unsigned>(numbers[0]);
  out->showCmd = static_cast<unsigned>(numbers[1]);
  int* targets[] = {&out->minX, &out->minY, &out->maxX, &out->maxY, &out->left, &out->top, &out->right, &out->bottom};
  for (int i = 0; i < 8; ++i) *targets[i] = static_cast<int>(numbers[i + 2]);
  return true;
}

bool WindowPlacement::IsSensible(int desktopLeft, int desktopTop, int desktopRight, int desktopBottom) const {
  const long long width = static_cast<long long>(right) - left;
  const long long height = static_cast<long long>(bottom) - top;
  if (width <= 0 || height <= 0 || width > kMaxExtent || height > kMaxExtent) return false;
  // Some part of the window must lie on the desktop, or nobody could ever reach it.
  return left < desktopRight && right > desktopLeft && top < desktopBottom && bottom > desktopTop;
}

bool WindowPlacement::IsUsable(const std::string& text, WindowPlacement* out) {
  // A window off every screen is still usable: the restore moves it back onto the nearest one.
  return Parse(text, out) && out->IsSensible(std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::min() / 2,
                                             std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2);
}
