/*
 * Fills three callbacks of the hooks; each builds its dialog on the stack, passes it the drive and
 * directory and runs it modally. Results are taken out of the dialog before it goes out of scope.
 */
#include "exchange/BoardFileHooks.h"

#include "controls/ViewDialogHooks.h"
#include "exchange/DeleteBoardDlg.h"
#include "exchange/LoadBoardDlg.h"
#include "exchange/SaveBoardDlg.h"

void InstallBoardFileHooks(ViewDialogHooks& hooks, QWidget* parent) {
  hooks.loadBoard = [parent](CBoard& target, const std::string& drive, const std::string& dir, std::string& chosenName,
                             bool& cluesOnly) {
    CLoadBoardDlg dialog(parent);
    dialog.m_pBoard = &target;
    dialog.m_strDrive = drive;
    dialog.m_strDirectory = dir;
    // Anything but OK leaves chosenName and cluesOnly as the caller had them.
    if (dialog.exec() != QDialog::Accepted) return false;
    chosenName = dialog.m_strSelectedName;
    cluesOnly = dialog.m_bRetrieveOnlyClues;
    return true;
  };
  hooks.saveBoard = [parent](CBoard& board, const std::string& drive, const std::string& dir, bool saveAs) {
    CSaveBoardDlg dialog(parent);
    dialog.m_bSaveAs = saveAs;
    dialog.m_pBoard = &board;
    dialog.m_strDrive = drive;
    dialog.m_strDirectory = dir;
    return dialog.Run();
  };
  hooks.deleteBoard = [parent](CBoard&, const std::string& drive, const std::string& dir) {
    CDeleteBoardDlg dialog(parent);
    dialog.m_strDrive = drive;
    dialog.m_strDirectory = dir;
    dialog.exec();
    // The dialog's result would not do here: OK with nothing removed also ends as accepted.
    return dialog.Deleted();
  };
}
