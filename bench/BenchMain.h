#pragma once
// The main of a benchmark whose engine code reads and writes settings: they go to a folder of the
// run's own below $TMPDIR (made with mkdtemp, removed at the end), never to the user's.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

inline int RunBenchmarksInOwnHome(int argc, char** argv, const char* folder) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(folder) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror(("cannot make a benchmark folder " + pattern).c_str());
    return 1;
  }
  const std::filesystem::path home = pattern;
  std::filesystem::create_directories(home / "config");
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  setenv("TAVRUNE_HOME", (home / "home").c_str(), 1);
  benchmark::Initialize(&argc, argv);
  int status = 0;
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    status = 1;
  else
    benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  return status;
}
