// The value/symbol codec that the board, the views, the log, the batch report and the readers share.

#include <gtest/gtest.h>

#include "engine/Symbols.h"

namespace {

TEST(SymbolsTest, DigitSymbolsRunFromZeroToZAndBack) {
  const struct {
    int value;
    char symbol;
  } cases[] = {{0, '0'}, {1, '1'}, {9, '9'}, {10, 'A'}, {16, 'G'}, {35, 'Z'}};
  for (const auto& c : cases) {
    EXPECT_EQ(Symbols::DigitSymbol(c.value), c.symbol) << c.value;
    EXPECT_EQ(Symbols::DigitValue(c.symbol), c.value) << c.symbol;
  }
  // Outside the alphabet: a dot for a value, -1 for a character.
  for (int value : {-1, 36, 1000}) EXPECT_EQ(Symbols::DigitSymbol(value), '.') << value;
  for (char c : {'.', 'a', 'g', '[', '@', ' '}) EXPECT_EQ(Symbols::DigitValue(c), -1) << c;
}

TEST(SymbolsTest, KeyLettersRunFromAOneToZTwentySix) {
  for (int key = 1; key <= 26; ++key) {
    const char letter = Symbols::KeyLetter(key);
    EXPECT_EQ(letter, 'A' + key - 1);
    EXPECT_EQ(Symbols::LetterKey(letter), key);
  }
  // A Wordoku letter has a key code and a digit-symbol code that differ by nine.
  EXPECT_EQ(Symbols::DigitValue('M') - Symbols::LetterKey('M'), 9);
  for (int key : {0, 27, -1}) EXPECT_EQ(Symbols::KeyLetter(key), '\0') << key;
  for (char c : {'a', '@', '[', '1'}) EXPECT_EQ(Symbols::LetterKey(c), 0) << c;
}

}  // namespace
