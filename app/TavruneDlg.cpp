/*
 * Builds the main window around one board, its solver and the view that draws them, and carries
 * out the menu, button and keyboard commands. Menu items, accelerators and most command buttons
 * meet in OnCommand, which tests the item's rule, guards board-changing commands with a
 * CLongOperation and tries three handlers in turn. Results come back through the status bar,
 * UpdateTitleAndMode for the buttons and UpdateTabPages for the side panes. OnInitDialog must run
 * before the window is used, because the constructor creates none of these objects. Layout,
 * language and generation choices are kept in the settings between runs.
 */
#include "app/TavruneDlg.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QTimerEvent>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>
#include <sstream>

#include "app/AcceleratorsFirst.h"
#include "app/AssignWordokuDlg.h"
#include "app/BoardPrinter.h"
#include "app/CellPadDlg.h"
#include "app/GetTechniqueDlg.h"
#include "app/OptionsDlg.h"
#include "app/QtTranslations.h"
#include "app/TechHierarchyDlg.h"
#include "app/UpdateCheck.h"
#include "app/ValueButtonBar.h"
#include "app/logic/OptionsModel.h"
#include "app/logic/Product.h"
#include "app/logic/UpdateRules.h"
#include "app/logic/ViewInput.h"
#include "controls/Clipboard.h"
#include "controls/FontButton.h"
#include "controls/HintPainter.h"
#include "controls/HoverSound.h"
#include "controls/ScreenFit.h"
#include "controls/ShadeButton.h"
#include "controls/SudokuAnimation.h"
#include "controls/UiText.h"
#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/FileSystem.h"
#include "engine/HierarchyFile.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "engine/SolveStep.h"
#include "exchange/BoardFileHooks.h"
#include "exchange/ExportHooks.h"
#include "exchange/GenProgressDlg.h"
#include "exchange/ImportBoardDlg.h"
#include "exchange/MultiBoardPrintDlg.h"
#include "exchange/TechniqueBoardGenDlg.h"
#include "panels/BoardInfoPane.h"
#include "panels/HintInfoPane.h"
#include "panels/SolveLogPane.h"

