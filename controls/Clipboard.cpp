/*
 * Both functions convert between UTF-8 strings and Qt's clipboard text.
 */
#include "controls/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

bool CopyTextToClipboard(const std::string& text) {
  // The cast gives null without an application object or with a console-only one, so
  // QGuiApplication::clipboard() isn't called then.
  QClipboard* clipboard =
      qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
  if (!clipboard) return false;
  clipboard->setText(QString::fromStdString(text));
  return true;
}

bool GetTextFromClipboard(std::string& text) {
  QClipboard* clipboard =
      qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
  // The caller's text keeps its old value here.
  if (!clipboard) return false;
  text = clipboard->text().toStdString();
  return true;
}
