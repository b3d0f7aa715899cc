#pragma once
// The faces the program asks for by name come from Windows; on Linux most of them are missing and
// fontconfig hands back whatever it likes, which for "Courier New" need not even be fixed-pitch.
// Every font is therefore made here, from its face name and a list of faces that exist on Linux.

#include <QFont>
#include <QString>
#include <QStringList>

// The face asked for, then the installed faces of the same kind. A fixed-pitch face only ever falls
// back on faces that the font database reports fixed-pitch, ending with the system's fixed font.
QStringList FontFamiliesFor(const QString& faceName);

// True for the faces whose rows must stay in columns ("Courier New" and the like).
bool IsFixedPitchFace(const QString& faceName);

// A font of that face with its fallbacks and the matching style hint.
QFont MakeFaceFont(const QString& faceName);
