/*
 * Collects the page setup for printing several boards per page, makes the boards, and ends
 * accepted with them in m_boards. Setup choices go into m_settings and are written as soon as they
 * change, except the name pattern, which lives only in the dialog. OnPrint runs the generator on
 * the window's own thread; the generator reports back through OnAttempt, which handles waiting
 * events so that Stop, Exit and the close box work during the run. Those only set flags: m_bStop
 * ends the search, and m_bCloseAfterStop makes OnPrint close the dialog once the generator has
 * returned.
 */
#include "exchange/MultiBoardPrintDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>
#include <cstdio>

#include "controls/BusyAnimation.h"
#include "controls/ControlId.h"
#include "controls/Icons.h"
#include "controls/MessagePump.h"
#include "controls/ShadeButton.h"
#include "controls/UiText.h"
#include "engine/Board.h"
#include "engine/BoardGenerator.h"
#include "engine/Host.h"
#include "engine/Language.h"

namespace {

enum MultiBoardControl : int {
  kIdExit = 1,
  kIdBusy = 2242,
  kIdProgress = 1066,
  kIdName = 1053,
  kIdSchemaLabel = 2367,
  kIdNameLabel = 2368,
  kIdPrint = 2472,
  kIdTwo = 2481,
  kIdFour = 2482,
  kIdSix = 2483,
  kIdPagesLabel = 2484,
  kIdPages = 2485,
  kIdTwelve = 2486,
  kIdPrintFrame = 2487,
  kIdSetupFrame = 2488,
  kIdSchema = 2489,
  kIdAddSolutions = 2490,
  kIdStatus = 2491,
  kIdSolSix = 2492,
  kIdSolTwelve = 2493,
};

// The plain and the current icon of each page-size button, by its board count.
struct SizeIcons {
  int boards;
  int plain;
  int current;
};
// The solution buttons for 6 and 12 boards share these rows with the page-size buttons.
constexpr std::array<SizeIcons, 4> kSizeIcons = {{{2, kIconTwoBoards, kIconTwoBoardsCurrent},
                                                  {4, kIconFourBoards, kIconFourBoardsCurrent},
                                                  {6, kIconSixBoards, kIconSixBoardsCurrent},
                                                  {12, kIconTwelveBoards, kIconTwelveBoardsCurrent}}};

// Pump at most this often while the boards are made, so that the search does the work.
constexpr qint64 kPumpIntervalMs = 30;

using ui::Make;
using ui::Text;

// Looks the count up in kSizeIcons: 6 with current set gives kIconSixBoardsCurrent, and a count
// that is not in the table gives 0.
int IconFor(int boards, bool current) {
  for (const SizeIcons& icons : kSizeIcons)
    if (icons.boards == boards) return current ? icons.current : icons.plain;
  return 0;
}

// One clock for the whole process, started on first use and never restarted. Times taken from it
// are therefore only good for differences, and each run resets its own m_nLastPumpMs instead.
QElapsedTimer& PumpClock() {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return clock;
}

}  // namespace

