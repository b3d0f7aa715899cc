#pragma once
// The texts that Qt itself draws (the buttons of message boxes and of the file, print and colour
// dialogs) follow the program's language: Qt's own translations are loaded beside the program's
// string tables whenever the language is set.

#include <string>

// "English", "French", "Spanish" or "Dutch". Returns false when Qt's translations for that language
// are not installed; Qt's texts then stay in English and nothing else changes.
bool InstallQtTranslations(const std::string& languageName);
