#pragma once
// Stores the window's board in the board data file, as a new record or over the record of the same
// name. With File/Save, a named board whose name is in the file is written over its record at once
// and the dialog never shows; otherwise the user confirms or changes name, description and level.
// The window's board takes the typed name, description and level only when a save went ahead.

#include <string>

#include "controls/BannerDialog.h"
#include "exchange/logic/BoardDataFile.h"

class CBoard;
class CShadeButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class CSaveBoardDlg : public CBannerDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 209;

  explicit CSaveBoardDlg(QWidget* parent = nullptr);

  // Sets the dialog up, reads the file and either saves at once or runs the dialog modally.
  // Returns true when a board was written to the file.
  bool Run();
  // Reads the file and makes the quick-save decision; true when the dialog is to be shown.
  bool Start();
  bool QuickSaveOrShow();
  void OnSaveBoard();
  void LocalizeControls();
  bool Saved() const { return m_bSaved; }

  QLineEdit* NameEdit() const { return m_pName; }
  QLineEdit* DescriptionEdit() const { return m_pDescription; }
  QComboBox* LevelCombo() const { return m_pLevel; }
  CShadeButton* SaveButton() const { return m_pSave; }
  CShadeButton* CancelButton() const { return m_pCancel; }
  const CBoardDataFile& DataFile() const { return m_file; }

  // Set by the caller before the dialog opens.
  bool m_bSaveAs = false;
  CBoard* m_pBoard = nullptr;  // not owned: the window's board
  std::string m_strDrive;
  std::string m_strDirectory;

 protected:
  bool OnInitDialog() override;

 private:
  void UpdateSaveButton();

  CShadeButton* m_pCancel = nullptr;
  CShadeButton* m_pSave = nullptr;
  QGroupBox* m_pGroup = nullptr;
  QLabel* m_pNameLabel = nullptr;
  QLabel* m_pDescriptionLabel = nullptr;
  QLabel* m_pLevelLabel = nullptr;
  QLineEdit* m_pName = nullptr;
  QLineEdit* m_pDescription = nullptr;
  QComboBox* m_pLevel = nullptr;
  CBoardDataFile m_file;
  bool m_bSaved = false;
};
