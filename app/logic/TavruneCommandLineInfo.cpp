/*
 * Turns command-line arguments into board generation settings, a result code and a log text.
 * ParseCommandLine tells flags from values and hands them in order to ParseParam; ParseFlag
 * remembers the flag as the awaited one, and ParseValue reads the values after it by that flag.
 * The last argument sets off CheckValidity, which judges the settings as a whole. Help or
 * /NO_CMD_LINE ends the reading early. Once invalid, the result stays so unless one of those two
 * flags replaces it.
 */
#include "app/logic/TavruneCommandLineInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdio>

#include "app/logic/Product.h"
#include "engine/FileSystem.h"
#include "engine/Host.h"
#include "engine/TextFile.h"

namespace {

// ParseFlag finds a row by its name, makes its flag the awaited one and adds its line to the log.
struct FlagEntry {
  const char* name;
  CommandLineFlag flag;
  const char* logLine;
};

// Names are in upper case because ParseFlag receives them upper-cased. The size must equal the
// number of rows: a larger one would leave a null name, which ParseFlag would compare with a
// string. Help and /NO_CMD_LINE have no row, as ParseFlag deals with them before it searches.
constexpr std::array<FlagEntry, 17> kFlags = {{
    {"SUDOKU", kFlagSudoku, "Flag /SUDOKU Found \r\n"},
    {"WORDOKU", kFlagWordoku, "Flag /WORDOKU Found \r\n"},
    {"SIZE", kFlagSize, "Flag /SIZE Found \r\n"},
    {"STYLE", kFlagStyle, "Flag /STYLE Found \r\n"},
    {"LEVEL", kFlagLevel, "Flag /LEVEL Found \r\n"},
    {"WORDOKU_USER", kFlagWordokuUser, "Flag /WORDOKU_USER Found \r\n"},
    {"WORDOKU_RANDOM", kFlagWordokuRandom, "Flag /WORDOKU_RANDOM Found \r\n"},
    {"WORDOKU_FILE", kFlagWordokuFile, "Flag /WORDOKU_FILE Found \r\n"},
    {"WORDOKU_RAND_LOC", kFlagWordokuRandLoc, "Flag /WORDOKU_RAND_LOC Found \r\n"},
    {"WORDOKU_ROW", kFlagWordokuRow, "Flag /WORDOKU_ROW Found \r\n"},
    {"WORDOKU_COL", kFlagWordokuCol, "Flag /WORDOKU_COL Found \r\n"},
    {"WORDOKU_BLOCK", kFlagWordokuBlock, "Flag /WORDOKU_BLOCK Found \r\n"},
    {"NUMBER", kFlagNumber, "Flag /NUMBER Found \r\n"},
    {"FORMAT", kFlagFormat, "Flag /FORMAT Found \r\n"},
    {"PATH", kFlagPath, "Flag /PATH Found \r\n"},
    {"OUTPUT_FILE", kFlagOutputFile, "Flag /OUTPUT_FILE Found \r\n"},
    {"ERASE_FILE", kFlagEraseFile, "Flag /ERASE_FILE Found \r\n"},
}};

// A named value of /STYLE, /LEVEL or /FORMAT with the line that logs it.
struct Keyword {
  // Upper case, since LookUpKeyword compares it with an upper-cased value.
  const char* text;
  int value;
  const char* logLine;
};

// The user has to type exactly these spellings, in either case, and the help text quotes them, so
// a change here needs the same change there.
constexpr std::array<Keyword, 2> kStyles = {{
    {"ASSYMETRICAL", 0, "STYLE Parameter Found: ASSYMETRICAL \r\n"},
    {"SYMETRICAL", 1, "STYLE Parameter Found: SYMETRICAL \r\n"},
}};

// The fallback that ParseValue passes for an unknown level is the number of the VERY_EASY row, so
// renumbering has to keep the two in step.
constexpr std::array<Keyword, 6> kLevels = {{
    {"VERY_EASY", 1, "LEVEL Parameter Found: VERY_EASY \r\n"},
    {"EASY", 2, "LEVEL Parameter Found: EASY \r\n"},
    {"MEDIUM", 3, "LEVEL Parameter Found: MEDIUM \r\n"},
    {"HARD", 4, "LEVEL Parameter Found: HARD \r\n"},
    {"VERY_HARD", 5, "LEVEL Parameter Found: VERY_HARD \r\n"},
    {"FIENDISH", 6, "LEVEL Parameter Found: FIENDISH \r\n"},
}};

// VORNE and TAVRUNE select the same format and differ only in the line they log.
constexpr std::array<Keyword, 6> kFormats = {{
    {"WEB", kFormatWeb, "FORMAT Parameter Found: WEB \r\n"},
    {"VBFORUMS", kFormatVBForums, "FORMAT Parameter Found: VBFORUMS \r\n"},
    {"SADMAN", kFormatSadMan, "FORMAT Parameter Found: SADMAN \r\n"},
    {"SIMPLE", kFormatSimple, "FORMAT Parameter Found: SIMPLE \r\n"},
    {"VORNE", kFormatTavrune, "FORMAT Parameter Found: TAVRUNE (as VORNE) \r\n"},
    {"TAVRUNE", kFormatTavrune, "FORMAT Parameter Found: TAVRUNE \r\n"},
}};

// GetHelpText joins these with nothing in between, so each entry brings its own line break. Two of
// the entries are written as two adjacent literals without a comma, which the language joins into
// one.
constexpr std::array<const char*, 48> kHelpLines = {
    " Command-Line Parameters \n\n",
    " /HELP or /H or /?: Show Help \n",
    " /SUDOKU \n",
    " /WORDOKU \n",
    "    Defaut behaviour (if Not in Command-Line): SUDOKU \n",
    " /SIZE: Size of Board \n",
    "    The following values are valid: 9 and 16 \n",
    "    Default Value (if Not in Command-Line): 9 \n",
    " /STYLE: Board Style \n",
    "    The following values are valid: ASSYMETRICAL and SYMETRICAL \n",
    "    Default Value (if Not in Command-Line): SYMETRICAL \n",
    " /LEVEL: Level of Board()s to generate \n",
    "    The following constants are allowed: VERY_EASY, EASY, MEDIUM, HARD, VERY_HARD and FIENDISH \n",
    "    Default Value (if Not in Command-Line): VERY_EASY \n",
    " /NUMBER: Number of Boards to generate \n",
    "    Must be between 1 and 100  \n",
    "    Default Value (if Not in Command-Line): 1 \n",
    " /WORDOKU_USER: User-Defined letters for Wordoku Boards \n",
    "    No board(s) generated if User-defined Word is not valid (duplicate letters or invalid length)\n",
    " /WORDOKU_RANDOM: Random-Letters for Wordoku Boards \n",
    " /WORDOKU_FILE: Word List File for random word selection \n",
    "    These three last parameters are mutually exclusive ... Last Found, last Used \n",
    "    Default Value (if Not in Command-Line): /WORDOKU_RANDOM \n",
    " /WORDOKU_RAND_LOC: Location of Word (formed by letters) located anywhere \n",
    " /WORDOKU_ROW: Location of Word (formed by letters) located in specified row \n",
    "    According to /SIZE, the following values are valid: 1 to 9 or 1 to 16 \n",
    " /WORDOKU_COL: Location of Word (formed by letters) located in specified Column \n",
    "    According to /SIZE, the following values are valid: 1 to 9 or 1 to 16 \n",
    " /WORDOKU_BLOCK: Location of Word (formed by letters) located in specified Box \n",
    "    According to /SIZE, the following values are valid: 1 to 9 or 1 to 16 \n",
    "    These four last parameters are mutually exclusive ... Last Found, last Used \n",
    "    Default Value (if Not in Command-Line): /WORDOKU_RAND_LOC \n",
    " /FORMAT: Format of Board File \n",
    "    The following constants are allowed: WEB, VBFORUMS, SADMAN, SIMPLE and TAVRUNE (or VORNE) \n",
    "    Default Value (if Not in Command-Line): TAVRUNE \n",
    " /OUTPUT_FILE or /PATH \n",
    "    Must be a valid Windows path \n",
    "    Note that output file must be surrounded by double-quotes if it contains space characters ... \n",
    "    No board(s) generated if parameter is missing \n",
    " /ERASE_FILE: flag tracing the authorisation to overwrite destination file if it already exists \n",
    "    Behaviour (if Not in Command): Keep old file and skip board generation \n",
    " \n",
    " Typical Command-Line: \n",
    "     /Number 100 /Level VERY_EASY /OUTPUT_FILE C:\\Tavrune.txt /ERASE_FILE \n",
    "     /WORDOKU /Number 100 /Level VERY_EASY /WORDOKU_USER FLAMINGOS /OUTPUT_FILE C:\\Tavrune.txt /ERASE_FILE \n",
    "     /WORDOKU /Number 100 /Level VERY_EASY /WORDOKU_USER FLAMINGOS /WORDOKU_BLOCK 3 /OUTPUT_FILE "
    "C:\\Tavrune.txt /ERASE_FILE \n",
    "     /WORDOKU /Number 100 /Level VERY_EASY /WORDOKU_FILE C:\\Tavrune\\Wordlist.txt /WORDOKU_ROW 1 /OUTPUT_FILE "
    "C:\\Tavrune\\Tavrune.txt /ERASE_FILE \n",
    " \n",
};

// A lost comma would merge two entries and leave a null pointer at the end of the array, which
// GetHelpText would then append to a string. This stops the build instead.
static_assert(std::none_of(kHelpLines.begin(), kHelpLines.end(), [](const char* line) { return line == nullptr; }),
              "every line of the help text is given");

std::string UpperCased(std::string text) {
  // std::toupper is undefined for a negative char, so each byte passes through unsigned char
  // first.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Formats in two passes: the first snprintf only measures, the second fills a buffer that has room
// for the terminating zero, which pop_back then drops. For "%d" and 16 the length is 2, the buffer
// 3 and the result 2 characters. Strings have to be passed as c_str(), because a std::string
// cannot go through printf-style arguments.
template <typename... Args>
std::string Formatted(const char* format, Args... args) {
  const int length = std::snprintf(nullptr, 0, format, args...);
  // A negative length is a formatting error and 0 an empty result; both give an empty string.
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, args...);
  text.pop_back();
  return text;
}

// The reason a path cannot be written, with the system's own words when it gave any.
std::string WriteCheckReason(FileSystem::WriteCheck check, const std::string& detail) {
  std::string reason = FileSystem::WriteCheckText(check);
  if (!detail.empty()) reason += ": " + detail;
  return reason;
}

}  // namespace

