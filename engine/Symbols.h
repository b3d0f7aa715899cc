#pragma once
// The one place where values become the characters that show them, and back. Two alphabets:
//   digit symbols  "0" to "9", then "A" = 10 up to "Z" = 35: what a digit board shows (1 to 16),
//                  and the code of a Wordoku letter in the same alphabet;
//   key letters    "A" = 1 up to "Z" = 26: the code of a typed letter.

namespace Symbols {

// The digit symbol of a value from 0 to 35; '.' for any other value.
constexpr char DigitSymbol(int value) {
  if (value < 0 || value > 35) return '.';
  return value < 10 ? static_cast<char>('0' + value) : static_cast<char>('A' + value - 10);
}

// The value of a digit symbol (upper-case letters only); -1 for a character that is none.
constexpr int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return -1;
}

// The letter of a key code from 1 to 26; '\0' for any other code.
constexpr char KeyLetter(int key) { return key >= 1 && key <= 26 ? static_cast<char>('A' + key - 1) : '\0'; }

// The key code of an upper-case letter; 0 for a character that is none.
constexpr int LetterKey(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 1 : 0; }

}  // namespace Symbols
