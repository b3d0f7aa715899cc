// End-to-end runs of the built program's command line: what it writes, prints and exits with.
// Every run is told to use Qt's offscreen platform (or has no display at all), so a message box
// always becomes terminal text and no run can wait for a click.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/FileSystem.h"
#include "support/BoardSymbols.h"
#include "support/ReferenceSolver.h"
#include "support/TestHost.h"

namespace {

namespace fs = std::filesystem;

// What one run left behind. The defaults describe a run that never started, and exitCode is also
// -1 for a run that ended by a signal or was killed on timeout, so it cannot be mistaken for a
// code the program returned.
struct RunResult {
  bool finished = false;
  bool signalled = false;  // set by the interrupting runs only
  int exitCode = -1;
  std::string out;
  std::string err;
};

// kOffscreen gives Qt a platform that needs no screen; kNone takes away every hint of a display,
// as on a bare server.
enum class Display { kOffscreen, kNone };

QProcessEnvironment ChildEnvironment(Display display) {
  // Starts from the test's own environment, so that library paths and the home folder stay as they
  // are, and changes only the display variables.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (display == Display::kOffscreen) {
    env.insert("QT_QPA_PLATFORM", "offscreen");
  } else {
    // All of these have to go, since any one left over from the desktop running the tests could
    // still lead Qt to a screen.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
  }
  return env;
}

QStringList ToQt(const std::vector<std::string>& args) {
  QStringList list;
  for (const std::string& arg : args) list << QString::fromStdString(arg);
  return list;
}

// Runs the program with that environment; childSetUp (when given) runs in the child before the
// program starts.
RunResult RunTavruneIn(const std::vector<std::string>& args, const QProcessEnvironment& env, int timeoutMs,
                       const std::function<void()>& childSetUp = {}) {
  QProcess process;
  process.setProcessEnvironment(env);
  // Must be set before start(). The modifier runs in the forked child just ahead of exec, where
  // only async-signal-safe calls are allowed, and what it changes does not touch the test process.
  if (childSetUp) process.setChildProcessModifier(childSetUp);
  process.start(QStringLiteral(TAVRUNE_EXE_PATH), ToQt(args));
  RunResult result;
  // A program that cannot be started returns the defaults, so finished stays false.
  if (!process.waitForStarted(20000)) return result;
  result.finished = process.waitForFinished(timeoutMs);
  // On timeout the child is killed and waited for, so that no run lingers into the next test. The
  // finished flag stays false, which tells a hang from a bad exit, and the output so far is still
  // collected.
  if (!result.finished) {
    process.kill();
    process.waitForFinished(5000);
  }
  // exitCode() means nothing after a crash, so it is used only for a normal exit.
  result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  result.out = process.readAllStandardOutput().toStdString();
  result.err = process.readAllStandardError().toStdString();
  return result;
}

// The usual way to run the program, with three minutes as the limit. Tests that need other
// variables or a changed child call RunTavruneIn directly.
RunResult RunTavrune(const std::vector<std::string>& args, Display display = Display::kOffscreen,
                     int timeoutMs = 180000) {
  return RunTavruneIn(args, ChildEnvironment(display), timeoutMs);
}

