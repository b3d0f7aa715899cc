#pragma once
// An ordering of the 36 techniques that the solver tries, with its name and the default flag.

#include <array>
#include <string>

#include "engine/Technique.h"

class CArchive;

class CTechHierarchy {
 public:
  static constexpr int kEntries = 36;

  CTechHierarchy();
  virtual ~CTechHierarchy() = default;
  CTechHierarchy(const CTechHierarchy& other) = default;
  CTechHierarchy& operator=(const CTechHierarchy& other);

  bool SwapTechniques(int a, int b);
  bool SetStandardHierarchy(int flag);
  void InsertTechnique(int newId, int beforeId, int last);
  void ReloadTechniqueNames();
  // Stores or loads the name, the flag and the ids of the first n entries.
  void Serialize(CArchive& ar, int n);
  void DebugDump() const;

  // The ids of the standard hierarchy, in order.
  static const std::array<int, kEntries>& StandardOrder();

  std::string m_strName;
  int m_bDefault = 0;
  // The built-in order, which the editor keeps read-only. A flag of its own rather than the name,
  // so that no name a user types and no reset can make a user's hierarchy read-only.
  bool m_bStandard = false;
  std::array<CTechnique, kEntries> m_techniques;
};
