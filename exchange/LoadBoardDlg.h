#pragma once
// Lists the boards of the board data file and copies the chosen one into the caller's board. Only
// the board's data is copied (cells, name, description, level, Wordoku fields): the caller's view
// choices (zoom, scroll, entry mode and the display settings) stay as the user had them.

#include <string>

#include "controls/BannerDialog.h"
#include "exchange/logic/BoardDataFile.h"

class CBoard;
class CBoardListView;
class CShadeButton;
class QCheckBox;
class QGroupBox;

class CLoadBoardDlg : public CBannerDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 223;

  explicit CLoadBoardDlg(QWidget* parent = nullptr);

  void LocalizeControls();
  // Reads the file and fills the list; false when the file could not be read.
  bool FillList();
  bool IsFilled() const { return m_bFilled; }
  void OnViewAttributes();

  CBoardListView* BoardList() const { return m_pList; }
  QCheckBox* CluesOnlyBox() const { return m_pCluesOnly; }
  CShadeButton* OkButton() const { return m_pOk; }
  CShadeButton* CancelButton() const { return m_pCancel; }
  CShadeButton* AttributesButton() const { return m_pAttributes; }
  const CBoardDataFile& DataFile() const { return m_file; }

  // Set by the caller before the dialog opens.
  CBoard* m_pBoard = nullptr;  // not owned
  std::string m_strDrive;
  std::string m_strDirectory;
  // Read by the caller after OK.
  bool m_bRetrieveOnlyClues = false;
  std::string m_strSelectedName;

 protected:
  bool OnInitDialog() override;
  // Opens the attributes dialog on a scratch board; tests replace it.
  virtual void ShowAttributes(const CBoard& board);

 private:
  void OnClickList(const QString& name);
  void OnOK();
  void OnCancel();

  CShadeButton* m_pAttributes = nullptr;
  CShadeButton* m_pCancel = nullptr;
  CShadeButton* m_pOk = nullptr;
  QGroupBox* m_pGroup = nullptr;
  CBoardListView* m_pList = nullptr;
  QCheckBox* m_pCluesOnly = nullptr;
  CBoardDataFile m_file;
  bool m_bFilled = false;
};
