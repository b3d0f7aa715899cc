/*
 * Shows how far a board generation run has come and lets the user ask for it to stop. The run
 * hands over its settings through SetParameters, which also fixes the total that SetProgress
 * counts against. Clicks, Escape and closing the window all end in OnClick, which raises one abort
 * flag and leaves the window open. The run has to poll IsAborted to notice, and nothing here
 * lowers the flag again.
 */
#include "exchange/OffLineGenDlg.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QVBoxLayout>
#include <array>

#include "controls/ReadOnlyEdit.h"
#include "engine/Language.h"

namespace {

struct FormatEntry {
  int format;
  const char* name;
};

// Numbers 4 and 5 have no entry, so FormatName returns an empty string for them, as for any other
// unlisted number.
constexpr std::array<FormatEntry, 5> kFormatNames = {{
    {0, "Web Friendly"},
    {1, "VBForums Contest"},
    {2, "SadMan Software"},
    {3, "Simple Sudoku"},
    {6, "Tavrune"},
}};

QLineEdit* MakeReadOnlyEdit(QWidget* parent, int controlId) {
  auto* edit = ui::MakeReadOnlyEdit(parent, controlId);
  edit->setMinimumWidth(260);
  return edit;
}

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

COffLineGenDlg::COffLineGenDlg(QWidget* parent) : CBannerDialog(kTemplateId, parent) {
  QWidget* body = GetBody();
  auto* form = new QFormLayout;
  m_pType = MakeReadOnlyEdit(body, 2471);
  m_pSize = MakeReadOnlyEdit(body, 2472);
  m_pLevel = MakeReadOnlyEdit(body, 1055);
  m_pStyle = MakeReadOnlyEdit(body, 1058);
  m_pFormat = MakeReadOnlyEdit(body, 1056);
  m_pPath = MakeReadOnlyEdit(body, 1057);
  m_pProgressText = MakeReadOnlyEdit(body, 2470);
  // The labels are the dialog's own, in English whatever the language.
  form->addRow(QStringLiteral("Board Type: "), m_pType);
  form->addRow(QStringLiteral("Board Size:"), m_pSize);
  form->addRow(QStringLiteral("Board Level: "), m_pLevel);
  form->addRow(QStringLiteral("Style: "), m_pStyle);
  form->addRow(QStringLiteral("Format"), m_pFormat);
  form->addRow(QStringLiteral("File Path: "), m_pPath);
  form->addRow(QStringLiteral("Generation Progress: "), m_pProgressText);
  m_pProgress = new QProgressBar(body);
  m_pProgress->setTextVisible(false);
  auto* layout = new QVBoxLayout(body);
  // Adding the form to the body's layout makes its row labels children of the body, so this must
  // come before the event filters are installed.
  layout->addLayout(form);
  layout->addWidget(m_pProgress);
  // A click on any part of the window counts, also on the fields that would take it for themselves.
  for (QWidget* child : body->findChildren<QWidget*>()) child->installEventFilter(this);
}

COffLineGenDlg::~COffLineGenDlg() = default;

bool COffLineGenDlg::OnInitDialog() {
  CBannerDialog::OnInitDialog();
  SetBannerTitle(QStringLiteral("Off-Line Board Generation"));
  setWindowTitle(QStringLiteral("Off-Line Board Generation"));
  return true;
}

QString COffLineGenDlg::FormatName(int format) {
  for (const FormatEntry& entry : kFormatNames) {
    if (entry.format == format) return QString::fromLatin1(entry.name);
  }
  return {};
}

void COffLineGenDlg::SetParameters(int count, int type, int size, int level, int style, int format,
                                   const std::string& outputPath) {
  InitDialog();
  m_nCount = count;
  // The bar counts boards. A count of 0 would give the range 0 to 0, which Qt draws as a busy
  // indicator.
  m_pProgress->setRange(0, count);
  m_pType->setText(type == 1 ? QStringLiteral("Wordoku") : QStringLiteral("Sudoku"));
  m_pSize->setText(QString::number(size));
  m_pLevel->setText(FromUtf8(LoadText(kStrLevelNameBase + static_cast<unsigned>(level))));
  m_pStyle->setText(FromUtf8(LoadText(kStrStyleNameBase + static_cast<unsigned>(style))));
  m_pFormat->setText(FormatName(format));
  m_pPath->setText(FromUtf8(outputPath));
}

void COffLineGenDlg::SetProgress(int done) {
  // Needs the total from SetParameters: 3 boards done out of 10 reads "3 of 10".
  m_pProgressText->setText(QStringLiteral("%1 of %2").arg(done).arg(m_nCount));
  m_pProgress->setValue(done);
}

void COffLineGenDlg::OnClick() { m_bAbort = true; }

void COffLineGenDlg::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) OnClick();
  CBannerDialog::mouseReleaseEvent(event);
}

bool COffLineGenDlg::eventFilter(QObject* watched, QEvent* event) {
  // The release is noted and then passed on, so the fields still react to the mouse. If it also
  // travels up to mouseReleaseEvent, the flag is merely set a second time.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    OnClick();
  }
  return CBannerDialog::eventFilter(watched, event);
}

void COffLineGenDlg::closeEvent(QCloseEvent* event) {
  // Closing the window is the same request as a click: the run ends after its board and closes it.
  OnClick();
  event->ignore();
}

// QDialog sends Escape here; the default would hide the window while the run goes on.
void COffLineGenDlg::reject() { OnClick(); }
