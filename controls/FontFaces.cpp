#include "controls/FontFaces.h"

#include <QFontDatabase>
#include <array>

namespace {

enum class FaceKind { kFixed, kSans, kSerif };

struct FaceFallbacks {
  const char* face;
  FaceKind kind;
};

// The Windows faces the settings name by default, and the generic families that Qt lists beside the
// installed ones.
constexpr std::array<FaceFallbacks, 8> kKnownFaces{{
    {"Courier New", FaceKind::kFixed},
    {"Courier", FaceKind::kFixed},
    {"Arial", FaceKind::kSans},
    {"Times New Roman", FaceKind::kSerif},
    {"Bookman Old Style", FaceKind::kSerif},
    {"Monospace", FaceKind::kFixed},
    {"Sans Serif", FaceKind::kSans},
    {"Serif", FaceKind::kSerif},
}};

// Linux faces of each kind, the common ones first; metric-compatible faces before look-alikes.
constexpr std::array<const char*, 6> kFixedFallbacks = {"DejaVu Sans Mono", "Liberation Mono", "Nimbus Mono PS",
                                                        "Noto Mono",        "FreeMono",        "Noto Sans Mono"};
constexpr std::array<const char*, 5> kSansFallbacks = {"DejaVu Sans", "Liberation Sans", "Nimbus Sans", "Noto Sans",
                                                       "FreeSans"};
constexpr std::array<const char*, 6> kSerifFallbacks = {"DejaVu Serif", "Liberation Serif", "Nimbus Roman",
                                                        "URW Bookman",  "Noto Serif",       "FreeSerif"};

FaceKind KindOf(const QString& faceName) {
  for (const FaceFallbacks& known : kKnownFaces)
    if (faceName.compare(QLatin1String(known.face), Qt::CaseInsensitive) == 0) return known.kind;
  return faceName.contains(QLatin1String("mono"), Qt::CaseInsensitive) ? FaceKind::kFixed : FaceKind::kSans;
}

template <std::size_t N>
void AppendInstalled(QStringList& families, const std::array<const char*, N>& faces, bool fixedOnly) {
  for (const char* face : faces) {
    const QString family = QString::fromLatin1(face);
    if (families.contains(family, Qt::CaseInsensitive) || !QFontDatabase::hasFamily(family)) continue;
    if (fixedOnly && !QFontDatabase::isFixedPitch(family)) continue;
    families.append(family);
  }
}

// Qt lists its generic families ("Serif", "Monospace") among the families a user can pick, yet
// hasFamily() denies them; a face from that list is installed all the same.
bool IsListedFamily(const QString& family) {
  return QFontDatabase::hasFamily(family) || QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

}  // namespace

bool IsFixedPitchFace(const QString& faceName) { return KindOf(faceName) == FaceKind::kFixed; }

QStringList FontFamiliesFor(const QString& faceName) {
  const FaceKind kind = KindOf(faceName);
  QStringList families;
  // A fixed-pitch face that is installed but not fixed-pitch (a fontconfig alias) is no use.
  if (!faceName.isEmpty() && IsListedFamily(faceName) &&
      (kind != FaceKind::kFixed || QFontDatabase::isFixedPitch(faceName)))
    families.append(faceName);
  switch (kind) {
    case FaceKind::kFixed: {
      AppendInstalled(families, kFixedFallbacks, true);
      const QString systemFixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
      if (!families.contains(systemFixed, Qt::CaseInsensitive)) families.append(systemFixed);
      break;
    }
    case FaceKind::kSans:
      AppendInstalled(families, kSansFallbacks, false);
      break;
    case FaceKind::kSerif:
      AppendInstalled(families, kSerifFallbacks, false);
      break;
  }
  // Nothing installed at all: let the font database pick by the name asked for.
  if (families.isEmpty()) families.append(faceName);
  return families;
}

QFont MakeFaceFont(const QString& faceName) {
  QFont font;
  font.setFamilies(FontFamiliesFor(faceName));
  switch (KindOf(faceName)) {
    case FaceKind::kFixed:
      font.setStyleHint(QFont::TypeWriter);
      font.setFixedPitch(true);
      break;
    case FaceKind::kSans:
      font.setStyleHint(QFont::SansSerif);
      break;
    case FaceKind::kSerif:
      font.setStyleHint(QFont::Serif);
      break;
  }
  return font;
}
