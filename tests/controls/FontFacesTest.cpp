#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "controls/FontFaces.h"

namespace {

// Whatever fontconfig makes of the Windows names, the fixed-pitch ones must come out fixed-pitch:
// import and export rows and the board's digits line up by it.
TEST(FontFaces, FixedPitchFacesResolveToAFixedPitchFaceOfThisMachine) {
  for (const char* face : {"Courier New", "courier new", "Courier", "DejaVu Sans Mono"}) {
    SCOPED_TRACE(face);
    EXPECT_TRUE(IsFixedPitchFace(QString::fromLatin1(face)));
    const QFont font = MakeFaceFont(QString::fromLatin1(face));
    EXPECT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
    for (const QString& family : FontFamiliesFor(QString::fromLatin1(face)).mid(0, 1))
      EXPECT_TRUE(QFontDatabase::isFixedPitch(family)) << family.toStdString();
  }
  for (const char* face : {"Arial", "Times New Roman", "Bookman Old Style"})
    EXPECT_FALSE(IsFixedPitchFace(QString::fromLatin1(face))) << face;
}

TEST(FontFaces, AnInstalledFaceComesFirstAndNoFallbackTwice) {
  QString face;
  for (const QString& family : QFontDatabase::families())
    if (!QFontDatabase::isFixedPitch(family) && !IsFixedPitchFace(family)) face = family;
  ASSERT_FALSE(face.isEmpty());
  const QStringList families = FontFamiliesFor(face);
  EXPECT_EQ(families.first(), face);
  for (const QString& family : families) EXPECT_EQ(families.count(family), 1) << family.toStdString();
  EXPECT_FALSE(FontFamiliesFor(QStringLiteral("No Such Face At All")).isEmpty());
}

}  // namespace
