#pragma once
// The rules of the Wordoku letters dialog, apart from any window: the digits of a row, column or
// block of the solution, the letters in digit order that a word gives once a group fixes its
// order, and the check of what the user types as the word.

#include <string>
#include <vector>

class CBoard;

namespace WordokuAssign {

enum LocationType : int { kRandom = 0, kRow = 1, kColumn = 2, kBlock = 3 };

// The solution's digits of group number (1..N) of a type, in reading order: a row left to right,
// a column top to bottom, a block row by row. An empty cell gives 0; an unknown group nothing.
std::vector<int> GroupDigits(const CBoard& board, int type, int number);
// Whether the solution has a digit in every cell.
bool IsSolutionComplete(const CBoard& board);

// The letters in digit order (letters[d - 1] stands for digit d): for each digit the word's
// letters at the places where the group holds it. A board with no value at all, or a group
// without digits, takes the word as it is.
std::string ApplyAssignment(const CBoard& board, const std::string& word, const std::vector<int>& groupDigits);

// Letters that the board can show and type: A to Z.
bool IsLetter(char c);
// Whether letters can go to an N x N board: N different letters.
bool IsCompleteLetters(const std::string& letters, int n);

enum CheckResult : int {
  kAccepted,   // the text becomes the word
  kEmpty,      // nothing typed: the word is empty
  kTooLong,    // more than N characters
  kDuplicate,  // a letter twice
  kInvalid,    // not a letter
};
struct LettersCheck {
  CheckResult result = kAccepted;
  // The word after the check: the text when accepted, else the previous word cut to N.
  std::string word;
};
// Checks a typed text: blanks at both ends dropped, letters upper-cased.
LettersCheck CheckLetters(const std::string& raw, const std::string& previous, int n);

}  // namespace WordokuAssign
