// Rating, the generation of a board for a level, and the check of an entered board.

#include <memory>

#include "engine/BoardGenerator.h"
#include "engine/BoardSolver.h"
#include "engine/Language.h"
#include "engine/Rating.h"

namespace {

constexpr const char* kProgramTitle = "Tavrune Sudoku 2.6b";
// The multi-solutions dialog exports into the program's own folder.
constexpr const char* kExportFolderNone = "None";

constexpr int kMaxTries = 250;
// Small boards open the progress dialog only when this many tries did not give the level.
constexpr int kTriesBeforeProgress = 25;
constexpr int kNoLevel = 0;
constexpr int kLevelUnspecified = 0;

enum class CheckOutcome { kNoSolution, kUnique, kSeveral, kUnproven };

// Counts the solutions of the grid's values with the generator's exact cover, which searches the
// whole tree without being stopped from outside: the proof that one solution is the only one.
int CountCoverSolutions(const CellGrid& grid, int n) {
  CBoardGenerator checker;
  if (!checker.Init(n)) return kCoverSeveral;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) checker.SetClue(y * n + x + 1, grid[x][y].value > 0 ? grid[x][y].value : 0);
  return checker.CountSolutions(kCoverUniqueness);
}

// A solution of the grid's values other than `first`, found by the exact cover with one open cell
// held to another digit at a time. False when there is none.
bool FindOtherSolution(const CellGrid& grid, const CellGrid& first, int n, CellGrid& other) {
  CBoardGenerator checker;
  if (!checker.Init(n)) return false;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      if (grid[x][y].value > 0) continue;
      for (int digit = 1; digit <= n; ++digit) {
        if (digit == first[x][y].value) continue;
        for (int yy = 0; yy < n; ++yy)
          for (int xx = 0; xx < n; ++xx)
            checker.SetClue(yy * n + xx + 1, grid[xx][yy].value > 0 ? grid[xx][yy].value : 0);
        checker.SetClue(y * n + x + 1, digit);
        if (checker.CountSolutions(kCoverFirstGrid) < kCoverOne) continue;
        for (int yy = 0; yy < n; ++yy) {
          for (int xx = 0; xx < n; ++xx) {
            CBoardCell cell = first[xx][yy];
            cell.value = checker.GetClue(yy * n + xx + 1);
            cell.candidates = 1 << (cell.value - 1);
            other[xx][yy] = cell;
          }
        }
        return true;
      }
    }
  }
  return false;
}

}  // namespace

int CBoardSolver::SetLevelFromRating() {
  m_pBoard->m_nLevel = LevelOfRating(m_pBoard->m_nRating);
  return m_pBoard->m_nLevel;
}

int CBoardSolver::RateBoard() {
  const auto stats = std::make_unique<CSolveStats>();
  const bool solved = SolveByTechniques(stats.get()) == kSolveFound;
  if (solved) {
    SetLevelFromRating();
    CopyGrid(m_pBoard->m_grid, m_pBoard->m_reference);
    m_bSolutionKnown = 1;
  }
  ResetSolvedCells();
  return solved ? 1 : 0;
}

int CBoardSolver::LoadGeneratedCells(CBoardGenerator* generator, CBoard* board) {
  if (!generator || !board || generator->GetSize() != board->m_nSize) return 0;
  const int n = board->m_nSize;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      CBoardCell& cell = board->m_grid[x][y];
      const int clue = generator->GetClue(y * n + x + 1);
      cell.value = clue == 0 ? -1 : clue;
      cell.state = clue == 0 ? kStatePlaced : kStateClue;
    }
  }
  return 1;
}

int CBoardSolver::LoadProvenSolution(const CBoardGenerator& generator) {
  CBoard& board = *m_pBoard;
  const int n = board.m_nSize;
  if (!generator.HasProvenSolution() || generator.GetSize() != n) return SolveByBruteForce(kBruteForceUnique);
  // What the uniqueness test of the brute-force search leaves for a board with one solution.
  m_bSolutionCopied = 1;
  m_nSolutionLimit = 2;
  m_nSolutions = 1;
  m_bRunning = 0;
  CellGrid& solution = m_solutions[0];
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      CBoardCell cell = board.m_grid[x][y];
      if (cell.value < 1) {
        cell.value = generator.GetSolution(y * n + x + 1);
        cell.state = kStatePlaced;
      }
      cell.candidates = DigitBit(cell.value);
      cell.count = 1;
      solution[x][y] = cell;
    }
  }
  CopyGrid(solution, m_firstSolution);
  CopyGrid(solution, board.m_grid);
  CopyGrid(solution, board.m_reference);
  board.CountCells();
  return kSolveFound;
}

