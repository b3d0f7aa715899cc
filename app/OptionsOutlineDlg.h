#pragma once
// The last option page: every listed setting of the working board with its value as text,
// refilled each time it is shown so that it reflects the changes made on the other pages.

#include "app/OptionPage.h"

class QGroupBox;
class QTreeWidget;

class COptionsOutlineDlg : public COptionPage {
  Q_OBJECT
 public:
  explicit COptionsOutlineDlg(CBoard* board, QWidget* parent = nullptr);
  void LocalizeControls() override;
  void UpdateControls() override { FillOptionsList(); }
  void FillOptionsList();

  QTreeWidget* m_pList;

 protected:
  // The outline has no buttons to protect: Enter and Escape act on the dialog as usual.
  void keyPressEvent(QKeyEvent* event) override { QWidget::keyPressEvent(event); }

 private:
  QGroupBox* m_pGroup;
};
