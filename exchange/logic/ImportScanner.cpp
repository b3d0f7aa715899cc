/*
 * Turns loose text into boards of 9 x 9 or 16 x 16 cells and words the notes on what it could not
 * take. ScanText is the way in: it cuts the text into lines, passes over marked ones and gathers
 * the symbols of the others in one accumulator that lives across lines. When a line ends with
 * exactly 81 or 256 symbols gathered, ParseBoardSymbols makes a board or a refusal of them and the
 * accumulator starts afresh. The scanner keeps nothing between calls; FillBoard later writes an
 * imported board into a CBoard.
 */
#include "exchange/logic/ImportScanner.h"

#include <algorithm>
#include <cstdio>

#include "engine/Board.h"
#include "engine/Language.h"
#include "engine/Symbols.h"
#include "engine/TextFile.h"

namespace {

// The first characters that mark a line to skip. The last seven are the Windows-1252 bytes of
// £ ù µ ç à è é, which older files carry as they stand.
constexpr std::string_view kSkipAscii = "?,;:=%)<>(}{!&#$[]";
constexpr std::string_view kSkipLatin1 = "\xA3\xF9\xB5\xE7\xE0\xE8\xE9";
// The same seven characters as files written in UTF-8 begin them.
constexpr std::array<std::string_view, 7> kSkipUtf8 = {"\xC2\xA3", "\xC3\xB9", "\xC2\xB5", "\xC3\xA7",
                                                       "\xC3\xA0", "\xC3\xA8", "\xC3\xA9"};

constexpr int kEmptyValue = -1;

// The digits board word of every imported board: N different letters, so that the letters view
// never shows two values alike.
const char* DefaultWord(int size) { return size == 16 ? kDefaultWordokuWord16 : kDefaultWordokuWord9; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// One imported board

int CImportedBoard::Clues() const {
  // A 9 x 9 board uses just the first 81 entries of values; those behind them are not counted.
  const int cells = nSize * nSize;
  return static_cast<int>(std::count_if(values.begin(), values.begin() + cells, [](int v) { return v > 0; }));
}

std::string CImportedBoard::ListRow() const {
  std::string row;
  const int cells = nSize * nSize;
  row.reserve(static_cast<std::size_t>(cells));
  std::string symbol;
  for (int i = 0; i < cells; ++i) {
    CBoard::GetSymbolTextFor(symbol, bLetters, values[i], strLetters);
    row += symbol;
  }
  return row;
}

void CImportedBoard::FillBoard(CBoard& board, int assignmentType) const {
  const int N = nSize;
  board.m_nSize = N;
  board.m_nBoxSize = nBoxSize;
  // One bit per value: 511 for N = 9, 65535 for N = 16. Clue cells get the full set as well.
  const int fullMask = (1 << N) - 1;
  for (int y = 0; y < N; ++y) {
    for (int x = 0; x < N; ++x) {
      CBoardCell& cell = board.m_grid[x][y];
      // values runs row by row while m_grid takes the column first: x = 2, y = 1 on a 9 x 9 board
      // reads values[11].
      const int value = values[y * N + x];
      cell.value = value > 0 ? value : kEmptyValue;
      cell.state = value > 0 ? kStateClue : kStateOpenSetup;
      cell.candidates = fullMask;
      cell.count = N;
    }
  }
  board.m_strName = "Default";
  board.m_strDescription.clear();
  board.m_nLevel = 0;
  board.m_nClues = Clues();
  board.m_nSolved = 0;
  board.m_nEmpty = N * N - board.m_nClues;
  board.m_bWordoku = bLetters ? 1 : 0;
  board.m_nWordokuAssignmentType = assignmentType;
  if (bLetters) {
    board.m_nWordokuLocAssignmentType = 1;
    board.m_nWordokuLocationNbr = 2;
    board.m_strWordokuWord = strLetters;
    board.m_strWordokuLetters = strLetters;
  } else {
    board.m_nWordokuLocAssignmentType = -1;
    board.m_nWordokuLocationNbr = -1;
    board.m_strWordokuWord = DefaultWord(N);
    board.m_strWordokuLetters = DefaultWord(N);
  }
}

std::string CImportRefusal::Text() const {
  char buffer[300];
  if (eWhy == kRefusedLetters) {
    std::snprintf(buffer, sizeof buffer, LoadText(str::kBoardRefusedMoreThanDifferentLetters).c_str(), nBoard, nSize);
  } else {
    const char symbol[2] = {cSymbol, 0};
    std::snprintf(buffer, sizeof buffer, LoadText(str::kBoardRefusedIsNotAValueOfA).c_str(), nBoard, symbol, nSize,
                  nSize);
  }
  return buffer;
}

std::string CImportDrop::Text() const {
  return FormatText(str::kLineSymbolsDroppedNoBoardFound, {std::to_string(nLine), std::to_string(nSymbols)});
}

namespace {

// The first few items, one a line, then one line that counts the others.
template <typename Item>
std::string ShortList(const std::vector<Item>& items, unsigned moreId) {
  std::string text;
  const int count = static_cast<int>(items.size());
  for (int i = 0; i < count && i < CImportScan::kShownRefusals; ++i) {
    if (!text.empty()) text += '\n';
    text += items[static_cast<std::size_t>(i)].Text();
  }
  // With 7 items the loop gives 5 lines and this adds one that counts the other 2; with exactly 5
  // nothing is added.
  if (count > CImportScan::kShownRefusals)
    text += "\n" + FormatText(moreId, {std::to_string(count - CImportScan::kShownRefusals)});
  return text;
}

}  // namespace

std::string CImportScan::RefusalsText() const { return ShortList(refused, str::kAndMoreRefusedBoards); }

std::string CImportScan::DropsText() const { return ShortList(dropped, str::kAndMoreLinesWhoseSymbolsWereDropped); }

std::string CImportScan::NoteText() const {
  std::string text = RefusalsText();
  const std::string drops = DropsText();
  if (!text.empty() && !drops.empty()) text += '\n';
  return text + drops;
}

// ---------------------------------------------------------------------------------------------
// The scanner

bool CImportScanner::IsSkippedLine(std::string_view line) {
  // front() on an empty view is undefined. A blank line goes on to be scanned and adds no symbol,
  // so it does not cut a board in two.
  if (line.empty()) return false;
  const char first = line.front();
  if (kSkipAscii.find(first) != std::string_view::npos || kSkipLatin1.find(first) != std::string_view::npos)
    return true;
  return std::any_of(kSkipUtf8.begin(), kSkipUtf8.end(),
                     [line](std::string_view mark) { return line.starts_with(mark); });
}

void CImportScanner::AppendSymbols(std::string_view line, std::string& accumulator) {
  for (char c : line) {
    // Only ASCII letters change case: bytes of other characters are dropped whatever they are.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Frames and blanks fall away here: "|1.3|" adds "1.3". A 0 is kept because it stands for a
    // cell.
    if (IsDigit(c) || IsLetter(c) || c == '.') accumulator += c;
  }
}

std::vector<std::string_view> CImportScanner::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    const std::size_t limit = std::min(text.size(), start + static_cast<std::size_t>(CTextFile::kMaxReadLength));
    while (end < limit && text[end] != '\n') ++end;
    // The line feed is stepped over when it lies inside the limit. At the limit nothing is
    // skipped, so a long line goes on in the next piece, and one of exactly 2047 bytes is followed
    // by an empty piece.
    const std::size_t next = (end < text.size() && text[end] == '\n' && end < limit) ? end + 1 : end;
    std::string_view line = text.substr(start, end - start);
    while (!line.empty()) {
      // As a signed char, a byte from 0x80 up would be negative and be trimmed like a blank.
      const auto c = static_cast<unsigned char>(line.back());
      if (c > 0x20 && c != 0x7F) break;
      line.remove_suffix(1);
    }
    lines.push_back(line);
    start = next;
  }
  return lines;
}

