#include "exchange/ExportHooks.h"

#include "app/TavruneView.h"
#include "exchange/ExportClipBoardDlg.h"
#include "exchange/ExportFileDlg.h"

void InstallExportHooks(ViewDialogHooks& hooks, QWidget* parent) {
  hooks.exportToFile = [parent](CBoard& board, const std::string&, const std::string&, int viewMode,
                                bool solutionKnown) {
    CExportFileDlg dialog(parent);
    dialog.m_pBoard = &board;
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
