#pragma once
// Plain text in and out of the system clipboard.

#include <string>

// Puts the text on the clipboard (an empty text too); false when there is no clipboard.
bool CopyTextToClipboard(const std::string& text);
// The clipboard's text, empty when it holds something else; false when there is no clipboard.
bool GetTextFromClipboard(std::string& text);
