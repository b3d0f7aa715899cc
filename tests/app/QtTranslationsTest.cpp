/*
 * Switches Qt's own translations from one language to the next and reads the effect off the
 * caption of a newly built button box, ending in English after a switch back or a refused name.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>

#include "app/QtTranslations.h"

namespace {

QString CancelCaption() {
  // The box is built afresh on each call, so its caption comes from the language installed last.
  QDialogButtonBox box(QDialogButtonBox::Cancel);
  return box.button(QDialogButtonBox::Cancel)->text();
}

TEST(QtTranslations, QtsOwnButtonsFollowTheLanguageAndComeBackToEnglish) {
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_fr.qm")))
    GTEST_SKIP() << "Qt's translations are not installed (make test installs them)";
  ASSERT_TRUE(InstallQtTranslations("French"));
  // Button captions can carry a mnemonic ampersand, which is stripped before comparing.
  EXPECT_EQ(CancelCaption().remove(u'&'), QStringLiteral("Annuler"));
  ASSERT_TRUE(InstallQtTranslations("Dutch"));
  EXPECT_EQ(CancelCaption().remove(u'&'), QStringLiteral("Annuleren"));
  ASSERT_TRUE(InstallQtTranslations("English"));
  EXPECT_EQ(CancelCaption().remove(u'&'), QStringLiteral("Cancel"));
}

TEST(QtTranslations, AnUnknownLanguageLeavesQtInEnglish) {
  EXPECT_FALSE(InstallQtTranslations("Klingon"));
  EXPECT_EQ(CancelCaption().remove(u'&'), QStringLiteral("Cancel"));
}

}  // namespace
