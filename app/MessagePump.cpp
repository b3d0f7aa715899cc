/*
 * Processes waiting Qt events for a caller and returns false once a quit was requested, by the
 * application's Quit event or by RequestQuit; the flag stays set until ClearQuitRequest.
 */
#include "app/MessagePump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

bool g_bQuitRequested = false;

// Sees the application's quit event go by; Qt does not tell a nested pump about it otherwise.
class CQuitWatcher : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A filter on the application sees other objects' events too, so the receiver is checked.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) g_bQuitRequested = true;
    return false;
  }
};

void WatchForQuit() {
  static QCoreApplication* watched = nullptr;
  QCoreApplication* app = QCoreApplication::instance();
  // Without this test each pump would install another watcher.
  if (app == watched) return;
  watched = app;
  auto* watcher = new CQuitWatcher;
  watcher->setParent(app);
  app->installEventFilter(watcher);
}

}  // namespace

bool PumpPendingMessages() {
  if (!QCoreApplication::instance()) return !g_bQuitRequested;
  WatchForQuit();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return !g_bQuitRequested;
}

void RequestQuit() { g_bQuitRequested = true; }
void ClearQuitRequest() { g_bQuitRequested = false; }
