/*
 * Shows the result held by a CUpdateCheck that the dialog refers to but does not own, so the check
 * must outlive the dialog. The constructor builds the widgets, and OnInitDialog gives them their
 * texts and may start a check. FillFromCheck then turns the state of the check into the version
 * texts, the sentence and m_strLink, from which ShowLink and OnLinkClicked work. It runs once
 * while the dialog opens and again when a check started here finishes.
 */
#include "app/UpdateInfoDlg.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "app/UpdateCheck.h"
#include "app/logic/UpdateRules.h"
#include "controls/ControlId.h"
#include "controls/DialogLayout.h"
#include "controls/Icons.h"
#include "controls/ShadeButton.h"
#include "controls/UiText.h"
#include "engine/Language.h"
#include "engine/Registry.h"

namespace {

using ui::Make;
using ui::Text;

// Widest link caption in pixels when Qt reports no screen to measure.
constexpr int kWidestLinkWithoutScreen = 600;

}  // namespace

CUpdateInfoDlg::CUpdateInfoDlg(CUpdateCheck& check, bool force, QWidget* parent)
    : CBannerDialog(kTemplateId, parent), m_check(check), m_bForce(force) {
  // StrictMode makes a malformed address an invalid QUrl instead of letting Qt repair it.
  // SetLinkOpener can replace this function later.
  m_openLink = [](const QString& link) { QDesktopServices::openUrl(QUrl(link, QUrl::StrictMode)); };
  QWidget* body = GetBody();
  m_pGroup = Make<QGroupBox>(body, 2389);
  m_pOwnLabel = Make<QLabel>(m_pGroup, 2399);
  m_pOwnVersion = Make<QLineEdit>(m_pGroup, 2390);
  m_pWebLabel = Make<QLabel>(m_pGroup, 2400);
  m_pWebVersion = Make<QLineEdit>(m_pGroup, 2391);
  m_pSentence = Make<QLabel>(m_pGroup, 2394);
  m_pLink = Make<QPushButton>(m_pGroup, 1004);
  m_pDoNotCheck = Make<QCheckBox>(body, 2396);
  m_pOk = Make<CShadeButton>(body, 1);
  m_pOk->setDefault(true);
  // Read-only edits rather than labels let the user select and copy a version.
  for (QLineEdit* edit : {m_pOwnVersion, m_pWebVersion}) {
    edit->setReadOnly(true);
    edit->setMaximumWidth(120);
  }
  // Texts from the web are shown as they stand, never read as markup.
  m_pSentence->setTextFormat(Qt::PlainText);
  // A long sentence wraps onto more lines instead of widening the dialog.
  m_pSentence->setWordWrap(true);
  m_pSentence->setMinimumWidth(360);
  m_pLink->setFlat(true);
  m_pLink->setCursor(Qt::PointingHandCursor);
  // Enter belongs to OK; the link opens only when it is clicked or pressed with the space bar.
  m_pLink->setAutoDefault(false);
  m_pLink->setStyleSheet(
      QStringLiteral("QPushButton { color: #0000CC; text-decoration: underline; border: none; "
                     "text-align: left; padding: 0; }"));

  auto* grid = new QGridLayout(m_pGroup);
  grid->addWidget(m_pOwnLabel, 0, 0);
  grid->addWidget(m_pOwnVersion, 0, 1);
  grid->addWidget(m_pWebLabel, 1, 0);
  grid->addWidget(m_pWebVersion, 1, 1);
  grid->addWidget(m_pSentence, 2, 0, 1, 2);
  grid->addWidget(m_pLink, 3, 0, 1, 2);
  ui::LayOutGroupAboveButtons(body, m_pGroup, m_pDoNotCheck, {m_pOk}, 0);

  connect(m_pOk, &QPushButton::clicked, this, &CUpdateInfoDlg::accept);
  connect(m_pLink, &QPushButton::clicked, this, &CUpdateInfoDlg::OnLinkClicked);
}

CUpdateInfoDlg::~CUpdateInfoDlg() = default;

