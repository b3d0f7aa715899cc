// The update information dialog: version texts, the sentence, the link shown as plain text and
// only for web addresses, the forced check that never holds the window, and the About box whose
// session lines wait for a worker without blocking.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "app/AboutDlg.h"
#include "app/TavruneDlg.h"
#include "app/UpdateCheck.h"
#include "app/UpdateInfoDlg.h"
#include "app/logic/MainMenu.h"
#include "controls/ShadeButton.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "support/TestHost.h"
#include "support/WaitUntil.h"
#include "tests/app/LocalHttpServer.h"

namespace {

// UTF-8 text lets the expectations compare with plain literals and lets a failure print readable
// text.
std::string Str(const QString& text) { return text.toStdString(); }

// Enter pressed where the keyboard is in a shown dialog, as a user closes a message box.
void PressEnter(QDialog& dialog) {
  // QDialog settles its default button and first focus as it is shown, so the key is sent only
  // after show() and a round of events.
  dialog.show();
  QCoreApplication::processEvents();
  // A dialog without a focus widget gets the key itself. Otherwise the key goes to the focused
  // child, and Qt passes it up to the dialog if the child ignores it.
  QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
  // sendEvent() delivers at once and takes no ownership, so the event can live on the stack.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &release);
  QCoreApplication::processEvents();
}

// Gives each test its own local server and its own check pointed at it. A test either has the
// check answered first through Answered() and opens the dialog with false, or opens it with true
// and waits until m_check stops running.
class UpdateInfoDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings branch is made before the address is stored under it. The address has to be in
    // place before a check starts.
    RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
    Settings::SetString(CUpdateCheck::kSettingUrl, m_server.Url().toStdString());
    m_check.SetTimeoutMs(300);
  }
  // The dialog after the check answered body.
  void Answered(const QByteArray& body) {
    m_server.Answer(200, body);
    // Tests build their dialog right after this without waiting, so the result must be in m_check
    // by the time Check(true) returns.
    m_check.Check(true);
  }

  // Declared before m_check, so the check is destroyed first, while the server it talks to still
  // exists.
  CLocalHttpServer m_server;
  CUpdateCheck m_check;
};

TEST_F(UpdateInfoDlgTest, ANewerVersionShowsItsLetterTheSentenceAndTheLink) {
  // The fields are major, minor, letter number and link: 2, 7 and 3 read as 2.7c, since letter 3
  // is c.
  Answered("2|7|3|https://www.harlox.com/download?v=2.7&os=linux");
  CUpdateInfoDlg dialog(m_check, false);
  QString opened;
  // The opener only records the link, so the click below can be checked without starting a
  // browser.
  dialog.SetLinkOpener([&](const QString& link) { opened = link; });
  dialog.InitDialog();
  EXPECT_EQ(Str(dialog.OwnVersionEdit()->text()), "2.6b");
  EXPECT_EQ(Str(dialog.WebVersionEdit()->text()), "2.7c");
  // rfind() with position 0 matches at the start of the text only, so this is a prefix test. With
  // a link the sentence may go on; without one it has to be exactly this text, as the next test
  // expects.
  EXPECT_EQ(Str(dialog.SentenceLabel()->text()).rfind("A new Version is Available from Internet.", 0), 0u);
  // Part of what the dialog shows comes from a server, so the label must not read markup in it.
  EXPECT_EQ(dialog.SentenceLabel()->textFormat(), Qt::PlainText);
  EXPECT_FALSE(dialog.LinkButton()->isHidden());
  // A single "&" in a button caption marks a mnemonic and would vanish, so the caption doubles it.
  // The link that is opened keeps the single one.
  EXPECT_EQ(Str(dialog.LinkButton()->text()), "https://www.harlox.com/download?v=2.7&&os=linux");
  dialog.LinkButton()->click();
  EXPECT_EQ(Str(opened), "https://www.harlox.com/download?v=2.7&os=linux");
}

