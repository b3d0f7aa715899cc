#pragma once
// The shared body of the three export dialogs: the options (clues only or every value, the format),
// the preview, and for the file exports the folder (from "DefaultExportPath", changed with Browse)
// and the typed file name with the extension, name, folder and overwrite checks. The derived dialog
// says what the preview is, when it may be exported and what the export does.

#include <QString>
#include <functional>
#include <string>

#include "controls/BannerResizingDialog.h"
#include "exchange/logic/ExportText.h"

class CBoard;
class CShadeButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

class CExportDlg : public CBannerResizingDialog {
  Q_OBJECT

 public:
  // The texts that differ between the dialogs.
  struct Texts {
    unsigned title;
    unsigned contentFrame;
    unsigned okButton;
  };
  static constexpr const char* kSettingExportPath = "DefaultExportPath";

  CExportDlg(int templateId, const Texts& texts, int formats, bool withFile, QWidget* parent);
  ~CExportDlg() override;

  void LocalizeControls();
  void OnCluesOnly();
  void OnExportAll();
  void OnFormatChange(int entry);
  void OnChangeFileName();
  void OnBrowse();
  void OnOK();

  QLineEdit* FolderEdit() const { return m_pFolder; }
  QLineEdit* NameEdit() const { return m_pName; }
  QRadioButton* CluesOnlyButton() const { return m_pCluesOnly; }
  QRadioButton* ExportAllButton() const { return m_pAll; }
  QComboBox* FormatCombo() const { return m_pFormat; }
  CShadeButton* BrowseButton() const { return m_pBrowse; }
  CShadeButton* OkButton() const { return m_pOk; }
  CShadeButton* CancelButton() const { return m_pCancel; }
  const std::string& ExportFolder() const { return m_strFolder; }
  // The path last written; empty until an export went through.
  const std::string& WrittenPath() const { return m_strWritten; }

  // Set by the opener before the dialog opens.
  const CBoard* m_pBoard = nullptr;      // the board to export; not owned
  const CBoard* m_pAmbiguous = nullptr;  // solutions mode: the board with several solutions
  bool m_bWordoku = false;               // letters instead of digits
  bool m_bSolutionKnown = false;
  bool m_bAllValues = false;
  int m_nFormat = 0;

  // Where Browse asks for a folder; tests replace it. An empty answer changes nothing.
  std::function<QString(QWidget* owner, const QString& start)> m_chooseFolder;

 protected:
  bool OnInitDialog() override;
  bool SolutionsMode() const { return m_pAmbiguous != nullptr; }
  ExportText::Options CurrentOptions() const;
  // The preview's widget, placed in the content frame.
  void SetPreviewWidget(QWidget* preview);
  QGroupBox* ContentFrame() const { return m_pContentGroup; }
  // Rebuilds the preview from the options, then the OK button's state.
  void UpdatePreview();
  virtual void FillPreview() = 0;
  virtual bool PreviewReady() const = 0;
  // The file exports write the preview to path; the clipboard export ignores it.
  virtual bool WriteExport(const std::string& path, std::string& error) = 0;
  // The clipboard export runs this instead of the file checks.
  // False when the export failed (it has said why): the dialog then ends as Cancel.
  virtual bool ExportWithoutFile() { return true; }

 private:
  void UpdateOk();
  bool ConfirmTarget(std::string& path);

  Texts m_texts;
  bool m_bWithFile;
  std::string m_strFolder;
  std::string m_strWritten;

  QGroupBox* m_pExportGroup = nullptr;
  QLabel* m_pFolderLabel = nullptr;
  QLineEdit* m_pFolder = nullptr;
  CShadeButton* m_pBrowse = nullptr;
  QLabel* m_pNameLabel = nullptr;
  QLineEdit* m_pName = nullptr;
  QGroupBox* m_pOptionsGroup = nullptr;
  QRadioButton* m_pCluesOnly = nullptr;
  QRadioButton* m_pAll = nullptr;
  QLabel* m_pFormatLabel = nullptr;
  QComboBox* m_pFormat = nullptr;
  QGroupBox* m_pContentGroup = nullptr;
  QVBoxLayout* m_pContentLayout = nullptr;
  CShadeButton* m_pOk = nullptr;
  CShadeButton* m_pCancel = nullptr;
};
