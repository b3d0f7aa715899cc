#include "controls/LogViewerDlg.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <new>
#include <stdexcept>

#include "controls/DialogLayout.h"
#include "controls/FontFaces.h"
#include "controls/Icons.h"
#include "controls/ShadeButton.h"
#include "controls/UiText.h"
#include "engine/FileReader.h"
#include "engine/Host.h"
#include "engine/Language.h"

namespace {

enum LogViewerControl : int {
  kIdExit = 2386,
  kIdGroup = 1048,
  kIdLog = 1081,
};

using ui::Text;

// The wait cursor for the time the file is read; gone again before any message is shown.
class CWaitCursor {
 public:
  CWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CWaitCursor() { Restore(); }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  void Restore() {
    if (m_bActive) QGuiApplication::restoreOverrideCursor();
    m_bActive = false;
  }

 private:
  bool m_bActive = true;
};

// The program writes its logs with CRLF line ends; a plain-text box would show each CR as a
// stray mark, so every line end becomes a plain line break for display.
QString DisplayText(const std::string& bytes) {
  QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

CLogViewerDlg::CLogViewerDlg(QWidget* parent) : CBannerResizingDialog(kTemplateId, parent) {
  QWidget* body = GetBody();
  m_pGroup = new QGroupBox(body);
  m_pGroup->setProperty("controlId", kIdGroup);
  m_pLog = new QPlainTextEdit(m_pGroup);
  m_pLog->setProperty("controlId", kIdLog);
  m_pLog->setReadOnly(true);
  m_pLog->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_pLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_pLog->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_pLog->setMinimumSize(560, 320);
  auto* groupLayout = new QVBoxLayout(m_pGroup);
  groupLayout->addWidget(m_pLog);

  m_pExit = new CShadeButton(body);
  m_pExit->setProperty("controlId", kIdExit);
  connect(m_pExit, &QPushButton::clicked, this, &QDialog::accept);

  // The text area takes every gain in size; the button row keeps its height at the bottom edge.
  ui::LayOutGroupAboveButtons(body, m_pGroup, nullptr, {m_pExit});
}

CLogViewerDlg::~CLogViewerDlg() = default;

bool CLogViewerDlg::OnInitDialog() {
  CBannerResizingDialog::OnInitDialog();
  m_pExit->SetStandardShade();
  m_pExit->SetIconId(kIconOk);
  SetResizable(true, true);
  SetTexts();
  m_font = MakeFaceFont(QStringLiteral("Courier New"));
  m_font.setPointSize(kFontPointSize);
  m_pLog->setFont(m_font);
  m_nTimerId = startTimer(kLoadDelayMs);
  if (m_nTimerId == 0) LoadFile();
  return true;
}

void CLogViewerDlg::SetTexts() {
  const QString title = Text(str::kViewLogFile);
  SetBannerTitle(title);
  setWindowTitle(title);
  m_pGroup->setTitle(Text(str::kViewLogFile, kModePadded));
  m_pExit->setText(Text(str::kExit));
}

void CLogViewerDlg::StopLoadTimer() {
  if (m_nTimerId == 0) return;
  killTimer(m_nTimerId);
  m_nTimerId = 0;
}

void CLogViewerDlg::timerEvent(QTimerEvent* event) {
  if (m_nTimerId != 0 && event->timerId() == m_nTimerId) {
    StopLoadTimer();
    LoadFile();
    return;
  }
  CBannerResizingDialog::timerEvent(event);
}

void CLogViewerDlg::done(int result) {
  // Closed before the file was read: nothing is read, and no message appears after the window
  // has gone.
  StopLoadTimer();
  CBannerResizingDialog::done(result);
}

bool CLogViewerDlg::LoadFile() {
  CWaitCursor wait;
  m_pLog->clear();
  const auto fail = [&wait](const std::string& text) {
    wait.Restore();
    EngineHost().MessageBox(text, MB_OK | MB_ICONERROR);
    return false;
  };
  const std::string unable = LoadText(str::kUnableToReadLogFileEndOfJob);
  if (m_strFilePath.empty()) return fail(unable);

  // Read without a lock of any kind, so a log that another program is still writing can be shown.
  std::string bytes;
  FileReader::ReadCheck read = FileReader::ReadCheck::kOk;
  try {
    read = FileReader::ReadFile(m_strFilePath, bytes);
  } catch (const std::bad_alloc&) {
    return fail(LoadText(str::kInsufficientMemoryToReadLogFile));
  } catch (const std::length_error&) {
    return fail(LoadText(str::kInsufficientMemoryToReadLogFile));
  }
  if (read != FileReader::ReadCheck::kOk) return fail(unable + "\n" + FileReader::ReadFailedText(m_strFilePath, read));
  if (bytes.empty()) return fail(unable);
  m_pLog->setPlainText(DisplayText(bytes));
  return true;
}
