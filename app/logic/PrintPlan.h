#pragma once
// The pages of one print job: how many there are, which kind each is, and which boards land on
// which page at which layout code. A single board is always one page; a multi-board run prints
// its board pages and then its solution pages. Plain code, no Qt.

#include <vector>

#include "app/logic/ViewInput.h"

namespace PrintPlan {

// The page kind handed to the view with each page.
enum PageKind : int {
  kSolutionPage = 0,
  kBoardPage = 1,
};

// What the main dialog's print context says about the job.
struct Job {
  bool bMultiBoard = false;
  int nBoardsPerPage = 1;
  int nBoardsPerSolPage = 1;
  int nBoardPages = 0;
  int nSolPages = 0;
};

struct Page {
  int nPage = 1;  // from 1
  int nKind = kBoardPage;
  std::vector<ViewInput::PrintPlacement> places;  // empty for a single board
};

// 1 for a single board, whatever values an earlier multi-board run left behind.
int PageCount(const Job& job);
// kBoardPage up to the last board page, kSolutionPage after it.
int PageKindOf(const Job& job, int nPage);
std::vector<Page> Plan(const Job& job);

}  // namespace PrintPlan
