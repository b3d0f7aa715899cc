#pragma once
// Generates the boards of a multi-board run: page by page, place by place, each board unique,
// solved by the main window's technique hierarchy and rated into the window that the level
// schema gives its place. It works on a board and a solver of its own and copies each accepted
// board into the list it fills. Plain logic; the dialog that starts it shows the progress.

#include <memory>
#include <string>
#include <vector>

#include "exchange/logic/MultiBoardPlan.h"

class CBoard;
class CTechHierarchy;

// What the run tells its caller before each try; returning false stops the run (the Stop button,
// a closed dialog, the end of the program).
class IMultiBoardProgress {
 public:
  virtual ~IMultiBoardProgress() = default;
  // place from 0, page from 1 (of pages).
  virtual bool OnAttempt(int place, int page, int pages) = 0;
};

enum class MultiBoardOutcome {
  kCompleted,   // every board of every page is made
  kStopped,     // the caller stopped the run
  kNotFound,    // no board fitted one place within the tries allowed
  kNotStarted,  // the run's board, solver or generator could not be made (a message said so)
};

struct MultiBoardResult {
  MultiBoardOutcome outcome = MultiBoardOutcome::kNotStarted;
  int nMade = 0;
  // The place (from 0) and page (from 1) in hand when the run ended early.
  int nPlace = 0;
  int nPage = 1;
};

class CMultiBoardGenerator {
 public:
  // Tries per board before its place is given up, as the generation for a level allows.
  static constexpr int kMaxTriesPerBoard = 250;

  // mainBoard gives the size, the view mode and the Wordoku word; hierarchy is copied.
  CMultiBoardGenerator(const CBoard& mainBoard, const CTechHierarchy& hierarchy, const MultiBoardSettings& settings,
                       std::string namePattern);
  ~CMultiBoardGenerator();

  // Fills boards with nBoardPages x nBoardsPerPage boards, or fewer when the run ends early (the
  // list then holds the boards made so far).
  MultiBoardResult Run(std::vector<std::unique_ptr<CBoard>>& boards, IMultiBoardProgress& progress);

  void SetMaxTriesPerBoard(int tries) { m_nMaxTries = tries; }
  // The attempts run on this many threads (0: as many as WorkerThreadCount gives); they are taken
  // in the order of their numbers, so that the places fill as one attempt after another would.
  void SetThreads(int threads) { m_nThreads = threads; }

 private:
  const CBoard& m_mainBoard;
  const CTechHierarchy& m_hierarchy;
  MultiBoardSettings m_settings;
  std::string m_strNamePattern;
  int m_nMaxTries = kMaxTriesPerBoard;
  int m_nThreads = 0;
};
