/*
 * Builds the export dialog's controls, keeps the chosen options and carries an export from OK to
 * its end. Each change of an option goes through UpdatePreview, which lets the derived dialog
 * rebuild its preview and then sets the OK button from it. With a file part, OK runs ConfirmTarget
 * and then WriteExport, and a failure in either leaves the dialog open; without one, OK runs
 * ExportWithoutFile and closes the dialog either way. The opener sets the public option fields
 * before the dialog opens, because OnInitDialog copies them into the controls.
 */
#include "exchange/ExportDlg.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "controls/Icons.h"
#include "controls/ShadeButton.h"
#include "controls/UiText.h"
#include "engine/FileSystem.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "engine/Registry.h"

namespace {

constexpr const char* kBrowseTitle = "Select Directory for Board Export";

using ui::Qs;
using ui::Text;

// The folder offered when none is stored: the user's documents, else the home folder; never the
// program's own folder, which is no place for the user's files.
std::string DocumentsFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Qt can name a documents folder that was never created, so its existence is tested as well as
  // the empty answer.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return folder.toStdString();
}

}  // namespace

// The pure virtual methods can't be called from here, so the first preview waits for OnInitDialog;
// the derived constructor adds its preview widget in between.
CExportDlg::CExportDlg(int templateId, const Texts& texts, int formats, bool withFile, QWidget* parent)
    : CBannerResizingDialog(templateId, parent), m_texts(texts), m_bWithFile(withFile) {
  QWidget* body = GetBody();
  auto* layout = new QVBoxLayout(body);

  m_pExportGroup = new QGroupBox(body);
  // Without the file part these five pointers stay null, so later code must test m_bWithFile or
  // the pointer before it uses them.
  if (m_bWithFile) {
    m_pFolderLabel = new QLabel(m_pExportGroup);
    m_pFolder = new QLineEdit(m_pExportGroup);
    m_pFolder->setReadOnly(true);
    m_pBrowse = new CShadeButton(m_pExportGroup);
    m_pNameLabel = new QLabel(m_pExportGroup);
    m_pName = new QLineEdit(m_pExportGroup);
    auto* grid = new QGridLayout(m_pExportGroup);
    grid->addWidget(m_pFolderLabel, 0, 0);
    grid->addWidget(m_pFolder, 0, 1);
    grid->addWidget(m_pBrowse, 0, 2);
    grid->addWidget(m_pNameLabel, 1, 0);
    grid->addWidget(m_pName, 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    connect(m_pBrowse, &QPushButton::clicked, this, &CExportDlg::OnBrowse);
    connect(m_pName, &QLineEdit::textChanged, this, &CExportDlg::OnChangeFileName);
  }
  // A widget holds one layout. With the file part the group already has its grid, and the options
  // and preview go into rows 2 and 3 of that; otherwise this column takes them.
  auto* exportLayout = m_bWithFile ? nullptr : new QVBoxLayout(m_pExportGroup);

  m_pOptionsGroup = new QGroupBox(m_pExportGroup);
  m_pCluesOnly = new QRadioButton(m_pOptionsGroup);
  m_pAll = new QRadioButton(m_pOptionsGroup);
  m_pFormatLabel = new QLabel(m_pOptionsGroup);
  m_pFormat = new QComboBox(m_pOptionsGroup);
  // Entries are added in format order from 0, so a combo index is the format number and can be
  // stored in m_nFormat unchanged.
  for (int f = 0; f < formats; ++f) m_pFormat->addItem(QString::fromLatin1(ExportText::FormatOf(f).comboText));
  auto* options = new QGridLayout(m_pOptionsGroup);
  options->addWidget(m_pCluesOnly, 0, 0);
  options->addWidget(m_pAll, 1, 0);
  options->addWidget(m_pFormatLabel, 0, 1, Qt::AlignRight);
  options->addWidget(m_pFormat, 0, 2);
  options->setColumnStretch(0, 1);
  if (m_bWithFile)
    static_cast<QGridLayout*>(m_pExportGroup->layout())->addWidget(m_pOptionsGroup, 2, 0, 1, 3);
  else
    exportLayout->addWidget(m_pOptionsGroup);

  m_pContentGroup = new QGroupBox(m_pExportGroup);
  m_pContentLayout = new QVBoxLayout(m_pContentGroup);
  if (m_bWithFile) {
    auto* grid = static_cast<QGridLayout*>(m_pExportGroup->layout());
    grid->addWidget(m_pContentGroup, 3, 0, 1, 3);
    // Row 3 holds the preview, which takes the extra height when the dialog grows.
    grid->setRowStretch(3, 1);
  } else {
    exportLayout->addWidget(m_pContentGroup, 1);
  }

  m_pOk = new CShadeButton(body);
  m_pCancel = new CShadeButton(body);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(m_pOk);
  bottom->addWidget(m_pCancel);
  layout->addWidget(m_pExportGroup, 1);
  layout->addLayout(bottom);

  // clicked and activated fire on user action only. The handlers and OnInitDialog can therefore
  // set the buttons and the combo from code without starting another round of preview updates.
  connect(m_pCluesOnly, &QRadioButton::clicked, this, &CExportDlg::OnCluesOnly);
  connect(m_pAll, &QRadioButton::clicked, this, &CExportDlg::OnExportAll);
  connect(m_pFormat, &QComboBox::activated, this, &CExportDlg::OnFormatChange);
  connect(m_pOk, &QPushButton::clicked, this, &CExportDlg::OnOK);
  connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

  m_chooseFolder = [](QWidget* owner, const QString& start) {
    return QFileDialog::getExistingDirectory(owner, QString::fromLatin1(kBrowseTitle), start);
  };
}

CExportDlg::~CExportDlg() = default;

void CExportDlg::SetPreviewWidget(QWidget* preview) { m_pContentLayout->addWidget(preview, 1); }

bool CExportDlg::OnInitDialog() {
  CBannerResizingDialog::OnInitDialog();
  SetResizable(true, true);
  m_pOk->SetIconId(kIconExport);
  m_pCancel->SetIconId(kIconCancel);
  m_pOk->SetStandardShade();
  m_pCancel->SetStandardShade();
  if (m_pBrowse) {
    m_pBrowse->SetIconId(kIconBrowse);
    m_pBrowse->SetStandardShade();
  }
  m_pFormat->setCurrentIndex(m_nFormat);
  if (SolutionsMode()) {
    // The clues go first and the solution after them, in the one layout that holds both.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pCluesOnly, m_pAll, m_pFormat, m_pFormatLabel})
      w->setEnabled(false);
    // Overrides what the opener set, and must come before the radio buttons are set and the first
    // preview is built, as both read it.
    m_bAllValues = true;
  }
  m_pCluesOnly->setChecked(!m_bAllValues);
  m_pAll->setChecked(m_bAllValues);
  if (m_bWithFile) {
    m_strFolder = ExportText::StartFolder(Settings::GetString(kSettingExportPath, ""), DocumentsFolder());
    m_pFolder->setText(Qs(m_strFolder));
    // The folder is changed with Browse; what the user types first is the name.
    m_pFolder->setFocusPolicy(Qt::NoFocus);
    m_pName->setFocus();
  }
  // The file exports start without a name, so their OK starts disabled; the clipboard's follows
  // its preview alone.
  UpdatePreview();
  LocalizeControls();
  return true;
}

void CExportDlg::LocalizeControls() {
  const QString title = Text(m_texts.title);
  SetBannerTitle(title);
  setWindowTitle(title);
  m_pExportGroup->setTitle(Text(str::kBoardExport, kModePadded));
  if (m_bWithFile) {
    m_pFolderLabel->setText(Text(str::kExportPath, kModeColon));
    m_pBrowse->setText(Text(str::kBrowse));
    m_pNameLabel->setText(Text(str::kFileName, kModeColon));
  }
  m_pOptionsGroup->setTitle(Text(str::kExportOptions, kModePadded));
  m_pCluesOnly->setText(Text(str::kExportCluesOnly));
  m_pAll->setText(Text(str::kExportAll));
  m_pFormatLabel->setText(Text(str::kExportFormat, kModeColon));
  m_pContentGroup->setTitle(Text(m_texts.contentFrame, kModePadded));
  m_pOk->setText(Text(m_texts.okButton));
  m_pCancel->setText(Text(str::kCancel));
}

ExportText::Options CExportDlg::CurrentOptions() const { return {m_bAllValues, m_bWordoku, m_bSolutionKnown}; }

// The order matters: PreviewReady may look at the text FillPreview has just built, as the
// clipboard export does.
void CExportDlg::UpdatePreview() {
  FillPreview();
  UpdateOk();
}

// With a file part, a ready preview and the name "" give a disabled button, and typing "a" enables
// it. Without one, m_pName is null and the test of m_bWithFile keeps it from being read.
void CExportDlg::UpdateOk() { m_pOk->setEnabled(PreviewReady() && (!m_bWithFile || !m_pName->text().isEmpty())); }

void CExportDlg::OnCluesOnly() {
  m_bAllValues = false;
  m_pCluesOnly->setChecked(true);
  m_pAll->setChecked(false);
  UpdatePreview();
}

void CExportDlg::OnExportAll() {
  // Without a known solution the values placed so far are all there is to export.
  if (!m_bSolutionKnown)
    EngineHost().MessageBox(LoadText(str::kTheSolutionOfThisBoardIsNotKnown), MB_OK | MB_ICONINFORMATION);
  // The message only informs; the choice takes effect whether or not the solution is known.
  m_bAllValues = true;
  m_pCluesOnly->setChecked(false);
  m_pAll->setChecked(true);
  UpdatePreview();
}

void CExportDlg::OnFormatChange(int entry) {
  // The combo uses -1 for no entry, which is no format number.
  if (entry < 0) return;
  m_nFormat = entry;
  m_pFormat->setCurrentIndex(entry);
  UpdatePreview();
}

// The preview doesn't depend on the name, so typing refreshes only the button.
void CExportDlg::OnChangeFileName() { UpdateOk(); }

void CExportDlg::OnBrowse() {
  const QString chosen = m_chooseFolder(this, Qs(m_strFolder));
  // A cancelled folder dialog answers with an empty string; the folder and the stored setting then
  // stay as they were.
  if (chosen.isEmpty()) return;
  m_strFolder = ExportText::WithSeparator(chosen.toStdString());
  m_pFolder->setText(Qs(m_strFolder));
  // Stored at once and not on OK, so the new folder is offered next time even if this export is
  // cancelled.
  RegSetString(HKEY_CURRENT_USER, kSettingsKey, kSettingExportPath, REG_EXPAND_SZ, m_strFolder);
}

// The checks between a typed name and a write: the name and folder, the extension rule and the
// overwrite question. False when the dialog stays open.
bool CExportDlg::ConfirmTarget(std::string& path) {
  const std::string name = m_pName->text().toStdString();
  const std::string problem = ExportText::TargetProblem(m_strFolder, name);
  if (!problem.empty()) {
    EngineHost().MessageBox(problem, MB_OK | MB_ICONWARNING);
    return false;
  }
  // Solutions mode is checked as format 0 whatever m_nFormat holds, since the format combo is
  // disabled there.
  const ExportText::ExtensionCheck check =
      ExportText::CheckExtension(ExportText::WithSeparator(m_strFolder) + name, SolutionsMode() ? 0 : m_nFormat);
  // Only the kAsk verdict puts a question; any answer but OK returns to the open dialog.
  if (check.verdict == ExportText::ExtensionCheck::kAsk &&
      EngineHost().MessageBox(check.question, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
    return false;
  // From here on the checks and the write use the path from the extension check, not the typed
  // name. It is set before the last two checks, so a caller must ignore it when the result is
  // false.
  path = check.path;
  // Nothing but a file can be overwritten: asking first would only lead to a failed write.
  if (FileSystem::FileExists(path) && !FileSystem::IsRegularFile(path)) {
    EngineHost().MessageBox(FileSystem::IsDirectory(path)
                                ? FormatText(str::kIsAFolderNothingWasExportedPleaseChoose, {path})
                                : LoadText(str::kTheBoardCouldNotBeExportedTheFile) + "\n" + path + ": " +
                                      FileSystem::WriteCheckText(FileSystem::WriteCheck::kNotRegularFile),
                            MB_OK | MB_ICONWARNING);
    return false;
  }
  // Reached with an existing path only if it is a regular file. A new name passes without a
  // question.
  if (FileSystem::FileExists(path) && EngineHost().MessageBox(LoadText(str::kFileAlreadyExistOverwriteExistingFile),
                                                              MB_OKCANCEL | MB_ICONWARNING) != IDOK)
    return false;
  return true;
}

void CExportDlg::OnOK() {
  if (!m_bWithFile) {
    // A copy that failed must not let the caller report an export.
    if (ExportWithoutFile())
      accept();
    else
      reject();
    return;
  }
  std::string path;
  if (!ConfirmTarget(path)) return;
  std::string error;
  if (!WriteExport(path, error)) {
    // The dialog stays open so that another name or folder can be tried.
    EngineHost().MessageBox(LoadText(str::kTheBoardCouldNotBeExportedTheFile) + "\n" + error, MB_OK | MB_ICONWARNING);
    return;
  }
  // Recorded only after a successful write, so a failed attempt leaves WrittenPath as it was.
  m_strWritten = path;
  accept();
}
