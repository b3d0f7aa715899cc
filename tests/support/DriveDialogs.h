#pragma once
// For the window tests: a click as the user makes it, and the code to run in a modal dialog once
// it has opened (the test then runs the code that opens it).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

inline void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Runs f on the modal dialog of type T once it is open.
template <typename T>
void WhenOpen(std::function<void(T&)> f) {
  QTimer::singleShot(0, [f] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    f(*dialog);
  });
}
