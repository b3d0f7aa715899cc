/*
 * Connects export requests to the export dialogs through lambdas that build a dialog, copy the
 * board pointer and view options into it and run it modally. The view's two hooks report whether
 * the dialog was accepted; the special generation's two callbacks return nothing.
 */
#include "exchange/ExportHooks.h"

#include "controls/ViewDialogHooks.h"
#include "exchange/ExportBoardsDlg.h"
#include "exchange/ExportClipBoardDlg.h"
#include "exchange/ExportFileDlg.h"
#include "exchange/TechniqueBoardGenDlg.h"
#include "exchange/logic/TechniqueBoardSearch.h"

void InstallExportHooks(ViewDialogHooks& hooks, QWidget* parent) {
  hooks.exportToFile = [parent](CBoard& board, const std::string&, const std::string&, int viewMode,
                                bool solutionKnown) {
    CExportFileDlg dialog(parent);
    dialog.m_pBoard = &board;
    // View mode 1 selects letters; any other value gives digits.
    dialog.m_bWordoku = viewMode == 1;
    dialog.m_bSolutionKnown = solutionKnown;
    return dialog.exec() == QDialog::Accepted;
  };
  hooks.exportToClipboard = [parent](CBoard& board, int viewMode, bool solutionKnown) {
    CExportClipBoardDlg dialog(parent);
    dialog.m_pBoard = &board;
    dialog.m_bWordoku = viewMode == 1;
    dialog.m_bSolutionKnown = solutionKnown;
    return dialog.exec() == QDialog::Accepted;
  };
}

void InstallSpecialGenerationExports(CSpecialBoardGenDlg& dialog) {
  QWidget* parent = &dialog;
  dialog.m_exportSingle = [parent](CBoard& board, int viewMode, const std::string&, const std::string&) {
    CExportFileDlg single(parent);
    single.m_pBoard = &board;
    single.m_bWordoku = viewMode == 1;
    single.exec();
  };
  dialog.m_exportList = [parent](std::vector<std::unique_ptr<CBoard>>& boards, int viewMode, const std::string&,
                                 const std::string&, const SpecialCriteria& criteria) {
    CExportBoardsDlg list(parent);
    // The dialog borrows the pointers while boards keeps ownership, so the vector must keep its
    // elements until exec returns.
    for (const auto& board : boards) list.m_boards.push_back(board.get());
    list.m_bWordoku = viewMode == 1;
    // Filled by position: the order here must match the fields of SpecialReportCriteria.
    list.m_criteria = {criteria.nTechnique, criteria.nMinLevel,     criteria.nMaxLevel,
                       criteria.nAttempts,  criteria.nBoardsWanted, criteria.nMinOccurrence};
    list.exec();
  };
}
