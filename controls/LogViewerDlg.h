#pragma once
// A resizable window that shows one text file of the program directory (the solve log, the batch
// statistics) read-only in a fixed-pitch font. The caller sets the path and runs it; the file is
// read a quarter of a second after the window opens, so the window is on screen while a long
// file loads.

#include <QFont>
#include <string>

#include "controls/BannerResizingDialog.h"

class CShadeButton;
class QGroupBox;
class QPlainTextEdit;
class QTimerEvent;

class CLogViewerDlg : public CBannerResizingDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 211;
  static constexpr int kLoadDelayMs = 250;
  static constexpr int kFontPointSize = 12;

  explicit CLogViewerDlg(QWidget* parent = nullptr);
  ~CLogViewerDlg() override;

  // Reads the whole file into the text box. When it cannot be read, or holds nothing, the box
  // stays empty, the user is told, and the result is false.
  bool LoadFile();
  // True from the opening of the window until the delayed load ran.
  bool IsLoadPending() const { return m_nTimerId != 0; }

  CShadeButton* ExitButton() const { return m_pExit; }
  QGroupBox* GroupBox() const { return m_pGroup; }
  QPlainTextEdit* LogEdit() const { return m_pLog; }

  // The file to show, set by the caller before the dialog runs.
  std::string m_strFilePath;

 protected:
  bool OnInitDialog() override;
  void timerEvent(QTimerEvent* event) override;
  void done(int result) override;

 private:
  void SetTexts();
  void StopLoadTimer();

  CShadeButton* m_pExit = nullptr;
  QGroupBox* m_pGroup = nullptr;
  QPlainTextEdit* m_pLog = nullptr;
  int m_nTimerId = 0;
  QFont m_font;
};
