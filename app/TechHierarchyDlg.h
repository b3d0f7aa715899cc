#pragma once
// The technique hierarchy editor: browse the stored hierarchies, add and rename them, choose the
// default one and reorder every hierarchy but the built-in one. It works on copies held by its
// model; only Close hands them back to the caller.

#include <array>

#include "app/logic/HierarchyEditModel.h"
#include "controls/BannerResizingDialog.h"

class CShadeButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

class CTechHierarchyDlg : public CBannerResizingDialog {
  Q_OBJECT
 public:
  explicit CTechHierarchyDlg(const CBoardSolver& solver, QWidget* parent = nullptr);

  CHierarchyEditModel& GetModel() { return m_model; }
  void ShowHierarchy();
  void UpdateSelection();
  void LocalizeControls();

  // The operations of the buttons, reachable by tests as a click would run them.
  void OnMoveUp();
  void OnMoveDown();
  void OnReverse();
  void OnResetRanking();
  void OnNewHierarchy();
  void OnSetDefault();
  // Takes the name edit's text; a refused name is reported and the edit shows the old name.
  bool CommitName();

  QTreeWidget* m_pList;
  QLineEdit* m_pCount;
  QLineEdit* m_pName;
  QCheckBox* m_pDefault;
  QCheckBox* m_pBruteForceLast;
  CShadeButton* m_pFirst;
  CShadeButton* m_pPrevious;
  CShadeButton* m_pNext;
  CShadeButton* m_pLast;
  CShadeButton* m_pNew;
  CShadeButton* m_pMoveUp;
  CShadeButton* m_pMoveDown;
  CShadeButton* m_pReverse;
  CShadeButton* m_pReset;
  CShadeButton* m_pClose;
  CShadeButton* m_pCancel;

 protected:
  bool OnInitDialog() override;

 private:
  // The list's selection as it is now goes into the model before an operation reads it.
  void ReadSelection();
  void WriteSelection();
  void Navigate(void (CHierarchyEditModel::*step)());

  CHierarchyEditModel m_model;
  QGroupBox* m_pFileGroup;
  QGroupBox* m_pTechGroup;
  QLabel* m_pCountLabel;
  QLabel* m_pNameLabel;
};

// Runs the editor; on Close the solver takes the edited hierarchies and the file is saved.
// Returns whether Close was chosen.
bool RunTechHierarchyDialog(CBoardSolver& solver, QWidget* parent, void (*drive)(CTechHierarchyDlg&) = nullptr);
