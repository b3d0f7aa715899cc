#pragma once
// Every window sets its texts from string ids; this is the one place that turns the engine's
// UTF-8 text of the current language into a QString.

#include <QString>

#include "engine/Language.h"

namespace ui {

inline QString Text(unsigned id, int mode = kModePlain) { return QString::fromStdString(LoadText(id, mode)); }

}  // namespace ui