// Only builds, lays out and connects the controls; texts and stored values come in OnInitDialog.
// Since the handlers are connected by then, code that fills a control blocks its signals, or the
// filling would be taken for a user's choice and written to the settings.
CMultiBoardPrintDlg::CMultiBoardPrintDlg(const CBoard& mainBoard, const CTechHierarchy& hierarchy, QWidget* parent)
    : CBannerResizingDialog(kTemplateId, parent), m_mainBoard(mainBoard), m_hierarchy(hierarchy) {
  QWidget* body = GetBody();
  m_pSetupFrame = Make<QGroupBox>(body, kIdSetupFrame);
  m_pPagesLabel = Make<QLabel>(m_pSetupFrame, kIdPagesLabel);
  m_pPages = Make<QComboBox>(m_pSetupFrame, kIdPages);
  m_pTwo = Make<CShadeButton>(m_pSetupFrame, kIdTwo);
  m_pFour = Make<CShadeButton>(m_pSetupFrame, kIdFour);
  m_pSix = Make<CShadeButton>(m_pSetupFrame, kIdSix);
  m_pTwelve = Make<CShadeButton>(m_pSetupFrame, kIdTwelve);
  m_pSchemaLabel = Make<QLabel>(m_pSetupFrame, kIdSchemaLabel);
  m_pSchema = Make<QComboBox>(m_pSetupFrame, kIdSchema);
  m_pNameLabel = Make<QLabel>(m_pSetupFrame, kIdNameLabel);
  m_pName = Make<QLineEdit>(m_pSetupFrame, kIdName);
  m_pAddSolutions = Make<QCheckBox>(m_pSetupFrame, kIdAddSolutions);
  m_pSolSix = Make<CShadeButton>(m_pSetupFrame, kIdSolSix);
  m_pSolTwelve = Make<CShadeButton>(m_pSetupFrame, kIdSolTwelve);

  auto* setup = new QGridLayout(m_pSetupFrame);
  setup->addWidget(m_pPagesLabel, 0, 0);
  setup->addWidget(m_pPages, 0, 1);
  auto* sizes = new QHBoxLayout;
  for (CShadeButton* button : {m_pTwo, m_pFour, m_pSix, m_pTwelve}) sizes->addWidget(button);
  setup->addLayout(sizes, 1, 0, 1, 2);
  setup->addWidget(m_pSchemaLabel, 2, 0);
  setup->addWidget(m_pSchema, 2, 1);
  setup->addWidget(m_pNameLabel, 3, 0);
  setup->addWidget(m_pName, 3, 1);
  auto* solutions = new QHBoxLayout;
  solutions->addWidget(m_pAddSolutions);
  solutions->addStretch(1);
  solutions->addWidget(m_pSolSix);
  solutions->addWidget(m_pSolTwelve);
  setup->addLayout(solutions, 4, 0, 1, 2);
  setup->setColumnStretch(1, 1);

  m_pPrintFrame = Make<QGroupBox>(body, kIdPrintFrame);
  m_pPrint = Make<CShadeButton>(m_pPrintFrame, kIdPrint);
  m_pStop = Make<CShadeButton>(m_pPrintFrame, 0);
  m_pProgress = Make<QProgressBar>(m_pPrintFrame, kIdProgress);
  m_pProgress->setTextVisible(false);
  m_pStatus = Make<QLabel>(m_pPrintFrame, kIdStatus);
  m_pBusy = Make<CBusyAnimation>(m_pPrintFrame, kIdBusy);
  auto* print = new QGridLayout(m_pPrintFrame);
  print->addWidget(m_pPrint, 0, 0);
  print->addWidget(m_pProgress, 0, 1);
  print->addWidget(m_pStop, 0, 2);
  print->addWidget(m_pBusy, 1, 0, Qt::AlignCenter);
  print->addWidget(m_pStatus, 1, 1, 1, 2);
  print->setColumnStretch(1, 1);

  m_pExit = Make<CShadeButton>(body, kIdExit);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(m_pExit);
  auto* layout = new QVBoxLayout(body);
  layout->addWidget(m_pSetupFrame);
  layout->addWidget(m_pPrintFrame);
  layout->addStretch(1);
  layout->addLayout(bottom);

  connect(m_pTwo, &QPushButton::clicked, this, [this] { OnBoardsPerPage(2); });
  connect(m_pFour, &QPushButton::clicked, this, [this] { OnBoardsPerPage(4); });
  connect(m_pSix, &QPushButton::clicked, this, [this] { OnBoardsPerPage(6); });
  connect(m_pTwelve, &QPushButton::clicked, this, [this] { OnBoardsPerPage(12); });
  connect(m_pSolSix, &QPushButton::clicked, this, [this] { OnBoardsPerSolPage(6); });
  connect(m_pSolTwelve, &QPushButton::clicked, this, [this] { OnBoardsPerSolPage(12); });
  connect(m_pPages, &QComboBox::currentIndexChanged, this, &CMultiBoardPrintDlg::OnPagesChange);
  connect(m_pSchema, &QComboBox::currentIndexChanged, this, &CMultiBoardPrintDlg::OnLevelSchemaChange);
  connect(m_pAddSolutions, &QCheckBox::toggled, this, &CMultiBoardPrintDlg::OnAddSolutions);
  connect(m_pName, &QLineEdit::textChanged, this, &CMultiBoardPrintDlg::OnChangeName);
  connect(m_pPrint, &QPushButton::clicked, this, &CMultiBoardPrintDlg::OnPrint);
  connect(m_pStop, &QPushButton::clicked, this, &CMultiBoardPrintDlg::OnStop);
  // Exit carries the OK id but never prints.
  connect(m_pExit, &QPushButton::clicked, this, &CMultiBoardPrintDlg::reject);
}

