#include "exchange/DeleteBoardDlg.h"

#include <QGroupBox>
#include <QTimer>

#include "controls/DialogLayout.h"
#include "controls/Icons.h"
#include "controls/ShadeButton.h"
#include "controls/UiText.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "exchange/BoardListView.h"

namespace {

enum DeleteBoardIcon : int { kIconDeleteBoard = 443 };

constexpr int kStartDelayMs = 100;

using ui::Text;

}  // namespace

CDeleteBoardDlg::CDeleteBoardDlg(QWidget* parent) : CBannerDialog(kTemplateId, parent) {
  QWidget* body = GetBody();
  m_pGroup = new QGroupBox(body);
  m_pList = CBoardListView::MakeInGroup(m_pGroup);
  m_pDelete = new CShadeButton(body);
  m_pOk = new CShadeButton(body);
  m_pCancel = new CShadeButton(body);
  // Enter confirms, as in the load dialog; otherwise Delete Board, the first button, took Enter and
  // removed the clicked board.
  m_pOk->setDefault(true);
  ui::LayOutGroupAboveButtons(body, m_pGroup, m_pDelete, {m_pCancel, m_pOk});
  // Tab follows the buttons as they stand: Delete Board, Cancel, OK.
  QWidget::setTabOrder(m_pDelete, m_pCancel);
  QWidget::setTabOrder(m_pCancel, m_pOk);

  connect(m_pList, &CBoardListView::boardClicked, this, &CDeleteBoardDlg::OnClickList);
  connect(m_pDelete, &QPushButton::clicked, this, &CDeleteBoardDlg::OnDeleteBoard);
  connect(m_pOk, &QPushButton::clicked, this, &CDeleteBoardDlg::OnOK);
  connect(m_pCancel, &QPushButton::clicked, this, &CDeleteBoardDlg::OnCancel);
}

bool CDeleteBoardDlg::OnInitDialog() {
  CBannerDialog::OnInitDialog();
  m_pDelete->SetIconId(kIconDeleteBoard);
  m_pOk->SetIconId(kIconOk);
  m_pCancel->SetIconId(kIconCancel);
  for (CShadeButton* button : {m_pDelete, m_pOk, m_pCancel}) button->SetStandardShade();
  m_strSelectedName.clear();
  m_pDelete->setEnabled(false);
  LocalizeControls();
  m_file = CBoardDataFile(CBoardDataFile::PathIn(m_strDrive, m_strDirectory));
  // The file is read once the dialog is on screen.
  QTimer::singleShot(kStartDelayMs, this, [this] { FillList(true); });
  return true;
}

void CDeleteBoardDlg::LocalizeControls() {
  const QString title = Text(str::kDeleteBoardInTavruneSudokuDataFile);
  SetBannerTitle(title);
  setWindowTitle(title);
  m_pGroup->setTitle(Text(str::kBoardsList, kModePadded));
  m_pList->SetHeadings();
  m_pDelete->setText(Text(str::kDeleteBoard));
  m_pCancel->setText(Text(str::kCancel));
  m_pOk->setText(QStringLiteral("OK"));
}

bool CDeleteBoardDlg::FillList(bool readFile) {
  if (readFile) {
    m_bFilled = true;
    if (!m_file.Read(COlderRecordDefaults::ProcessWide())) return false;
  }
  m_pList->Fill(m_file.m_records);
  return true;
}

bool CDeleteBoardDlg::RemoveBoard(const std::string& name) {
  if (m_file.Remove(name)) ++m_nRemoved;
  return true;
}

void CDeleteBoardDlg::OnClickList(const QString& name) {
  m_strSelectedName = name.toStdString();
  m_pDelete->setEnabled(true);
}

void CDeleteBoardDlg::OnDeleteBoard() {
  // The selected name stays: a further click removes the next record of that name, if any.
  RemoveBoard(m_strSelectedName);
  FillList(false);
}

void CDeleteBoardDlg::OnOK() {
  if (m_file.CouldNotRead()) {
    // The list is empty because the file could not be read; writing it would lose the boards.
    EngineHost().MessageBox(LoadText(str::kTheBoardDataFileCouldNotBeRead) + "\n" + m_file.Path(),
                            MB_OK | MB_ICONWARNING);
    reject();
    return;
  }
  // OK rewrites the list whether or not a board was deleted, which also brings an older file up
  // to the newest version.
  const bool written = m_file.LastRead() == CBoardDataFile::kNoFile && m_file.m_records.empty()
                           ? true
                           : m_file.Write(nullptr, CBoardDataFile::kRemoveFile);
  if (!written) return;
  m_bDeleted = m_nRemoved > 0;
  m_file.m_records.clear();
  accept();
}

void CDeleteBoardDlg::OnCancel() {
  m_file.m_records.clear();
  reject();
}
