#pragma once
// Every window sets its texts from string ids; this is the one place that turns the engine's
// UTF-8 text of the current language into a QString.

#include <QString>
#include <string>

#include "engine/Language.h"

namespace ui {

inline QString Text(unsigned id, int mode = kModePlain) { return QString::fromStdString(LoadText(id, mode)); }

// Any other text from the engine side (names, paths, formatted rows), UTF-8 as the engine keeps it.
inline QString Qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace ui