CImportScan CImportScanner::ScanText(std::string_view text) {
  // A byte order mark is no part of the first line: left there, it hides a "[Puzzle]" header from
  // the skip rule and the header's letters spoil every board of the file.
  constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  CImportScan scan;
  std::string accumulator;
  int found = 0;
  // The text's own line numbers: a line longer than the reader takes comes in several pieces.
  int lineNumber = 1;
  // The offset up to which line feeds have been counted, so that the count goes on from there for
  // the next line. It relies on the lines being views into text.
  std::size_t counted = 0;
  for (std::string_view line : SplitLines(text)) {
    const auto start = static_cast<std::size_t>(line.data() - text.data());
    lineNumber += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(counted),
                                              text.begin() + static_cast<std::ptrdiff_t>(start), '\n'));
    counted = start;
    // A skipped line leaves the accumulator alone, so a comment between two rows does not cut the
    // board.
    if (IsSkippedLine(line)) continue;
    AppendSymbols(line, accumulator);
    const auto length = static_cast<int>(accumulator.size());
    if (length > kLargeBoardSymbols) {
      // Pieces of one long line share a line number and are added up: 5000 symbols on one line
      // come as 2047, 2047 and 906 and give one entry of 5000.
      if (!scan.dropped.empty() && scan.dropped.back().nLine == lineNumber)
        scan.dropped.back().nSymbols += length;
      else
        scan.dropped.push_back({lineNumber, length});
      accumulator.clear();
      continue;
    }
    // The length is tested at line ends, for equality. Rows of 16 pass from 80 to 96 and never
    // look like a small board; a title "Puzzle 1" adds 7 symbols, so nine rows of 9 after it end
    // at 88 and miss 81.
    if (length != kSmallBoardSymbols && length != kLargeBoardSymbols) continue;
    // Counts refused boards too, so the number in a refusal is a place in the text, not in
    // scan.boards.
    ++found;
    CImportedBoard board;
    CImportRefusal refusal;
    if (ParseBoardSymbols(accumulator, board, refusal) == kParsed) {
      scan.boards.push_back(std::move(board));
    } else {
      refusal.nBoard = found;
      scan.refused.push_back(refusal);
    }
    accumulator.clear();
  }
  return scan;
}

