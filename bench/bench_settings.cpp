// The settings store with a large settings file: the first read of a value after the file
// changed (the whole file is parsed), a read of a value of an unchanged file, and a write (the
// whole file is written again). The file holds the given number of values under the settings key.
//
//   bench_settings --benchmark_filter=FirstRead
//
// Counter: values per second for the parse, reads per second for the reads.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/BenchMain.h"
#include "bench/BenchMode.h"
#include "engine/Registry.h"

namespace {

void WriteSettingsFile(int values) {
  std::filesystem::create_directories(std::filesystem::path(Settings::FilePath()).parent_path());
  std::ofstream out(Settings::FilePath(), std::ios::binary | std::ios::trunc);
  out << "[" << kSettingsKey << "]\n";
  for (int i = 0; i < values; ++i) out << "Value" << i << "=dword:" << i << "\n";
}

// Every read is the first after a change: the store forgets the file each time.
void BM_FirstRead(benchmark::State& state) {
  const int values = static_cast<int>(state.range(0));
  WriteSettingsFile(values);
  for (auto _ : state) {
    Settings::ResetDamageReport();
    benchmark::DoNotOptimize(Settings::GetDword("Value" + std::to_string(values - 1), 0));
  }
  state.counters["values/s"] = benchmark::Counter(static_cast<double>(values) * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

// The reads of a start-up: the file does not change between them.
void BM_RepeatedRead(benchmark::State& state) {
  const int values = static_cast<int>(state.range(0));
  WriteSettingsFile(values);
  Settings::ResetDamageReport();
  Settings::GetDword("Value0", 0);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Settings::GetDword("Value" + std::to_string(i), 0));
    i = (i + 7919) % values;
  }
  state.counters["reads/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Write(benchmark::State& state) {
  const int values = static_cast<int>(state.range(0));
  WriteSettingsFile(values);
  Settings::ResetDamageReport();
  DWORD n = 0;
  for (auto _ : state) Settings::SetDword("Written", ++n);
}

}  // namespace

BENCHMARK(BM_FirstRead)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));
BENCHMARK(BM_RepeatedRead)->Arg(2000)->Arg(200000)->Unit(benchmark::kMicrosecond)->MinTime(BenchMinTime(0.5));
BENCHMARK(BM_Write)->Arg(2000)->Arg(200000)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

int main(int argc, char** argv) { return RunBenchmarksInOwnHome(argc, argv, "tavrune-bench-settings"); }
