#include <algorithm>
#include <cctype>
#include <string>

#include "engine/Board.h"
#include "engine/FileReader.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "engine/Random.h"
#include "engine/TextFile.h"

namespace {

enum AssignmentType : int { kRandomLetters = 0, kWordFromList = 1, kUserWord = 2 };
enum LocationType : int { kLocationRandom = 0, kLocationRow = 1, kLocationColumn = 2, kLocationBlock = 3 };

constexpr int kAlphabet = 26;
// A word list is read only this far: a file that never ends must not hold the program for good.
constexpr int kMaxWordListLines = 100000;
constexpr std::size_t kMaxWordListBytes = 8u << 20;

// True when the text is exactly `size` different letters from A to Z: only then can every digit
// show a letter of its own.
bool HoldsDifferentLetters(const std::string& text, int size) {
  if (static_cast<int>(text.size()) != size) return false;
  unsigned seen = 0;
  for (char c : text) {
    if (c < 'A' || c > 'Z') return false;
    const unsigned bit = 1u << (c - 'A');
    if (seen & bit) return false;
    seen |= bit;
  }
  return true;
}

// True when the first `size` digits are each digit from 1 to size once.
bool IsPermutation(const std::array<int, 16>& digits, int size) {
  unsigned seen = 0;
  for (int k = 0; k < size; ++k) {
    const int d = digits[k];
    if (d < 1 || d > size || (seen & (1u << d))) return false;
    seen |= 1u << d;
  }
  return true;
}

// why is empty when the file was read but gave no word.
void ReportUnreadableWordList(const std::string& path, const std::string& why = {}) {
  std::string text = LoadText(str::kUnableToReadWordsFile) + " " + path + "... ";
  if (!why.empty()) text += "\n" + why;
  EngineHost().MessageBox(text, MB_OK | MB_ICONWARNING);
}

}  // namespace

void CBoard::SetDefaultWordokuWord() {
  m_nWordokuAssignmentType = s_wordokuDefaults.nAssignmentType;
  m_nWordokuLocAssignmentType = s_wordokuDefaults.nLocAssignmentType;
  m_nWordokuLocationNbr = s_wordokuDefaults.nLocationNbr;
  // A word with a repeated letter would show two digits alike, so it is replaced like a word of
  // the wrong length.
  if (!HoldsDifferentLetters(m_strWordokuWord, m_nSize))
    m_strWordokuWord = m_nSize == 16 ? kDefaultWordokuWord16 : kDefaultWordokuWord9;
  m_strWordokuLetters = m_strWordokuWord;
}

void CBoard::AssignWordokuLetters() {
  const int locType = m_nWordokuLocAssignmentType;
  const int locNumber = m_nWordokuLocationNbr;
  if (m_nWordokuLocAssignmentType == kLocationRandom) {
    m_nWordokuLocationNbr = Random::Rand() % m_nSize + 1;
    m_nWordokuLocAssignmentType = Random::Rand() % 3 + 1;
  }
  if (m_nSize == 16 || (m_nWordokuAssignmentType != kWordFromList && m_nWordokuAssignmentType != kUserWord)) {
    AssignRandomLetters();
  } else if (m_nWordokuAssignmentType == kWordFromList) {
    AssignWordFromList();
  }
  OrderWordokuLetters();
  m_nWordokuLocAssignmentType = locType;
  m_nWordokuLocationNbr = locNumber;
}

void CBoard::AssignRandomLetters() {
  m_strWordokuWord.clear();
  m_strWordokuLetters.clear();
  const int wanted = std::min(m_nSize, kAlphabet);
  unsigned drawn = 0;
  while (static_cast<int>(m_strWordokuLetters.size()) < wanted) {
    const int letter = Random::Rand() % kAlphabet;
    if (drawn & (1u << letter)) continue;
    drawn |= 1u << letter;
    m_strWordokuLetters += static_cast<char>('A' + letter);
  }
  m_strWordokuWord = m_strWordokuLetters;
}

void CBoard::AssignWordFromList() {
  const std::string& path = m_strWordokuWordListPath;
  if (path.empty()) {
    AssignRandomLetters();
    return;
  }
  CTextFile file;
  if (!file.Open(path, CTextFile::modeRead | CTextFile::typeText)) {
    if (m_nViewMode == 1) ReportUnreadableWordList(path, FileReader::ReadCheckText(file.GetReadCheck()));
    AssignRandomLetters();
    return;
  }
  int count = 0;
  std::size_t bytes = 0;
  while (count < kMaxWordListLines && bytes < kMaxWordListBytes && file.ReadLine()) {
    ++count;
    bytes += file.GetLine().size() + 1;
  }
  file.Close();
  // An empty list has no line to draw; it is as useless as one that cannot be read.
  if (count == 0) {
    if (m_nViewMode == 1) ReportUnreadableWordList(path);
    AssignRandomLetters();
    return;
  }
  const int chosen = Random::Rand() % count;
  if (!file.Open(path, CTextFile::modeRead | CTextFile::typeText)) {
    ReportUnreadableWordList(path, FileReader::ReadCheckText(file.GetReadCheck()));
    AssignRandomLetters();
    return;
  }
  std::string word;
  for (int line = 0; line <= chosen && file.ReadLine(); ++line) word = file.GetLine();
  file.Close();
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  m_strWordokuWord = word;
}

void CBoard::ComputeLocationDigits() {
  for (int k = 0; k < kMaxGrid; ++k) m_nLocationDigits[k] = k + 1;
  const int size = m_nSize;
  const int box = m_nBoxSize;
  const int n = m_nWordokuLocationNbr;
  // Without a row, column or block of this board the digits keep their order.
  if (n < 1 || n > size || box < 1) return;
  for (int k = 0; k < size; ++k) {
    switch (m_nWordokuLocAssignmentType) {
      case kLocationRow:
        m_nLocationDigits[k] = m_reference[k][n - 1].value;
        break;
      case kLocationColumn:
        m_nLocationDigits[k] = m_reference[n - 1][k].value;
        break;
      case kLocationBlock: {
        const int x0 = ((n - 1) % box) * box;
        const int y0 = ((n - 1) / box) * box;
        m_nLocationDigits[k] = m_reference[x0 + k % box][y0 + k / box].value;
        break;
      }
      default:
        return;
    }
  }
}

void CBoard::OrderWordokuLetters() {
  if (m_nWordokuLocationNbr < 1) m_nWordokuLocationNbr = 1;
  if (m_nWordokuLocationNbr > m_nSize) m_nWordokuLocationNbr = m_nSize;
  // A word from the list or from the user that cannot give each digit a letter of its own is
  // replaced by random letters.
  if (!HoldsDifferentLetters(m_strWordokuWord, m_nSize)) AssignRandomLetters();
  ComputeLocationDigits();
  // Until the solution along the location is known the letters follow the word.
  if (!IsPermutation(m_nLocationDigits, m_nSize)) {
    m_strWordokuLetters = m_strWordokuWord;
    return;
  }
  m_strWordokuLetters.clear();
  for (int d = 1; d <= m_nSize; ++d) {
    for (int k = 0; k < m_nSize; ++k) {
      if (m_nLocationDigits[k] == d) {
        m_strWordokuLetters += m_strWordokuWord[k];
        break;
      }
    }
  }
}
