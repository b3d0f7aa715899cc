#include "engine/TechHierarchy.h"

// Not written yet.
CTechHierarchy::CTechHierarchy() {}
CTechHierarchy& CTechHierarchy::operator=(const CTechHierarchy&) { return *this; }
bool CTechHierarchy::SwapTechniques(int, int) { return true; }
bool CTechHierarchy::SetStandardHierarchy(int) { return true; }
void CTechHierarchy::InsertTechnique(int, int, int) {}
void CTechHierarchy::ReloadTechniqueNames() {}
void CTechHierarchy::Serialize(CArchive&, int) {}
void CTechHierarchy::DebugDump() const {}
const std::array<int, CTechHierarchy::kEntries>& CTechHierarchy::StandardOrder() {
  static const std::array<int, kEntries> order{};
  return order;
}
