#pragma once
// The update information dialog: this program's version, the newest one the web site names, a
// sentence saying whether a newer one exists, the download link, and a box that turns the
// automatic check off. Opened with the force flag it runs the check itself first, without holding
// up the window; until the answer comes the web version reads "Unknown".

#include <QString>
#include <functional>

#include "controls/BannerDialog.h"

class CShadeButton;
class CUpdateCheck;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CUpdateInfoDlg : public CBannerDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 247;

  CUpdateInfoDlg(CUpdateCheck& check, bool force, QWidget* parent = nullptr);
  ~CUpdateInfoDlg() override;

  // The state of the box as OK took it; false after Cancel.
  bool GetDoNotCheck() const { return m_bDoNotCheck; }
  // Where a click on the link goes (the tests catch it); the desktop's browser by default.
  void SetLinkOpener(std::function<void(const QString&)> open) { m_openLink = std::move(open); }

  QLineEdit* OwnVersionEdit() const { return m_pOwnVersion; }
  QLineEdit* WebVersionEdit() const { return m_pWebVersion; }
  QLabel* SentenceLabel() const { return m_pSentence; }
  QPushButton* LinkButton() const { return m_pLink; }
  QCheckBox* DoNotCheckBox() const { return m_pDoNotCheck; }
  CShadeButton* OkButton() const { return m_pOk; }

  void accept() override;

 protected:
  bool OnInitDialog() override;

 private:
  // Shows what the check found.
  void FillFromCheck();
  // The link's caption, cut to fit the screen.
  void ShowLink();
  void OnLinkClicked();

  CUpdateCheck& m_check;
  bool m_bForce;
  bool m_bDoNotCheck = false;
  QString m_strLink;
  std::function<void(const QString&)> m_openLink;

  QGroupBox* m_pGroup = nullptr;
  QLabel* m_pOwnLabel = nullptr;
  QLineEdit* m_pOwnVersion = nullptr;
  QLabel* m_pWebLabel = nullptr;
  QLineEdit* m_pWebVersion = nullptr;
  QLabel* m_pSentence = nullptr;
  QPushButton* m_pLink = nullptr;
  QCheckBox* m_pDoNotCheck = nullptr;
  CShadeButton* m_pOk = nullptr;
};
