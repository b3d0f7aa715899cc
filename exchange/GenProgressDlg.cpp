/*
 * Shows how far a board search has got and gives the user a way to stop it. The search drives the
 * window: Create readies it and clears the abort flag, SetRange sizes the bar, and each
 * SetProgress refreshes the fields and handles waiting events. The button, the close box and
 * Escape merely set that flag, which the search reads through IsAborted.
 */
#include "exchange/GenProgressDlg.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include "controls/Icons.h"
#include "controls/MessagePump.h"
#include "controls/ReadOnlyEdit.h"
#include "controls/ShadeButton.h"
#include "controls/UiText.h"
#include "engine/Language.h"

namespace {

using ui::Text;

using ui::MakeReadOnlyEdit;

}  // namespace

CGenProgressDlg::CGenProgressDlg(QWidget* parent) : CBannerDialog(kTemplateId, parent) {
  QWidget* body = GetBody();
  m_pAttemptLabel = new QLabel(body);
  m_pAttempt = MakeReadOnlyEdit(body, 2464);
  m_pLevelLabel = new QLabel(body);
  m_pLevel = MakeReadOnlyEdit(body, 1055);
  m_pProgress = new QProgressBar(body);
  m_pProgress->setTextVisible(false);
  m_pProgress->setMinimumWidth(280);
  m_pStop = new CShadeButton(body);
  m_pStop->setProperty("controlId", 2461);

  auto* grid = new QGridLayout(body);
  grid->addWidget(m_pAttemptLabel, 0, 0);
  grid->addWidget(m_pAttempt, 0, 1);
  grid->addWidget(m_pLevelLabel, 1, 0);
  grid->addWidget(m_pLevel, 1, 1);
  grid->addWidget(m_pProgress, 2, 0, 1, 2);
  grid->addWidget(m_pStop, 3, 1, Qt::AlignRight);
  connect(m_pStop, &QPushButton::clicked, this, &CGenProgressDlg::OnAbort);
}

CGenProgressDlg::~CGenProgressDlg() = default;

bool CGenProgressDlg::Create() { return InitDialog(); }

bool CGenProgressDlg::OnInitDialog() {
  CBannerDialog::OnInitDialog();
  // Drops an abort left over from an earlier showing.
  m_bAbort = false;
  SetTexts();
  m_pStop->SetIconId(kIconStop);
  m_pStop->SetStandardShade();
  return true;
}

void CGenProgressDlg::SetTexts() {
  SetBannerTitle(Text(str::kBoardGeneration));
  setWindowTitle(Text(str::kBoardGeneration));
  m_pAttemptLabel->setText(Text(str::kNumberOfGenerationAttempts));
  m_pLevelLabel->setText(Text(str::kDifficultyLevel));
  m_pStop->setText(Text(str::kExit));
}

void CGenProgressDlg::SetRange(int low, int high) { m_pProgress->setRange(low, high); }

void CGenProgressDlg::SetProgress(int attempt, int level) {
  // QProgressBar ignores a value outside its range, so SetRange has to come first.
  m_pProgress->setValue(attempt);
  m_pAttempt->setText(QString::number(attempt));
  // Level 1 takes the string at kStrLevelNameBase + 1; level 0 or less has no name and shows the
  // unsolved text.
  m_pLevel->setText(level < 1 ? Text(str::kUnSolvedBoard) : Text(kStrLevelNameBase + static_cast<unsigned>(level)));
  // Lets the stop button's press through before the generator reads the flag.
  PumpPendingMessages();
}

void CGenProgressDlg::OnAbort() { m_bAbort = true; }

// Only hides the window; the object lives on until its owner deletes it.
void CGenProgressDlg::Destroy() { hide(); }

void CGenProgressDlg::closeEvent(QCloseEvent* event) {
  // Closing the window asks for the same as the button; the generator closes it when it stops.
  OnAbort();
  event->ignore();
}

// Escape lands here. The base reject is not called, so the window stays up while the search
// finishes its try.
void CGenProgressDlg::reject() { OnAbort(); }
