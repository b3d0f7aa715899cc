#pragma once
// Tells the user that the board just entered has more than one solution and lists the solutions
// that the search kept, one row each; the selected ones can be exported to text files.

#include <memory>
#include <string>
#include <vector>

#include "controls/BannerResizingDialog.h"

class CBoard;
class CBoardSolver;
class CShadeButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

class CMultiSolutionsDlg : public CBannerResizingDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 225;
  // The directory that the caller passes to mean the program's own folder.
  static constexpr const char* kFolderNone = "None";

  explicit CMultiSolutionsDlg(QWidget* parent = nullptr);
  ~CMultiSolutionsDlg() override;

  void FillSolutions();
  void OnSeparatorChange(int entry);
  void OnListClick();
  void OnExport();
  void ExportSelectedBoard();
  void ExportSelectedBoards(int count);
  void OnSelectAll();
  void OnUnselectAll();

  QLabel* Headline() const { return m_pHeadline; }
  QLineEdit* CountEdit() const { return m_pCount; }
  QLabel* OnlyFirstNote() const { return m_pOnlyFirst; }
  QLabel* CountLabel() const { return m_pCountLabel; }
  QTreeWidget* SolutionList() const { return m_pList; }
  QComboBox* SeparatorCombo() const { return m_pSeparator; }
  CShadeButton* ExportButton() const { return m_pExport; }
  CShadeButton* SelectAllButton() const { return m_pSelectAll; }
  CShadeButton* UnselectAllButton() const { return m_pUnselectAll; }
  CShadeButton* ExitButton() const { return m_pExit; }
  int LastClickedRow() const { return m_nLastRow; }

  // Set by the caller before the dialog opens; not owned.
  CBoardSolver* m_pSolver = nullptr;
  CBoard* m_pBoard = nullptr;
  std::string m_strSeparator;
  std::string m_strExportDrive;
  std::string m_strExportDirectory = kFolderNone;

 protected:
  bool OnInitDialog() override;
  // Where the export dialogs open: the single-board export and the board-list export, both in their
  // solutions mode (the ambiguous board's clues before each solution, digits, solution not known).
  virtual void RunSingleBoardExport(CBoard& solution, CBoard& ambiguous);
  virtual void RunBoardListExport(std::vector<std::unique_ptr<CBoard>>& solutions, CBoard& ambiguous);
  // Whether the two export dialogs can be opened; a dialog without them keeps the button disabled.
  virtual bool HasExportDialogs() const { return true; }

 private:
  void SetTexts();
  std::vector<int> SelectedRows() const;
  std::unique_ptr<CBoard> SolutionBoard(int row) const;

  QLabel* m_pHeadline = nullptr;
  QGroupBox* m_pGroup = nullptr;
  QLabel* m_pCountLabel = nullptr;
  QLineEdit* m_pCount = nullptr;
  QLabel* m_pOnlyFirst = nullptr;
  QTreeWidget* m_pList = nullptr;
  QLabel* m_pSeparatorLabel = nullptr;
  QComboBox* m_pSeparator = nullptr;
  CShadeButton* m_pSelectAll = nullptr;
  CShadeButton* m_pUnselectAll = nullptr;
  CShadeButton* m_pExport = nullptr;
  CShadeButton* m_pExit = nullptr;
  int m_nLastRow = -1;
};
