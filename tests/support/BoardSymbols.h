#pragma once
// The board texts of the tests and benchmarks: one symbol per cell, row by row. "." or "0" is an
// empty cell, "1" to "9" and "A" to "G" are the values 1 to 16. A text of 256 symbols is a 16x16
// board, anything else a 9x9 one.

#include <string>
#include <vector>

// The value of a symbol: 1 to 16; 0 for an empty cell ("." or "0"), -1 for a character that is
// neither. It is the tests' own, so that the program's codec is checked against it, not with it.
inline int SymbolValue(char c) {
  if (c == '.' || c == '0') return 0;
  if (c >= '1' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'G') return c - 'A' + 10;
  return -1;
}

// The symbol of a value; "." for anything below 1.
inline char SymbolOf(int value) {
  if (value < 1) return '.';
  return value < 10 ? static_cast<char>('0' + value) : static_cast<char>('A' + value - 10);
}

inline int BoardSizeOf(const std::string& text) { return text.size() == 256 ? 16 : 9; }

// The values of a text, 0 for an empty cell; characters that are neither a symbol nor an empty
// cell are skipped.
inline std::vector<int> ParseBoard(const std::string& text) {
  std::vector<int> values;
  values.reserve(text.size());
  for (char c : text) {
    if (SymbolValue(c) >= 0) values.push_back(SymbolValue(c));
  }
  return values;
}
