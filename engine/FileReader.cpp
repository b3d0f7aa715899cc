#include "engine/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "engine/Language.h"

namespace FileReader {
namespace {

constexpr std::size_t kBytesPerMegabyte = std::size_t{1} << 20;

// The text of each ReadCheck, in the order of the enum.
constexpr std::array<unsigned, 7> kReadCheckTexts = {0,
                                                     str::kMissingFile,
                                                     str::kFolderNotAFile,
                                                     str::kNotARegularFile,
                                                     str::kLargerThanMB,
                                                     str::kNoReadPermission,
                                                     str::kReadError};

ReadCheck ForError(int error) {
  if (error == ENOENT || error == ENOTDIR) return ReadCheck::kMissing;
  return error == EACCES || error == EPERM ? ReadCheck::kNoPermission : ReadCheck::kReadError;
}

ReadCheck ForStat(const struct stat& st, std::size_t limit) {
  if (S_ISDIR(st.st_mode)) return ReadCheck::kFolder;
  if (!S_ISREG(st.st_mode)) return ReadCheck::kNotRegularFile;
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > limit) return ReadCheck::kTooLarge;
  return ReadCheck::kOk;
}

}  // namespace

int OpenRegular(const std::string& path, std::size_t limit, ReadCheck& why) {
  // Looked at before it is opened: opening a device can have effects of its own.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    why = ForError(errno);
    return -1;
  }
  why = ForStat(st, limit);
  if (why != ReadCheck::kOk) return -1;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = ForError(errno);
    return -1;
  }
  // What was opened is what counts: the name may have been given to something else meanwhile.
  if (::fstat(fd, &st) != 0) {
    why = ReadCheck::kReadError;
  } else {
    why = ForStat(st, limit);
  }
  if (why != ReadCheck::kOk) {
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

ReadCheck ReadFile(const std::string& path, std::string& out, std::size_t limit) {
  ReadCheck why = ReadCheck::kOk;
  const int fd = OpenRegular(path, limit, why);
  if (fd < 0) return why;
  std::string data;
  // One byte past the bound tells a file that grew while it was read; files of /proc report no
  // size at all, so the size taken at the open is no more than a first guess.
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) data.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  while (why == ReadCheck::kOk) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = ReadCheck::kReadError;
    } else if (n == 0) {
      break;
    } else if (data.size() + static_cast<std::size_t>(n) > limit) {
      why = ReadCheck::kTooLarge;
    } else {
      data.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  if (why == ReadCheck::kOk) out = std::move(data);
  return why;
}

ReadCheck CheckSize(std::size_t size, std::size_t limit) {
  return size > limit ? ReadCheck::kTooLarge : ReadCheck::kOk;
}

std::string ReadCheckText(ReadCheck check, std::size_t limit) {
  if (check == ReadCheck::kOk) return {};
  if (check == ReadCheck::kTooLarge) return FormatText(str::kLargerThanMB, {std::to_string(limit / kBytesPerMegabyte)});
  return LoadText(kReadCheckTexts[static_cast<std::size_t>(check)]);
}

std::string ReadFailedText(const std::string& path, ReadCheck check, std::size_t limit) {
  return FormatText(str::kTheFileCouldNotBeRead, {path, ReadCheckText(check, limit)});
}

}  // namespace FileReader
