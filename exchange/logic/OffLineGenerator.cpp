/*
 * Generates boards of one size and level and writes the accepted ones to a text file. Init
 * allocates the run's objects and stores its parameters; Run uses them up and releases them, so
 * each Run needs an Init before it. Run repeats TryOneBoard, which generates, checks, rates,
 * formats and writes a single board through the shared line buffer. A refused board and a failed
 * write both come back as false, and a member flag tells them apart.
 */
#include "exchange/logic/OffLineGenerator.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <new>
#include <sstream>

#include "engine/Board.h"
#include "engine/BoardGenerator.h"
#include "engine/BoardSolver.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "engine/SolveStats.h"
#include "engine/TechHierarchy.h"
#include "engine/TextFile.h"
#include "exchange/logic/OffLineGeneratorProgress.h"

namespace {

constexpr const char* kRunBoardName = "OffLineGen";
constexpr int kOwnLineFormat = 6;

// The location field of the own line format, by Wordoku location type (empty for a random one).
constexpr std::array<const char*, 4> kLocationNames = {"", "LOCATION_ROW", "LOCATION_COLUMN", "LOCATION_BLOCK"};

std::string LocationName(int locationType) {
  // Types outside 1 to 3 give an empty field; the check also keeps the index within the table.
  return (locationType >= 1 && locationType <= 3) ? kLocationNames[static_cast<std::size_t>(locationType)] : "";
}

void ShowInternalError(const char* member) {
  EngineHost().MessageBox(
      std::string("Internal Error in OffLine Board Generator (") + member + " pointer) !!! Contact Harlox",
      MB_OK | MB_ICONERROR);
}

}  // namespace

COffLineGenerator::COffLineGenerator() = default;
COffLineGenerator::~COffLineGenerator() = default;

bool COffLineGenerator::Init(int type, int size, int level, int style, int count, int format,
                             const std::string& outputPath, int eraseFlag, int assignmentType, int locationType,
                             int locationNumber, const std::string& word, const std::string& wordListPath) {
  // Objects left from an earlier Init that was never run are dropped first. If an allocation below
  // then fails, the board pointer is null and Run refuses to start.
  ReleaseRunObjects();
  // The run's objects are large; a failed allocation is reported like the other internal errors
  // instead of ending the program.
  m_pBoard.reset(new (std::nothrow) CBoard);
  if (!m_pBoard) {
    ShowInternalError("Board");
    return false;
  }
  m_pSolver.reset(new (std::nothrow) CBoardSolver);
  if (!m_pSolver) {
    ShowInternalError("BoardSolver");
    ReleaseRunObjects();
    return false;
  }
  m_pGenerator.reset(new (std::nothrow) CBoardGenerator);
  if (!m_pGenerator) {
    ShowInternalError("BoardGenerator");
    ReleaseRunObjects();
    return false;
  }
  m_pHierarchy.reset(new (std::nothrow) CTechHierarchy);
  m_pStats.reset(new (std::nothrow) CSolveStats);
  if (!m_pHierarchy || !m_pStats) {
    ShowInternalError("TechHierarchy");
    ReleaseRunObjects();
    return false;
  }

  // The parameters are taken over only after all the allocations have succeeded.
  m_nType = type;
  m_nSize = size;
  m_nLevel = level;
  m_nStyle = style;
  m_nCount = count;
  m_nFormat = format;
  m_strOutputPath = outputPath;
  m_bEraseFile = eraseFlag;
  m_nAssignmentType = assignmentType;
  m_nLocationType = locationType;
  m_nLocationNumber = locationNumber;
  m_strWord = word;
  m_strWordListPath = wordListPath;
  m_outcome = OffLineOutcome::kNotRun;
  m_nWritten = 0;
  m_nTries = 0;
  return true;
}

// The solver is released before the board because it holds a plain pointer to it.
void COffLineGenerator::ReleaseRunObjects() {
  m_pStats.reset();
  m_pHierarchy.reset();
  m_pGenerator.reset();
  m_pSolver.reset();
  m_pBoard.reset();
}

// Both sources are optional: a null progress or an unset check simply does not ask for a stop.
bool COffLineGenerator::StopRequested(const IOffLineProgress* progress) const {
  if (progress && progress->IsAborted()) return true;
  return m_stopCheck && m_stopCheck();
}

