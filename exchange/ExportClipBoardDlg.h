#pragma once
// Shows the board as text in one of the four published layouts and puts exactly that text on the
// clipboard.

#include <functional>
#include <string>

#include "exchange/ExportDlg.h"

class QPlainTextEdit;

class CExportClipBoardDlg : public CExportDlg {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 248;

  explicit CExportClipBoardDlg(QWidget* parent = nullptr);

  QPlainTextEdit* Preview() const { return m_pPreview; }
  const std::string& PreviewText() const { return m_strText; }

  // Where the text goes; tests replace it. False when the clipboard could not take it.
  std::function<bool(const std::string& text)> m_copyToClipboard;

 protected:
  void FillPreview() override;
  bool PreviewReady() const override;
  bool WriteExport(const std::string&, std::string&) override { return false; }
  bool ExportWithoutFile() override;

 private:
  QPlainTextEdit* m_pPreview = nullptr;
  std::string m_strText;
};
