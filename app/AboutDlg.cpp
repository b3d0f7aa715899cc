/*
 * Builds the About box, fills it when it opens, and rolls the credits with a repeating timer. The
 * constructor creates the controls and installs the default session source and link opener, and
 * OnInitDialog then sets the texts and starts both timers. After the delay the session source runs
 * on a pool thread, and its result is queued back to the interface thread, which stores it and
 * redraws the three session lines. Clicks on the mail, web and credit links all pass through the
 * one replaceable opener.
 */
#include "app/AboutDlg.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QHostInfo>
#include <QLabel>
#include <QNetworkInterface>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <array>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

#include "app/logic/Product.h"
#include "controls/ControlId.h"
#include "controls/Icons.h"
#include "controls/ShadeButton.h"
#include "controls/UiText.h"
#include "engine/Language.h"

namespace {

constexpr int kPictureSize = 96;
// The credits move one scroll bar unit per tick, so 60 ms gives about 16 units a second.
constexpr int kScrollStepMs = 60;

// One credited item: a title line and a link line.
struct Credit {
  const char* title;
  const char* name;
  const char* link;
};
// The count is part of the type: a seventh entry does not compile until it is raised, while a
// count larger than the list leaves entries with null pointers, which CreditsMarkup would turn
// into blank paragraphs.
constexpr std::array<Credit, 6> kCredits = {{
    {"Dedicated to", "every sudoku player", "https://www.harlox.com/"},
    {"Board generator after", "the exact-cover search", "https://en.wikipedia.org/wiki/Exact_cover"},
    {"Windows and printing built on", "Qt 6", "https://www.qt.io/"},
    {"Spanish translation by", "the Harlox team", "https://www.harlox.com/"},
    {"Dutch translation by", "the Harlox team", "https://www.harlox.com/"},
    {"Thanks for comments and debugging help to", "our testers", "https://www.harlox.com/"},
}};

using ui::Make;
using ui::Text;

QPushButton* MakeLink(QWidget* parent, int controlId) {
  auto* link = Make<QPushButton>(parent, controlId);
  link->setFlat(true);
  link->setCursor(Qt::PointingHandCursor);
  // Enter belongs to OK; a link opens only when it is clicked or pressed with the space bar.
  link->setAutoDefault(false);
  link->setStyleSheet(QStringLiteral(
      "QPushButton { color: #0000CC; text-decoration: underline; border: none; text-align: left; padding: 0; }"));
  return link;
}

// Asks the password database for the owner of the process first and falls back to the environment,
// where the first non-empty variable wins. An empty result means neither knew a name, which
// ShowSession later turns into the "unknown" text.
QString UserNameOfSystem() {
#ifdef Q_OS_UNIX
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_name && *entry->pw_name)
    return QString::fromLocal8Bit(entry->pw_name);
#endif
  for (const char* name : {"USER", "LOGNAME", "USERNAME"}) {
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty()) return value;
  }
  return {};
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CBannerDialog(kTemplateId, parent) {
  // Both defaults can be replaced through the setters. StartSessionInfo copies the source when the
  // delay ends, so a replacement set after that has no effect on this box.
  m_source = &CAboutDlg::GatherSessionInfo;
  m_openLink = [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); };
  QWidget* body = GetBody();
  m_pProduct = Make<QLabel>(body, 2430);
  QFont big = m_pProduct->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 4);
  m_pProduct->setFont(big);
  m_pAuthor = Make<QLabel>(body, 2261);
  m_pPicture = Make<QLabel>(body, 1006);
  m_pPicture->setAlignment(Qt::AlignCenter);

  m_pSessionGroup = Make<QGroupBox>(body, 2262);
  m_pUser = Make<QLabel>(m_pSessionGroup, 1008);
  m_pComputer = Make<QLabel>(m_pSessionGroup, 1010);
  m_pAddress = Make<QLabel>(m_pSessionGroup, 1012);
  // These lines show text that comes from the system. With automatic format detection, a name
  // containing something like <b> could be taken as markup instead of being shown as it is.
  for (QLabel* label : {m_pUser, m_pComputer, m_pAddress}) label->setTextFormat(Qt::PlainText);
  auto* session = new QVBoxLayout(m_pSessionGroup);
  for (QLabel* label : {m_pUser, m_pComputer, m_pAddress}) session->addWidget(label);

  m_pContactsGroup = Make<QGroupBox>(body, 2263);
  m_pMailLabel = Make<QLabel>(m_pContactsGroup, 2264);
  m_pMail = MakeLink(m_pContactsGroup, 1002);
  m_pWebLabel = Make<QLabel>(m_pContactsGroup, 2265);
  m_pWeb = MakeLink(m_pContactsGroup, 1004);
  auto* contacts = new QGridLayout(m_pContactsGroup);
  contacts->addWidget(m_pMailLabel, 0, 0);
  contacts->addWidget(m_pMail, 0, 1);
  contacts->addWidget(m_pWebLabel, 1, 0);
  contacts->addWidget(m_pWeb, 1, 1);
  contacts->setColumnStretch(1, 1);

  m_pCreditsGroup = Make<QGroupBox>(body, 2266);
  m_pCredits = Make<QTextBrowser>(m_pCreditsGroup, 1123);
  // Keeps the browser from loading a clicked link in place of the credits; anchorClicked is still
  // emitted and hands the link to m_openLink.
  m_pCredits->setOpenLinks(false);
  m_pCredits->setFrameShape(QFrame::StyledPanel);
  m_pCredits->setFrameShadow(QFrame::Sunken);
  // Hiding the bar does not remove its range, so the timer can still scroll through it.
  m_pCredits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pCredits->setFixedHeight(140);
  auto* credits = new QVBoxLayout(m_pCreditsGroup);
  credits->addWidget(m_pCredits);

  m_pOk = Make<CShadeButton>(body, 1);
  m_pOk->setDefault(true);

  auto* top = new QHBoxLayout;
  auto* titles = new QVBoxLayout;
  titles->addWidget(m_pProduct);
  titles->addWidget(m_pAuthor);
  titles->addStretch(1);
  top->addWidget(m_pPicture);
  top->addLayout(titles, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(m_pOk);
  auto* layout = new QVBoxLayout(body);
  layout->addLayout(top);
  layout->addWidget(m_pSessionGroup);
  layout->addWidget(m_pContactsGroup);
  layout->addWidget(m_pCreditsGroup);
  layout->addLayout(bottom);

  // The credits roll slowly upwards and start again at the top.
  m_pScroll = new QTimer(this);
  connect(m_pScroll, &QTimer::timeout, this, [this] {
    QScrollBar* bar = m_pCredits->verticalScrollBar();
    // With a maximum of 300 the value goes 299, 300, then 0. When the whole text fits, the maximum
    // is 0 and the view stays still.
    bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + 1);
  });
  connect(m_pCredits, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    // An empty opener may have been set, and calling an empty std::function throws.
    if (m_openLink) m_openLink(url.toString());
  });
  connect(m_pMail, &QPushButton::clicked, this, [this] {
    if (m_openLink) m_openLink(MailLink());
  });
  connect(m_pWeb, &QPushButton::clicked, this, [this] {
    if (m_openLink) m_openLink(QString::fromLatin1(kWebSite));
  });
  connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
}

