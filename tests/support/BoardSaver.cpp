// Saves a run of new boards into the board data file, each the way the save dialog does it (read
// the file, then write it with the board added), and prints the name of every save that reported
// success. The board file test starts several of these at once and then compares the file with
// what they were told.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "exchange/logic/BoardDataFile.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string prefix = argv[1];
  const int count = std::atoi(argv[2]);
  for (int i = 0; i < count; ++i) {
    CBoardDataFile file;
    file.Read(COlderRecordDefaults::ProcessWide());
    CBoardRecord record;
    record.strName = prefix + std::to_string(i);
    record.cells[0][0] = {i % 9 + 1, kStateClue};
    if (file.Write(&record)) std::printf("%s\n", record.strName.c_str());
    std::fflush(stdout);
  }
  return 0;
}
