/*
 * Gives the option pages their common behaviour: a page with a board refreshes its controls
 * whenever it is shown, and reports edits upward to the nearest ancestor that implements
 * COptionsChangeSink. It also supplies a check box built on a button, and helpers that make colour
 * pickers and combos. Setting the check box from code and refilling a combo run with signals
 * blocked, so neither looks like an edit by the user.
 */
#include "app/OptionPage.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>

#include "controls/ButtonColourPicker.h"
#include "controls/ColourPopupWnd.h"
#include "controls/DialogKeys.h"
#include "controls/Icons.h"
#include "controls/UiText.h"
#include "engine/Host.h"
#include "engine/Language.h"

namespace {

// The search starts at the parent, so the page itself is never a candidate; a null page gives
// null.
COptionsChangeSink* FindSink(QWidget* page) {
  for (QWidget* w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget())
    if (auto* sink = dynamic_cast<COptionsChangeSink*>(w)) return sink;
  return nullptr;
}

}  // namespace

void NotifyOptionsChanged(QWidget* page) {
  if (COptionsChangeSink* sink = FindSink(page)) {
    sink->OnOptionsChanged();
    return;
  }
  EngineHost().MessageBox("Internal Error: Unable to Get Parent CWnd ... Please Contact Harlox ...",
                          MB_OK | MB_ICONERROR);
}

void SendOptionsChanged(QWidget* page) {
  if (COptionsChangeSink* sink = FindSink(page)) sink->OnOptionsChanged();
}

CShadeCheckBox::CShadeCheckBox(QWidget* parent) : CShadeButton(parent) {
  setCheckable(true);
  SetIconId(kIconUnchecked);
  connect(this, &QPushButton::toggled, this, [this](bool on) { SetIconId(on ? kIconChecked : kIconUnchecked); });
}

// Blocking the signals also silences this class's own toggled handler, so the icon has to be set
// here by hand.
void CShadeCheckBox::SetChecked(bool checked) {
  const QSignalBlocker block(this);
  setChecked(checked);
  SetIconId(checked ? kIconChecked : kIconUnchecked);
}

void CShadeCheckBox::paintEvent(QPaintEvent*) {
  constexpr int kMargin = 4;
  constexpr int kBox = 16;
  QPainter painter(this);
  const QRect area = rect();
  OnDrawBackground(painter, area);
  OnDrawBorder(painter, area);
  const int offset = isDown() ? 1 : 0;
  const QRect box(kMargin + offset, (area.height() - kBox) / 2 + offset, kBox, kBox);
  icon().paint(&painter, box, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
  // With an unpressed button 100 wide the box covers x 4 to 19, so the caption starts at 24, is 73
  // wide and ends 3 pixels short of the right edge.
  const QRect textRect(box.right() + 1 + kMargin, offset, area.width() - box.right() - 2 * kMargin, area.height());
  style()->drawItemText(&painter, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                        isEnabled(), text(), QPalette::ButtonText);
}

COptionPage::COptionPage(CBoard* board, QWidget* parent) : QWidget(parent), m_pBoard(board) {}

void COptionPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (m_pBoard) UpdateControls();
}

void COptionPage::keyPressEvent(QKeyEvent* event) {
  // Enter and Escape belong to the page here: they must neither confirm nor cancel the dialog.
  if (!ui::KeepDialogKeys(event)) QWidget::keyPressEvent(event);
}

CButtonColourPicker* COptionPage::MakePicker(int controlId, QWidget* parent) {
  auto* picker = new CButtonColourPicker(parent);
  picker->SetControlId(controlId);
  picker->SetAlignment(1);
  picker->SetStandardShade();
  return picker;
}

// The selection is kept by index, not by text. Clearing and adding items moves the current index,
// hence the blocked signals and the final setCurrentIndex. A combo with nothing selected, as on
// its first fill, ends with nothing selected again.
void COptionPage::FillCombo(QComboBox* combo, unsigned first, int count) {
  const QSignalBlocker block(combo);
  const int keep = combo->currentIndex();
  combo->clear();
  for (int i = 0; i < count; ++i) combo->addItem(ui::Text(first + static_cast<unsigned>(i)));
  combo->setCurrentIndex(keep);
}

QComboBox* COptionPage::MakeCombo(QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return combo;
}