CTavruneCommandLineInfo::CTavruneCommandLineInfo() = default;
CTavruneCommandLineInfo::~CTavruneCommandLineInfo() = default;

// The template's body stands in this source file, so only code here can call it. Ready-made text
// goes in through "%s", which keeps a percent sign in it from being read as a format.
template <typename... Args>
void CTavruneCommandLineInfo::Log(const char* format, Args... args) {
  m_strLog += Formatted(format, args...);
}

// Skips white space, takes an optional sign and reads digits up to the first other character:
// "16x" gives 16, while "abc" and null give 0. Numbers beyond the range of int saturate at its
// ends.
int CTavruneCommandLineInfo::ReadInteger(const char* text) {
  if (!text) return 0;
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') {
    negative = *text == '-';
    ++text;
  }
  // One past INT_MAX is enough to saturate either way.
  constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
  long long value = 0;
  // Capping after each digit keeps the product within long long however many digits follow.
  for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) value = std::min(value * 10 + (*text - '0'), kLimit);
  // With a 32-bit int the cap is 2147483648, whose negative is exactly INT_MIN; the positive side
  // needs one more step down to INT_MAX.
  if (negative) return static_cast<int>(-value);
  return static_cast<int>(std::min<long long>(value, INT_MAX));
}

// A leading dash marks a flag in every case, a leading slash only when no second slash follows. So
// "/SIZE" is a flag, while "/home/out.txt" is a value and can serve as a path.
bool CTavruneCommandLineInfo::IsFlagArgument(const std::string& arg) {
  if (arg.empty()) return false;
  if (arg[0] == '-') return true;
  return arg[0] == '/' && arg.find('/', 1) == std::string::npos;
}

