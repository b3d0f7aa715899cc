/*
 * Builds one text box, owned by the parent it is given, and fixes its face, colour and smallest
 * size before handing it back.
 */
#include "exchange/ExportPreview.h"

#include <QFont>
#include <QPlainTextEdit>

namespace {

constexpr int kPreviewPixelSize = 20;

}  // namespace

QPlainTextEdit* MakeTextPreview(QWidget* parent) {
  auto* preview = new QPlainTextEdit(parent);
  preview->setReadOnly(true);
  preview->setLineWrapMode(QPlainTextEdit::NoWrap);
  preview->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QFont font(QStringLiteral("Courier New"));
  // Qt falls back to another typewriter face where the named one is not installed.
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(kPreviewPixelSize);
  preview->setFont(font);
  preview->setStyleSheet(QStringLiteral("color: black;"));
  preview->setMinimumSize(560, 300);
  return preview;
}