// The file's lines; every line must end with CRLF.
std::vector<std::string> ReadCrlfLines(const std::string& path) {
  const std::string data = FileBytes(path);
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < data.size()) {
    const std::size_t end = data.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "a line without its CRLF at the end of " << path;
    // Leaving the loop is needed as well as the failure: npos + 2 wraps round to 1, and the scan
    // would start again from there without end. For "a\r\nb" the result is the one line "a" and
    // one recorded failure.
    if (end == std::string::npos) break;
    lines.push_back(data.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

struct LevelCase {
  const char* flag;
  const char* name;
  // The rating range of the level, with lo included and hi excluded.
  int lo;
  int hi;
};

// The ranges join without gaps, each hi being the next lo: a rating of 112 is Medium, not Easy.
// The flag is what the command line takes and the name is what the output line shows, down to the
// small "h" in "Very hard".
constexpr std::array<LevelCase, 6> kLevels = {{
    {"VERY_EASY", "Very Easy", 100, 102},
    {"EASY", "Easy", 102, 112},
    {"MEDIUM", "Medium", 112, 125},
    {"HARD", "Hard", 125, 150},
    {"VERY_HARD", "Very hard", 150, 200},
    {"FIENDISH", "Fiendish", 200, 5000},
}};

// Clues and solution of a line read back: the clues must be the solution's values where given, the
// solution a complete grid, and the clues must have that one solution only.
void ExpectSoundBoard(const std::string& clues, const std::string& solution, int size) {
  // The lengths must match before the loop reads both strings at the same index.
  ASSERT_EQ(clues.size(), solution.size());
  for (std::size_t i = 0; i < clues.size(); ++i) {
    // A "." is an empty cell, which the solution is free to fill.
    if (clues[i] == '.') continue;
    ASSERT_EQ(clues[i], solution[i]) << "clue " << i << " differs from the solution";
  }
  // The full grid goes through the same solver as the clues. With no cell left open, a count of
  // one means that the grid itself keeps the rules.
  EXPECT_EQ(CReferenceSolver(ParseBoard(solution), size).Count(2), 1) << "the solution is not a valid grid";
  EXPECT_EQ(CReferenceSolver(ParseBoard(clues), size).Count(2), 1) << "the board has not exactly one solution";
}

class OffLineRun : public ::testing::Test {
 protected:
  // The folder belongs to one test, and several tests count its entries to find leftovers, so
  // nothing else may be put into it.
  void SetUp() override { m_dir = MakeTempDir("offline"); }
  std::string Path(const std::string& name) const { return m_dir + "/" + name; }
  std::string m_dir;
};

TEST_F(OffLineRun, WritesSoundSudokuLinesAtEveryLevel) {
  for (const LevelCase& level : kLevels) {
    SCOPED_TRACE(level.flag);
    // One file per level, because the program refuses an output file that already exists unless
    // /ERASE_FILE is given.
    const std::string out = Path(std::string(level.flag) + ".txt");
    const RunResult run = RunTavrune({"/NUMBER", "4", "/LEVEL", level.flag, "/OUTPUT_FILE", out});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = ReadCrlfLines(out);
    ASSERT_EQ(lines.size(), 4u);
    // Group 1 is the rating, group 2 the clues, where "." is allowed, and group 3 the solution,
    // where it is not. Each grid is 81 cells, row after row.
    const std::regex pattern(std::string("^Sudoku;9;") + level.name + ";([0-9]+);([1-9.]{81});([1-9]{81});$");
    for (const std::string& line : lines) {
      std::smatch match;
      ASSERT_TRUE(std::regex_match(line, match, pattern)) << line;
      const int rating = std::stoi(match[1]);
      EXPECT_GE(rating, level.lo) << line;
      EXPECT_LT(rating, level.hi) << line;
      ExpectSoundBoard(match[2], match[3], 9);
    }
  }
}

TEST_F(OffLineRun, WritesSixteenBySixteenBoards) {
  const std::string out = Path("big.txt");
  const RunResult run = RunTavrune({"/SIZE", "16", "/NUMBER", "2", "/LEVEL", "EASY", "/OUTPUT_FILE", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The rating part accepts 102 to 111, the Easy range of kLevels. It takes up groups 1 and 2, so
  // the clues are group 3 and the solution group 4. The sixteen symbols are 1 to 9 and then A to
  // G.
  const std::regex pattern("^Sudoku;16;Easy;(1(0[2-9]|1[01]));([1-9A-G.]{256});([1-9A-G]{256});$");
  const std::vector<std::string> lines = ReadCrlfLines(out);
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, pattern)) << line;
    ExpectSoundBoard(match[3], match[4], 16);
  }
}

// The letters of a Wordoku line turned back into digits through the order the word is read in:
// the solution along the location spells the word, so the word gives each letter its digit.
std::string LettersToDigits(const std::string& letters, const std::string& alphabet) {
  std::string digits = letters;
  for (char& c : digits) {
    if (c == '.') continue;
    // The place of a letter in the alphabet gives its digit: with "FLAMINGOS" F becomes 1 and S
    // becomes 9. A letter outside the alphabet turns into "?". The alphabet may hold at most nine
    // letters, or the result would run past "9".
    const std::size_t at = alphabet.find(c);
    c = at == std::string::npos ? '?' : static_cast<char>('1' + at);
  }
  return digits;
}

TEST_F(OffLineRun, PlacesTheUsersWordAlongTheChosenRow) {
  const std::string out = Path("wordoku.txt");
  // The word is given in small letters and expected in capitals, both in the grid and in the word
  // field.
  const RunResult run =
      RunTavrune({"/WORDOKU", "/NUMBER", "3", "/WORDOKU_USER", "flamingos", "/WORDOKU_ROW", "3", "/OUTPUT_FILE", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::regex pattern(
      "^Wordoku;9;Very Easy;(10[01]);([FLAMINGOS.]{81});([FLAMINGOS]{81});FLAMINGOS;LOCATION_ROW;3;$");
  const std::vector<std::string> lines = ReadCrlfLines(out);
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, pattern)) << line;
    const std::string solution = match[3];
    // Row 3 starts after two rows of nine cells, at index 18.
    EXPECT_EQ(solution.substr(18, 9), "FLAMINGOS") << "row 3 does not read the word";
    // Any one-to-one letter naming keeps the board sound; the word's own order is one.
    ExpectSoundBoard(LettersToDigits(match[2], "FLAMINGOS"), LettersToDigits(solution, "FLAMINGOS"), 9);
  }
}

