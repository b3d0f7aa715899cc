/*
 * Lets the user pick one board from a data file and copies its record into the board the caller
 * supplied. OnInitDialog resets the selection and builds the file path, then a short timer has
 * FillList read the records and fill the list. A click in the list stores just the name and
 * enables the buttons; OnViewAttributes and OnOK look that name up again in m_file. OnOK and
 * OnCancel both drop the records as they close the dialog.
 */
#include "exchange/LoadBoardDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTimer>

#include "controls/DialogLayout.h"
#include "controls/Icons.h"
#include "controls/ShadeButton.h"
#include "controls/UiText.h"
#include "engine/Board.h"
#include "engine/Language.h"
#include "exchange/BoardAttributesDlg.h"
#include "exchange/BoardListView.h"

namespace {

constexpr int kStartDelayMs = 100;

using ui::Text;

}  // namespace

CLoadBoardDlg::CLoadBoardDlg(QWidget* parent) : CBannerDialog(kTemplateId, parent) {
  QWidget* body = GetBody();
  m_pGroup = new QGroupBox(body);
  m_pList = CBoardListView::MakeInGroup(m_pGroup);
  m_pCluesOnly = new QCheckBox(body);
  m_pAttributes = new CShadeButton(body);
  m_pCancel = new CShadeButton(body);
  m_pOk = new CShadeButton(body);
  ui::LayOutGroupAboveButtons(body, m_pGroup, m_pCluesOnly, {m_pAttributes, m_pCancel, m_pOk});

  connect(m_pList, &CBoardListView::boardClicked, this, &CLoadBoardDlg::OnClickList);
  connect(m_pCluesOnly, &QCheckBox::toggled, this, [this](bool on) { m_bRetrieveOnlyClues = on; });
  connect(m_pAttributes, &QPushButton::clicked, this, &CLoadBoardDlg::OnViewAttributes);
  connect(m_pOk, &QPushButton::clicked, this, &CLoadBoardDlg::OnOK);
  connect(m_pCancel, &QPushButton::clicked, this, &CLoadBoardDlg::OnCancel);
}

bool CLoadBoardDlg::OnInitDialog() {
  CBannerDialog::OnInitDialog();
  m_pAttributes->SetIconId(kIconViewAttributes);
  m_pCancel->SetIconId(kIconCancel);
  m_pOk->SetIconId(kIconOk);
  for (CShadeButton* button : {m_pAttributes, m_pCancel, m_pOk}) button->SetStandardShade();
  // Without a board the flag starts as false, so this line is fine before the null check in OnOK.
  m_bRetrieveOnlyClues = m_pBoard != nullptr && m_pBoard->m_screen.bRetrieveOnlyClues != 0;
  m_strSelectedName.clear();
  m_pOk->setEnabled(false);
  m_pAttributes->setEnabled(false);
  m_pOk->setDefault(true);
  LocalizeControls();
  m_pCluesOnly->setChecked(m_bRetrieveOnlyClues);
  // The path is built here and not in the constructor, because the caller sets drive and directory
  // after construction.
  m_file = CBoardDataFile(CBoardDataFile::PathIn(m_strDrive, m_strDirectory));
  // The file is read once the dialog is on screen.
  QTimer::singleShot(kStartDelayMs, this, [this] { FillList(); });
  return true;
}

void CLoadBoardDlg::LocalizeControls() {
  const QString title = Text(str::kLoadBoardFromTavruneSudokuDataFile);
  SetBannerTitle(title);
  setWindowTitle(title);
  m_pGroup->setTitle(Text(str::kBoardsList, kModePadded));
  m_pList->SetHeadings();
  m_pCluesOnly->setText(Text(str::kRetrieveOnlyClues));
  m_pAttributes->setText(Text(str::kViewAttributes));
  m_pCancel->setText(Text(str::kCancel));
  m_pOk->setText(QStringLiteral("OK"));
}

bool CLoadBoardDlg::FillList() {
  // Set before the read, so IsFilled also turns true when the file could not be read.
  m_bFilled = true;
  if (!m_file.Read(COlderRecordDefaults::ForLoading())) return false;
  m_pList->Fill(m_file.m_records);
  return true;
}

void CLoadBoardDlg::OnClickList(const QString& name) {
  m_strSelectedName = name.toStdString();
  m_pOk->setEnabled(true);
  m_pAttributes->setEnabled(true);
}

void CLoadBoardDlg::OnViewAttributes() {
  // Of two records with one name, the first in the file is the one meant.
  const int index = m_file.Find(m_strSelectedName);
  if (index < 0) return;
  // The record is unpacked into a local board, so viewing attributes leaves the caller's board
  // untouched.
  CBoard scratch;
  m_file.m_records[static_cast<std::size_t>(index)].ToBoard(scratch);
  ShowAttributes(scratch);
}

void CLoadBoardDlg::ShowAttributes(const CBoard& board) {
  CBoardAttributesDlg dialog(this);
  dialog.m_pBoard = &board;
  dialog.exec();
}

void CLoadBoardDlg::OnOK() {
  const int index = m_file.Find(m_strSelectedName);
  // A name that is not found, or a missing target board, leaves the dialog open and the records in
  // place.
  if (index < 0 || m_pBoard == nullptr) return;
  // Copy first: clearing the records invalidates the index.
  m_file.m_records[static_cast<std::size_t>(index)].ToBoard(*m_pBoard);
  m_file.m_records.clear();
  accept();
}

void CLoadBoardDlg::OnCancel() {
  m_file.m_records.clear();
  reject();
}
