#include "exchange/logic/MultiBoardGenerator.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <new>

#include "engine/Board.h"
#include "engine/BoardGenerator.h"
#include "engine/BoardSolver.h"
#include "engine/Host.h"
#include "engine/Random.h"
#include "engine/SolveStats.h"
#include "engine/TechHierarchy.h"
#include "engine/WorkerPool.h"

namespace {

constexpr const char* kRunBoardName = "MBPageGen";
// An attempt may hold a spare board while it waits for its turn: far enough ahead that a slow
// attempt seldom holds the others up, few enough that the spares stay cheap to make (making a board
// reads the settings).
constexpr std::int64_t kAttemptsAheadPerWorker = 16;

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

namespace {

// What one attempt gives: the board, solved by the techniques, unique, rated and back to its clues,
// in a spare board of the run; none when the attempt gave nothing to place.
struct PageAttempt {
  int rating = 0;
  std::unique_ptr<CBoard> board;
};

// Boards made on the calling thread (a board reads the settings as it is made) for the workers to
// copy their attempts into.
class CSpareBoards {
 public:
  void Add(std::unique_ptr<CBoard> board) {
    std::lock_guard lock(m_mutex);
    m_boards.push_back(std::move(board));
  }
  // From a worker. When none is left, the calling thread makes one: waiting for one to come back
  // could wait for good, since the boards are held by the attempts after this one.
  std::unique_ptr<CBoard> Take(CWorkerPoolCore& pool) {
    {
      std::lock_guard lock(m_mutex);
      if (!m_boards.empty()) {
        std::unique_ptr<CBoard> board = std::move(m_boards.back());
        m_boards.pop_back();
        return board;
      }
    }
    std::unique_ptr<CBoard> board;
    pool.CallOnCaller([&board] { board.reset(new (std::nothrow) CBoard); });
    return board;
  }

