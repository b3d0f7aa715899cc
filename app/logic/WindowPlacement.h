#pragma once
// The window placement that the main window keeps in the settings, as the text it is stored in.

#include <string>

// The ten numbers of a stored window placement: flags, show command, minimised and maximised
// positions, normal rectangle.
struct WindowPlacement {
  static constexpr unsigned kRestoreToMaximized = 2;
  static constexpr unsigned kShowNormal = 1;
  static constexpr unsigned kShowMaximized = 3;

  unsigned flags = 0;
  unsigned showCmd = kShowNormal;
  int minX = -1, minY = -1, maxX = -1, maxY = -1;
  int left = 0, top = 0, right = 0, bottom = 0;

  // The widest and highest window that any screen could want (an 8K display).
  static constexpr long long kMaxExtent = 8192;

  std::string Format() const;
  // False unless the text holds exactly ten numbers, each within its 32-bit type.
  static bool Parse(const std::string& text, WindowPlacement* out);
  // True when the normal rectangle is a window that could be shown: a size from 1 to kMaxExtent
  // each way, and a part of it on the desktop given by its edges.
  bool IsSensible(int desktopLeft, int desktopTop, int desktopRight, int desktopBottom) const;
  // True when text parses and gives a window that some screen could show; only then is it restored.
  static bool IsUsable(const std::string& text, WindowPlacement* out);
};
