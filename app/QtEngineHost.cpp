/*
 * Answers the engine's requests for boxes, message pumping, debug text and dialogs, with Qt
 * windows or, when m_bTerminal is set, with text on the standard streams. A box request goes from
 * MessageBox to MessageBoxWithCaption, which on a terminal writes the text and returns a fixed
 * answer at once. Otherwise it builds a QMessageBox, measures it against the screen and may hand
 * its text and buttons to a scrolling dialog. The helpers at the top translate the MB_ and ID
 * codes to Qt's icons and buttons and back.
 */
#include "app/QtEngineHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "app/logic/Product.h"
#include "controls/MessagePump.h"
#include "controls/ScreenFit.h"
#include "controls/WindowTitle.h"
#include "exchange/GenProgressDlg.h"
#include "exchange/MultiSolutionsDlg.h"

// The QtWarningMsg threshold keeps this category's debug messages off until a logging rule, such
// as one in QT_LOGGING_RULES, turns them on.
Q_LOGGING_CATEGORY(lcTavruneDebug, "tavrune.debug", QtWarningMsg)

namespace {

QMessageBox::Icon IconFor(int type) {
  // The icon sits in the second hex digit of type and the button set in the lowest, so both can be
  // combined in one value and are masked apart here and in ButtonsFor.
  switch (type & 0xF0) {
    case MB_ICONERROR:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONWARNING:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

QMessageBox::StandardButtons ButtonsFor(int type) {
  switch (type & 0xF) {
    case MB_OKCANCEL:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
      return QMessageBox::Yes | QMessageBox::No;
    // MB_OK and unlisted button sets end here, so a box has at least one button to close it with.
    default:
      return QMessageBox::Ok;
  }
}

int AnswerFor(int button) {
  switch (button) {
    case QMessageBox::Cancel:
      return IDCANCEL;
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    default:
      return IDOK;
  }
}

// The log of the command line carries Windows line ends; a terminal wants plain ones.
std::string WithPlainLineEnds(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A carriage return is dropped only directly before a line feed: "a\r\nb" becomes "a\nb\n",
    // while a lone one stays. Empty text stays empty and gets no line end.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  if (!out.empty() && out.back() != '\n') out += '\n';
  return out;
}

// The window a box or dialog opens over: the active one, else the program's visible main window.
QWidget* DialogParent() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && qobject_cast<QMainWindow*>(top)) return top;
  return nullptr;
}

QRect ScreenAreaOf(const QWidget* parent) {
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  // Without a screen a fixed area stands in, so the size calculations of the callers never work on
  // an empty rectangle.
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Estimates the box's height before it is shown. On an area 1920 wide the text wraps at min(960,
// 500) - 80 = 420 pixels; on one 500 wide, 250 - 80 = 170 is raised to 200.
bool IsTallerThanScreen(const QMessageBox& box, const std::string& text) {
  const QRect area = ScreenAreaOf(box.parentWidget());
  // The box wraps its text at about half the screen's width, at most 500 pixels, less its icon;
  // what that takes in height, plus the box's buttons and margins, must fit below the title bar.
  const int wrapWidth = std::max(200, std::min(area.width() / 2, 500) - 80);
  // The rectangle's huge height leaves only the width as a limit, so boundingRect returns the full
  // wrapped height.
  const QRect needed =
      QFontMetrics(box.font())
          .boundingRect(QRect(0, 0, wrapWidth, 1 << 20), Qt::TextWordWrap, QString::fromStdString(text));
  const int height = std::max(needed.height() + 120, box.sizeHint().height());
  return height + ScreenFit::kFrameAllowance.top() + ScreenFit::kFrameAllowance.bottom() > area.height();
}

// Takes title, parent and buttons from a box that is itself never shown, and returns a QMessageBox
// button value, so AnswerFor serves both ways of showing a message.
int ScrollingTextBox(const QMessageBox& box, const QString& text) {
  QDialog dialog(box.parentWidget());
  dialog.setWindowTitle(box.windowTitle());
  auto* layout = new QVBoxLayout(&dialog);
  auto* view = new QPlainTextEdit(text, &dialog);
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(view);
  auto* buttons = new QDialogButtonBox(&dialog);
  int answer = QMessageBox::Ok;
  for (QAbstractButton* button : box.buttons()) {
    const QMessageBox::StandardButton which = box.standardButton(button);
    QPushButton* copy = buttons->addButton(which == QMessageBox::Ok       ? QDialogButtonBox::Ok
                                           : which == QMessageBox::Cancel ? QDialogButtonBox::Cancel
                                           : which == QMessageBox::Yes    ? QDialogButtonBox::Yes
                                                                          : QDialogButtonBox::No);
    // The chosen button travels through answer, not through the dialog's result code. Capturing
    // the locals by reference is sound because exec() below returns before they go out of scope.
    QObject::connect(copy, &QPushButton::clicked, &dialog, [&dialog, &answer, which] {
      answer = which;
      dialog.done(0);
    });
  }
  layout->addWidget(buttons);
  const QRect area = ScreenAreaOf(box.parentWidget());
  const QFontMetrics metrics(view->font());
  // Wide enough for 100 letters M, but at most nine tenths of the screen; the next line then keeps
  // it from falling under 480 pixels.
  const int width = std::min(area.width() * 9 / 10, metrics.horizontalAdvance(QString(100, QLatin1Char('M'))));
  dialog.resize(std::max(width, 480), area.height() * 3 / 4);
  ui::HoldTitle(dialog);
  dialog.exec();
  return answer;
}

}  // namespace

CQtEngineHost::CQtEngineHost(bool terminal) : m_bTerminal(terminal) {}
CQtEngineHost::~CQtEngineHost() = default;

int CQtEngineHost::TerminalAnswer(int type) {
  const int kind = type & 0xF;
  return (kind == MB_YESNO || kind == MB_YESNOCANCEL) ? IDNO : IDOK;
}

int CQtEngineHost::MessageBox(const std::string& text, int type) {
  return MessageBoxWithCaption(text, kProductText, type);
}

int CQtEngineHost::MessageBoxWithCaption(const std::string& text, const std::string& caption, int type) {
  if (m_bTerminal) {
    // What a box tells is information on standard output; everything else is a problem to report.
    std::FILE* stream = (type & 0xF0) == MB_ICONINFORMATION ? stdout : stderr;
    const std::string shown = WithPlainLineEnds(text);
    std::fwrite(shown.data(), 1, shown.size(), stream);
    // Flushed at once, so that the text keeps its place among messages written to the other
    // stream.
    std::fflush(stream);
    return TerminalAnswer(type);
  }
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(text, caption, type, DialogParent());
  // A text taller than the screen (the command-line help) is read in a scrolling box instead,
  // so that its buttons stay on the screen.
  if (IsTallerThanScreen(*box, text)) return AnswerFor(ScrollingTextBox(*box, QString::fromStdString(text)));
  return AnswerFor(box->exec());
}

std::unique_ptr<QMessageBox> CQtEngineHost::MakeMessageBox(const std::string& text, const std::string& caption,
                                                           int type, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(IconFor(type), QString::fromStdString(caption), QString::fromStdString(text),
                                           ButtonsFor(type), parent);
  // Qt would otherwise detect markup by itself and draw a text that contains tags as rich text.
  box->setTextFormat(Qt::PlainText);
  ui::HoldTitle(*box);
  return box;
}

bool CQtEngineHost::PumpMessages() { return PumpPendingMessages(); }

// The text is passed as an argument, not as the format, so percent signs in it are printed as they
// are.
void CQtEngineHost::DebugOutput(const std::string& text) { qCDebug(lcTavruneDebug, "%s", text.c_str()); }

void CQtEngineHost::ShowMultiSolutions(CBoardSolver& solver, CBoard& board, const std::string& exportFolder) {
  // On the terminal nobody could close the dialog; the search's result stays in the solver.
  if (m_bTerminal) return;
  CMultiSolutionsDlg dialog(DialogParent());
  dialog.m_pSolver = &solver;
  dialog.m_pBoard = &board;
  dialog.m_strExportDirectory = exportFolder;
  dialog.exec();
}

std::unique_ptr<IGenerationProgress> CQtEngineHost::CreateGenerationProgress(IHostWindow* parent) {
  if (m_bTerminal) return nullptr;
  // A parent that is not a QWidget, or is null, makes the cast give null, and the dialog then
  // opens without a parent.
  auto dialog = std::make_unique<CGenProgressDlg>(dynamic_cast<QWidget*>(parent));
  if (!dialog->Create()) return nullptr;
  dialog->show();
  return dialog;
}
