#include "engine/Board.h"

int CBoard::FormatAsText(bool, std::string* out, int, int, bool) const {
  if (out) out->clear();
  return 1;
}
