/*
 * Checks how CTavruneCommandLineInfo turns program arguments into settings, a result code and a
 * log. Arguments are read from left to right: a flag decides how the next value is taken, a later
 * value replaces an earlier one, and numbers out of range are reset with a log line. After the
 * last argument a validity check looks at the output path, the word and the word list, and decides
 * between generating and refusing. Most cases sit in one table run by a single test; paths, files
 * and odd arguments have tests of their own, each in a fresh folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/logic/TavruneCommandLineInfo.h"
#include "engine/FileSystem.h"
#include "support/TestHost.h"

namespace {

namespace fs = std::filesystem;

// Splits a command line at blanks; "{out}" stands for a fresh output path of the test.
std::vector<std::string> Arguments(const std::string& line, const std::string& outputPath) {
  // Blanks separate words and empty words vanish, so a table line cannot hold an empty argument or
  // a value with a blank. Tests that need one hand a vector straight to ParseCommandLine.
  std::vector<std::string> args;
  std::istringstream words(line);
  for (std::string word; words >> word;) args.push_back(word == "{out}" ? outputPath : word);
  return args;
}

// One row of the table. result is compared with m_nResult; check may be null when result and log
// lines say enough.
struct ParserCase {
  const char* line;
  int result;
  std::vector<std::string> logLines;  // each must appear in the log
  std::function<void(const CTavruneCommandLineInfo&)> check;
};

class CommandLineParser : public ::testing::Test {
 protected:
  void SetUp() override { m_dir = MakeTempDir("cmdline"); }
  std::string Path(const std::string& name) const { return m_dir + "/" + name; }
  // Starts from a new object each time, so no setting carries over from an earlier line. The files
  // in m_dir do carry over within a test.
  CTavruneCommandLineInfo Parse(const std::string& line) {
    CTavruneCommandLineInfo info;
    info.ParseCommandLine(Arguments(line, Path("out.txt")));
    return info;
  }
  std::string m_dir;
};

// Built at the first call and then kept, so the returned reference stays valid. A row's log lines
// are looked for as parts of the log, so their order is not tested here.
const std::vector<ParserCase>& ParserCases() {
  using Info = CTavruneCommandLineInfo;
  static const std::vector<ParserCase> cases = {
      {"/size 12",
       kCmdInvalid,
       {"Flag /SIZE Found \r\n", "SIZE Parameter Found: 12 \r\n",
        "Invalid SIZE Parameter Found. Reset to Valid Size to 9 \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nSize, 9); }},
      {"/SIZE 16 /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"SIZE Parameter Found: 16 \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nSize, 16); }},
      {"-Level hard /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"LEVEL Parameter Found: HARD \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nLevel, 4); }},
      {"/LEVEL very_hard /LEVEL Fiendish /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"LEVEL Parameter Found: VERY_HARD \r\n", "LEVEL Parameter Found: FIENDISH \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nLevel, 6); }},
      {"/LEVEL Insane /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"Unknown LEVEL Parameter Found: ::INSANE:: LEVEL Parameter VERY_EASY used by default \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nLevel, 1); }},
      {"/NUMBER 0 /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"NUMBER Parameter Found: 0 \r\n", "Invalid NUMBER Parameter Found. Reset within Valid Range to 1 \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nNumber, 1); }},
      {"/NUMBER abc /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"NUMBER Parameter Found: 0 \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nNumber, 1); }},
      {"/NUMBER 5000 /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"Invalid NUMBER Parameter Found. Reset within Valid Range to 1000 \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nNumber, 1000); }},
      {"/NUMBER 500 /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"NUMBER Parameter Found: 500 \r\n"},
       [](const Info& i) {
         EXPECT_EQ(i.m_nNumber, 500);
         // A number within 1 to 1000 passes without a reset line; the value alone would not show
         // that.
         EXPECT_EQ(i.m_strLog.find("Invalid NUMBER"), std::string::npos);
       }},
      // Far past the int range: read as the largest int, never as whatever an overflow gives.
      {"/NUMBER 99999999999999999999 /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"NUMBER Parameter Found: 2147483647 \r\n",
        "Invalid NUMBER Parameter Found. Reset within Valid Range to 1000 \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nNumber, 1000); }},
      // "-" always starts a flag, so a negative number is never a value.
      {"/NUMBER -5 /OUTPUT_FILE {out}",
       kCmdInvalid,
       {"Unknown Flag Found: ::5:: \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nNumber, 1); }},
      {"/WORDOKU_ROW 12 /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"/WORDOKU_ROW Parameter Found: 12 \r\n", "Invalid WORDOKU_ROW Parameter Found. Reset to Valid Size to 9 \r\n"},
       [](const Info& i) {
         // The location type is 1 for a row, 2 for a column, 3 for a block and 0 for a random
         // place.
         EXPECT_EQ(i.m_nWordokuLocType, 1);
         EXPECT_EQ(i.m_nWordokuLocNumber, 9);
       }},
      {"/SIZE 16 /WORDOKU_ROW 12 /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"/WORDOKU_ROW Parameter Found: 12 \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nWordokuLocNumber, 12); }},
      // The clamp uses the size as parsed so far.
      {"/WORDOKU_ROW 12 /SIZE 16 /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"Invalid WORDOKU_ROW Parameter Found. Reset to Valid Size to 9 \r\n"},
       [](const Info& i) {
         // When 12 is read the size is still the default 9, so it becomes 9. The 16 that follows
         // raises the size but does not bring the 12 back.
         EXPECT_EQ(i.m_nWordokuLocNumber, 9);
         EXPECT_EQ(i.m_nSize, 16);
       }},
      {"/WORDOKU_COL 0 /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"/WORDOKU_COL Parameter Found: 0 \r\n", "Invalid WORDOKU_LOC Parameter Found. Reset to Valid Size to 1 \r\n"},
       [](const Info& i) {
         EXPECT_EQ(i.m_nWordokuLocType, 2);
         EXPECT_EQ(i.m_nWordokuLocNumber, 1);
       }},
      {"/WORDOKU_BLOCK 20 /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"Invalid WORDOKU_BLOCK Parameter Found. Reset to Valid Size to 9 \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nWordokuLocType, 3); }},
      {"/WORDOKU_ROW 4 /WORDOKU_RAND_LOC /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"Flag /WORDOKU_RAND_LOC Found \r\n"},
       [](const Info& i) {
         EXPECT_EQ(i.m_nWordokuLocType, 0);
         // The random flag changes only the type; the number 4 stays behind and has no say while
         // the type is 0.
         EXPECT_EQ(i.m_nWordokuLocNumber, 4);
       }},
      {"/OUTPUT_FILE a.txt {out}",
       kCmdGenerate,
       {"OUTPUT_FILE Parameter Found: ::a.txt:: \r\n"},
       [](const Info& i) {
         // Both paths are logged as they are read, and the last one is kept. Comparing the last
         // seven characters is enough, since the folder differs from run to run.
         EXPECT_EQ(i.m_strOutputPath.substr(i.m_strOutputPath.size() - 7), "out.txt");
         EXPECT_NE(i.m_strLog.find("OUTPUT_FILE Parameter Found: ::" + i.m_strOutputPath + ":: \r\n"),
                   std::string::npos);
       }},
      {"/PATH {out}", kCmdGenerate, {"Flag /PATH Found \r\n", "PATH Parameter Found: ::"}, nullptr},
      {"boards.txt",
       kCmdInvalid,
       {"Missing OUTPUT_FILE Parameter ... \r\n"},
       [](const Info& i) {
         // A value before any flag is counted but belongs to nothing, so it neither appears in the
         // log nor serves as the output path.
         EXPECT_EQ(i.m_nArgCount, 1);
         EXPECT_EQ(i.m_strLog.find("boards.txt"), std::string::npos);
       }},
      {"/?", kCmdHelp, {}, [](const Info& i) { EXPECT_EQ(i.m_strLog, ""); }},
      {"-h", kCmdHelp, {}, nullptr},
      {"/Help", kCmdHelp, {}, nullptr},
      {"/HELPME /OUTPUT_FILE {out}", kCmdInvalid, {"Unknown Flag Found: ::HELPME:: \r\n"}, nullptr},
      // A help flag wins over an earlier unknown flag, and what follows it is not read at all.
      {"/BOGUS /? /OTHER",
       kCmdHelp,
       {"Unknown Flag Found: ::BOGUS:: \r\n"},
       [](const Info& i) {
         // "/BOGUS" and "/?" are counted, which makes 2; "/OTHER" would be the third and would
         // also have been logged as unknown.
         EXPECT_EQ(i.m_nArgCount, 2);
         EXPECT_EQ(i.m_strLog.find("OTHER"), std::string::npos);
       }},
      {"/NO_CMD_LINE", kCmdInvalid, {"Missing OUTPUT_FILE Parameter ... \r\n"}, nullptr},
      {"/NO_CMD_LINE /WORDOKU",
       kCmdNothing,
       {},
       [](const Info& i) {
         // With another argument after it, this flag ends the reading at once: count 1, no log,
         // and "/WORDOKU" does not change the board type.
         EXPECT_EQ(i.m_strLog, "");
         EXPECT_EQ(i.m_nArgCount, 1);
         EXPECT_EQ(i.m_nBoardType, 0);
       }},
      {"/STYLE assymetrical /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"STYLE Parameter Found: ASSYMETRICAL \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nStyle, 0); }},
      {"/STYLE SYMETRICAL /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"STYLE Parameter Found: SYMETRICAL \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nStyle, 1); }},
      {"/STYLE assymetrical /STYLE round /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"Unknown STYLE Parameter Found: ::ROUND:: STYLE Parameter SYMETRICAL used by default \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nStyle, 1); }},
      {"/FORMAT web /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"FORMAT Parameter Found: WEB \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nFormat, 0); }},
      {"/FORMAT VBForums /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"FORMAT Parameter Found: VBFORUMS \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nFormat, 1); }},
      {"/FORMAT sadman /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"FORMAT Parameter Found: SADMAN \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nFormat, 2); }},
      {"/FORMAT Simple /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"FORMAT Parameter Found: SIMPLE \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nFormat, 3); }},
      {"/FORMAT simple /FORMAT vorne /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"FORMAT Parameter Found: TAVRUNE (as VORNE) \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nFormat, 6); }},
      {"/FORMAT simple /FORMAT xml /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"Invalid FORMAT Parameter Found: ::XML:: FORMAT Parameter TAVRUNE used by default \r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nFormat, 6); }},
      // Values before any flag and after flags that take none are counted and otherwise ignored.
      {"7 /SUDOKU 5 /WORDOKU 6 /WORDOKU_RANDOM 7 /ERASE_FILE 8 /OUTPUT_FILE {out}",
       kCmdGenerate,
       {},
       [](const Info& i) {
         // Six stray or wanted values and five flags make 11. "/WORDOKU" comes after "/SUDOKU", so
         // the board type is 1.
         EXPECT_EQ(i.m_nArgCount, 11);
         EXPECT_EQ(i.m_nBoardType, 1);
         EXPECT_EQ(i.m_bEraseFile, 1);
         EXPECT_EQ(i.m_strLog.find("Parameter Found: 5"), std::string::npos);
       }},
      {"/WORDOKU_USER flamingos /OUTPUT_FILE {out}",
       kCmdGenerate,
       {"WORDOKU_USER Parameter Found: FLAMINGOS \r\n"},
       [](const Info& i) {
         // The word is turned to upper case before it is checked; lower case itself would be
         // refused. Source 2 is the user's word, 1 a word file and 0 random.
         EXPECT_EQ(i.m_nLetterSource, 2);
         EXPECT_EQ(i.m_strUserWord, "FLAMINGOS");
       }},
      // Two letters twice each: not nine different letters.
      {"/WORDOKU_USER zadividur /OUTPUT_FILE {out}",
       kCmdInvalid,
       {"Invalid WORDOKU_USER Parameter: ZADIVIDUR Invalid Length or Duplicate Letters \r\n"},
       nullptr},
      {"/SIZE 16 /WORDOKU_USER lazycomputerkids /OUTPUT_FILE {out}", kCmdGenerate, {}, nullptr},
      {"/SIZE 16 /WORDOKU_USER flamingos /OUTPUT_FILE {out}",
       kCmdInvalid,
       {"Invalid WORDOKU_USER Parameter: FLAMINGOS Invalid Length or Duplicate Letters \r\n"},
       nullptr},
      // The word is checked also for a Sudoku line; a later /WORDOKU_RANDOM takes it back.
      {"/SUDOKU /WORDOKU_USER ab /OUTPUT_FILE {out}", kCmdInvalid, {"Invalid WORDOKU_USER Parameter: AB"}, nullptr},
      {"/WORDOKU_USER ab /WORDOKU_RANDOM /OUTPUT_FILE {out}",
       kCmdGenerate,
       {},
       [](const Info& i) { EXPECT_EQ(i.m_nLetterSource, 0); }},
      {"/WORDOKU_FILE missing-words.txt /OUTPUT_FILE {out}",
       kCmdInvalid,
       {"WORDOKU_FILE Parameter Found: missing-words.txt \r\n",
        "Invalid WORDOKU_FILE Parameter: Words List File missing-words.txt Not Found ...\r\n"},
       [](const Info& i) { EXPECT_EQ(i.m_nLetterSource, 1); }},
  };
  return cases;
}

// Runs the table with one line as the trace, so a failure names the arguments that caused it.
TEST_F(CommandLineParser, ParsesEachCaseOfTheTable) {
  for (const ParserCase& c : ParserCases()) {
    SCOPED_TRACE(c.line);
    // An output file that exists is refused without /ERASE_FILE, so a leftover of one row would
    // turn the next one invalid.
    fs::remove(Path("out.txt"));
    const CTavruneCommandLineInfo info = Parse(c.line);
    EXPECT_EQ(info.m_nResult, c.result) << info.m_strLog;
    for (const std::string& line : c.logLines) EXPECT_NE(info.m_strLog.find(line), std::string::npos) << line;
    if (c.check) c.check(info);
  }
}

// Compares the log as a whole and so fixes the order too: messages of the reading first, then the
// check, then the verdict. The size was repaired to 9, so it is the unknown flag and the absent
// output path that make the line invalid.
TEST_F(CommandLineParser, WritesTheWholeLogOfAnInvalidLine) {
  const CTavruneCommandLineInfo info = Parse("/size 12 /HELPME");
  EXPECT_EQ(info.m_strLog,
            "Flag /SIZE Found \r\n"
            "SIZE Parameter Found: 12 \r\n"
            "Invalid SIZE Parameter Found. Reset to Valid Size to 9 \r\n"
            "Unknown Flag Found: ::HELPME:: \r\n"
            "\r\nCommand-Line Validity Check ... \r\n"
            "Missing OUTPUT_FILE Parameter ... \r\n"
            "\r\nCommand-Line Parameters Invalid !!!  No Board Generation ...\r\n");
  EXPECT_EQ(info.m_nArgCount, 3);
}

// The values hold right after construction, before any parsing, and the result starts as
// kCmdGenerate. An empty argument list does not run the validity check, which would have logged
// the absent output path.
TEST_F(CommandLineParser, KeepsTheDefaultsOfAnEmptyLine) {
  CTavruneCommandLineInfo info;
  EXPECT_EQ(info.m_nArgCount, 0);
  EXPECT_EQ(info.m_nBoardType, 0);
  EXPECT_EQ(info.m_nSize, 9);
  EXPECT_EQ(info.m_nStyle, 1);
  EXPECT_EQ(info.m_nLevel, 1);
  EXPECT_EQ(info.m_nNumber, 1);
  EXPECT_EQ(info.m_nWordokuLocType, 0);
  EXPECT_EQ(info.m_nWordokuLocNumber, 1);
  EXPECT_EQ(info.m_nLetterSource, 0);
  EXPECT_EQ(info.m_strOutputPath, "Undefined");
  EXPECT_EQ(info.m_nFormat, 6);
  EXPECT_EQ(info.m_bEraseFile, 0);
  EXPECT_EQ(info.m_nResult, kCmdGenerate);
  info.ParseCommandLine({});
  EXPECT_EQ(info.m_strLog, "");
}

// Blanks are skipped, a sign must stand directly before the digits, and reading stops at the first
// other character: "  7x" is 7, "- 4" is 0. Text without a number and a null pointer also give 0.
TEST(CommandLineIntegers, SaturateInsteadOfOverflowing) {
  const std::vector<std::pair<const char*, int>> cases = {
      {"42", 42},
      {"  7x", 7},
      {"+5", 5},
      {"-3", -3},
      {"abc", 0},
      {"", 0},
      {"- 4", 0},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-2147483649", INT_MIN},
      {"000000000000000000000012", 12},
      {"99999999999999999999999999", INT_MAX},
      {"-99999999999999999999999999", INT_MIN},
  };
  // The limit goes by value, not by length: 24 characters of mostly zeros are still 12, while
  // 2147483648 is held at INT_MAX and -2147483649 at INT_MIN.
  for (const auto& [text, value] : cases) EXPECT_EQ(CTavruneCommandLineInfo::ReadInteger(text), value) << text;
  EXPECT_EQ(CTavruneCommandLineInfo::ReadInteger(nullptr), 0);
}

// A leading "-" makes a flag whatever follows. A leading "/" does so only when no second slash
// comes later, so "/tmp/boards.txt" is a path and "/HELPME" a flag. This also means that a name
// directly under the root is read as a flag, not as a path.
TEST(CommandLineArguments, TellFlagsFromLinuxPaths) {
  const std::vector<std::pair<const char*, bool>> cases = {
      {"-x", true},
      {"/SIZE", true},
      {"/HELPME", true},
      {"/", true},
      {"-", true},
      {"-/tmp/x", true},
      {"/tmp/boards.txt", false},
      {"/a/", false},
      {"boards", false},
      {"a/b", false},
      {"", false},
  };
  for (const auto& [arg, isFlag] : cases) EXPECT_EQ(CTavruneCommandLineInfo::IsFlagArgument(arg), isFlag) << arg;
}

// The folder gives the path a second slash, which is what lets it pass as a value here.
TEST_F(CommandLineParser, TakesAnAbsolutePathAsTheValueOfOutputFile) {
  const std::string out = Path("boards.txt");
  CTavruneCommandLineInfo info;
  info.ParseCommandLine({"/OUTPUT_FILE", out});
  EXPECT_EQ(info.m_nResult, kCmdGenerate) << info.m_strLog;
  EXPECT_EQ(info.m_strOutputPath, out);
}

// The length must equal m_nSize, 9 by default, and each character must be a different letter from
// A to Z. "FLAMING0S" fails on its digit zero and "FLAMINGOO" on the second O.
TEST(CommandLineWordokuWord, NeedsSizeDifferentUpperCaseLetters) {
  CTavruneCommandLineInfo info;
  EXPECT_TRUE(info.IsValidWordokuWord("FLAMINGOS"));
  EXPECT_FALSE(info.IsValidWordokuWord("flamingos"));
  EXPECT_FALSE(info.IsValidWordokuWord("FLAMINGOSX"));
  EXPECT_FALSE(info.IsValidWordokuWord("FLAMINGO"));
  EXPECT_FALSE(info.IsValidWordokuWord("FLAMINGOO"));
  EXPECT_FALSE(info.IsValidWordokuWord("FLAMING0S"));
  EXPECT_FALSE(info.IsValidWordokuWord(""));
  // The same function now asks for 16 letters; it reads the size at each call.
  info.m_nSize = 16;
  EXPECT_TRUE(info.IsValidWordokuWord("LAZYCOMPUTERKIDS"));
  EXPECT_FALSE(info.IsValidWordokuWord("LAZYCOMPUTERKIDD"));
}

// One line per character with its index and its character code: F is 70 and S is 83. The count is
// asserted first because element 8 is read after it.
TEST(CommandLineWordokuWord, TracesEachCharacterToTheDebugOutput) {
  CTavruneCommandLineInfo info;
  info.IsValidWordokuWord("FLAMINGOS");
  ASSERT_EQ(TestHost().debugLines.size(), 9u);
  EXPECT_EQ(TestHost().debugLines[0], "Char 0 ::70:: \n");
  EXPECT_EQ(TestHost().debugLines[8], "Char 8 ::83:: \n");
}

// The list is checked on disk during parsing, so the file must be there before ParseCommandLine is
// called. The path is kept as it was given.
TEST_F(CommandLineParser, AcceptsAnExistingWordListFile) {
  PutFileBytes(Path("words.txt"), "FLAMINGOS\n");
  CTavruneCommandLineInfo info;
  info.ParseCommandLine({"/WORDOKU_FILE", Path("words.txt"), "/OUTPUT_FILE", Path("out.txt")});
  EXPECT_EQ(info.m_nResult, kCmdGenerate) << info.m_strLog;
  EXPECT_EQ(info.m_strWordListPath, Path("words.txt"));
}

TEST_F(CommandLineParser, ProvesANewOutputPathWithoutLeavingAFile) {
  // A run killed after the check must not leave anything that blocks the next one.
  const CTavruneCommandLineInfo info = Parse("/OUTPUT_FILE {out}");
  EXPECT_EQ(info.m_nResult, kCmdGenerate) << info.m_strLog;
  // An empty folder rules out not just out.txt but a temporary file under any other name. The
  // second parse of the same line would otherwise be refused for want of /ERASE_FILE.
  EXPECT_TRUE(fs::is_empty(m_dir));
  EXPECT_EQ(Parse("/OUTPUT_FILE {out}").m_nResult, kCmdGenerate);

  // The word fails here while the path is good, so a refusal for another reason must leave nothing
  // behind either.
  const CTavruneCommandLineInfo invalid = Parse("/OUTPUT_FILE {out} /WORDOKU_USER abc");
  EXPECT_EQ(invalid.m_nResult, kCmdInvalid);
  EXPECT_TRUE(fs::is_empty(m_dir));
}

TEST_F(CommandLineParser, AWordListAtTheOutputPathMustExistItself) {
  // The check once created the output as a placeholder, which then passed for the word list.
  const CTavruneCommandLineInfo info = Parse("/WORDOKU /WORDOKU_FILE {out} /OUTPUT_FILE {out}");
  EXPECT_EQ(info.m_nResult, kCmdInvalid);
  EXPECT_NE(info.m_strLog.find("Invalid WORDOKU_FILE Parameter: Words List File " + Path("out.txt") + " Not Found"),
            std::string::npos)
      << info.m_strLog;
  EXPECT_TRUE(fs::is_empty(m_dir));
}

// Opening a fifo for reading waits for a writer, and /dev/zero has no end, so either one would
// hang a program that tried to read it as a word list. The kind of file is therefore tested and
// named in the log.
TEST_F(CommandLineParser, RefusesAWordListThatIsNoRegularFile) {
  ASSERT_EQ(::mkfifo(Path("words.fifo").c_str(), 0644), 0);
  for (const std::string& list : {Path("words.fifo"), std::string("/dev/zero")}) {
    CTavruneCommandLineInfo info;
    info.ParseCommandLine({"/WORDOKU", "/WORDOKU_FILE", list, "/OUTPUT_FILE", Path("out.txt")});
    EXPECT_EQ(info.m_nResult, kCmdInvalid) << list;
    EXPECT_NE(info.m_strLog.find("Words List File " + list + " Not Found ... (Not a Regular File)"), std::string::npos)
        << info.m_strLog;
  }
}

// The clamp made while reading uses the size known at that moment. A row of 12 is fine under 16,
// but a later /SIZE 9 leaves it outside the board, so the validity check clamps it once more, to
// 9. A random location is exempt and keeps its 12.
TEST_F(CommandLineParser, HoldsTheWordokuLocationToTheFinalSize) {
  struct LocationCase {
    const char* line;
    int number;
    const char* resetLine;  // null when nothing is reset
  };
  const LocationCase cases[] = {
      {"/SIZE 16 /WORDOKU_ROW 12 /SIZE 9 /OUTPUT_FILE {out}", 9,
       "Invalid WORDOKU_ROW Parameter Found. Reset to Valid Size to 9 \r\n"},
      {"/SIZE 16 /WORDOKU_COL 16 /SIZE 9 /OUTPUT_FILE {out}", 9,
       "Invalid WORDOKU_LOC Parameter Found. Reset to Valid Size to 9 \r\n"},
      {"/SIZE 16 /WORDOKU_BLOCK 10 /SIZE 9 /OUTPUT_FILE {out}", 9,
       "Invalid WORDOKU_BLOCK Parameter Found. Reset to Valid Size to 9 \r\n"},
      {"/SIZE 16 /WORDOKU_ROW 12 /OUTPUT_FILE {out}", 12, nullptr},
      {"/SIZE 16 /WORDOKU_ROW 12 /WORDOKU_RAND_LOC /SIZE 9 /OUTPUT_FILE {out}", 12, nullptr},
  };
  for (const LocationCase& c : cases) {
    SCOPED_TRACE(c.line);
    const CTavruneCommandLineInfo info = Parse(c.line);
    EXPECT_EQ(info.m_nResult, kCmdGenerate) << info.m_strLog;
    EXPECT_EQ(info.m_nWordokuLocNumber, c.number);
    // The search for a reset line starts at the heading of the validity check, so a clamp logged
    // during the reading does not count as this second one.
    const std::size_t check = info.m_strLog.find("Command-Line Validity Check");
    if (c.resetLine) {
      EXPECT_NE(info.m_strLog.find(c.resetLine, check), std::string::npos) << info.m_strLog;
    } else {
      EXPECT_EQ(info.m_strLog.find("Reset to Valid Size", check), std::string::npos) << info.m_strLog;
    }
  }
}

// /ERASE_FILE lets the line pass, but parsing does not touch the file: the old boards are still
// there afterwards, so a run that stops before generating has lost nothing.
TEST_F(CommandLineParser, RefusesAnExistingFileWithoutEraseFile) {
  PutFileBytes(Path("out.txt"), "old boards\r\n");
  const CTavruneCommandLineInfo refused = Parse("/OUTPUT_FILE {out}");
  EXPECT_EQ(refused.m_nResult, kCmdInvalid);
  EXPECT_NE(refused.m_strLog.find("File " + Path("out.txt") + " Found ... But ERASE_FILE Flag Not Found ...\r\n"),
            std::string::npos);

  const CTavruneCommandLineInfo accepted = Parse("/ERASE_FILE /OUTPUT_FILE {out}");
  EXPECT_EQ(accepted.m_nResult, kCmdGenerate) << accepted.m_strLog;
  EXPECT_EQ(FileBytes(Path("out.txt")), "old boards\r\n");
}

// The erase flag covers files only. A folder gets its own message and must still exist after the
// refusal.
TEST_F(CommandLineParser, RefusesAFolderAsOutputFileEvenWithEraseFile) {
  fs::create_directory(Path("folder"));
  CTavruneCommandLineInfo info;
  info.ParseCommandLine({"/ERASE_FILE", "/OUTPUT_FILE", Path("folder")});
  EXPECT_EQ(info.m_nResult, kCmdInvalid);
  EXPECT_NE(info.m_strLog.find("Invalid OUTPUT_FILE Parameter: " + Path("folder") + " Is a Folder, Not a File"),
            std::string::npos)
      << info.m_strLog;
  EXPECT_TRUE(fs::is_directory(Path("folder")));
}

// A shell passes "" through as an empty argument: no file was named, and the run would only fail
// after it had generated its first board.
TEST_F(CommandLineParser, TakesAnEmptyOutputPathAsMissing) {
  for (const char* flag : {"/OUTPUT_FILE", "/PATH"}) {
    // /SUDOKU takes no value and changes nothing here, so it serves as the round without erasing;
    // the answer has to be the same in both.
    for (const char* erase : {"/SUDOKU", "/ERASE_FILE"}) {
      SCOPED_TRACE(std::string(flag) + " " + erase);
      CTavruneCommandLineInfo info;
      info.ParseCommandLine({erase, flag, ""});
      EXPECT_EQ(info.m_nResult, kCmdInvalid);
      EXPECT_NE(info.m_strLog.find("Missing OUTPUT_FILE Parameter ... \r\n"), std::string::npos) << info.m_strLog;
    }
  }
}

// The reason in brackets has to be the specific one. Each path is tried with and without
// /ERASE_FILE, because that flag must not open a way to a fifo or a device.
TEST_F(CommandLineParser, NamesThePathAndWhyItCannotBeWritten) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0644), 0);
  // The link itself is harmless to look at; the kind of its target decides, so it is refused as
  // /dev/null would be.
  fs::create_symlink("/dev/null", Path("null-link"));
  struct PathCase {
    std::string path;
    const char* reason;
  };
  // 256 letters and ".txt" make a name of 260 characters, past the 255 that Linux file systems
  // commonly allow.
  const PathCase cases[] = {
      {Path("no-such-folder/out.txt"), "Missing Folder"},
      {Path(std::string(256, 'n') + ".txt"), "Name Too Long"},
      {Path("fifo"), "Not a Regular File"},
      {Path("null-link"), "Not a Regular File"},
  };
  for (const PathCase& c : cases) {
    for (const char* erase : {"/SUDOKU", "/ERASE_FILE"}) {
      SCOPED_TRACE(c.path + " " + erase);
      CTavruneCommandLineInfo info;
      info.ParseCommandLine({erase, "/OUTPUT_FILE", c.path});
      EXPECT_EQ(info.m_nResult, kCmdInvalid);
      const std::string line = "Invalid OUTPUT_FILE Parameter: Invalid Path ::" + c.path + ":: (" + c.reason;
      EXPECT_NE(info.m_strLog.find(line), std::string::npos) << info.m_strLog;
    }
  }
  // Finding the reason must not change the disk: no folder is created, and the fifo and the link
  // are neither replaced nor removed.
  EXPECT_FALSE(fs::exists(Path("no-such-folder")));
  EXPECT_TRUE(fs::is_fifo(Path("fifo")));
  EXPECT_TRUE(fs::is_symlink(Path("null-link")));
}

TEST_F(CommandLineParser, RefusesAnExistingFileThatCannotBeWritten) {
  std::string target = Path("out.txt");
  PutFileBytes(target, "kept\r\n");
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Opening for update does not truncate, so the probe leaves the content alone. It succeeds for
  // root, whom file permissions do not stop, and then the test needs a target that even root
  // cannot replace.
  if (std::FILE* probe = std::fopen(target.c_str(), "r+b")) {
    // A user who may write read-only files still cannot put a file beside a kernel one.
    std::fclose(probe);
    target = "/proc/version";
    if (!fs::exists(target)) GTEST_SKIP() << "no file this user cannot write";
  }
  // Read before parsing and compared at the end: with /ERASE_FILE given, a refusal must still
  // leave the content as it was.
  const std::string before = FileBytes(target);
  CTavruneCommandLineInfo info;
  info.ParseCommandLine({"/ERASE_FILE", "/OUTPUT_FILE", target});
  EXPECT_EQ(info.m_nResult, kCmdInvalid);
  EXPECT_NE(info.m_strLog.find("Invalid OUTPUT_FILE Parameter: File " + target + " Cannot Be Written ... ("),
            std::string::npos)
      << info.m_strLog;
  EXPECT_EQ(FileBytes(target), before);
}

// Both lines end as kCmdNothing, so the log is what tells them apart. It holds the heading of the
// check when the flag comes last and lacks it when "/WORDOKU" follows and stops the reading.
TEST_F(CommandLineParser, ChecksTheLineAlsoWhenNoCmdLineIsLast) {
  // /NO_CMD_LINE as the last argument still runs the check; a later argument would not.
  const CTavruneCommandLineInfo last = Parse("/OUTPUT_FILE {out} /NO_CMD_LINE");
  EXPECT_EQ(last.m_nResult, kCmdNothing);
  EXPECT_NE(last.m_strLog.find("Command-Line Validity Check"), std::string::npos);
  fs::remove(Path("out.txt"));
  const CTavruneCommandLineInfo followed = Parse("/OUTPUT_FILE {out} /NO_CMD_LINE /WORDOKU");
  EXPECT_EQ(followed.m_nResult, kCmdNothing);
  EXPECT_EQ(followed.m_strLog.find("Command-Line Validity Check"), std::string::npos);
  EXPECT_FALSE(fs::exists(Path("out.txt")));
}

TEST(CommandLineHelp, IsTheProductLineFollowedByTheHelpLines) {
  std::string expected;
  // TAVRUNE_TEST_DATA_DIR has to be defined by the build. The whole text is compared, so a changed
  // help line needs the same change in the data file; an unreadable file ends the test here.
  ASSERT_TRUE(FileSystem::ReadWholeFile(std::string(TAVRUNE_TEST_DATA_DIR) + "/command-line-help.txt", expected));
  EXPECT_EQ(CTavruneCommandLineInfo::GetHelpText(), expected);
  EXPECT_EQ(CTavruneCommandLineInfo::GetHelpCaption(), "Tavrune Sudoku 2.6b Command-Line Help Window");
  EXPECT_EQ(CTavruneCommandLineInfo::GetLogCaption(), "Tavrune Sudoku 2.6b Command-Line Debugging Window");
}

}  // namespace
