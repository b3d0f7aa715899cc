#pragma once
// Lists the boards of the board data file and removes the ones the user deletes. Deletions happen
// in the dialog's list; OK writes the list back (removing the file when no board is left), Cancel
// drops them. A file that could not be read is never written back.

#include <string>

#include "controls/BannerDialog.h"
#include "exchange/logic/BoardDataFile.h"

class CBoardListView;
class CShadeButton;
class QGroupBox;

class CDeleteBoardDlg : public CBannerDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 258;

  explicit CDeleteBoardDlg(QWidget* parent = nullptr);

  void LocalizeControls();
  // Reads the file first when readFile is set (false, list untouched, when that fails), then shows
  // the records in the list.
  bool FillList(bool readFile);
  bool IsFilled() const { return m_bFilled; }
  // Removes the first record of that name from the dialog's list.
  bool RemoveBoard(const std::string& name);
  void OnDeleteBoard();
  // True when OK removed at least one board and wrote the file.
  bool Deleted() const { return m_bDeleted; }

  CBoardListView* BoardList() const { return m_pList; }
  CShadeButton* DeleteButton() const { return m_pDelete; }
  CShadeButton* OkButton() const { return m_pOk; }
  CShadeButton* CancelButton() const { return m_pCancel; }
  const CBoardDataFile& DataFile() const { return m_file; }

  // Set by the caller before the dialog opens.
  std::string m_strDrive;
  std::string m_strDirectory;
  std::string m_strSelectedName;

 protected:
  bool OnInitDialog() override;

 private:
  void OnClickList(const QString& name);
  void OnOK();
  void OnCancel();

  CShadeButton* m_pDelete = nullptr;
  CShadeButton* m_pOk = nullptr;
  CShadeButton* m_pCancel = nullptr;
  QGroupBox* m_pGroup = nullptr;
  CBoardListView* m_pList = nullptr;
  CBoardDataFile m_file;
  int m_nRemoved = 0;
  bool m_bFilled = false;
  bool m_bDeleted = false;
};
