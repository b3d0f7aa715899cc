#pragma once
// Printing and print preview of the main window. The pages are drawn by the board view's printing
// hooks; this class runs the page loop over a print target (a printer chosen in the print dialog,
// the preview's printer, or a PDF file for the tests), and keeps the one preview window that may
// be open while the main window is hidden.

#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <functional>
#include <memory>

#include "app/logic/PrintPlan.h"

class CTavruneView;
class QPainter;
class QPrinter;
class QWidget;

// Where the pages go. The page loop asks for each page after the first and ends or aborts the job.
class IPrintTarget {
 public:
  virtual ~IPrintTarget() = default;
  // Starts the job and the painter on the first page; false when the job cannot start.
  virtual bool Begin(QPainter& painter) = 0;
  virtual bool NewPage() = 0;
  // The page's drawing rectangle, in device pixels, from the printable area's top left.
  virtual QRect PageRect() const = 0;
  virtual bool End(QPainter& painter) = 0;
  virtual void Abort(QPainter& painter) = 0;
};

// A QPrinter (a real printer, the preview's, or PDF output) as a print target.
class CPrinterTarget : public IPrintTarget {
 public:
  explicit CPrinterTarget(QPrinter& printer) : m_printer(printer) {}
  bool Begin(QPainter& painter) override;
  bool NewPage() override;
  QRect PageRect() const override;
  bool End(QPainter& painter) override;
  void Abort(QPainter& painter) override;

 private:
  QPrinter& m_printer;
};

// How a page loop ended.
struct PrintOutcome {
  bool bStarted = false;
  int nPagesPrinted = 0;
  int nFailedPage = 0;  // from 1; 0 when every page printed
};

class CBoardPrinter : public QObject {
  Q_OBJECT

 public:
  // The view that draws, and the print context of the job; both are asked at each print.
  CBoardPrinter(QWidget* mainWindow, std::function<CTavruneView*()> view, std::function<PrintPlan::Job()> job);
  ~CBoardPrinter() override;

  // The Print Board command: the print dialog, then the pages. False when nothing was printed.
  // The dialog opens on the printer of the session, so the printer, the output file and the page
  // set-up chosen last time are offered again.
  bool PrintBoard();
  QPrinter& SessionPrinter();
  // The pages of the job on a target that is already chosen; the failures are reported to the
  // user (the job could not start, or which page failed, after which the job is aborted).
  PrintOutcome PrintTo(IPrintTarget& target);
  // The same to a PDF file (no dialog): the seam that the tests print through.
  PrintOutcome PrintToPdf(const QString& path, QPageLayout::Orientation orientation = QPageLayout::Portrait,
                          QPageSize::PageSizeId pageSize = QPageSize::A4);

  // The Print PreView command: hides the main window and opens the preview, or brings the open
  // preview to the front.
  void PrintPreview();
  QPrintPreviewDialog* GetPreview() const { return m_pPreview; }
  bool IsPreviewOpen() const { return !m_pPreview.isNull(); }

  static constexpr const char* kPreviewTitleSuffix = " - Print Preview";

 signals:
  // After the preview closed and the main window is back.
  void previewClosed();

 private:
  void OnPreviewFinished();

  QWidget* m_pMainWindow;
  std::function<CTavruneView*()> m_view;
  std::function<PrintPlan::Job()> m_job;
  QPointer<QPrintPreviewDialog> m_pPreview;
  std::unique_ptr<QPrinter> m_pSessionPrinter;
};
