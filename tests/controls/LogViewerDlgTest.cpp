/*
 * Runs the log viewer dialog on files, a folder, a FIFO and a device, and checks the text it
 * displays, the messages the test host collects, and the layout. Most tests build a ShownViewer,
 * which sets the path and shows the dialog while the file is still unread, then wait for the
 * pending load to end before they look at text or messages. The messages gather in one host that
 * the tests reach through TestHost(), so a loop that expects one message per case clears it first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLayout>
#include <QPlainTextEdit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "controls/LogViewerDlg.h"
#include "controls/ShadeButton.h"
#include "controls/SideBanner.h"
#include "engine/FileSystem.h"
#include "engine/Language.h"
#include "support/TestHost.h"
#include "support/WaitUntil.h"

namespace {

// Compared by equality, so the spacing and the trailing blank count; a reason, when there is one,
// follows on a new line.
const std::string kUnableToRead = "Unable to Read Log File !!! End of Job . ";

// The viewer as a caller runs it, shown without a modal loop.
struct ShownViewer {
  explicit ShownViewer(const std::string& path) {
    dialog.m_strFilePath = path;
    dialog.show();
  }
  // True means only that no load is pending any more, not that it succeeded: a missing file ends
  // the wait too.
  bool WaitForLoad() {
    return WaitUntil([this] { return !dialog.IsLoadPending(); }, 3000);
  }
  QString Text() const { return dialog.LogEdit()->toPlainText(); }
  CLogViewerDlg dialog;
};

TEST(LogViewerDlg, ShowsAFileOfTheProgramDirectoryAQuarterSecondAfterOpening) {
  const std::string path = FileSystem::ProgramFile("SolveLog.txt");
  // CRLF line ends, a non-ASCII letter and a last line without a break: the viewer must give back
  // bare \n and add nothing at the end.
  PutFileBytes(path, "Board: Default\r\nStep 1: Naked Single r1c1 = 5\r\nÉtape finale\nlast line");
  ShownViewer viewer(path);
  EXPECT_TRUE(viewer.dialog.IsLoadPending());
  EXPECT_TRUE(viewer.Text().isEmpty()) << "the file is read after the window is up";
  ASSERT_TRUE(viewer.WaitForLoad());

  EXPECT_EQ(viewer.Text(), QStringLiteral("Board: Default\nStep 1: Naked Single r1c1 = 5\nÉtape finale\nlast line"));
  EXPECT_TRUE(TestHost().messages.empty());
  EXPECT_TRUE(viewer.dialog.LogEdit()->isReadOnly());
  // QFontInfo describes the font really in use, whereas font() alone gives only the one requested.
  EXPECT_TRUE(QFontInfo(viewer.dialog.LogEdit()->font()).fixedPitch());
  EXPECT_EQ(viewer.dialog.LogEdit()->font().pointSize(), CLogViewerDlg::kFontPointSize);
  EXPECT_TRUE(viewer.dialog.isVisible());
}

TEST(LogViewerDlg, SetsEveryTextFromTheStringTableAndExitClosesAsOk) {
  struct Case {
    const char* language;
    // Added to a string id to reach that language's text: the French title is kViewLogFile + 1000.
    unsigned offset;
  };
  for (const Case& c : {Case{"English", 0}, Case{"French", 1000}, Case{"Dutch", 3000}}) {
    SCOPED_TRACE(c.language);
    CLanguage::GetLanguage()->SetLanguage(c.language);
    const QString title = QString::fromStdString(CLanguage::LookUp(str::kViewLogFile + c.offset));
    CLogViewerDlg dialog;
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.GetBanner()->GetTitle(), title);
    EXPECT_EQ(dialog.GroupBox()->title(), QLatin1Char(' ') + title + QLatin1Char(' '));
    EXPECT_EQ(dialog.ExitButton()->text(), QString::fromStdString(CLanguage::LookUp(str::kExit + c.offset)));
    EXPECT_TRUE(dialog.ExitButton()->IsShaded());
    EXPECT_EQ(dialog.ExitButton()->GetIconId(), 301);
  }
  // The language outlasts the loop's dialogs, so it is set back here; LoadText() takes no offset
  // and must follow the current language.
  CLanguage::GetLanguage()->SetLanguage("English");
  EXPECT_EQ(LoadText(str::kViewLogFile), "View Log File");
}

TEST(LogViewerDlg, ClosingBeforeTheFileIsReadReadsNothingAndShowsNoMessage) {
  // The file is missing: a load after closing would show a box over a window that is gone.
  ShownViewer viewer(FileSystem::ProgramFile("SolveLog.txt"));
  viewer.dialog.ExitButton()->click();
  EXPECT_FALSE(viewer.dialog.isVisible());
  EXPECT_EQ(viewer.dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(viewer.dialog.IsLoadPending());
  // The result is ignored because this wait should time out: twice the load delay gives a load
  // that was not cancelled time to post its message.
  WaitUntil([] { return !TestHost().messages.empty(); }, 2 * CLogViewerDlg::kLoadDelayMs);
  EXPECT_TRUE(TestHost().messages.empty());
}

TEST(LogViewerDlg, AFileThatCannotBeShownGivesOneClearMessageAndAnEmptyViewer) {
  const std::string directory = FileSystem::ProgramDirectory();
  PutFileBytes(directory + "/BatchProcData.txt", "");
  std::filesystem::create_directories(directory + "/folder");
  ::unlink((directory + "/pipe").c_str());
  // mkfifo() fails if the name exists, hence the unlink before it. Nothing writes to this pipe, so
  // an ordinary blocking open for reading would hang.
  ASSERT_EQ(::mkfifo((directory + "/pipe").c_str(), 0600), 0);
  struct Case {
    const char* what;
    std::string path;
    const char* why;  // the reason the message names with the file; null when the file was read
  };
  // Before, the FIFO held the window until it was killed.
  const Case cases[] = {
      {"missing file", directory + "/SolveLog.txt", "Missing File"},
      {"empty file", directory + "/BatchProcData.txt", nullptr},
      {"no path set", "", nullptr},
      {"a folder", directory + "/folder", "Folder, not a File"},
      {"a FIFO", directory + "/pipe", "Not a Regular File"},
      {"an endless device", "/dev/zero", "Not a Regular File"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestHost().Clear();
    ShownViewer viewer(c.path);
    ASSERT_TRUE(viewer.WaitForLoad());
    ASSERT_EQ(TestHost().messages.size(), 1u);
    // For /dev/zero the second line is "The file /dev/zero could not be read (Not a Regular
    // File)."; the empty file and the unset path give the first line alone.
    const std::string expected =
        c.why ? kUnableToRead + "\nThe file " + c.path + " could not be read (" + c.why + ")." : kUnableToRead;
    EXPECT_EQ(TestHost().messages[0], expected);
    EXPECT_TRUE(viewer.Text().isEmpty());
    EXPECT_TRUE(viewer.dialog.isVisible()) << "the viewer stays open after the message";
  }
}

TEST(LogViewerDlg, ShowsALogThatAnotherWriterStillHoldsOpen) {
  const std::string path = FileSystem::ProgramFile("SolveLog.txt");
  std::ofstream writer(path, std::ios::binary);
  writer << "first run\r\n";
  // Without the flush the bytes could still sit in the stream's buffer, out of the viewer's sight.
  writer.flush();

  ShownViewer viewer(path);
  ASSERT_TRUE(viewer.WaitForLoad());
  EXPECT_EQ(viewer.Text(), QStringLiteral("first run\n"));

  // Reading again shows what the writer added meanwhile, and the last text only.
  writer << "second run\r\n";
  writer.flush();
  // Called directly, LoadFile() has replaced the text by the time it returns, so no wait is
  // needed.
  EXPECT_TRUE(viewer.dialog.LoadFile());
  EXPECT_EQ(viewer.Text(), QStringLiteral("first run\nsecond run\n"));
  EXPECT_TRUE(TestHost().messages.empty());

  // A file emptied by its writer clears the viewer instead of leaving the old text.
  writer.close();
  PutFileBytes(path, "");
  // An empty file counts as a failed load and adds the test's first message.
  EXPECT_FALSE(viewer.dialog.LoadFile());
  EXPECT_TRUE(viewer.Text().isEmpty());
  EXPECT_EQ(TestHost().messages.size(), 1u);
}

TEST(LogViewerDlg, ResizingEnlargesTheTextAndTheExitButtonFollowsTheBottomEdge) {
  const std::string path = FileSystem::ProgramFile("SolveLog.txt");
  PutFileBytes(path, "line\r\n");
  ShownViewer viewer(path);
  ASSERT_TRUE(viewer.WaitForLoad());
  CLogViewerDlg& dialog = viewer.dialog;
  // Applies the layout at once, so the sizes taken next are settled ones.
  dialog.layout()->activate();
  const QSize textBefore = dialog.LogEdit()->size();
  const auto gapToBottom = [&dialog] {
    // The button's bottom edge in dialog coordinates, taken from the height: a bottom at 490 in a
    // dialog 500 high leaves 10.
    return dialog.height() - dialog.ExitButton()->mapTo(&dialog, QPoint(0, dialog.ExitButton()->height())).y();
  };
  const int gapBefore = gapToBottom();

  dialog.resize(dialog.width() + 200, dialog.height() + 150);
  dialog.layout()->activate();
  // The text takes all the added space, while the button keeps its size hint and its gap.
  EXPECT_EQ(dialog.LogEdit()->width(), textBefore.width() + 200);
  EXPECT_EQ(dialog.LogEdit()->height(), textBefore.height() + 150);
  EXPECT_EQ(gapToBottom(), gapBefore);
  EXPECT_EQ(dialog.ExitButton()->size(), dialog.ExitButton()->sizeHint());
}

}  // namespace
