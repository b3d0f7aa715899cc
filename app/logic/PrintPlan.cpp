/*
 * Works out the pages of a print job: Plan takes the total from PageCount, gives each page its
 * kind by PageKindOf and asks ViewInput which boards land on it in a multi-board run.
 */
#include "app/logic/PrintPlan.h"

#include <algorithm>

namespace PrintPlan {

int PageCount(const Job& job) {
  if (!job.bMultiBoard) return 1;
  // A negative count adds no pages instead of reducing the other kind's.
  return std::max(0, job.nBoardPages) + std::max(0, job.nSolPages);
}

int PageKindOf(const Job& job, int nPage) {
  return !job.bMultiBoard || nPage <= job.nBoardPages ? kBoardPage : kSolutionPage;
}

std::vector<Page> Plan(const Job& job) {
  std::vector<Page> pages;
  const int count = PageCount(job);
  for (int page = 1; page <= count; ++page) {
    Page p;
    p.nPage = page;
    p.nKind = PageKindOf(job, page);
    if (job.bMultiBoard)
      p.places = ViewInput::PlanMultiBoardPage(page, p.nKind == kSolutionPage, job.nBoardsPerPage,
                                               job.nBoardsPerSolPage, job.nBoardPages);
    pages.push_back(std::move(p));
  }
  return pages;
}

}  // namespace PrintPlan
