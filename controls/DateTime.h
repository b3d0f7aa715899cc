#pragma once
// Today's date and the time of day as the user's locale writes them (print header and footer).

#include <string>

// The long date, also stored in text.
std::string GetCurrentDateString(std::string& text);
// Hours, minutes and seconds, also stored in text.
std::string GetCurrentTimeString(std::string& text);