namespace {

constexpr const char* kSettingWindowPlacement = "WindowPlacement";
constexpr const char* kSettingSplitter = "SplitterPosition";
constexpr const char* kSettingMenuStyle = "MenuStyle";
constexpr const char* kSettingLanguageName = "LanguageName";
constexpr const char* kSettingLanguageMenu = "LanguageMenu";
constexpr const char* kSettingLastSolveTech = "LastSolveTech";
// The value names keep the spelling that earlier versions stored.
constexpr const char* kSettingGenerationLevel = "DefautGenerationLevel";
constexpr const char* kSettingGenerationStyle = "DefautGenerationStyle";
constexpr const char* kSettingHomePage = "HomePageUrl";
constexpr const char* kDefaultHomePage = "https://www.harlox.com/";
constexpr const char* kBoardDataFile = "BoardData.sbd";
constexpr const char* kEllipsis = "...";

// The tab captions, in tab order.
constexpr std::array<unsigned, 3> kTabTextIds = {str::kBoard, str::kHint, str::kResolution};

// Buttons that carry a text of the string table.
struct ButtonText {
  unsigned button;
  unsigned textId;
};
constexpr std::array<ButtonText, 4> kButtonTexts = {{{kIdButtonHint, str::kHint},
                                                     {kIdButtonHistory, str::kHistory},
                                                     {kIdButtonAbout, str::kAbout},
                                                     {kIdButtonExit, str::kExit}}};

// The icons of the shaded buttons.
struct ButtonIcon {
  unsigned button;
  int iconId;
};
constexpr std::array<ButtonIcon, 5> kButtonIcons = {
    {{kIdButtonAbout, 302}, {kIdButtonExit, 304}, {kIdButtonHint, 325}, {kIdButtonRedo, 378}, {kIdButtonUndo, 379}}};

// Commands that change the board, or read it while a dialog of their own runs; none of them may
// start while another is under way.
constexpr std::array<unsigned, 32> kBoardCommands = {kIdFileNew,
                                                     kIdFileOpen,
                                                     kIdFileSave,
                                                     kIdFileSaveAs,
                                                     kIdFilePrintAlias,
                                                     kIdFileDelete,
                                                     kIdImportClipboard,
                                                     kIdImportFile,
                                                     kIdExportClipboard,
                                                     kIdExportFile,
                                                     kIdPageSetup,
                                                     kIdPrintPreview,
                                                     kIdPrintBoard,
                                                     kIdMultiBoardPrint,
                                                     kIdEnterNewBoard,
                                                     kIdSolveBoard,
                                                     kIdResetBoard,
                                                     kIdSudokuMode,
                                                     kIdWordokuMode,
                                                     kIdAssignWordoku,
                                                     kIdDefaultGeneration,
                                                     kIdSpecialGeneration,
                                                     kIdUndo,
                                                     kIdRedo,
                                                     kIdHint,
                                                     kIdJumpToTechnique,
                                                     kIdSolveBruteForce,
                                                     kIdSolveLogically,
                                                     kIdBoardOptions,
                                                     kIdAdvancedOptions,
                                                     kIdBoardSize9,
                                                     kIdBoardSize16};

// Commands after which the tab of what they produced comes forward: a solve, a hint, a new board.
constexpr std::array<unsigned, 12> kTabChoosingCommands = {
    kIdFileNew,           kIdFileOpen,      kIdImportClipboard, kIdImportFile, kIdSpecialGeneration,
    kIdDefaultGeneration, kIdBoardSize9,    kIdBoardSize16,     kIdHint,       kIdJumpToTechnique,
    kIdSolveBruteForce,   kIdSolveLogically};

template <std::size_t N>
bool Contains(const std::array<unsigned, N>& ids, unsigned id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Settings hold unsigned 32-bit values, so a negative number is stored in two's complement: -40 is
// kept as 0xFFFFFFD8 and the cast through int32_t brings -40 back. The fallback makes the same
// trip.
int ReadSigned(const char* name, int fallback) {
  return static_cast<int>(static_cast<std::int32_t>(Settings::GetDword(name, static_cast<DWORD>(fallback))));
}

struct MenuDefaults {
  int level;
  int style;
};

// Limits the stored values to those that exist, levels 1 to 6 and styles 0 to 1: a stored level of
// 9 is read as 6, and a style of -1 as 0. Without stored values the result is level 1, style 0.
MenuDefaults ReadGenerationDefaults() {
  return {std::clamp(ReadSigned(kSettingGenerationLevel, 1), 1, 6),
          std::clamp(ReadSigned(kSettingGenerationStyle, 0), 0, 1)};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up and shut-down

CTavruneDlg::CTavruneDlg(QWidget* parent) : QMainWindow(parent) {}

CTavruneDlg::~CTavruneDlg() {
  // An open preview draws through the view: it closes before the view goes.
  delete m_pPrinter;
  m_pPrinter = nullptr;
  // Does nothing when closeEvent has already saved; it covers a window that is destroyed without
  // having been closed.
  SaveLayoutOnClose();
  // The view points into the board and the solver: it goes first.
  delete m_pView;
  m_pView = nullptr;
  m_pBoard.reset();
  // The solver's destruction writes its brute-force setting.
  m_pBoardSolver.reset();
}

// The board, solver and step are created first because the layout hands raw pointers to them to
// the panes and the painter. The window must not be shown or given commands before this has run.
bool CTavruneDlg::OnInitDialog() {
  m_pBoard = std::make_unique<CBoard>();
  m_pBoardSolver = std::make_unique<CBoardSolver>();
  m_pSolveStep = std::make_unique<CSolveStep>();
  // Both links are plain pointers without ownership: the window holds the three objects and
  // decides when they go.
  m_pBoardSolver->m_pBoard = m_pBoard.get();
  m_pBoard->m_pSolveStep = m_pSolveStep.get();

  setWindowTitle(QString::fromLatin1(kProductText));
  InitializeLayout();
  // The printer gets functions instead of values, so the view and the page counts are read when it
  // prints, not as they stand now.
  m_pPrinter = new CBoardPrinter(
      this, [this] { return m_pView; },
      [this] {
        return PrintPlan::Job{m_bMultiBoardPrint != 0, m_nBoardsPerPage, m_nBoardsPerSolPage, m_nBoardPages,
                              m_nSolPages};
      });
  m_nMenuStyle = static_cast<int>(Settings::GetDword(kSettingMenuStyle, 1));
  std::set<int> acceleratorKeys;
  for (const Accelerator& accelerator : CMainMenu::Accelerators()) acceleratorKeys.insert(accelerator.key);
  new CAcceleratorsFirst(this, std::move(acceleratorKeys));
  return true;
}

// The order matters: the columns come first since they create the view and the buttons, then the
// view's painter and hooks, then the window's place, and then the language, which writes into
// finished controls. The tick timer starts last.
void CTavruneDlg::InitializeLayout() {
  m_nSplitterOffset = std::clamp(ReadSigned(kSettingSplitter, 0), -kSplitterRange, kSplitterRange);

  m_pSplitter = new QSplitter(Qt::Horizontal, this);
  m_pSplitter->setChildrenCollapsible(false);
  m_pSplitter->addWidget(BuildPaneColumn());
  m_pSplitter->addWidget(BuildBoardColumn());
  // Extra width goes to the board column when the window grows, while the pane column keeps its
  // size.
  m_pSplitter->setStretchFactor(0, 0);
  m_pSplitter->setStretchFactor(1, 1);
  setCentralWidget(m_pSplitter);
  // The setting holds a distance from the template width, not a position: a handle at
  // kTemplatePaneWidth + 30 is remembered as 30, and one further left as a negative number.
  connect(m_pSplitter, &QSplitter::splitterMoved, this,
          [this](int position, int) { m_nSplitterOffset = position - kTemplatePaneWidth; });

  m_pStatusPane0 = new QLabel(this);
  m_pStatusPane1 = new QLabel(this);
  statusBar()->addWidget(m_pStatusPane0);
  // Takes the width that is left over; the first pane gets a fixed width in resizeEvent.
  statusBar()->addWidget(m_pStatusPane1, 1);
  statusBar()->setSizeGripEnabled(false);

  // Ctrl+C copies the board wherever the focus is in the window.
  m_pCopyAction = new QAction(this);
  m_pCopyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  m_pCopyAction->setShortcutContext(Qt::WindowShortcut);
  connect(m_pCopyAction, &QAction::triggered, this, [this] { CopyBoardToClipboard(); });
  addAction(m_pCopyAction);
  // F10 opens the first menu, as desktop users expect; a lone Alt is the style's business.
  auto* menuKey = new QAction(this);
  menuKey->setShortcut(QKeySequence(Qt::Key_F10));
  menuKey->setShortcutContext(Qt::WindowShortcut);
  connect(menuKey, &QAction::triggered, this, [this] {
    QMenuBar* bar = menuBar();
    if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().first());
  });
  addAction(menuKey);

  m_strDrive.clear();
  m_strDirectory = FileSystem::ProgramDirectory();

  // The view paints through the painter that also draws hints and the print header and footer.
  m_pView->SetPainter(std::make_unique<CHintPainter>(*m_pBoard));
  m_pView->InitView(this);
  InstallBoardFileHooks(m_pView->GetDialogHooks(), this);
  InstallExportHooks(m_pView->GetDialogHooks(), this);
  // The view reaches its dialogs only through these hooks, which supply this window as their
  // parent.
  m_pView->GetDialogHooks().importBoards = [this](CBoard& board, CBoardSolver& solver, const std::string& drive,
                                                  const std::string& dir, int source, int assignmentType) {
    return CImportBoardDlg::Run(this, board, solver, drive, dir, source, assignmentType);
  };
  m_pView->GetDialogHooks().specialGeneration = [this](CBoard& board, const std::string& drive, const std::string& dir,
                                                       CTechHierarchy& hierarchy) {
    return CSpecialBoardGenDlg::Run(this, board, drive, dir, hierarchy);
  };
  InstallDialogHooks();
  UpdateTitleAndMode();

  // An unusable stored placement counts as none: the window opens where a first start puts it.
  WindowPlacement usable;
  // Asked before RestoreWindowPlacement, which stores a default placement when none is usable;
  // afterwards the answer would be yes on a first start too.
  m_bPlacementStored = WindowPlacement::IsUsable(Settings::GetString(kSettingWindowPlacement, ""), &usable);
  resize(1000, 700);
  if (!m_bPlacementStored) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect frame(QPoint(0, 0), size());
      frame.moveCenter(screen->availableGeometry().center());
      // Besides placing the window, this and the size set above become the default that
      // RestoreWindowPlacement stores.
      move(frame.topLeft());
    }
  }
  RestoreWindowPlacement();

  // The window's colour is the board's default background; a background the user chose stays.
  const QColor background = palette().color(QPalette::Window);
  // Red goes into the lowest byte and blue into the third: red 240, green 240 and blue 230 give
  // 0x00E6F0F0. QColor's own rgb() has red and blue the other way round.
  m_pBoard->m_crDefaultScreenBkg =
      static_cast<COLORREF>(background.red() | (background.green() << 8) | (background.blue() << 16));
  m_pBoard->m_crDefaultPrintBkg = 0xFFFFFF;
  options::ApplyDefaultBackgrounds(*m_pBoard);

  SetStatusText2(LoadText(str::kWelcomeTo) + " " + kProductText + "....", " ", 1, false);
  OnSplitterMoved(m_nSplitterOffset);
  Settings::SetDword(kSettingLastSolveTech, 1);

  const std::string language = Settings::GetString(kSettingLanguageName, "English");
  // This also builds the menu bar for the first time, so until this line m_actions is empty and
  // GetAction returns null.
  ApplyLanguage(CMainMenu::MenuIdOfLanguage(language), language);

  HierarchyFile::LoadTechHierarchies(*m_pBoardSolver);
  m_nTimerId = startTimer(kTimerPeriodMs);
}

void CTavruneDlg::InstallDialogHooks() {
  ViewDialogHooks& hooks = m_pView->GetDialogHooks();
  hooks.openCellPad = [this](int, int col, int row, const QRect& viewScreenRect) {
    // The pad works on the view directly, so the buttons are brought up to date only when it
    // reports a change.
    if (ShowCellPad(*m_pView, col, row, viewScreenRect)) UpdateTitleAndMode();
  };
  hooks.getTechnique = [this](const CSolveStats& stats, int& technique) {
    return CGetTechniqueDlg::Run(this, stats, technique);
  };
  hooks.assignWordoku = [this](CBoard& board, WordokuAssignment& assignment) {
    return CAssignWordokuDlg::Run(this, board, assignment);
  };
}

