#pragma once
// Writes several boards to one text file, in one of the four published layouts or as the
// special-generation report; the file holds exactly the lines of the preview list.

#include <string>
#include <vector>

#include "exchange/ExportDlg.h"
#include "exchange/logic/ExportText.h"

class CFontListBox;

class CExportBoardsDlg : public CExportDlg {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 251;

  explicit CExportBoardsDlg(QWidget* parent = nullptr);

  CFontListBox* Preview() const { return m_pPreview; }
  const std::vector<std::string>& PreviewLines() const { return m_lines; }

  // Set by the opener: the boards (not owned) and, for the report, what the run looked for.
  std::vector<const CBoard*> m_boards;
  ExportText::SpecialReportCriteria m_criteria;

 protected:
  bool OnInitDialog() override;
  void FillPreview() override;
  bool PreviewReady() const override { return true; }
  bool WriteExport(const std::string& path, std::string& error) override;

 private:
  CFontListBox* m_pPreview = nullptr;
  std::vector<std::string> m_lines;
};
