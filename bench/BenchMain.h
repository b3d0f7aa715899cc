#pragma once
// The main of a benchmark whose engine code reads and writes settings: they go to a folder of the
// benchmark's own below the temporary folder, never to the user's.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

inline int RunBenchmarksInOwnHome(int argc, char** argv, const char* folder) {
  const auto home = std::filesystem::temp_directory_path() / folder;
  std::filesystem::create_directories(home / "config");
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  setenv("TAVRUNE_HOME", (home / "home").c_str(), 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
