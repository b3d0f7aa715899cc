#pragma once
// The engine's host in the Qt program: message boxes, the message pump, debug output and the
// dialogs the engine opens. Without a screen to show them on (no display, or Qt's offscreen
// platform), the boxes become text on the terminal and never wait for an answer.

#include <memory>
#include <string>

#include "engine/Host.h"

class QMessageBox;
class QWidget;

class CQtEngineHost : public IEngineHost {
 public:
  explicit CQtEngineHost(bool terminal);
  ~CQtEngineHost() override;

  int MessageBox(const std::string& text, int type = MB_OK) override;
  // A box with a caption of its own (the command-line road's two boxes).
  int MessageBoxWithCaption(const std::string& text, const std::string& caption, int type) override;
  bool PumpMessages() override;
  void DebugOutput(const std::string& text) override;
  void ShowMultiSolutions(CBoardSolver& solver, CBoard& board, const std::string& exportFolder) override;
  std::unique_ptr<IGenerationProgress> CreateGenerationProgress(IHostWindow* parent) override;

  bool IsTerminal() const { return m_bTerminal; }

  // The answer a box gets on the terminal, where nobody can give one: OK, and No to a question.
  static int TerminalAnswer(int type);
  // The box that a message shows in, not yet shown: wide enough for its caption in the title bar.
  static std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, const std::string& caption, int type,
                                                     QWidget* parent);

 private:
  bool m_bTerminal;
};
