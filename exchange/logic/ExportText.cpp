/*
 * Builds the text of exported boards and writes it to disk. Board texts come from
 * CBoard::FormatAsText, except in the special report, which composes its own lines; list exports
 * become a vector of lines that WriteLines turns into bytes and puts in place as a whole. The
 * folder, name and extension checks return a message or a verdict and show nothing themselves, so
 * the caller has to act on them before writing. No state is kept between calls.
 */
#include "exchange/logic/ExportText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

#include "app/logic/Product.h"
#include "engine/Board.h"
#include "engine/FileSystem.h"
#include "engine/Language.h"

namespace ExportText {

namespace {

// Indexed by format number, so the order must follow the layout constants 0 to 3, with the special
// report last at 4.
constexpr std::array<Format, kListFormats> kFormats = {{
    {"Web Friendly Format (.txt)", {".txt", ""}, 1},
    {"VBForums Contest Format (.msk, .sol)", {".msk", ".sol"}, 2},
    {"SadMan Software Format (.sdk)", {".sdk", ""}, 1},
    {"Simple Sudoku Format (.ss) ", {".ss", ""}, 1},
    {"Special Generation Report (.txt)", {".txt", ""}, 1},
}};

enum CellsWritten : int { kCluesOnly = 0, kAllValues = 1 };

// The allValues parameter is used in place of options.allValues, because some callers need the
// clues alone or every value whatever the options say.
std::string BoardText(const CBoard& board, int layout, bool allValues, const Options& options) {
  std::string text;
  board.FormatAsText(options.letters, &text, layout, allValues ? kAllValues : kCluesOnly, options.solutionKnown);
  return text;
}

// getline drops the line feed and yields nothing after a final one: "a\n\nb\n" gives "a", "" and
// "b".
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string Labelled(unsigned id, const std::string& value) { return LoadText(id) + ": " + value; }
std::string Labelled(unsigned id, int value) { return Labelled(id, std::to_string(value)); }

std::string Upper(std::string text) {
  // toupper is undefined for negative values other than EOF, so the char has to pass through
  // unsigned char first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Puts a, b and c in place of the first three "%s" marks, left to right; later marks vanish and
// spare arguments are ignored. The search goes on in the pattern, not in the result, so a "%s"
// inside a typed extension is not filled in again.
std::string FillIn(const std::string& pattern, const std::string& a, const std::string& b, const std::string& c) {
  std::string out;
  std::size_t from = 0;
  const std::string args[] = {a, b, c};
  int next = 0;
  for (std::size_t at; (at = pattern.find("%s", from)) != std::string::npos; from = at + 2) {
    out += pattern.substr(from, at - from);
    if (next < 3) out += args[next++];
  }
  return out + pattern.substr(from);
}

// The file name part of a path and its extension (from its last "." on, dot included).
std::string ExtensionOf(const std::string& path) {
  // The folder part is cut off first so that a dot in it does not count: "a.b/board" has no
  // extension, "a.b/x.tar.gz" has ".gz".
  const std::size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

// The board's cells on one line, row by row, for the report.
std::string CellsLine(const CBoard& board, const Options& options) {
  const CellGrid& grid = options.solutionKnown ? board.m_reference : board.m_grid;
  std::string line;
  for (int y = 0; y < board.m_nSize; ++y) {
    for (int x = 0; x < board.m_nSize; ++x) {
      const CBoardCell& cell = grid[x][y];
      // Value and state come from the same chosen grid, so a clues-only line from the solution
      // grid relies on the clue states stored there. A cell left out still writes a dot, which
      // keeps the later cells in position.
      const bool shown = cell.value > 0 && (options.allValues || cell.state == kStateClue);
      line += shown ? board.GetSymbolText(options.letters, cell.value) : std::string(".");
    }
  }
  return line;
}

std::string LevelName(int level) {
  return LoadText(kStrLevelNameBase + static_cast<unsigned>(level >= 0 && level <= 6 ? level : 0));
}

}  // namespace

const Format& FormatOf(int format) {
  return kFormats[static_cast<std::size_t>(std::clamp(format, 0, kListFormats - 1))];
}

std::string SingleBoardText(const CBoard& board, const CBoard* ambiguous, int format, const Options& options) {
  if (ambiguous != nullptr)
    return BoardText(*ambiguous, kLayoutWebFriendly, false, options) + "\n" +
           BoardText(board, kLayoutWebFriendly, true, options);
  // The clamp to 0 to 3 means that format 4, the list-only report, comes out in layout 3 here.
  return BoardText(board, std::clamp(format, 0, kSingleBoardFormats - 1), options.allValues, options);
}

std::vector<std::string> SpecialGenerationReport(const std::vector<const CBoard*>& boards,
                                                 const SpecialReportCriteria& criteria, const Options& options) {
  std::vector<std::string> lines = {
      std::string(kProductText) + " " + LoadText(str::kSpecialBoardGeneration),
      "",
      Labelled(str::kNumberOfBoards, criteria.boardsWanted),
      Labelled(str::kNumberOfGenerationAttempts, criteria.attempts),
      Labelled(str::kTechniqueToInclude, LoadText(kStrTechniqueNameBase + static_cast<unsigned>(criteria.technique))),
      Labelled(str::kMinimumLevel, LevelName(criteria.minLevel)),
      Labelled(str::kMaximumLevel, LevelName(criteria.maxLevel)),
      Labelled(str::kMinimumOccurence, criteria.minOccurrence),
  };
  for (const CBoard* board : boards) {
    // Nine lines per board, so a report on two boards has 8 + 2 * 9 = 26 lines.
    lines.insert(lines.end(), {
                                  " ",
                                  Labelled(str::kIndex, board->m_nSpecialResultIndex),
                                  Labelled(str::kAttemptIndex, board->m_nSpecialAttempt),
                                  Labelled(str::kNumberOfClues, board->m_nClues),
                                  Labelled(str::kNumberOfOccurrence, board->m_nSpecialOccurrences),
                                  Labelled(str::kDifficultyLevel, board->m_strSpecialLevelName),
                                  Labelled(str::kBoardScore, board->m_nRating),
                                  LoadText(str::kBoard) + ": ",
                                  CellsLine(*board, options),
                              });
  }
  return lines;
}

std::vector<std::string> BoardListLines(const std::vector<const CBoard*>& boards, const CBoard* ambiguous, int format,
                                        const Options& options, const SpecialReportCriteria& criteria) {
  // This must come before the report test: in solutions mode even the special report format gives
  // Web Friendly lines.
  if (ambiguous != nullptr) format = kLayoutWebFriendly;
  if (format == kFormatSpecialReport) return SpecialGenerationReport(boards, criteria, options);
  std::vector<std::string> lines;
  if (ambiguous != nullptr) lines.push_back(BoardText(*ambiguous, kLayoutWebFriendly, false, options));
  for (const CBoard* board : boards) {
    if (format == kLayoutWebFriendly) {
      // One line per board, always with every value.
      lines.push_back(BoardText(*board, kLayoutWebFriendly, true, options));
      continue;
    }
    // These texts can hold several lines; they are split so that WriteLines applies its length
    // limit to each line and not to the whole board.
    for (std::string& line : SplitLines(BoardText(*board, format, options.allValues, options)))
      lines.push_back(std::move(line));
    lines.emplace_back(" ");
  }
  return lines;
}

// The verdict stays kStandard when the typed extension matches one of the format's in any case, so
// "a.TXT" passes for ".txt". With none typed, "a" becomes "a.txt" at once. kAsk leaves the path as
// typed, for the user to decide.
ExtensionCheck CheckExtension(const std::string& path, int format) {
  const Format& f = FormatOf(format);
  ExtensionCheck check;
  check.path = path;
  const std::string typed = ExtensionOf(path);
  if (typed.empty()) {
    check.path += f.extensions[0];
    check.verdict = ExtensionCheck::kAppended;
    return check;
  }
  for (int i = 0; i < f.extensionCount; ++i)
    if (Upper(typed) == Upper(f.extensions[static_cast<std::size_t>(i)])) return check;
  check.verdict = ExtensionCheck::kAsk;
  check.question = f.extensionCount == 2 ? FillIn(LoadText(str::kExtentionIsNotTheStandardExtentionOrFor), Upper(typed),
                                                  f.extensions[0], f.extensions[1])
                                         : FillIn(LoadText(str::kExtentionIsNotTheStandardExtentionForThis),
                                                  Upper(typed), f.extensions[0], "");
  return check;
}

std::string StartFolder(const std::string& stored, const std::string& fallback) {
  std::string folder = stored.empty() ? fallback : stored;
  const auto isSeparator = [](char c) { return c == '/' || c == '\\'; };
  // Drops one of two final separators, so "C:/x//" becomes "C:/x/"; folders of up to three
  // characters are left alone.
  if (folder.size() > 3 && isSeparator(folder[folder.size() - 1]) && isSeparator(folder[folder.size() - 2]))
    folder.pop_back();
  return folder;
}

std::string WithSeparator(const std::string& folder) {
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) return folder;
  return folder + "/";
}

std::string TargetProblem(const std::string& folder, const std::string& name) {
  if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
    return LoadText(str::kAFileNameCannotNameAFolderType) + "\n" + name;
  if (!FileSystem::IsDirectory(folder)) return LoadText(str::kTheExportFolderDoesNotExistPleaseChoose) + "\n" + folder;
  return {};
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines, std::string& error) {
  std::string data;
  for (const std::string& line : lines) {
    // The cut counts the bytes of the whole entry, before its inner line feeds are widened to CR
    // LF.
    const std::string cut = line.substr(0, kMaxLineLength);
    for (char c : cut) {
      if (c == '\n')
        data += "\r\n";
      else
        data += c;
    }
    data += "\r\n";
  }
  FileSystem::CFileReplacement file;
  // The first step that fails stops the rest. The error is copied before Abandon, so nothing that
  // call does can alter the message.
  if (!file.Begin(path) || !file.Write(data) || !file.Commit()) {
    error = file.Error();
    file.Abandon();
    return false;
  }
  return true;
}

}  // namespace ExportText