// Creates the button and enters it in m_buttons, where the rest of the window finds it by id. An
// id that is not in kButtonIcons, such as the History button's, stays without a picture.
QPushButton* CTavruneDlg::MakeShadeButton(unsigned id, QWidget* parent) {
  auto* button = new CShadeButton(parent);
  button->SetStandardShade();
  const auto icon = std::find_if(kButtonIcons.begin(), kButtonIcons.end(),
                                 [id](const ButtonIcon& entry) { return entry.button == id; });
  if (icon != kButtonIcons.end()) button->SetIconId(icon->iconId);
  m_buttons[id] = button;
  return button;
}

QWidget* CTavruneDlg::BuildPaneColumn() {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  auto* mode = new CFontButton(column);
  mode->SetTextFont(16, 14, 700, 0, QStringLiteral("Arial"));
  mode->SetTextColour(0x00FF0000);
  mode->setText(QStringLiteral("Sudoku"));
  m_pModeButton = mode;
  connect(m_pModeButton, &QPushButton::clicked, this, [this] {
    // The pane column is built before the view exists, but the pointer is read at the click, not
    // at this connection.
    if (m_pView) m_pView->ShowWordokuAssignment();
    UpdateTitleAndMode();
  });
  layout->addWidget(m_pModeButton);

  m_pTabs = new QTabWidget(column);
  // The loop index is at once the tab's position, the index into kTabTextIds and the value
  // compared with the kTab constants, so the three must be kept in the same order.
  for (int i = 0; i < 3; ++i) {
    if (i == kTabBoard) {
      m_pBoardInfoPane = new CBoardInfoPane;
      m_pBoardInfoPane->m_pOwner = this;
      m_pBoardInfoPane->Localize();
      m_panes[i] = m_pBoardInfoPane;
      m_pTabs->addTab(m_panes[i], ui::Text(kTabTextIds[i]));
      continue;
    }
    if (i == kTabHint) {
      m_pHintPane = new CHintInfoPane(this);
      m_panes[i] = m_pHintPane;
      m_pTabs->addTab(m_panes[i], ui::Text(kTabTextIds[i]));
      continue;
    }
    if (i == kTabSolveLog) {
      m_pSolveLogPane = new CSolveLogPane;
      // The pane borrows the solver and the board; that is why both must exist before the columns
      // are built.
      m_pSolveLogPane->m_pSolver = m_pBoardSolver.get();
      m_pSolveLogPane->m_pBoard = m_pBoard.get();
      m_pSolveLogPane->Localize();
      m_panes[i] = m_pSolveLogPane;
      m_pTabs->addTab(m_panes[i], ui::Text(kTabTextIds[i]));
      continue;
    }
    m_panes[i] = new QWidget;
    auto* paneLayout = new QVBoxLayout(m_panes[i]);
    m_paneLabels[i] = new QLabel(m_panes[i]);
    m_paneLabels[i]->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    paneLayout->addWidget(m_paneLabels[i]);
    m_pTabs->addTab(m_panes[i], ui::Text(kTabTextIds[i]));
  }
  m_pTabs->setCurrentIndex(kTabBoard);
  layout->addWidget(m_pTabs, 1);

  auto* bottom = new QHBoxLayout;
  for (unsigned id : {kIdButtonAbout, kIdButtonExit}) {
    QPushButton* button = MakeShadeButton(id, column);
    m_buttons[id] = button;
    bottom->addWidget(button);
    // The picture keeps its place between the two buttons from the start, so nothing moves when
    // it begins to play.
    if (id == kIdButtonAbout) {
      m_pAnimation = new CSudokuAnimation(column);
      bottom->addWidget(m_pAnimation);
    }
  }
  connect(m_buttons[kIdButtonAbout], &QPushButton::clicked, this, [this] { OnCommand(kIdAbout); });
  connect(m_buttons[kIdButtonExit], &QPushButton::clicked, this, &QWidget::close);
  layout->addLayout(bottom);
  // The tabs keep their captions: the column is never narrower than what its panes need.
  m_pTabs->setUsesScrollButtons(false);
  // Kept for OnSplitterMoved, which asks the column for its smallest width.
  m_pPaneColumn = column;
  return column;
}

QWidget* CTavruneDlg::BuildBoardColumn() {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  // Pairs a button with the command it sends; a command of 0 means none.
  const std::pair<unsigned, unsigned> commandButtons[] = {
      {kIdButtonHint, kIdHint}, {kIdButtonUndo, kIdUndo}, {kIdButtonHistory, 0}, {kIdButtonRedo, kIdRedo}};
  for (const auto& [button, command] : commandButtons) {
    QPushButton* widget = MakeShadeButton(button, column);
    row->addWidget(widget);
    // The History button has no command of its own.
    if (command == 0) {
      widget->setEnabled(false);
      continue;
    }
    // A structured binding cannot be captured by a lambda in C++17, so the command is copied into
    // a plain variable first.
    const unsigned id = command;
    connect(widget, &QPushButton::clicked, this, [this, id] { OnCommand(id); });
    if (button != kIdButtonHint) PlaySoundOnHover(widget);
  }
  row->addStretch(1);
  layout->addLayout(row);
  // The value buttons have a row of their own that wraps, so that sixteen of them fit a narrow
  // board column.
  m_pValueBar = new CValueButtonBar(column);
  for (int k = 0; k < 16; ++k) {
    auto* button = new QPushButton;
    m_valueButtons[k] = button;
    m_pValueBar->AddButton(button);
    // The ids run on without gaps from kIdButtonValueFirst: index 0 gets the first id, which
    // OnValueButton turns back into value 1, and index 15 stands for value 16.
    const unsigned id = kIdButtonValueFirst + static_cast<unsigned>(k);
    connect(button, &QPushButton::clicked, this,
            [this, id] { OnValueButton(id, QGuiApplication::keyboardModifiers() & Qt::AltModifier); });
    // Letters always tick; digits only with the board's sound setting on.
    PlaySoundOnHover(
        button, [this] { return m_pBoard && (m_pBoard->m_nViewMode == 1 || m_pBoard->m_screen.bPlaySoundOnSel != 0); });
  }
  layout->addWidget(m_pValueBar);

  m_pView = new CTavruneView(column);
  layout->addWidget(m_pView, 1);
  return column;
}

// Runs once, whether closeEvent or the destructor comes first; a second run would measure a window
// that is already hidden. A window that never got its splitter has nothing to save.
void CTavruneDlg::SaveLayoutOnClose() {
  if (m_bLayoutSaved || !m_pSplitter) return;
  m_bLayoutSaved = true;
  if (m_nTimerId != 0) {
    killTimer(m_nTimerId);
    m_nTimerId = 0;
  }
  // The offset may be negative and is stored by its bit pattern, which ReadSigned undoes.
  Settings::SetDword(kSettingSplitter, static_cast<DWORD>(static_cast<std::int32_t>(GetSplitterOffset())));
  SaveWindowPlacement();
}

void CTavruneDlg::closeEvent(QCloseEvent* event) {
  // Closing while a search or a generation runs would pull the board from under it: the
  // operation is stopped, and the window closes once it has returned.
  if (IsLongOperationRunning()) {
    // Remembered here and acted on in the destructor of CLongOperation, which asks for the close
    // again.
    m_bCloseWhenIdle = true;
    StopLongOperation();
    event->ignore();
    return;
  }
  // Saved while the window is still visible, because only a visible splitter is measured.
  SaveLayoutOnClose();
  QMainWindow::closeEvent(event);
}

