#pragma once
// What the export dialogs write, apart from their widgets: the formats and their extensions, the
// text of one board, the lines of a board list and of the special-generation report, the rules for
// the folder and the typed file name, and the writing of the file itself.

#include <array>
#include <string>
#include <vector>

class CBoard;

namespace ExportText {

// The list export's fifth format; 0 to 3 are the board's text layouts (kLayoutWebFriendly ...).
constexpr int kFormatSpecialReport = 4;
constexpr int kSingleBoardFormats = 4;
constexpr int kListFormats = 5;
// A single board's text shorter than this is no board: the export stays disabled.
constexpr std::size_t kMinBoardText = 81;
// The longest line a text file line may hold; longer text is cut.
constexpr std::size_t kMaxLineLength = 2046;

struct Format {
  const char* comboText;
  // The standard extensions, lower case with their dot; the first is appended when none is typed.
  std::array<const char*, 2> extensions;
  int extensionCount;
};
const Format& FormatOf(int format);

// How the cells of a board are chosen and shown.
struct Options {
  bool allValues = false;      // false: the clues only
  bool letters = false;        // the Wordoku letters instead of digits
  bool solutionKnown = false;  // take the cells from the board's solution grid
};

// The single-board export's text. With an ambiguous board (solutions mode) it is that board's
// clues and the board's values, two Web Friendly lines; otherwise the board in the format.
std::string SingleBoardText(const CBoard& board, const CBoard* ambiguous, int format, const Options& options);

// What a special-generation run looked for; the report's header.
struct SpecialReportCriteria {
  int technique = -1;
  int minLevel = 0;
  int maxLevel = 0;
  int attempts = 0;
  int boardsWanted = 0;
  int minOccurrence = 0;
};

// The special-generation report: eight header lines, then per board a blank line, its result
// index, attempt, clue count, occurrences, level name, score, "Board: " and its cells on one line.
// The boards carry their result in their special-generation fields.
std::vector<std::string> SpecialGenerationReport(const std::vector<const CBoard*>& boards,
                                                 const SpecialReportCriteria& criteria, const Options& options);

// The lines of the board-list export in one of the five formats. With an ambiguous board
// (solutions mode) the format is Web Friendly whatever is asked, after a first line holding the
// ambiguous board's clues.
std::vector<std::string> BoardListLines(const std::vector<const CBoard*>& boards, const CBoard* ambiguous, int format,
                                        const Options& options, const SpecialReportCriteria& criteria = {});

// The extension rule of a format for the full path the user asked for.
struct ExtensionCheck {
  enum Verdict { kStandard, kAppended, kAsk } verdict = kStandard;
  std::string path;      // the path to write (with the appended extension)
  std::string question;  // for kAsk: "Extention .X is not the standard Extention (...) ..."
};
ExtensionCheck CheckExtension(const std::string& path, int format);

// The folder the dialog opens with: the stored one (a doubled final separator made single), or,
// when none is stored, the given fallback (the user's documents folder).
std::string StartFolder(const std::string& stored, const std::string& fallback);
// The folder with one final separator.
std::string WithSeparator(const std::string& folder);

// Empty when the name may be written in the folder; else the message that says why not: a name
// that holds a folder separator or is "." or "..", or a folder that does not exist.
std::string TargetProblem(const std::string& folder, const std::string& name);

// Writes the lines through a temporary file and a rename: each cut at kMaxLineLength, every line
// break inside a line and at its end written as CR LF. An existing file is replaced only when the
// whole text was written; on failure error names the path and the reason.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines, std::string& error);

}  // namespace ExportText