// The return value is false when Init is missing or the file could not be created or written. A
// stopped run and a generator that fails to start return true, so callers that need to know the
// difference must look at the outcome.
bool COffLineGenerator::Run(IOffLineProgress* progress) {
  // The board stands for all the run's objects, since Init releases every one of them when an
  // allocation fails.
  if (!m_pBoard) {
    m_outcome = OffLineOutcome::kNotInitialised;
    return false;
  }
  const auto start = std::chrono::steady_clock::now();
  m_nWritten = 0;
  m_nTries = 0;

  CTextFile file;
  m_strWriteError.clear();
  // The file is opened before any board is generated, so a bad path is reported at once and not
  // after a long search.
  if (!file.OpenForWrite(m_strOutputPath)) {
    m_strWriteError = file.GetWriteError();
    m_outcome = OffLineOutcome::kFileNotCreated;
    ReleaseRunObjects();
    return false;
  }
  if (!m_pGenerator->Init(m_nSize)) {
    file.Abandon();
    m_outcome = OffLineOutcome::kGeneratorFailed;
    ReleaseRunObjects();
    return true;
  }
  // The standard hierarchy must be set before the assignment below, which hands its contents to
  // the solver.
  m_pHierarchy->SetStandardHierarchy(1);
  m_pSolver->m_pBoard = m_pBoard.get();
  m_pSolver->m_activeHierarchy = *m_pHierarchy;
  if (progress) progress->SetParameters(m_nCount, m_nType, m_nSize, m_nLevel, m_nStyle, m_nFormat, m_strOutputPath);

  bool stopped = false;
  m_bWriteFailed = false;
  // Only written boards count towards the goal. The number of tries has no limit of its own, so a
  // level that is rarely met runs until it is stopped.
  while (m_nWritten < m_nCount) {
    if (progress) progress->SetProgress(m_nWritten);
    ++m_nTries;
    if (TryOneBoard(file)) ++m_nWritten;
    if (m_bWriteFailed) break;
    // The pump lets the progress display see its click; a program that is ending stops too.
    if (!EngineHost().PumpMessages() || StopRequested(progress)) {
      // A stop that arrives together with the last board does not count: with 10 of 10 written the
      // run is complete.
      stopped = m_nWritten < m_nCount;
      break;
    }
  }
  if (progress) {
    // The loop reports before each try, so the last board written has not been shown yet.
    progress->SetProgress(m_nWritten);
    progress->Finish(m_nWritten);
  }

  // A run stopped before its first board leaves an existing file as it was.
  bool written = true;
  // With a count of 0 the loop never runs and stopped stays false, so the file is closed as a
  // completed run without boards.
  if (stopped && m_nWritten == 0) {
    file.Abandon();
  } else {
    // After a failed write Close is not called. The error text is fetched first, and only then is
    // the file abandoned.
    written = !m_bWriteFailed && file.Close();
    if (!written) m_strWriteError = file.GetWriteError();
    if (m_bWriteFailed) file.Abandon();
  }
  ReleaseRunObjects();

  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  char debug[128];
  std::snprintf(debug, sizeof debug, "Generation Time: %ld msec for %d Boards \n", static_cast<long>(elapsed),
                m_nCount);
  EngineHost().DebugOutput(debug);

  if (!written) {
    m_outcome = OffLineOutcome::kFileNotWritten;
    return false;
  }
  m_outcome = stopped ? OffLineOutcome::kStopped : OffLineOutcome::kCompleted;
  return true;
}