void CTavruneDlg::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Resize events can arrive before InitializeLayout has made the labels, hence the test.
  if (m_pStatusPane0) m_pStatusPane0->setFixedWidth(std::max(0, width() - kStatusPane1Width));
}

void CTavruneDlg::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The splitter learns its real width only now; the stored offset is applied again against it.
  if (!m_bShownOnce && m_pSplitter) {
    m_bShownOnce = true;
    OnSplitterMoved(m_nSplitterOffset);
    GrowForBoard();
  }
}

int CTavruneDlg::GetSplitterOffset() const {
  // Before the first show the splitter's sizes are not the real ones, so the remembered offset is
  // returned instead.
  if (!m_pSplitter || !m_pSplitter->isVisible()) return m_nSplitterOffset;
  return m_pSplitter->sizes().value(0) - kTemplatePaneWidth;
}

// Applies an offset from the template width. The pane never gets less than its content needs, and
// the board column counts for at least 200 pixels: with a pane of 300, a splitter of 1000 is
// divided into 300 and 700, while one of 400 is given 300 and 200, which Qt scales to fit.
void CTavruneDlg::OnSplitterMoved(int offset) {
  m_nSplitterOffset = std::clamp(offset, -kSplitterRange, kSplitterRange);
  const int paneWidth = std::max(m_pPaneColumn->minimumSizeHint().width(), kTemplatePaneWidth + m_nSplitterOffset);
  const int total = std::max(m_pSplitter->width(), paneWidth + 200);
  m_pSplitter->setSizes({paneWidth, total - paneWidth});
  update();
}

bool CTavruneDlg::SaveWindowPlacement() {
  WindowPlacement placement;
  // A maximized or minimized window reports its present state in geometry(), so the rectangle it
  // returns to is stored instead.
  const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
  if (!normal.isValid()) return false;
  placement.flags = isMaximized() ? WindowPlacement::kRestoreToMaximized : 0;
  placement.showCmd = isMaximized() ? WindowPlacement::kShowMaximized : WindowPlacement::kShowNormal;
  placement.left = normal.left();
  placement.top = normal.top();
  // Right and bottom lie just outside the window: left 100 and width 1000 give 1100, while
  // QRect::right() would give 1099 and lose a pixel on each save and restore.
  placement.right = normal.left() + normal.width();
  placement.bottom = normal.top() + normal.height();
  return Settings::SetString(kSettingWindowPlacement, placement.Format()) == kRegOk;
}

// Reads the stored placement, or writes a default one and reads that back, so that both pass the
// same format and usability test. False means that even the placement just written was not usable,
// and the window stays where it is.
bool CTavruneDlg::RestoreWindowPlacement() {
  WindowPlacement placement;
  int grow = 0;
  if (!WindowPlacement::IsUsable(Settings::GetString(kSettingWindowPlacement, ""), &placement)) {
    // None stored, or one that no screen could show: the default placement replaces it.
    SaveWindowPlacement();
    if (!WindowPlacement::IsUsable(Settings::GetString(kSettingWindowPlacement, ""), &placement)) return false;
    // Only a placement written a moment ago is enlarged, from 1000 by 700 to 1002 by 702; one from
    // an earlier run is restored at its own size.
    grow = 2;
  }
  const int width = placement.right - placement.left + grow;
  const int height = placement.bottom - placement.top + grow;
  // A placement kept from another set of screens is brought wholly onto the nearest screen.
  const QRect stored(placement.left, placement.top, width, height);
  // Set before the maximized state, so that leaving that state later returns to a rectangle on a
  // screen.
  setGeometry(ScreenFit::FitRect(stored, ScreenFit::NearestAvailableArea(stored)));
  if (placement.flags & WindowPlacement::kRestoreToMaximized) setWindowState(windowState() | Qt::WindowMaximized);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Menu and language

void CTavruneDlg::BuildMenu(int languageIndex) {
  // Turns the flat entry list into nested menus with a stack: a popup is pushed, kEnd pops it, and
  // items and separators go into the menu on top. The list must therefore be balanced, and items
  // may stand only inside a popup, since back() on an empty stack is undefined.
  auto* bar = new QMenuBar(this);
  // The old actions and menus go away with the old menu bar, so pointers to them must not stay in
  // these containers.
  m_actions.clear();
  m_popups.clear();
  std::vector<QMenu*> open;
  std::map<char, unsigned> keys;
  // Keeps one command for each key; if the table named a key twice, the later entry would win.
  for (const Accelerator& accelerator : CMainMenu::Accelerators()) keys[accelerator.key] = accelerator.command;

  for (const MenuEntry& entry : CMainMenu::Entries()) {
    const QString caption = ui::Qs(CMainMenu::Caption(entry, languageIndex));
    switch (entry.kind) {
      case MenuKind::kPopup: {
        QMenu* menu = open.empty() ? bar->addMenu(caption) : open.back()->addMenu(caption);
        // The rules run each time a menu is about to open, so its items show the state of the
        // board at that moment.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { RunUpdateRules(menu); });
        // Only the closing of a whole popup frees the accelerators; a submenu closing leaves its
        // parent's items as their rules set them.
        if (open.empty()) {
          m_popups.push_back(menu);
          connect(menu, &QMenu::aboutToHide, this, [this] { EnableAllActions(); });
        }
        open.push_back(menu);
        break;
      }
      case MenuKind::kEnd:
        open.pop_back();
        break;
      case MenuKind::kSeparator:
        open.back()->addSeparator();
        break;
      case MenuKind::kItem: {
        QAction* action = open.back()->addAction(caption);
        const unsigned id = entry.id;
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_actions[id] = action;
        break;
      }
    }
  }
  for (const auto& [key, command] : keys) {
    // The command of an accelerator must also be an item in the menu: for an unknown id the map
    // would insert a null pointer, which the next line uses.
    QAction* action = m_actions[command];
    // The cast works because Qt's key codes for capital letters and digits equal their ASCII
    // codes: 'S' is Qt::Key_S.
    action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(key)));
    action->setShortcutContext(Qt::WindowShortcut);
  }
  // The window replaces and deletes the menu of the previous language.
  setMenuBar(bar);
}

// Goes through a menu and its submenus and gives each command item the state its rule asks for.
// The action is traced back to its id by searching m_actions; separators are not in that map and
// are passed over.
void CTavruneDlg::RunUpdateRules(QMenu* menu) {
  for (QAction* action : menu->actions()) {
    if (QMenu* sub = action->menu()) {
      RunUpdateRules(sub);
      continue;
    }
    const auto found =
        std::find_if(m_actions.begin(), m_actions.end(), [action](const auto& pair) { return pair.second == action; });
    if (found == m_actions.end()) continue;
    // Builds a fresh context for each item, including settings reads and a file test, so slow work
    // in MakeContext is multiplied by the number of items.
    const CommandUi ui = GetCommandUi(found->first);
    action->setEnabled(ui.enabled);
    action->setCheckable(ui.checkable);
    if (ui.checkable) action->setChecked(ui.checked);
    if (!ui.text.empty()) action->setText(ui::Qs(ui.text));
  }
}

void CTavruneDlg::EnableAllActions() {
  // Accelerators stay live between popups; OnCommand applies the rules when one fires.
  for (const auto& [id, action] : m_actions) action->setEnabled(true);
}

QAction* CTavruneDlg::GetAction(unsigned id) const {
  const auto found = m_actions.find(id);
  return found == m_actions.end() ? nullptr : found->second;
}

