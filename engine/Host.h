#pragma once
// What the engine needs from the program around it: message boxes, a message pump for long
// operations, debug output and the two dialogs that the engine itself opens. The Qt program
// installs its own host; tests install recorders; without either the default host writes to
// the terminal and never blocks.

#include <memory>
#include <string>

class CBoard;
class CBoardSolver;

// Message box kinds and answers, with the values the Windows message box used, so that callers
// that store or compare them keep working.
enum MessageBoxType : int {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
};
enum MessageBoxAnswer : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// The modeless progress dialog of the generation for a level.
class IGenerationProgress {
 public:
  virtual ~IGenerationProgress() = default;
  virtual void SetRange(int low, int high) = 0;
  // Shows the try number and the level found (0 for none).
  virtual void Update(int attempt, int level) = 0;
  virtual bool IsAborted() const = 0;
};

// A window of the program, handed back to the host as the parent of a dialog that the engine opens.
// The engine never looks inside; the windows that start such work implement it.
class IHostWindow {
 public:
  virtual ~IHostWindow() = default;
};

class IEngineHost {
 public:
  virtual ~IEngineHost() = default;
  virtual int MessageBox(const std::string& text, int type = MB_OK) = 0;
  // A box under a caption of its own; a host that shows no captions shows the text alone.
  virtual int MessageBoxWithCaption(const std::string& text, const std::string& /*caption*/, int type) {
    return MessageBox(text, type);
  }
  // Lets the user interface handle waiting events. Returns false when the program is ending.
  virtual bool PumpMessages() = 0;
  virtual void DebugOutput(const std::string& text) = 0;
  // The multi-solutions dialog, run modally over the solver and its board.
  virtual void ShowMultiSolutions(CBoardSolver& solver, CBoard& board, const std::string& exportFolder) = 0;
  // Creates and shows the generation progress dialog; null when none can be shown.
  virtual std::unique_ptr<IGenerationProgress> CreateGenerationProgress(IHostWindow* parent) = 0;
};

// The host that the engine talks to. Never null: a default host stands in until one is set.
IEngineHost& EngineHost();
// Installs a host (not owned; null restores the default). Returns the previous one.
IEngineHost* SetEngineHost(IEngineHost* host);
// Installs a host for the calling thread alone, ahead of the program's (not owned; null removes
// it): the worker threads of a long run answer the engine through it. Returns the previous one.
IEngineHost* SetThreadEngineHost(IEngineHost* host);

// Pumps through the host, but only when a few milliseconds have passed since the last pump, so
// that a search calling it at every node is not slowed down by it. Returns false when the program
// is ending.
bool PumpMessagesThrottled();
