#pragma once
// What every page of the options dialog shares: the working board it edits (not owned), its
// refresh each time it is shown, Enter and Escape kept from closing the dialog, and the way it
// tells the dialog that the working board changed so that the preview paints it again.

#include <QWidget>

#include "controls/ShadeButton.h"

class CBoard;
class CButtonColourPicker;
class QComboBox;
class QGroupBox;
class QLabel;

// The dialog that holds the pages: told after a page changed the working board.
class COptionsChangeSink {
 public:
  virtual void OnOptionsChanged() = 0;

 protected:
  ~COptionsChangeSink() = default;
};

// Finds the dialog above page and tells it; without one, says so in a message box.
void NotifyOptionsChanged(QWidget* page);
// The same without the message: for the handlers that tell the dialog themselves.
void SendOptionsChanged(QWidget* page);

// A check box drawn as a shaded button: a ticked or an empty box beside a left-aligned caption.
class CShadeCheckBox : public CShadeButton {
  Q_OBJECT

 public:
  explicit CShadeCheckBox(QWidget* parent = nullptr);
  void SetChecked(bool checked);

 protected:
  // The box and caption sit at the left edge, as check boxes do, rather than centred.
  void paintEvent(QPaintEvent* event) override;
};

class COptionPage : public QWidget {
  Q_OBJECT

 public:
  explicit COptionPage(CBoard* board, QWidget* parent = nullptr);

  CBoard* GetBoard() const { return m_pBoard; }
  // Every control takes its value from the working board.
  virtual void UpdateControls() {}
  // Every text from the string table, in the current language.
  virtual void LocalizeControls() {}

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  // Small builders shared by the pages.
  static CButtonColourPicker* MakePicker(int controlId, QWidget* parent);
  static QComboBox* MakeCombo(QWidget* parent);
  // Refills a combo with count texts from first on, keeping its selection.
  static void FillCombo(QComboBox* combo, unsigned first, int count);
  void Notify() { NotifyOptionsChanged(this); }

  CBoard* m_pBoard;
};