QMenu* CTavruneDlg::GetPopup(int index) const {
  return index >= 0 && index < static_cast<int>(m_popups.size()) ? m_popups[index] : nullptr;
}

// The language is switched first, because the menu, the technique names and the controls then load
// their texts from it. The menu must be rebuilt before ReloadControlTexts, which copies captions
// from its actions. Painting is off in between so that no half-translated window shows, and it
// must be turned on again before the function ends.
void CTavruneDlg::ApplyLanguage(unsigned menuId, const std::string& languageName) {
  setUpdatesEnabled(false);
  CLanguage::GetLanguage()->SetLanguage(languageName);
  InstallQtTranslations(languageName);
  BuildMenu(CMainMenu::LanguageIndexOfMenu(menuId));
  if (m_pBoardSolver) m_pBoardSolver->m_activeHierarchy.ReloadTechniqueNames();
  ReloadControlTexts();
  Settings::SetDword(kSettingLanguageMenu, menuId);
  Settings::SetString(kSettingLanguageName, languageName);
  setUpdatesEnabled(true);
  update();
}

void CTavruneDlg::ReloadControlTexts() {
  if (m_pBoardSolver) m_pBoardSolver->LoadTechniqueNames();
  for (const ButtonText& entry : kButtonTexts) {
    std::string text = LoadText(entry.textId);
    // The About button has two lines, the translated word and under it the product name.
    if (entry.button == kIdButtonAbout) text += std::string("\n ") + kProductText;
    m_buttons[entry.button]->setText(ui::Qs(text));
  }
  // Undo and Redo have no text of their own; until their pictures exist they carry the captions
  // of their menu items.
  for (unsigned command : {kIdUndo, kIdRedo}) {
    QAction* action = GetAction(command);
    QPushButton* button = m_buttons[command == kIdUndo ? kIdButtonUndo : kIdButtonRedo];
    // Reads the caption of the menu item just built in the new language; a button that has a
    // picture stays without text.
    if (action && button->icon().isNull()) button->setText(action->text());
  }
  for (int i = 0; i < 3; ++i) m_pTabs->setTabText(i, ui::Text(kTabTextIds[i]));
  if (m_pBoardInfoPane) m_pBoardInfoPane->Localize();
  if (m_pHintPane) m_pHintPane->LocalizeControls();
  if (m_pSolveLogPane) m_pSolveLogPane->Localize();
  RefreshPanes();
  update();
}

// ---------------------------------------------------------------------------------------------
// Status text and timer

void CTavruneDlg::RefreshStatusBar() {
  m_pStatusPane0->setText(ui::Qs(m_status.GetText()));
  m_pStatusPane1->setText(ui::Qs(m_status.GetSecondText()));
}

// Puts the text in m_status, which keeps it for the given life, and copies it to the labels. With
// refresh the mode, value, Hint and history buttons are brought in line with the board as well.
void CTavruneDlg::SetStatusText(const std::string& text, int life, bool refresh) {
  m_status.SetText(text, life);
  RefreshStatusBar();
  if (refresh) UpdateTitleAndMode();
}

void CTavruneDlg::SetStatusText2(const std::string& text1, const std::string& text2, int life, bool refresh) {
  m_status.SetText2(text1, text2, life);
  RefreshStatusBar();
  if (refresh) UpdateTitleAndMode();
}

void CTavruneDlg::timerEvent(QTimerEvent* event) {
  if (event->timerId() == m_nTimerId) {
    OnTimer();
    // Only the window's own tick ends here; other timer events go on to the base class.
    return;
  }
  QMainWindow::timerEvent(event);
}

bool CTavruneDlg::IsAnimationRunning() const { return m_pAnimation && m_pAnimation->IsStarted(); }

// Passes the tick to m_status and acts on its reply: the animation starts only if the board's
// setting allows it, and the labels are written again only when a text was cleared.
void CTavruneDlg::OnTimer() {
  const CStatusText::TickResult result = m_status.Tick(m_pView != nullptr);
  if (result.startAnimation && m_pBoard && m_pBoard->m_screen.bPlayAnimation && m_pAnimation) m_pAnimation->Start();
  if (result.cleared) RefreshStatusBar();
}

// ---------------------------------------------------------------------------------------------
// Commands

bool CTavruneDlg::ChangesBoard(unsigned id) {
  // GenerationOf needs places for its results, but only its yes or no counts here: the menu items
  // for a fixed level and style are not listed in kBoardCommands.
  int level = 0, style = 0;
  return Contains(kBoardCommands, id) || CMainMenu::GenerationOf(id, &level, &style);
}

bool CTavruneDlg::ChoosesTab(unsigned id) {
  int level = 0, style = 0;
  return Contains(kTabChoosingCommands, id) || CMainMenu::GenerationOf(id, &level, &style);
}

// Two signs are joined: the count covers commands started through OnCommand, and the solver's flag
// covers a solve that runs without such a guard.
bool CTavruneDlg::IsLongOperationRunning() const {
  return m_nLongOperations > 0 || (m_pBoardSolver && m_pBoardSolver->m_bRunning);
}

CTavruneDlg::CLongOperation::CLongOperation(CTavruneDlg& dialog) : m_dialog(dialog) {
  // Only the step from 0 to 1 refreshes the buttons. With a second guard inside the first the
  // count goes 1, 2, 1, 0, and the window counts as idle only at the end.
  if (m_dialog.m_nLongOperations++ == 0) m_dialog.UpdateTitleAndMode();
}

CTavruneDlg::CLongOperation::~CLongOperation() {
  if (--m_dialog.m_nLongOperations > 0) return;
  // Comes after the count has reached 0, so that the buttons are enabled again.
  m_dialog.UpdateTitleAndMode();
  // A close asked for while the operation ran waits until the operation has let go of the board.
  if (m_dialog.m_bCloseWhenIdle) QTimer::singleShot(0, &m_dialog, [dialog = &m_dialog] { dialog->close(); });
}

// Only asks for an end: it clears the solver's flag and notifies the open generation and print
// dialogs. The operation is still on the call stack when this returns, so callers must not touch
// the board as if it were free.
void CTavruneDlg::StopLongOperation() {
  if (m_pBoardSolver) m_pBoardSolver->m_bRunning = 0;
  for (CGenProgressDlg* progress : findChildren<CGenProgressDlg*>()) progress->OnAbort();
  for (CMultiBoardPrintDlg* pages : findChildren<CMultiBoardPrintDlg*>()) pages->OnStop();
}

// Collects in one snapshot what the menu rules look at, so that the rules themselves need no
// access to the window.
CommandContext CTavruneDlg::MakeContext() const {
  CommandContext context;
  context.board = m_pBoard.get();
  context.solver = m_pBoardSolver.get();
  if (m_pView) {
    context.undoCount = m_pView->GetDocument()->GetUndoCount();
    context.redoCount = m_pView->GetDocument()->GetRedoCount();
  }
  context.boardDataFileExists = FileSystem::FileExists(FileSystem::ProgramFile(kBoardDataFile));
  context.languageOffset = CLanguage::GetLanguage()->GetOffset();
  context.menuStyle = m_nMenuStyle;
  // A function set in m_connected replaces the system's answer about the connection.
  context.internetConnected = m_connected ? m_connected() : CUpdateCheck::SystemReportsConnection();
  const MenuDefaults defaults = ReadGenerationDefaults();
  context.defaultLevel = defaults.level;
  context.defaultStyle = defaults.style;
  return context;
}

