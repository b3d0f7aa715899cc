#include "controls/DateTime.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace {

constexpr int kMaxLength = 99;

std::string Store(const QString& value, std::string& text) {
  text = value.left(kMaxLength).toStdString();
  return text;
}

}  // namespace

std::string GetCurrentDateString(std::string& text) {
  const QLocale locale = QLocale::system();
  return Store(locale.toString(QDate::currentDate(), QLocale::LongFormat), text);
}

std::string GetCurrentTimeString(std::string& text) {
  // The locale's long time format names the time zone too; the clock time is all that is wanted.
  const QLocale locale = QLocale::system();
  QString format = locale.timeFormat(QLocale::LongFormat);
  format.remove(QRegularExpression(QStringLiteral("\\s*t+")));
  return Store(locale.toString(QTime::currentTime(), format.trimmed()), text);
}
