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

// Every family the font list offers must come first when picked, Qt's generic "Serif" and "Sans Serif"
// among them (hasFamily() denies those, which once put "DejaVu Sans" in place of a chosen "Serif").
TEST(FontFaces, AnInstalledFaceComesFirstAndNoFallbackTwice) {
  int checked = 0;
  for (const QString& face : QFontDatabase::families()) {
    if (QFontDatabase::isFixedPitch(face) || IsFixedPitchFace(face)) continue;
    SCOPED_TRACE(face.toStdString());
    const QStringList families = FontFamiliesFor(face);
    EXPECT_EQ(families.first(), face);
    for (const QString& family : families) EXPECT_EQ(families.count(family), 1) << family.toStdString();
    ++checked;
  }
  EXPECT_GT(checked, 0);
  EXPECT_FALSE(FontFamiliesFor(QStringLiteral("No Such Face At All")).isEmpty());
}

}  // namespace