TEST_F(OffLineRun, LeavesTheLocationFieldEmptyForARandomLocation) {
  const std::string out = Path("random.txt");
  const RunResult run = RunTavrune({"/WORDOKU", "/NUMBER", "2", "/OUTPUT_FILE", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Between the word and the "1" stand two semicolons with nothing between them: the location
  // field is there but empty.
  const std::regex pattern("^Wordoku;9;Very Easy;[0-9]+;[A-Z.]{81};([A-Z]{81});([A-Z]{9});;1;$");
  for (const std::string& line : ReadCrlfLines(out)) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, pattern)) << line;
    const std::string word = match[2];
    // A Wordoku word must have nine different letters, or two digits would share one letter.
    EXPECT_EQ(std::set<char>(word.begin(), word.end()).size(), 9u) << word;
    const std::string solution = match[1];
    // The grid has to be written with exactly the letters of its word, no more and no fewer.
    EXPECT_EQ(std::set<char>(solution.begin(), solution.end()), std::set<char>(word.begin(), word.end()));
  }
}

TEST_F(OffLineRun, DrawsTheWordFromTheWordList) {
  const std::string words = Path("words.txt");
  // The unnamed stream closes at the end of the statement, so both words are on disk before the
  // program reads the list. Each word has nine different letters, and the lines end in a bare LF.
  std::ofstream(words) << "FLAMINGOS\nCUSTOMERA\n";
  const std::string out = Path("list.txt");
  const RunResult run =
      RunTavrune({"/WORDOKU", "/NUMBER", "3", "/WORDOKU_FILE", words, "/WORDOKU_COL", "2", "/OUTPUT_FILE", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::regex pattern(
      "^Wordoku;9;Very Easy;[0-9]+;[A-Z.]{81};([A-Z]{81});(FLAMINGOS|CUSTOMERA);LOCATION_COLUMN;2;$");
  const std::vector<std::string> lines = ReadCrlfLines(out);
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, pattern)) << line;
    const std::string solution = match[1];
    std::string column;
    // Column 2 is index 1 of each row, so the cells are 1, 10, 19 and so on up to 73.
    for (int row = 0; row < 9; ++row) column += solution[static_cast<std::size_t>(row * 9 + 1)];
    EXPECT_EQ(column, match[2].str()) << "column 2 does not read the word";
  }
}

// A board layout with its number of lines, from which the test works out where each board begins
// in the file.
struct LayoutCase {
  const char* format;
  int linesPerBoard;
  const char* linePattern;  // every line of a board
  const char* firstLine;    // the first line of a board, when it differs
};