// One leading character is dropped from a flag, so "/SIZE" and "-SIZE" both arrive as "SIZE". An
// empty list never reaches ParseParam, so no check runs and the result stays as it was.
void CTavruneCommandLineInfo::ParseCommandLine(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const bool isFlag = IsFlagArgument(args[i]);
    const std::string param = isFlag ? args[i].substr(1) : args[i];
    ParseParam(param.c_str(), isFlag, i + 1 == args.size());
  }
}

// Takes one argument without its prefix. The calls must follow the order of the command line,
// since a value is read by the flag that an earlier call left behind.
void CTavruneCommandLineInfo::ParseParam(const char* param, bool isFlag, bool isLast) {
  // After a help flag or /NO_CMD_LINE the rest of the line is not ours to read.
  if (m_nAwaitedFlag == kFlagHelp || m_nAwaitedFlag == kFlagNoCmdLine) return;

  ++m_nArgCount;
  const std::string text = param ? param : "";
  // Only flag names are upper-cased here; a value keeps its case because it may be a path, and
  // ParseValue converts the ones that are keywords or words.
  if (isFlag) {
    ParseFlag(UpperCased(text));
  } else {
    ParseValue(text);
  }
  // The checks wait for the last argument because they combine settings, such as the path with the
  // erase flag or the word with the size. Help skips them, or a missing output path would turn its
  // result into an invalid one.
  if (isLast && m_nResult != kCmdHelp) CheckValidity();
}