TEST_F(UpdateInfoDlgTest, ANewerVersionWithoutAWebLinkAsksForNoClick) {
  // All three bodies announce 2.7c, but their last field is free text, nothing, or an address that
  // is not http or https.
  for (const char* body : {"2|7|3|see the forum", "2|7|3|", "2|7|3|ftp://www.harlox.com/"}) {
    SCOPED_TRACE(body);
    Answered(body);
    CUpdateInfoDlg dialog(m_check, false);
    dialog.InitDialog();
    EXPECT_EQ(Str(dialog.SentenceLabel()->text()), "A new Version is Available from Internet.");
    EXPECT_TRUE(dialog.LinkButton()->isHidden());
  }
  // m_check still holds the last answer of the loop, a newer version with an ftp address, so only
  // the language changes here.
  CLanguage::GetLanguage()->SetLanguage("Dutch");
  CUpdateInfoDlg dialog(m_check, false);
  dialog.InitDialog();
  EXPECT_EQ(Str(dialog.SentenceLabel()->text()), "Er is een nieuwe versie beschikbaar op internet.");
  // The language object is shared by the whole test program, so it goes back to English for the
  // tests that follow.
  CLanguage::GetLanguage()->SetLanguage("English");
}

TEST_F(UpdateInfoDlgTest, ALongLinkIsCutToFitTheScreenAndStillOpensWhole) {
  // A reply of 512 bytes: before, its caption made the dialog 3,735 pixels wide.
  const std::string start = "2|7|3|";
  // The prefix takes 6 bytes and the address up to the "?" takes 32, so 474 letters fill the reply
  // to exactly 512 bytes.
  const std::string link = "https://www.harlox.com/download?" + std::string(512 - start.size() - 32, 'q');
  Answered(QByteArray::fromStdString(start + link));
  CUpdateInfoDlg dialog(m_check, false);
  QString opened;
  dialog.SetLinkOpener([&](const QString& target) { opened = target; });
  dialog.InitDialog();
  dialog.show();
  QCoreApplication::processEvents();
  const QRect screen = dialog.screen()->availableGeometry();
  EXPECT_LE(dialog.width(), screen.width());
  // The bound grows with the screen: on one 800 pixels wide the button may take 440.
  EXPECT_LE(dialog.LinkButton()->width(), screen.width() / 2 + 40);
  EXPECT_TRUE(dialog.LinkButton()->text().startsWith(QStringLiteral("https://www.harlox.com/")));
  // The caption is cut, so the tool tip is where the whole link can still be read.
  EXPECT_EQ(Str(dialog.LinkButton()->toolTip()), link);
  dialog.LinkButton()->click();
  EXPECT_EQ(Str(opened), link);
}

TEST_F(UpdateInfoDlgTest, UpToDateSaysSoAndAnythingButAWebAddressShowsNoLink) {
  // 2, 6 and 2 read as 2.6b, the program's own version, so each body counts as up to date and
  // differs only in its last field.
  for (const char* body : {"2|6|2|javascript:alert(1)", "2|6|2|<a href=\"https://evil\">click</a>",
                           "2|6|2|file:///etc/passwd", "2|6|2|"}) {
    Answered(body);
    CUpdateInfoDlg dialog(m_check, false);
    bool opened = false;
    dialog.SetLinkOpener([&](const QString&) { opened = true; });
    dialog.InitDialog();
    EXPECT_EQ(Str(dialog.SentenceLabel()->text()), "You are using the latest version of Tavrune Sudoku");
    EXPECT_TRUE(dialog.LinkButton()->isHidden()) << body;
    // click() also works on a hidden button, so hiding it is not enough: the dialog must have no
    // link to hand to the opener.
    dialog.LinkButton()->click();
    EXPECT_FALSE(opened) << body;
  }
}

TEST_F(UpdateInfoDlgTest, AForcedCheckWithoutAConnectionShowsUnknownAndNeverHoldsTheWindow) {
  // The address is read while the server still listens. After close() the setting names a port
  // where nobody answers.
  const QString url = m_server.Url();
  m_server.close();
  Settings::SetString(CUpdateCheck::kSettingUrl, url.toStdString());
  // With true the dialog starts the check itself; with false it shows what m_check already holds.
  CUpdateInfoDlg dialog(m_check, true);
  dialog.InitDialog();
  // The dialog is set up before the answer comes.
  EXPECT_EQ(Str(dialog.WebVersionEdit()->text()), "Unknown");
  ASSERT_TRUE(WaitUntil([&] { return !m_check.IsRunning(); }));
  EXPECT_EQ(Str(dialog.WebVersionEdit()->text()), "Unknown");
  // A failed check leaves a single blank, neither the newer version sentence nor the up to date
  // one.
  EXPECT_EQ(Str(dialog.SentenceLabel()->text()), " ");
  EXPECT_TRUE(dialog.LinkButton()->isHidden());
  EXPECT_TRUE(TestHost().messages.empty());
}