CMultiBoardPrintDlg::~CMultiBoardPrintDlg() = default;

bool CMultiBoardPrintDlg::OnInitDialog() {
  CBannerResizingDialog::OnInitDialog();
  SetResizable(true, false);
  // Has to come before LocalizeControls, which selects the stored level schema, and before the
  // fills further down.
  m_settings = MultiBoardSettings::Read();
  for (CShadeButton* button : {m_pTwo, m_pFour, m_pSix, m_pTwelve, m_pSolSix, m_pSolTwelve, m_pPrint, m_pStop, m_pExit})
    button->SetStandardShade();
  m_pExit->SetIconId(kIconOk);
  m_pStop->SetIconId(kIconStop);
  m_pProgress->hide();
  m_pStatus->hide();
  m_pStop->hide();
  m_pBusy->Stop();
  {
    const QSignalBlocker quiet(m_pName);
    m_pName->setText(QString::fromLatin1(MultiBoardPlan::kDefaultNamePattern));
  }
  // Set by hand because the blocked textChanged signal did not reach OnChangeName.
  m_strNamePattern = MultiBoardPlan::kDefaultNamePattern;
  LocalizeControls();

  // This generator only tests that one can be initialized for the board size; it is dropped on
  // return, and OnPrint makes its own.
  CBoardGenerator generator;
  // Any default size other than 16 counts as 9.
  const int n = m_mainBoard.m_nDefaultBoardSize == 16 ? 16 : 9;
  if (!generator.Init(n)) {
    EngineHost().MessageBox(LoadText(str::kUnableToInitializeGeneratorEndOfJob));
    return false;
  }

  {
    // The first item added to an empty combo box becomes current. Unblocked, that would call
    // OnPagesChange(0) and overwrite the stored page count with 1 before it is selected below.
    const QSignalBlocker quiet(m_pPages);
    m_pPages->clear();
    for (int i = MultiBoardPlan::kMinPages; i <= MultiBoardPlan::kMaxPages; ++i)
      m_pPages->addItem(QString::fromStdString(MultiBoardPlan::PagesEntry(i)));
    // Index and page count differ by one, which relies on the list starting at one page: 3 stored
    // pages select index 2, and OnPagesChange turns index 2 back into 3.
    m_pPages->setCurrentIndex(m_settings.nBoardPages - 1);
  }
  {
    const QSignalBlocker quiet(m_pAddSolutions);
    m_pAddSolutions->setChecked(m_settings.bAddSolutions != 0);
  }
  // The blocked toggled signal did not run OnAddSolutions, so the two buttons are matched to the
  // check box here.
  m_pSolSix->setEnabled(m_settings.bAddSolutions != 0);
  m_pSolTwelve->setEnabled(m_settings.bAddSolutions != 0);
  UpdatePageSizeIcons();
  UpdateSolutionIcons();
  return true;
}

void CMultiBoardPrintDlg::LocalizeControls() {
  SetBannerTitle(Text(str::kMultiBoardsPagesSetup));
  setWindowTitle(Text(str::kMultiBoardsPagesSetup));
  m_pSetupFrame->setTitle(Text(str::kMultiBoardsPagesSetup, kModePadded));
  m_pPagesLabel->setText(Text(str::kNumberOfPagesToPrint, kModeColon));
  m_pTwo->setText(Text(str::kTwoBoardsPages));
  m_pFour->setText(Text(str::kFourBoardsPages));
  m_pSix->setText(Text(str::kSixBoardsPages));
  m_pTwelve->setText(Text(str::kTwelveBoardsPages));
  m_pSchemaLabel->setText(Text(str::kBoardsLevel, kModeColon));
  m_pNameLabel->setText(Text(str::kBoardsName, kModeColon));
  m_pAddSolutions->setText(Text(str::kAddBoardsSolution));
  m_pSolSix->setText(QStringLiteral("Six Boards"));
  m_pSolTwelve->setText(QStringLiteral("Twelve Boards"));
  m_pPrintFrame->setTitle(Text(str::kMultiBoardsPagesPrint, kModePadded));
  m_pPrint->setText(Text(str::kPrint));
  m_pStop->setText(Text(str::kStop));
  m_pExit->setText(QStringLiteral("Exit"));
  // Without the blocker, adding the first schema would make index 0 current and store it, and the
  // selection at the end would then read 0 instead of the user's schema.
  const QSignalBlocker quiet(m_pSchema);
  m_pSchema->clear();
  for (int schema = 0; schema < MultiBoardPlan::kSchemaCount; ++schema)
    m_pSchema->addItem(QString::fromStdString(MultiBoardPlan::SchemaText(schema)));
  m_pSchema->setCurrentIndex(m_settings.nLevelSchema);
}

