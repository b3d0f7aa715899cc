#pragma once
// Every window sets its texts from string ids; this is the one place that turns the engine's
// UTF-8 text of the current language into a QString.

#include <QString>
#include <string>

#include "engine/Language.h"

namespace ui {

inline QString Text(unsigned id, int mode = kModePlain) { return QString::fromStdString(LoadText(id, mode)); }

// A table text for a control that takes "&" as the mark of its mnemonic (a button, a check box, a
// group box, a tab, a menu item). The tables write "&" before the mnemonic's letter or digit and
// "&&" for one "&"; any other "&" ("Date & Time") is a plain character, which such a control
// would swallow and underline the blank after it, so it is doubled here.
inline QString AsCaption(const QString& text) {
  QString caption;
  caption.reserve(text.size() + 2);
  for (qsizetype i = 0; i < text.size(); ++i) {
    caption += text[i];
    if (text[i] != QLatin1Char('&')) continue;
    const bool marks = i + 1 < text.size() && (text[i + 1] == QLatin1Char('&') || text[i + 1].isLetterOrNumber());
    if (!marks)
      caption += QLatin1Char('&');
    else if (text[i + 1] == QLatin1Char('&'))
      caption += text[++i];
  }
  return caption;
}
inline QString Caption(unsigned id, int mode = kModePlain) { return AsCaption(Text(id, mode)); }

// Any other text from the engine side (names, paths, formatted rows), UTF-8 as the engine keeps it.
inline QString Qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace ui
