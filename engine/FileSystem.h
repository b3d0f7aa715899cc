#pragma once
// Where the program keeps its files, and the two file operations that everything shares: reading
// a whole file and replacing one atomically (a temporary file beside it, then a rename), so that a
// full disk or a crash always leaves the old file whole.

#include <cstddef>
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

// Replaces a file safely: the new text goes to a temporary file with a unique name in the folder of
// the file, which takes the place of the file only on Commit, by a rename. A symbolic link is
// followed to its final target (the link stays a link), the temporary file gets the mode of the
// file it replaces, an existing target that is not a regular file (folder, FIFO, device) is
// refused, and the temporary name stays within the name limit of the folder. A target with other
// hard links is replaced like any other: the name written gets the new text and the other links
// keep the old one, each whole, so that a crash at any moment leaves no link cut short.
// Without Commit (or when it fails) the target is left as it was and the temporary file goes.
// Every failure leaves a reason for the user in Error(), naming the file.
//
// The temporary name holds the writer's process id, and the writer holds a lock on the file while
// it is open. Begin removes the temporary files of the same target that a writer left when it was
// killed: those whose process has ended and whose lock nobody holds.
class CFileReplacement {
 public:
  CFileReplacement() = default;
  ~CFileReplacement();
  CFileReplacement(const CFileReplacement&) = delete;
  CFileReplacement& operator=(const CFileReplacement&) = delete;

  // Starts a new version of path; keepContent starts it from the file's current text.
  bool Begin(const std::string& path, bool keepContent = false);
  bool Write(const char* data, std::size_t size);
  bool Write(const std::string& data) { return Write(data.data(), data.size()); }
  bool Commit();
  // Drops the new version; the target is untouched.
  void Abandon();

  bool IsOpen() const { return m_fd >= 0; }
  const std::string& Error() const { return m_error; }
  // The file that Commit replaces (the final target of a link).
  const std::string& Target() const { return m_target; }
  const std::string& TempPath() const { return m_temp; }

 private:
  bool Fail(const std::string& why, int error);

  int m_fd = -1;
  std::string m_path;
  std::string m_target;
  std::string m_temp;
  std::string m_error;
};

// While one lives, this process holds the lock file beside file (file + ".lock") exclusively, so
// that a read, a check and a replacement of that file by one program never interleave with
// another's; other threads of the program wait as other programs do. The lock file stays and holds
// nothing. When it cannot be made the holder goes on unlocked (the replacement itself is safe).
class CFileLock {
 public:
  explicit CFileLock(const std::string& file);
  ~CFileLock();
  CFileLock(const CFileLock&) = delete;
  CFileLock& operator=(const CFileLock&) = delete;

 private:
  int m_fd = -1;
};

// Writes data to path through a CFileReplacement. On failure the old file is left as it was and
// error (when given) says why.
bool WriteFileAtomically(const std::string& path, const std::string& data, std::string* error = nullptr);

// Why a file could not be written where it was asked for.
enum class WriteCheck { kOk, kMissingFolder, kNoPermission, kNameTooLong, kNotRegularFile, kOtherError };
// Proves that path could be written without writing it: the target (through links) must be a
// regular file or missing, and a unique temporary file must be creatable and removable in its
// folder. Leaves nothing behind. detail (when given) gets the system's own words on a failure.
WriteCheck CheckWritable(const std::string& path, std::string* detail = nullptr);
// The words for a WriteCheck result in the current language ("Missing Folder" ...).
std::string WriteCheckText(WriteCheck check);
// "The file %s could not be written (%s). It was left as it was." in the current language, for
// whoever must tell the user that a replacement failed; error is what the replacement said.
std::string WriteFailedText(const std::string& path, const std::string& error);

// The final target of a chain of symbolic links (path itself when it is no link); a dangling link
// gives the missing file it points to.
std::string ResolveLinks(const std::string& path);
// True when path (through links) is an existing regular file.
bool IsRegularFile(const std::string& path);
bool FileExists(const std::string& path);
bool IsDirectory(const std::string& path);
// Creates the directory and its parents.
bool MakeDirectories(const std::string& path);
// A name beside path that does not exist yet: path + suffix, then path + suffix + ".1", ".2" ...
std::string FreeSiblingName(const std::string& path, const std::string& suffix);

}  // namespace FileSystem