CAboutDlg::~CAboutDlg() = default;

QString CAboutDlg::MailLink() {
  QUrl url(QStringLiteral("mailto:") + QString::fromLatin1(kMailAddress));
  // The subject is encoded before it enters the query, so a character such as & in the product
  // text becomes %26 and cannot start a second mail field.
  url.setQuery(QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(kProductText)));
  return url.toString(QUrl::FullyEncoded);
}

// Builds one paragraph per credit. The three texts go into a single arg call, which replaces all
// markers in one pass, so a %1 inside a text is left alone. Escaping also covers quotes, so a link
// cannot end its href attribute early.
QString CAboutDlg::CreditsMarkup() {
  QString html;
  for (const Credit& credit : kCredits) {
    html +=
        QStringLiteral(
            "<p style=\"margin-bottom:10px\"><span style=\"font-size:18px; color:#0000FF; font-weight:bold; "
            "font-style:italic\">%1 <b>%2</b></span><br><a href=\"%3\" style=\"font-size:14px; color:#0000FF; "
            "text-decoration:underline\">%3</a></p>")
            .arg(QString::fromLatin1(credit.title).toHtmlEscaped(), QString::fromLatin1(credit.name).toHtmlEscaped(),
                 QString::fromLatin1(credit.link).toHtmlEscaped());
  }
  return html;
}

