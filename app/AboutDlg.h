#pragma once
// The About box: product and version, the author line, the user's session (user name, computer
// name, network address), the contact links, the product picture and the scrolling credits. The
// session is gathered off the interface thread half a second after the box opens; until it
// arrives each line ends at its ": ", and the box never waits for it.

#include <QString>
#include <functional>

#include "controls/BannerDialog.h"

class CShadeButton;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextBrowser;
class QTimer;

// What the session lines show; an empty value could not be found (a user name then reads
// "Unknown", the other two stay empty).
struct SessionInfo {
  QString strUserName;
  QString strComputerName;
  QString strAddress;
};

class CAboutDlg : public CBannerDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 201;
  static constexpr int kSessionDelayMs = 500;
  static constexpr const char* kMailAddress = "tavrune@harlox.com";
  static constexpr const char* kWebSite = "https://www.harlox.com/";

  explicit CAboutDlg(QWidget* parent = nullptr);
  ~CAboutDlg() override;

  // Where the session comes from; it runs on a worker thread (the tests give a slow one).
  void SetSessionSource(std::function<SessionInfo()> source) { m_source = std::move(source); }
  static SessionInfo GatherSessionInfo();
  bool HasSessionInfo() const { return m_bHaveSession; }
  // Where a click on a link goes; the desktop's handler by default.
  void SetLinkOpener(std::function<void(const QString&)> open) { m_openLink = std::move(open); }
  // The mail link: a new mail to the maker with the product as subject.
  static QString MailLink();

  QLabel* UserLabel() const { return m_pUser; }
  QLabel* ComputerLabel() const { return m_pComputer; }
  QLabel* AddressLabel() const { return m_pAddress; }
  QPushButton* MailButton() const { return m_pMail; }
  QPushButton* WebButton() const { return m_pWeb; }
  QTextBrowser* Credits() const { return m_pCredits; }

 protected:
  bool OnInitDialog() override;

 private:
  void LocalizeControls();
  void StartSessionInfo();
  void ShowSession();
  static QString CreditsMarkup();

  std::function<SessionInfo()> m_source;
  std::function<void(const QString&)> m_openLink;
  SessionInfo m_session;
  bool m_bHaveSession = false;

  QLabel* m_pProduct = nullptr;
  QLabel* m_pAuthor = nullptr;
  QLabel* m_pPicture = nullptr;
  QGroupBox* m_pSessionGroup = nullptr;
  QLabel* m_pUser = nullptr;
  QLabel* m_pComputer = nullptr;
  QLabel* m_pAddress = nullptr;
  QGroupBox* m_pContactsGroup = nullptr;
  QLabel* m_pMailLabel = nullptr;
  QPushButton* m_pMail = nullptr;
  QLabel* m_pWebLabel = nullptr;
  QPushButton* m_pWeb = nullptr;
  QGroupBox* m_pCreditsGroup = nullptr;
  QTextBrowser* m_pCredits = nullptr;
  QTimer* m_pScroll = nullptr;
  CShadeButton* m_pOk = nullptr;
};
