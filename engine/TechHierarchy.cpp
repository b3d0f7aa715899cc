#include "engine/TechHierarchy.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/Archive.h"
#include "engine/Host.h"

namespace {

constexpr const char* kStandardName = "Standard Hierarchy";
// A fresh hierarchy names its empty entries like this, not by the name of id 0.
constexpr const char* kEmptyEntryName = "None";

// The built-in order: the plain techniques in the order of their ids (singles up to naked quads),
// then the chains ahead of the rectangles, and the guess last so that it is only ever the final
// resort. The ids themselves are named once, in Technique.h.
constexpr std::array<int, CTechHierarchy::kEntries> MakeStandardOrder() {
  std::array<int, CTechHierarchy::kEntries> order{};
  std::size_t at = 0;
  for (int id = kTechSingleInBox; id <= kTechNakedQuadInColumn; ++id) order[at++] = id;
  for (int id : {kTechRemotePairs, kTechXYChains, kTechUniqueRectangle1, kTechUniqueRectangle2, kTechSingleColours1,
                 kTechSingleColours2, kTechXWing, kTechYWing, kTechForcedChains, kTechBruteForceGuess})
    order[at++] = id;
  // Every entry filled: a short list would leave ids 0 at the end of the standard hierarchy.
  if (at != order.size()) throw "the standard order does not fill the hierarchy";
  return order;
}
constexpr std::array<int, CTechHierarchy::kEntries> kStandardOrder = MakeStandardOrder();

}  // namespace

// Sets id and name directly, so construction looks up no text; the operation stays the TechNone
// that CTechnique starts with.
CTechHierarchy::CTechHierarchy() {
  for (CTechnique& entry : m_techniques) {
    entry.m_nId = kTechUnknown;
    entry.m_strName = kEmptyEntryName;
  }
}

CTechHierarchy& CTechHierarchy::operator=(const CTechHierarchy& other) {
  if (this == &other) return *this;
  m_strName = other.m_strName;
  m_bDefault = other.m_bDefault;
  m_bStandard = other.m_bStandard;
  for (int i = 0; i < kEntries; ++i) m_techniques[i].Assign(other.m_techniques[i]);
  return *this;
}

// Takes positions, not technique ids; a position outside 0..35 changes nothing and returns false.
bool CTechHierarchy::SwapTechniques(int a, int b) {
  if (a < 0 || b < 0 || a >= kEntries || b >= kEntries) return false;
  std::swap(m_techniques[a], m_techniques[b]);
  return true;
}

// The flag goes into m_bDefault only; m_bStandard is set whatever the flag is.
bool CTechHierarchy::SetStandardHierarchy(int flag) {
  m_strName = kStandardName;
  m_bDefault = flag;
  m_bStandard = true;
  for (int i = 0; i < kEntries; ++i) m_techniques[i].SetTechnique(kStandardOrder[i]);
  return true;
}

// Puts newId in front of the first entry that holds beforeId, and does nothing when there is none.
// With ids 5, 7, 9, 0 and the call (8, 7, 3), p is 1 and the result is 5, 8, 7, 9. The shift runs
// from the end down so that each entry is copied before it is overwritten. Position last must lie
// behind p, or beforeId is replaced instead of moved.
void CTechHierarchy::InsertTechnique(int newId, int beforeId, int last) {
  const auto found = std::find_if(m_techniques.begin(), m_techniques.end(),
                                  [beforeId](const CTechnique& entry) { return entry.m_nId == beforeId; });
  if (found == m_techniques.end()) return;
  const int p = static_cast<int>(found - m_techniques.begin());
  last = std::min(last, kEntries - 1);
  // Entry `last` is dropped: the caller passes the first unused position of a shorter hierarchy.
  for (int i = last; i > p; --i) m_techniques[i].Assign(m_techniques[i - 1]);
  m_techniques[p].SetTechnique(newId);
}

void CTechHierarchy::ReloadTechniqueNames() {
  for (CTechnique& entry : m_techniques) entry.LoadName();
}

// The count n is not written, so a reader must pass the same n as the writer or it loses its place
// in the archive.
void CTechHierarchy::Serialize(CArchive& ar, int n) {
  n = std::clamp(n, 0, kEntries);
  if (ar.IsStoring()) {
    ar << m_strName << static_cast<std::int32_t>(m_bDefault);
    for (int i = 0; i < n; ++i) ar << static_cast<std::int32_t>(m_techniques[i].m_nId);
    return;
  }
  std::int32_t flag = 0;
  ar >> m_strName >> flag;
  m_bDefault = flag;
  // The file keeps no such flag: the reader marks the built-in hierarchy after loading.
  m_bStandard = false;
  // Entries from n on keep what they held before the load.
  for (int i = 0; i < n; ++i) {
    std::int32_t id = 0;
    ar >> id;
    m_techniques[i].SetTechnique(id);
  }
}

void CTechHierarchy::DebugDump() const {
  for (int i = 0; i < kEntries; ++i) {
    const CTechnique& entry = m_techniques[i];
    char line[512];
    // A name too long for the buffer is cut, and the line then loses its newline too.
    std::snprintf(line, sizeof line, "Tech Ndx %d Tech Id %d  Tech Name %s \n", i, entry.m_nId,
                  entry.m_strName.c_str());
    EngineHost().DebugOutput(line);
  }
}

const std::array<int, CTechHierarchy::kEntries>& CTechHierarchy::StandardOrder() { return kStandardOrder; }