// The null result for a count without a button also serves OnBoardsPerPage as its check for a
// valid count.
CShadeButton* CMultiBoardPrintDlg::PageSizeButton(int boards) const {
  switch (boards) {
    case 2:
      return m_pTwo;
    case 4:
      return m_pFour;
    case 6:
      return m_pSix;
    case 12:
      return m_pTwelve;
    default:
      return nullptr;
  }
}

CShadeButton* CMultiBoardPrintDlg::SolutionButton(int boards) const {
  return boards == 6 ? m_pSolSix : boards == 12 ? m_pSolTwelve : nullptr;
}

// Each count in kBoardsPerPageChoices needs a button in PageSizeButton, as the result is used
// without a null check; a new choice has to be added in both places.
void CMultiBoardPrintDlg::UpdatePageSizeIcons() {
  for (int boards : MultiBoardPlan::kBoardsPerPageChoices)
    PageSizeButton(boards)->SetIconId(IconFor(boards, boards == m_settings.nBoardsPerPage));
}

// The same rule ties kBoardsPerSolPageChoices to SolutionButton.
void CMultiBoardPrintDlg::UpdateSolutionIcons() {
  for (int boards : MultiBoardPlan::kBoardsPerSolPageChoices)
    SolutionButton(boards)->SetIconId(IconFor(boards, boards == m_settings.nBoardsPerSolPage));
}

// The new size is stored at once, so it is kept even if the dialog is then left without printing.
void CMultiBoardPrintDlg::OnBoardsPerPage(int boards) {
  if (!PageSizeButton(boards)) return;
  m_settings.nBoardsPerPage = boards;
  UpdatePageSizeIcons();
  m_settings.WriteBoardsPerPage();
}

void CMultiBoardPrintDlg::OnBoardsPerSolPage(int boards) {
  if (!SolutionButton(boards)) return;
  m_settings.nBoardsPerSolPage = boards;
  UpdateSolutionIcons();
  m_settings.WriteBoardsPerSolPage();
}

void CMultiBoardPrintDlg::OnPagesChange(int index) {
  // A combo box reports -1 when it has no current item; that is not a page count and must not be
  // stored.
  if (index < 0) return;
  m_settings.nBoardPages = index + 1;
  m_settings.WriteBoardPages();
}

void CMultiBoardPrintDlg::OnAddSolutions(bool checked) {
  m_settings.bAddSolutions = checked ? 1 : 0;
  m_pSolSix->setEnabled(checked);
  m_pSolTwelve->setEnabled(checked);
  m_settings.WriteAddSolutions();
}

// The pattern is not written to the settings: each opening starts again from the default name.
void CMultiBoardPrintDlg::OnChangeName(const QString& text) { m_strNamePattern = text.toStdString(); }

void CMultiBoardPrintDlg::OnLevelSchemaChange(int index) {
  if (index < 0) return;
  m_settings.nLevelSchema = index;
  m_settings.WriteLevelSchema();
}

// Switches the window between setup and running. Events are handled during the run, so whatever
// could change the settings or start a second run has to be disabled, while Stop is shown only
// then.
void CMultiBoardPrintDlg::SetGenerating(bool on) {
  m_bGenerating = on;
  // Disabling the frame disables its children too. Enabling it again leaves the solution buttons
  // disabled if OnAddSolutions had turned them off.
  m_pSetupFrame->setEnabled(!on);
  m_pPrint->setEnabled(!on);
  m_pExit->setEnabled(!on);
  m_pStop->setVisible(on);
  m_pStop->setEnabled(on);
  m_pProgress->setVisible(on);
  m_pStatus->setVisible(on);
  if (on) {
    // The bar spans one page, not the whole run: with 6 boards per page, place 0 shows as 1 and
    // place 5 fills it.
    m_pProgress->setRange(0, m_settings.nBoardsPerPage);
    m_pProgress->setValue(0);
    m_pBusy->Start();
  } else {
    m_pProgress->setValue(0);
    m_pBusy->Stop();
  }
}

