#pragma once
// Shows every stored attribute of one board as a list of label and value. The load dialog opens it
// on a scratch copy of the chosen record; it only reads the board.

#include "controls/BannerDialog.h"

class CBoard;
class CShadeButton;
class QGroupBox;
class QTreeWidget;

class CBoardAttributesDlg : public CBannerDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 239;
  // How far the dialog opens from where it would, so that the list it was opened from stays visible.
  static constexpr int kOffset = 80;

  explicit CBoardAttributesDlg(QWidget* parent = nullptr);

  void LocalizeControls();
  bool FillAttributeList();
  bool IsFilled() const { return m_bFilled; }

  QTreeWidget* AttributeList() const { return m_pList; }
  CShadeButton* ExitButton() const { return m_pExit; }

  // Set by the caller before the dialog opens; not owned.
  const CBoard* m_pBoard = nullptr;

 protected:
  bool OnInitDialog() override;
  void showEvent(QShowEvent* event) override;

 private:
  void GrowToShowEveryRow();
  void AddTextRow(int row, const QString& label, const QString& value);

  CShadeButton* m_pExit = nullptr;
  QGroupBox* m_pGroup = nullptr;
  QTreeWidget* m_pList = nullptr;
  bool m_bFilled = false;
  bool m_bMoved = false;
};
