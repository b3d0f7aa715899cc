#pragma once
// The product text that titles banners, message boxes and the main window.

inline constexpr const char* kProductText = "Tavrune Sudoku 2.6b";
