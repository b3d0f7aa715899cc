#pragma once
// The off-line generation run of the command line: a number of new boards of one size, level and
// kind, each checked unique and rated into the level's window, written one after the other into a
// text file in the program's own one-line layout or one of the four published layouts. Plain logic:
// whoever starts it supplies the progress display.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CBoard;
class CBoardGenerator;
class CBoardSolver;
class CSolveStats;
class CTechHierarchy;
class CTextFile;
class IOffLineProgress;

enum class OffLineOutcome {
  kNotRun,
  kCompleted,        // every board asked for is in the file
  kStopped,          // stopped by the user or an interrupt; the boards written so far are in the file
  kFileNotCreated,   // the output file could not be opened
  kFileNotWritten,   // writing or closing the output file failed; the old file is untouched
  kGeneratorFailed,  // the generator could not start (it said why)
  kNotInitialised,   // Run without a successful Init
};

class COffLineGenerator {
 public:
  COffLineGenerator();
  virtual ~COffLineGenerator();
  COffLineGenerator(const COffLineGenerator&) = delete;
  COffLineGenerator& operator=(const COffLineGenerator&) = delete;

  // Makes the run's board, solver, generator and hierarchy and keeps the parameters. False after a
  // message when one of them cannot be made.
  bool Init(int type, int size, int level, int style, int count, int format, const std::string& outputPath,
            int eraseFlag, int assignmentType, int locationType, int locationNumber, const std::string& word,
            const std::string& wordListPath);
  // Generates until count boards are written or a stop is asked for (a click in the progress
  // display, an interrupt, the program ending). False when the output file could not be created
  // or written; the run's objects are gone afterwards (Init again for another run).
  bool Run(IOffLineProgress* progress = nullptr);
  // The current board in the run's format, into the line.
  void FormatBoardLine();

  // Asked between tries; true stops the run after the try in hand (a try that takes longer than
  // kStopGrace is given up).
  void SetStopCheck(std::function<bool()> check) { m_stopCheck = std::move(check); }
  // The tries run on this many threads (0: as many as WorkerThreadCount gives). With an injected
  // seed the file is the same whatever the count.
  void SetThreads(int threads) { m_nThreads = threads; }
  static constexpr std::chrono::milliseconds kStopGrace{100};

  OffLineOutcome GetOutcome() const { return m_outcome; }
  int GetWrittenCount() const { return m_nWritten; }
  int GetTries() const { return m_nTries; }
  // Why the output file could not be created or written (names the file), empty otherwise.
  const std::string& GetWriteError() const { return m_strWriteError; }
  const std::string& GetLine() const { return m_strLine; }
  // The run's board (tests set it up to see a line formatted); null outside Init..Run.
  CBoard* GetBoard() const { return m_pBoard.get(); }
  CBoardSolver* GetSolver() const { return m_pSolver.get(); }

 private:
  // A worker's board, solver and statistics.
  struct Bench {
    CBoard* board;
    CBoardSolver* solver;
    CSolveStats* stats;
  };
  // Tries on the workers and writes the boards in the order of the tries until count are in the
  // file; true when a stop ended the run first.
  bool GenerateOnWorkers(CTextFile& file, IOffLineProgress* progress);
  // One try: generate, keep the board when it is unique and rated within the level; the board's
  // text when it was kept.
  std::optional<std::string> TryOneBoard(const Bench& bench);
  static bool WriteBoardLines(CTextFile& file, const std::string& text);
  std::string FormatLine(CBoard& board) const;
  void AssignWordokuLetters(CBoard& board) const;
  bool StopRequested(const IOffLineProgress* progress) const;
  void ReleaseRunObjects();

  std::unique_ptr<CBoard> m_pBoard;
  std::unique_ptr<CBoardSolver> m_pSolver;
  std::unique_ptr<CBoardGenerator> m_pGenerator;
  std::unique_ptr<CTechHierarchy> m_pHierarchy;
  std::unique_ptr<CSolveStats> m_pStats;

  int m_nType = 0;
  int m_nSize = 9;
  int m_nLevel = 1;
  int m_nStyle = 1;
  int m_nCount = 0;
  int m_nFormat = 6;
  std::string m_strOutputPath;
  int m_bEraseFile = 0;
  int m_nAssignmentType = 0;
  int m_nLocationType = 0;
  int m_nLocationNumber = 0;
  std::string m_strWord;
  std::string m_strWordListPath;
  std::string m_strLine;

  std::function<bool()> m_stopCheck;
  int m_nThreads = 0;
  OffLineOutcome m_outcome = OffLineOutcome::kNotRun;
  int m_nWritten = 0;
  int m_nTries = 0;
  bool m_bWriteFailed = false;
  std::string m_strWriteError;
};