// Returns true only when a board has been written in full. The solver and board are left reset for
// the next try.
bool COffLineGenerator::TryOneBoard(CTextFile& file) {
  CBoard& board = *m_pBoard;
  CBoardSolver& solver = *m_pSolver;
  const int generatorStyle = m_nStyle == 1 ? kStyleSymmetric : kStylePlain;
  m_pGenerator->Generate(m_nSize, generatorStyle, m_nLevel);
  solver.SetupBoard(m_nSize, 0, kRunBoardName, kRunBoardName, nullptr, false, m_nType == 1);
  solver.LoadGeneratedCells(m_pGenerator.get(), &board);

  solver.ResetSolvedCells();
  // The generator tested every clue it removed; its proof stands in for a second search.
  const bool unique = solver.LoadProvenSolution(*m_pGenerator) == kSolveFound && solver.m_nSolutions == 1;
  // Boards without a proven single solution are dropped before the technique solver does its work.
  if (!unique) return false;

  // Clears what the proof filled in, so that the techniques solve from the clues and give a true
  // rating.
  solver.ResetSolvedCells();
  bool kept = false;
  if (solver.SolveByTechniques(m_pStats.get()) == kSolveFound && RatingFitsLevel(board.m_nRating, m_nLevel)) {
    // The letters must be in place before the line is formatted, because the formatting is asked
    // for Wordoku text. Rejected boards never get any.
    if (m_nType == 1) AssignWordokuLetters();
    FormatBoardLine();
    m_bWriteFailed = !WriteBoardLines(file);
    kept = !m_bWriteFailed;
  }
  solver.ResetSolvedCells();
  return kept;
}

void COffLineGenerator::AssignWordokuLetters() {
  CBoard& board = *m_pBoard;
  board.m_nWordokuAssignmentType = m_nAssignmentType;
  board.m_nWordokuLocAssignmentType = m_nLocationType;
  board.m_nWordokuLocationNbr = m_nLocationNumber;
  board.m_strWordokuWord = m_strWord;
  board.m_strWordokuLetters = m_strWord;
  board.m_strWordokuWordListPath = m_strWordListPath;
  board.AssignWordokuLetters();
}

bool COffLineGenerator::WriteBoardLines(CTextFile& file) {
  // The multi-line layouts are written line by line, so that every line gets the file's line end.
  std::istringstream lines(m_strLine);
  std::string line;
  bool ok = true;
  bool any = false;
  while (std::getline(lines, line)) {
    // WriteLine stands before the && so that the remaining lines are still attempted after one has
    // failed, while ok stays false.
    ok = file.WriteLine(line) && ok;
    any = true;
  }
  // An empty text yields no line from getline; a blank line is written in its place, so that each
  // accepted board leaves something in the file.
  if (!any) ok = file.WriteLine("");
  return ok;
}

void COffLineGenerator::FormatBoardLine() {
  // The buffer is shared between boards; without clearing, a format handled by neither branch
  // would write the previous board again.
  m_strLine.clear();
  if (!m_pBoard) return;
  CBoard& board = *m_pBoard;
  const bool wordoku = m_nType == 1;
  if (m_nFormat >= kLayoutWebFriendly && m_nFormat <= kLayoutSimpleSudoku) {
    board.FormatAsText(wordoku, &m_strLine, m_nFormat, 0, true);
    return;
  }
  if (m_nFormat != kOwnLineFormat) return;

  // The caller has checked that the rating fits the requested level, so that level can be stored
  // as the board's own and named in the line.
  board.m_nLevel = m_nLevel;
  std::string clues;
  std::string solution;
  // The two calls differ in the fourth argument: 0 for the clues, 1 for the solution. Both use the
  // web layout, whatever the file's format.
  board.FormatAsText(wordoku, &clues, kLayoutWebFriendly, 0, true);
  board.FormatAsText(wordoku, &solution, kLayoutWebFriendly, 1, true);
  // Each field ends with a semicolon, the last one too. A 9 by 9 Sudoku line reads "Sudoku;9;",
  // then level name, rating, clues and solution, six fields in all; a Wordoku line adds word,
  // location and location number and has nine.
  m_strLine = wordoku ? "Wordoku;" : "Sudoku;";
  m_strLine += std::to_string(m_nSize) + ";";
  m_strLine += LoadText(kStrLevelNameBase + static_cast<unsigned>(board.m_nLevel)) + ";";
  m_strLine += std::to_string(board.m_nRating) + ";";
  m_strLine += clues + ";" + solution + ";";
  if (wordoku) {
    // The run's location, not the one drawn for this board: a random location leaves the field empty.
    m_strLine += board.m_strWordokuWord + ";";
    m_strLine += LocationName(m_nLocationType) + ";";
    m_strLine += std::to_string(m_nLocationNumber) + ";";
  }
}