CImportScanner::ParseResult CImportScanner::ParseBoardSymbols(std::string_view symbols, CImportedBoard& board,
                                                              CImportRefusal& refusal) {
  const auto length = static_cast<int>(symbols.size());
  if (length != kSmallBoardSymbols && length != kLargeBoardSymbols) return kWrongLength;
  const int N = length == kSmallBoardSymbols ? 9 : 16;
  const auto digits = std::count_if(symbols.begin(), symbols.end(), IsDigit);
  const auto letters = std::count_if(symbols.begin(), symbols.end(), IsLetter);
  // 11 letters are enough, but a single digit, even a 0 for an empty cell, makes it a digits
  // board.
  const bool lettersBoard = digits == 0 && letters >= kLettersBoardMinLetters;

  refusal.nSize = N;
  board.nSize = N;
  board.nBoxSize = N == 9 ? 3 : 4;
  board.bLetters = lettersBoard;
  board.strLetters.clear();
  if (lettersBoard) {
    // The letters number 1, 2, 3 ... in alphabetical order; the board shows them back as they were.
    std::array<bool, 26> used{};
    for (char c : symbols)
      if (IsLetter(c)) used[static_cast<std::size_t>(c - 'A')] = true;
    // With the letters A, C and E in use, strLetters becomes "ACE" and a C reads as value 2.
    for (int k = 0; k < 26; ++k)
      if (used[static_cast<std::size_t>(k)]) board.strLetters += static_cast<char>('A' + k);
    if (static_cast<int>(board.strLetters.size()) > N) {
      refusal.eWhy = kRefusedLetters;
      return kRefused;
    }
  }
  for (int i = 0; i < length; ++i) {
    const char c = symbols[static_cast<std::size_t>(i)];
    // Stays as it is for '.' and '0', which both mean an empty cell.
    int value = kEmptyValue;
    if (c >= '1' && c <= '9') {
      value = Symbols::DigitValue(c);
    } else if (IsLetter(c)) {
      // find cannot miss, since every letter among the symbols went into strLetters above. That
      // string holds at most N letters, so the value test below never refuses a letters board.
      value = lettersBoard ? static_cast<int>(board.strLetters.find(c)) + 1 : Symbols::DigitValue(c);
    }
    if (value > N) {
      refusal.eWhy = kRefusedValue;
      refusal.cSymbol = c;
      return kRefused;
    }
    board.values[static_cast<std::size_t>(i)] = value;
  }
  return kParsed;
}
