// Printing from the main window: single boards and multi-board runs printed to PDF through the
// seam that skips the print dialog, pages that fail, the preview window, and the board put back
// as it was after every road of the multi-board command.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QTimer>

#include "app/BoardPrinter.h"
#include "app/TavruneDlg.h"
#include "app/TavruneView.h"
#include "app/logic/BoardLayout.h"
#include "controls/BusyAnimation.h"
#include "controls/ShadeButton.h"
#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/Registry.h"
#include "exchange/MultiBoardPrintDlg.h"
#include "support/MainWindowTest.h"
#include "support/PinnedThreads.h"
#include "support/TestHost.h"

namespace {

// The page count of a PDF as poppler reads it; -1 when it cannot be read.
int PdfPages(const QString& path) {
  // The count comes from the output of poppler's pdfinfo, so a test needs that tool on the path. A
  // missing tool, a timeout of 30 seconds and a non-zero exit code all give -1, which no expected
  // page count can match.
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {path});
  if (!info.waitForFinished(30000) || info.exitCode() != 0) return -1;
  // A line such as "Pages:          12" loses its first six characters, then its padding, and
  // gives 12.
  for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
    if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
  return -1;
}

// Page 1 of a PDF rendered by poppler at a low resolution.
QImage RenderFirstPage(const QString& path, const QString& stem) {
  QProcess render;
  // With -singlefile pdftoppm adds no page number to the name, so the picture is found at the stem
  // plus ".png". At 24 dots per inch one pixel covers about a millimetre of paper.
  render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("24"),
                                            QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                            QStringLiteral("1"), QStringLiteral("-singlefile"), path, stem});
  if (!render.waitForFinished(30000) || render.exitCode() != 0) return {};
  return QImage(stem + QStringLiteral(".png"));
}

// Grey from 200 upwards counts as paper, so faint smoothing around a line is ignored while darker
// greys still count as ink.
bool IsInk(QRgb pixel) { return qGray(pixel) < 200; }

// A print target that fails at one page, recording what the loop asked of it.
class CFailingTarget : public IPrintTarget {
 public:
  // Page numbers start at 1. With failAt 3, Begin opens page 1, the first NewPage raises the
  // counter to 2 and succeeds, and the second raises it to 3 and fails. With failAt 1, Begin
  // itself fails.
  CFailingTarget(QPrinter& printer, int failAt) : m_real(printer), m_nFailAt(failAt) {}
  bool Begin(QPainter& painter) override { return m_nFailAt != 1 && m_real.Begin(painter); }
  // The counter goes up before the comparison, and the failing page is never asked of the real
  // target because && stops there.
  bool NewPage() override { return ++m_nPage != m_nFailAt && m_real.NewPage(); }
  QRect PageRect() const override { return m_real.PageRect(); }
  bool End(QPainter& painter) override { return m_real.End(painter); }
  void Abort(QPainter& painter) override {
    ++aborts;
    m_real.Abort(painter);
  }
  int aborts = 0;

 private:
  CPrinterTarget m_real;
  int m_nFailAt;
  int m_nPage = 1;
};

// Each test gets a shown main window of fixed size with a freshly generated board, and a temporary
// directory for its PDFs. The helpers only prepare a print; the test itself sets
// m_bMultiBoardPrint and starts the job.
class PrintingTest : public MainWindowTest {
 protected:
  void SetUp() override {
    // A fatal failure in the base set-up returns from here too, so the lines below do not work on
    // a window that was never set up.
    ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
    m_dialog.resize(1000, 700);
    m_dialog.show();
    QApplication::processEvents();
    m_dir = QString::fromStdString(MakeTempDir("printing"));
    m_dialog.GenerateBoard(1, 0);
    // This comes last, so that nothing recorded during the set-up counts in tests that expect no
    // message or exactly one.
    TestHost().Clear();
  }
  void TearDown() override {
    // A test that stops early at a failed assertion can leave its preview open. Left alive, it
    // would be counted among the top-level windows by a later test in the same process.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* preview = qobject_cast<QPrintPreviewDialog*>(w)) delete preview;
  }