bool CAboutDlg::OnInitDialog() {
  CBannerDialog::OnInitDialog();
  m_pProduct->setText(QString::fromLatin1(kProductText));
  m_pOk->SetStandardShade();
  m_pOk->SetIconId(kIconOk);
  m_pOk->setText(QStringLiteral("OK"));
  m_pPicture->setPixmap(TavruneIconPixmap(kIconProduct, kPictureSize));
  m_pMail->setText(QString::fromLatin1(kMailAddress));
  m_pWeb->setText(QString::fromLatin1(kWebSite));
  m_pCredits->setHtml(CreditsMarkup());
  m_pScroll->start(kScrollStepMs);
  LocalizeControls();
  // Half a second after opening, so that the box is on screen before anything is looked up.
  QTimer::singleShot(kSessionDelayMs, this, &CAboutDlg::StartSessionInfo);
  return true;
}

// Sets the texts that depend on the language. The session lines carry translated captions too,
// hence the closing ShowSession, which also gives them their first text before any result exists.
void CAboutDlg::LocalizeControls() {
  SetBannerTitle(Text(str::kAbout) + QString::fromLatin1(kProductText));
  setWindowTitle(Text(str::kAbout) + QString::fromLatin1(kProductText));
  m_pAuthor->setText(Text(str::kDevelopedByHarlox));
  m_pSessionGroup->setTitle(Text(str::kWindowsSessionInformations, kModePadded));
  m_pContactsGroup->setTitle(Text(str::kContacts, kModePadded));
  m_pMailLabel->setText(Text(str::kMail, kModeColon));
  m_pWebLabel->setText(Text(str::kWebSite, kModeColon));
  m_pCreditsGroup->setTitle(Text(str::kTavruneDevelopmentCredits, kModePadded));
  ShowSession();
}

void CAboutDlg::StartSessionInfo() {
  // The worker never touches the box: it hands its result to the interface thread, which drops it
  // when the box has gone meanwhile.
  QPointer<CAboutDlg> self(this);
  // The worker gets its own copy of the function, because reading m_source there would touch a box
  // that may already be deleted.
  const std::function<SessionInfo()> source = m_source;
  QThreadPool::globalInstance()->start([self, source] {
    const SessionInfo info = source ? source() : SessionInfo{};
    // The call is posted to the application object, which outlives the box. Its lambda runs on the
    // interface thread, where widgets are deleted, so the box cannot vanish between the check of
    // self and its use.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, info] {
          if (!self) return;
          self->m_session = info;
          // Must be set before ShowSession, which uses the flag to tell an empty name that was
          // looked up from one still awaited.
          self->m_bHaveSession = true;
          self->ShowSession();
        },
        Qt::QueuedConnection);
  });
}

void CAboutDlg::ShowSession() {
  // Until the worker answers nothing is known, so every line ends at its ": ". Only the user name
  // has a query that can fail; a missing host name or address simply stays empty.
  const QString user = m_bHaveSession && m_session.strUserName.isEmpty() ? Text(str::kUnknown) : m_session.strUserName;
  m_pUser->setText(Text(str::kUserName, kModeColon) + user);
  m_pComputer->setText(Text(str::kComputerName, kModeColon) + m_session.strComputerName);
  m_pAddress->setText(Text(str::kTCPIPAddress, kModeColon) + m_session.strAddress);
}

// Runs on a worker thread by default, so it works on a local result and touches no member or
// widget.
SessionInfo CAboutDlg::GatherSessionInfo() {
  SessionInfo info;
  info.strUserName = UserNameOfSystem();
  info.strComputerName = QHostInfo::localHostName();
  // The first address of the host by its name, as the name service gives it; else the first
  // address of an interface that is up and not the loopback.
  if (!info.strComputerName.isEmpty()) {
    // This lookup blocks until the name service answers or gives up. On failure the address list
    // is empty, the loop does nothing, and the interface search below takes over.
    const QHostInfo host = QHostInfo::fromName(info.strComputerName);
    for (const QHostAddress& address : host.addresses()) {
      // Some systems map their own name to a 127.x.x.x address, which says nothing about the
      // network; skipping it lets the search go on. A host with IPv6 addresses alone ends with an
      // empty line.
      if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
        info.strAddress = address.toString();
        break;
      }
    }
  }
  if (info.strAddress.isEmpty()) {
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
      if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
        info.strAddress = address.toString();
        break;
      }
    }
  }
  return info;
}