TEST_F(UpdateInfoDlgTest, AForcedCheckFillsTheDialogWhenTheAnswerComes) {
  m_server.Answer(200, "2|7|0|https://www.harlox.com/");
  CUpdateInfoDlg dialog(m_check, true);
  dialog.InitDialog();
  // InitDialog() is not called again after the wait, so the new texts can only come from the
  // dialog following the end of the check.
  ASSERT_TRUE(WaitUntil([&] { return !m_check.IsRunning(); }));
  // Letter number 0 adds no letter: 2, 7 and 0 read as 2.7.
  EXPECT_EQ(Str(dialog.WebVersionEdit()->text()), "2.7");
  EXPECT_FALSE(dialog.LinkButton()->isHidden());
}

TEST_F(UpdateInfoDlgTest, WithoutAnAddressTheDialogSaysNoCheckWasMade) {
  Settings::SetString(CUpdateCheck::kSettingUrl, "");
  CUpdateInfoDlg dialog(m_check, true);
  dialog.InitDialog();
  EXPECT_EQ(Str(dialog.WebVersionEdit()->text()), "Unknown");
  EXPECT_EQ(Str(dialog.SentenceLabel()->text()),
            "No address is set for the update check (setting UpdateCheckUrl); no check was made.");
  // The server is still listening, so a count of zero means that no check was tried, not that one
  // failed.
  EXPECT_EQ(m_server.connections, 0);
}

TEST_F(UpdateInfoDlgTest, OkTakesTheBoxAndCancelDoesNot) {
  Settings::SetDword("NoUpdateCheck", 1);
  Settings::SetDword("CurrentVersion", 26);
  {
    // The first dialog lives in its own block, so it is gone before the second one is built on the
    // same settings.
    CUpdateInfoDlg dialog(m_check, false);
    dialog.InitDialog();
    EXPECT_TRUE(dialog.DoNotCheckBox()->isChecked());
    dialog.reject();
    // The box is still checked at this point. GetDoNotCheck() takes its state over on OK only, so
    // a caller can read it after a cancel and find false.
    EXPECT_FALSE(dialog.GetDoNotCheck());
  }
  CUpdateInfoDlg dialog(m_check, false);
  dialog.InitDialog();
  dialog.OkButton()->click();
  EXPECT_TRUE(dialog.GetDoNotCheck());
}

