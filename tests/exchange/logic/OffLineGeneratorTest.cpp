/*
 * Runs the offline generator against files in a temporary folder and checks what it writes,
 * reports and returns. A test fills a RunSetting, passes it to Init and then either calls Run and
 * reads the file back, or places a known board in the generator and calls FormatBoardLine to check
 * the text alone. Init has to come first in both cases, because it provides the board and solver,
 * and a completed Run lets go of them again. A recording progress object, a stop check or the
 * host's message pump can end a run early. The last test compares runs on different numbers of
 * threads and solves each written board again on its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/FileSystem.h"
#include "engine/Random.h"
#include "exchange/logic/OffLineGenerator.h"
#include "exchange/logic/OffLineGeneratorProgress.h"
#include "support/TestHost.h"

namespace {

namespace fs = std::filesystem;

// Records what the run reports and stops it after a given number of boards.
class CRecordingProgress : public IOffLineProgress {
 public:
  // The default of -1 records without ever asking for a stop. A limit of 0 asks for one from the
  // start, because last begins at 0 and IsAborted compares with >=.
  explicit CRecordingProgress(int stopAfter = -1) : m_nStopAfter(stopAfter) {}
  void SetParameters(int count, int type, int size, int level, int style, int format,
                     const std::string& outputPath) override {
    parameters = {count, type, size, level, style, format};
    path = outputPath;
  }
  void SetProgress(int done) override {
    progress.push_back(done);
    last = done;
  }
  void Finish(int written) override { finished = written; }
  bool IsAborted() const override { return m_nStopAfter >= 0 && last >= m_nStopAfter; }

  std::vector<int> parameters;
  std::string path;
  std::vector<int> progress;
  int last = 0;
  // Stays at -1 until Finish is called, so a run that never finishes can be told from one that
  // finishes with 0 boards written.
  int finished = -1;

 private:
  int m_nStopAfter;
};

// The defaults describe a small valid run: two Very Easy 9x9 Sudokus in the generator's own line
// format, 6. A test changes just the fields it is about. Type 1 makes it a Wordoku, and the
// location fields matter for that kind.
struct RunSetting {
  int type = 0;
  int size = 9;
  int level = 1;
  int style = 1;
  int count = 2;
  int format = 6;
  int assignment = 0;
  int locationType = 0;
  int locationNumber = 1;
  std::string word;
};

class OffLineGenerator : public ::testing::Test {
 protected:
  void SetUp() override { m_dir = MakeTempDir("offline-gen"); }
  std::string Path(const std::string& name) const { return m_dir + "/" + name; }
  // Turns the named fields into Init's long positional list. Many of the arguments are plain
  // integers, so a swapped pair would still compile; the order has to be kept in step with Init.
  bool Init(COffLineGenerator& generator, const RunSetting& s, const std::string& path) {
    return generator.Init(s.type, s.size, s.level, s.style, s.count, s.format, path, 1, s.assignment, s.locationType,
                          s.locationNumber, s.word, "");
  }
  std::vector<std::string> Lines(const std::string& path) {
    std::string data;
    FileSystem::ReadWholeFile(path, data);
    std::vector<std::string> lines;
    // Text after the last "\r\n" is not returned, so "a\r\nb" gives one line and a board without
    // its line end lowers the count. The variable end needs no starting value because the
    // condition assigns it before the body uses it.
    for (std::size_t at = 0, end; (end = data.find("\r\n", at)) != std::string::npos; at = end + 2) {
      lines.push_back(data.substr(at, end - at));
    }
    return lines;
  }
  std::string m_dir;
};

TEST_F(OffLineGenerator, WritesTheCountOfBoardsAndReportsEachStep) {
  COffLineGenerator generator;
  RunSetting setting;
  setting.count = 3;
  setting.level = 2;
  ASSERT_TRUE(Init(generator, setting, Path("out.txt")));
  CRecordingProgress progress;
  EXPECT_TRUE(generator.Run(&progress));
  EXPECT_EQ(generator.GetOutcome(), OffLineOutcome::kCompleted);
  EXPECT_EQ(generator.GetWrittenCount(), 3);
  EXPECT_GE(generator.GetTries(), 3);
  // The values arrive as count, type, size, level, style and format, with the count first, unlike
  // the order in which Init takes them.
  EXPECT_EQ(progress.parameters, (std::vector<int>{3, 0, 9, 2, 1, 6}));
  EXPECT_EQ(progress.path, Path("out.txt"));
  EXPECT_EQ(progress.progress.front(), 0);
  EXPECT_EQ(progress.progress.back(), 3);
  EXPECT_EQ(progress.finished, 3);
  const std::vector<std::string> lines = Lines(Path("out.txt"));
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines) {
    // The rating part accepts 102 to 111, which is the window of level 2: 0[2-9] covers 102 to 109
    // and 1[01] covers 110 and 111. The clue field may hold dots but the solution field may not,
    // and a semicolon also closes the last field.
    EXPECT_TRUE(std::regex_match(line, std::regex("^Sudoku;9;Easy;1(0[2-9]|1[01]);[1-9.]{81};[1-9]{81};$"))) << line;
  }
  // The run's objects are gone: another run needs another Init.
  EXPECT_EQ(generator.GetBoard(), nullptr);
  EXPECT_FALSE(generator.Run(&progress));
  EXPECT_EQ(generator.GetOutcome(), OffLineOutcome::kNotInitialised);
  // The timing line of the completed run is still the last debug line after the refused second
  // call.
  EXPECT_NE(TestHost().debugLines.back().find("msec for 3 Boards"), std::string::npos);
}

TEST_F(OffLineGenerator, WritesAnEmptyFileForACountOfZero) {
  COffLineGenerator generator;
  RunSetting setting;
  // A count of zero is a valid run, not an error: it completes and still creates its file, with no
  // bytes in it.
  setting.count = 0;
  ASSERT_TRUE(Init(generator, setting, Path("empty.txt")));
  EXPECT_TRUE(generator.Run());
  EXPECT_EQ(generator.GetOutcome(), OffLineOutcome::kCompleted);
  EXPECT_TRUE(fs::exists(Path("empty.txt")));
  EXPECT_EQ(fs::file_size(Path("empty.txt")), 0u);
}

TEST_F(OffLineGenerator, KeepsTheBoardsWrittenBeforeAStop) {
  COffLineGenerator generator;
  RunSetting setting;
  setting.count = 50;
  ASSERT_TRUE(Init(generator, setting, Path("stopped.txt")));
  // The check reads the generator's own counter and so turns true as soon as the second board is
  // written. The exact count of 2 below shows that no further board is written after that. Run
  // returns true, since a requested stop is not a failure.
  generator.SetStopCheck([&generator] { return generator.GetWrittenCount() >= 2; });
  EXPECT_TRUE(generator.Run());
  EXPECT_EQ(generator.GetOutcome(), OffLineOutcome::kStopped);
  EXPECT_EQ(generator.GetWrittenCount(), 2);
  EXPECT_EQ(Lines(Path("stopped.txt")).size(), 2u);
}

TEST_F(OffLineGenerator, EndsTheTryInHandWhenItsDisplayIsClicked) {
  COffLineGenerator generator;
  RunSetting setting;
  setting.count = 50;
  ASSERT_TRUE(Init(generator, setting, Path("clicked.txt")));
  // The limit of 0 makes IsAborted true before the first board. One try is still counted, and it
  // may or may not give a board, so the final report is compared with the written count and not
  // with a fixed number.
  CRecordingProgress progress(0);
  EXPECT_TRUE(generator.Run(&progress));
  EXPECT_EQ(generator.GetOutcome(), OffLineOutcome::kStopped);
  EXPECT_EQ(generator.GetTries(), 1);
  EXPECT_EQ(progress.finished, generator.GetWrittenCount());
}

TEST_F(OffLineGenerator, StopsOnItsStopCheckAndLeavesAnOldFileWhenNothingWasWritten) {
  FileSystem::WriteFileAtomically(Path("old.txt"), "old boards\r\n");
  COffLineGenerator generator;
  RunSetting setting;
  setting.count = 5;
  setting.level = 6;  // few first tries are fiendish
  ASSERT_TRUE(Init(generator, setting, Path("old.txt")));
  generator.SetStopCheck([] { return true; });
  // The first try may already give a board; without one the old file must stay whole.
  EXPECT_TRUE(generator.Run());
  EXPECT_EQ(generator.GetOutcome(), OffLineOutcome::kStopped);
  EXPECT_EQ(generator.GetTries(), 1);
  std::string data;
  FileSystem::ReadWholeFile(Path("old.txt"), data);
  // Either outcome is valid for a single try. With no board the old text must be untouched; with
  // one, the new file replaces the old text entirely and holds one line.
  if (generator.GetWrittenCount() == 0) {
    EXPECT_EQ(data, "old boards\r\n");
  } else {
    EXPECT_EQ(Lines(Path("old.txt")).size(), 1u);
  }
  // The folder may contain nothing but the target, so a stopped run must not leave a working file
  // behind.
  for (const auto& entry : fs::directory_iterator(m_dir)) EXPECT_EQ(entry.path().filename(), "old.txt");
}

TEST_F(OffLineGenerator, StopsWhenTheProgramIsEnding) {
  COffLineGenerator generator;
  RunSetting setting;
  // The pump runs every few milliseconds, however many threads make the boards: a count that
  // the run cannot reach in forty pumps.
  setting.count = 100000;
  ASSERT_TRUE(Init(generator, setting, Path("ending.txt")));
  int pumps = 0;
  // The pump returns true 39 times and false on the 40th call, which the run takes as the program
  // ending. It then closes as stopped and returns true.
  TestHost().onPump = [&pumps] { return ++pumps < 40; };
  EXPECT_TRUE(generator.Run());
  EXPECT_EQ(generator.GetOutcome(), OffLineOutcome::kStopped);
  EXPECT_LT(generator.GetWrittenCount(), 100000);
}

TEST_F(OffLineGenerator, FailsWithoutAFileItCanCreate) {
  COffLineGenerator generator;
  // Init accepts a path it cannot write to; the failure shows in Run, which returns false. The
  // missing folder is not created, and the outcome code is the sole report, with no message to the
  // user.
  ASSERT_TRUE(Init(generator, RunSetting{}, Path("missing-folder/out.txt")));
  EXPECT_FALSE(generator.Run());
  EXPECT_EQ(generator.GetOutcome(), OffLineOutcome::kFileNotCreated);
  EXPECT_TRUE(TestHost().messages.empty());
  EXPECT_FALSE(fs::exists(Path("missing-folder")));
}

// Sets up the run's board by hand: a solved grid of which the cells on the diagonal of each box
// are clues, with its rating, so the line's fields can be checked one by one.
void PrepareKnownBoard(COffLineGenerator& generator) {
  // Valid only between Init and the end of a run, because the generator has no board outside that
  // span.
  CBoard& board = *generator.GetBoard();
  CBoardSolver& solver = *generator.GetSolver();
  solver.m_pBoard = &board;
  solver.SetupBoard(9, 0, "OffLineGen", "OffLineGen", nullptr, false, false);
  const std::string solution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      CBoardCell& cell = board.m_reference[x][y];
      cell.value = solution[static_cast<std::size_t>(y * 9 + x)] - '0';
      // A cell is a clue when its column and row have the same remainder by 3. In row 0 these are
      // columns 0, 3 and 6, so "534678912" shows as "5..6..9..", and in row 1 columns 1, 4 and 7
      // give ".7..9..4.".
      cell.state = (x % 3 == y % 3) ? kStateClue : kStatePlaced;
    }
  }
  board.m_nRating = 117;
}

TEST_F(OffLineGenerator, FormatsTheOwnLineFromTheReferenceGrid) {
  COffLineGenerator generator;
  RunSetting setting;
  setting.level = 3;
  ASSERT_TRUE(Init(generator, setting, Path("unused.txt")));
  PrepareKnownBoard(generator);
  // Formatting leaves its result in GetLine and needs no Run, so the path given to Init is never
  // written.
  generator.FormatBoardLine();
  EXPECT_EQ(generator.GetLine(),
            "Sudoku;9;Medium;117;"
            "5..6..9...7..9..4...8..2..78..7..4...2..5..9...3..4..69..5..2...8..1..3...5..6..9;"
            "534678912672195348198342567859761423426853791713924856961537284287419635345286179;");
}

TEST_F(OffLineGenerator, AddsTheWordokuFieldsOfTheRun) {
  struct Case {
    int locationType;
    int locationNumber;
    const char* ending;
  };
  // The number is written even without a location: type 0 leaves its name field empty, which gives
  // ";;1;".
  for (const Case& c : {Case{1, 3, ";LOCATION_ROW;3;"}, Case{2, 5, ";LOCATION_COLUMN;5;"},
                        Case{3, 9, ";LOCATION_BLOCK;9;"}, Case{0, 1, ";;1;"}}) {
    SCOPED_TRACE(c.ending);
    COffLineGenerator generator;
    RunSetting setting;
    setting.type = 1;
    setting.locationType = c.locationType;
    setting.locationNumber = c.locationNumber;
    ASSERT_TRUE(Init(generator, setting, Path("unused.txt")));
    PrepareKnownBoard(generator);
    CBoard& board = *generator.GetBoard();
    board.m_strWordokuWord = "FLAMINGOS";
    board.m_strWordokuLetters = "FLAMINGOS";
    generator.FormatBoardLine();
    const std::string& line = generator.GetLine();
    // The letters stand for the values by position, so 5, 6 and 9 become I, N and S, and the next
    // row's 7, 9 and 4 become G, S and M. The level name comes from the run's setting, not from
    // the rating: 117 belongs to Medium, yet the line says Very Easy. Searching backwards from
    // position 0 makes this a test of the line's start.
    EXPECT_EQ(line.rfind("Wordoku;9;Very Easy;117;I..N..S...G..S..M", 0), 0u) << line;
    EXPECT_NE(line.find(";FLAMINGOS" + std::string(c.ending)), std::string::npos) << line;
    EXPECT_EQ(line.substr(line.size() - std::string(c.ending).size()), c.ending);
  }
}

TEST_F(OffLineGenerator, FormatsThePublishedLayoutsAndNothingForOtherFormats) {
  // Format 0 is one unbroken string of 81 cells, while format 1 ends each of its nine rows with
  // "\n". In memory the line end is a bare "\n"; the carriage return is found in the written file.
  // An unknown format gives an empty line and no error.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "5..6..9...7..9..4...8..2..78..7..4...2..5..9...3..4..69..5..2...8..1..3...5..6..9"},
      {1, "5..6..9..\n.7..9..4.\n..8..2..7\n8..7..4..\n.2..5..9.\n..3..4..6\n9..5..2..\n.8..1..3.\n..5..6..9\n"},
      {4, ""},
      {-1, ""},
      {5, ""},
  };
  for (const auto& [format, expected] : cases) {
    COffLineGenerator generator;
    RunSetting setting;
    setting.format = format;
    ASSERT_TRUE(Init(generator, setting, Path("unused.txt")));
    PrepareKnownBoard(generator);
    generator.FormatBoardLine();
    EXPECT_EQ(generator.GetLine(), expected) << format;
  }
}

TEST_F(OffLineGenerator, WritesEachLineOfAFramedLayoutWithItsOwnLineEnd) {
  COffLineGenerator generator;
  RunSetting setting;
  setting.format = 3;
  setting.count = 2;
  ASSERT_TRUE(Init(generator, setting, Path("framed.txt")));
  ASSERT_TRUE(generator.Run());
  std::string data;
  FileSystem::ReadWholeFile(Path("framed.txt"), data);
  // The first "\n" must directly follow a "\r". A file with no line ends fails as well, because
  // npos + 1 wraps round to 0 and no longer equals npos.
  EXPECT_EQ(data.find("\n"), data.find("\r\n") + 1);
  // Each framed board takes 13 lines, so two boards give 26, and the equal number of "\r" shows
  // that no line end was doubled or left bare.
  EXPECT_EQ(std::count(data.begin(), data.end(), '\n'), 26);
  EXPECT_EQ(std::count(data.begin(), data.end(), '\r'), 26);
  EXPECT_EQ(data.rfind("*-----------*\r\n", 0), 0u);
}

// Splits a line of the own format at its semicolons.
std::vector<std::string> Fields(const std::string& line) {
  // Text after the last semicolon is dropped. The own format closes each field with one, so a
  // Sudoku line gives exactly six: kind, size, level name, rating, clues and solution. Two
  // adjacent semicolons give an empty field.
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (std::size_t end; (end = line.find(';', at)) != std::string::npos; at = end + 1)
    fields.push_back(line.substr(at, end - at));
  return fields;
}

TEST_F(OffLineGenerator, ManyThreadsWriteTheFileOfOneThreadAndEachBoardAsIfAlone) {
  RunSetting setting;
  setting.count = 24;
  setting.level = 3;
  std::vector<std::vector<std::string>> files;
  for (const char* threads : {"1", "5"}) {
    setenv("TAVRUNE_THREADS", threads, 1);
    // Both runs start from the same seed and write to files of their own, so any difference
    // between the files comes from the number of threads.
    Random::InjectSeed(4242);
    COffLineGenerator generator;
    ASSERT_TRUE(Init(generator, setting, Path(std::string("threads-") + threads + ".txt")));
    CRecordingProgress progress;
    ASSERT_TRUE(generator.Run(&progress));
    EXPECT_EQ(generator.GetOutcome(), OffLineOutcome::kCompleted);
    // Holds 0 to 24, that is 25 reports for 24 boards: the opening 0 and one after each board.
    std::vector<int> counted(25);
    for (int k = 0; k <= 24; ++k) counted[static_cast<std::size_t>(k)] = k;
    // The end repeats the count it closes with.
    progress.progress.erase(std::unique(progress.progress.begin(), progress.progress.end()), progress.progress.end());
    EXPECT_EQ(progress.progress, counted) << threads << " threads: every board counted, in turn";
    files.push_back(Lines(Path(std::string("threads-") + threads + ".txt")));
  }
  unsetenv("TAVRUNE_THREADS");
  ASSERT_EQ(files[0].size(), 24u);
  EXPECT_EQ(files[1], files[0]);

  // Each board is what its clues give on a solver of its own: rating, level and solution.
  for (const std::string& line : files[0]) {
    const std::vector<std::string> fields = Fields(line);
    ASSERT_EQ(fields.size(), 6u) << line;
    auto board = std::make_unique<CBoard>();
    CBoardSolver solver;
    solver.m_pBoard = board.get();
    solver.SetupBoard(9, 0, "Alone", "None", nullptr, false, false);
    for (int i = 0; i < 81; ++i) {
      // Cell i lies in column i % 9 and row i / 9, so i = 10 is the second cell of the second row.
      const char c = fields[4][static_cast<std::size_t>(i)];
      if (c != '.') {
        board->m_grid[i % 9][i / 9].value = c - '0';
        board->m_grid[i % 9][i / 9].state = kStateClue;
      }
    }
    // The clues were written straight into the grid, so the candidates do not reflect them yet and
    // must be rebuilt before any solving.
    solver.RecomputeCandidates();
    ASSERT_EQ(solver.SolveByBruteForce(kBruteForceUnique), kSolveFound);
    EXPECT_EQ(solver.m_nSolutions, 1);
    std::string solution;
    // Read after the brute-force solve, which fills the reference grid, and before the reset that
    // prepares the technique solve.
    for (int i = 0; i < 81; ++i) solution += static_cast<char>('0' + board->m_reference[i % 9][i / 9].value);
    EXPECT_EQ(solution, fields[5]);
    solver.ResetSolvedCells();
    auto stats = std::make_unique<CSolveStats>();
    ASSERT_EQ(solver.SolveByTechniques(stats.get()), kSolveFound);
    EXPECT_EQ(std::to_string(board->m_nRating), fields[3]) << line;
    EXPECT_EQ(fields[2], "Medium");
  }
}

}  // namespace