void CTavruneCommandLineInfo::ParseFlag(const std::string& name) {
  if (name == "HELP" || (name.size() == 1 && (name == "H" || name == "?"))) {
    // Replaces an earlier invalid result too, so an unknown flag followed by /HELP still ends as a
    // request for help.
    m_nResult = kCmdHelp;
    m_nAwaitedFlag = kFlagHelp;
    return;
  }
  if (name == "NO_CMD_LINE") {
    m_nResult = kCmdNothing;
    m_nAwaitedFlag = kFlagNoCmdLine;
    return;
  }
  const auto entry = std::find_if(kFlags.begin(), kFlags.end(), [&](const FlagEntry& e) { return name == e.name; });
  if (entry == kFlags.end()) {
    // With no flag awaited, ParseValue ignores a value that follows the unknown name instead of
    // giving it to the flag before.
    m_nAwaitedFlag = kFlagNone;
    m_nResult = kCmdInvalid;
    Log("Unknown Flag Found: ::%s:: \r\n", name.c_str());
    return;
  }
  m_nAwaitedFlag = entry->flag;
  // Flags that need no value take effect here; the others wait for ParseValue, so /WORDOKU_USER
  // without a word leaves the letter source unchanged. Letter source and location type are single
  // fields, which is why the last flag of each group wins.
  switch (entry->flag) {
    case kFlagSudoku:
      m_nBoardType = 0;
      break;
    case kFlagWordoku:
      m_nBoardType = 1;
      break;
    case kFlagWordokuRandom:
      m_nLetterSource = 0;
      break;
    case kFlagWordokuRandLoc:
      m_nWordokuLocType = 0;
      break;
    case kFlagEraseFile:
      m_bEraseFile = 1;
      break;
    default:
      break;
  }
  Log("%s", entry->logLine);
}

