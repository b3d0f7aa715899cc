#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SolverFixture.h"
#include "engine/BoardGenerator.h"
#include "engine/Language.h"
#include "support/TestHost.h"

namespace {

const std::string kBoard = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string kSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
const std::string kNoSolutionMessage =
    "Tavrune Sudoku 2.6b is Unable to Find a Solution for the Current Board !!!!\n"
    "The 'Show Mistakes' Feature will be disabled";

// The test host, noting what the multi-solutions dialog was shown.
class CMultiSolutionHost : public CTestHost {
 public:
  CMultiSolutionHost() { m_previous = SetEngineHost(this); }
  ~CMultiSolutionHost() override { SetEngineHost(m_previous); }
  void ShowMultiSolutions(CBoardSolver& solver, CBoard&, const std::string& exportFolder) override {
    ++multiSolutionDialogs;
    solutionsShown = solver.m_nSolutions;
    folder = exportFolder;
  }
  int solutionsShown = 0;
  std::string folder;

 private:
  IEngineHost* m_previous = nullptr;
};

bool SameGrid(const CellGrid& a, const CellGrid& b, int n) {
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      const CBoardCell &p = a[x][y], &q = b[x][y];
      if (p.value != q.value || p.state != q.state || p.candidates != q.candidates || p.count != q.count) return false;
    }
  return true;
}

class BoardCheckTest : public ::testing::Test, protected SolverFixture {
 protected:
  // Runs the check and makes sure the user's grid came back as it was.
  int Check() {
    CellGrid before;
    solver->CopyGrid(board->m_grid, before);
    const int result = solver->SolveBoard();
    EXPECT_TRUE(SameGrid(board->m_grid, before, board->m_nSize)) << "the user's grid changed";
    return result;
  }
  // Removes the first k clues of the board.
  static std::string WithoutClues(std::string text, int k) {
    for (char& c : text)
      if (c != '.' && k-- > 0) c = '.';
    return text;
  }
};

TEST_F(BoardCheckTest, OneSolutionIsKnownAndRated) {
  Load(kBoard);
  EXPECT_EQ(Check(), 1);
  EXPECT_EQ(solver->m_bSolutionKnown, 1);
  EXPECT_EQ(Text(board->m_reference), kSolution);
  EXPECT_TRUE(RatingFitsLevel(board->m_nRating, board->m_nLevel)) << board->m_nRating;
  EXPECT_TRUE(TestHost().messages.empty());
  EXPECT_EQ(TestHost().multiSolutionDialogs, 0);

  // A value the user placed takes no part in the check and stays where it was.
  board->m_grid[2][0] = CBoardCell{4, kStatePlaced, DigitBit(4), 1};
  EXPECT_EQ(Check(), 1);
  EXPECT_EQ(Text(board->m_reference), kSolution);
}

