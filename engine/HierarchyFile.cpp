#include "engine/HierarchyFile.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Archive.h"
#include "engine/BoardSolver.h"
#include "engine/FileReader.h"
#include "engine/FileSystem.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "engine/TechHierarchy.h"

namespace HierarchyFile {
namespace {

constexpr const char* kStandardName = "Standard Hierarchy";
constexpr int kIdsWithoutChains = 34;

enum class FileState { kMissing, kUsable, kOtherVersion, kUnusable };

struct ParsedFile {
  FileState state = FileState::kUnusable;
  int version = 0;
  std::vector<CTechHierarchy> records;
  std::string problem;  // why the file cannot be used
};

// Empty when the first n entries are techniques of this program, each once.
std::string CheckOrder(const CTechHierarchy& h, int n) {
  unsigned long long seen = 0;
  for (int i = 0; i < n; ++i) {
    const int id = h.m_techniques[i].m_nId;
    if (id < 1 || id > kTechMaxId)
      return FormatText(str::kHierarchyNamesAnUnknownTechnique, {h.m_strName, std::to_string(id)});
    if (seen & (1ull << id)) return FormatText(str::kHierarchyNamesATechniqueTwice, {h.m_strName, std::to_string(id)});
    seen |= 1ull << id;
  }
  return {};
}

// Brings a hierarchy of a version-10 file up to date: Remote Pairs and XY Chains go in front of
// Unique Rectangle Type I.
void AddChains(CTechHierarchy& h) {
  h.InsertTechnique(kTechRemotePairs, kTechUniqueRectangle1, kIdsWithoutChains);
  h.InsertTechnique(kTechXYChains, kTechUniqueRectangle1, kIdsWithoutChains + 1);
  if (h.m_strName == kStandardName) h.SetStandardHierarchy(h.m_bDefault);
}

// The file keeps no read-only flag, so the built-in hierarchy is known by its name together with
// its order: a record of that name in another order stays the user's to edit.
bool IsBuiltIn(const CTechHierarchy& h) {
  if (h.m_strName != kStandardName) return false;
  const auto& order = CTechHierarchy::StandardOrder();
  for (int i = 0; i < CTechHierarchy::kEntries; ++i)
    if (h.m_techniques[i].m_nId != order[i]) return false;
  return true;
}

ParsedFile Fail(ParsedFile parsed, std::string problem) {
  parsed.state = FileState::kUnusable;
  parsed.records.clear();
  parsed.problem = std::move(problem);
  return parsed;
}

// Reads and checks the whole file; the records come back only when every one of them is usable.
ParsedFile Parse(const std::string& bytes) {
  ParsedFile parsed;
  CArchive ar(bytes);
  std::string header;
  ar >> header;
  if (ar.IsTruncated() || header != kHeader) return Fail(parsed, LoadText(str::kItIsNotATechniqueHierarchyFile));
  std::int32_t version = 0;
  std::int32_t count = 0;
  ar >> version >> count;
  parsed.version = version;
  if (ar.IsTruncated()) return Fail(parsed, LoadText(str::kItEndsBeforeItsFirstHierarchy));
  if (count < 1) return Fail(parsed, LoadText(str::kItHoldsNoHierarchy));
  // A table holds 20 hierarchies: a larger count gives the first 20, and what follows them is not read.
  const bool cut = count > kMaxHierarchies;
  if (cut) count = kMaxHierarchies;
  const bool withoutChains = version == kVersionWithoutChains;
  const int ids = withoutChains ? kIdsWithoutChains : CTechHierarchy::kEntries;
  bool hasDefault = false;
  parsed.records.resize(static_cast<std::size_t>(count));
  for (int r = 0; r < count; ++r) {
    CTechHierarchy& h = parsed.records[r];
    h.Serialize(ar, ids);
    if (ar.IsTruncated())
      return Fail(parsed, FormatText(str::kItEndsInsideHierarchyOf, {std::to_string(r + 1), std::to_string(count)}));
    std::string problem = CheckOrder(h, ids);
    if (problem.empty() && withoutChains) {
      AddChains(h);
      problem = CheckOrder(h, CTechHierarchy::kEntries);
    }
    if (!problem.empty()) return Fail(parsed, problem);
    h.m_bStandard = IsBuiltIn(h);
    hasDefault = hasDefault || h.m_bDefault == 1;
  }
  if (!cut && !ar.AtEnd())
    return Fail(parsed, FormatText(str::kItHoldsMoreDataThanItsHierarchies, {std::to_string(count)}));
  if (!hasDefault) return Fail(parsed, LoadText(str::kNoHierarchyIsMarkedAsTheDefaultOne));
  parsed.state = (version == kVersion || withoutChains) ? FileState::kUsable : FileState::kOtherVersion;
  return parsed;
}

ParsedFile ReadFile(const std::string& path) {
  if (!FileSystem::FileExists(path)) return ParsedFile{FileState::kMissing, 0, {}, {}};
  std::string bytes;
  const FileReader::ReadCheck read = FileReader::ReadFile(path, bytes);
  if (read != FileReader::ReadCheck::kOk)
    return ParsedFile{FileState::kUnusable, 0, {}, FileReader::ReadCheckText(read)};
  return Parse(bytes);
}

std::string Encode(const CTechHierarchy* table, int count) {
  CArchive ar;
  ar << std::string(kHeader) << static_cast<std::int32_t>(kVersion) << static_cast<std::int32_t>(count);
  for (int i = 0; i < count; ++i) {
    CTechHierarchy record = table[i];
    record.Serialize(ar, CTechHierarchy::kEntries);
  }
  return ar.Bytes();
}

// Writes the table; a file there that this program could not read back as it is, is first moved
// aside (its new name goes to *keptAs). Returns the count written or -1.
int WriteTable(const CTechHierarchy* table, int count, const std::string& path, std::string* keptAs) {
  if (!table) return -1;
  count = std::clamp(count, 0, kMaxHierarchies);
  for (int i = 0; i < count; ++i) {
    std::string unused;
    if (!CArchive::Utf8ToCp1252(table[i].m_strName, unused)) {
      EngineHost().MessageBox(FormatText(str::kTheHierarchyNameHoldsCharactersThatTheTechnique, {table[i].m_strName}),
                              MB_OK | MB_ICONWARNING);
      return -1;
    }
  }
  const ParsedFile existing = ReadFile(path);
  if (existing.state == FileState::kUnusable || existing.state == FileState::kOtherVersion) {
    const char* suffix = existing.state == FileState::kUnusable ? kDamagedSuffix : kOtherVersionSuffix;
    const std::string aside = FileSystem::FreeSiblingName(path, suffix);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
      EngineHost().MessageBox(FileSystem::WriteFailedText(path, ec.message()), MB_OK | MB_ICONWARNING);
      return -1;
    }
    if (keptAs) *keptAs = aside;
  }
  std::string error;
  if (!FileSystem::WriteFileAtomically(path, Encode(table, count), &error)) {
    EngineHost().MessageBox(FileSystem::WriteFailedText(path, error), MB_OK | MB_ICONWARNING);
    return -1;
  }
  return count;
}

int UseStandard(CTechHierarchy* table, int* count, CTechHierarchy* active) {
  table[0].SetStandardHierarchy(1);
  *active = table[0];
  *count = 1;
  return 1;
}

// A write that failed has told the user itself; only a file moved aside needs a word here.
std::string KeptNote(const std::string& keptAs) {
  return keptAs.empty() ? std::string() : "\n" + FormatText(str::kTheFileWasKeptAs, {keptAs});
}

}  // namespace

