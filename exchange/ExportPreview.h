#pragma once
// The read-only text preview of the single-board exports: a fixed-pitch face and the text as it
// will be written, one line of the file as one line on screen (an 81- or 256-symbol line is
// never wrapped); a horizontal scroll bar brings a line that is wider than the preview into view.

class QPlainTextEdit;
class QWidget;

QPlainTextEdit* MakeTextPreview(QWidget* parent);