 private:
  std::mutex m_mutex;
  std::vector<std::unique_ptr<CBoard>> m_boards;
};

std::unique_ptr<CBoard> NewBoard() {
  std::unique_ptr<CBoard> board(new (std::nothrow) CBoard);
  if (!board) EngineHost().MessageBox("Internal Error on Multiple Boards Allocation !!! Contact Harlox");
  return board;
}

}  // namespace

MultiBoardResult CMultiBoardGenerator::Run(std::vector<std::unique_ptr<CBoard>>& boards,
                                           IMultiBoardProgress& progress) {
  MultiBoardResult result;
  const int perPage = m_settings.nBoardsPerPage;
  const int pages = m_settings.nBoardPages;
  const int total = perPage * pages;
  const int n = m_mainBoard.m_nDefaultBoardSize == 16 ? 16 : 9;
  const bool wordoku = m_mainBoard.m_nViewMode == 1;
  const int workers = WorkersForRun(m_nThreads, std::numeric_limits<std::int64_t>::max());

  // Each worker's board and solver, made here where reading the settings is safe.
  std::vector<std::unique_ptr<CBoard>> workBoards;
  std::vector<std::unique_ptr<CBoardSolver>> solvers;
  for (int w = 0; w < workers; ++w) {
    workBoards.emplace_back(new (std::nothrow) CBoard);
    if (!workBoards.back()) {
      EngineHost().MessageBox("Internal Error in GenerateSpecialBoard (pBoard pointer) !!! Contact Harlox");
      return result;
    }
    solvers.emplace_back(new (std::nothrow) CBoardSolver);
    if (!solvers.back()) {
      EngineHost().MessageBox("Internal Error in GenerateSpecialBoard (pBoardSolver pointer) !!! Contact Harlox");
      return result;
    }
    solvers.back()->m_pBoard = workBoards.back().get();
    solvers.back()->m_activeHierarchy = m_hierarchy;
  }
  CBoardGenerator generator;
  if (!generator.Init(n)) return result;
  CSpareBoards spares;
  // An attempt waiting for its turn holds a spare when some place of a page could take its board;
  // as many spares as attempts may wait keep the workers from asking for more.
  const int spareCount = static_cast<int>(kAttemptsAheadPerWorker + 1) * workers + 1;
  for (int i = 0; i < spareCount; ++i) {
    std::unique_ptr<CBoard> spare = NewBoard();
    if (!spare) return result;
    spares.Add(std::move(spare));
  }

  int place = 0, page = 1, tries = 0;
  const auto note = [&] {
    result.nPlace = place;
    result.nPage = page;
    result.nMade = static_cast<int>(boards.size());
  };
  note();
  if (!progress.OnAttempt(place, page, pages)) {
    result.outcome = MultiBoardOutcome::kStopped;
    return result;
  }
  if (m_nMaxTries <= 0) {
    result.outcome = MultiBoardOutcome::kNotFound;
    return result;
  }

  const std::uint32_t runSeed = Random::RunSeed();
  const auto fitsSomePlace = [&](int rating) {
    for (int p = 0; p < perPage; ++p) {
      const LevelWindow window = MultiBoardPlan::LevelRange(m_settings.nLevelSchema, p, perPage);
      if (window.lo <= rating && rating < window.hi) return true;
    }
    return false;
  };
  CWorkerPool<PageAttempt> pool(workers, kAttemptsAheadPerWorker);
  const auto attempt = [&](int worker, std::int64_t number) {
    Random::CStream stream(Random::JobSeed(runSeed, static_cast<std::uint64_t>(number)));
    PageAttempt made;
    CBoardGenerator own;
    if (!own.Init(n)) return made;
    CBoardSolver& solver = *solvers[static_cast<std::size_t>(worker)];
    CBoard& board = *workBoards[static_cast<std::size_t>(worker)];
    // Plain and symmetric boards take turns.
    own.Generate(n, number % 2 == 0 ? kStyleSymmetric : kStylePlain, 0);
    solver.SetupBoard(n, 0, kRunBoardName, kRunBoardName, nullptr, false, wordoku);
    solver.LoadGeneratedCells(&own, &board);
    solver.ResetSolvedCells();
    // The brute force also leaves the solution in the solution grid, which the solution pages print.
    if (solver.SolveByBruteForce(kBruteForceUnique) != kSolveFound || solver.m_nSolutions > 1) return made;
    solver.ResetSolvedCells();
    auto stats = std::make_unique<CSolveStats>();
    if (solver.SolveByTechniques(stats.get()) != kSolveFound) return made;
    if (!fitsSomePlace(board.m_nRating)) return made;
    solver.SetLevelFromRating();
    solver.ResetSolvedCells();
    made.board = spares.Take(pool);
    if (!made.board) return made;
    made.board->CopyFrom(board, kSectionAll);
    made.rating = board.m_nRating;
    return made;
  };
  // In the order of the attempts: the board goes to the place in hand when its rating fits.
  const auto take = [&](std::int64_t, PageAttempt& made) {
    bool accepted = false;
    if (made.board) {
      const LevelWindow window = MultiBoardPlan::LevelRange(m_settings.nLevelSchema, place, perPage);
      accepted = window.lo <= made.rating && made.rating < window.hi;
      if (!accepted) {
        spares.Add(std::move(made.board));
      } else {
        std::unique_ptr<CBoard> spare = NewBoard();
        if (!spare) {
          result.outcome = MultiBoardOutcome::kNotStarted;
          return false;
        }
        spares.Add(std::move(spare));
        CBoard& board = *made.board;
        if (board.m_bWordoku == 1) TakeWordoku(board, m_mainBoard);
        board.m_strName = MultiBoardPlan::BoardName(m_strNamePattern, static_cast<int>(boards.size()) + 1);
        boards.push_back(std::move(made.board));
        tries = 0;
        if (++place == perPage) {
          place = 0;
          ++page;
        }
      }
    }
    note();
    if (static_cast<int>(boards.size()) >= total) {
      result.outcome = MultiBoardOutcome::kCompleted;
      result.nPlace = 0;
      result.nPage = pages;
      return false;
    }
    if (!accepted && ++tries >= m_nMaxTries) {
      result.outcome = MultiBoardOutcome::kNotFound;
      return false;
    }
    if (!progress.OnAttempt(place, page, pages)) {
      result.outcome = MultiBoardOutcome::kStopped;
      return false;
    }
    return true;
  };
  bool stoppedBetween = false;
  result.outcome = MultiBoardOutcome::kStopped;
  pool.Run(0, attempt, take, [&] {
    stoppedBetween = !progress.OnAttempt(place, page, pages);
    return !stoppedBetween;
  });
  if (stoppedBetween) result.outcome = MultiBoardOutcome::kStopped;
  return result;
}
