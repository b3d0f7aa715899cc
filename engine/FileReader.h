#pragma once
// The one way in for every file that a user picks or a setting names (imported boards, word list,
// log files, board data file, hierarchy file): only a regular file is read, and only up to a bound.
// Typed by hand, /dev/zero would fill the memory, a FIFO would hold the window for good and a
// folder reads as nothing; each is refused with a reason that the caller shows beside the name.

#include <cstddef>
#include <string>

namespace FileReader {

// Far above any board list, word list or log that people keep (the 1,465 hardest boards take
// 120 KB), far below what would exhaust the memory of the machine.
constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

// Why a file was not read.
enum class ReadCheck { kOk, kMissing, kFolder, kNotRegularFile, kTooLarge, kNoPermission, kReadError };

// Opens path for reading when it is a regular file of at most limit bytes. Nothing else is even
// opened, and the open never waits (a FIFO put in the file's place meanwhile is refused too).
// Returns the descriptor, or -1 with why telling the reason.
int OpenRegular(const std::string& path, std::size_t limit, ReadCheck& why);
// Reads the whole of a regular file of at most limit bytes into out (left as it was on failure).
// A file that grows past the bound while it is read is refused as well.
ReadCheck ReadFile(const std::string& path, std::string& out, std::size_t limit = kMaxBytes);
// For text that is in memory already (the clipboard): kTooLarge beyond the bound.
ReadCheck CheckSize(std::size_t size, std::size_t limit = kMaxBytes);

// The reason in the current language ("Folder, not a File" ...); empty for kOk.
std::string ReadCheckText(ReadCheck check, std::size_t limit = kMaxBytes);
// "The file %s could not be read (%s)." in the current language.
std::string ReadFailedText(const std::string& path, ReadCheck check, std::size_t limit = kMaxBytes);

}  // namespace FileReader
