/*
 * Offers the techniques in a combo box and hands the chosen id back to the caller. Run passes the
 * statistics in and opens the dialog, OnInitDialog turns them into items and preselects one, and
 * UpdateOk and OnOK both decode the data of the current item. That one integer carries the id in
 * its low 16 bits and the enabled flag in bit 16, so no second list has to be kept in step with
 * the combo.
 */
#include "app/GetTechniqueDlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "controls/DialogLayout.h"
#include "controls/Icons.h"
#include "controls/ShadeButton.h"
#include "controls/UiText.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "engine/SolveStats.h"

namespace {

// Position of the enabled flag in an item's data: technique 5, enabled, reads as 65536 + 5 =
// 65541.
constexpr int kEnabledShift = 16;

using ui::Text;

}  // namespace

CGetTechniqueDlg::CGetTechniqueDlg(QWidget* parent) : CBannerDialog(kTemplateId, parent) {
  QWidget* body = GetBody();
  m_pGroup = new QGroupBox(body);
  m_pCombo = new QComboBox(m_pGroup);
  m_pCombo->setMinimumWidth(320);
  auto* groupLayout = new QVBoxLayout(m_pGroup);
  groupLayout->addWidget(m_pCombo);
  m_pOk = new CShadeButton(body);
  m_pOk->setDefault(true);
  m_pCancel = new CShadeButton(body);
  ui::LayOutGroupAboveButtons(body, m_pGroup, nullptr, {m_pCancel, m_pOk}, 0);
  connect(m_pOk, &QPushButton::clicked, this, &CGetTechniqueDlg::OnOK);
  connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_pCombo, &QComboBox::currentIndexChanged, this, [this] { UpdateOk(); });
}

bool CGetTechniqueDlg::OnInitDialog() {
  CBannerDialog::OnInitDialog();
  m_pOk->SetIconId(kIconOk);
  m_pCancel->SetIconId(kIconCancel);
  for (CShadeButton* button : {m_pOk, m_pCancel}) button->SetStandardShade();
  LocalizeControls();
  // Filling starts from an empty list, so a repeated initialisation would not double the items.
  m_pCombo->clear();
  CSolveStats none;
  const auto items = TechniqueChoice::BuildItems(m_pStats ? *m_pStats : none);
  for (int i = 0; i < TechniqueChoice::kItems; ++i) {
    const TechniqueChoice::Item& item = items[static_cast<std::size_t>(i)];
    AddTechnique(i, item.id, item.enabled ? 1 : 0);
  }
  const int last = static_cast<int>(Settings::GetDword(kSettingLastSolveTech, 1));
  m_pCombo->setCurrentIndex(TechniqueChoice::PreselectIndex(items, last));
  // Needed besides the signal, since currentIndexChanged stays silent when the preselected index
  // is already the current one.
  UpdateOk();
  return true;
}

void CGetTechniqueDlg::LocalizeControls() {
  const QString title = Text(str::kGetSolvingTechnique);
  SetBannerTitle(title);
  setWindowTitle(title);
  m_pGroup->setTitle(Text(str::kSelectSolvingTechnique, kModePadded));
  m_pCancel->setText(Text(str::kCancel));
  m_pOk->setText(QStringLiteral("OK"));
}

void CGetTechniqueDlg::AddTechnique(int index, int techniqueId, int useCount) {
  const TechniqueChoice::Item item{techniqueId, useCount > 0};
  m_pCombo->insertItem(index, Text(kStrTechniqueNameBase + static_cast<unsigned>(techniqueId)), item.Data());
  // The list refuses an item the solve did not use.
  if (auto* model = qobject_cast<QStandardItemModel*>(m_pCombo->model())) {
    if (QStandardItem* entry = model->item(index)) entry->setEnabled(item.enabled);
  }
}

void CGetTechniqueDlg::UpdateOk() {
  // No selection counts as data 0, whose flag bit is clear, so OK is disabled.
  const int data = m_pCombo->currentIndex() < 0 ? 0 : m_pCombo->currentData().toInt();
  m_pOk->setEnabled((data >> kEnabledShift) & 1);
}

void CGetTechniqueDlg::OnOK() {
  if (m_pCombo->currentIndex() < 0) {
    reject();
    return;
  }
  const int data = m_pCombo->currentData().toInt();
  // A technique the board did not use has no step to stop at.
  if (!((data >> kEnabledShift) & 1)) return;
  // Masks the flag off: 65541 & 0xFFFF gives 5.
  m_nTechnique = data & 0xFFFF;
  Settings::SetDword(kSettingLastSolveTech, static_cast<DWORD>(m_nTechnique));
  accept();
}

bool CGetTechniqueDlg::Run(QWidget* parent, const CSolveStats& stats, int& technique) {
  CGetTechniqueDlg dialog(parent);
  // OnInitDialog reads this pointer, so it must be set before exec.
  dialog.m_pStats = &stats;
  dialog.m_nTechnique = 0;
  if (dialog.exec() != QDialog::Accepted) return false;
  technique = dialog.m_nTechnique;
  // Id 0 means no technique, so it counts as a cancel even after OK.
  return technique != 0;
}
