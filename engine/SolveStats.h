#pragma once
// What a logical solve did: its score, how often each technique was applied (38 counters in an
// order of their own) and the log of its steps.

#include <array>
#include <cstdint>

// One logged step: 103 signed integers.
struct CStepRecord {
  static constexpr int kMaxCells = 32;
  std::int32_t techniqueId = 0;
  std::array<std::int32_t, 4> digits{};
  std::int32_t cellCount = 0;
  std::array<std::int32_t, kMaxCells> columns{};  // counted from 1
  std::array<std::int32_t, kMaxCells> rows{};     // counted from 1
  std::array<std::int32_t, kMaxCells> values{};
  std::int32_t chainLength = 0;

  // Appends a cell (column and row from 0); cells past the 32nd are not listed.
  void AddCell(int column, int row, int value = 0);
};

class CSolveStats {
 public:
  static constexpr int kCounters = 38;
  static constexpr int kMaxRecords = 256;

  CSolveStats();
  virtual ~CSolveStats() = default;

  void Reset();
  void Accumulate(const CSolveStats& other);

  // The counter (1..38) that counts technique id (1..38); 0 for ids without one.
  static int CounterForTechnique(int techniqueId);
  // The score of one step of technique id.
  static int ScoreForTechnique(int techniqueId);
  // Books one step: score and counter always; the record only while the log has room (the
  // returned record is then the one to fill, else null).
  CStepRecord* BookStep(int techniqueId);
  // How often technique id was applied.
  int CountOf(int techniqueId) const;

  std::int32_t m_nScore = 0;
  std::array<std::int32_t, kCounters + 1> m_nCounters{};  // index 1..38; index 0 unused
  std::int32_t m_nSteps = 0;
  std::array<CStepRecord, kMaxRecords> m_records{};
  std::int32_t m_bValid = 0;
};
