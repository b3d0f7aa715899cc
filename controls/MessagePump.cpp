#include "controls/MessagePump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "app/logic/InterruptGuard.h"

namespace {

bool g_bQuitRequested = false;

// Sees the application's quit event go by; Qt does not tell a nested pump about it otherwise.
class CQuitWatcher : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) g_bQuitRequested = true;
    return false;
  }
};

void WatchForQuit() {
  static QCoreApplication* watched = nullptr;
  QCoreApplication* app = QCoreApplication::instance();
  if (app == watched) return;
  watched = app;
  auto* watcher = new CQuitWatcher;
  watcher->setParent(app);
  app->installEventFilter(watcher);
}

}  // namespace

// An interrupt under a guard ends every long operation at its next pump, not only between steps.
bool PumpPendingMessages() {
  if (!QCoreApplication::instance()) return !g_bQuitRequested && !CInterruptGuard::Requested();
  WatchForQuit();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return !g_bQuitRequested && !CInterruptGuard::Requested();
}

void RequestQuit() { g_bQuitRequested = true; }
void ClearQuitRequest() { g_bQuitRequested = false; }
