#pragma once
// For the window tests: lets the event loop run until a condition holds, without a modal loop of
// its own, so a test can wait for a timer, a thread or a reply while a message box never blocks it.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

// True when done held before the time was up.
inline bool WaitUntil(const std::function<bool()>& done, int milliseconds = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return done();
}