TEST_F(BoardCheckTest, NoSolutionIsReportedAndDisablesMistakes) {
  struct Case {
    const char* name;
    std::string board;
    bool levelled;  // a full grid leaves the techniques nothing to do: it is rated all the same
  };
  const Case cases[] = {
      {"two equal digits in a row", "5...5" + kBoard.substr(5), false},
      {"a cell without any digit", "12345678" + std::string(27, '.') + "9" + std::string(45, '.'), false},
      {"a full grid whose clues conflict", kSolution.substr(0, 79) + "97", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost().Clear();
    Load(c.board);
    solver->m_bSolutionCopied = 1;  // left from an earlier search
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(TestHost().messages, std::vector<std::string>{kNoSolutionMessage});
    EXPECT_EQ(TestHost().multiSolutionDialogs, 0);
    EXPECT_EQ(solver->m_bSolutionKnown, 0);
    EXPECT_EQ(solver->m_bSolutionCopied, 0);
    EXPECT_EQ(board->m_nLevel >= 1, c.levelled) << board->m_nLevel;
  }
}

TEST_F(BoardCheckTest, TheMessageSpeaksTheCurrentLanguage) {
  CLanguage::GetLanguage()->SetLanguage("French");
  Load("5...5" + kBoard.substr(5));
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(
      TestHost().messages,
      std::vector<std::string>{"Tavrune Sudoku 2.6b " + CLanguage::LookUp(str::kIsUnableToFindASolutionForThe + 1000) +
                               "\n" + CLanguage::LookUp(str::kTheShowMistakesFeatureWillBeDisabled + 1000)});
}

TEST_F(BoardCheckTest, SeveralSolutionsShowTheDialogAndClearEveryMistakeFlag) {
  // The first board with its clues taken away one by one that has more than one solution.
  std::string several;
  int count = 0;
  for (int k = 1; k < 30 && count < 2; ++k) {
    SolverFixture probe;
    probe.Load(WithoutClues(kBoard, k));
    ASSERT_EQ(probe.solver->SolveByBruteForce(kBruteForceList), kSolveFound);
    count = probe.solver->m_nSolutions;
    several = WithoutClues(kBoard, k);
  }
  ASSERT_GE(count, 2);
  ASSERT_LT(count, 50);

  CMultiSolutionHost host;
  Load(several);
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(host.multiSolutionDialogs, 1);
  EXPECT_EQ(host.solutionsShown, count);
  EXPECT_EQ(host.folder, "None");
  EXPECT_TRUE(host.messages.empty());
  // The reference holds one solution of several: no entry may be judged against it.
  EXPECT_EQ(solver->m_bSolutionKnown, 0);
  EXPECT_EQ(solver->m_bSolutionCopied, 0);
}

TEST_F(BoardCheckTest, AnEmptyBoardStopsAtFiftySolutions) {
  CMultiSolutionHost host;
  SetUpEmpty(9);
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(host.multiSolutionDialogs, 1);
  EXPECT_EQ(host.solutionsShown, 50);
  EXPECT_EQ(solver->m_bSolutionKnown, 0);
  EXPECT_EQ(solver->m_bSolutionCopied, 0);
}

TEST_F(BoardCheckTest, AStoppedCheckProvesNothing) {
  solver->m_bPumpAtEveryLevel = true;
  SetUpEmpty(9);

  // Stopped before the first solution: reported like a board without one.
  TestHost().onPump = [this] {
    solver->m_bRunning = 0;
    return true;
  };
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(TestHost().messages, std::vector<std::string>{kNoSolutionMessage});
  EXPECT_EQ(solver->m_bSolutionKnown, 0);

  // Stopped after the first: one solution found, and the recount finds more. The board is
  // ambiguous like any other with several solutions: the dialog shows two different ones.
  CMultiSolutionHost host;
  solver->m_bPumpAtEveryLevel = true;
  host.onPump = [this] {
    if (solver->m_nSolutions >= 1) solver->m_bRunning = 0;
    return true;
  };
  EXPECT_EQ(Check(), 0);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(host.multiSolutionDialogs, 1);
  EXPECT_EQ(host.solutionsShown, 2);
  EXPECT_EQ(host.folder, "None");
  const std::string first = Text(solver->m_solutions[0]), second = Text(solver->m_solutions[1]);
  EXPECT_NE(first, second);
  EXPECT_TRUE(IsSolutionOf(first, std::string(81, '.'))) << first;
  EXPECT_TRUE(IsSolutionOf(second, std::string(81, '.'))) << second;
  EXPECT_EQ(solver->m_bSolutionKnown, 0);
  EXPECT_EQ(solver->m_bSolutionCopied, 0);
}

TEST_F(BoardCheckTest, AHardSixteenBoardLetsTheWindowRunWhileItIsChecked) {
  // A 16x16 board that a search by cells alone takes minutes over: the check finds its one
  // solution and hands the user interface its turns on the way.
  const auto boards = ReadBoardLines(std::string(TAVRUNE_TEST_DATA_DIR) + "/16x16-published-sample.txt");
  ASSERT_FALSE(boards.empty());
  Load(boards[0]);
  solver->m_bPumpAtEveryLevel = true;
  TestHost().pumps = 0;
  EXPECT_EQ(Check(), 1);
  EXPECT_GT(TestHost().pumps, 0);
  EXPECT_TRUE(IsSolutionOf(Text(board->m_reference), boards[0]));
  EXPECT_TRUE(TestHost().messages.empty());
}

TEST_F(BoardCheckTest, TheProvenSolutionStaysWhenTheTechniquesStopShort) {
  solver->m_bAllowBruteForceTech = 0;
  // A hard board that the techniques cannot finish without guessing.
  std::string hard;
  for (const std::string& line : ReadBoardLines(std::string(TAVRUNE_TEST_DATA_DIR) + "/top95.txt")) {
    SolverFixture probe;
    probe.solver->m_bAllowBruteForceTech = 0;
    probe.Load(line);
    if (probe.solver->SolveByTechniques(nullptr) != kSolveFound) {
      hard = line;
      break;
    }
  }
  ASSERT_FALSE(hard.empty());

  Load(hard);
  EXPECT_EQ(Check(), 1);
  EXPECT_EQ(solver->m_bSolutionKnown, 1);
  EXPECT_TRUE(IsSolutionOf(Text(board->m_reference), hard)) << Text(board->m_reference);
  // Unfinished by the techniques: no level, whatever the partial rating says.
  EXPECT_EQ(board->m_nLevel, 0);
  EXPECT_EQ(solver->m_bTechniquesFinished, 0);
}

TEST_F(BoardCheckTest, OnlyABoardTheTechniquesFinishIsGivenALevel) {
  struct Case {
    std::string board;
    int allowGuess;
    bool finished;
  };
  // One of a published list of hardest boards, which singles and subsets rated "Very Easy".
  const std::string hardest = "98.7..6..75..4......3..8.7.5....7.3...94.........2.1..3.......1.9...5.8...52....6";
  const Case cases[] = {{hardest, 0, false}, {hardest, 1, true}, {kBoard, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board + " guess " + std::to_string(c.allowGuess));
    solver->m_bAllowBruteForceTech = c.allowGuess;
    Load(c.board);
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(solver->m_bTechniquesFinished, c.finished ? 1 : 0);
    if (c.finished) {
      EXPECT_GE(board->m_nLevel, 1);
    } else {
      EXPECT_EQ(board->m_nLevel, 0);
    }
  }
}

// What the check of a board leaves that the window shows or uses next.
struct CheckOutcomeText {
  int result, known, level, rating;
  std::string reference;
  bool operator==(const CheckOutcomeText&) const = default;
};

TEST_F(BoardCheckTest, EachBoardIsCheckedAsIfAlone) {
  // The window checks every board it opens, imports or is given with the one solver; a board set
  // up from its own cells keeps the reference grid of the board before until the check has run.
  // Hard boards whose solve needs a brute-force guess, one without a solution, one with several.
  std::vector<std::string> boards = ReadBoardLines(std::string(TAVRUNE_TEST_DATA_DIR) + "/top95.txt");
  boards.resize(8);
  std::string clash = kBoard;
  clash[2] = '5';
  boards.insert(boards.begin() + 3, clash);
  boards.insert(boards.begin() + 6, WithoutClues(kBoard, 12));
  const auto outcome = [](SolverFixture& f, int result) {
    return CheckOutcomeText{result, f.solver->m_bSolutionKnown, f.board->m_nLevel, f.board->m_nRating,
                            f.Text(f.board->m_reference)};
  };
  TestHost().answer = IDOK;
  for (const std::string& text : boards) {
    SCOPED_TRACE(text);
    SolverFixture alone;
    alone.Load(text);
    const CheckOutcomeText expected = outcome(alone, alone.solver->SolveBoard());

    // The cells of the next board, as an opened board brings them; the reference stays.
    const int n = BoardSizeOf(text);
    for (int i = 0; i < n * n; ++i) {
      const int v = SymbolValue(text[static_cast<std::size_t>(i)]);
      board->m_grid[i % n][i / n] =
          v > 0 ? CBoardCell{v, kStateClue, 0, 0} : CBoardCell{-1, kStateOpenSetup, FullMask(n), n};
    }
    solver->SetupBoard(n, 0, "Next", "None", board.get(), true, false);
    solver->RecomputeCandidates();
    EXPECT_EQ(outcome(*this, Check()), expected);
  }
}

}  // namespace