namespace {

// The value of a keyword table, or the fallback with the "unknown" line.
template <std::size_t N>
int LookUpKeyword(const std::array<Keyword, N>& table, const std::string& upper, int fallback, const char* unknownLine,
                  std::string& log) {
  for (const Keyword& keyword : table) {
    if (upper == keyword.text) {
      log += keyword.logLine;
      return keyword.value;
    }
  }
  // unknownLine is used as a format and must hold one %s for the rejected word.
  log += Formatted(unknownLine, upper.c_str());
  return fallback;
}

}  // namespace

// Logs the number as read, then a second line only if clamping changed it. With a range of 1 to 9,
// 12 becomes 9, and "abc" reads as 0 and becomes 1. Both lines are formats with one %d, and high
// must not be below low, as std::clamp requires.
int CTavruneCommandLineInfo::ReadClamped(const std::string& value, int low, int high, const char* foundLine,
                                         const char* invalidLine) {
  const int read = ReadInteger(value.c_str());
  Log(foundLine, read);
  const int kept = std::clamp(read, low, high);
  if (kept != read) Log(invalidLine, kept);
  return kept;
}

// The awaited flag is not cleared after a value, so in "/SIZE 9 16" the second value overwrites
// the first.
void CTavruneCommandLineInfo::ParseValue(const std::string& value) {
  switch (m_nAwaitedFlag) {
    case kFlagSize: {
      const int read = ReadInteger(value.c_str());
      Log("SIZE Parameter Found: %d \r\n", read);
      // Any other number becomes 9, not the nearest size: 15 gives 9 as well.
      m_nSize = (read == 9 || read == 16) ? read : 9;
      if (m_nSize != read) Log("Invalid SIZE Parameter Found. Reset to Valid Size to %d \r\n", m_nSize);
      break;
    }
    case kFlagStyle:
      // The fallback 1 is the value of SYMETRICAL in kStyles, the style that the log line names.
      m_nStyle = LookUpKeyword(kStyles, UpperCased(value), 1,
                               "Unknown STYLE Parameter Found: ::%s:: STYLE Parameter SYMETRICAL used by default \r\n",
                               m_strLog);
      break;
    case kFlagLevel:
      m_nLevel = LookUpKeyword(kLevels, UpperCased(value), 1,
                               "Unknown LEVEL Parameter Found: ::%s:: LEVEL Parameter VERY_EASY used by default \r\n",
                               m_strLog);
      break;
    case kFlagWordokuUser:
      m_nLetterSource = 2;
      // IsValidWordokuWord accepts only A to Z, so the word is upper-cased first. It is not judged
      // yet, because a later /SIZE can still change the length it needs.
      m_strUserWord = UpperCased(value);
      Log("WORDOKU_USER Parameter Found: %s \r\n", m_strUserWord.c_str());
      break;
    case kFlagWordokuFile:
      m_nLetterSource = 1;
      m_strWordListPath = value;
      Log("WORDOKU_FILE Parameter Found: %s \r\n", value.c_str());
      break;
    case kFlagWordokuRow:
      m_nWordokuLocType = 1;
      // The upper limit is the size known at this point. While that is 9, a row of 12 is cut to 9
      // at once, so /SIZE 16 has to come before it for 12 to be kept.
      m_nWordokuLocNumber = ReadClamped(value, 1, m_nSize, "/WORDOKU_ROW Parameter Found: %d \r\n",
                                        "Invalid WORDOKU_ROW Parameter Found. Reset to Valid Size to %d \r\n");
      break;
    case kFlagWordokuCol:
      m_nWordokuLocType = 2;
      m_nWordokuLocNumber = ReadClamped(value, 1, m_nSize, "/WORDOKU_COL Parameter Found: %d \r\n",
                                        "Invalid WORDOKU_LOC Parameter Found. Reset to Valid Size to %d \r\n");
      break;
    case kFlagWordokuBlock:
      m_nWordokuLocType = 3;
      m_nWordokuLocNumber = ReadClamped(value, 1, m_nSize, "/WORDOKU_BLOCK Parameter Found: %d \r\n",
                                        "Invalid WORDOKU_BLOCK Parameter Found. Reset to Valid Size to %d \r\n");
      break;
    case kFlagNumber:
      m_nNumber = ReadClamped(value, 1, kMaxOffLineBoards, "NUMBER Parameter Found: %d \r\n",
                              "Invalid NUMBER Parameter Found. Reset within Valid Range to %d \r\n");
      break;
    case kFlagFormat:
      m_nFormat = LookUpKeyword(kFormats, UpperCased(value), kFormatTavrune,
                                "Invalid FORMAT Parameter Found: ::%s:: FORMAT Parameter TAVRUNE used by default \r\n",
                                m_strLog);
      break;
    case kFlagPath:
      // /PATH and /OUTPUT_FILE fill the same field, so the later one counts.
      m_strOutputPath = value;
      Log("PATH Parameter Found: ::%s:: \r\n", value.c_str());
      break;
    case kFlagOutputFile:
      m_strOutputPath = value;
      Log("OUTPUT_FILE Parameter Found: ::%s:: \r\n", value.c_str());
      break;
    default:
      // Values before any flag, or after a flag that takes none, are counted and ignored.
      break;
  }
}