CommandUi CTavruneDlg::GetCommandUi(unsigned id) const {
  CommandUi ui = CMainMenu::UpdateRule(id, MakeContext());
  // The stop command is not among those that change the board, so this line leaves it available
  // during a solve.
  if (ChangesBoard(id) && IsLongOperationRunning()) ui.enabled = false;
  return ui;
}

void CTavruneDlg::ShowNameDescription(bool repaintNow) {
  if (!m_pBoard) return;
  m_status.SetSecondText(NameDescription());
  RefreshStatusBar();
  // Paints inside this call, for callers that do not return to the event loop soon.
  if (repaintNow) m_pStatusPane1->repaint();
}

std::string CTavruneDlg::NameDescription() const { return m_pBoard->m_strName + " - " + m_pBoard->m_strDescription; }

void CTavruneDlg::OnCommand(unsigned id) {
  if (!m_pBoard) return;
  if (!m_pView) {
    EngineHost().MessageBox("System Error: Invalid Pointer to Tavrune View !!!!");
    return;
  }
  // Buttons and accelerators arrive here without a menu having opened, so the rule is tested once
  // more.
  if (!GetCommandUi(id).enabled) return;
  {
    std::optional<CLongOperation> operation;
    // The guard is made only after the test above, since GetCommandUi would refuse the command
    // while its own guard is counted. The block ends the guard before the tab is chosen below.
    if (ChangesBoard(id)) operation.emplace(*this);
    // The handlers are tried from left to right, and the first that returns true ends the search.
    if (!RunViewCommand(id) && !RunBoardCommand(id)) RunOtherCommand(id);
  }
  // A solve that ends under its no-solution box has its log shown by the repaint beneath the box,
  // which clears the flag that brings the log forward: the solve still ends on its log.
  if (id == kIdSolveLogically && m_pBoardSolver->m_stats.m_nSteps > 0) m_pBoardSolver->m_stats.m_bValid = 1;
  if (ChoosesTab(id)) ChooseTab();
}

void CTavruneDlg::ChooseTab() {
  // The flag makes the next UpdateTabPages switch tabs; it is used up there, so repaints that
  // follow leave the tab alone.
  m_bChooseTab = true;
  UpdateTabPages();
}

void CTavruneDlg::NewBoard() {
  if (!m_pView) return;
  m_pView->NewBoard();
  SetStatusText2(LoadText(str::kNewBoardCreatedWithDefautSize), " ...", CStatusText::kDefaultLife, true);
}

void CTavruneDlg::ShowBoardFileResult(int result, unsigned doneText, unsigned notDoneText, bool refresh) {
  SetStatusText2(LoadText(result > 0 ? doneText : notDoneText), NameDescription(), CStatusText::kDefaultLife, refresh);
}

void CTavruneDlg::ShowElapsed(int milliseconds, unsigned textId) {
  // A time of 12345 milliseconds is shown as 12 sec. 345 msec. A translation too long for the
  // buffer is cut off by snprintf, not written past its end.
  char buffer[200];
  std::snprintf(buffer, sizeof buffer, "%s: %d sec. %d msec. ", LoadText(textId).c_str(), milliseconds / 1000,
                milliseconds % 1000);
  SetStatusText(buffer, CStatusText::kDefaultLife, true);
}

void CTavruneDlg::ShowHintStatus(int techniqueId) {
  // The pane shows the step with the board, not only at the view's next paint.
  UpdateTabPages();
  // Stays in place when no hint was found, which a negative id tells, and also when the id is not
  // in the active hierarchy.
  std::string text = kEllipsis;
  if (techniqueId >= 0) {
    for (const CTechnique& technique : m_pBoardSolver->m_activeHierarchy.m_techniques) {
      if (technique.m_nId == techniqueId) {
        text = LoadText(str::kSolvingTechnique) + ": " + technique.m_strName;
        break;
      }
    }
  }
  SetStatusText(text, CStatusText::kDefaultLife, true);
}

// The commands that are one view operation and a status text.
bool CTavruneDlg::RunViewCommand(unsigned id) {
  // A true result means that the id belongs here, not that the command succeeded; cancelled
  // dialogs and failures also return true. Only an unknown id gives false and goes on to the next
  // handler.
  CTavruneView& view = *m_pView;
  switch (id) {
    case kIdFileNew:
      NewBoard();
      return true;
    case kIdFileOpen:
      ShowBoardFileResult(view.OpenBoard(m_strDrive, m_strDirectory),
                          str::kBoardLoadedSuccessfullyFromTavruneBoardDataFile, str::kNoBoardLoaded, true);
      return true;
    case kIdFileSave:
    case kIdFileSaveAs:
      ShowBoardFileResult(view.SaveBoard(m_strDrive, m_strDirectory, id == kIdFileSaveAs),
                          str::kBoardSavedToTavruneBoardDataFile, str::kBoardNotSaved, false);
      return true;
    case kIdFileDelete:
      // A cancelled dialog or a failed write (already explained in a message box) says nothing here.
      if (view.DeleteBoard(m_strDrive, m_strDirectory) > 0)
        ShowBoardFileResult(1, str::kBoardDeletedSuccessfullyFromTavruneSudokuDataFile, 0, true);
      return true;
    case kIdEnterNewBoard:
      view.EnterNewBoard();
      SetStatusText(LoadText(str::kBoardIsTurnedToDataEntryMode), CStatusText::kDefaultLife, true);
      return true;
    case kIdSolveBoard: {
      view.SolveBoard();
      // The panes are refreshed before the status text, whose addition depends on the flag that
      // the solve has left in the solver.
      RefreshPanes();
      std::string text = LoadText(str::kBoardIsTurnedToSolveMode);
      if (!m_pBoardSolver->m_bTechniquesFinished)
        text += " - " + LoadText(str::kTheTechniquesInUseCannotSolveThisBoard);
      SetStatusText(text, CStatusText::kDefaultLife, true);
      return true;
    }
    case kIdResetBoard:
      view.ResetBoard();
      SetStatusText(kEllipsis, CStatusText::kDefaultLife, true);
      return true;
    case kIdShowMistakes:
      view.ToggleShowMistakes();
      return true;
    case kIdUndo:
      view.Undo();
      UpdateTitleAndMode();
      return true;
    case kIdRedo:
      view.Redo();
      UpdateTitleAndMode();
      return true;
    case kIdHint:
      ShowHintStatus(view.Hint());
      return true;
    case kIdJumpToTechnique:
      ShowHintStatus(view.JumpToTechnique());
      return true;
    case kIdSolveBruteForce:
      ShowElapsed(view.SolveBruteForce(m_strDrive, m_strDirectory), str::kSolvingTime);
      return true;
    case kIdStopBruteForce:
      // Only clears the flag; the elapsed time is reported by the solve command itself once its
      // call returns.
      m_pBoardSolver->m_bRunning = 0;
      return true;
    case kIdSolveLogically:
      ShowElapsed(view.SolveLogically(), str::kSolvingTime);
      return true;
    case kIdExportClipboard:
    case kIdExportFile: {
      const bool toFile = id == kIdExportFile;
      const bool exported = (toFile ? view.ExportToFile(m_strDrive, m_strDirectory) : view.ExportToClipboard()) > 0;
      // The clipboard export has its own success text: "to File" after a clipboard copy would be untrue.
      const auto doneText = toFile ? str::kBoardExportedSuccessfullyToFile : str::kBoardExportedSuccessfullyToClipBoard;
      SetStatusText(LoadText(exported ? doneText : str::kNoBoardExported), CStatusText::kDefaultLife, false);
      return true;
    }
    case kIdImportClipboard: {
      // The last argument names the source, 1 for the clipboard and 0 for a file. The import may
      // have replaced the board, so the title and buttons are refreshed afterwards.
      const bool imported = view.ImportBoards(m_strDrive, m_strDirectory, 1) != 0;
      SetStatusText(LoadText(imported ? str::kBoardImportedSuccessfullyFromClipboard : str::kNoBoardImported),
                    CStatusText::kDefaultLife, true);
      UpdateTitleAndMode();
      return true;
    }
    case kIdImportFile: {
      const bool imported = view.ImportBoards(m_strDrive, m_strDirectory, 0) != 0;
      SetStatusText2(LoadText(imported ? str::kBoardImportedSuccessfully : str::kNoBoardImported), NameDescription(),
                     CStatusText::kDefaultLife, true);
      UpdateTitleAndMode();
      return true;
    }
    case kIdSpecialGeneration: {
      const bool generated = view.SpecialGeneration(m_strDrive, m_strDirectory) != 0;
      SetStatusText(generated ? LoadText(str::kSpecialBoardGeneratedSuccessfully) : kEllipsis,
                    CStatusText::kDefaultLife, true);
      UpdateTitleAndMode();
      return true;
    }
    default:
      return false;
  }
}

