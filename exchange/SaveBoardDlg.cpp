#include "exchange/SaveBoardDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "controls/DialogLayout.h"
#include "controls/Icons.h"
#include "controls/ShadeButton.h"
#include "controls/UiText.h"
#include "engine/Board.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "exchange/logic/BoardRecords.h"

namespace {

// The level list keeps the same English entries in every language; the entry's index is the level.
constexpr std::array<const char*, 7> kLevelEntries = {"Unknown", "Very Easy", "Easy ",   "Medium",
                                                      "Hard",    "Very hard", "Fiendish"};

using ui::Qs;
using ui::Text;

}  // namespace

CSaveBoardDlg::CSaveBoardDlg(QWidget* parent) : CBannerDialog(kTemplateId, parent) {
  QWidget* body = GetBody();
  m_pGroup = new QGroupBox(body);
  m_pNameLabel = new QLabel(m_pGroup);
  m_pDescriptionLabel = new QLabel(m_pGroup);
  m_pLevelLabel = new QLabel(m_pGroup);
  m_pName = new QLineEdit(m_pGroup);
  m_pDescription = new QLineEdit(m_pGroup);
  m_pLevel = new QComboBox(m_pGroup);
  for (const char* entry : kLevelEntries) m_pLevel->addItem(QString::fromLatin1(entry));
  m_pName->setMinimumWidth(320);
  auto* grid = new QGridLayout(m_pGroup);
  grid->addWidget(m_pNameLabel, 0, 0);
  grid->addWidget(m_pName, 0, 1);
  grid->addWidget(m_pDescriptionLabel, 1, 0);
  grid->addWidget(m_pDescription, 1, 1);
  grid->addWidget(m_pLevelLabel, 2, 0);
  grid->addWidget(m_pLevel, 2, 1, Qt::AlignLeft);
  grid->setColumnStretch(1, 1);

  m_pCancel = new CShadeButton(body);
  m_pSave = new CShadeButton(body);
  ui::LayOutGroupAboveButtons(body, m_pGroup, nullptr, {m_pSave, m_pCancel}, 0);
  // Tab follows the buttons as they stand, Save Board first.
  QWidget::setTabOrder(m_pLevel, m_pSave);
  QWidget::setTabOrder(m_pSave, m_pCancel);

  connect(m_pSave, &QPushButton::clicked, this, &CSaveBoardDlg::OnSaveBoard);
  connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_pName, &QLineEdit::textChanged, this, &CSaveBoardDlg::UpdateSaveButton);
}

bool CSaveBoardDlg::OnInitDialog() {
  CBannerDialog::OnInitDialog();
  m_pCancel->SetIconId(kIconCancel);
  m_pSave->SetIconId(kIconSaveBoard);
  for (CShadeButton* button : {m_pCancel, m_pSave}) button->SetStandardShade();
  m_pSave->setDefault(true);
  LocalizeControls();
  m_file = CBoardDataFile(CBoardDataFile::PathIn(m_strDrive, m_strDirectory));
  return true;
}

void CSaveBoardDlg::LocalizeControls() {
  const QString title = Text(str::kSaveBoardDataToTavruneFile);
  SetBannerTitle(title);
  setWindowTitle(title);
  using namespace BoardRecords;
  m_pGroup->setTitle(Text(str::kBoardAttributes, kModePadded));
  m_pNameLabel->setText(Text(str::kBoardName, kModeColon));
  m_pDescriptionLabel->setText(Text(str::kDescription, kModeColon));
  m_pLevelLabel->setText(Text(str::kDifficultyLevel, kModeColon));
  m_pSave->setText(Text(str::kSaveBoard));
  m_pCancel->setText(Text(str::kCancel));
}

bool CSaveBoardDlg::Run() {
  InitDialog();
  // The dialog stays hidden while the file is read, so a quick save never flashes a window.
  if (!Start()) return m_bSaved;
  exec();
  return m_bSaved;
}

bool CSaveBoardDlg::Start() {
  InitDialog();
  m_file.Read(COlderRecordDefaults::ProcessWide());
  // A file that is there but could not be read is left alone: Read has told the user why.
  if (m_file.CouldNotRead()) return false;
  return QuickSaveOrShow();
}

bool CSaveBoardDlg::QuickSaveOrShow() {
  if (m_pBoard == nullptr) return false;
  const int index = BoardRecords::QuickSaveIndex(m_bSaveAs, *m_pBoard, m_file);
  if (index >= 0) {
    m_bSaved = m_file.Overwrite(index, CBoardRecord::FromBoard(*m_pBoard));
    return false;
  }
  m_pName->setText(Qs(m_pBoard->m_strName));
  m_pDescription->setText(Qs(m_pBoard->m_strDescription));
  m_pLevel->setCurrentIndex(BoardRecords::LevelEntry(m_pBoard->m_nLevel));
  UpdateSaveButton();
  return true;
}

void CSaveBoardDlg::UpdateSaveButton() { m_pSave->setEnabled(!m_pName->text().isEmpty()); }

void CSaveBoardDlg::OnSaveBoard() {
  if (m_pBoard == nullptr) return;
  CBoardRecord record = CBoardRecord::FromBoard(*m_pBoard);
  record.strName = m_pName->text().toStdString();
  record.strDescription = m_pDescription->text().toStdString();
  record.nLevel = BoardRecords::LevelEntry(m_pLevel->currentIndex());
  if (record.strName.empty()) return;

  const int index = m_file.Find(record.strName);
  bool written = false;
  if (index < 0) {
    written = m_file.Write(&record);
  } else if (EngineHost().MessageBox(BoardRecords::OverwriteQuestion(record.strName), MB_OKCANCEL) == IDOK) {
    written = m_file.Overwrite(index, record);
  }
  if (!written) return;
  // Only now does the window's board take what was typed: it is what the file holds.
  m_bSaved = true;
  m_pBoard->m_strName = record.strName;
  m_pBoard->m_strDescription = record.strDescription;
  m_pBoard->m_nLevel = record.nLevel;
  // A new record closes the dialog; after an overwrite it stays open, as the user may save again.
  if (index < 0) accept();
}
