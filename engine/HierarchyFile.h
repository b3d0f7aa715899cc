#pragma once
// The user's technique hierarchies, kept in "TechHierarchyData.thd" in the program directory. The
// main window loads them once at start and saves them whenever the hierarchy editor changes them.
// The file is outside input: whatever it holds, loading ends with a usable table, and a file that
// cannot be used is kept beside the new one under another name instead of being written over.

#include <string>

class CBoardSolver;
class CTechHierarchy;

namespace HierarchyFile {

inline constexpr const char* kFileName = "TechHierarchyData.thd";
inline constexpr const char* kHeader = "Harlox - Tavrune Sudoku - Hierarchy Data File";
inline constexpr int kVersion = 11;
// Files of this version hold 34 ids per hierarchy: Remote Pairs and XY Chains came later.
inline constexpr int kVersionWithoutChains = 10;
// Suffixes of a file that was moved aside: one that could not be read, and a readable one of a
// version this program does not write.
inline constexpr const char* kDamagedSuffix = ".damaged";
inline constexpr const char* kOtherVersionSuffix = ".old";

// The file in the program directory.
std::string DefaultPath();

// Fills table (room for 20 hierarchies) and *count from the file and copies the default
// hierarchy into *active. A missing file gives the standard hierarchy, saved at once; a file that
// cannot be used gives the standard hierarchy with a message, and is kept under another name.
// Returns the number of hierarchies in the table.
int LoadTechHierarchies(CTechHierarchy* table, int* count, CTechHierarchy* active,
                        const std::string& path = DefaultPath());
// Writes the first count hierarchies (at most 20). Returns the number written, or -1 when there
// is no table, a name cannot be stored (a message says which), or the file cannot be written (the
// old file is then left as it was).
int SaveTechHierarchy(const CTechHierarchy* table, int count, const std::string& path = DefaultPath());

// The same for the solver's table, its count and its active hierarchy.
int LoadTechHierarchies(CBoardSolver& solver);
int SaveTechHierarchy(const CBoardSolver& solver);

}  // namespace HierarchyFile