// The commands that switch a display or size setting of the board.
bool CTavruneDlg::RunBoardCommand(unsigned id) {
  CTavruneView& view = *m_pView;
  switch (id) {
    case kIdSudokuMode:
    case kIdWordokuMode:
      // View mode 1 shows letters and 0 shows digits; UpdateTitleAndMode then relabels the value
      // buttons to match.
      view.SetViewMode(id == kIdWordokuMode ? 1 : 0);
      UpdateTitleAndMode();
      return true;
    case kIdAssignWordoku:
      view.AssignWordokuLetters();
      UpdateTitleAndMode();
      return true;
    case kIdBoardSize9:
      view.SetBoardSize9();
      UpdateTitleAndMode();
      return true;
    case kIdBoardSize16:
      view.SetBoardSize16();
      UpdateTitleAndMode();
      return true;
    case kIdDefaultGeneration: {
      // A stored value out of range falls back to the nearest level and style that exist.
      const MenuDefaults defaults = ReadGenerationDefaults();
      GenerateBoard(defaults.level, defaults.style);
      return true;
    }
    default:
      break;
  }
  if (id >= kIdHighlightFirst && id <= kIdHighlightLast) {
    // Ids count from the first highlight command, which stands for value 1; the ninth stands for
    // 9.
    view.HighlightCandidate(static_cast<int>(id - (kIdHighlightFirst - 1)));
    return true;
  }
  if (id >= kIdZoomFirst && id <= kIdZoomLast) {
    // The id serves as an index, so kZoomPercent needs an entry for each id from kIdZoomFirst to
    // kIdZoomLast.
    const int percent = kZoomPercent[id - kIdZoomFirst];
    view.SetZoom(percent);
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%s %d %% ...", LoadText(str::kZoomRatioChangedTo).c_str(), percent);
    SetStatusText(buffer, CStatusText::kDefaultLife, false);
    return true;
  }
  int level = 0;
  int style = 0;
  if (CMainMenu::GenerationOf(id, &level, &style)) {
    GenerateBoard(level, style);
    return true;
  }
  return false;
}

bool CTavruneDlg::RunOtherCommand(unsigned id) {
  switch (id) {
    case kIdAppExit:
      // Takes the same way as the window's close button, so closeEvent saves the layout or waits
      // for a running operation.
      close();
      return true;
    case kIdMenuStyleClassic:
    case kIdMenuStyleXp:
      SetMenuStyle(id == kIdMenuStyleXp ? 1 : 0);
      return true;
    case kIdPrintBoard:
    case kIdFilePrintAlias:
      PrintBoard();
      return true;
    case kIdPrintPreview:
      OnPrintPreview();
      return true;
    case kIdMultiBoardPrint:
      OnMultiBoardPrint();
      return true;
    case kIdCheckUpdate:
      OnCheckForUpdate();
      return true;
    case kIdAbout:
      OnAbout();
      return true;
    case kIdHomePage:
      // Strict mode makes QUrl reject a malformed stored address, where the default mode would try
      // to repair it.
      QDesktopServices::openUrl(QUrl(ui::Qs(UpdateRules::HomePageAddress(
                                         Settings::GetString(kSettingHomePage, kDefaultHomePage), kDefaultHomePage)),
                                     QUrl::StrictMode));
      return true;
    case kIdBoardOptions:
    case kIdPageSetup:
      // Page setup opens the same dialog as the board options, with a flag that tells them apart.
      // The solver and the layout follow only an accepted dialog, while the repaint further down
      // also comes after a cancelled one.
      if (RunOptionsDialog(*m_pBoard, m_pSolveStep.get(), id == kIdPageSetup, this)) {
        // The guess reads the solver's flag, and the solver stores its flag when it ends: both
        // follow the box of the Solving page.
        m_pBoardSolver->m_bAllowBruteForceTech = m_pBoard->m_bAllowBruteForceTech;
        m_pView->LayoutForClient();
        UpdateTitleAndMode();
      }
      m_pView->viewport()->update();
      update();
      return true;
    case kIdAdvancedOptions:
      RunTechHierarchyDialog(*m_pBoardSolver, this);
      return true;
    default:
      break;
  }
  // The language items are matched against the table, so a language added there with its own
  // command is handled without a new case.
  for (const LanguageEntry& language : kLanguages) {
    if (id == language.command) {
      ApplyLanguage(language.menuId, language.name);
      return true;
    }
  }
  return false;
}

void CTavruneDlg::SetMenuStyle(int style) {
  // Qt draws its menus in the platform's one style; the choice is kept for the item's check mark.
  m_nMenuStyle = style;
  Settings::SetDword(kSettingMenuStyle, static_cast<DWORD>(style));
}

void CTavruneDlg::GenerateBoard(int level, int style) {
  if (!m_pView) return;
  const int elapsed = m_pView->GenerateBoard(level, style);
  // The generator returns a time and not a success flag, so a board without clues is taken as the
  // sign of failure.
  if (m_pBoard->m_nClues <= 0) {
    SetStatusText("System Error: Board got no Clues !!!", CStatusText::kDefaultLife, true);
  } else {
    char buffer[300];
    std::snprintf(buffer, sizeof buffer, "%s - %s: %d sec. %d msec. ",
                  LoadText(str::kNewBoardGeneratedByTavrune).c_str(), LoadText(str::kGenerationTime).c_str(),
                  elapsed / 1000, elapsed % 1000);
    SetStatusText(buffer, CStatusText::kDefaultLife, true);
  }
  // The level and style just used become those of the default generation command, which reads them
  // through ReadGenerationDefaults.
  Settings::SetDword(kSettingGenerationLevel, static_cast<DWORD>(level));
  Settings::SetDword(kSettingGenerationStyle, static_cast<DWORD>(style));
}