TEST_F(UpdateInfoDlgTest, EnterClosesTheDialogWithOkAndOpensNoLink) {
  // A web address keeps the link button visible, so there is a second button that Enter could have
  // pressed.
  Answered("2|7|3|https://www.harlox.com/download");
  CUpdateInfoDlg dialog(m_check, false);
  std::vector<QString> opened;
  dialog.SetLinkOpener([&](const QString& link) { opened.push_back(link); });
  dialog.InitDialog();
  PressEnter(dialog);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

TEST_F(UpdateInfoDlgTest, CheckForUpdateFromTheMenuRunsTheForcedDialog) {
  m_server.Answer(200, "2|6|2|x");
  CTavruneDlg window;
  ASSERT_TRUE(window.OnInitDialog());
  // The window is a local and is destroyed before the fixture's m_check, so the pointer stays
  // valid for the window's whole life.
  window.SetUpdateCheck(&m_check);
  window.SetConnectionProbe([] { return true; });
  // Takes the place of the modal run: it sets the dialog up, waits for the check, ticks the box
  // and accepts, as a user would. The window acts on the result that is returned.
  window.SetHelpDialogRunner([&](QDialog& dialog) {
    EXPECT_NE(dynamic_cast<CUpdateInfoDlg*>(&dialog), nullptr);
    static_cast<CUpdateInfoDlg&>(dialog).InitDialog();
    EXPECT_TRUE(WaitUntil([&] { return !m_check.IsRunning(); }));
    static_cast<CUpdateInfoDlg&>(dialog).DoNotCheckBox()->setChecked(true);
    dialog.accept();
    return dialog.result();
  });
  window.OnCommand(kIdCheckUpdate);
  EXPECT_EQ(m_server.connections, 1);
  // The window stores the box after an accepted dialog. The fallback is 0, so a setting that was
  // never written would fail here.
  EXPECT_EQ(Settings::GetDword("NoUpdateCheck", 0), 1u);
}

TEST_F(UpdateInfoDlgTest, CheckForUpdateIsDisabledWhileTheSystemReportsNoConnection) {
  m_server.Answer(200, "2|7|0|http://example.org/");
  CTavruneDlg window;
  ASSERT_TRUE(window.OnInitDialog());
  window.SetUpdateCheck(&m_check);
  bool connected = false;
  // The probe reads the flag by reference, so changing it later changes the answer without setting
  // a new probe.
  window.SetConnectionProbe([&connected] { return connected; });
  int dialogs = 0;
  window.SetHelpDialogRunner([&](QDialog& dialog) {
    ++dialogs;
    static_cast<CUpdateInfoDlg&>(dialog).InitDialog();
    EXPECT_TRUE(WaitUntil([&] { return !m_check.IsRunning(); }));
    dialog.reject();
    return dialog.result();
  });

  EXPECT_FALSE(window.GetCommandUi(kIdCheckUpdate).enabled);
  // The command is sent although it is disabled, since an accelerator or a direct call could do
  // the same. Neither a dialog nor a connection may follow.
  window.OnCommand(kIdCheckUpdate);
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(m_server.connections, 0);

  // The same window must now enable the command, so the state has to be asked for again and not
  // remembered.
  connected = true;
  EXPECT_TRUE(window.GetCommandUi(kIdCheckUpdate).enabled);
  window.OnCommand(kIdCheckUpdate);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(m_server.connections, 1);
}

// ---- About ----

TEST(AboutDlg, TheSessionArrivesFromAWorkerWhileTheBoxStaysLive) {
  CAboutDlg dialog;
  // Atomic because the test thread sets it while the worker reads it.
  std::atomic<bool> release{false};
  // The source has to be set before InitDialog(), which starts the worker on it.
  dialog.SetSessionSource([&release] {
    while (!release) QThread::msleep(5);
    return SessionInfo{QStringLiteral("alice"), QStringLiteral("workstation"), QStringLiteral("192.0.2.7")};
  });
  dialog.InitDialog();
  // Nothing is known yet, and nothing has failed either: the values stay empty.
  EXPECT_EQ(Str(dialog.UserLabel()->text()), "User Name: ");
  EXPECT_EQ(Str(dialog.ComputerLabel()->text()), "Computer Name: ");
  EXPECT_EQ(Str(dialog.AddressLabel()->text()), "TCP/IP Address: ");
  // The worker is busy well past the half second; the box goes on handling its events.
  int ticks = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
  tick.start(20);
  // The condition is never true, so this simply runs the event loop for 800 ms; the result does
  // not matter.
  WaitUntil([] { return false; }, 800);
  // A 20 ms timer can fire about 40 times in 800 ms. Asking for more than 10 leaves room for a
  // slow machine, while a blocked box would give almost none.
  EXPECT_GT(ticks, 10);
  EXPECT_FALSE(dialog.HasSessionInfo());
  // The checks above are EXPECT and not ASSERT, so this line is reached even when one fails.
  // Leaving earlier would keep the worker in its loop.
  release = true;
  ASSERT_TRUE(WaitUntil([&] { return dialog.HasSessionInfo(); }));
  EXPECT_EQ(Str(dialog.UserLabel()->text()), "User Name: alice");
  EXPECT_EQ(Str(dialog.ComputerLabel()->text()), "Computer Name: workstation");
  EXPECT_EQ(Str(dialog.AddressLabel()->text()), "TCP/IP Address: 192.0.2.7");
}

TEST(AboutDlg, TextsAndLinks) {
  CAboutDlg dialog;
  std::vector<QString> opened;
  dialog.SetLinkOpener([&](const QString& link) { opened.push_back(link); });
  dialog.SetSessionSource([] { return SessionInfo{}; });
  dialog.InitDialog();
  EXPECT_EQ(Str(dialog.windowTitle()), "About Tavrune Sudoku 2.6b");
  dialog.MailButton()->click();
  dialog.WebButton()->click();
  ASSERT_EQ(opened.size(), 2u);
  // Blanks in the subject have to be percent-encoded for a mailto link.
  EXPECT_EQ(Str(opened[0]), "mailto:tavrune@harlox.com?subject=Tavrune%20Sudoku%202.6b");
  EXPECT_EQ(Str(opened[1]), "https://www.harlox.com/");
  EXPECT_TRUE(dialog.Credits()->toPlainText().contains(QStringLiteral("Qt 6")));
  // A user name that could not be found reads "Unknown"; a missing host name and address stay empty.
  ASSERT_TRUE(WaitUntil([&] { return dialog.HasSessionInfo(); }));
  EXPECT_EQ(Str(dialog.UserLabel()->text()), "User Name: Unknown");
  EXPECT_EQ(Str(dialog.ComputerLabel()->text()), "Computer Name: ");
  EXPECT_EQ(Str(dialog.AddressLabel()->text()), "TCP/IP Address: ");
}

TEST(AboutDlg, EnterClosesTheBoxWithOkAndOpensNoLink) {
  CAboutDlg dialog;
  std::vector<QString> opened;
  dialog.SetLinkOpener([&](const QString& link) { opened.push_back(link); });
  dialog.SetSessionSource([] { return SessionInfo{}; });
  dialog.InitDialog();
  PressEnter(dialog);
  EXPECT_TRUE(opened.empty()) << "Enter started " << (opened.empty() ? "" : Str(opened[0]));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

TEST(AboutDlg, AboutFromTheMenuAndTheButton) {
  // These tests run without the fixture, so they make the settings branch themselves before the
  // window is built.
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  CTavruneDlg window;
  ASSERT_TRUE(window.OnInitDialog());
  int opened = 0;
  window.SetHelpDialogRunner([&](QDialog& dialog) {
    EXPECT_NE(dynamic_cast<CAboutDlg*>(&dialog), nullptr);
    ++opened;
    // The dialog is not run at all; only its type and the number of calls matter.
    return int(QDialog::Accepted);
  });
  window.OnCommand(kIdAbout);
  window.GetButton(kIdButtonAbout)->click();
  EXPECT_EQ(opened, 2);
}

TEST(AboutDlg, MenuKeysWorkWithTheFocusInAnEditOfTheWindow) {
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  CTavruneDlg window;
  ASSERT_TRUE(window.OnInitDialog());
  std::vector<std::string> opened;
  window.SetHelpDialogRunner([&](QDialog& dialog) {
    // The cast gives null for any other dialog, so everything but the About box is noted as
    // "update".
    opened.push_back(dynamic_cast<CAboutDlg*>(&dialog) ? "about" : "update");
    return int(QDialog::Rejected);
  });
  window.show();
  window.activateWindow();
  // Qt triggers shortcuts only in the active window, so the keys have to wait for this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QLineEdit* edit = nullptr;
  // Takes the first edit a user could type in. A read-only or hidden one would keep its text
  // anyway and prove nothing.
  for (QLineEdit* candidate : window.findChildren<QLineEdit*>())
    if (!candidate->isReadOnly() && candidate->isVisible()) {
      edit = candidate;
      break;
    }
  ASSERT_NE(edit, nullptr);
  edit->setText(QStringLiteral("Sunday Special"));
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_U, Qt::ControlModifier);
  // Ctrl+A is also "select all" in a QLineEdit, so the window's accelerator has to win over the
  // edit's own key.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(opened, (std::vector<std::string>{"update", "about"}));
  EXPECT_EQ(Str(edit->text()), "Sunday Special") << "an accelerator edited the field";
  // Keys that are no accelerators still edit.
  QTest::keyClick(edit, Qt::Key_End);
  // End has dropped any selection and put the cursor last, so this removes just the final "l".
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(Str(edit->text()), "Sunday Specia");
}

}  // namespace
