#pragma once
// Colours travel through the program as 0x00BBGGRR values (the board settings store them so);
// these convert them at the edge to Qt's colours.

#include <QColor>

#include "engine/Board.h"

// The value that stands for "no colour of its own": the control shows its system colour.
inline constexpr COLORREF kDefaultColour = 0xFF000000;

constexpr COLORREF MakeColourRef(int red, int green, int blue) {
  return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) | (static_cast<COLORREF>(blue) << 16);
}

inline QColor ToQColor(COLORREF colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

inline COLORREF FromQColor(const QColor& colour) { return MakeColourRef(colour.red(), colour.green(), colour.blue()); }

// A colour of the picker's kind: the default value stands for the fallback (a system colour).
inline QColor ToQColor(COLORREF colour, const QColor& fallback) {
  return colour == kDefaultColour ? fallback : ToQColor(colour);
}