void CTavruneDlg::OnValueButton(unsigned id, bool altHeld) {
  if (!m_pView || IsLongOperationRunning() || id < kIdButtonValueFirst || id > kIdButtonValueLast + 10) return;
  // Turns the id into a value that counts from 1: the first button gives 1 and the ninth gives 9.
  const int k = static_cast<int>(id - (kIdButtonValueFirst - 1));
  if (altHeld) {
    m_pView->HighlightCandidate(k);
    return;
  }
  const bool wordoku = m_pBoard->m_bWordoku == 1;
  // On a Wordoku board the button's number is the place of a letter; the view takes the letter's key.
  const int key = m_pBoard->KeyOfValue(k);
  // A key of 0 means that this value has no symbol on the board; the click then has no effect and
  // no message.
  if (key == 0) return;
  const bool placed = m_pView->OnValueCommand(key) != 0;
  // The text depends on whether the view took the key, so a refused value gets its own message.
  const std::string text = ViewInput::ValueButtonText(wordoku, key, placed);
  SetStatusText(text, CStatusText::kDefaultLife, false);
}

// Brings the value buttons, the Hint and history buttons, the mode caption and the window's size
// in line with the board. It runs after commands and at both ends of a long operation, so it must
// be harmless when nothing has changed.
void CTavruneDlg::UpdateTitleAndMode() {
  if (!m_pBoard) return;
  const CBoard& board = *m_pBoard;
  const bool letters = board.m_nViewMode == 1;
  m_pValueBar->SetShownCount(board.m_nSize);
  GrowForBoard();
  // The second limit protects m_valueButtons, which has 16 entries. Value i + 1 belongs to index
  // i.
  for (int i = 0; i < board.m_nSize && i < 16; ++i)
    m_valueButtons[i]->setText(ui::Qs(board.GetSymbolText(letters, i + 1)));
  const bool busy = IsLongOperationRunning();
  for (QPushButton* button : m_valueButtons) button->setEnabled(!busy);
  // A hint is offered only in entry mode 0 and never while an operation runs.
  m_buttons[kIdButtonHint]->setEnabled(board.m_nEntryMode == 0 && !busy);
  if (m_pView) m_pModeButton->setText(letters ? QStringLiteral("Wordoku") : QStringLiteral("Sudoku"));
  UpdateHistoryButtons();
}

void CTavruneDlg::GrowForBoard() {
  if (!m_pBoard || !m_pView || !isVisible()) return;
  // Only a board that has just become 16x16 grows the window: one that the user has made smaller
  // since keeps its size through the undo, hint or new board that follows.
  if (m_pBoard->m_nSize == m_nGrownForSize) return;
  m_nGrownForSize = m_pBoard->m_nSize;
  // The remembered rectangles are copied and cleared at once, so one growth is undone at most once
  // and never after a later change of size.
  const QRect before = m_geometryBeforeGrowth, grownTo = m_geometryGrown;
  m_geometryBeforeGrowth = m_geometryGrown = QRect();
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  // Back from 16x16 the window gets the size it had before it grew, unless the user has resized
  // it since; a window moved meanwhile keeps its new place.
  if (m_nGrownForSize != 16) {
    // An invalid rectangle means that the window did not grow; a different size means that the
    // user has resized it since. In both cases it keeps its present size.
    if (!before.isValid() || size() != grownTo.size()) return;
    const QPoint at = geometry().topLeft();
    // A window still at the place it grew to gets its old rectangle back; one moved meanwhile gets
    // only the old size, at its new position.
    const QRect back = at == grownTo.topLeft() ? before : QRect(at, before.size());
    setGeometry(
        ScreenFit::FitRect(back, ScreenFit::NearestAvailableArea(frameGeometry()), ScreenFit::FrameMargins(this)));
    return;
  }
  // The side of a view whose board has cells of the readable size, with the layout's margins.
  const int side = (16 * kReadableCellSize16 + 12) * 100 / 98 + 2;
  const QSize viewport = m_pView->viewport()->size();
  // Only the missing part is added to the window, and a view that is already large enough in one
  // direction stays as it is there.
  const int growWidth = std::max(0, side - viewport.width());
  const int growHeight = std::max(0, side - viewport.height());
  if (growWidth == 0 && growHeight == 0) return;
  // The window, frame and status bar included, stays inside the screen's available area.
  const QRect grown = geometry().adjusted(0, 0, growWidth, growHeight);
  m_geometryBeforeGrowth = geometry();
  // The fitted rectangle is remembered, not the wished one, because the way back compares it with
  // the window's actual size.
  m_geometryGrown =
      ScreenFit::FitRect(grown, ScreenFit::NearestAvailableArea(frameGeometry()), ScreenFit::FrameMargins(this));
  setGeometry(m_geometryGrown);
}

void CTavruneDlg::UpdateHistoryButtons() {
  const bool live = m_pView && !IsLongOperationRunning();
  m_buttons[kIdButtonUndo]->setEnabled(live && m_pView->GetDocument()->CanUndo());
  m_buttons[kIdButtonRedo]->setEnabled(live && m_pView->GetDocument()->CanRedo());
}

void CTavruneDlg::OnHistoryChanged() {
  // A history change may be reported while the window is still being built and has no buttons yet.
  if (!m_buttons.empty()) UpdateHistoryButtons();
}

void CTavruneDlg::UpdateTabPages() {
  if (!m_pView || !m_pTabs) return;
  // The statistics pane clears the valid flag when it shows a solve, so the flag is read first:
  // the step log comes forward once per completed solve.
  const int tab = TabToShow();
  RefreshPanes();
  // Only a completed command picks the tab: a repaint for a click or a change of focus leaves the
  // user on the tab being used.
  if (m_bChooseTab) {
    m_bChooseTab = false;
    // The focus is noted before the page changes, since the switch itself may move it.
    QWidget* focus = QApplication::focusWidget();
    m_pTabs->setCurrentIndex(tab);
    // A page that goes away hands the focus to the next page's first edit, where the next digits
    // typed would rename the board: the focus goes back to the board instead.
    if (focus && m_pTabs->isAncestorOf(focus) && QApplication::focusWidget() != focus) m_pView->setFocus();
  }
}

// A finished solve with at least one step comes before a hint, and a hint before the board page.
// The step count keeps a valid solve without steps from opening an empty log.
int CTavruneDlg::TabToShow() const {
  const CSolveStats& stats = m_pBoardSolver->m_stats;
  if (stats.m_bValid && stats.m_nSteps > 0) return kTabSolveLog;
  return m_pBoard->m_bHint ? kTabHint : kTabBoard;
}

void CTavruneDlg::RefreshPanes() {
  if (m_pBoardInfoPane) m_pBoardInfoPane->Update();
  if (m_pHintPane) m_pHintPane->ShowHint();
  if (m_pSolveLogPane) m_pSolveLogPane->Update();
}

void CTavruneDlg::CopyBoardToClipboard() {
  if (!m_pView || !m_pBoard) return;
  std::string text;
  // The text has letters or digits as the view shows them, and the formatter is also told whether
  // the solution is known.
  m_pBoard->FormatAsText(m_pBoard->m_nViewMode == 1, &text, 0, 0, m_pBoardSolver->m_bSolutionKnown != 0);
  CopyTextToClipboard(text);
}

// Counts from 1 like the board's values; numbers outside 1 to 16 give null.
QPushButton* CTavruneDlg::GetValueButton(int k) const { return k >= 1 && k <= 16 ? m_valueButtons[k - 1] : nullptr; }

QPushButton* CTavruneDlg::GetButton(unsigned id) const {
  // Looks up with find, so an unknown id gives null and, unlike m_buttons[id], leaves no empty
  // entry behind for later loops.
  const auto found = m_buttons.find(id);
  return found == m_buttons.end() ? nullptr : found->second;
}
