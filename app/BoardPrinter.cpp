/*
 * Sends the board view's pages to a printer, a PDF file or the preview through one page loop, and
 * looks after the preview window. PrintBoard, PrintToPdf and the preview's paint signal each wrap
 * a QPrinter in a CPrinterTarget and pass it to PrintTo. PrintTo fetches the view and the job
 * anew, then calls the view's begin, print and end hooks around the pages. The main window stays
 * hidden during a preview until OnPreviewFinished brings it back.
 */
#include "app/BoardPrinter.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>
#include <cstdio>

#include "app/TavruneView.h"
#include "app/logic/Product.h"
#include "engine/Host.h"
#include "engine/Language.h"

namespace {

void ReportPageFailure(int page) {
  char buffer[300];
  // The language text serves as the printf format, so each translation may hold one integer
  // placeholder at most, for the page. Longer text is cut to fit the buffer.
  std::snprintf(buffer, sizeof buffer, LoadText(str::kPageCouldNotBePrintedThePrintJob).c_str(), page);
  EngineHost().MessageBox(buffer);
}

}  // namespace

// ---- CPrinterTarget ----

bool CPrinterTarget::Begin(QPainter& painter) { return painter.begin(&m_printer); }
bool CPrinterTarget::NewPage() { return m_printer.newPage(); }
QRect CPrinterTarget::PageRect() const { return QRect(0, 0, m_printer.width(), m_printer.height()); }
bool CPrinterTarget::End(QPainter& painter) { return painter.end(); }
void CPrinterTarget::Abort(QPainter& painter) {
  m_printer.abort();
  // PrintTo also aborts when Begin has failed, and the painter may then never have become active.
  if (painter.isActive()) painter.end();
}

// ---- CBoardPrinter ----

CBoardPrinter::CBoardPrinter(QWidget* mainWindow, std::function<CTavruneView*()> view,
                             std::function<PrintPlan::Job()> job)
    : QObject(mainWindow), m_pMainWindow(mainWindow), m_view(std::move(view)), m_job(std::move(job)) {}

CBoardPrinter::~CBoardPrinter() {
  if (!m_pPreview) return;
  // The window that owns this printer is going: the preview must not show it again on its way out.
  m_pPreview->disconnect(this);
  // The preview has no parent, so it would not be deleted along with the main window.
  delete m_pPreview.data();
}

PrintOutcome CBoardPrinter::PrintTo(IPrintTarget& target) {
  PrintOutcome outcome;
  CTavruneView* view = m_view ? m_view() : nullptr;
  if (!view) {
    EngineHost().MessageBox("System Error: Invalid Pointer to Tavrune View !!!!");
    return outcome;
  }
  const PrintPlan::Job job = m_job ? m_job() : PrintPlan::Job{};
  QPainter painter;
  if (!target.Begin(painter)) {
    target.Abort(painter);
    EngineHost().MessageBox(LoadText(str::kErrorStartingPrintJob));
    return outcome;
  }
  outcome.bStarted = true;
  ViewPrintInfo info;
  info.rectDraw = target.PageRect();
  info.nMaxPage = PrintPlan::PageCount(job);
  view->CallOnBeginPrinting(painter, info);
  for (int page = 1; page <= info.nMaxPage; ++page) {
    // A page that cannot be started or drawn ends the job: the pages after it would only pile up
    // behind a printer that already failed.
    if ((page > 1 && !target.NewPage()) || !painter.isActive()) {
      outcome.nFailedPage = page;
      break;
    }
    info.nCurPage = page;
    info.nPageKind = PrintPlan::PageKindOf(job, page);
    view->CallOnPrint(painter, info);
    if (!painter.isActive()) {
      outcome.nFailedPage = page;
      break;
    }
    // Counts finished pages only: if page 2 of 3 fails, the outcome holds one printed page and a
    // failed page of 2.
    outcome.nPagesPrinted = page;
  }
  // Runs after a failed page too, so the begin hook is always paired with an end.
  view->CallOnEndPrinting(painter, info);
  // A failure to close the job shows up after the last page was drawn and is charged to that page:
  // with 3 pages done, nFailedPage becomes 3.
  if (outcome.nFailedPage == 0 && !target.End(painter)) outcome.nFailedPage = outcome.nPagesPrinted;
  if (outcome.nFailedPage != 0) {
    target.Abort(painter);
    ReportPageFailure(outcome.nFailedPage);
  }
  return outcome;
}

PrintOutcome CBoardPrinter::PrintToPdf(const QString& path, QPageLayout::Orientation orientation,
                                       QPageSize::PageSizeId pageSize) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(pageSize));
  printer.setPageOrientation(orientation);
  CPrinterTarget target(printer);
  return PrintTo(target);
}

QPrinter& CBoardPrinter::SessionPrinter() {
  if (!m_pSessionPrinter) m_pSessionPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *m_pSessionPrinter;
}

bool CBoardPrinter::PrintBoard() {
  QPrinter& printer = SessionPrinter();
  QPrintDialog dialog(&printer, m_pMainWindow);
  // All pages only: the job decides how many pages it has.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
                    QAbstractPrintDialog::PrintShowPageSize);
  dialog.setPrintRange(QAbstractPrintDialog::AllPages);
  if (dialog.exec() != QDialog::Accepted) return false;
  CPrinterTarget target(printer);
  const PrintOutcome outcome = PrintTo(target);
  // False also covers a job that broke off part way, so some pages may already have gone out.
  return outcome.bStarted && outcome.nFailedPage == 0;
}

void CBoardPrinter::PrintPreview() {
  if (m_pPreview) {
    m_pPreview->raise();
    m_pPreview->activateWindow();
    return;
  }
  if (m_pMainWindow) m_pMainWindow->hide();
  auto* preview = new QPrintPreviewDialog(static_cast<QWidget*>(nullptr));
  preview->setAttribute(Qt::WA_DeleteOnClose);
  preview->setWindowTitle(QString::fromLatin1(kProductText) + QString::fromLatin1(kPreviewTitleSuffix));
  m_pPreview = preview;
  // The dialog emits this whenever it has to lay out its pages again, for instance after a change
  // of page set-up, so the whole job runs each time.
  connect(preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) {
    CPrinterTarget target(*printer);
    PrintTo(target);
  });
  connect(preview, &QDialog::finished, this, &CBoardPrinter::OnPreviewFinished);
  preview->showMaximized();
}

void CBoardPrinter::OnPreviewFinished() {
  // The dialog still exists while it emits finished, so the QPointer has not cleared itself yet.
  // Resetting it here makes IsPreviewOpen false before previewClosed is emitted.
  m_pPreview = nullptr;
  if (m_pMainWindow) {
    m_pMainWindow->show();
    m_pMainWindow->raise();
    m_pMainWindow->activateWindow();
  }
  emit previewClosed();
}
