/*
 * Swaps the translator for Qt's own texts when the language changes. The old one is found by its
 * object name and removed first, so at most one is installed and a failed load leaves Qt's texts
 * in English.
 */
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

constexpr const char* kTranslatorName = "tavruneQtTranslations";

struct LanguageFile {
  const char* name;
  const char* locale;
};
constexpr LanguageFile kLanguages[] = {{"French", "fr"}, {"Spanish", "es"}, {"Dutch", "nl"}};

}  // namespace

bool InstallQtTranslations(const std::string& languageName) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  // The one translator lives as a child of the application, so it goes with it.
  auto* translator = app->findChild<QTranslator*>(QString::fromLatin1(kTranslatorName));
  // This comes before the test for English, which needs no file but must still lose the previous
  // language.
  if (translator) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  if (languageName == "English") return true;
  for (const LanguageFile& language : kLanguages) {
    if (languageName != language.name) continue;
    auto* loaded = new QTranslator(app);
    // The next call finds the translator by this name.
    loaded->setObjectName(QString::fromLatin1(kTranslatorName));
    if (!loaded->load(QStringLiteral("qtbase_") + QString::fromLatin1(language.locale),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      delete loaded;
      return false;
    }
    QCoreApplication::installTranslator(loaded);
    return true;
  }
  return false;
}
