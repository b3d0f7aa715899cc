/*
 * Turns one board into text, shows that text and writes the same string to the chosen path.
 * FillPreview has to run first, because PreviewReady and WriteExport work on the cached m_strText
 * and do not look at the board again.
 */
#include "exchange/ExportFileDlg.h"

#include <QGroupBox>
#include <QPlainTextEdit>

#include "engine/Language.h"
#include "exchange/ExportPreview.h"

CExportFileDlg::CExportFileDlg(QWidget* parent)
    : CExportDlg(kTemplateId, {str::kExportBoardToTextFile, str::kFileContent, str::kExportToFile},
                 ExportText::kSingleBoardFormats, true, parent) {
  m_pPreview = MakeTextPreview(ContentFrame());
  SetPreviewWidget(m_pPreview);
}

void CExportFileDlg::FillPreview() {
  // Without a board the text is empty, which also clears the preview.
  m_strText = m_pBoard ? ExportText::SingleBoardText(*m_pBoard, m_pAmbiguous, m_nFormat, CurrentOptions()) : "";
  m_pPreview->setPlainText(QString::fromStdString(m_strText));
}

bool CExportFileDlg::PreviewReady() const { return m_strText.size() >= ExportText::kMinBoardText; }

// One line holding the whole text: its own line breaks are kept.
bool CExportFileDlg::WriteExport(const std::string& path, std::string& error) {
  return ExportText::WriteLines(path, {m_strText}, error);
}