  QString Pdf(const char* name) const { return m_dir + "/" + name + ".pdf"; }
  void PrintTo(const QString& path, QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    // The function runs only when a print is started later, after PrintTo has returned, so the
    // path and the orientation are captured by value.
    m_dialog.SetPrintOverride([path, orientation](CBoardPrinter& printer) { printer.PrintToPdf(path, orientation); });
  }
  // Fills the print context as the multi-board dialog would, with copies of the main board.
  void FillRun(int perPage, int perSolPage, int boardPages, int solPages) {
    m_dialog.m_nBoardsPerPage = perPage;
    m_dialog.m_nBoardsPerSolPage = perSolPage;
    m_dialog.m_nBoardPages = boardPages;
    m_dialog.m_nSolPages = solPages;
    m_dialog.m_pPrintBoards.clear();
    // One board is made for each place on the board pages. FillRun(2, 12, 10, 2) makes 20 boards,
    // whose 20 solutions at 12 to a page need the 2 solution pages. The caller must pass page
    // counts that fit together in this way, as nothing here works them out.
    for (int i = 0; i < perPage * boardPages; ++i) {
      auto board = std::make_unique<CBoard>();
      board->CopyFrom(Board(), kSectionAll);
      // The name is set after the copy, so that copying every section cannot put the main board's
      // name back.
      board->m_strName = "Board " + std::to_string(i + 1);
      m_dialog.m_pPrintBoards.push_back(std::move(board));
    }
  }

  QString m_dir;
};

TEST_F(PrintingTest, ASingleBoardIsOnePageWhateverMultiBoardValuesAreLeft) {
  // As a multi-board run these values would mean 10 board pages and 20 solution pages. The single
  // page expected below shows that the cleared flag decides, not the leftover counts or the 120
  // queued boards.
  FillRun(12, 6, 10, 20);
  m_dialog.m_bMultiBoardPrint = 0;
  PrintTo(Pdf("single"));
  m_dialog.PrintBoard();
  EXPECT_EQ(PdfPages(Pdf("single")), 1);
  EXPECT_TRUE(TestHost().messages.empty());
}

TEST_F(PrintingTest, TenBoardPagesAndTwoSolutionPagesAreTwelvePages) {
  FillRun(2, 12, 10, 2);
  m_dialog.m_bMultiBoardPrint = 1;
  PrintTo(Pdf("run"));
  m_dialog.PrintBoard();
  EXPECT_EQ(PdfPages(Pdf("run")), 12);
  EXPECT_EQ(m_dialog.m_bMultiBoardPrint, 0) << "Print Board always ends multi-board mode";
}

TEST_F(PrintingTest, TheBoardStaysOnThePaperAtAnyScreenZoomAndTheScreenLayoutComesBack) {
  for (const int zoom : {50, 200, 400}) {
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
      m_dialog.GetView()->SetZoom(zoom);
      // The cell size and one cell's corner are noted after the zoom is set and before printing,
      // because the print lays the same board out for paper and must then restore the screen
      // layout.
      const CRect before = Board().m_geometry.cellRect[4][4];
      const int cellBefore = Board().m_geometry.nCellSize;
      const QString path = Pdf(orientation == QPageLayout::Portrait ? "portrait" : "landscape");
      PrintTo(path, orientation);
      m_dialog.PrintBoard();
      ASSERT_EQ(PdfPages(path), 1);

      const QImage page = RenderFirstPage(path, m_dir + "/page");
      ASSERT_FALSE(page.isNull());
      // No ink touches the paper's edge, and the board covers a good part of the sheet.
      int ink = 0, edgeInk = 0;
      for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
          if (!IsInk(page.pixel(x, y))) continue;
          ++ink;
          // The border checked is two pixels wide on each side, about two millimetres of paper at
          // this resolution.
          if (x < 2 || y < 2 || x >= page.width() - 2 || y >= page.height() - 2) ++edgeInk;
        }
      }
      EXPECT_EQ(edgeInk, 0) << "zoom " << zoom;
      // At least a twentieth of the page must be ink, which catches a blank page or a tiny board
      // that would pass the edge check. A Letter page of 204 by 264 pixels needs more than 2692
      // ink pixels.
      EXPECT_GT(ink, page.width() * page.height() / 20) << "zoom " << zoom;

      // Clicks hit the cells of the window again at once.
      EXPECT_EQ(Board().m_geometry.nCellSize, cellBefore);
      EXPECT_EQ(Board().m_geometry.cellRect[4][4].left, before.left);
      EXPECT_EQ(Board().m_geometry.cellRect[4][4].top, before.top);
      EXPECT_EQ(Board().m_nZoomRatio, zoom);
    }
  }
}