// Each check runs even when an earlier one failed, so the log can name several problems in one go.
// A check can only turn the result invalid and never clears it. The board type plays no part: a
// bad user word also stops a Sudoku run.
void CTavruneCommandLineInfo::CheckValidity() {
  Log("%s", "\r\nCommand-Line Validity Check ... \r\n");
  CheckOutputPath();
  CheckWordokuLocation();
  if (m_nLetterSource == 2 && !IsValidWordokuWord(m_strUserWord)) {
    Log("Invalid WORDOKU_USER Parameter: %s Invalid Length or Duplicate Letters \r\n", m_strUserWord.c_str());
    m_nResult = kCmdInvalid;
  }
  if (m_nLetterSource == 1) CheckWordList();
  if (m_nResult == kCmdInvalid) Log("%s", "\r\nCommand-Line Parameters Invalid !!!  No Board Generation ...\r\n");
}

void CTavruneCommandLineInfo::CheckWordList() {
  const char* path = m_strWordListPath.c_str();
  if (!FileSystem::FileExists(m_strWordListPath)) {
    Log("Invalid WORDOKU_FILE Parameter: Words List File %s Not Found ...\r\n", path);
    m_nResult = kCmdInvalid;
  } else if (!FileSystem::IsRegularFile(m_strWordListPath)) {
    // A FIFO or a device would be read for ever.
    Log("Invalid WORDOKU_FILE Parameter: Words List File %s Not Found ... (%s) \r\n", path,
        FileSystem::WriteCheckText(FileSystem::WriteCheck::kNotRegularFile).c_str());
    m_nResult = kCmdInvalid;
  }
}

// A row, column or box read while the size was still 16 may lie outside the final 9x9 board.
void CTavruneCommandLineInfo::CheckWordokuLocation() {
  // Indexed by the location type: 1 for a row, 2 for a column, 3 for a box. The null entry is
  // never logged, because the range test below returns first for type 0.
  static constexpr std::array<const char*, 4> kResetLines = {
      nullptr, "Invalid WORDOKU_ROW Parameter Found. Reset to Valid Size to %d \r\n",
      "Invalid WORDOKU_LOC Parameter Found. Reset to Valid Size to %d \r\n",
      "Invalid WORDOKU_BLOCK Parameter Found. Reset to Valid Size to %d \r\n"};
  if (m_nWordokuLocType < 1 || m_nWordokuLocType > 3) return;
  // A row of 12 accepted at size 16 becomes 9 when the final size is 9. The correction is logged
  // but does not make the command line invalid.
  const int kept = std::clamp(m_nWordokuLocNumber, 1, m_nSize);
  if (kept == m_nWordokuLocNumber) return;
  m_nWordokuLocNumber = kept;
  Log(kResetLines[static_cast<std::size_t>(m_nWordokuLocType)], kept);
}

