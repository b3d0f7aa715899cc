#pragma once
// Writes one board, as text in one of the four published layouts, to a file in the export folder;
// in solutions mode (from the multi-solutions dialog) the ambiguous board's clues go first.

#include <string>

#include "exchange/ExportDlg.h"

class QPlainTextEdit;

class CExportFileDlg : public CExportDlg {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 210;

  explicit CExportFileDlg(QWidget* parent = nullptr);

  QPlainTextEdit* Preview() const { return m_pPreview; }
  const std::string& PreviewText() const { return m_strText; }

 protected:
  void FillPreview() override;
  bool PreviewReady() const override;
  bool WriteExport(const std::string& path, std::string& error) override;

 private:
  QPlainTextEdit* m_pPreview = nullptr;
  std::string m_strText;
};