TEST_F(PrintingTest, APageThatFailsAbortsTheJobAndSaysWhichPage) {
  // Three pages of 4 boards give 12 solutions, which fill one more page. The failure at page 3
  // therefore falls in the middle of a four-page job.
  FillRun(4, 12, 3, 1);
  m_dialog.m_bMultiBoardPrint = 1;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Pdf("failing"));
  CFailingTarget target(printer, 3);
  const PrintOutcome outcome = m_dialog.GetPrinter()->PrintTo(target);
  EXPECT_TRUE(outcome.bStarted);
  EXPECT_EQ(outcome.nPagesPrinted, 2);
  EXPECT_EQ(outcome.nFailedPage, 3);
  EXPECT_EQ(target.aborts, 1);
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_EQ(TestHost().messages[0], "Page 3 could not be printed; the print job was cancelled.");
}

TEST_F(PrintingTest, AJobThatCannotStartSaysSoAndDrawsNothing) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Pdf("never"));
  // Failing at page 1 makes Begin return false, so this takes the start error and not the message
  // that names a page.
  CFailingTarget target(printer, 1);
  const PrintOutcome outcome = m_dialog.GetPrinter()->PrintTo(target);
  EXPECT_FALSE(outcome.bStarted);
  EXPECT_EQ(outcome.nPagesPrinted, 0);
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_EQ(TestHost().messages[0], "Error Starting Print Job !!!");
}

TEST_F(PrintingTest, ThePreviewHidesTheWindowComesForwardOnceAndGivesTheWindowBack) {
  m_dialog.OnCommand(kIdPrintPreview);
  QPrintPreviewDialog* preview = m_dialog.GetPrinter()->GetPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->isVisible());
  EXPECT_FALSE(m_dialog.isVisible());
  EXPECT_EQ(preview->windowTitle().toStdString(), "Tavrune Sudoku 2.6b - Print Preview");

  m_dialog.OnPrintPreview();
  EXPECT_EQ(m_dialog.GetPrinter()->GetPreview(), preview) << "a second request brings the same preview forward";
  int previews = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QPrintPreviewDialog*>(w) && w->isVisible()) ++previews;
  EXPECT_EQ(previews, 1);

  preview->close();
  QApplication::processEvents();
  EXPECT_FALSE(m_dialog.GetPrinter()->IsPreviewOpen());
  EXPECT_TRUE(m_dialog.isVisible());

  // Opening the preview again after a close shows that the first one left nothing behind that
  // blocks a second. The pointer is fetched anew, since the old preview need not exist any more.
  m_dialog.OnPrintPreview();
  ASSERT_TRUE(m_dialog.GetPrinter()->IsPreviewOpen());
  m_dialog.GetPrinter()->GetPreview()->close();
  QApplication::processEvents();
  EXPECT_TRUE(m_dialog.isVisible());
  EXPECT_TRUE(TestHost().messages.empty());
}

