#pragma once
// The reader of board text behind the import dialog: it finds boards in any text whose symbols
// follow each other, on one line or over several, framed or not, as the four published layouts
// and most files of the web write them. It needs no window, so every rule is tested on its own.
//
// A board is cut off whenever the symbols collected reach exactly 81 or 256 at the end of a line.
// A title line of letters and digits spoils the board after it, as files in the wild are written
// for that rule. Symbols that have piled up past 256 at a line end can no longer make a board:
// they are dropped, and the scan goes on with the next line, so that one bad line (or a file of
// "puzzle solution" lines) never silently hides every later board. The note says where.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BoardCell.h"

class CBoard;

// One board read from the text, before it becomes a CBoard.
struct CImportedBoard {
  int nSize = 9;
  int nBoxSize = 3;
  bool bLetters = false;
  // A letters board: its distinct letters in alphabetical order; value k shows letter k.
  std::string strLetters;
  // Row by row from the top, each row from the left: 1..N a given, -1 an empty cell.
  std::array<int, kMaxGrid * kMaxGrid> values{};

  int Clues() const;
  // The board's symbols row by row without separator, as the board itself shows them.
  std::string ListRow() const;
  // Writes the board into a CBoard: the cells, the counts, a default name and the Wordoku fields.
  void FillBoard(CBoard& board, int assignmentType) const;
};

// Why a board of the text was not taken.
enum ImportRefusal : int {
  kRefusedValue,    // a symbol whose value the board cannot hold
  kRefusedLetters,  // a letters board with more different letters than cells in a row
};

struct CImportRefusal {
  int nBoard = 0;  // its place among the boards of the text, from 1
  ImportRefusal eWhy = kRefusedValue;
  char cSymbol = 0;
  int nSize = 9;

  // The line the dialog shows, in the current language.
  std::string Text() const;
};

// Symbols dropped at a line end because they had passed 256 without making a board.
struct CImportDrop {
  int nLine = 0;     // the line of the text, from 1
  int nSymbols = 0;  // how many were collected up to the end of that line

  // The line the dialog shows, in the current language.
  std::string Text() const;
};

struct CImportScan {
  // A file of hundreds of refused boards must not make a note taller than the screen.
  static constexpr int kShownRefusals = 5;

  std::vector<CImportedBoard> boards;
  std::vector<CImportRefusal> refused;
  std::vector<CImportDrop> dropped;

  // The first refusals, one a line, then one line that counts the others; empty without refusals.
  std::string RefusalsText() const;
  // The same for the dropped symbols.
  std::string DropsText() const;
  // What the import note shows: the refusals, then the drops; empty when there is neither.
  std::string NoteText() const;
};

class CImportScanner {
 public:
  static constexpr int kSmallBoardSymbols = 81;
  static constexpr int kLargeBoardSymbols = 256;
  // A board is a letters board when it holds no digit and more than this many letters.
  static constexpr int kLettersBoardMinLetters = 11;
  // The most text an import takes in. Each board read holds a kilobyte until the dialog closes, so
  // this is some 200,000 boards: more than any collection people trade, and the shared bound of
  // the other readers would ask for more than a gigabyte.
  static constexpr std::size_t kMaxTextBytes = std::size_t{16} << 20;

  // True for a line whose first character marks a header or a comment.
  static bool IsSkippedLine(std::string_view line);
  // Appends the line's board symbols: digits, letters (ASCII upper-cased) and full stops.
  static void AppendSymbols(std::string_view line, std::string& accumulator);
  // The text's lines as the text file reader returns them: at most 2047 bytes each, without
  // trailing blanks and control characters, LF or CRLF.
  static std::vector<std::string_view> SplitLines(std::string_view text);
  // Every board of the text, in order, and the ones refused.
  static CImportScan ScanText(std::string_view text);

  enum ParseResult : int { kParsed, kWrongLength, kRefused };
  // Builds a board from 81 or 256 symbols. On kRefused, refusal says why (its board number is
  // left to the caller).
  static ParseResult ParseBoardSymbols(std::string_view symbols, CImportedBoard& board, CImportRefusal& refusal);
};
