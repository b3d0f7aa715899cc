/*
 * Previews a list of boards as text lines and writes those same lines to a file. The base class
 * drives it: OnInitDialog and the option handlers reach FillPreview, which rebuilds m_lines, and
 * OnOK reaches WriteExport, which saves m_lines without formatting again.
 */
#include "exchange/ExportBoardsDlg.h"

#include <QGroupBox>

#include "controls/FontListBox.h"
#include "engine/Language.h"

namespace {

constexpr int kListFontSize = 12;

}  // namespace

CExportBoardsDlg::CExportBoardsDlg(QWidget* parent)
    : CExportDlg(kTemplateId, {str::kExportBoardToTextFile, str::kFileContent, str::kExportToFile},
                 ExportText::kListFormats, true, parent) {
  m_pPreview = new CFontListBox(ContentFrame());
  m_pPreview->setMinimumSize(560, 300);
  SetPreviewWidget(m_pPreview);
}

bool CExportBoardsDlg::OnInitDialog() {
  m_pPreview->SetTextFont(kListFontSize, false, false, false, false, QStringLiteral("Courier New"));
  // The base call fills the list through FillPreview, so the font is already in place by then.
  return CExportDlg::OnInitDialog();
}

void CExportBoardsDlg::FillPreview() {
  m_lines = ExportText::BoardListLines(m_boards, m_pAmbiguous, m_nFormat, CurrentOptions(), m_criteria);
  m_pPreview->clear();
  for (const std::string& line : m_lines) m_pPreview->addItem(QString::fromStdString(line));
}

bool CExportBoardsDlg::WriteExport(const std::string& path, std::string& error) {
  return ExportText::WriteLines(path, m_lines, error);
}