TEST_F(PrintingTest, ThePrintDialogOffersTheFileOfTheLastPrintAgain) {
  // The user printed to a file earlier in the session.
  QPrinter& session = m_dialog.GetPrinter()->SessionPrinter();
  session.setOutputFormat(QPrinter::PdfFormat);
  session.setOutputFileName(Pdf("kept"));
  std::vector<QString> offered;
  const auto answer = [&](bool print) {
    // No print override is set here, so PrintBoard opens the real modal dialog and does not return
    // until it is closed. The timer must be queued beforehand and fires inside the dialog's own
    // event loop. The answer is captured by value because the parameter is gone by then.
    QTimer::singleShot(0, [&, print] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->printer(), &session);
      offered.push_back(dialog->printer()->outputFileName());
      print ? dialog->accept() : dialog->reject();
    });
  };
  answer(true);
  m_dialog.PrintBoard();
  EXPECT_EQ(PdfPages(Pdf("kept")), 1);
  // The second dialog is rejected: it only has to offer the same file name that the first print
  // used.
  answer(false);
  m_dialog.PrintBoard();
  EXPECT_EQ(offered, (std::vector<QString>{Pdf("kept"), Pdf("kept")}));
  EXPECT_TRUE(TestHost().messages.empty());
}

// ---- The multi-board command ----

class MultiBoardCommandTest : public PrintingTest {
 protected:
  void SetUp() override {
    PrintingTest::SetUp();
    // The zoom and entry mode are fixed values that ExpectBoardAsBefore looks for again. The name
    // and clue count depend on the generated board, so they are remembered instead.
    Board().m_nZoomRatio = 150;
    Board().m_nEntryMode = 1;
    m_dialog.GetView()->LayoutForClient();
    m_strName = Board().m_strName;
    m_nClues = Board().m_nClues;
  }
  void ExpectBoardAsBefore() {
    EXPECT_EQ(Board().m_strName, m_strName);
    EXPECT_EQ(Board().m_nClues, m_nClues);
    EXPECT_EQ(Board().m_nZoomRatio, 150);
    EXPECT_EQ(Board().m_nEntryMode, 1);
    // Besides the board's own values, the print flags must be down and the queue of boards empty,
    // or the next single print would start from the state of this run.
    EXPECT_EQ(Board().m_printContext.bMultiBoardPage, 0);
    EXPECT_EQ(Board().m_printContext.bPrintRendering, 0);
    EXPECT_EQ(m_dialog.m_bMultiBoardPrint, 0);
    EXPECT_TRUE(m_dialog.m_pPrintBoards.empty());
  }

  std::string m_strName;
  int m_nClues = 0;
};

TEST_F(MultiBoardCommandTest, ARunGeneratesPrintsBoardsAndSolutionsAndPutsTheBoardBack) {
  Settings::SetDword("MBPrintPageNbr", 3);
  Settings::SetDword("MBPrintBoardsPageNbr", 4);
  Settings::SetDword("MBPrintBoardsSolPageNbr", 6);
  PrintTo(Pdf("multi"));
  // The runner takes the place of showing the dialog modally, and what it returns is the dialog's
  // result for the command. OnPrint returns only when the run is over, so the result can be read
  // straight after it.
  m_dialog.SetMultiBoardDialogRunner([](CMultiBoardPrintDlg& dialog) {
    // The list starts at one page, so a stored 3 is index 2.
    EXPECT_EQ(dialog.PagesCombo()->currentIndex(), 2);
    dialog.OnPrint();
    return dialog.result();
  });
  m_dialog.OnCommand(kIdMultiBoardPrint);
  // 3 pages of 4 boards, then 12 solutions on pages of 6.
  EXPECT_EQ(PdfPages(Pdf("multi")), 5);
  ExpectBoardAsBefore();
  EXPECT_TRUE(TestHost().messages.empty());
}

TEST_F(MultiBoardCommandTest, ExitPrintsNothingAndLeavesTheBoard) {
  PrintTo(Pdf("exit"));
  m_dialog.SetMultiBoardDialogRunner([](CMultiBoardPrintDlg& dialog) {
    dialog.ExitButton()->click();
    return dialog.result();
  });
  m_dialog.OnMultiBoardPrint();
  EXPECT_FALSE(QFile::exists(Pdf("exit")));
  ExpectBoardAsBefore();
}

