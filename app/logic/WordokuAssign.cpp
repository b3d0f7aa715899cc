/*
 * Turns a typed word into the letters for the digits of a board. CheckLetters cleans and judges
 * the raw text and yields the word to keep. GroupDigits reads one row, column or block of
 * m_reference, and ApplyAssignment uses those digits to sort the word's letters. No state is held
 * between calls, and the board is only read.
 */
#include "app/logic/WordokuAssign.h"

#include <algorithm>
#include <cctype>

#include "engine/Board.h"

namespace WordokuAssign {

namespace {

// The characters of a UTF-8 text, each with the bytes that encode it.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> chars;
  for (const char c : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so they join the character before them; one
    // at the very start becomes an entry of its own.
    const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    if (continuation && !chars.empty()) {
      chars.back() += c;
    } else {
      chars.emplace_back(1, c);
    }
  }
  return chars;
}

}  // namespace

std::vector<int> GroupDigits(const CBoard& board, int type, int number) {
  const int n = board.m_nSize;
  const int b = board.m_nBoxSize;
  std::vector<int> digits;
  if (number < 1 || number > n) return digits;
  const int k = number - 1;
  for (int i = 0; i < n; ++i) {
    int col = 0, row = 0;
    switch (type) {
      case kRow:
        col = i, row = k;
        break;
      case kColumn:
        col = k, row = i;
        break;
      case kBlock:
        // With b = 3, block 6 has k = 5 and starts at column 6, row 3; i = 4 then gives column 7,
        // row 4.
        col = (k % b) * b + i % b, row = (k / b) * b + i / b;
        break;
      default:
        return {};
    }
    // Values below 1 become 0, which ApplyAssignment never matches because its digits start at 1.
    digits.push_back(std::max(0, board.m_reference[col][row].value));
  }
  return digits;
}

bool IsSolutionComplete(const CBoard& board) {
  for (int r = 0; r < board.m_nSize; ++r)
    for (int c = 0; c < board.m_nSize; ++c)
      if (board.m_reference[c][r].value < 1) return false;
  return true;
}

std::string ApplyAssignment(const CBoard& board, const std::string& word, const std::vector<int>& groupDigits) {
  bool anyValue = false;
  for (int r = 0; r < board.m_nSize && !anyValue; ++r)
    for (int c = 0; c < board.m_nSize && !anyValue; ++c) anyValue = board.m_grid[c][r].value > 0;
  if (!anyValue) return word;
  std::string letters;
  // Digits {3, 1, 2} with the word "CAB" give "ABC": digit 1 stands at the place of A, 2 at B, 3
  // at C.
  for (int d = 1; d <= board.m_nSize; ++d)
    for (std::size_t i = 0; i < groupDigits.size() && i < word.size(); ++i)
      if (groupDigits[i] == d) letters += word[i];
  return letters.empty() ? word : letters;
}

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

bool IsCompleteLetters(const std::string& letters, int n) {
  if (static_cast<int>(letters.size()) != n) return false;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (!IsLetter(letters[i])) return false;
    if (letters.find(letters[i], i + 1) != std::string::npos) return false;
  }
  return true;
}

LettersCheck CheckLetters(const std::string& raw, const std::string& previous, int n) {
  // A negative n would turn into a huge size_t and keep the whole word, hence the floor at 0.
  const std::string kept = previous.substr(0, static_cast<std::size_t>(std::max(0, n)));
  std::string text;
  const auto first = raw.find_first_not_of(' ');
  if (first != std::string::npos)
    text.assign(raw.begin() + static_cast<long>(first), raw.begin() + static_cast<long>(raw.find_last_not_of(' ')) + 1);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (text.empty()) return {kEmpty, ""};
  // The text is UTF-8: an accented letter is one character typed, not two, and must be refused
  // as a character, not counted towards the length or matched byte by byte as a duplicate.
  if (static_cast<int>(Characters(raw).size()) > n) return {kTooLong, kept};
  const std::vector<std::string> chars = Characters(text);
  for (const std::string& c : chars) {
    // Characters are judged in order, duplicates first: "11" is kDuplicate, but "1AA" is kInvalid
    // because the 1 fails before any A is reached.
    if (std::count(chars.begin(), chars.end(), c) > 1) return {kDuplicate, kept};
    if (c.size() != 1 || !IsLetter(c[0])) return {kInvalid, kept};
  }
  // A word shorter than n is accepted too; IsCompleteLetters is the test for exactly n letters.
  return {kAccepted, text};
}

}  // namespace WordokuAssign
