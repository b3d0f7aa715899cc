// Writes a run of numbered values into the settings store; the settings test starts two of these
// at once and then checks that every value of both arrived.
#include <cstdlib>
#include <string>

#include "engine/Registry.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string prefix = argv[1];
  const int count = std::atoi(argv[2]);
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  for (int i = 0; i < count; ++i) {
    if (Settings::SetDword(prefix + std::to_string(i), static_cast<DWORD>(i)) != kRegOk) return 1;
  }
  return 0;
}
