#pragma once
// The read-only text preview of the single-board exports: a fixed-pitch face, long lines wrapped
// anywhere so that a 256-symbol line stays in view.

class QPlainTextEdit;
class QWidget;

QPlainTextEdit* MakeTextPreview(QWidget* parent);
