/*
 * Makes boards by trial: a random board is generated, proved unique by brute force, solved by
 * techniques to get its rating, and kept if the rating lies in the window of the place now being
 * filled. One board and one solver serve all the tries, so the solved cells are reset between the
 * steps and an accepted board is copied out before the next try overwrites it. The list's size is
 * both the loop's counter and the source of the board numbers, so the caller should pass an empty
 * list.
 */
#include "exchange/logic/MultiBoardGenerator.h"

#include <new>

#include "engine/Board.h"
#include "engine/BoardGenerator.h"
#include "engine/BoardSolver.h"
#include "engine/Host.h"
#include "engine/SolveStats.h"
#include "engine/TechHierarchy.h"

namespace {

constexpr const char* kRunBoardName = "MBPageGen";

// Gives an accepted Wordoku board the main board's letters.
void TakeWordoku(CBoard& board, const CBoard& main) {
  board.m_nWordokuAssignmentType = CBoard::s_wordokuDefaults.nAssignmentType;
  board.m_nWordokuLocAssignmentType = CBoard::s_wordokuDefaults.nLocAssignmentType;
  board.m_nWordokuLocationNbr = CBoard::s_wordokuDefaults.nLocationNbr;
  board.m_strWordokuWord = main.m_strWordokuWord;
  board.m_strWordokuLetters = main.m_strWordokuWord;
  board.m_strWordokuWordListPath = main.m_strWordokuWordListPath;
  board.AssignWordokuLetters();
  // The print pages show a board in its own view mode: without this a Wordoku run printed digits.
  board.m_nViewMode = 1;
}

}  // namespace

CMultiBoardGenerator::CMultiBoardGenerator(const CBoard& mainBoard, const CTechHierarchy& hierarchy,
                                           const MultiBoardSettings& settings, std::string namePattern)
    : m_mainBoard(mainBoard), m_hierarchy(hierarchy), m_settings(settings), m_strNamePattern(std::move(namePattern)) {}

CMultiBoardGenerator::~CMultiBoardGenerator() = default;

MultiBoardResult CMultiBoardGenerator::Run(std::vector<std::unique_ptr<CBoard>>& boards,
                                           IMultiBoardProgress& progress) {
  MultiBoardResult result;
  const int perPage = m_settings.nBoardsPerPage;
  const int pages = m_settings.nBoardPages;
  const int total = perPage * pages;
  // A default size other than 16 gives a 9 by 9 run.
  const int n = m_mainBoard.m_nDefaultBoardSize == 16 ? 16 : 9;
  const bool wordoku = m_mainBoard.m_nViewMode == 1;

  std::unique_ptr<CBoard> board(new (std::nothrow) CBoard);
  if (!board) {
    EngineHost().MessageBox("Internal Error in GenerateSpecialBoard (pBoard pointer) !!! Contact Harlox");
    return result;
  }
  std::unique_ptr<CBoardSolver> solver(new (std::nothrow) CBoardSolver);
  if (!solver) {
    EngineHost().MessageBox("Internal Error in GenerateSpecialBoard (pBoardSolver pointer) !!! Contact Harlox");
    return result;
  }
  CBoardGenerator generator;
  if (!generator.Init(n)) return result;
  solver->m_pBoard = board.get();
  solver->m_activeHierarchy = m_hierarchy;

  // tries counts the attempts for the place in hand and returns to 0 with each accepted board.
  // With a limit of 250, the 250th attempt is still made and the next pass ends the run.
  int place = 0, page = 1, tries = 0;
  bool symmetric = false;
  while (static_cast<int>(boards.size()) < total) {
    // Filled in before the caller is asked, so that a stop or a give-up in this pass reports the
    // right place, page and count.
    result.nPlace = place;
    result.nPage = page;
    result.nMade = static_cast<int>(boards.size());
    if (!progress.OnAttempt(place, page, pages)) {
      result.outcome = MultiBoardOutcome::kStopped;
      return result;
    }
    if (tries++ >= m_nMaxTries) {
      result.outcome = MultiBoardOutcome::kNotFound;
      return result;
    }
    // Level 0 is passed because the level is not settled here: the rating window below decides
    // whether the board fits its place.
    generator.Generate(n, symmetric ? kStyleSymmetric : kStylePlain, 0);
    solver->SetupBoard(n, 0, kRunBoardName, kRunBoardName, nullptr, false, wordoku);
    solver->LoadGeneratedCells(&generator, board.get());
    solver->ResetSolvedCells();
    // The brute force also leaves the solution in the solution grid, which the solution pages print.
    const bool unique = solver->SolveByBruteForce(kBruteForceUnique) == kSolveFound && solver->m_nSolutions <= 1;
    if (unique) {
      // The brute force has filled cells; without this reset the techniques would not start from
      // the clues alone, and the rating would mean nothing.
      solver->ResetSolvedCells();
      auto stats = std::make_unique<CSolveStats>();
      if (solver->SolveByTechniques(stats.get()) == kSolveFound) {
        const LevelWindow window = MultiBoardPlan::LevelRange(m_settings.nLevelSchema, place, perPage);
        // The window is half open: a rating equal to hi is refused here.
        if (window.lo <= board->m_nRating && board->m_nRating < window.hi) {
          if (board->m_bWordoku == 1) TakeWordoku(*board, m_mainBoard);
          board->m_strName = MultiBoardPlan::BoardName(m_strNamePattern, static_cast<int>(boards.size()) + 1);
          solver->SetLevelFromRating();
          // The copy has to hold the puzzle as it is to be printed, so the cells found by the
          // techniques are cleared first.
          solver->ResetSolvedCells();
          std::unique_ptr<CBoard> copy(new (std::nothrow) CBoard);
          if (!copy) {
            EngineHost().MessageBox("Internal Error on Multiple Boards Allocation !!! Contact Harlox");
            return result;
          }
          copy->CopyFrom(*board, kSectionAll);
          boards.push_back(std::move(copy));
          tries = 0;
          if (++place == perPage) {
            place = 0;
            ++page;
          }
        }
      }
    }
    solver->ResetSolvedCells();
    // Plain and symmetric boards take turns after each try, accepted or not, so a place that one
    // style rarely fits also gets tries of the other.
    symmetric = !symmetric;
  }
  result.nMade = static_cast<int>(boards.size());
  result.nPlace = 0;
  // After the last board page has already moved one past the end (11 for a run of 10 pages), so
  // the result takes pages instead.
  result.nPage = pages;
  result.outcome = MultiBoardOutcome::kCompleted;
  return result;
}