std::string DefaultPath() { return FileSystem::ProgramFile(kFileName); }

int LoadTechHierarchies(CTechHierarchy* table, int* count, CTechHierarchy* active, const std::string& path) {
  if (!table || !count || !active) return 0;
  ParsedFile parsed = ReadFile(path);
  std::string keptAs;
  if (parsed.state == FileState::kMissing) {
    UseStandard(table, count, active);
    WriteTable(table, *count, path, nullptr);
    return *count;
  }
  if (parsed.state == FileState::kUnusable) {
    UseStandard(table, count, active);
    WriteTable(table, *count, path, &keptAs);
    EngineHost().MessageBox(LoadText(str::kInvalidTavruneHierarchyDataFile) + "\n" + path + "\n" + parsed.problem +
                                "\n" + LoadText(str::kTheStandardHierarchyIsUsed) + KeptNote(keptAs),
                            MB_OK | MB_ICONWARNING);
    return *count;
  }

  *count = static_cast<int>(parsed.records.size());
  for (int i = 0; i < *count; ++i) {
    table[i] = parsed.records[i];
    if (table[i].m_bDefault == 1) *active = table[i];
  }
  if (parsed.state == FileState::kUsable && parsed.version == kVersion) return *count;

  if (parsed.version == kVersionWithoutChains)
    for (int i = 0; i < *count; ++i) table[i].DebugDump();
  WriteTable(table, *count, path, &keptAs);
  std::string text = LoadText(str::kNewTechniqueSAddedToTechniquesHierarchyPlease);
  if (parsed.state == FileState::kOtherVersion) text += KeptNote(keptAs);
  EngineHost().MessageBox(text, MB_OK | MB_ICONINFORMATION);
  return *count;
}

int SaveTechHierarchy(const CTechHierarchy* table, int count, const std::string& path) {
  std::string keptAs;
  const int written = WriteTable(table, count, path, &keptAs);
  if (!keptAs.empty())
    EngineHost().MessageBox(LoadText(str::kInvalidTavruneHierarchyDataFile) + "\n" + path + KeptNote(keptAs),
                            MB_OK | MB_ICONWARNING);
  return written;
}

int LoadTechHierarchies(CBoardSolver& solver) {
  return LoadTechHierarchies(solver.m_hierarchies.data(), &solver.m_nHierarchies, &solver.m_activeHierarchy);
}

int SaveTechHierarchy(const CBoardSolver& solver) {
  return SaveTechHierarchy(solver.m_hierarchies.data(), solver.m_nHierarchies);
}

}  // namespace HierarchyFile
