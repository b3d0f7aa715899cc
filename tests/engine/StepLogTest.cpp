// Pins every step that the logical solve takes on the hard boards of tests/data: the technique, the
// pattern and removal cells of the singles-to-quads steps, the grid after each step, and the log
// and rating of the whole solve. A faster technique must find the very steps it found before; when a
// technique is meant to change, its author records the new fingerprints here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "SolverFixture.h"
#include "engine/Technique.h"

namespace {

class Fingerprint {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) m_hash = (m_hash ^ bytes[i]) * 1099511628211ull;
  }
  void Add(std::int32_t value) { Add(&value, sizeof value); }
  void AddList(const std::int32_t* values, int count) { Add(values, sizeof(std::int32_t) * count); }
  std::uint64_t Value() const { return m_hash; }

 private:
  std::uint64_t m_hash = 1469598103934665603ull;
};

// The cells a step takes candidates from, and the candidates it takes.
void AddRemovals(Fingerprint& f, std::int32_t count, const std::int32_t* columns, const std::int32_t* rows,
                 const std::int32_t* bits) {
  f.Add(count);
  f.AddList(columns, count);
  f.AddList(rows, count);
  f.AddList(bits, count);
}

// A naked pair, triple or quad: its digits and cells, then its removals.
template <typename Step>
void AddGroup(Fingerprint& f, const Step& g, int size) {
  f.AddList(g.digits, size);
  f.AddList(g.columns, size);
  f.AddList(g.rows, size);
  AddRemovals(f, g.remCount, g.remColumns, g.remRows, g.remBits);
}

// What a hint shows of a step of techniques 1 to 26.
void AddStep(Fingerprint& f, const CSolveStep& t) {
  switch (t.kind) {
    case kTechSingleInBox:
    case kTechHiddenSingleInBox:
      f.Add(&t.singleBox, sizeof t.singleBox);
      [[fallthrough]];
    case kTechSingleInRow:
    case kTechSingleInColumn:
    case kTechHiddenSingleInRow:
    case kTechHiddenSingleInColumn:
    case kTechNakedSingle:
      f.Add(&t.single, sizeof t.single);
      break;
    case kTechLockedType1InRow:
    case kTechLockedType1InColumn: {
      const StepPointing& g = t.pointing;
      f.Add(g.digit);
      f.AddList(g.columns, 2);
      f.AddList(g.rows, 2);
      AddRemovals(f, g.remCount, g.remColumns, g.remRows, g.remBits);
      break;
    }
    case kTechLockedType2InRow:
    case kTechLockedType2InColumn: {
      const StepClaiming& g = t.claiming;
      f.Add(g.digit);
      f.Add(g.lineCount);
      f.AddList(g.lineColumns, g.lineCount);
      f.AddList(g.lineRows, g.lineCount);
      AddRemovals(f, g.remCount, g.remColumns, g.remRows, g.remBits);
      break;
    }
    case kTechNakedPairInBox:
    case kTechNakedPairInRow:
    case kTechNakedPairInColumn:
      AddGroup(f, t.nakedPair, 2);
      break;
    case kTechHiddenPairInBox:
    case kTechHiddenPairInRow:
    case kTechHiddenPairInColumn:
      f.Add(&t.hiddenPair, sizeof t.hiddenPair);
      break;
    case kTechNakedTripleInBox:
    case kTechNakedTripleInRow:
    case kTechNakedTripleInColumn:
      AddGroup(f, t.nakedTriple, 3);
      break;
    case kTechHiddenTripleInBox:
    case kTechHiddenTripleInRow:
    case kTechHiddenTripleInColumn: {
      const StepHiddenTriple& g = t.hiddenTriple;
      f.AddList(g.digits, 3);
      f.AddList(g.columns, 3);
      f.AddList(g.rows, 3);
      AddRemovals(f, g.remCount, g.remColumns, g.remRows, g.removedMasks);
      break;
    }
    case kTechNakedQuadInBox:
    case kTechNakedQuadInRow:
    case kTechNakedQuadInColumn:
      AddGroup(f, t.nakedQuad, 4);
      break;
    default:
      break;
  }
}

// The fingerprint of the solves of every board of a file: once step by step as the hints take
// them, once whole as the rating takes it. standard: the standard hierarchy, else techniques 1 to 26.
std::uint64_t SolveFingerprint(const std::string& file, bool standard) {
  SolverFixture f;
  if (standard) {
    f.solver->m_activeHierarchy.SetStandardHierarchy(1);
  } else {
    for (int i = 0; i < CTechHierarchy::kEntries; ++i)
      f.solver->m_activeHierarchy.m_techniques[i].SetTechnique(i < kTechNakedQuadInColumn ? i + 1 : 0);
  }
  f.solver->m_bAllowBruteForceTech = 1;
  Fingerprint print;
  auto step = std::make_unique<CSolveStep>();
  auto stats = std::make_unique<CSolveStats>();
  for (const std::string& text : ReadBoardLines(std::string(TAVRUNE_TEST_DATA_DIR) + "/" + file)) {
    f.Load(text);
    EXPECT_EQ(f.solver->SolveByBruteForce(kBruteForceUnique), kSolveFound) << text;
    CellGrid solution;
    std::memcpy(solution, f.board->m_reference, sizeof solution);
    const auto setUp = [&] {
      f.Load(text);
      std::memcpy(f.board->m_reference, solution, sizeof solution);
      f.solver->m_bSolutionKnown = 1;
    };
    setUp();
    f.solver->ResetSolvedCells();
    const int n = f.board->m_nSize;
    for (int id = 0; f.solver->FindNextStep(step.get(), &id);) {
      print.Add(id);
      AddStep(print, *step);
      for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
          print.Add(f.board->m_grid[x][y].value);
          print.Add(f.board->m_grid[x][y].candidates);
        }
    }
    setUp();
    f.solver->SolveByTechniques(stats.get());
    print.Add(stats->m_nScore);
    print.Add(stats->m_nSteps);
    print.Add(stats->m_nCounters.data(), sizeof stats->m_nCounters);
    for (int k = 0; k < std::min<int>(stats->m_nSteps, CSolveStats::kMaxRecords); ++k)
      print.Add(&stats->m_records[k], sizeof(CStepRecord));
    print.Add(f.board->m_nRating);
  }
  return print.Value();
}

struct PinnedCase {
  const char* file;
  bool standard;
  std::uint64_t fingerprint;
};

TEST(StepLog, EveryTechniqueFindsThePinnedSteps) {
  const PinnedCase cases[] = {
      {"top95.txt", false, 10056430291201808989ull},
      {"top95.txt", true, 416464203452462614ull},
      {"16x16-boards.txt", false, 17235831342955520469ull},
      {"16x16-boards.txt", true, 16344629038102726955ull},
  };
  for (const PinnedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.file << (c.standard ? ", standard hierarchy" : ", techniques 1 to 26"));
    EXPECT_EQ(SolveFingerprint(c.file, c.standard), c.fingerprint);
  }
}

}  // namespace
