// The main window's Help commands: Check for Update and About.

#include <QDialog>

#include "app/AboutDlg.h"
#include "app/TavruneDlg.h"
#include "app/UpdateCheck.h"
#include "app/UpdateInfoDlg.h"
#include "engine/Registry.h"

CUpdateCheck* CTavruneDlg::GetUpdateCheck() {
  if (m_pUpdateCheck) return m_pUpdateCheck;
  if (!m_pOwnUpdateCheck) m_pOwnUpdateCheck = std::make_unique<CUpdateCheck>();
  return m_pOwnUpdateCheck.get();
}

void CTavruneDlg::OnCheckForUpdate() {
  CUpdateInfoDlg dialog(*GetUpdateCheck(), true, this);
  const int result = m_runHelpDlg ? m_runHelpDlg(dialog) : dialog.exec();
  // The box says what the user wants from now on, whichever road opened the dialog.
  if (result == QDialog::Accepted) Settings::SetDword("NoUpdateCheck", dialog.GetDoNotCheck() ? 1 : 0);
}

void CTavruneDlg::OnAbout() {
  CAboutDlg dialog(this);
  if (m_runHelpDlg)
    m_runHelpDlg(dialog);
  else
    dialog.exec();
}