// Goes through the cases in turn: no path, a folder, an existing file, and last a path still to be
// created. At most one of them is logged, and a path that passes leaves the result untouched.
void CTavruneCommandLineInfo::CheckOutputPath() {
  // An empty value ("") names no file either; left through, the run would fail only once it wrote.
  if (m_strOutputPath == kUndefinedOutputPath || m_strOutputPath.empty()) {
    Log("%s", "Missing OUTPUT_FILE Parameter ... \r\n");
    m_nResult = kCmdInvalid;
    return;
  }
  const char* path = m_strOutputPath.c_str();
  // A folder can never become the output file, with or without /ERASE_FILE.
  if (FileSystem::IsDirectory(m_strOutputPath)) {
    Log("Invalid OUTPUT_FILE Parameter: %s Is a Folder, Not a File ... \r\n", path);
    m_nResult = kCmdInvalid;
    return;
  }
  // Nothing is written here: the check only proves that the run could write the file, so that a
  // run that never comes (a crash, a kill, an invalid line) leaves nothing in the output's place.
  std::string detail;
  const FileSystem::WriteCheck check = FileSystem::CheckWritable(m_strOutputPath, &detail);
  const bool exists = FileSystem::FileExists(m_strOutputPath);
  // Something that exists but is not a regular file, such as a device, skips this branch:
  // /ERASE_FILE could not help it, so the last test rejects it as an invalid path.
  if (exists && check != FileSystem::WriteCheck::kNotRegularFile) {
    // Tested before the write check, so a file that may not be overwritten is reported for the
    // missing flag even if it could not be written either.
    if (!m_bEraseFile) {
      Log("File %s Found ... But ERASE_FILE Flag Not Found ...\r\n", path);
      m_nResult = kCmdInvalid;
    } else if (check != FileSystem::WriteCheck::kOk) {
      Log("Invalid OUTPUT_FILE Parameter: File %s Cannot Be Written ... (%s) \r\n", path,
          WriteCheckReason(check, detail).c_str());
      m_nResult = kCmdInvalid;
    }
    return;
  }
  if (check != FileSystem::WriteCheck::kOk) {
    Log("Invalid OUTPUT_FILE Parameter: Invalid Path ::%s:: (%s) ... \r\n", path,
        WriteCheckReason(check, detail).c_str());
    m_nResult = kCmdInvalid;
  }
}

// Expects an upper-cased word and the final board size. The word needs one different letter for
// each of the board's symbols, so its length must equal the size.
bool CTavruneCommandLineInfo::IsValidWordokuWord(const std::string& word) const {
  if (static_cast<int>(word.size()) != m_nSize) return false;
  std::array<int, 26> counts{};
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    EngineHost().DebugOutput(Formatted("Char %d ::%d:: \n", static_cast<int>(i), static_cast<int>(c)));
    // Also keeps the index below within the 26 counters.
    if (c < 'A' || c > 'Z') return false;
    ++counts[static_cast<std::size_t>(c - 'A')];
  }
  // Counts the letters that occur exactly once. At size 9, FLAMINGOS gives 9 and passes; FLAMINGOO
  // gives 7, because the doubled O drops out, and fails.
  return std::count(counts.begin(), counts.end(), 1) == m_nSize;
}

std::string CTavruneCommandLineInfo::GetHelpText() {
  std::string text = kProductText;
  // The first help line starts with a blank, which parts it from the product text.
  for (const char* line : kHelpLines) text += line;
  return text;
}

std::string CTavruneCommandLineInfo::GetHelpCaption() {
  // One operand has to be a std::string, as two plain character pointers cannot be joined with +.
  return std::string(kProductText) + " Command-Line Help Window";
}

std::string CTavruneCommandLineInfo::GetLogCaption() {
  return std::string(kProductText) + " Command-Line Debugging Window";
}
