/*
 * Fills a text file with generated boards, plain or Wordoku, of a wanted size and level. Init
 * stores the settings and builds the run's objects; Run opens the file, has GenerateOnWorkers try
 * boards on its workers until enough are written or a stop is asked for, then closes or abandons
 * the file. Workers run TryOneBoard, which gives the finished text of a board or nothing, while
 * the callback that takes the results does the writing and counting. Run releases the objects when
 * it ends, so another run needs Init again.
 */
#include "exchange/logic/OffLineGenerator.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <limits>
#include <new>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/Board.h"
#include "engine/BoardGenerator.h"
#include "engine/BoardSolver.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "engine/Random.h"
#include "engine/SolveStats.h"
#include "engine/TechHierarchy.h"
#include "engine/TextFile.h"
#include "engine/WorkerPool.h"
#include "exchange/logic/OffLineGeneratorProgress.h"

namespace {

constexpr const char* kRunBoardName = "OffLineGen";
constexpr int kOwnLineFormat = 6;
// A try's result is one line at most: the workers may run far ahead of a slow try.
constexpr std::int64_t kTriesAheadPerWorker = 256;

// The location field of the own line format, by Wordoku location type (empty for a random one).
constexpr std::array<const char*, 4> kLocationNames = {"", "LOCATION_ROW", "LOCATION_COLUMN", "LOCATION_BLOCK"};

std::string LocationName(int locationType) {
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

// The settings are stored after the last allocation has succeeded: a false return leaves the
// earlier ones in place but the run's objects gone, so that Run then reports kNotInitialised.
bool COffLineGenerator::Init(int type, int size, int level, int style, int count, int format,
                             const std::string& outputPath, int eraseFlag, int assignmentType, int locationType,
                             int locationNumber, const std::string& word, const std::string& wordListPath) {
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

// The solver holds a plain pointer to the board, so it goes before it. Run takes an empty m_pBoard
// as the sign that Init is needed.
void COffLineGenerator::ReleaseRunObjects() {
  m_pStats.reset();
  m_pHierarchy.reset();
  m_pGenerator.reset();
  m_pSolver.reset();
  m_pBoard.reset();
}

bool COffLineGenerator::StopRequested(const IOffLineProgress* progress) const {
  if (progress && progress->IsAborted()) return true;
  return m_stopCheck && m_stopCheck();
}

// False means no Init or trouble with the file. A stopped run and a generator that fails to start
// both return true, so a caller has to look at m_outcome to tell them from a completed run.
bool COffLineGenerator::Run(IOffLineProgress* progress) {
  if (!m_pBoard) {
    m_outcome = OffLineOutcome::kNotInitialised;
    return false;
  }
  const auto start = std::chrono::steady_clock::now();
  m_nWritten = 0;
  m_nTries = 0;

  CTextFile file;
  m_strWriteError.clear();
  if (!file.OpenForWrite(m_strOutputPath)) {
    m_strWriteError = file.GetWriteError();
    m_outcome = OffLineOutcome::kFileNotCreated;
    ReleaseRunObjects();
    return false;
  }
  // Tries the size out before the workers start; the boards themselves come from a generator that
  // TryOneBoard makes for each try.
  if (!m_pGenerator->Init(m_nSize)) {
    file.Abandon();
    m_outcome = OffLineOutcome::kGeneratorFailed;
    ReleaseRunObjects();
    return true;
  }
  m_pHierarchy->SetStandardHierarchy(1);
  m_pSolver->m_pBoard = m_pBoard.get();
  m_pSolver->m_activeHierarchy = *m_pHierarchy;
  if (progress) progress->SetParameters(m_nCount, m_nType, m_nSize, m_nLevel, m_nStyle, m_nFormat, m_strOutputPath);

  bool stopped = false;
  m_bWriteFailed = false;
  if (progress) progress->SetProgress(m_nWritten);
  // With a count of 0 or less no try is made, and the file is closed without a board as a
  // completed run.
  if (m_nCount > 0) stopped = GenerateOnWorkers(file, progress);
  if (progress) {
    progress->SetProgress(m_nWritten);
    progress->Finish(m_nWritten);
  }

  // A run stopped before its first board leaves an existing file as it was.
  bool written = true;
  if (stopped && m_nWritten == 0) {
    file.Abandon();
  } else {
    // After a failed write Close is not called; the file is abandoned once its error text has been
    // read. A run stopped after 3 of 10 boards does close, and keeps those 3.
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

bool COffLineGenerator::GenerateOnWorkers(CTextFile& file, IOffLineProgress* progress) {
  // Worker 0 works on the run's own board and solver; the others get theirs here, where reading
  // the settings as they are made is safe.
  const int workers = WorkersForRun(m_nThreads, std::numeric_limits<std::int64_t>::max());
  std::vector<Bench> benches;
  benches.push_back({m_pBoard.get(), m_pSolver.get(), m_pStats.get()});
  // These own what benches points to, and are declared before the pool so that they are destroyed
  // after it.
  std::vector<std::unique_ptr<CBoard>> boards;
  std::vector<std::unique_ptr<CBoardSolver>> solvers;
  std::vector<std::unique_ptr<CSolveStats>> stats;
  for (int w = 1; w < workers; ++w) {
    boards.push_back(std::make_unique<CBoard>());
    solvers.push_back(std::make_unique<CBoardSolver>());
    stats.push_back(std::make_unique<CSolveStats>());
    solvers.back()->m_pBoard = boards.back().get();
    solvers.back()->m_activeHierarchy = *m_pHierarchy;
    benches.push_back({boards.back().get(), solvers.back().get(), stats.back().get()});
  }

  const std::uint32_t runSeed = Random::RunSeed();
  bool stopped = false;
  // A stop asked for between two tries waits a moment for the try in hand, then ends the run.
  std::optional<std::chrono::steady_clock::time_point> stopAsked;
  // Messages are pumped first, so that a stop arriving as a message is seen by the test that
  // follows. A false from PumpMessages counts as a stop too.
  const auto stopNow = [&] { return !EngineHost().PumpMessages() || StopRequested(progress); };

  CWorkerPool<std::optional<std::string>> pool(workers, kTriesAheadPerWorker);
  pool.Run(
      0,
      [&](int worker, std::int64_t number) {
        // The stream depends on the run seed and the try's number, not on the worker, so a try
        // gives the same board whichever thread picks it up.
        Random::CStream stream(Random::JobSeed(runSeed, static_cast<std::uint64_t>(number)));
        return TryOneBoard(benches[static_cast<std::size_t>(worker)]);
      },
      [&](std::int64_t number, std::optional<std::string>& line) {
        m_nTries = static_cast<int>(number);
        if (line) {
          // A board whose write failed is not counted, and the run ends without being marked as
          // stopped, so that Run reports the write error.
          m_bWriteFailed = !WriteBoardLines(file, *line);
          if (m_bWriteFailed) return false;
          ++m_nWritten;
          if (progress) progress->SetProgress(m_nWritten);
          // Tested before the stop: a stop asked for as the last board is written still leaves a
          // completed run.
          if (m_nWritten >= m_nCount) return false;
        }
        if (stopAsked || StopRequested(progress)) {
          stopped = true;
          return false;
        }
        return true;
      },
      [&] {
        // The first request fixes the time and later calls do not ask again. The callback above
        // ends the run at the next result it takes; if none comes within kStopGrace, the run ends
        // here.
        if (!stopAsked && stopNow()) stopAsked = std::chrono::steady_clock::now();
        if (stopAsked && std::chrono::steady_clock::now() - *stopAsked >= kStopGrace) {
          stopped = true;
          return false;
        }
        return true;
      });
  return stopped && m_nWritten < m_nCount;
}

// Runs on several workers at once: it may change its own bench and read the run's settings, but
// must not write to shared members. An empty result means that the try gave no fitting board, or
// that its generator did not start.
std::optional<std::string> COffLineGenerator::TryOneBoard(const Bench& bench) {
  CBoard& board = *bench.board;
  CBoardSolver& solver = *bench.solver;
  // A generator per try: what a try gives then depends on its own random stream alone.
  CBoardGenerator generator;
  if (!generator.Init(m_nSize)) return std::nullopt;
  const int generatorStyle = m_nStyle == 1 ? kStyleSymmetric : kStylePlain;
  generator.Generate(m_nSize, generatorStyle, m_nLevel);
  solver.SetupBoard(m_nSize, 0, kRunBoardName, kRunBoardName, nullptr, false, m_nType == 1);
  solver.LoadGeneratedCells(&generator, &board);

  solver.ResetSolvedCells();
  // The generator tested every clue it removed; its proof stands in for a second search.
  const bool unique = solver.LoadProvenSolution(generator) == kSolveFound && solver.m_nSolutions == 1;
  if (!unique) return std::nullopt;

  // The techniques have to start from the clues, because whether they get through, and with what
  // rating, decides if the board is kept.
  solver.ResetSolvedCells();
  std::optional<std::string> line;
  if (solver.SolveByTechniques(bench.stats) == kSolveFound && RatingFitsLevel(board.m_nRating, m_nLevel)) {
    if (m_nType == 1) AssignWordokuLetters(board);
    line = FormatLine(board);
  }
  solver.ResetSolvedCells();
  return line;
}

// The fields are set first because the board's own AssignWordokuLetters takes no arguments and has
// to find its input in them.
void COffLineGenerator::AssignWordokuLetters(CBoard& board) const {
  board.m_nWordokuAssignmentType = m_nAssignmentType;
  board.m_nWordokuLocAssignmentType = m_nLocationType;
  board.m_nWordokuLocationNbr = m_nLocationNumber;
  board.m_strWordokuWord = m_strWord;
  board.m_strWordokuLetters = m_strWord;
  board.m_strWordokuWordListPath = m_strWordListPath;
  board.AssignWordokuLetters();
}

bool COffLineGenerator::WriteBoardLines(CTextFile& file, const std::string& text) {
  // The multi-line layouts are written line by line, so that every line gets the file's line end.
  std::istringstream lines(text);
  std::string line;
  bool ok = true;
  bool any = false;
  while (std::getline(lines, line)) {
    // WriteLine stands before && so that the remaining lines are still written after one fails; a
    // single failure is enough for a false result.
    ok = file.WriteLine(line) && ok;
    any = true;
  }
  // getline gives nothing for an empty text, which still takes up one blank line in the file.
  if (!any) ok = file.WriteLine("");
  return ok;
}

void COffLineGenerator::FormatBoardLine() {
  m_strLine.clear();
  if (m_pBoard) m_strLine = FormatLine(*m_pBoard);
}

std::string COffLineGenerator::FormatLine(CBoard& board) const {
  std::string line;
  const bool wordoku = m_nType == 1;
  // Relies on the layout constants following one another in this range. A format outside it that
  // is not the own line format either gives an empty text.
  if (m_nFormat >= kLayoutWebFriendly && m_nFormat <= kLayoutSimpleSudoku) {
    board.FormatAsText(wordoku, &line, m_nFormat, 0, true);
    return line;
  }
  if (m_nFormat != kOwnLineFormat) return line;

  // The level asked for, with which the level name is looked up below; those text ids must follow
  // kStrLevelNameBase in the order of the levels.
  board.m_nLevel = m_nLevel;
  std::string clues;
  std::string solution;
  board.FormatAsText(wordoku, &clues, kLayoutWebFriendly, 0, true);
  board.FormatAsText(wordoku, &solution, kLayoutWebFriendly, 1, true);
  // Each field ends in a semicolon: six for a sudoku (kind, size, level, rating, clues, solution),
  // nine for a Wordoku, where a location type of 2 puts LOCATION_COLUMN in the eighth.
  line = wordoku ? "Wordoku;" : "Sudoku;";
  line += std::to_string(m_nSize) + ";";
  line += LoadText(kStrLevelNameBase + static_cast<unsigned>(board.m_nLevel)) + ";";
  line += std::to_string(board.m_nRating) + ";";
  line += clues + ";" + solution + ";";
  if (wordoku) {
    // The run's location, not the one drawn for this board: a random location leaves the field empty.
    line += board.m_strWordokuWord + ";";
    line += LocationName(m_nLocationType) + ";";
    line += std::to_string(m_nLocationNumber) + ";";
  }
  return line;
}
