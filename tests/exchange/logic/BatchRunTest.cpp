/*
 * Runs sets of boards through the batch solver and checks the text report it writes, either byte
 * for byte or by its lines. Symbols are scanned to boards, RunBoards() hands pointers to them to a
 * new run with a stepping clock, and the report is read back from a temporary folder. Small
 * parsers then cut the report into lines and board blocks, leaving out numbers and times, so that
 * runs of different length or thread count can be compared. The failure tests call the run
 * directly and look at its error text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/FileSystem.h"
#include "engine/TechHierarchy.h"
#include "exchange/logic/BatchRun.h"
#include "exchange/logic/ImportScanner.h"
#include "support/TestHost.h"

namespace {

const std::string kSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// EXPECT instead of ASSERT, because ASSERT returns without a value and so works only in void
// functions. If the scan finds nothing, an empty board is returned, which avoids front() on an
// empty vector.
CImportedBoard Board(const std::string& symbols) {
  const CImportScan scan = CImportScanner::ScanText(symbols);
  EXPECT_EQ(scan.boards.size(), 1u);
  return scan.boards.empty() ? CImportedBoard{} : scan.boards.front();
}

std::string WithHoles(std::string symbols, std::initializer_list<int> cells) {
  for (int cell : cells) symbols[static_cast<std::size_t>(cell)] = '.';
  return symbols;
}

// Each run gets its own hierarchy from here, so no setting or count passes from one run to the
// next through it.
CTechHierarchy StandardHierarchy() {
  CTechHierarchy hierarchy;
  hierarchy.SetStandardHierarchy(1);
  return hierarchy;
}

// A clock that moves 10 ms at every reading.
CBatchRun::TickSource SteppingClock() {
  // Shared, so that copies of the returned function go on with one count. The readings are 0, 10,
  // 20; two readings in a row are 10 ms apart.
  auto now = std::make_shared<unsigned>(0);
  return [now] {
    const unsigned value = *now;
    *now += 10;
    return value;
  };
}

// Only "\r\n" ends a line, and text after the last one is dropped: "a\r\n\r\nb" gives "a" and an
// empty line, but no "b". The empty lines are kept because BoardBlocks() needs them to see where a
// block ends.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The path is built from dir, so dir must stay declared first.
struct BatchRunTest : ::testing::Test {
  std::string dir = MakeTempDir("batch");
  std::string path = dir + "/" + CBatchRun::kFileName;

  // threads 0: as many as TAVRUNE_THREADS or the machine gives.
  std::string RunBoards(const std::vector<CImportedBoard>& boards, std::vector<int>* progress = nullptr,
                        int threads = 0) {
    CBatchRun run(StandardHierarchy());
    run.SetTickSource(SteppingClock());
    run.SetThreads(threads);
    std::vector<const CImportedBoard*> pointers;
    // The run gets pointers only, so the vector of boards must live until Run() returns. A
    // temporary vector in the call does, as it lasts to the end of the full expression.
    for (const CImportedBoard& board : boards) pointers.push_back(&board);
    std::string error;
    // The callback is always passed and tests for null itself, so callers that do not care about
    // progress can leave it out.
    EXPECT_TRUE(run.Run(
        pointers, path,
        [progress](int k) {
          if (progress) progress->push_back(k);
        },
        &error))
        << error;
    std::string text;
    EXPECT_TRUE(FileSystem::ReadWholeFile(path, text));
    return text;
  }
};

// The report's block of each board, without its number and its solving time: what a board gives
// does not depend on where it stands in the run.
std::vector<std::vector<std::string>> BoardBlocks(const std::string& report) {
  std::vector<std::vector<std::string>> blocks;
  bool inBlock = false;
  for (const std::string& line : Lines(report)) {
    // Opens a new block but does not store the line, since its number depends on the place in the
    // run. The summary lines stay out as well, because an empty line has closed the last block
    // before them.
    if (line.starts_with("Board #")) {
      blocks.emplace_back();
      inBlock = true;
    } else if (line.empty()) {
      inBlock = false;
    } else if (inBlock && !line.starts_with("Solving Time")) {
      blocks.back().push_back(line);
    }
  }
  return blocks;
}

std::vector<CImportedBoard> BoardsOfFile(const std::string& path) {
  std::string text;
  EXPECT_TRUE(FileSystem::ReadWholeFile(path, text)) << path;
  return CImportScanner::ScanText(text).boards;
}

TEST_F(BatchRunTest, TwoSolvedBoardsGiveTheFileByteForByte) {
  std::vector<int> progress;
  // The same two boards, clock step and expected file as in the dialog's batch test, so a change
  // of the report's format shows up in both.
  const std::vector<CImportedBoard> boards = {Board(WithHoles(kSolution, {0})), Board(WithHoles(kSolution, {0, 80}))};
  // One thread: the stepping clock's readings then fall as they do in this file.
  const std::string text = RunBoards(boards, &progress, 1);
  std::string expected;
  ASSERT_TRUE(FileSystem::ReadWholeFile(std::string(TAVRUNE_TEST_DATA_DIR) + "/batch-two-solved.txt", expected));
  EXPECT_EQ(text, expected);
  // The callback gets the number of the board counted from 1, not its index.
  EXPECT_EQ(progress, (std::vector<int>{1, 2}));
  // Cell 80 was a hole and must still be -1, the value of an empty cell, after the run has solved
  // the board.
  EXPECT_EQ(boards[1].values[80], -1) << "the run works on copies";
}

TEST_F(BatchRunTest, AnUnsolvedBoardShowsWhatTheSolveLeftAndUnknownFigures) {
  // Two 5s in the first row leave the empty cell without a candidate: no solution.
  std::string clash = WithHoles(kSolution, {0});
  // Cell 0 then sees 5 4 6 7 8 9 1 2 in its row and a 3 at the foot of its column, so none of the
  // nine digits fits.
  clash[1] = '5';
  const std::string text = RunBoards({Board(WithHoles(kSolution, {0})), Board(clash)});
  const std::vector<std::string> lines = Lines(text);
  const auto has = [&lines](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("Original Board          UnSolved Board"));
  // The clashing board is printed on both sides with its hole, because the solver could not fill a
  // cell. The right column starts at offset 24.
  EXPECT_TRUE(has(".54678912               .54678912"));
  EXPECT_TRUE(has("1 of 2 Solved Boards "));
  // One board of two is unsolved, and that is enough to make the three time figures unknown for
  // the whole run, though the first board did get a time.
  EXPECT_TRUE(has("Mean Solving Time: Unknown "));
  EXPECT_TRUE(has("Minimum Solving Time: Unknown "));
  EXPECT_TRUE(has("Maximum Solving Time: Unknown "));
  // The one hole of the first board is filled by this technique; the count is reported even when
  // the times are not.
  EXPECT_TRUE(has("Single in a Box: 1 call  "));
  // Board #2's block has no level or time lines.
  const auto second = std::find(lines.begin(), lines.end(), "Board #2");
  ASSERT_NE(second, lines.end());
  // In a solved board's block the level and the time come before this caption, so finding it right
  // after the number proves that both are left out.
  EXPECT_EQ(*(second + 1), "Original Board          UnSolved Board");
}

TEST_F(BatchRunTest, OneBoardAloneSaysSolvedBoard) {
  // Cells 0 and 40 are the top left and the centre. What matters is the last word of the line,
  // which is singular for one board.
  const std::vector<std::string> lines = Lines(RunBoards({Board(WithHoles(kSolution, {0, 40}))}));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "1 of 1 Solved Board "), lines.end());
}

TEST_F(BatchRunTest, HardBoardsAreSolvedWithBruteForceBehindTheTechniques) {
  // The first board of the top 95 needs more than the techniques up to chains give.
  const CImportScan scan = CImportScanner::ScanText(
      "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......\n"
      "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....\n");
  // If the scan lost one of the two, "2 of 2" could not be reached and the failure would look like
  // one of the solver.
  ASSERT_EQ(scan.boards.size(), 2u);
  const std::vector<std::string> lines = Lines(RunBoards(scan.boards));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "2 of 2 Solved Boards "), lines.end());
}

TEST_F(BatchRunTest, SixteenBoardGridLinesHoldSixteenEightAndSixteen) {
  std::string text;
  ASSERT_TRUE(FileSystem::ReadWholeFile(std::string(TAVRUNE_TEST_DATA_DIR) + "/16x16-boards.txt", text));
  const CImportScan scan = CImportScanner::ScanText(text);
  ASSERT_FALSE(scan.boards.empty());
  const std::vector<std::string> lines = Lines(RunBoards({scan.boards[0]}));
  const auto caption = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& line) { return line.starts_with("Original Board"); });
  ASSERT_NE(caption, lines.end());
  // The 16 grid rows follow the caption directly. Each is 16 symbols, 8 blanks and 16 symbols, 40
  // in all, so the right column starts at offset 24 as it does for 9x9 boards.
  for (int row = 1; row <= 16; ++row) {
    const std::string& line = *(caption + row);
    ASSERT_EQ(line.size(), 40u) << line;
    EXPECT_EQ(line.substr(16, 8), std::string(8, ' ')) << line;
  }
}

TEST_F(BatchRunTest, ATargetThatIsNoFileIsNamedAndLeftAlone) {
  // A folder with something in it stands where the report should go, so the file can neither be
  // created nor moved there.
  ASSERT_TRUE(FileSystem::MakeDirectories(path + "/inside"));
  CBatchRun run(StandardHierarchy());
  const CImportedBoard board = Board(WithHoles(kSolution, {0}));
  std::string error;
  // The same board may be given twice, and the progress callback may be null.
  EXPECT_FALSE(run.Run({&board, &board}, path, nullptr, &error));
  // The file first, then why it could not be written.
  EXPECT_EQ(error.substr(0, error.find('\n')), "Unable to Create the File " + path);
  // If there were no line break, the substr() above would take the whole text and could still
  // match, so the break that leads to the reason is checked on its own.
  EXPECT_NE(error.find('\n'), std::string::npos) << error;
  EXPECT_TRUE(FileSystem::IsDirectory(path + "/inside"));
}

TEST_F(BatchRunTest, AMissingFolderIsReportedWithNothingWritten) {
  CBatchRun run(StandardHierarchy());
  const CImportedBoard board = Board(WithHoles(kSolution, {0}));
  std::string error;
  const std::string missing = dir + "/no/such/folder/" + CBatchRun::kFileName;
  // The run does not create folders. It has to fail with the path in the message and leave no file
  // behind.
  EXPECT_FALSE(run.Run({&board, &board}, missing, nullptr, &error));
  EXPECT_EQ(error.substr(0, error.find('\n')), "Unable to Create the File " + missing);
  EXPECT_NE(error.find('\n'), std::string::npos) << error;
  EXPECT_FALSE(FileSystem::FileExists(missing));
}

TEST_F(BatchRunTest, EachBoardIsSolvedAsIfItWereAlone) {
  // The second of these needs a brute-force guess after the first one had brute force behind it:
  // the guess must read its own solution, not the one of the board before.
  const std::vector<CImportedBoard> pair = BoardsOfFile(std::string(TAVRUNE_TEST_DATA_DIR) + "/batch-stale-guess.txt");
  ASSERT_EQ(pair.size(), 2u);
  const auto together = BoardBlocks(RunBoards(pair));
  ASSERT_EQ(together.size(), 2u);
  // The second block of the pair against the only block of a lone run. This works because
  // BoardBlocks() leaves out the number and the time, the parts that may differ.
  EXPECT_EQ(together[1], BoardBlocks(RunBoards({pair[1]})).front());
  ASSERT_GE(together[1].size(), 3u);
  EXPECT_EQ(together[1][0], "Difficulty Level: Fiendish   Board Score: 368");
  // With the time line left out, index 0 is the level, 1 the caption and 2 the first grid row. Its
  // part from kColumnWidth on is the solved side.
  EXPECT_EQ(together[1][2].substr(CBatchRun::kColumnWidth), "491862375");

  // Every board of two published sets, in the order of the set, against its lone run.
  for (const std::string& file : {std::string(TAVRUNE_TEST_DATA_DIR) + "/top95.txt",
                                  std::string(TAVRUNE_SOURCE_DIR) + "/bench/data/top1465.txt"}) {
    const std::vector<CImportedBoard> set = BoardsOfFile(file);
    // Guards against a set that was read only in part, for which the comparison below would pass
    // with little to compare.
    ASSERT_GT(set.size(), 90u) << file;
    const auto blocks = BoardBlocks(RunBoards(set));
    ASSERT_EQ(blocks.size(), set.size()) << file;
    std::vector<std::size_t> differing;
    for (std::size_t k = 0; k < set.size(); ++k)
      if (blocks[k] != BoardBlocks(RunBoards({set[k]})).front()) differing.push_back(k + 1);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(differing.empty()) << file << ": " << differing.size() << " of " << set.size()
                                   << " boards differ from their lone run, the first board " << differing.front();
  }
}

// The report with every time in it blanked out.
std::string WithoutTimes(const std::string& report) {
  std::string out;
  for (const std::string& line : Lines(report)) {
    const std::size_t colon = line.find(": ");
    const bool time = line.find(" ms") != std::string::npos || line.find(" msec") != std::string::npos;
    out += (time && colon != std::string::npos ? line.substr(0, colon) : line) + "\n";
  }
  return out;
}

TEST_F(BatchRunTest, ManyThreadsWriteTheReportOfOneThreadTimesAside) {
  std::vector<CImportedBoard> boards = BoardsOfFile(std::string(TAVRUNE_TEST_DATA_DIR) + "/top95.txt");
  // An unsolvable board and a 16x16 one among them, and the board that once read a stale solution.
  std::string clash = WithHoles(kSolution, {0});
  clash[1] = '5';
  // Placed near the start, so that solvable boards follow it and would show anything that an
  // unsolved board left behind in a worker.
  boards.insert(boards.begin() + 3, Board(clash));
  for (const CImportedBoard& board : BoardsOfFile(std::string(TAVRUNE_TEST_DATA_DIR) + "/16x16-boards.txt"))
    boards.insert(boards.begin() + 10, board);
  for (const CImportedBoard& board : BoardsOfFile(std::string(TAVRUNE_TEST_DATA_DIR) + "/batch-stale-guess.txt"))
    boards.push_back(board);

  std::vector<std::string> reports;
  for (const char* threads : {"1", "4", "16"}) {
    // RunBoards() is called without a thread count below, so it passes 0 and the variable decides.
    setenv("TAVRUNE_THREADS", threads, 1);
    std::vector<int> progress;
    reports.push_back(WithoutTimes(RunBoards(boards, &progress)));
    std::vector<int> inOrder(boards.size());
    for (std::size_t k = 0; k < inOrder.size(); ++k) inOrder[k] = static_cast<int>(k) + 1;
    // Workers may finish in another order than they began, but the progress must still be told as
    // 1, 2, 3 up to the last board.
    EXPECT_EQ(progress, inOrder) << threads << " threads";
  }
  unsetenv("TAVRUNE_THREADS");
  // The report of one thread is the measure for the other two. Boards, levels, techniques and
  // order must be equal; only the times may differ.
  EXPECT_EQ(reports[1], reports[0]);
  EXPECT_EQ(reports[2], reports[0]);
  // Makes sure that the clashing board really ended up unsolved in the report, so that the
  // comparison covers that kind of block too.
  EXPECT_NE(reports[0].find("UnSolved Board"), std::string::npos);
}

}  // namespace