TEST_F(OffLineRun, WritesThePublishedLayouts) {
  // SADMAN has 10 lines, a "[Puzzle]" heading and nine rows. SIMPLE has 13, nine rows and four
  // rules.
  const std::array<LayoutCase, 4> layouts = {{
      {"WEB", 1, "^[1-9.]{81}$", nullptr},
      {"VBFORUMS", 9, "^[1-9.]{9}$", nullptr},
      {"SADMAN", 10, "^[1-9.]{9}$", "[Puzzle]"},
      {"SIMPLE", 13, "^(\\*-{11}\\*|\\|[1-9.]{3}\\|[1-9.]{3}\\|[1-9.]{3}\\||\\|---\\+---\\+---\\|)$", nullptr},
  }};
  for (const LayoutCase& layout : layouts) {
    SCOPED_TRACE(layout.format);
    const std::string out = Path(std::string(layout.format) + ".txt");
    const RunResult run = RunTavrune({"/NUMBER", "2", "/FORMAT", layout.format, "/OUTPUT_FILE", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = ReadCrlfLines(out);
    // Two boards with nothing between them, so the heading or blank line of a layout must be
    // counted in linesPerBoard.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(2 * layout.linesPerBoard));
    const std::regex pattern(layout.linePattern);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (layout.firstLine && i % layout.linesPerBoard == 0) {
        EXPECT_EQ(lines[i], layout.firstLine);
      } else {
        EXPECT_TRUE(std::regex_match(lines[i], pattern)) << lines[i];
      }
    }
    if (std::string(layout.format) == "SIMPLE") {
      for (int board = 0; board < 2; ++board) {
        for (int at : {0, 4, 8, 12}) EXPECT_EQ(lines[board * 13 + at].find('|') == 0, at == 4 || at == 8);
      }
    }
  }
}

TEST_F(OffLineRun, PrintsTheExactHelpTextWithOrWithoutADisplay) {
  const std::string expected = FileBytes(std::string(TAVRUNE_TEST_DATA_DIR) + "/command-line-help.txt");
  // Stops the test if the expected text is empty, as a program that prints nothing would otherwise
  // match it.
  ASSERT_FALSE(expected.empty());
  for (Display display : {Display::kOffscreen, Display::kNone}) {
    // The three spellings cover a slash and a dash, a short and a long form, and a capital letter.
    for (const char* flag : {"/?", "-h", "/Help"}) {
      SCOPED_TRACE(flag);
      const RunResult run = RunTavrune({flag}, display);
      ASSERT_TRUE(run.finished);
      EXPECT_EQ(run.exitCode, 0);
      EXPECT_EQ(run.out, expected);
    }
  }
}

TEST_F(OffLineRun, ReportsInvalidParametersOnStandardErrorWithStatusOne) {
  // Two mistakes in one command line: both must be reported, in order, so the reading may not stop
  // at the first. Standard output has to stay empty for scripts that read it.
  const RunResult run = RunTavrune({"/size", "12", "/HELPME"}, Display::kNone);
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("Invalid SIZE Parameter Found. Reset to Valid Size to 9 \n"
                         "Unknown Flag Found: ::HELPME:: \n"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("Command-Line Parameters Invalid !!!  No Board Generation ..."), std::string::npos);
}

TEST_F(OffLineRun, RefusesAFolderOrAMissingFolderWithStatusOne) {
  fs::create_directory(Path("folder"));
  // /ERASE_FILE allows a file to be replaced, never a folder, and the folder must still be there
  // afterwards.
  const RunResult folder = RunTavrune({"/ERASE_FILE", "/OUTPUT_FILE", Path("folder")});
  EXPECT_EQ(folder.exitCode, 1);
  EXPECT_NE(folder.err.find("Is a Folder"), std::string::npos) << folder.err;
  EXPECT_TRUE(fs::is_directory(Path("folder")));

  const RunResult missing = RunTavrune({"/OUTPUT_FILE", Path("nowhere/out.txt")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("Invalid OUTPUT_FILE Parameter: Invalid Path"), std::string::npos) << missing.err;
}

TEST_F(OffLineRun, ReplacesAnExistingFileOnlyWithEraseFile) {
  const std::string out = Path("old.txt");
  std::ofstream(out, std::ios::binary) << "old boards\r\n";
  const RunResult refused = RunTavrune({"/OUTPUT_FILE", out});
  EXPECT_EQ(refused.exitCode, 1);
  // A refused run must leave the old file untouched, byte for byte.
  EXPECT_EQ(FileBytes(out), "old boards\r\n");

  const RunResult replaced = RunTavrune({"/OUTPUT_FILE", out, "/ERASE_FILE", "/NUMBER", "2"});
  EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
  // Exactly the two new boards: had they been appended, the old line would make it three.
  EXPECT_EQ(ReadCrlfLines(out).size(), 2u);
}

TEST_F(OffLineRun, LeavesNoPlaceholderFileWhenNothingIsGenerated) {
  const std::string out = Path("stray.txt");
  // "abc" is too short for a board of nine symbols, so the run fails after the output path has
  // been given. The file must not exist afterwards, or the next run would be refused for it.
  const RunResult invalid = RunTavrune({"/OUTPUT_FILE", out, "/WORDOKU_USER", "abc"});
  EXPECT_EQ(invalid.exitCode, 1);
  EXPECT_FALSE(fs::exists(out));

  const RunResult nothing = RunTavrune({"/OUTPUT_FILE", out, "/NO_CMD_LINE"});
  // Here nothing is generated either, but that was asked for, so the status is 0.
  EXPECT_EQ(nothing.exitCode, 0) << nothing.err;
  EXPECT_FALSE(fs::exists(out));

  // And the next run needs no /ERASE_FILE.
  const RunResult next = RunTavrune({"/OUTPUT_FILE", out});
  EXPECT_EQ(next.exitCode, 0) << next.err;
  EXPECT_EQ(ReadCrlfLines(out).size(), 1u);
}

TEST_F(OffLineRun, DoesNothingAfterNoCmdLine) {
  const RunResult run = RunTavrune({"/NO_CMD_LINE", "/WORDOKU"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(std::count_if(fs::directory_iterator(m_dir), fs::directory_iterator(), [](auto&) { return true; }), 0);
}

TEST(ProgramStartUp, RefusesTheWindowRoadWithoutADisplay) {
  // No arguments at all ask for the window. The short limit of 30 seconds matters because a
  // program that did open one would wait for a user.
  const RunResult run = RunTavrune({}, Display::kNone, 30000);
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("needs a display"), std::string::npos) << run.err;
}

// An X display that no server answers: a number whose socket and lock file are not there.
std::string UnansweredDisplay() {
  // Goes up from 239, well above the numbers that desktops usually take, until neither the socket
  // nor the lock file of that number exists.
  for (int n = 239;; ++n) {
    const std::string number = std::to_string(n);
    if (!fs::exists("/tmp/.X11-unix/X" + number) && !fs::exists("/tmp/.X" + number + "-lock")) return ":" + number;
  }
}

TEST(ProgramStartUp, SaysWhyWhenTheDisplayDoesNotAnswer) {
  const std::string display = UnansweredDisplay();
  // The empty string stands for leaving QT_QPA_PLATFORM unset, as ChildEnvironment has removed it;
  // the second pass asks for X by name. Both must end in the same message.
  for (const char* platform : {"", "xcb"}) {
    SCOPED_TRACE(platform);
    QProcessEnvironment env = ChildEnvironment(Display::kNone);
    env.insert("DISPLAY", QString::fromStdString(display));
    if (*platform) env.insert("QT_QPA_PLATFORM", platform);
    const RunResult run = RunTavruneIn({}, env, 30000);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("could not open its window: the display (DISPLAY=" + display + ") does not answer"),
              std::string::npos)
        << run.err;
  }
}

// Under a file-size limit, as `ulimit -f` sets it in a shell, the run reports the failed write and
// leaves nothing behind, where the limit's signal used to end it without a word.
TEST_F(OffLineRun, AFileSizeLimitEndsTheRunWithTheFailedWrite) {
  // Two grids of 81 cells make a line longer than 162 bytes, so 200 boards need over 32,000 bytes
  // and are sure to meet the limit of 2048.
  const std::string out = Path("limited.txt");
  const RunResult run =
      RunTavruneIn({"/NUMBER", "200", "/OUTPUT_FILE", out}, ChildEnvironment(Display::kNone), 180000, [] {
        // An ignored signal stays ignored across exec. Setting the default action makes sure that
        // the program meets the signal as it would in a plain shell, whatever the test runner
        // inherited.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered; the hard one stays as getrlimit returned it.
        limit.rlim_cur = 2048;
        ::setrlimit(RLIMIT_FSIZE, &limit);
      });
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_NE(run.err.find("System Error: Unable to Write Output File " + out + " !!!"), std::string::npos) << run.err;
  // EFBIG is what a write past the limit returns once the signal no longer ends the process, so
  // its text shows that the program met the failed write itself.
  EXPECT_NE(run.err.find(std::strerror(EFBIG)), std::string::npos) << run.err;
  // The folder must be empty: neither the output nor a half-written file beside it may remain.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 0);
}

// Starts a long run, waits until it has written a few boards, then sends the signal.
RunResult InterruptOnce(const std::vector<std::string>& args, int boards, int signal) {
  QProcess process;
  QProcessEnvironment environment = ChildEnvironment(Display::kOffscreen);
  // On every core a thousand boards take a blink; on one the run lasts long enough to be stopped.
  environment.insert(QStringLiteral("TAVRUNE_THREADS"), QStringLiteral("1"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(TAVRUNE_EXE_PATH), ToQt(args));
  // Only standard error is collected in this kind of run; out stays empty.
  RunResult result;
  if (!process.waitForStarted(20000)) return result;
  // The trailing " of " closes the number, so that waiting for 1 does not match "10 of".
  const std::string awaited = "Generation Progress: " + std::to_string(boards) + " of ";
  // The text is gathered over all reads, so a progress line split between two of them is still
  // found. The loop also ends when the program does, which happens if the run is over before the
  // signal.
  while (result.err.find(awaited) == std::string::npos && process.state() == QProcess::Running) {
    // The wait lasts a second at most, so the text and the state are looked at again even when
    // nothing arrives.
    process.waitForReadyRead(1000);
    result.err += process.readAllStandardError().toStdString();
  }
  // A process that has ended has no id: kill(0) would stop the whole group, the test runner too.
  const auto pid = static_cast<pid_t>(process.processId());
  // signalled becomes true only if the signal was really delivered, which is how
  // InterruptAfterBoards knows whether to try again.
  if (process.state() == QProcess::Running && pid > 0) result.signalled = ::kill(pid, signal) == 0;
  result.finished = process.waitForFinished(60000);
  if (!result.finished) process.kill();
  // A program that handles the signal and leaves by itself gives its own code here; one ended by
  // the signal gives -1.
  result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  // Adds what was written after the last read, above all the closing message of a stopped run.
  result.err += process.readAllStandardError().toStdString();
  return result;
}

// On a machine so busy that this process is not scheduled while the whole run goes by, the run ends
// before it can be interrupted: its output is then taken away and the run started again.
RunResult InterruptAfterBoards(const std::vector<std::string>& args, int boards, int signal) {
  const auto flag = std::find(args.begin(), args.end(), "/OUTPUT_FILE");
  RunResult result;
  for (int attempt = 0; attempt < 3; ++attempt) {
    result = InterruptOnce(args, boards, signal);
    // Only a run that ended by itself is repeated. A delivered signal is the result wanted, and a
    // run that had to be killed for not ending is a failure to report, not to hide behind another
    // try.
    if (result.signalled || !result.finished) break;
    // The argument after the flag is the path. The finished run has left its file there, and the
    // next attempt would be refused for it. Removing a file that is not there does no harm.
    if (flag != args.end() && flag + 1 != args.end()) fs::remove(*(flag + 1));
  }
  return result;
}

TEST_F(OffLineRun, StopsOnAnInterruptWithACompleteFile) {
  // SIGINT is 2 and SIGTERM is 15, so the expected exit codes are 130 and 143, as a shell reports
  // them.
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    const std::string out = Path("stopped-" + std::to_string(signal) + ".txt");
    const RunResult run =
        InterruptAfterBoards({"/NUMBER", "1000", "/LEVEL", "FIENDISH", "/OUTPUT_FILE", out}, 3, signal);
    ASSERT_TRUE(run.finished);
    // A script tells a stopped run from a complete one by its code and the line that counts the boards.
    EXPECT_EQ(run.exitCode, 128 + signal) << run.err;
    const std::vector<std::string> lines = ReadCrlfLines(out);
    // The signal was sent after the progress line for three boards, so at least those must be in
    // the file; fewer than 1000 shows that the run really was cut short.
    EXPECT_GE(lines.size(), 3u);
    EXPECT_LT(lines.size(), 1000u);
    // The count in the message has to be the number of lines in the file, not the number of boards
    // generated when the signal came.
    EXPECT_NE(run.err.find("Generation stopped: " + std::to_string(lines.size()) + " of 1000 boards written to " + out),
              std::string::npos)
        << run.err;
    const std::regex pattern("^Sudoku;9;Fiendish;[0-9]+;[1-9.]{81};[1-9]{81};$");
    for (const std::string& line : lines) EXPECT_TRUE(std::regex_match(line, pattern)) << line;
    // Nothing of the run is left beside the file.
    for (const auto& entry : fs::directory_iterator(m_dir)) {
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
  }
}

TEST_F(OffLineRun, AKilledRunLeavesNothingInTheOutputsPlace) {
  // SIGKILL cannot be caught, so the program has no chance to clean up. The missing output file
  // shows that boards are kept elsewhere until the run is complete.
  const std::string out = Path("killed.txt");
  const RunResult run =
      InterruptAfterBoards({"/NUMBER", "1000", "/LEVEL", "FIENDISH", "/OUTPUT_FILE", out}, 1, SIGKILL);
  ASSERT_TRUE(run.finished);
  EXPECT_FALSE(fs::exists(out));
  // So the next run needs no /ERASE_FILE, and it takes away what the killed run left beside it.
  const RunResult next = RunTavrune({"/OUTPUT_FILE", out});
  EXPECT_EQ(next.exitCode, 0) << next.err;
  EXPECT_EQ(ReadCrlfLines(out).size(), 1u);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(m_dir)) names.push_back(entry.path().filename().string());
  // The new output is the only entry, so the remains of the killed run are gone too.
  EXPECT_EQ(names, std::vector<std::string>{"killed.txt"});
}

TEST_F(OffLineRun, AWordListThatNeverEndsIsRefusedAtOnce) {
  // Opening a FIFO that nobody writes to blocks, and reading /dev/zero never comes to an end. Both
  // must therefore be refused by their file type before any reading; the limit of 60 seconds
  // catches a run that hangs.
  ASSERT_EQ(::mkfifo(Path("words.fifo").c_str(), 0644), 0);
  for (const std::string& list : {Path("words.fifo"), std::string("/dev/zero")}) {
    SCOPED_TRACE(list);
    const RunResult run =
        RunTavrune({"/WORDOKU", "/WORDOKU_FILE", list, "/OUTPUT_FILE", Path("words-out.txt")}, Display::kNone, 60000);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Not a Regular File"), std::string::npos) << run.err;
  }
}

TEST_F(OffLineRun, WritesAFileWhoseNameFillsTheNameLimit) {
  // 251 letters and ".txt" make 255 characters, the longest name that common Linux file systems
  // take. A working file named by adding to the output's name would be too long here.
  const std::string out = Path(std::string(251, 'b') + ".txt");
  const RunResult run = RunTavrune({"/OUTPUT_FILE", out}, Display::kNone);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadCrlfLines(out).size(), 1u);
  // The output is the only entry, so no working file stays behind even with so long a name.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(OffLineRun, TellsWhyThePathCannotBeWritten) {
  const std::string out = Path("nowhere/out.txt");
  const RunResult run = RunTavrune({"/OUTPUT_FILE", out}, Display::kNone);
  EXPECT_EQ(run.exitCode, 1);
  // The message must repeat the path as it was given and add the reason in brackets, so that the
  // user sees it is the folder that is missing.
  EXPECT_NE(run.err.find("Invalid OUTPUT_FILE Parameter: Invalid Path ::" + out + ":: (Missing Folder)"),
            std::string::npos)
      << run.err;
}

}  // namespace
