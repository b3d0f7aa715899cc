#pragma once
// Where the program keeps its files, and the two file operations that everything shares: reading
// a whole file and replacing one atomically (a temporary file beside it, then a rename), so that a
// full disk or a crash always leaves the old file whole.

#include <string>

namespace FileSystem {

// The program directory: $TAVRUNE_HOME when set, else $XDG_DATA_HOME/Tavrune (default
// ~/.local/share/Tavrune); created on first use. Ends without a separator.
std::string ProgramDirectory();
// ProgramDirectory() joined with a file name.
std::string ProgramFile(const std::string& fileName);
// $XDG_CONFIG_HOME (default ~/.config).
std::string ConfigDirectory();

bool ReadWholeFile(const std::string& path, std::string& out);
// Writes data to path through a temporary file and a rename. On failure the old file is left as it
// was, the temporary one is removed and error (when given) says why.
bool WriteFileAtomically(const std::string& path, const std::string& data, std::string* error = nullptr);
bool FileExists(const std::string& path);
bool IsDirectory(const std::string& path);
// Creates the directory and its parents.
bool MakeDirectories(const std::string& path);
// A name beside path that does not exist yet: path + suffix, then path + suffix + ".1", ".2" ...
std::string FreeSiblingName(const std::string& path, const std::string& suffix);

}  // namespace FileSystem