// Called back during the run; place counts from 0, while page is shown as it comes. A false result
// asks the generator to stop.
bool CMultiBoardPrintDlg::OnAttempt(int place, int page, int pages) {
  m_pProgress->setValue(place + 1);
  char buffer[120];
  std::snprintf(buffer, sizeof buffer, "Generating Boards for Page %d of %d ...", page, pages);
  m_pStatus->setText(QString::fromLatin1(buffer));
  const qint64 now = PumpClock().elapsed();
  // The -1 set by OnPrint makes the first attempt of a run pump at once. After that, a pump at 100
  // ms means an attempt at 120 ms skips it and one at 130 ms pumps again.
  if (m_nLastPumpMs < 0 || now - m_nLastPumpMs >= kPumpIntervalMs) {
    m_nLastPumpMs = now;
    // Stop, reject or closeEvent may run inside this call and set m_bStop, so the flag is read
    // only afterwards. A false from the pump counts as a stop as well.
    if (!PumpPendingMessages()) m_bStop = true;
  }
  return !m_bStop;
}

void CMultiBoardPrintDlg::OnPrint() {
  // Events are handled while Run is still on the stack, so a second call must not clear the boards
  // being filled.
  if (m_bGenerating) return;
  m_boards.clear();
  m_nSolPages = 0;
  // Flags left by an earlier stopped run would end this one at its first attempt.
  m_bStop = false;
  m_bCloseAfterStop = false;
  m_nLastPumpMs = -1;
  SetGenerating(true);
  CMultiBoardGenerator generator(m_mainBoard, m_hierarchy, m_settings, m_strNamePattern);
  generator.SetMaxTriesPerBoard(m_nMaxTries);
  m_lastRun = generator.Run(m_boards, *this);
  // Has to precede the outcomes below: while m_bGenerating is set, closeEvent ignores a close and
  // reject only asks for a stop.
  SetGenerating(false);

  switch (m_lastRun.outcome) {
    case MultiBoardOutcome::kCompleted:
      // Counted from the boards actually made, and before accept, so that the figure is ready when
      // the caller gets control back.
      m_nSolPages = MultiBoardPlan::SolutionPages(static_cast<int>(m_boards.size()), m_settings.nBoardsPerSolPage,
                                                  m_settings.bAddSolutions != 0);
      QDialog::accept();
      return;
    case MultiBoardOutcome::kNotFound:
      // Boards found before the failure are dropped, so a rejected dialog never hands over a
      // partial set.
      m_boards.clear();
      ReportNotFound(m_lastRun);
      QDialog::reject();
      return;
    case MultiBoardOutcome::kStopped:
    case MultiBoardOutcome::kNotStarted:
      m_boards.clear();
      // After a plain Stop the dialog stays open for another try; it closes only if the user tried
      // to close it during the run.
      if (m_bCloseAfterStop) QDialog::reject();
      return;
  }
}

void CMultiBoardPrintDlg::ReportNotFound(const MultiBoardResult& run) {
  char buffer[400];
  // The format is the language text itself, so each translation has to keep the conversions for
  // place, page and try limit in this order. The place counts from 0 and is raised by one for the
  // reader; a text too long for the buffer is cut.
  std::snprintf(buffer, sizeof buffer, LoadText(str::kNoBoardOfTheWantedLevelWasFound).c_str(), run.nPlace + 1,
                run.nPage, m_nMaxTries);
  EngineHost().MessageBox(buffer);
}

// Takes effect when OnAttempt next returns; the button itself does not interrupt the attempt in
// hand.
void CMultiBoardPrintDlg::OnStop() { m_bStop = true; }

void CMultiBoardPrintDlg::reject() {
  // Closing while the boards are made stops the run; the dialog then ends from OnPrint, after the
  // generation has let go of its board and solver.
  if (m_bGenerating) {
    m_bStop = true;
    m_bCloseAfterStop = true;
    return;
  }
  QDialog::reject();
}

// The close box is treated as reject treats Exit. The event is ignored during a run because the
// generator still calls back into this dialog.
void CMultiBoardPrintDlg::closeEvent(QCloseEvent* event) {
  if (m_bGenerating) {
    m_bStop = true;
    m_bCloseAfterStop = true;
    event->ignore();
    return;
  }
  CBannerResizingDialog::closeEvent(event);
}