int CBoardSolver::OpenProgressDialog(IHostWindow* parent) {
  bool created = false;
  if (!m_pProgress) {
    m_pProgress = EngineHost().CreateGenerationProgress(parent);
    created = m_pProgress != nullptr;
  }
  if (m_pProgress) {
    m_pProgress->SetRange(0, kMaxTries);
    m_pProgress->Update(0, kNoLevel);
  }
  return created ? 1 : 0;
}

int CBoardSolver::CloseProgressDialog() {
  m_pProgress.reset();
  return 1;
}

int CBoardSolver::GenerateBoardForLevel(int N, int level, int style, bool wordoku, IHostWindow* parent) {
  if (!m_pBoard || level < 0 || level > kMaxLevel) return 0;
  CBoardGenerator generator;
  if (!generator.Init(N)) return 0;
  const std::string name = LoadText(str::kUntitled);
  const std::string description = LoadText(str::kTavruneGeneratedSudokuBoard);
  if (N == 16) OpenProgressDialog(parent);

  for (int attempt = 1;; ++attempt) {
    if (attempt == kTriesBeforeProgress + 1 && !m_pProgress) OpenProgressDialog(parent);
    if (attempt > kMaxTries) break;
    generator.Generate(N, style, level);
    SetupBoard(N, 0, name, description, nullptr, false, wordoku);
    LoadGeneratedCells(&generator, m_pBoard);
    const bool solved = RateBoard() == 1;
    if (solved && RatingFitsLevel(m_pBoard->m_nRating, level)) {
      CloseProgressDialog();
      return 1;
    }
    if (m_pProgress) {
      m_pProgress->Update(attempt, solved ? m_pBoard->m_nLevel : kNoLevel);
      if (m_pProgress->IsAborted()) break;
    }
  }
  CloseProgressDialog();
  return 0;
}

int CBoardSolver::SolveBoard() {
  CBoard& board = *m_pBoard;
  const int n = board.m_nSize;
  m_bSolutionKnown = 1;
  CellGrid kept;
  CopyGrid(board.m_grid, kept);
  ResetSolvedCells();
  CellGrid clues;
  CopyGrid(board.m_grid, clues);

  CheckOutcome outcome = CheckOutcome::kUnique;
  if (SolveByBruteForce(kBruteForceList) != kSolveFound) {
    outcome = CheckOutcome::kNoSolution;
  } else if (m_nSolutions > 1) {
    outcome = CheckOutcome::kSeveral;
  } else if (m_bSearchStopped) {
    // One solution found is a proof only when the search ran to its end.
    switch (CountCoverSolutions(clues, n)) {
      case kCoverOne:
        break;
      case kCoverSeveral:
        outcome = CheckOutcome::kUnproven;
        break;
      default:
        outcome = CheckOutcome::kNoSolution;
        break;
    }
  }
  const bool unique = outcome == CheckOutcome::kUnique;
  if (!unique) m_bSolutionKnown = 0;
  CellGrid solution;
  CopyGrid(board.m_reference, solution);

  if (outcome == CheckOutcome::kNoSolution) {
    EngineHost().MessageBox(std::string(kProgramTitle) + " " + LoadText(str::kIsUnableToFindASolutionForThe) + "\n" +
                                LoadText(str::kTheShowMistakesFeatureWillBeDisabled),
                            MB_OK | MB_ICONWARNING);
  } else if (outcome == CheckOutcome::kUnproven && m_solutions && m_nSolutions == 1 &&
             FindOtherSolution(clues, m_solutions[0], n, m_solutions[1])) {
    // A stopped search found one solution and the recount more: the board is as ambiguous as any
    // other with several, and the user sees two of them.
    m_nSolutions = 2;
    outcome = CheckOutcome::kSeveral;
  }
  if (outcome == CheckOutcome::kSeveral) EngineHost().ShowMultiSolutions(*this, board, kExportFolderNone);

  // The rating comes from a logical solve of the user's grid, whose Brute Force Guess takes its
  // digits from the solution found. Its filling becomes the reference only when no solution is
  // proven: a partial filling must not replace the proven solution.
  const int solutionCopied = m_bSolutionCopied;
  CopyGrid(kept, board.m_grid);
  const auto stats = std::make_unique<CSolveStats>();
  m_bTechniquesFinished = SolveByTechniques(stats.get()) == kSolveFound ? 1 : 0;
  // A rating measures a finished logical solve; without one the board keeps no level.
  if (m_bTechniquesFinished)
    SetLevelFromRating();
  else
    board.m_nLevel = kLevelUnspecified;
  CopyGrid(unique ? solution : board.m_grid, board.m_reference);
  CopyGrid(kept, board.m_grid);
  board.CountCells();

  // Entries are marked as mistakes only against the one proven solution, never against an
  // arbitrary one of several or one found by a search that was stopped.
  m_bSolutionKnown = unique ? 1 : 0;
  m_bSolutionCopied = unique ? solutionCopied : 0;
  return m_bSolutionKnown;
}
