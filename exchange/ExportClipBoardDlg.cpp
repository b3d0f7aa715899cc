/*
 * Renders one board into m_strText and hands that same string to a replaceable copy function. The
 * base class drives it: an option change runs FillPreview and then PreviewReady, and OK ends in
 * ExportWithoutFile, since the dialog is built without the file part.
 */
#include "exchange/ExportClipBoardDlg.h"

#include <QGroupBox>
#include <QPlainTextEdit>

#include "controls/Clipboard.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "exchange/ExportPreview.h"

CExportClipBoardDlg::CExportClipBoardDlg(QWidget* parent)
    : CExportDlg(kTemplateId, {str::kExportSudokuBoardToClipBoard, str::kClipBoardContent, str::kExportToClipBoard},
                 ExportText::kSingleBoardFormats, false, parent) {
  m_pPreview = MakeTextPreview(ContentFrame());
  SetPreviewWidget(m_pPreview);
  m_copyToClipboard = [](const std::string& text) { return CopyTextToClipboard(text); };
}

void CExportClipBoardDlg::FillPreview() {
  m_strText = m_pBoard ? ExportText::SingleBoardText(*m_pBoard, nullptr, m_nFormat, CurrentOptions()) : "";
  m_pPreview->setPlainText(QString::fromStdString(m_strText));
}

// Judges the text left by the last FillPreview, so the preview must be rebuilt first.
bool CExportClipBoardDlg::PreviewReady() const { return m_strText.size() >= ExportText::kMinBoardText; }

bool CExportClipBoardDlg::ExportWithoutFile() {
  if (!m_copyToClipboard(m_strText)) {
    EngineHost().MessageBox("Internal Error in CExportClipBoardDlg::OnOK() !!! Contact Harlox", MB_OK);
    return false;
  }
  return true;
}
