// The widget tests need one QApplication for the whole test program; it is made before the first
// test unless another part of the program made one already.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace {

class CGuiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // The on-screen tests ask for X; without a display they are skipped, not failed, so that a
    // plain ctest run in a build that registers them stays green.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    if (platform && std::strcmp(platform, "xcb") == 0 && (!display || !*display)) GTEST_SKIP() << "no X display";
    if (!QCoreApplication::instance()) m_pApplication = new QApplication(m_nArgc, m_argv);
  }
  void TearDown() override {
    delete m_pApplication;
    m_pApplication = nullptr;
  }

 private:
  int m_nArgc = 1;
  char m_name[16] = "gui_tests";
  char* m_argv[2] = {m_name, nullptr};
  QApplication* m_pApplication = nullptr;
};

[[maybe_unused]] ::testing::Environment* const g_guiEnvironment =
    ::testing::AddGlobalTestEnvironment(new CGuiEnvironment);

// The application keeps the modifiers of the last key or mouse event it saw: a test that ends on
// Ctrl+C would leave Ctrl held for the next one, and a click there would toggle a row instead of
// choosing it. Every test starts with no key held, as a user's first click does.
class CInputReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    if (!QCoreApplication::instance() || QGuiApplication::keyboardModifiers() == Qt::NoModifier) return;
    QWidget receiver;
    QTest::keyRelease(&receiver, Qt::Key_Control, Qt::NoModifier);
  }
};

[[maybe_unused]] const bool g_inputReset = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new CInputReset);
  return true;
}();

}  // namespace