bool CUpdateInfoDlg::OnInitDialog() {
  CBannerDialog::OnInitDialog();
  SetBannerTitle(Text(str::kTavruneUpdateCheck));
  setWindowTitle(Text(str::kTavruneUpdateCheck));
  m_pGroup->setTitle(QStringLiteral(" Update Informations "));
  m_pOwnLabel->setText(Text(str::kLocalTavruneVersion));
  m_pWebLabel->setText(Text(str::kLatestTavruneVersionOnWeb));
  m_pDoNotCheck->setText(Text(str::kDoNotCheckForUpdateInTheFuture));
  m_pOk->SetStandardShade();
  m_pOk->SetIconId(kIconOk);
  m_pOk->setText(QStringLiteral("OK"));
  // The box opens with the stored setting. Nothing in this class writes the setting back; accept
  // only keeps the choice for GetDoNotCheck.
  m_pDoNotCheck->setChecked(Settings::GetDword("NoUpdateCheck", 0) != 0);

  // The connection is made before Start so that no answer can be missed, and it serves one answer
  // only. When Start makes no check, finished never comes and the call below already shows the
  // final state.
  if (m_bForce && !m_check.IsRunning()) {
    connect(&m_check, &CUpdateCheck::finished, this, &CUpdateInfoDlg::FillFromCheck, Qt::SingleShotConnection);
    m_check.Start(true);
  }
  FillFromCheck();
  return true;
}

// Rebuilds every field that depends on the check, so it may run at any stage of it.
void CUpdateInfoDlg::FillFromCheck() {
  m_pOwnVersion->setText(QString::fromStdString(UpdateRules::VersionText(m_check.GetOwnVersion())));
  const ProgramVersion web = m_check.GetWebVersion();
  // A web version counts only once the check has ended with an answer and that answer holds a
  // version other than zero. Otherwise the edit reads as unknown and no link is offered.
  const bool known = !m_check.IsRunning() && m_check.GetStatus() != kUpdateNoAnswer && !web.IsZero();
  m_pWebVersion->setText(known ? QString::fromStdString(UpdateRules::VersionText(web)) : Text(str::kUnknown));
  const std::string& reply = m_check.GetReplyText();
  // The reply text becomes a link only if it passes IsWebLink. In the other cases m_strLink is
  // emptied, which also drops a link from an earlier fill.
  m_strLink = known && UpdateRules::IsWebLink(reply) ? QString::fromStdString(reply) : QString();
  // The order matters: a missing address also leaves the version unknown, so it is tested before
  // that general case, which shows a blank sentence.
  if (m_check.IsRunning())
    m_pSentence->setText(QStringLiteral("..."));
  else if (m_check.HadNoAddress())
    m_pSentence->setText(Text(str::kNoAddressIsSetForTheUpdateCheck));
  else if (!known)
    m_pSentence->setText(QStringLiteral(" "));
  else if (m_check.GetStatus() == kUpdateCurrent)
    m_pSentence->setText(Text(str::kYouAreUsingTheLatestVersionOfTavrune));
  else if (m_strLink.isEmpty())
    // Without a link to click, the sentence asks for no click.
    m_pSentence->setText(Text(str::kANewVersionIsAvailableFromInternet));
  else
    m_pSentence->setText(Text(str::kANewVersionIsAvailableFromInternetPlease));
  ShowLink();
}

void CUpdateInfoDlg::ShowLink() {
  // A reply of 512 characters would make the dialog wider than the screen: the caption is cut in
  // the middle to half the screen's width, and the whole address stays in the tool tip and the click.
  const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
  // On a screen with 1920 usable pixels the caption may take 960.
  const int widest = shown ? shown->availableGeometry().width() / 2 : kWidestLinkWithoutScreen;
  QString caption = m_pLink->fontMetrics().elidedText(m_strLink, Qt::ElideMiddle, widest);
  // A button reads a single ampersand as a shortcut mark and hides it, so each is doubled. This
  // follows the cutting, so that the width is measured on the text as shown and no pair is split.
  m_pLink->setText(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
  m_pLink->setToolTip(m_strLink);
  m_pLink->setVisible(!m_strLink.isEmpty());
}

void CUpdateInfoDlg::OnLinkClicked() {
  // Calling an empty std::function throws, and SetLinkOpener accepts one, hence the second test.
  if (!m_strLink.isEmpty() && m_openLink) m_openLink(m_strLink);
}

// The box is read only here, so leaving the dialog another way keeps m_bDoNotCheck false.
void CUpdateInfoDlg::accept() {
  m_bDoNotCheck = m_pDoNotCheck->isChecked();
  CBannerDialog::accept();
}
