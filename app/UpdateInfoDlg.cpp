/*
 * Builds a dialog around a CUpdateCheck that it holds by reference, so the check must outlive it.
 * The constructor makes and lays out the widgets, OnInitDialog sets the texts and may start a
 * check, and FillFromCheck turns the check's state into what is shown. FillFromCheck runs once
 * while the dialog opens and again when a check started here ends, so it has to cope with a check
 * still under way. The NoUpdateCheck setting is read here but not written; the choice made in the
 * box leaves through GetDoNotCheck.
 */
#include "app/UpdateInfoDlg.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

}  // namespace

CUpdateInfoDlg::CUpdateInfoDlg(CUpdateCheck& check, bool force, QWidget* parent)
    : CBannerDialog(kTemplateId, parent), m_check(check), m_bForce(force) {
  // StrictMode makes QUrl reject a malformed address instead of trying to mend it.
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
  for (QLineEdit* edit : {m_pOwnVersion, m_pWebVersion}) {
    edit->setReadOnly(true);
    edit->setMaximumWidth(120);
  }
  // Texts from the web are shown as they stand, never read as markup.
  m_pSentence->setTextFormat(Qt::PlainText);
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
  m_pDoNotCheck->setChecked(Settings::GetDword("NoUpdateCheck", 0) != 0);

  // The slot is connected before Start so that an end reported from within Start is not lost. The
  // connection goes after one delivery, and Qt drops it if the dialog is destroyed first.
  if (m_bForce && !m_check.IsRunning()) {
    connect(&m_check, &CUpdateCheck::finished, this, &CUpdateInfoDlg::FillFromCheck, Qt::SingleShotConnection);
    m_check.Start(true);
  }
  // Shows the dots while the check runs; otherwise the result, or the lack of an address, that the
  // check already holds.
  FillFromCheck();
  return true;
}

void CUpdateInfoDlg::FillFromCheck() {
  m_pOwnVersion->setText(QString::fromStdString(UpdateRules::VersionText(m_check.GetOwnVersion())));
  const ProgramVersion web = m_check.GetWebVersion();
  // The web version, the closing sentence and the link all hang on this flag, so a version left
  // from an earlier check is not shown while a new one runs.
  const bool known = !m_check.IsRunning() && m_check.GetStatus() != kUpdateNoAnswer && !web.IsZero();
  m_pWebVersion->setText(known ? QString::fromStdString(UpdateRules::VersionText(web)) : Text(str::kUnknown));
  if (m_check.IsRunning())
    m_pSentence->setText(QStringLiteral("..."));
  else if (m_check.HadNoAddress())
    m_pSentence->setText(Text(str::kNoAddressIsSetForTheUpdateCheck));
  else if (!known)
    m_pSentence->setText(QStringLiteral(" "));
  else
    m_pSentence->setText(Text(m_check.GetStatus() == kUpdateCurrent ? str::kYouAreUsingTheLatestVersionOfTavrune
                                                                    : str::kANewVersionIsAvailableFromInternetPlease));

  const std::string& reply = m_check.GetReplyText();
  m_strLink = known && UpdateRules::IsWebLink(reply) ? QString::fromStdString(reply) : QString();
  // A single & in a button's text marks a shortcut key, so the caption doubles it: a=1&b=2 is set
  // as a=1&&b=2 and drawn with one &. m_strLink keeps the plain address for opening.
  QString caption = m_strLink;
  m_pLink->setText(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
  m_pLink->setVisible(!m_strLink.isEmpty());
}

void CUpdateInfoDlg::OnLinkClicked() {
  if (!m_strLink.isEmpty() && m_openLink) m_openLink(m_strLink);
}

// Only this path copies the box, so a dialog left in another way reports false even when the box
// was ticked.
void CUpdateInfoDlg::accept() {
  m_bDoNotCheck = m_pDoNotCheck->isChecked();
  CBannerDialog::accept();
}