TEST_F(MultiBoardCommandTest, StopEndsTheRunAndTheDialogStaysOpen) {
  Settings::SetDword("MBPrintLevelSchema", 5);
  // A hundred pages is the top of the range, which keeps the run going long enough for the stop to
  // arrive in the middle of it.
  Settings::SetDword("MBPrintPageNbr", 100);
  PrintTo(Pdf("stopped"));
  bool openAfterStop = false;
  m_dialog.SetMultiBoardDialogRunner([&](CMultiBoardPrintDlg& dialog) {
    dialog.show();
    // The click is queued before OnPrint, which blocks until the run ends. It is delivered when
    // the run pumps its messages.
    QTimer::singleShot(0, dialog.StopButton(), [&dialog] { dialog.StopButton()->click(); });
    dialog.OnPrint();
    openAfterStop = dialog.isVisible() && !dialog.IsGenerating();
    EXPECT_EQ(dialog.GetLastRun().outcome, MultiBoardOutcome::kStopped);
    // Stop leaves the dialog open, so it takes Exit to end it and give the command a result.
    dialog.ExitButton()->click();
    return dialog.result();
  });
  m_dialog.OnMultiBoardPrint();
  EXPECT_TRUE(openAfterStop);
  EXPECT_FALSE(QFile::exists(Pdf("stopped")));
  ExpectBoardAsBefore();
}

TEST_F(MultiBoardCommandTest, TheBusyPictureMovesWhileTheBoardsAreMadeAndStopsWithTheRun) {
  // On every core the pages can be made before the picture has turned three times.
  const CPinnedThreads oneThread("1");
  Settings::SetDword("MBPrintLevelSchema", 5);
  Settings::SetDword("MBPrintPageNbr", 100);
  // The most boards a page takes: the run must outlast a few frames however fast boards are made,
  // and the poll stops it as soon as the picture has moved.
  Settings::SetDword("MBPrintBoardsPageNbr", 12);
  PrintTo(Pdf("busy"));
  bool shownAtStart = false;
  int heightAtStart = 0;
  int frameChanges = 0;
  m_dialog.SetMultiBoardDialogRunner([&](CMultiBoardPrintDlg& dialog) {
    dialog.show();
    EXPECT_FALSE(dialog.BusyPicture()->isVisible()) << "hidden until a run starts";
    CBusyAnimation* busy = dialog.BusyPicture();
    QTimer poll;
    int polls = 0;
    int lastFrame = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      // The first tick can only come from inside OnPrint, as no events are processed between
      // starting the timer and that call. It therefore sees the picture as the run begins.
      if (polls++ == 0) {
        shownAtStart = busy->isVisible() && busy->IsRunning();
        heightAtStart = busy->height();
      }
      if (busy->Frame() != lastFrame) ++frameChanges;
      lastFrame = busy->Frame();
      // The picture has moved on its own a few times (or the run has gone on for far too long).
      if (frameChanges >= 3 || polls > 3000) dialog.StopButton()->click();
    });
    // At 5 milliseconds a tick, the limit of 3000 polls ends a run whose picture never moves after
    // at least 15 seconds, and the frame count then fails the test.
    poll.start(5);
    dialog.OnPrint();
    // The timer is stopped at once, so that later event handling cannot click Stop again after the
    // run.
    poll.stop();
    EXPECT_FALSE(busy->isVisible());
    EXPECT_FALSE(busy->IsRunning());
    dialog.ExitButton()->click();
    return dialog.result();
  });
  m_dialog.OnMultiBoardPrint();
  EXPECT_TRUE(shownAtStart);
  EXPECT_GE(heightAtStart, CBusyAnimation::kSide) << "the row of the status text does not squeeze it";
  EXPECT_GE(frameChanges, 3) << "the picture moves while the run pumps its messages";
  ExpectBoardAsBefore();
}

