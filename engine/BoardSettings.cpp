#include "engine/Board.h"

// Filled in with the settings store.
int CBoard::LoadSettings() { return 1; }
int CBoard::SaveSettings() { return 1; }
