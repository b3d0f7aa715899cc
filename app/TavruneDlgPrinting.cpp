// The main window's printing commands: Print Board, Print PreView and Multiple-Boards Page Print,
// and the multi-board print context that the view reads page by page.

#include <QDialog>
#include <new>

#include "app/BoardPrinter.h"
#include "app/TavruneDlg.h"
#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/Host.h"
#include "exchange/MultiBoardPrintDlg.h"

const CBoard* CTavruneDlg::GetPrintBoard(int nIndex) const {
  if (nIndex < 0 || nIndex >= static_cast<int>(m_pPrintBoards.size())) return nullptr;
  return m_pPrintBoards[static_cast<std::size_t>(nIndex)].get();
}

void CTavruneDlg::ClearPrintBoards() {
  m_pPrintBoards.clear();
  m_pPrintBoards.shrink_to_fit();
}

void CTavruneDlg::PrintBoard() {
  if (!m_pPrinter) return;
  if (m_printOverride)
    m_printOverride(*m_pPrinter);
  else
    m_pPrinter->PrintBoard();
  m_bMultiBoardPrint = 0;
  // The pages were laid out for the paper; clicks must hit the cells of the window again at once.
  if (m_pView) m_pView->LayoutForClient();
}

void CTavruneDlg::OnPrintPreview() {
  if (m_pPrinter) m_pPrinter->PrintPreview();
}

void CTavruneDlg::OnMultiBoardPrint() {
  if (!m_pView || !m_pBoard || !m_pBoardSolver) return;
  // The backup comes first, so that when it cannot be had nothing has been changed yet.
  std::unique_ptr<CBoard> backup(new (std::nothrow) CBoard);
  if (!backup) {
    EngineHost().MessageBox("Internal Error on Single Boards Allocation !!! Contact Harlox");
    return;
  }
  backup->CopyFrom(*m_pBoard, kSectionAll);
  const int zoom = m_pBoard->m_nZoomRatio;
  const int entryMode = m_pBoard->m_nEntryMode;
  m_pBoard->m_nEntryMode = 0;
  ClearPrintBoards();

  {
    CMultiBoardPrintDlg dialog(*m_pBoard, m_pBoardSolver->m_activeHierarchy, this);
    const bool ready = dialog.InitDialog();
    int result = QDialog::Rejected;
    if (ready) result = m_runMultiBoardDlg ? m_runMultiBoardDlg(dialog) : dialog.exec();
    if (result == QDialog::Accepted) {
      const MultiBoardSettings& settings = dialog.GetSettings();
      m_nBoardsPerPage = settings.nBoardsPerPage;
      m_nBoardsPerSolPage = settings.nBoardsPerSolPage;
      m_nBoardPages = settings.nBoardPages;
      m_nSolPages = dialog.GetSolPages();
      m_pPrintBoards = dialog.TakeBoards();
      m_bMultiBoardPrint = 1;
      PrintBoard();
    }
  }

  m_bMultiBoardPrint = 0;
  ClearPrintBoards();
  m_pBoard->CopyFrom(*backup, kSectionAll);
  m_pBoard->m_printContext.bPrintRendering = 0;
  m_pBoard->m_printContext.bMultiBoardPage = 0;
  m_pBoard->m_nEntryMode = entryMode;
  m_pBoard->m_nZoomRatio = zoom;
  m_pView->LayoutForClient();
  UpdateTitleAndMode();
}