TEST_F(MultiBoardCommandTest, ClosingTheDialogStopsTheRun) {
  Settings::SetDword("MBPrintLevelSchema", 5);
  Settings::SetDword("MBPrintPageNbr", 100);
  PrintTo(Pdf("closed"));
  m_dialog.SetMultiBoardDialogRunner([&](CMultiBoardPrintDlg& dialog) {
    dialog.show();
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.close(); });
    dialog.OnPrint();
    return dialog.result();
  });
  m_dialog.OnMultiBoardPrint();
  EXPECT_FALSE(QFile::exists(Pdf("closed")));
  ExpectBoardAsBefore();
}

TEST_F(MultiBoardCommandTest, ClosingTheMainWindowStopsTheRunAndWaitsForIt) {
  Settings::SetDword("MBPrintLevelSchema", 5);
  Settings::SetDword("MBPrintPageNbr", 100);
  PrintTo(Pdf("window-closed"));
  bool busyDuringRun = false;
  m_dialog.SetMultiBoardDialogRunner([&](CMultiBoardPrintDlg& dialog) {
    dialog.show();
    QTimer::singleShot(0, &m_dialog, [&] {
      // This is read before the close, while the run still holds the board.
      busyDuringRun = m_dialog.IsLongOperationRunning();
      m_dialog.close();
    });
    dialog.OnPrint();
    EXPECT_EQ(dialog.GetLastRun().outcome, MultiBoardOutcome::kStopped);
    EXPECT_TRUE(m_dialog.isVisible()) << "the window waits for the run to let go of the board";
    dialog.ExitButton()->click();
    return dialog.result();
  });
  m_dialog.OnCommand(kIdMultiBoardPrint);
  EXPECT_TRUE(busyDuringRun);
  ExpectBoardAsBefore();
  // The postponed close may still be waiting in the event queue when the command returns, so the
  // events are handled before the window is expected to be gone.
  QApplication::processEvents();
  EXPECT_FALSE(m_dialog.isVisible()) << "and closes once it has";
  EXPECT_FALSE(QFile::exists(Pdf("window-closed")));
}

TEST_F(MultiBoardCommandTest, APlaceThatCannotBeFilledIsNamedAndTheBoardComesBack) {
  PrintTo(Pdf("notfound"));
  m_dialog.SetMultiBoardDialogRunner([](CMultiBoardPrintDlg& dialog) {
    // With no tries allowed, the very first place fails whatever the generator would have found,
    // which makes the message predictable.
    dialog.SetMaxTriesPerBoard(0);
    dialog.OnPrint();
    return dialog.result();
  });
  m_dialog.OnMultiBoardPrint();
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_EQ(TestHost().messages[0], "No board of the wanted level was found for place 1 of page 1 after 0 tries.");
  EXPECT_FALSE(QFile::exists(Pdf("notfound")));
  ExpectBoardAsBefore();
}

TEST_F(MultiBoardCommandTest, TheDialogOpensWithTheStoredSettingsHeldToTheirRanges) {
  // Values outside the range move to its nearest end: 500 pages become 100, at index 99, and 0
  // boards per page become 2.
  Settings::SetDword("MBPrintPageNbr", 500);
  Settings::SetDword("MBPrintBoardsPageNbr", 0);
  Settings::SetDword("MBPrintAddSolBoards", 0);
  m_dialog.SetMultiBoardDialogRunner([](CMultiBoardPrintDlg& dialog) {
    EXPECT_EQ(dialog.PagesCombo()->currentIndex(), 99);
    EXPECT_EQ(dialog.GetSettings().nBoardsPerPage, 2);
    EXPECT_FALSE(dialog.SolutionButton(6)->isEnabled());
    EXPECT_FALSE(dialog.SolutionButton(12)->isEnabled());
    EXPECT_EQ(dialog.SchemaCombo()->count(), 15);
    // The choice is stored even though the dialog is then rejected. The setting held 0 before, so
    // the 12 read back can only come from this click.
    dialog.PageSizeButton(12)->click();
    return int(QDialog::Rejected);
  });
  m_dialog.OnMultiBoardPrint();
  EXPECT_EQ(Settings::GetDword("MBPrintBoardsPageNbr", 0), 12u);
  ExpectBoardAsBefore();
}

}  // namespace
